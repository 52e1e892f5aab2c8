/*
 * Holds the fixed texts and tables of the questionnaire and the logic that turns ticked boxes into
 * an answer. The group table is the base: lookups by index or by name and the composed box names
 * go through it, and its order gives each group the number that the answer array and the question
 * texts share. Tables and the long declaration are built once, on first use, and handed out by
 * reference. Ticking is tracked separately, one state object per group, while the decoding works
 * only on the four figures it is given.
 */
#include "allocation/Questionario.h"

namespace allocation {

namespace {

// Builds a product-row group: four boxes, a mark label derived from the name and no captions of
// its own. The name "Tip1TS_A" gives the label "lblErrTip1TS_A".
Gruppo prodotto(const QString& nome) { return {nome, 4, "lblErr" + nome, {}}; }

}  // namespace

// An entry's position is its group number, so the order must agree with the IndiceGruppo constants
// and with gruppoConoscenza and gruppoEsperienza. Thirty product entries come first, which puts
// LivIstr at 30. Inserting or moving an entry shifts the meaning of every index after it.
const std::array<Gruppo, kNumGruppi>& gruppi() {
  // One entry too few still compiles and leaves a nameless group at the end. The captions' order
  // fixes what an answer means: index 0 is "Sì" for LivIstr, AttEcon and Informazioni but "No" for
  // Proprietario and ImpFinanziari. Affermazione and Proventi carry labels that don't follow from
  // their names, so take the label from etichetta rather than composing it.
  static const std::array<Gruppo, kNumGruppi> g = {
      prodotto("Tip1TS_A"),
      prodotto("Tip1TS_B"),
      prodotto("Tip1PcT_A"),
      prodotto("Tip1PcT_B"),
      prodotto("Tip1CCD_A"),
      prodotto("Tip1CCD_B"),
      prodotto("Tip1FM_A"),
      prodotto("Tip1FM_B"),
      prodotto("Tip2TS_A"),
      prodotto("Tip2TS_B"),
      prodotto("Tip2OnS_A"),
      prodotto("Tip2OnS_B"),
      prodotto("Tip3ObS_A"),
      prodotto("Tip3ObS_B"),
      prodotto("Tip3FAeB_A"),
      prodotto("Tip3FAeB_B"),
      prodotto("Tip3PFAss_A"),
      prodotto("Tip3PFAss_B"),
      prodotto("Tip3Az_A"),
      prodotto("Tip3Az_B"),
      prodotto("Tip4Warr_A"),
      prodotto("Tip4Warr_B"),
      prodotto("Tip4DeR_A"),
      prodotto("Tip4DeR_B"),
      prodotto("Tip4DeOTC_A"),
      prodotto("Tip4DeOTC_B"),
      prodotto("Tip4FS_A"),
      prodotto("Tip4FS_B"),
      prodotto("Conoscenza_A"),
      prodotto("Conoscenza_B"),
      Gruppo{"LivIstr", 2, "lblErrLivIstr", {"Sì", "No"}},
      Gruppo{"AttEcon", 2, "lblErrAttEcon", {"Sì", "No"}},
      Gruppo{"OrizzTemp",
             3,
             "lblErrOrizzTemp",
             {"Breve Termine (fino a 18 mesi)", "Medio Termine (da 18 a 60 mesi)", "Lungo Termine (oltre 60 mesi)"}},
      Gruppo{"PropRischio",
             4,
             "lblErrPropRischio",
             {"Ottenere un rendimento massimo basso con rischio di perdita molto bassa",
              "Ottenere un rendimento massimo medio con rischio di perdita medio/bassa",
              "Ottenere un rendimento massimo alto con rischio di perdita media",
              "Ottenere un rendimento massimo molto alto con rischio di perdita alta"}},
      Gruppo{"Affermazione",
             2,
             "lblErrSituazFin_A",
             {"Tutto il patrimonio mobiliare è gestito da un unico Consulente ",
              "Il patrimonio mobiliare è gestito con l'aiuto di più Consulenti"}},
      Gruppo{"Proventi",
             4,
             "lblErrSituazFin_B",
             {"Destinati tutti al reinvestimento", "Destinati solo in parte al reinvestimento",
              "Non destinati al reinvestimento pur non essendo utilizzati per il mantenimento dell'attuale tenore di "
              "vita",
              "Indispensabili per il mantenimento dell'attuale tenore di vita"}},
      Gruppo{"Proprietario", 2, "lblErrProprietario", {"No", "Sì"}},
      Gruppo{"ImpFinanziari", 2, "lblErrImpFinanziari", {"No", "Sì"}},
      Gruppo{"Informazioni", 2, "lblErrInformazioni", {"Sì", "No"}},
  };
  return g;
}

// An index outside the table throws std::out_of_range; a negative one does too, since the cast
// turns it into a huge unsigned value.
const Gruppo& gruppo(int indice) { return gruppi().at(static_cast<size_t>(indice)); }

// Scans in table order, so the result can be used directly as a group number: "tip1pct_b" gives 3.
int indiceGruppo(const QString& nome) {
  for (int i = 0; i < kNumGruppi; ++i)
    if (gruppo(i).nome.compare(nome, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

// The group index is checked through gruppo, the box number is not: (34, 1) gives
// "chkAffermazione_1", and a box beyond the group's count still gets a name.
QString nomeCasella(int g, int casella) { return "chk" + gruppo(g).nome + "_" + QString::number(casella); }

// Row n stands at position n - 1 and must stay in step with the group pairs of the table above:
// row 5 is entry 4 here and owns groups 8 and 9, Tip2TS_A and Tip2TS_B.
const std::array<RigaProdotto, kRigheProdotto>& righeProdotto() {
  static const std::array<RigaProdotto, kRigheProdotto> r = {{
      {"Titoli di Stato e governativi a breve termine (ad es. BOT, CTZ...)", "Tipologia 1"},
      {"Pronti contro Termine", "Tipologia 1"},
      {"Certificati di deposito", "Tipologia 1"},
      {"Fondi monetari e obbligazionari", "Tipologia 1"},
      {"Titoli di Stato e governativi a medio lungo termine (ad es. BTP, CCT...)", "Tipologia 2"},
      {"Obbligazioni non Strutturate", "Tipologia 2"},
      {"Obbligazioni Strutturate", "Tipologia 3"},
      {"Fondi Azionari e Bilanciati", "Tipologia 3"},
      {"Prodotti Finanziari emessi da imprese di assicurazione (Unit - Index Linked, di capitalizzazione)",
       "Tipologia 3"},
      {"Azioni", "Tipologia 3"},
      {"Warrant e Covered Warrant", "Tipologia 4"},
      {"Derivati regolamentati", "Tipologia 4"},
      {"Derivati OTC", "Tipologia 4"},
      {"Fondi Speculativi (hedge)", "Tipologia 4"},
      {"Di seguito indico il mio livello di conoscenza delle GESTIONI PATRIMONIALI e, in caso di sottoscrizione, la "
       "relativa durata",
       ""},
  }};
  return r;
}

// Unlike gruppo, accepts any number: product rows, PropRischio, Affermazione and indices out of
// range fall to the default and give an empty text.
QString domanda(int g) {
  switch (g) {
    case gLivIstr:
      return "Ho conseguito un diploma o una laurea attinente a discipline economico finanziarie";
    case gAttEcon:
      return "Svolgo o ho svolto nel recente passato un'attività attinente a discipline economico finanziarie";
    case gOrizzTemp:
      return "Orizzonte temporale";
    case gProventi:
      return "I proventi della mia scelta di investimento sono:";
    case gProprietario:
      return "Escludendo la casa in cui risiedo, sono proprietario di altri immobili non gravati da mutui/ipoteche";
    case gImpFinanziari:
      return "Ritengo che eventuali perdite dovute alle oscillazioni di valore, anche nel breve termine, del complesso "
             "dei miei investimenti possa condizionare la mia capacità di far fronte ad eventuali impegni regolari (es. "
             "derivati da mutui, prestiti personali, affitti)";
    case gInformazioni:
      return "Accetto di rilasciare le informazioni richieste";
    default:
      return {};
  }
}

const QString& dichiarazioneRifiuto() {
  static const QString d = QString::fromUtf8(
      "Dichiaro di non voler fornire le informazioni richieste, e inoltre di aver preso atto del fatto "
      "che, ai sensi della normativa vigente: a) l'ottenimento da parte del Consulente delle informazioni "
      "in merito alle conoscenze ed esperienze in materia di investimenti in strumenti finanziari, alla "
      "situazione finanziaria e agli obiettivi di investimento sono necessarie per consentire alla stesso "
      "di effettuare le valutazioni di adeguatezza previste dalla normativa vigente; b) l'ottenimento da "
      "parte del Consulente delle informazioni sulle conoscenze ed esperienze in materia di strumenti "
      "finanaziari, sono necessarie per consentire alla stesso di effettuare le valutazioni di "
      "appropriatezza previste dalla normativa vigente; c) qualora lo strumento o il servizio richiesto "
      "risulti non adeguato e/o non appropriato,sulla base delle informazioni fornite, il Consulente "
      "provvederà a darmene comunicazione; d) la decisione di non fornire le informazioni richieste sub a) "
      "o il mancato rilascio delle medesime impedirà al Consulente di valutare, nel migliore interesse del "
      "Cliente, se gli strumentio i servizi sono per me adeguati ed impedirà al Consulente di poter "
      "fornire il servizio di consulenza in materia di investimenti ed il servizio di collocamento di "
      "gestioni patrimoniali; e) la decisione di non fornire le informazioni richieste sub b) o il mancato "
      "rilascio delle medesime impedirà al Consulente di valutare, nel migliore interesse del Cliente, se "
      "gli strumenti o i servizi per me sono appropriati.");
  return d;
}

// The fill is needed because 0 is a real answer, the first box; a zeroed array would read as a
// completed questionnaire.
Risposte risposteVuote() {
  Risposte r;
  r.fill(-1);
  return r;
}

// Relies on each argument being 0 or 1, so that a sum of 1 means a single ticked box. Callers must
// look at valida first, because indice is 0 both for box 0 and for no valid answer.
Decodifica decodeAnswer(long b0, long b1, long b2, long b3) {
  Decodifica d;
  if (b0 + b1 + b2 + b3 != 1) return d;
  d.valida = true;
  // With one figure set, the weights pick out its position: (0, 0, 0, 1) gives 3. Box 0 needs no
  // term, as its index is 0.
  d.indice = static_cast<int>(b1 + 2 * b2 + 3 * b3);
  return d;
}

// Changes only the recorded state; unticking the returned box on screen is left to the caller. A
// box number the group lacks is ignored.
int StatoGruppo::clic(int i, bool spuntata) {
  if (i < 0 || i >= static_cast<int>(stato_.size())) return -1;
  if (!spuntata) {
    stato_[i] = 0;
    return -1;
  }
  // Lets carica run before the box is ticked on screen: the click that follows finds its entry set
  // and asks for nothing.
  if (stato_[i] == 1) return -1;
  // The first other ticked entry is enough, since carica and this method never leave more than one
  // set.
  int j = -1;
  for (int k = 0; k < static_cast<int>(stato_.size()); ++k)
    if (k != i && stato_[k] == 1) {
      j = k;
      break;
    }
  // Both entries are settled before returning, so if unticking box j comes back as a click, it
  // merely writes 0 again and returns -1.
  stato_[i] = 1;
  if (j >= 0) stato_[j] = 0;
  return j;
}

// Clears first, so an answer loaded earlier can't linger; a value beyond the last box also leaves
// the group unanswered.
void StatoGruppo::carica(int v) {
  azzera();
  if (v >= 0 && v < static_cast<int>(stato_.size())) stato_[v] = 1;
}

void StatoGruppo::azzera() { std::fill(stato_.begin(), stato_.end(), 0); }

}  // namespace allocation
