// Windows left on screen for a look by eye under a virtual display:
//   BRIXO_SCHERMATA=inqusce|Anaporta screenshot out.png 15
//       build/tests/inquiry/test_inquiry --gtest_filter='Schermate.*'
// Without BRIXO_SCHERMATA the test is skipped.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabWidget>

#include "platform/forms/Forms.h"
#include "shell/MenuNavigazione.h"
#include "tests/inquiry/Fixture.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using namespace inqtest;

namespace {

// Twelve portfolios with amounts that grow with the code, so the rows are easy to tell apart.
void ufficio(sample::Ufficio& u) {
  const auto mov = sample::movimento;
  for (int p = 1; p <= 12; ++p) {
    u.movimento(mov(p, 101, d(2023, 9, 1), 100.0 * p, 10.0 * p, 10.0 * p, 100.0 * p));
    // Every third one buys again at 11: for 3, 330 buys 30 more units, making 60 worth 660.
    if (p % 3 == 0) u.movimento(mov(p, 101, d(2023, 11, 1), 110.0 * p, 10.0 * p, 20.0 * p, 220.0 * p));
    // 1000 paid for 100 + p units at 10 gives each a different gain: 10 for the first, 120 for the
    // twelfth.
    u.movimento(mov(p, 103, d(2023, 10, 20), 1000, 100 + p, 100 + p, 1000));
    u.movimentoCassa(p, d(2023, 8, 1), 5000.0 * p);
    if (p % 2 == 0) u.movimentoCassa(p, d(2023, 9, 1), -25.0 * p, 1);
    u.valoreGlobale(p, d(2023, 6, 30), 4800.0 * p);
  }
}

}  // namespace

TEST(Schermate, InquiryAndHolders) {
  const QString quale = qEnvironmentVariable("BRIXO_SCHERMATA");
  // A variable set to nothing also skips.
  if (quale.isEmpty()) GTEST_SKIP() << "BRIXO_SCHERMATA not set";
  Ufficio u{ufficio};
  testsupport::ScriptedPrompter p;
  const char* titoli[] = {"Rossi Mario", "Bianchi Anna", "Verdi Luca", "Neri Ugo", "Gialli Eva", "Bruni Ada",
                          "Conti Piero", "Ricci Sara", "Greco Paolo", "Costa Laura", "Gallo Marco", "Russo Elena"};
  for (int c = 1; c <= 12; ++c) {
    sample::Scheda s = scheda(c, titoli[c - 1]);
    // Cycles through typologies 1 to 4.
    s.tipologia = c % 4 + 1;
    s.datapertura = d(2023, 7, c);
    u.portafoglio(s);
  }
  if (quale == "Anaporta") {
    // Loaded without being shown, so the fields are filled before the window opens. The value 14
    // is that of fund 101 on 01/12/2023.
    QWidget* f = forms::load("Anaporta");
    forms::setControlText(f, "codprod", "101");
    forms::setControlText(f, "valProdo", "14");
    forms::setControlText(f, "txtCodStato", "0");
    forms::setControlText(f, "dataRif", "01/12/2023");
    forms::setControlText(f, "prodsel", "Prodotto: \"IT0000000101 - Gestore - Fondo Alfa\"");
    forms::setControlText(f, "fraDati", "Situazione al 01/12/2023");
    forms::show("Anaporta");
    // Keeps the window alive and painting while the picture is taken.
    testsupport::runEventsFor(12000);
    return;
  }
  // From the navigation menu of the portfolio card.
  QWidget* carta = forms::show("Portafo");
  ASSERT_TRUE(carta);
  carta->findChild<shell::MenuNavigazione*>()->esegui("mnuInquiryPort");
  // Lets pending events run before the inquiry is looked up.
  testsupport::runEventsFor(300);
  QWidget* f = forms::loaded("inqusce");
  ASSERT_TRUE(f);
  forms::setControlText(f, "dtpDataValorizzazione", "01/12/2023");
  // "inqusceTotale" picks the totals tab; any other value that reaches this point gets the main
  // list.
  testsupport::control<QTabWidget>(f, "SSTab1")->setCurrentIndex(quale == "inqusceTotale" ? 1 : 0);
  premi(f, "ric");
  f->showMaximized();
  testsupport::runEventsFor(12000);
}
