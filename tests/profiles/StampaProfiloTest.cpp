// The texts of the profile print, from the boxes as the form shows them, and the staging row
// laid out by the report file the program installs.
#include <gtest/gtest.h>

#include "allocation/StampaProfilo.h"
#include "platform/report/Report.h"
#include "tests/profiles/Fixture.h"

using namespace allocation;

namespace {

// Box 0 of Informazioni marks the profile as accepted, so a test that starts from this screen
// prints real answers and changes just the groups it wants to check.
SchermoProfilo risposto() {
  SchermoProfilo s;
  for (int g = 0; g < kNumGruppi; ++g) s.caselle[g][0] = true;  // box 0 of every group, Informazioni "Sì"
  s.nome = "Rossi Mario";
  s.codiceFiscale = "RSSMRA70A01H501U";
  s.dataFirma = "03/05/2012";
  s.firmaConsulente = "Dott. Carlo Verdi";
  s.livello = "Moderato";
  return s;
}

// Clears all four boxes before ticking one, because risposto() has already ticked box 0. Without
// the reset, spunta(s, g, 2) would leave boxes 0 and 2 on and the print would take box 0.
void spunta(SchermoProfilo& s, int g, int casella) {
  s.caselle[g] = {false, false, false, false};
  s.caselle[g][casella] = true;
}

}  // namespace

TEST(StampaProfilo, AnswersInWords) {
  SchermoProfilo s = risposto();
  spunta(s, gruppoConoscenza(1), 2);
  spunta(s, gruppoEsperienza(1), 1);
  spunta(s, gruppoConoscenza(2), 3);
  spunta(s, gruppoEsperienza(15), 2);
  spunta(s, gLivIstr, 1);
  spunta(s, gProprietario, 1);
  // decodeAnswer calls a group with two ticks invalid, while the print still gives an answer:
  // boxes 1 and 2 are on, and the text expected below is that of box 1.
  s.caselle[gPropRischio] = {false, true, true, false};  // two boxes: the lower one counts
  s.caselle[gOrizzTemp] = {false, false, false, false};  // no answer
  s.note = "   ";
  const QVariantMap c = colonneStampaProfilo(s);
  EXPECT_EQ(c.size(), 33);
  // On a const QVariantMap the [] operator returns an empty QVariant for a key that is not there,
  // so the checks below that expect "" would also pass on a missing column. This loop rules that
  // out for the columns of the staging table.
  for (const QString& col : colonneTabellaStampaProfilo()) EXPECT_TRUE(c.contains(col)) << col.toStdString();
  EXPECT_EQ(c["intestazione"].toString(), "Profilo di: Rossi Mario - cod. fisc. RSSMRA70A01H501U");
  EXPECT_EQ(c["tip1Risposta1"].toString(), "Conoscenza: Media  - operazioni ult. 5 anni: 1-3");
  EXPECT_EQ(c["tip1Risposta2"].toString(), "Conoscenza: Alta   - operazioni ult. 5 anni: 0");
  // Row 15 has its own wording, with Durata in place of the operations. Its knowledge still has
  // box 0 from risposto(), hence Nulla; box 2 of the experience gives 4-6.
  EXPECT_EQ(c["livConoscRisposta"].toString(), "Conoscenza: Nulla Durata: 4-6");
  // Box 1 reads "No" here because gLivIstr lists "Sì" first. gProprietario lists "No" first, so
  // the same box 1 prints "Sì" further down.
  EXPECT_EQ(c["istruzRisposta1"].toString(),
            "Ho conseguito un diploma o una laurea attinente a discipline economico finanziarie: No");
  EXPECT_EQ(c["istruzRisposta2"].toString(),
            "Svolgo o ho svolto nel recente passato un'attività attinente a discipline economico finanziarie: Sì");
  EXPECT_EQ(c["obietInvestRisposta"].toString(), "");
  EXPECT_EQ(c["propensRischioRisposta"].toString(),
            "Ottenere un rendimento massimo medio con rischio di perdita medio/bassa");
  EXPECT_EQ(c["situaFinanzRisposta"].toString(), "Tutto il patrimonio mobiliare è gestito da un unico Consulente ");
  EXPECT_EQ(c["immobProprietaRisposta"].toString(), "Sì");
  EXPECT_EQ(c["impegniFinanzRisposta"].toString(), "Nessuno");  // "No" prints "Nessuno"
  EXPECT_EQ(c["accettaRisposta"].toString(), "Accetto di rilasciare le informazioni richieste: Sì");
  EXPECT_EQ(c["conseguenzeRifiuto"].toString(), "");
  EXPECT_EQ(c["dataFirma"].toString(), "Data, 03/05/2012");
  EXPECT_EQ(c["note"].toString(), "");  // blanks only
  EXPECT_EQ(c["profiloUtente"].toString(),
            "Conclusioni: \r\nIn base alle risposte fornite, si considera il profilo dell'investitore adeguato al "
            "Portafoglio di rischio: Moderato");

  // The second print reuses the same screen, so the groups not touched here keep their earlier
  // answers.
  spunta(s, gruppoEsperienza(15), 3);
  // With no box ticked, an accepted profile prints the whole statement about losses in place of
  // the short "Nessuno" that box 0 gives.
  s.caselle[gImpFinanziari] = {false, false, false, false};
  // The outer blanks are trimmed before the heading goes in front; a note of blanks alone, as
  // above, loses the heading too.
  s.note = "  Da rivedere  ";
  const QVariantMap d = colonneStampaProfilo(s);
  EXPECT_EQ(d["livConoscRisposta"].toString(), "Conoscenza: Nulla Durata: > 6");
  EXPECT_TRUE(d["impegniFinanzRisposta"].toString().startsWith("Ritengo che eventuali perdite"));
  EXPECT_TRUE(d["impegniFinanzRisposta"].toString().endsWith("prestiti personali, affitti)"));
  EXPECT_EQ(d["note"].toString(), "Note: \r\nDa rivedere");
}

// Box 1 of Informazioni is enough to make the refusal: "Nessuna risposta" then replaces the
// answers, even for a group that has a tick.
TEST(StampaProfilo, ARefusedProfile) {
  SchermoProfilo s;
  s.caselle[gInformazioni][1] = true;
  s.caselle[gLivIstr][0] = true;  // not looked at
  const QVariantMap c = colonneStampaProfilo(s);
  EXPECT_EQ(c["tip4Risposta4"].toString(), "Conoscenza: Nessuna risposta  - operazioni ult. 5 anni: Nessuna risposta");
  EXPECT_EQ(c["livConoscRisposta"].toString(), "Conoscenza: Nessuna risposta Durata: Nessuna risposta");
  // The blanks are part of the expected text: two before "Nessuna risposta" in the first education
  // line, one in the second.
  EXPECT_TRUE(c["istruzRisposta1"].toString().endsWith("finanziarie:  Nessuna risposta"));
  EXPECT_TRUE(c["istruzRisposta2"].toString().endsWith("finanziarie: Nessuna risposta"));
  EXPECT_EQ(c["obietInvestRisposta"].toString(), "Nessuna risposta");
  EXPECT_EQ(c["immobProprietaRisposta"].toString(),
            "Escludendo la casa in cui risiedo, sono proprietario di altri immobili non gravati da mutui/ipoteche "
            "Nessuna risposta");
  EXPECT_TRUE(c["impegniFinanzRisposta"].toString().endsWith("affitti) Nessuna risposta"));
  EXPECT_EQ(c["accettaRisposta"].toString(), "Accetto di rilasciare le informazioni richieste: No");
  EXPECT_EQ(c["conseguenzeRifiuto"].toString(), "Conseguenze del rifiuto:\r\n" + dichiarazioneRifiuto());
  EXPECT_EQ(c["profiloUtente"].toString(),
            "Conclusioni: \r\nIn base alle risposte fornite non è possibile possibile stabilire il profilo "
            "dell'investitore");
  // Neither box of Informazioni.
  s.caselle[gInformazioni][1] = false;
  EXPECT_EQ(colonneStampaProfilo(s)["accettaRisposta"].toString(), "Accetto di rilasciare le informazioni richieste: ");
}

TEST(StampaProfilo, TheStagingTableHoldsTheLastProfileAndTheReportShowsIt) {
  profilitest::Ufficio u;
  SchermoProfilo primo = risposto();
  primo.nome = "Bianchi Anna";
  scriviStampaProfilo(colonneStampaProfilo(primo));
  SchermoProfilo rifiutato;
  rifiutato.caselle[gInformazioni][1] = true;
  rifiutato.nome = "Rossi Mario";
  // A note of over 3000 characters checks that a long text goes through the staging table and
  // still reaches the report.
  rifiutato.note = "Nota lunga " + QString(3000, 'x');
  scriviStampaProfilo(colonneStampaProfilo(rifiutato));
  // Two profiles were written and one row is left, so each write replaces the one before.
  EXPECT_EQ(u.rapporti().scalar("SELECT count(*) FROM Profili").toInt(), 1);
  EXPECT_EQ(u.stampato().value("intestazione").toString(), "Profilo di: Rossi Mario - cod. fisc. ");
  // The heading "Conseguenze del rifiuto:" has 24 characters, the line break 2 and the declaration
  // 1500, which makes 1526: nothing was cut on the way to the table.
  EXPECT_EQ(u.stampato().value("conseguenzeRifiuto").toString().size(), 1526);

  const report::Document doc = report::build(u.inst.programFile("RPTBRIXO/cryProfili.rpt"), u.rapporti());
  const QString testo = report::toText(doc);
  EXPECT_TRUE(testo.contains("Profilo di: Rossi Mario")) << testo.toStdString();
  EXPECT_TRUE(testo.contains("Dichiaro di non voler fornire")) << testo.toStdString();
  EXPECT_TRUE(testo.contains("Nota lunga")) << testo.toStdString();
  EXPECT_TRUE(testo.contains("Conoscenza: Nessuna risposta  - operazioni ult. 5 anni: Nessuna risposta"));
}
