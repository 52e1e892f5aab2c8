// The name picker, opened modally as its callers do: the searches on the text handed over, the
// pick, and the ways out without one.
#include <QHeaderView>
#include <QtTest/QTest>

#include "shell/State.h"
#include "tests/client_lists/Fixture.h"

namespace listetest {
namespace {

class Picker : public Liste {
 protected:
  Picker() {
    nome(1, "ROSSI", "MARIO", [](sample::Nome& n) {
      n.dana = QDate(1961, 4, 12);
      n.prof = 2;
    });
    nome(2, "GROSSI", "PINO");
    nome(3, "ROMANI", "ADA", [](sample::Nome& n) { n.prof = 5; });
    nome(4, "BIANCHI", "ANNA");
    nome(99999, "ZETA", "RISERVATO");
  }
  // Opens the picker on `testo`, runs `azione` on it once shown (after its search) and returns
  // when it has closed.
  void apri(const QString& testo, std::function<void(QWidget*)> azione) {
    forms::setControlText(forms::load("ListNom"), "codnome", testo);
    if (azione) testsupport::whenShown("ListNom", std::move(azione));
    forms::showModal("ListNom");
  }
  static QStringList codici(QWidget* w) { return colonna(griglia(w, "Grid1"), 1); }
};

TEST_F(Picker, SearchesOnTheTextHandedOver) {
  struct Caso {
    QString testo;
    QStringList codici;
    QString conta;
  } casi[] = {
      {"ros", {"2", "1"}, "Nominativi trovati nr.2"},  // GROSSI and ROSSI, in surname order
      {"i m", {"1"}, "Nominativi trovati nr.1"},       // across the blank between surname and name
      {"RO", {"3", "1"}, "Nominativi trovati nr.2"},   // short: the surname begins with it
      {"", {"4", "2", "3", "1", "99999"}, "Nominativi trovati nr.5"},
      {"zeta ris", {"99999"}, "Nominativi trovati nr.1"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.testo.toStdString());
    QStringList trovati;
    QString conta;
    apri(c.testo, [&](QWidget* w) {
      trovati = codici(w);
      conta = forms::controlText(w, "lblCont");
      premi(w, "cmannu");
    });
    EXPECT_EQ(trovati, c.codici);
    EXPECT_EQ(conta, c.conta);
  }
  QStringList riga;
  apri("ROSSI M", [&](QWidget* w) {
    for (int c = 0; c < 5; ++c) riga << griglia(w, "Grid1")->TextMatrix(1, c);
    premi(w, "cmannu");
  });
  EXPECT_EQ(riga, (QStringList{"1", "1", "ROSSI MARIO", "12/04/1961", "Medico"}));
}

TEST_F(Picker, APickIsHandedBackAndRientraKeepsIt) {
  apri("ros", [](QWidget* w) { testsupport::clickCell(griglia(w, "Grid1"), 2, 2); });
  EXPECT_EQ(shell::state().codNomeScelto, "1");
  EXPECT_EQ(shell::state().nomeScelto, "ROSSI MARIO");
  EXPECT_TRUE(chiusa("ListNom"));

  // A click on the heading picks nothing; "Rientra" leaves the earlier pick in place.
  apri("gro", [](QWidget* w) {
    auto* g = griglia(w, "Grid1");
    QTest::mouseClick(g->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(g->horizontalHeader()->sectionViewportPosition(2) + 5, 5));
    EXPECT_TRUE(w->isVisible());
    premi(w, "cmannu");
  });
  EXPECT_EQ(shell::state().codNomeScelto, "1");
  EXPECT_EQ(shell::state().nomeScelto, "ROSSI MARIO");
}

TEST_F(Picker, NothingFound) {
  // A short text: the message with the text as typed, the picker open with its empty list, and
  // no second search when the message box closes.
  prompter.expectMsgBox("Non esistono nomi con iniziale '  ab '");
  bool aperta = false;
  apri(" ab", [&](QWidget* w) {
    testsupport::runEventsFor(50);
    aperta = w->isVisible();
    EXPECT_EQ(codici(w), QStringList{""});
    testsupport::clickCell(griglia(w, "Grid1"), 1, 2);  // the blank row: nothing
    aperta = aperta && w->isVisible();
    premi(w, "cmannu");
  });
  EXPECT_TRUE(aperta);
  EXPECT_EQ(shell::state().codNomeScelto, "");

  // A longer text: the warning, and the picker closes by itself.
  prompter.expectMsgBox("Nessun Nominativo trovato!");
  apri("VERDI", {});
  EXPECT_EQ(prompter.lastStyle() & ui::vbExclamation, ui::vbExclamation);
  EXPECT_TRUE(chiusa("ListNom"));
  EXPECT_EQ(shell::state().codNomeScelto, "");
}

}  // namespace
}  // namespace listetest
