// The mandates' shared routines: the code a mandate receives, the current mandate and the
// lookups, the mandatory contract-documents check (with the version upgrade's twin), the owner
// codes of the archive and the readers of a client's record.
#include <gtest/gtest.h>

#include <algorithm>

#include "mandates/DocumentiObbligatori.h"
#include "mandates/Incarichi.h"
#include "mandates/Lettori.h"
#include "mandates/State.h"
#include "schema/Upgrade.h"
#include "shell/Lookups.h"
#include "tests/mandates/Supporto.h"

using mandatestest::Ufficio;

namespace {

// Shorthand for the case tables; the arguments keep QDate's order, so d(2019, 5, 2) is 2 May 2019.
QDate d(int y, int m, int g) { return QDate(y, m, g); }

// A document of the archive filed for mandate `keyIncarico` with contract model `modello`.
void deposita(const Ufficio& u, qint64 keyIncarico, qint64 modello) {
  u.cn().exec("INSERT INTO Documenti (cnom, prodoc, keyIncarico, keyDocContratto) VALUES (?, '00001', ?, ?)",
              {QString("I%1").arg(keyIncarico, 5, 10, QChar('0')), keyIncarico, modello});
}

}  // namespace

// The year comes from the opening date passed in, not from today, and the number is the highest
// one stored for that year plus one. With 2019-0004 and 2018-0011 stored, a mandate opened on 30
// December 2018 gets 2018-0012.
TEST(Codici, NuovoCodiceIncaricoNumbersTheCodesOfTheOpeningYear) {
  struct Caso {
    const char* nome;
    std::vector<std::pair<QString, QDate>> codici;  // stored codes with their opening dates
    QDate apertura;
    QString atteso;
  };
  const Caso casi[] = {
      {"first of a year, other years higher", {{"2020-0005", d(2020, 1, 3)}}, d(2019, 5, 2), "2019-0001"},
      {"the next one of that year", {{"2019-0001", d(2019, 1, 3)}, {"2020-0005", d(2020, 1, 3)}}, d(2019, 8, 1),
       "2019-0002"},
      {"after 0009", {{"2019-0009", d(2019, 1, 3)}, {"2019-0002", d(2019, 1, 3)}}, d(2019, 12, 31), "2019-0010"},
      {"after 0099", {{"2019-0099", d(2019, 1, 3)}}, d(2019, 2, 1), "2019-0100"},
      {"opened in 2018, completed later", {{"2019-0004", d(2019, 1, 3)}, {"2018-0011", d(2018, 2, 3)}},
       d(2018, 12, 30), "2018-0012"},
      {"empty codes of the year never count", {{"", d(2019, 1, 3)}, {"", d(2019, 4, 3)}}, d(2019, 5, 2), "2019-0001"},
      // Codes typed by hand that are no number of the year never count (before, "2019-ABCD", the
      // highest in text order, gave "2019-0001" again).
      {"after a code typed by hand as 2019-ABCD", {{"2019-0007", d(2019, 1, 3)}, {"2019-ABCD", d(2019, 1, 3)}},
       d(2019, 5, 2), "2019-0008"},
      {"2019-ABCD alone", {{"2019-ABCD", d(2019, 1, 3)}}, d(2019, 5, 2), "2019-0001"},
      {"other hand-typed shapes",
       {{"2019-0003", d(2019, 1, 3)}, {"2019-9A", d(2019, 1, 3)}, {"20199", d(2019, 1, 3)}, {"2019-", d(2019, 1, 3)}},
       d(2019, 5, 2), "2019-0004"},
      {"a short number counts by its value", {{"2019-12", d(2019, 1, 3)}, {"2019-0011", d(2019, 1, 3)}},
       d(2019, 5, 2), "2019-0013"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    // A new office for each case, so that the codes stored by one case cannot raise the number
    // expected by the next.
    Ufficio u;
    qint64 key = 0;
    for (const auto& [codice, apertura] : c.codici) {
      // A braced list is evaluated from left to right, so the title already sees the incremented
      // key. The keys start at 1 and differ even where two cases share an empty code.
      sample::Incarico i{++key, codice, QString("Incarico %1").arg(key)};
      i.dataApertura = apertura;
      u.inc.incarico(i);
    }
    EXPECT_EQ(mandates::nuovoCodiceIncarico(c.apertura), c.atteso);
  }
}

TEST(Codici, AFullYearAndAnInvalidDateFailToTheCaller) {
  Ufficio u;
  // The last number that four digits can hold: the next code of 2019 would need a fifth, and the
  // routine throws instead of returning it.
  u.inc.incarico({1, "2019-9999", "Ultimo"});
  // Caught by hand rather than with EXPECT_THROW because the error's kind and its text are both
  // checked. FAIL leaves the test if a code is returned after all.
  try {
    mandates::nuovoCodiceIncarico(d(2019, 6, 1));
    FAIL() << "a tenth thousand code";
  } catch (const db::Error& e) {
    EXPECT_TRUE(e.isRefusedValue());
    EXPECT_TRUE(e.description().contains("9999"));
  }
  // A null date has no year to number, so it fails as well. The full 2019 does not block 2020,
  // which starts at 0001.
  EXPECT_THROW(mandates::nuovoCodiceIncarico(QDate()), db::Error);
  EXPECT_EQ(mandates::nuovoCodiceIncarico(d(2020, 6, 1)), "2020-0001");
}

TEST(Codici, TheCodeIsReadThroughTheCallersWriteTransaction) {
  Ufficio u;
  u.inc.incarico({1, "2019-0003", "Primo"});
  {
    // The transaction is never committed, so leaving the block undoes the update. Inside it the
    // routine must see the uncommitted 2019-0004 and answer 0005; afterwards the stored code is
    // 0003 again and the answer 0004.
    db::Transaction tx(u.cn());
    u.cn().exec("UPDATE Incarichi SET codice = '2019-0004' WHERE key = 1");
    EXPECT_EQ(mandates::nuovoCodiceIncarico(d(2019, 6, 1)), "2019-0005");
  }
  EXPECT_EQ(mandates::nuovoCodiceIncarico(d(2019, 6, 1)), "2019-0004");  // rolled back
}

TEST(IncaricoCorrente, LeggiIncaricoFillsAndEmptiesTheCurrentMandate) {
  Ufficio u;
  // The spaces around code, title and note are there to be trimmed: the current mandate and the
  // returned record hold the trimmed text, while titoloIncarico gives the title back untouched.
  sample::Incarico i{7, "2020-0003 ", "  Pensione  ", {3, 5}, " nota ", 2, d(2020, 3, 2), 3, QDate(), 0, 2, 9};
  u.inc.incarico(i);
  const auto letto = mandates::leggiIncarico(7);
  ASSERT_TRUE(letto);
  // A reference to the shared state, so the checks further down see what each later call leaves
  // there without fetching it again.
  const mandates::MandatesState& s = mandates::state();
  EXPECT_EQ(s.keyIncaricoCorrente, 7);
  EXPECT_EQ(s.codiceIncaricoCorrente, "2020-0003");
  EXPECT_EQ(s.titoloIncaricoCorrente, "Pensione");
  EXPECT_EQ(s.codOggettoIncaricoCorrente, 3);
  EXPECT_EQ(s.noteOggettoIncaricoCorrente, "nota");
  EXPECT_EQ(s.tipoIncaricoCorrente, 2);
  EXPECT_EQ(s.dataAperturaIncaricoCorrente, "02/03/2020");
  EXPECT_EQ(s.codStatoIncaricoCorrente, 3);
  EXPECT_EQ(s.dataStatoIncaricoCorrente, "");  // no state date
  EXPECT_EQ(s.codConsulenteIncaricoCorrente, 0);
  EXPECT_EQ(s.incontriAnnoMinIncaricoCorrente, 2);
  EXPECT_EQ(s.incontriAnnoMaxIncaricoCorrente, 9);
  EXPECT_EQ(letto->titolo, "Pensione");
  EXPECT_EQ(*mandates::titoloIncarico(7), "  Pensione  ");  // as stored

  // Key 0 and a key without a row are treated alike: nothing is returned and the current mandate
  // is emptied, so no field of mandate 7 can linger after a failed read.
  for (qint64 assente : {0, 8}) {
    EXPECT_FALSE(mandates::leggiIncarico(assente));
    EXPECT_EQ(s.keyIncaricoCorrente, 0);
    EXPECT_EQ(s.codiceIncaricoCorrente, "");
    EXPECT_EQ(s.titoloIncaricoCorrente, "");
    EXPECT_EQ(s.dataAperturaIncaricoCorrente, "");
    EXPECT_EQ(s.incontriAnnoMaxIncaricoCorrente, 0);
  }
  // The current mandate is empty by now, so the 3 is looked up by key and not taken from the
  // state. A missing mandate gives -1, which no caller can mistake for state 0.
  EXPECT_EQ(mandates::statoIncarico(7), 3);
  EXPECT_EQ(mandates::statoIncarico(8), -1);
  EXPECT_FALSE(mandates::titoloIncarico(8));
}

TEST(IncaricoCorrente, ObjectSummaryAndDescriptions) {
  Ufficio u;
  // The summary is the description of the first object that has one, followed by " + altri" when
  // another such object comes after it. Zeros are skipped: {0, 0, 0, 4} gives object 4 alone,
  // without the suffix.
  const std::pair<std::vector<qint64>, QString> casi[] = {
      {{3, 5}, "Personal Selection Funds + altri"},
      {{5}, "Destinazione T.F.R."},
      {{}, ""},
      {{0, 0, 0, 4}, "Studio di un portafoglio in essere"},
      {{99, 2}, "General Asset Allocation"},  // an object without its row reads as none
  };
  qint64 key = 0;
  for (const auto& [oggetti, atteso] : casi) {
    u.inc.incarico({++key, "", "Incarico", oggetti});
    EXPECT_EQ(mandates::oggettiIncarico(key), atteso) << key;
  }
  EXPECT_EQ(mandates::oggettiIncarico(99), "");
  EXPECT_EQ(shell::descrStatoIncarico(4), "PreContratto");
  EXPECT_EQ(shell::descrTipoIncarico(0), "");
  EXPECT_EQ(shell::descrOggettoIncarico(7), "Assistenza in trattative con promotori finanziari");
}

TEST(IncaricoCorrente, MandatesOfAName) {
  Ufficio u;
  u.incarico({1, "", "Uno"});
  u.incarico({2, "", "Due"});
  // Ufficio::incarico has already put name 1 on both mandates. This adds name 2 to the second one
  // only, so name 1 counts two mandates, name 2 has one and name 3 none.
  u.inc.cliente({2, 2, 2, 1});
  EXPECT_EQ(mandates::contaIncarichiNominativo(3), 0);
  EXPECT_FALSE(mandates::esistonoIncarichiNominativo(3));
  // A count of zero is written to the state too, so the number of a name counted earlier does not
  // stay behind.
  EXPECT_EQ(mandates::state().numIncarichiNominativo, 0);
  EXPECT_EQ(mandates::contaIncarichiNominativo(1), 2);
  EXPECT_EQ(mandates::state().numIncarichiNominativo, 2);
  EXPECT_TRUE(mandates::esistonoIncarichiNominativo(2));
  EXPECT_EQ(mandates::nomiIncarico(2), (std::vector<qint64>{1, 2}));
}

// The card's check and the version upgrade's (schema::documentiObbligatoriCompleti) on the same
// cases: the ten delivered mandatory models (keys 1-5 pre-contract, 6-10 contract), 11 and 12
// of kinds 3 and 4.
TEST(DocumentiObbligatori, TheCheckAndTheUpgradeAgreeOnEveryCase) {
  struct Caso {
    const char* nome;
    std::vector<qint64> depositati;  // models filed for mandate 7
    // Distinct mandatory models with at least one document, not the number of documents: models 1,
    // 1, 2 to 9 are ten documents but nine models.
    int compilati;
    bool completi;
  };
  const Caso casi[] = {
      {"nothing filed", {}, 0, false},
      {"nine of ten", {1, 2, 3, 4, 5, 6, 7, 8, 9}, 9, false},
      {"all ten", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 10, true},
      {"a model twice counts once", {1, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 9, false},
      {"kinds 3 and 4 change nothing", {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12}, 9, false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Ufficio u;
    for (qint64 m : c.depositati) deposita(u, 7, m);
    // Model 10 is the very one missing from the incomplete cases. A check that did not filter by
    // mandate would find ten models there and call them complete.
    deposita(u, 8, 10);  // another mandate's document
    const mandates::DocumentiObbligatori esito = mandates::controllaDocumentiObbligatori(7);
    const mandates::MandatesState& s = mandates::state();
    EXPECT_EQ(s.numDocObbligatori, 10);
    // The index of the last entry, counted from 0, hence one less than the ten models.
    EXPECT_EQ(s.ultimoDocObbligatorio, 9);
    EXPECT_EQ(s.docObbligatoriCompilati, c.compilati);
    EXPECT_EQ(s.docObbligatoriCompleti, c.completi);
    EXPECT_EQ(esito.docObbligatoriCompleti, c.completi);
    // The upgrade has its own implementation, working on the connection it is given. A change to
    // the rule in one of the two must be made in the other, or this line fails.
    EXPECT_EQ(schema::documentiObbligatoriCompleti(u.cn(), 7), c.completi);
    // An assertion that ends the test, since the lines below index the vector.
    ASSERT_EQ(s.docObbligatori.size(), 10u);
    EXPECT_EQ(s.docObbligatori[0].key, 1);
    EXPECT_EQ(s.docObbligatori[0].descrizione, "Informativa precontrattuale All. 1");
    for (int m : {0, 9})  // models 1 and 10: the number of documents filed with each
      EXPECT_EQ(s.docObbligatori[m].depositati, std::count(c.depositati.begin(), c.depositati.end(), m + 1)) << m;
  }
}

TEST(DocumentiObbligatori, KindsComeBeforeSequenceAndNoModelIsNeverComplete) {
  Ufficio u;
  // Sequence 5 puts model 6 ahead of the other contract models, yet the five pre-contract models
  // keep indexes 0 to 4 and it lands at index 5: the kind sorts first, the sequence only within a
  // kind.
  u.cn().exec("UPDATE ContrattoDoc SET Seque = 5 WHERE key = 6");  // a contract model first by Seque
  mandates::controllaDocumentiObbligatori(7);
  const mandates::MandatesState& s = mandates::state();
  ASSERT_EQ(s.docObbligatori.size(), 10u);
  EXPECT_EQ(s.docObbligatori[4].key, 5);
  EXPECT_EQ(s.docObbligatori[5].key, 6);

  // With no mandatory model left, zero filed out of zero required must not pass as complete. The
  // last index stays at 0 rather than becoming -1, and the document filed under model 11 makes no
  // difference.
  u.cn().exec("DELETE FROM ContrattoDoc WHERE TipoDoc IN (1, 2)");
  deposita(u, 7, 11);
  const auto esito = mandates::controllaDocumentiObbligatori(7);
  EXPECT_EQ(s.numDocObbligatori, 0);
  EXPECT_EQ(s.ultimoDocObbligatorio, 0);
  EXPECT_TRUE(s.docObbligatori.empty());
  EXPECT_FALSE(esito.docObbligatoriCompleti);
  EXPECT_FALSE(schema::documentiObbligatoriCompleti(u.cn(), 7));
}

TEST(DocumentiObbligatori, LeggiDocContratto) {
  Ufficio u;
  // Padded on purpose: description and path must reach the state trimmed.
  u.cn().exec("UPDATE ContrattoDoc SET Descrizione = ' Contratto ', path = ' modelli/contratto.rpt ' WHERE key = 7");
  const auto m = mandates::leggiDocContratto(7);
  ASSERT_TRUE(m);
  const mandates::MandatesState& s = mandates::state();
  EXPECT_EQ(s.keyModelloContratto, 7);
  EXPECT_EQ(s.sequeModelloContratto, 70);
  EXPECT_EQ(s.tipoDocModelloContratto, 2);
  EXPECT_EQ(s.descrModelloContratto, "Contratto");
  EXPECT_EQ(s.univocoModelloContratto, 1);
  EXPECT_EQ(s.pathModelloContratto, "modelli/contratto.rpt");
  // A model that is not found also clears the state, so the fields of model 7 are gone after this
  // call.
  EXPECT_FALSE(mandates::leggiDocContratto(99));
  EXPECT_EQ(s.keyModelloContratto, 0);
  EXPECT_EQ(s.tipoDocModelloContratto, 0);
  EXPECT_EQ(s.descrModelloContratto, "");
  EXPECT_EQ(s.pathModelloContratto, "");
}

TEST(DocumentiObbligatori, OwnerCodes) {
  Ufficio u;
  struct Caso {
    const char* codice;
    qint64 nome, port, incarico, tipo;
  };
  // The letter, in either case, chooses which key receives the number: I00012 sets the mandate to
  // 12 and leaves the other three at 0. An unknown letter such as X is no error, it just leaves
  // all four at 0.
  const Caso casi[] = {{"I00012", 0, 0, 12, 0}, {"i00012", 0, 0, 12, 0}, {"N00045", 45, 0, 0, 0},
                       {"P00007", 0, 7, 0, 0},  {"v00003", 0, 0, 0, 3},  {"X00012", 0, 0, 0, 0}};
  const mandates::MandatesState& s = mandates::state();
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.codice);
    // Set to 99 before each code to show that the routine resets it even when the code belongs to
    // a name, a portfolio or a type.
    mandates::state().keyIncaricoCorrente = 99;  // the current mandate is overwritten
    const auto p = mandates::decodificaCodiceDocumento(c.codice);
    EXPECT_EQ(s.keyNomeDocumento, c.nome);
    EXPECT_EQ(s.keyPortDocumento, c.port);
    EXPECT_EQ(s.keyIncaricoCorrente, c.incarico);
    EXPECT_EQ(s.keyTipoDocumento, c.tipo);
    EXPECT_EQ(p.keyIncarico, c.incarico);
  }
  // A letter without a number, an empty code and a number that is not numeric all throw. The keys
  // are already 0 when the error reaches the caller, so what was there before the call is lost.
  for (const char* errato : {"I", "", "IABCDE"}) {
    SCOPED_TRACE(errato);
    mandates::state().keyNomeDocumento = 5;
    mandates::state().keyIncaricoCorrente = 99;
    EXPECT_THROW(mandates::decodificaCodiceDocumento(errato), db::Error);
    EXPECT_EQ(s.keyNomeDocumento, 0);
    EXPECT_EQ(s.keyIncaricoCorrente, 0);
  }
}

TEST(Lettori, LeggiNominativo) {
  Ufficio u;
  sample::Nome n{7, "Verdi", "Carla"};
  n.sesso = "F";
  n.dana = d(1970, 1, 31);
  n.indi = "Via Po 3";
  n.cap = "10123";
  n.citta = "Torino";
  n.prov = "TO";
  n.tipoClass = 2;
  n.email = "carla@example.it";
  u.ana.nome(n);
  ASSERT_TRUE(mandates::leggiNominativo(7));
  const mandates::MandatesState& s = mandates::state();
  EXPECT_EQ(s.cnomNominativo, 7);
  EXPECT_EQ(s.cogNominativo, "Verdi");
  EXPECT_EQ(s.danaNominativo, "31/01/1970");
  EXPECT_EQ(s.tipoClassNominativo, 2);
  EXPECT_EQ(s.descrTipoClassNominativo, "Cliente professionale");
  // The profession is kept as text, so a missing client reads "0" further down and not an empty
  // string. The description comes from the row Ufficio inserts for profession 1.
  EXPECT_EQ(s.profNominativo, "1");
  EXPECT_EQ(s.descrProfNominativo, "Impiegato");
  EXPECT_EQ(s.emailNominativo, "carla@example.it");

  // A Null e-mail and classification, and classification 0 without a row, then with one.
  u.cn().exec("UPDATE nomi SET email = NULL, TipoClass = NULL WHERE cnom = 7");
  // Null reads as an empty e-mail and as classification 0. The description is still looked up
  // under key 0, so it is empty until a row with that key exists and then shows that row's trimmed
  // text.
  mandates::leggiNominativo(7);
  EXPECT_EQ(s.emailNominativo, "");
  EXPECT_EQ(s.tipoClassNominativo, 0);
  EXPECT_EQ(s.descrTipoClassNominativo, "");
  EXPECT_EQ(s.cittaNominativo, "Torino");
  u.cn().exec("INSERT INTO TipiClassificazione (key, descr) VALUES (0, ' Non classificato ')");
  mandates::leggiNominativo(7);
  EXPECT_EQ(s.descrTipoClassNominativo, "Non classificato");

  // An unknown client empties the fields filled by the previous read.
  EXPECT_FALSE(mandates::leggiNominativo(99));
  EXPECT_EQ(s.cnomNominativo, 0);
  EXPECT_EQ(s.profNominativo, "0");
  EXPECT_EQ(s.cogNominativo, "");
  EXPECT_EQ(s.cittaNominativo, "");
  EXPECT_EQ(s.descrTipoClassNominativo, "");
}

TEST(Lettori, PortfoliosOfANameAndDaysOfAMonth) {
  Ufficio u;
  // Portfolios 1 and 2 belong to name 2 and portfolio 3 to name 1, so name 3 has none.
  u.cn().exec("INSERT INTO portNom (codPort, cnom) VALUES (1, 2), (2, 2), (3, 1)");
  EXPECT_EQ(mandates::contaPortafogliNominativo(2), 2);
  EXPECT_EQ(mandates::state().numPortafogliNominativo, 2);
  EXPECT_EQ(mandates::contaPortafogliNominativo(3), 0);
  EXPECT_EQ(mandates::state().numPortafogliNominativo, 0);
  // February has 29 days in 2024 and 28 in 1900, a century year not divisible by 400. The day
  // within the month plays no part.
  const std::pair<QDate, int> mesi[] = {{d(2024, 2, 10), 29}, {d(2023, 2, 1), 28}, {d(1900, 2, 28), 28},
                                        {d(2023, 11, 30), 30}, {d(2023, 12, 1), 31}};
  for (const auto& [data, giorni] : mesi) EXPECT_EQ(mandates::giorniDelMese(data), giorni) << data.toString().toStdString();
}
