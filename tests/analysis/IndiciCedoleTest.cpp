// The reference rates view: the rates as the engine loaded them, and its two callers.
#include "tests/analysis/Fixture.h"

using namespace analisitest;

namespace {

struct IndiciCedole : AnalisiTest {
  void SetUp() override {
    AnalisiTest::SetUp();
    // The rates are written before apri(), whose caricaTabelle() loads the tables; a rate written
    // later would not be among those loaded.
    sample::Catalogo cat = catalogo();
    cat.indiceCedola(1, d(2012, 9, 28), -0.35);
    cat.indiceCedola(2, d(2012, 9, 28), 2.5);
    cat.indiceCedola(5, d(2012, 9, 27), 3.25);
    cat.indiceCedola(10, d(2012, 9, 27), 4);
    cat.scrivi();
    apri();
  }
};

TEST_F(IndiciCedole, LabelsShowTheRatesAsLoaded) {
  QWidget* w = forms::show("IndiciCedole");
  EXPECT_EQ(w->windowTitle(), "INDICI CEDOLE");
  EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
  // Codes 1 and 2 reach the 1M and 3M Euribor labels, 5 and 10 the 5A and 30A Eurirs ones. These
  // values take a decimal comma without padding, so 2.5 reads 2,5. SetUp writes no 6M rate: its
  // date stays empty and its value reads 0.
  const std::vector<std::pair<const char*, QString>> attesi = {
      {"lbEuriborData1M", "28/09/12"}, {"lbEuriborVal1M", "-0,35"},  {"lbEuriborVal3M", "2,5"},
      {"lbEurirsVal5A", "3,25"},       {"lbEurirsVal30A", "4"},      {"lbEuriborData6M", ""},
      {"lbEuriborVal6M", "0"},         {"lbInflazioneITAData", "set-12"}, {"lbInflazioneITAVal", "3,20"},
      {"lbInflazioneEURData", "set-12"}, {"lbInflazioneEURVal", "2,60"}};
  for (const auto& [nome, atteso] : attesi) EXPECT_EQ(testo(w, nome), atteso) << nome;
}

TEST_F(IndiciCedole, BothCallersShowOneWindowAndUnloadIt) {
  QWidget* lista = forms::show("AnaListePersonali");
  clic(lista, "cmdVediEuribor");
  QWidget* v = forms::loaded("IndiciCedole");
  ASSERT_TRUE(v);
  QWidget* tlx = forms::show("verificaCalcolaTLX");
  ASSERT_TRUE(tlx);
  clic(tlx, "cmdVediEuribor");
  // The same pointer: the second caller reuses the window already loaded.
  EXPECT_EQ(forms::loaded("IndiciCedole"), v);
  // Unloading either caller takes the view with it, even while the other is still loaded; the one
  // left can load it again.
  forms::unload("AnaListePersonali");
  EXPECT_FALSE(forms::loaded("IndiciCedole"));
  clic(tlx, "cmdVediEuribor");
  EXPECT_TRUE(forms::loaded("IndiciCedole"));
  forms::unload("verificaCalcolaTLX");
  EXPECT_FALSE(forms::loaded("IndiciCedole"));
}

}  // namespace
