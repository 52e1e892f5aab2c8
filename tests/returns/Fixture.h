#pragma once
// A small office for the global return views, worked by hand:
//
// Portfolio 1 "Rossi Mario", "Totale", opened 01/03/2024: +10,000.00 paid in on 01/03 (tipo 0),
// 50.00 of charges on 15/03 (tipo 4, no capital), 800 units of product 101 bought for 8,000.00
// on 01/03; a stored value of 10,500.00 on 31/03. Product 101 is worth 10.00 (01/03), 10.20
// (08/03), 10.25 (13/03), 10.40 (14/03), 10.50 (18/03), 11.00 (30/03); the product values end
// on 02/04, and the daily updates (AggDay) are 28/02, 01/03, 13/03, 14/03 and 21/03 .. 03/04
// but the weekend of 23-24/03 and 31/03.
// Portfolio 2 "Bianchi Anna", "Solo Globale", opened 01/01/2024: +1,000.00 on 10/01, -1,000.00
// on 20/01, +500.00 on 25/01; stored values 100.00 on 05/01 and 520.00 on 31/01.
// Portfolio 3 "Verdi Luca", "Solo Prodotti", with one cash movement. Portfolio 4 "Neri Ugo",
// "Totale", with no cash movement. Portfolio 5 "Gialli Eva", opened 10/01/2024 with a cash
// movement on 09/01.
// Today is Wednesday 03/04/2024.
#include <QDate>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "platform/db/Db.h"
#include "tests/support/Installation.h"

namespace grid {
class FlexGrid;
}

namespace rendtest {

inline QDate d(int y, int m, int g) { return QDate(y, m, g); }

struct Ufficio {
  testsupport::TempInstallation inst;
  Ufficio();
  ~Ufficio();
  db::Connection cn() const;
  db::Connection rapporti() const;
};

// The view with portfolio `cod` handed over as the navigation menu does.
QWidget* apriDeptito(qint64 cod, const QString& titolo);
// "Elabora MWRR" with `settimane` weeks.
void elabora(QWidget* f, const QString& settimane = "3");

grid::FlexGrid* griglia(QWidget* f, const QString& nome = "grid2");
// The cells of a row joined by "|".
QString riga(QWidget* f, int r, const std::vector<int>& colonne, const QString& nome = "grid2");
QString testo(QWidget* f, const QString& controllo);
void scrivi(QWidget* f, const QString& controllo, const QString& testo);
void premi(QWidget* f, const QString& bottone);
void lasciaFuoco(QWidget* w);
// The text of the report `nome` over its staging table.
QString stampato(const QString& nome);

// The portfolio picker: shown modally it picks the portfolio given to scegli(), or cancels.
class Listban : public QDialog {
  Q_OBJECT
 public:
  Listban();
  static void scegli(qint64 cod, const QString& titolo);
  static QString& ricerca();  // the search text it was shown with

 protected:
  void showEvent(QShowEvent* e) override;
};

// The index analysis: records the members called on it and the texts of its controls then.
class analisiIndici : public QWidget {
  Q_OBJECT
 public:
  analisiIndici();
  static QStringList& chiamate();

 public slots:
  void aggiornaCalcoli() { chiamate() << "aggiornaCalcoli"; }
  void avviaRivalu(int fonte, double capitale) { chiamate() << QString("avviaRivalu %1 %2").arg(fonte).arg(capitale); }
  void avviaFreeRisk(int fonte) { chiamate() << QString("avviaFreeRisk %1").arg(fonte); }
  void caricaIndicePersonale(qint64 key) { chiamate() << QString("caricaIndicePersonale %1").arg(key); }
  void calcoli() { chiamate() << "calcoli"; }
};

// Registers the stand-ins until destroyed.
class StandIn {
 public:
  explicit StandIn(bool analisi = true);
  ~StandIn();

 private:
  bool analisi_;
};

}  // namespace rendtest
