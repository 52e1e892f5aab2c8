#pragma once
// Sample portfolios of the main database with their holders and the banks they name.
//
//   sample::Portafogli pf("cnDbBrixo");                 // an open connection
//   pf.banca({1, "Banca Popolare", "05034", 10});
//   pf.scheda({12, "Rossi Mario - Dossier"});           // a portfolio as the card stores it
//   pf.titolare({12, 7, 100, 1});                        // name 7 holds it all, as "Intestatario"
#include <QDate>
#include <QString>

namespace sample {

struct Banca {
  int codBanca = 0;
  QString descr;
  QString abi;
  int seque = 0;
};

// A portfolio with the fields of the card; blanks where the card stores them.
struct Scheda {
  qint64 codPort = 0;
  QString titoloPort;
  QString oggetto = " ";
  int stato = 1;
  int tipoGestione = 2;
  int tipologia = 1;
  int consuTitolare = 1;
  int bancaIst = 1;
  QDate datapertura = QDate(2015, 1, 2);
  QDate dataStato = QDate(2015, 1, 2);
  QString sede{}, codcomu = "0000", NDG = " ", cab = " ", cc = " ";
};

struct Titolare {
  qint64 codPort = 0;
  qint64 cnom = 0;
  double perc = 0;
  int qualifica = 1;
  int parentela = 0;
  QDate datini = QDate(2015, 1, 2);
  QDate datfin{};  // invalid: Null, still a holder
};

class Portafogli {
 public:
  explicit Portafogli(QString connection);
  void banca(const Banca& b) const;
  void scheda(const Scheda& s) const;
  void titolare(const Titolare& t) const;

 private:
  QString name_;
};

}  // namespace sample
