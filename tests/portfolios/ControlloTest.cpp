// The checks of the portfolio card before a save, on the rows of its holders grid.
#include <gtest/gtest.h>

#include "platform/db/Db.h"
#include "platform/ui/Ui.h"
#include "portfolios/Titolari.h"

using namespace portfolios;

namespace {

// A holder's row in the grid's column order: name, share, qualification, kinship, start, end,
// holder's code, then the codes of qualification and kinship. The label depends on whether the
// code is "1" and is never empty, so the case of the missing qualification is decided by the code
// and not by the text.
RigaTitolare viva(const QString& nome, const QString& perc, const QString& codq = "2", const QString& datini = "02/01/2020",
                  const QString& cod = "7") {
  return {nome, perc, codq == "1" ? "Intestatario" : "Cointestatario", "", datini, "", cod, codq, ""};
}
// What marks a row as annulled is kAnnullato in place of the name; a share can still be left in
// it.
RigaTitolare annullata(const QString& perc = QString()) { return {kAnnullato, perc, "", "", "", "", "", "", ""}; }

// Three cases end in this text: 60 + 50; 60 + 50 + 30, where the sum stops at 110 and never gets
// to 140; and 60 + 20 + 30, the 20 being in an annulled row.
const QString kSomma110 = "Errore nelle percentuali. Somma = 110% \r\nSi prega ricontrollare.";
const QString kDigitazione = "C'è un errore nella digitazione delle percentuali\r\nSi prega di ricontrollare";

// The style is compared just for refused cases, so accepted ones leave it at its default.
struct Caso {
  const char* nome;
  std::vector<RigaTitolare> righe;
  QString messaggio;  // empty: accepted
  int stile = ui::vbOKOnly;
};

}  // namespace

// Shares may total less than 100 (60 + 30 passes) but not more. 14,71 + 49,84 + 35,45 is exactly
// 100 and must pass, while 35,46 in the last row makes 100,01 and must not, so a rounding error in
// the sum could turn an accepted save into a refused one. In the cases about qualifications and
// dates the shares add up to 100, which leaves one fault for the check to find.
TEST(Controllo, HoldersOfASaveAreCheckedInOrder) {
  const std::vector<Caso> casi = {
      {"60 + 30", {viva("A", "60", "1"), viva("B", "30", "2", "02/01/2020", "8")}, ""},
      {"60 + 40", {viva("A", "60", "1"), viva("B", "40", "2", "02/01/2020", "8")}, ""},
      {"60 + 50", {viva("A", "60", "1"), viva("B", "50", "2", "02/01/2020", "8")}, kSomma110},
      {"60 + 50 + 30: the running sum where it passed 100",
       {viva("A", "60", "1"), viva("B", "50", "2", "02/01/2020", "8"), viva("C", "30", "2", "02/01/2020", "9")},
       kSomma110},
      {"shares adding up to 100 exactly",
       {viva("A", "14,71", "1"), viva("B", "49,84", "2", "02/01/2020", "8"), viva("C", "35,45", "2", "02/01/2020", "9")},
       ""},
      {"a share past 100 by a hundredth",
       {viva("A", "14,71", "1"), viva("B", "49,84", "2", "02/01/2020", "8"), viva("C", "35,46", "2", "02/01/2020", "9")},
       "Errore nelle percentuali. Somma = 100,01% \r\nSi prega ricontrollare."},
      {"a share that is no number", {viva("A", "abc", "1"), viva("B", "50", "2", "02/01/2020", "8")}, kDigitazione,
       ui::vbInformation},
      {"a share typed into an annulled row still counts",
       {viva("A", "60", "1"), annullata("20"), viva("B", "30", "2", "02/01/2020", "8")},
       kSomma110},
      {"all annulled", {annullata(), annullata()}, "Ci deve essere almeno un nome associato!", ui::vbExclamation},
      {"a share missing", {viva("Rossi Mario", "60", "1"), viva("Bianchi Anna", "", "2", "02/01/2020", "8")},
       "Percentuale non presente per Bianchi Anna", ui::vbExclamation},
      {"a qualification missing", {viva("Rossi Mario", "60", "1"), viva("Bianchi Anna", "40", "", "02/01/2020", "8")},
       "Qualifica non presente per Bianchi Anna", ui::vbExclamation},
      {"two account holders", {viva("A", "60", "1"), viva("B", "40", "1", "02/01/2020", "8")},
       "Intestatario inserito più volte!", ui::vbExclamation},
      {"no account holder", {viva("A", "60", "2"), viva("B", "40", "3", "02/01/2020", "8")},
       "Intestatario non presente!", ui::vbExclamation},
      {"a start date missing after an annulled row",
       {viva("A", "60", "1"), annullata(), viva("Bianchi Anna", "40", "2", "", "8")},
       "Data inizio non presente per Bianchi Anna", ui::vbExclamation},
      {"a start date that is no date", {viva("A", "60", "1"), viva("Bianchi Anna", "40", "2", "31/02/2020", "8")},
       "Data inizio errata per Bianchi Anna", ui::vbExclamation},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    // A copy, because the check takes the rows by reference and can rewrite them, as it does for a
    // single holder.
    std::vector<RigaTitolare> righe = c.righe;
    const EsitoControllo e = controlloDati("Portafoglio", righe, "02/01/2020");
    EXPECT_EQ(e.accettato, c.messaggio.isEmpty());
    EXPECT_EQ(e.messaggio, c.messaggio);
    if (!c.messaggio.isEmpty()) {
      EXPECT_EQ(e.stile, c.stile);
    }
  }
}

// An empty title is refused and a single blank accepted. The copy dialog is stricter and refuses a
// title of blanks.
TEST(Controllo, TitleIsRequiredButMayBeBlank) {
  std::vector<RigaTitolare> righe = {viva("A", "100", "1")};
  const EsitoControllo vuoto = controlloDati("", righe, "02/01/2020");
  EXPECT_EQ(vuoto.messaggio, "Titolo obbligatorio");
  // Tells the caller that the refusal concerns the title and not a row of the grid.
  EXPECT_TRUE(vuoto.titolo);
  EXPECT_TRUE(controlloDati(" ", righe, "02/01/2020").accettato);
}

// Annulled rows do not count as holders, so these two rows make a single holder. The check then
// corrects the row in place instead of refusing it: share 100, account holder, no kinship.
TEST(Controllo, SingleHolderHoldsItAllAsAccountHolder) {
  // Whatever the row held: a share, another qualification, a kinship, another start date.
  std::vector<RigaTitolare> righe = {annullata(), {"Rossi Mario", "30", "Delegato", "Coniuge", "05/05/2019", "", "7", "3", "1"}};
  EXPECT_TRUE(controlloDati("Portafoglio", righe, "02/01/2020").accettato);
  const RigaTitolare& r = righe[1];
  EXPECT_EQ(r.perc, "100");
  EXPECT_EQ(r.qualifica, "Intestatario");
  EXPECT_EQ(r.codqualifica, "1");
  EXPECT_EQ(r.parentela, "");
  EXPECT_EQ(r.codparentela, "");
  // The date passed to the check replaces the 05/05/2019 of the row.
  EXPECT_EQ(r.datini, "02/01/2020");
  // The annulled row is passed over and does not receive the 100.
  EXPECT_EQ(righe[0].nome, kAnnullato);
  EXPECT_EQ(righe[0].perc, "");

  // A refused title leaves the rows alone.
  std::vector<RigaTitolare> senzaTitolo = {viva("A", "30", "3")};
  // The title is checked before the rows are touched, so the 30 and the qualification "3" are not
  // corrected.
  controlloDati("", senzaTitolo, "02/01/2020");
  EXPECT_EQ(senzaTitolo[0].perc, "30");
}

// The conversion of grid text into typed holders. Annulled rows are dropped, so the third row
// becomes t[1].
TEST(Controllo, StoredHoldersComeFromTheNamedRows) {
  std::vector<RigaTitolare> righe = {viva("A", "12,5", "1"), annullata(), viva("B", "87,5", "2", "03/01/2020", "8")};
  righe[2].datfin = "31/12/2020";
  righe[2].codparentela = "4";
  const std::vector<Titolare> t = titolariDaRighe(righe);
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].cnom, 7);
  // The grid writes decimals with a comma: "12,5" is 12.5.
  EXPECT_DOUBLE_EQ(t[0].perc, 12.5);
  EXPECT_EQ(t[0].parentela, 0);  // no kinship
  EXPECT_FALSE(t[0].datfin.isValid());  // still a holder: Null
  // Day before month: "03/01/2020" is 3 January, not 1 March.
  EXPECT_EQ(t[1].datini, QDate(2020, 1, 3));
  EXPECT_EQ(t[1].datfin, QDate(2020, 12, 31));
  EXPECT_EQ(t[1].parentela, 4);

  // An end date that is no date ends the save before anything is written.
  righe[2].datfin = "fine anno";
  try {
    titolariDaRighe(righe);
    // Reached only when the call above has not thrown, which would mean that the text was taken as
    // a date or ignored.
    ADD_FAILURE() << "expected a type mismatch";
  } catch (const db::Error& e) {
    // The number tells the type mismatch apart from other database errors, which are thrown as the
    // same class.
    EXPECT_EQ(e.number(), 13);
  }
}
