// The rules of the bond data editor: coupon days, the number of coupons, the order of the
// checks, and the store of the user's row.
#include <gtest/gtest.h>

#include "products/catalogue/DatiAggiuntivi.h"
#include "tests/products/Fixture.h"

using namespace products;
using productstest::d;

namespace {

// An entry is taken as four digits or as dd/mm and comes back as dd/mm; nullptr marks a refusal.
// "3104" fails because April has 30 days, and "29/02" because the year is a common one. "0000"
// stands for no date, yet "0003" is refused: a zero day needs a zero month.
TEST(DatiAggiuntivi, CouponDaysAreDayAndMonthOfACommonYear) {
  const std::pair<const char*, const char*> casi[] = {
      {"1503", "15/03"}, {"15/03", "15/03"}, {"0101", "01/01"}, {"31/12", "31/12"}, {"2802", "28/02"},
      {"00/00", "00/00"}, {"0000", "00/00"}, {"5", nullptr},      {"15", nullptr},    {"153", nullptr},
      {"3104", nullptr},  {"31/04", nullptr}, {"29/02", nullptr}, {"1513", nullptr},  {"0003", nullptr},
      {"1/3", nullptr},   {"a5/03", nullptr}};
  for (const auto& [scritto, atteso] : casi) {
    SCOPED_TRACE(scritto);
    const auto accettato = dataCedolaAccettata(scritto);
    if (atteso) {
      // Stops the whole test when a value is refused, since the next line dereferences the
      // optional.
      ASSERT_TRUE(accettato);
      EXPECT_EQ(*accettato, atteso);
    } else {
      EXPECT_FALSE(accettato);
    }
  }
  // The conversion puts the month first, so 15/03 becomes 0315, while the digits a user types are
  // day first (1503).
  EXPECT_EQ(mmddDaGiornoMese("15/03"), "0315");
  EXPECT_EQ(mmddDaGiornoMese("00/00"), "0000");
  EXPECT_EQ(giornoMeseDaMmdd("0315"), "15/03");
  // The empty text counts as valid, and a trailing space does no harm.
  for (const char* n : {"0", "1", "2", "4", "", "2 "}) EXPECT_TRUE(numeroCedoleValido(n)) << n;
  for (const char* n : {"3", "5", "12"}) EXPECT_FALSE(numeroCedoleValido(n)) << n;
}

// The record the cases below start from; it passes the checks of both copies. Cases rely on its
// values without restating them: "one a year, dates 1 and 2" changes only the number and takes
// both dates from here, so an edit here can alter what a case proves.
CampiDatiAggiuntivi validi() {
  CampiDatiAggiuntivi c;
  c.emissione = d(2010, 3, 1);
  c.scadenza = d(2020, 3, 1);
  c.prezzoEmissione = "100,0000";
  c.prezzoRimborso = "100,0000";
  c.tasso = "4,0000";
  c.cedola = "2,0000";
  c.numCedole = "2";
  c.date = {"01/03", "01/09", "00/00", "00/00"};
  c.tipoCoupon = 1;
  c.tipoCouponTesto = "Fisso";
  c.calcoloRateo = 1;
  c.calcoloRateoTesto = "Giorni effettivi/365";
  return c;
}

// Several cases break two fields at once and expect the message of the earlier check, which is
// what pins the order. With the rate "4,0,0" and an issue price of 0, the number format is
// reported and not the price.
TEST(DatiAggiuntivi, ChecksRunInOrderAndStopAtTheFirst) {
  struct Caso {
    const char* nome;
    std::function<void(CampiDatiAggiuntivi&)> cambia;
    // The copy matters to the result: the same maturity before issue is refused for Personale and
    // accepted for Scheda.
    CopiaEditor copia;
    const char* motivo;
  };
  const Caso casi[] = {
      {"valid", [](auto&) {}, CopiaEditor::Personale, ""},
      {"two commas", [](auto& c) { c.tasso = "4,0,0"; c.prezzoEmissione = "0"; }, CopiaEditor::Scheda,
       "Valore numerico \"4,0,0\" errato (Tasso)"},
      {"maturity before issue, personal", [](auto& c) { c.scadenza = d(2010, 2, 28); c.prezzoEmissione = "0"; },
       CopiaEditor::Personale, "Data di emissione maggiore di quella di scadenza!"},
      {"maturity before issue, card", [](auto& c) { c.scadenza = d(2010, 2, 28); }, CopiaEditor::Scheda, ""},
      {"same day", [](auto& c) { c.scadenza = c.emissione; }, CopiaEditor::Personale, ""},
      {"issue price", [](auto& c) { c.prezzoEmissione = "0,0000"; c.prezzoRimborso = ""; }, CopiaEditor::Personale,
       "Prezzo di emissione non presente!"},
      {"redemption price", [](auto& c) { c.prezzoRimborso = "0,0000"; c.tasso = "0"; }, CopiaEditor::Personale,
       "Prezzo di rimborso non presente!"},
      {"rate", [](auto& c) { c.tasso = "0,0000"; c.cedola = "0"; }, CopiaEditor::Personale,
       "Tasso rendimento non presente!"},
      {"rate 0 with coupon type 3", [](auto& c) { c.tasso = "0,0000"; c.tipoCoupon = 3; }, CopiaEditor::Personale, ""},
      {"coupon", [](auto& c) { c.cedola = "0,0000"; c.date = {"00/00", "00/00", "00/00", "00/00"}; },
       CopiaEditor::Personale, "Nessun valore di cedola inserito!"},
      {"no coupon date", [](auto& c) { c.date = {"00/00", "00/00", "00/00", "00/00"}; c.calcoloRateoTesto = ""; },
       CopiaEditor::Personale, "Nessuna data cedole inserita!"},
      {"one a year, date 2 only", [](auto& c) { c.numCedole = "1"; c.date = {"00/00", "15/06", "00/00", "00/00"}; },
       CopiaEditor::Personale, ""},
      {"one a year, dates 1 and 2", [](auto& c) { c.numCedole = "1"; }, CopiaEditor::Personale,
       "Non è possibile inserire più di una data cedola!"},
      {"two a year, dates 1 2 3", [](auto& c) { c.date[2] = "01/12"; }, CopiaEditor::Personale, ""},
      {"two a year, four dates", [](auto& c) { c.date = {"01/03", "01/06", "01/09", "01/12"}; },
       CopiaEditor::Personale, "Errata sequenza date cedole!"},
      {"two a year, dates 1 and 3", [](auto& c) { c.date = {"01/03", "00/00", "01/09", "00/00"}; },
       CopiaEditor::Personale, "Errata sequenza date cedole!"},
      {"four a year, three dates", [](auto& c) { c.numCedole = "4"; c.date[2] = "01/12"; }, CopiaEditor::Personale,
       "Errata sequenza date cedole!"},
      {"no coupons, dates ignored", [](auto& c) { c.numCedole = ""; c.cedola = "0"; c.date[2] = "31/12"; },
       CopiaEditor::Personale, ""},
      {"no order of the dates", [](auto& c) { c.date = {"31/12", "30/06", "00/00", "00/00"}; }, CopiaEditor::Personale,
       ""},
      {"accrual", [](auto& c) { c.calcoloRateoTesto = " "; }, CopiaEditor::Personale, "Calcolo rateo non presente!"},
  };
  for (const Caso& caso : casi) {
    SCOPED_TRACE(caso.nome);
    // A fresh record for each case, so that one case's changes don't reach the next.
    CampiDatiAggiuntivi c = validi();
    caso.cambia(c);
    // An empty reason means accepted. The expected text goes through fromUtf8 because some
    // messages hold accented letters.
    EXPECT_EQ(motivoRifiuto(c, caso.copia), QString::fromUtf8(caso.motivo));
  }
}

TEST(DatiAggiuntivi, TheCardRefusesTheMakersOwnData) {
  CampiDatiAggiuntivi c = validi();
  // The values go by position, with the number of coupons ahead of the coupon amount, and repeat
  // those of validi(). Coupon type and accrual are given as their texts, not their codes.
  ValoriOriginali o{"100,0000", "100,0000", "4,0000", "Fisso", "2", "2,0000", "Giorni effettivi/365",
                    {"01/03", "01/09", "00/00", "00/00"}};
  c.emissione = d(2011, 1, 1);  // the dates take no part
  EXPECT_EQ(motivoRifiuto(c, CopiaEditor::Scheda, &o), "I valori modificati sono uguali a quelli originali!");
  // The comparison with the originals doesn't hold back the personal copy: the same data pass.
  EXPECT_EQ(motivoRifiuto(c, CopiaEditor::Personale, &o), "");
  // One differing coupon date is enough to lift the refusal.
  c.date[3] = "01/12";
  EXPECT_EQ(motivoRifiuto(c, CopiaEditor::Scheda, &o), "");
}

struct Memorizza : productstest::ProdottiTest {};

// Storing twice under one key must leave a single row with the second values. The table is read
// directly first, so that the stored form is checked apart from datiTlxUtente.
TEST_F(Memorizza, ANewRowThenTheSameRowChanged) {
  apri();
  CampiDatiAggiuntivi c = validi();
  memorizzaDatiAggiuntivi(3000001, c);
  auto riga = principale().first("SELECT * FROM infoTlxMot WHERE key = 3000001");
  ASSERT_TRUE(riga);
  EXPECT_EQ(riga->text("dataEmissione"), "2010-03-01");
  // Coupon days are stored month first: 01/03 becomes 0301, and an unused date 0000.
  EXPECT_EQ(riga->text("data1"), "0301");
  EXPECT_EQ(riga->text("data3"), "0000");
  EXPECT_EQ(riga->integer("custom"), 1);
  EXPECT_EQ(riga->number("tasso"), 4);
  // The point groups thousands and the comma marks decimals, so this must be stored as 1234.5.
  c.cedola = "1.234,5000";
  // No number of coupons is stored as 0.
  c.numCedole = "";
  memorizzaDatiAggiuntivi(3000001, c);
  EXPECT_EQ(principale().scalar("SELECT COUNT(*) FROM infoTlxMot WHERE key = 3000001").toInt(), 1);
  riga = principale().first("SELECT * FROM infoTlxMot WHERE key = 3000001");
  EXPECT_EQ(riga->number("cedola"), 1234.5);
  EXPECT_EQ(riga->integer("numCedole"), 0);
  // Reading back reverses the conversions: 1234.5 regains its point and four decimals, and the
  // dates return day first.
  const auto letti = datiTlxUtente(3000001);
  ASSERT_TRUE(letti);
  EXPECT_EQ(letti->cedola, "1.234,5000");
  EXPECT_EQ(letti->date[1], "01/09");
  EXPECT_EQ(letti->dataScadenza, "01/03/2020");
}

}  // namespace
