#pragma once
// A fresh office for the savings plans and the deadline schedule: portfolios, products of the
// catalogue, cash and product movements written straight into the files, the plan entry filled
// through the view's controls, and a watcher that acts on a modal window once it is shown.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>

#include "platform/db/Db.h"
#include "tests/support/Installation.h"

class QWidget;
namespace grid {
class FlexGrid;
}

namespace pactest {

struct Ufficio {
  testsupport::TempInstallation inst;
  Ufficio();
  db::Connection cn() const;

  // A portfolio opened on 02/01/2020, of management type 2 "Totale" unless told.
  void portafoglio(qint64 cod, const QString& titolo, int tipoGestione = 2) const;
  // A product of the catalogue with its manager.
  void prodotto(qint64 key, const QString& descr, const QString& gestore = "Gestore Uno") const;
  qint64 movimentoCassa(qint64 cod, const QDate& data, double importo = 100) const;
  qint64 movimentoProdotto(qint64 cod, qint64 prod, const QDate& data, double importo = 100, double quote = 1,
                           qint64 codPac = 0, qint64 codPct = 0, int cedDiv = 0) const;
  int conta(const QString& tabella) const;
  // The dates of a plan's movements, dd/mm/yyyy, by date and key.
  QStringList datePac(qint64 cod) const;
};

// What a plan entry writes into the view's boxes.
struct Entrata {
  qint64 port = 7;
  qint64 prod = 101;
  QString descr = "Piano Europa";
  QDate prima = QDate(2024, 1, 31);
  QString nr = "1", freq = "1", importo = "100,00", prerata = "0,00";
  QDate dataPre = QDate(2024, 1, 15);
};
void compila(QWidget* view, const Entrata& e);

// Acts on the window `nome` once it is shown (a modal window the code under test opens), then
// closes it unless `agisci` did. Counts the windows seen while it lives.
class AlModale {
 public:
  AlModale(const QString& nome, std::function<void(QWidget*)> agisci = {});
  ~AlModale();
  int viste() const { return viste_; }

 private:
  std::unique_ptr<QTimer> timer_;
  int viste_ = 0;
};

// The texts of a grid's row joined by "|", columns as given.
QString riga(grid::FlexGrid* g, int r, const std::vector<int>& colonne);
grid::FlexGrid* griglia(QWidget* f, const QString& nome);
void premi(QWidget* f, const QString& bottone);

}  // namespace pactest
