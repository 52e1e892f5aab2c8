// The registry section of the quote exchange and the address of a product's sheet.
#include <gtest/gtest.h>

#include "platform/settings/Settings.h"
#include "products/card/Quotazione.h"
#include "shell/State.h"
#include "tests/products/Fixture.h"

using namespace products;

namespace {

TEST(Quotazione, TheSectionIsTheFirstFolderOfTheProgramFolder) {
  EXPECT_EQ(sezioneRegistro("/opt/Brixo/"), "opt");
  EXPECT_EQ(sezioneRegistro("/Brixo/"), "Brixo");
  EXPECT_EQ(sezioneRegistro("/"), "");
  EXPECT_EQ(sezioneRegistro("C:\\BRIXO\\"), "BRIXO");
  EXPECT_EQ(sezioneRegistro("C:\\"), "");
  EXPECT_EQ(testoQuotazione(12.5), "12,5");
  EXPECT_EQ(testoQuotazione(1234.25), "1234,25");
}

struct SchedaWeb : productstest::ProdottiTest {};

TEST_F(SchedaWeb, AddressesByTypeWithTheCodesEncoded) {
  sample::Catalogo cat = catalogo();
  cat.prodotto({1, "BTP", "IT0001 &x=1", "EUR", 25});
  cat.prodotto({7, "Fondo pensione", "IT0000000007", "EUR", 7});
  cat.prodotto({8, "Fondo", "IT0000000008", "EUR", 8});
  cat.prodotto({9, "Indice", "IT0000000009", "EUR", 9});
  cat.item0(7, "A&B 7");
  cat.item0(8, "0008");
  cat.item0(9, "0009");
  cat.prodotto({10, "Azione", "IT0000000010", "EUR", 5});
  cat.scrivi();
  apri();
  settings::setText(kSitoSchedeObbligazioni.name, "https://borsa.example/");
  settings::setText(kSitoSchedeFondi.name, "http://giornale.example");
  const std::pair<int, const char*> casi[] = {
      {1, "https://borsa.example/schedeprod/IT0001%20%26x%3D1.pdf"},
      {7, "http://giornale.example/fondi-ed-etf/pagine/dettagliofondipenspag/dettagliofondipenspag.php?"
          "QUOTE=A%26B%207&Profile=FinanzaMercatiUser"},
      {8, "http://giornale.example/fondi-ed-etf/pagine/dettagliofondiunitpag/dettagliofondiunitpag.php?"
          "QUOTE=0008&Profile=FinanzaMercatiUser"},
      {9, "http://giornale.example/fondi-ed-etf/pagine/dettagliofondiindexpag/dettagliofondiindexpag.php?"
          "QUOTE=0009&Profile=FinanzaMercatiUser"}};
  for (const auto& [key, url] : casi) {
    const IndirizzoScheda s = indirizzoScheda(key);
    EXPECT_TRUE(s.previsto) << key;
    EXPECT_EQ(s.url, url);
  }
  EXPECT_EQ(shell::state().flagRedditoFisso, 0);
  EXPECT_FALSE(indirizzoScheda(10).previsto);
  // Only http and https sites.
  for (const char* sito : {"", "file:///etc", "javascript:alert(1)", "ftp://borsa.example", "https://"}) {
    settings::setText(kSitoSchedeObbligazioni.name, sito);
    const IndirizzoScheda s = indirizzoScheda(1);
    EXPECT_TRUE(s.previsto);
    EXPECT_EQ(s.url, "") << sito;
  }
}

}  // namespace
