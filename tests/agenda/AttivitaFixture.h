#pragma once
// The agenda fixture with the real activity windows, the sheets and the pop-up in place of their
// stand-ins; the client card `Nomins` and the mandate card `Incarichi` stood in (they log
// percod_Click and ricercaGenerale/selezionaRiga). Advisor 1 "Titolare" has the rates 80 at the
// office and 100 outside; advisor 2 "Bianchi" 80 and 120. Mandate 6 "Famiglia Rossi Bis" (code
// 2024-0002) holds Rossi too, so that a title stands inside another.
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimeEdit>
#include <QTimer>

#include "agenda/AttivitaSvolte.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "tests/agenda/Fixture.h"

namespace agendatest {

class Carta : public QWidget {
  Q_OBJECT
 public:
  explicit Carta(const QString& nome);
 public slots:
  void percod_Click();
  void ricercaGenerale(int modo);
  void selezionaRiga(int riga);
};

class AttivitaFixture : public AgendaFixture {
 protected:
  void SetUp() override;

  static int quante() { return cn().scalar("SELECT COUNT(*) FROM Attivita").toInt(); }
  static int appuntamenti() { return cn().scalar("SELECT COUNT(*) FROM Agenda").toInt(); }
  static void attiva(QWidget* d) {
    QEvent e(QEvent::WindowActivate);
    QApplication::sendEvent(d, &e);
  }
  static grid::FlexGrid* griglia(QWidget* f, const QString& n) { return c<grid::FlexGrid>(f, n); }
  static bool scelto(QWidget* f, const QString& n) { return c<QRadioButton>(f, n)->isChecked(); }
  static bool attivo(QWidget* f, const QString& n) { return c<QWidget>(f, n)->isEnabled(); }
  static void orari(QWidget* d, QTime da, QTime a) {
    c<QTimeEdit>(d, "dtpOraDA")->setTime(da);
    c<QTimeEdit>(d, "dtpOraA")->setTime(a);
  }
  // A new activity as the list opens it ("Attivita" registered).
  static QWidget* nuova(const QString& chiamante = "Attivita");
  // The row `key` opened for change, as the pop-up writes it (without the modal run).
  static QWidget* modifica(qint64 key);
  // A sheet of a name opened as the client card opens it.
  static QWidget* schedaNome(qint64 cnom);
  static QWidget* schedaIncarico(qint64 key);
};

}  // namespace agendatest
