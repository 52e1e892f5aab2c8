// Not run by ctest: the client lists as a user sees them, for screenshots under Xvfb
// (--gtest_also_run_disabled_tests, BRIXO_VETRINA_MS the time each stays on screen).
#include <QComboBox>
#include <QEventLoop>
#include <QTimer>

#include "shell/Oggi.h"
#include "shell/State.h"
#include "tests/client_lists/Fixture.h"

namespace listetest {
namespace {

// Fills a database with ten people, one mandate and one portfolio, so that each window opens on
// plausible rows. Today is fixed at 15 May 2024, which keeps the birthday list the same on every
// run.
class Vetrina : public Liste {
 protected:
  Vetrina() {
    shell::state().nomeUfficio = "Studio Rossi & Associati";
    shell::impostaOggi(QDate(2024, 5, 15));
    const char* cognomi[] = {"Rossi", "Bianchi", "Verdi", "Abate", "Alfa Srl", "Neri", "Bruno", "Conti", "Ferrari", "Galli"};
    const char* nomi[] = {"Mario", "Anna", "Luca", "Ada", "Sistemi", "Ugo", "Leo", "Eva", "Paolo", "Sara"};
    // Each row varies by its index. For i = 3 the profession is 2, the birth date 16 May 1962 and
    // the city Milano. Birth days run from 13 to 22 May, so birthdays fall before, on and after
    // the fixed day.
    for (int i = 0; i < 10; ++i)
      nome(i + 1, cognomi[i], nomi[i], [i, &cognomi](sample::Nome& n) {
        n.prof = i % 2 + 1;
        n.dana = QDate(1950 + i * 4, 5, 13 + i);
        n.indi = QString("Via Roma %1").arg(i + 1);
        n.cap = "00184";
        n.citta = i % 3 ? "Roma" : "Milano";
        n.prov = i % 3 ? "RM" : "MI";
        n.tel = QString("06 55501%1").arg(i);
        // Odd rows alone get an address, which keeps the blank in "Alfa Srl" (i = 4) out of one.
        if (i % 2) n.email = QString("%1@esempio.it").arg(QString(cognomi[i]).toLower());
        n.luna = "Roma";
      });
    incarico(1);
    portafoglio(2);
  }
  // A local event loop keeps the window painting during the wait. With the variable unset the time
  // is 0 and the loop ends almost at once.
  static void aspetta() {
    QEventLoop l;
    QTimer::singleShot(qEnvironmentVariableIntValue("BRIXO_VETRINA_MS"), &l, &QEventLoop::quit);
    l.exec();
  }
};

TEST_F(Vetrina, DISABLED_InqunomWithMarks) {
  QWidget* f = forms::show("Inqunom");
  forms::setControlText(f, "listint", "0");
  premi(f, "intcod");
  for (int r : {2, 5}) testsupport::clickCell(griglia(f, "grid2"), r, 1);
  aspetta();
}

TEST_F(Vetrina, DISABLED_Rubrica) {
  QWidget* f = forms::show("Rubrica");
  testsupport::control<QAbstractButton>(f, "inst_1")->click();
  forms::setControlText(f, "par", "A");
  forms::setControlText(f, "arr", "Z");
  premi(f, "SSCommand2");
  aspetta();
}

TEST_F(Vetrina, DISABLED_EtichettePreview) {
  QWidget* f = forms::show("Inqunom");
  forms::setControlText(f, "listint", "0");
  premi(f, "intcod");
  // Started before SSCommand1 is pressed, so that it can fire while that press is still running
  // and close the preview.
  QTimer::singleShot(qEnvironmentVariableIntValue("BRIXO_VETRINA_MS"), [] {
    if (QWidget* v = forms::loaded("Viewer")) v->close();
  });
  premi(f, "SSCommand1");
}

TEST_F(Vetrina, DISABLED_ListaCompleanni) {
  QWidget* f = forms::show("listaCompleanni");
  auto* cb = testsupport::control<QComboBox>(f, "cbLimiteGiorni");
  cb->setCurrentIndex(3);
  forms::call(f, "cbLimiteGiorni_Click");
  premi(f, "SSC_Ricerca");
  aspetta();
}

}  // namespace
}  // namespace listetest
