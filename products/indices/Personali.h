#pragma once
// The personal indices: baskets of products ("P") and market indices ("I") with weights in
// percent (IndiciPersonaliMaster, IndiciPersonaliDetail of the main database), and the tie of
// a portfolio to one of them (Portafogli.keyIndicePers, 0 none).
//
// Weights are the texts the editor shows ("33,3") and are added as exact decimals, so the order
// of the rows never changes the total:
//   33,4 + 33,3 + 33,3 = 100 (accepted), as 33,3 + 33,3 + 33,4.
// Before the total: a single element takes "100" whatever it holds, and a weight left blank or
// "0" becomes "1" (so "0" and "99" are stored as 1 and 99). Only a total of exactly 100 is
// accepted; a total that stands above 100 after a row gives the percentage message at that row,
// a total below 100 gives it once at the end: "Errore nelle percentuali. Somma = 110% " and
// "Si prega ricontrollare." on a new line. A weight that is no number refuses the store.
//
// A store is one write transaction: a new index takes the highest key plus one, read inside the
// transaction (two workstations storing at once get two keys); a modification rewrites the name
// and every element. A modification whose master row is gone writes nothing and says so: the
// caller may store the index as new. A deletion removes the master, its elements and every tie
// of a portfolio to that index, and nothing else, in one transaction. A failure rolls the whole
// store or deletion back (db::Error reaches the caller).
#include <QString>
#include <QStringList>
#include <vector>

namespace products::indices {

struct IndicePersonale {
  qint64 key = 0;
  QString denominazione;
};
// Every stored index, in storage order.
std::vector<IndicePersonale> indiciPersonali();

struct Elemento {
  qint64 key = 0;
  qint64 keyMaster = 0;
  QString tipo;   // "P" or "I"
  QString perc;   // the weight as shown, decimal comma
  QString descr;  // descrizioneElemento
};
// The elements of an index, in storage order.
std::vector<Elemento> elementiIndice(qint64 keyMaster);
// A market index's name ("!!!Errore!!!" when the products database lacks it), a product's
// description ("" when neither database has it), "" for any other type.
QString descrizioneElemento(qint64 key, const QString& tipo);
// The currency of an element alike ("" when unknown).
QString valutaElemento(qint64 key, const QString& tipo);

// The check of the weights. `perc` are the weight cells of the element rows, in order; the
// check writes back what it sets ("100", "1"). `messaggi` are the texts to show, in order.
struct ControlloPesi {
  bool accettato = false;
  QStringList messaggi;
  std::vector<double> valori;  // the weights, when accepted
};
ControlloPesi controllaPesi(std::vector<QString>& perc);
QString messaggioPercentuali(const QString& totale);

struct ElementoDaSalvare {
  qint64 key = 0;
  QString tipo;
  double perc = 0;
};
bool esisteIndice(qint64 key);
// key 0 stores a new index: its key is returned. key > 0 rewrites that index: its key, or 0
// when its master row is gone (nothing written).
qint64 memorizzaIndice(qint64 key, const QString& denominazione, const std::vector<ElementoDaSalvare>& elementi);
void cancellaIndice(qint64 key);
// Ties a portfolio to an index: false when the portfolio has no row.
bool legaIndicePortafoglio(qint64 codPort, qint64 key);

}  // namespace products::indices
