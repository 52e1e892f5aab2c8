/*
 * Turns the boxes and texts of an investor profile into the single row its report reads.
 * colonneStampaProfilo works in memory: it reads each answer through risposta, words it through
 * Parole or the group's own texts, and returns a map from column name to text. The first box of
 * gInformazioni is read at the start and switches the answers to "Nessuna risposta" when it is not
 * ticked. scriviStampaProfilo takes such a map and replaces the content of Profili with it.
 */
#include "allocation/StampaProfilo.h"

#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"

namespace allocation {

namespace {

const char* const kNessuna = "Nessuna risposta";

// The ticked box with the lowest index; -1 when none is ticked.
int risposta(const SchermoProfilo& s, int g) {
  // The limit is the group's own number of boxes, so a group of two cannot answer 2 or 3. With
  // boxes 1 and 3 ticked the loop stops at 1.
  for (int i = 0; i < gruppo(g).caselle; ++i)
    if (s.caselle[g][i]) return i;
  return -1;
}

// Words for the knowledge and count boxes. Refusal wins over a ticked box; an accepted profile
// with no box ticked (-1) gives an empty text, not "Nessuna risposta".
struct Parole {
  bool accettato;
  QString conoscenza(int i) const {
    // One word for each box index 0 to 3. There is no upper check: the four boxes per group in
    // SchermoProfilo keep the index inside.
    static const char* const w[] = {"Nulla", "Bassa", "Media", "Alta "};
    if (!accettato) return kNessuna;
    return i >= 0 ? QString(w[i]) : QString();
  }
  QString conteggio(int i) const {
    static const char* const w[] = {"0", "1-3", "4-6", "> 6"};
    if (!accettato) return kNessuna;
    return i >= 0 ? QString(w[i]) : QString();
  }
};

}  // namespace

const QStringList& colonneTabellaStampaProfilo() {
  static const QStringList c = {"intestazione",
                                "sottotitolo",
                                "infoNome",
                                "tip1Risposta1",
                                "tip1Risposta2",
                                "tip1Risposta3",
                                "tip1Risposta4",
                                "tip2Risposta1",
                                "tip2Risposta2",
                                "tip3Risposta1",
                                "tip3Risposta2",
                                "tip3Risposta3",
                                "tip3Risposta4",
                                "tip4Risposta1",
                                "tip4Risposta2",
                                "tip4Risposta3",
                                "tip4Risposta4",
                                "livConoscRisposta",
                                "istruzRisposta1",
                                "istruzRisposta2",
                                "obietInvestRisposta",
                                "propensRischioRisposta",
                                "situaFinanzRisposta",
                                "situaFinanzProventiRisposta",
                                "immobProprietaRisposta",
                                "impegniFinanzRisposta",
                                "accettaRisposta",
                                "conseguenzeRifiuto",
                                "dataFirma",
                                "firmaConsulente",
                                "pathLogo",
                                "note",
                                "profiloUtente"};
  return c;
}

QVariantMap colonneStampaProfilo(const SchermoProfilo& s) {
  QVariantMap c;
  const bool accettato = s.caselle[gInformazioni][0];
  const Parole p{accettato};
  // The answer in the group's own wording, for questions whose print is the chosen sentence.
  // Without a ticked box it is empty here as well.
  auto frase = [&](int g) -> QString {
    if (!accettato) return kNessuna;
    const int i = risposta(s, g);
    return i >= 0 ? gruppo(g).testi[i] : QString();
  };

  c["intestazione"] = "Profilo di: " + s.nome + " - cod. fisc. " + s.codiceFiscale;
  c["sottotitolo"] = QString();
  c["infoNome"] = QString();

  static const char* const righe[] = {"tip1Risposta1", "tip1Risposta2", "tip1Risposta3", "tip1Risposta4",
                                      "tip2Risposta1", "tip2Risposta2", "tip3Risposta1", "tip3Risposta2",
                                      "tip3Risposta3", "tip3Risposta4", "tip4Risposta1", "tip4Risposta2",
                                      "tip4Risposta3", "tip4Risposta4"};
  // Product rows count from 1 and righe from 0, so row 1 fills tip1Risposta1. The last row has no
  // name in righe: it goes to livConoscRisposta, with its count worded as a duration. A larger
  // kRigheProdotto needs as many new names in righe, or the index runs past its end.
  for (int riga = 1; riga <= kRigheProdotto; ++riga) {
    const QString conoscenza = "Conoscenza: " + p.conoscenza(risposta(s, gruppoConoscenza(riga)));
    const QString conteggio = p.conteggio(risposta(s, gruppoEsperienza(riga)));
    if (riga < kRigheProdotto)
      c[righe[riga - 1]] = conoscenza + " " + " - operazioni ult. 5 anni: " + conteggio;
    else
      c["livConoscRisposta"] = conoscenza + " " + "Durata: " + conteggio;
  }

  auto siNo = [&](int g) -> QString {
    const int i = risposta(s, g);
    return i == 0 ? "Sì" : i == 1 ? "No" : "";
  };
  c["istruzRisposta1"] = domanda(gLivIstr) + ": " + (accettato ? siNo(gLivIstr) : QString(" ") + kNessuna);
  c["istruzRisposta2"] = domanda(gAttEcon) + ": " + (accettato ? siNo(gAttEcon) : QString(kNessuna));

  c["obietInvestRisposta"] = frase(gOrizzTemp);
  c["propensRischioRisposta"] = frase(gPropRischio);
  c["situaFinanzRisposta"] = frase(gAffermazione);
  c["situaFinanzProventiRisposta"] = frase(gProventi);

  auto immobile = [&](int g) -> QString {
    if (!accettato) return domanda(g) + " " + kNessuna;
    const int i = risposta(s, g);
    return i == 0 ? "Nessuno" : i == 1 ? "Sì" : domanda(g);
  };
  c["immobProprietaRisposta"] = immobile(gProprietario);
  c["impegniFinanzRisposta"] = immobile(gImpFinanziari);

  const QString accetta = domanda(gInformazioni) + ": ";
  if (s.caselle[gInformazioni][0]) {
    c["accettaRisposta"] = accetta + "Sì";
    c["conseguenzeRifiuto"] = QString();
  } else if (s.caselle[gInformazioni][1]) {
    c["accettaRisposta"] = accetta + "No";
    c["conseguenzeRifiuto"] = "Conseguenze del rifiuto:\r\n" + dichiarazioneRifiuto();
  } else {
    // Neither box ticked: the question is printed without an answer, while the other answers
    // already read as refused.
    c["accettaRisposta"] = accetta;
    c["conseguenzeRifiuto"] = QString();
  }

  c["dataFirma"] = "Data, " + s.dataFirma;
  c["firmaConsulente"] = s.firmaConsulente;
  c["pathLogo"] = s.pathLogo;
  // A note of blanks alone counts as empty, so the heading "Note:" is not printed over nothing.
  const QString note = text::trim(s.note);
  c["note"] = note.isEmpty() ? QString() : "Note: \r\n" + note;
  c["profiloUtente"] =
      "Conclusioni: \r\n" +
      (accettato ? "In base alle risposte fornite, si considera il profilo dell'investitore adeguato al Portafoglio di "
                   "rischio: " +
                       s.livello
                 : QString("In base alle risposte fornite non è possibile possibile stabilire il profilo "
                           "dell'investitore"));
  return c;
}

void scriviStampaProfilo(const QVariantMap& colonne) {
  const db::Connection cn(shell::cnRapp2000);
  db::Transaction tx(cn);
  cn.exec("DELETE FROM Profili");
  cn.insert("Profili", colonne);
  // The commit comes after both statements, so an insert that throws also undoes the delete.
  tx.commit();
}

}  // namespace allocation
