#pragma once
// A small office for the asset-allocation windows, worked by hand. Today is 15/01/2025.
//
// Portfolio 1 "Bianchi Carlo", "Totale", opened 01/01/2024; at 31/12/2024 it holds:
//   101 "Fondo Euro": 100 units bought for 1.000,00 on 01/07/2024, worth 12,50 on 31/12
//       (10,00 on 01/07): 1.250,00;
//   102 "Fondo Bilanciato": 8 units for 80,00 on 01/07/2024, worth 11,00 on 31/12: 88,00.
//   Total 1.338,00.
// 103 "Fondo Nuovo" is not held, worth 20,00 on 31/12/2024.
// 104 "BTP 2030", a bond of 1,5 per year paid on 01/01 and 01/07, price 98 on 31/12/2024.
// Portfolio 2 "Verdi Rita", "Solo Prodotti", holds nothing. Portfolio 3 "Neri Paolo" is under
// global management.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QWidget>

#include "tests/support/Installation.h"

namespace alloctest {

inline QDate d(int y, int m, int g) { return QDate(y, m, g); }

struct Proposta {
  int codPort = 1;
  QDate data = QDate(2024, 12, 31);
  QString descrizione = "Proposta";
  QString note;
  double liquidita = 0;
};
struct Elemento {
  qint64 keyTestata = 0;
  int nProg = 1;
  int codPort = 1;
  qint64 codProd = 101;
  double quote = 0, importo = 0;
  int flagAcqVend = 0;
  QString note;
};

class Ufficio {
 public:
  Ufficio();
  testsupport::TempInstallation inst;
  // Rows of Asset and AssetElementi; the new key.
  qint64 proposta(const Proposta& p);
  qint64 elemento(const Elemento& e);
  // A product movement that executes an element (keyTestata, keyElemento).
  void esegui(qint64 keyTestata, qint64 keyElemento, qint64 codProd, const QDate& data, double importo,
              double quote);
};

// Product `key` "Fondo Altalena" of the catalogue, worth 100 and 102 on alternate Fridays of
// 2024 (52 values, 05/01 to 27/12): weekly returns of +2 % and -1,96 %, a volatility of 14,28 a
// year at 27/12/2024. Written into the open products database.
void prodottoAltalena(qint64 key);

// A stand-in window of another share of the program: a box for each name it is given, and
// the members called on it by name recorded in order (with the product current at the call).
class Ricevente : public QWidget {
  Q_OBJECT
 public:
  Ricevente(const QString& nome, const QStringList& caselle);
  static QStringList& chiamate();
  QString testo(const QString& casella) const;
  bool visibile(const QString& casella) const;

 public slots:
  void cmannu_Click();
  void mettiMovProdotto();
  void canceda();
  void cercaQuotePrecedenti();
  void calcValProd(bool flag);
};

// Registers the stand-ins `AssetAllocation` and `MovProd` until destroyed.
class StandIn {
 public:
  StandIn();
  ~StandIn();
};

}  // namespace alloctest
