#pragma once
// The market indices of the products database (Indici, IndiciTipologia, ValoriIndici) and the
// exchange rates (DenomValute, ValoriValute), read for the indices list, the values of one
// index and the currency view; the shared variable of the index picker. Read only.
//
// The list (`elencoIndici`): the indices whose flag is "x" (any case), of one type or of every
// type, in name order; an index is listed when its newest value is at most 15 days older than
// today. For each: the newest value, the value at the start of the year (the newest value on or
// before 31 December of the year before today's, so a year that ended on a holiday takes the
// last working day's value), the highest and the lowest value of every stored date, each with
// its date (of equal values, the oldest date).
//   today 16/01/2025, values 02/01/2025 101,0 and 27/12/2024 100,0 (31/12 a holiday) ->
//   listed; "Val.Inz.Anno" 100,00.
//
// Charts: the series carries the grid's rounding (an index value with 2 decimals, a rate with
// 4), oldest first, and the value scale comes from the series itself:
//   index values 1.234,5 and 1.300 -> scale 1.234 .. 1.300 (lowest less 0,5, highest);
//   rates 1,05 and 1,12 -> scale 1,00 .. 1,17 (0,05 each side);
//   every value at least 1.000.000, or every value negative, scales on the values alike.
// A rate v has the reciprocal 1 / v rounded to 4 decimals, halves to even, 0 when v <= 0:
//   1,0876 -> 0,9195.
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace products::indices {

// ---- shared variable of the index picker ---------------------------------------------------

// keyIndiceScelto: the key of the index picked in visualizzaIndici opened as a picker; 0 none.
// The picker writes it (0, then the key) only on a click; its callers zero it before opening.
struct IndicesState {
  qint64 keyIndiceScelto = 0;
};
IndicesState& state();
void resetState();

// ---- the list of indices -------------------------------------------------------------------

inline constexpr int kGiorniRecenti = 15;

struct Tipologia {
  qint64 key = 0;
  QString descr;
};
// The types offered: keys up to 10 and 24, ascending.
std::vector<Tipologia> tipologieIndici();

struct RigaIndice {
  qint64 key = 0;
  QString descr, valuta;
  QDate dataUltimo;
  double ultimo = 0;
  double inizioAnno = 0;  // 0 without a value
  QDate dataMax;
  double massimo = 0;
  QDate dataMin;
  double minimo = 0;
};

// The last day of the year before `oggi`.
QDate fineAnnoPrecedente(const QDate& oggi);
// `tipo` empty: every type ("TUTTI"). `dopoOgni` runs after each index read, listed or not,
// with the number listed so far.
std::vector<RigaIndice> elencoIndici(std::optional<qint64> tipo, const QDate& oggi,
                                     const std::function<void(int)>& dopoOgni = {});
// The 11 texts of a grid row, numbered `nr`.
QStringList celleIndice(int nr, const RigaIndice& r);

// ---- values and series ---------------------------------------------------------------------

struct Valore {
  QDate data;
  double valore = 0;
};
// Every value of an index, newest first.
std::vector<Valore> valoriIndice(qint64 key);

struct Punto {
  QString data;
  double valore = 0;
};
struct Scala {
  double minimo = 0, massimo = 0;
};
// The series of a grid's date and value texts (rows newest first), oldest first; false when a
// value text is no number (the blank row of an empty grid).
bool serieDaTesti(const std::vector<std::pair<QString, QString>>& righe, std::vector<Punto>& serie);
// The lowest and highest value of a series less and plus the margins; {0, 0} when empty.
Scala scala(const std::vector<Punto>& serie, double margineSotto, double margineSopra);

// ---- currencies ----------------------------------------------------------------------------

struct Valuta {
  QString codice, nome;
};
std::vector<Valuta> valute();  // in code order
// The combo's item "USD  (Dollaro USA)", the code a query takes (before the "(", trimmed) and
// the code shown (the first three characters).
QString voceValuta(const Valuta& v);
QString codiceQuery(const QString& voce);
QString codiceMostrato(const QString& voce);
// The rates of a currency from `da` to `a`, both included, newest first.
std::vector<Valore> cambi(const QString& codice, const QDate& da, const QDate& a);
double reciproco(double cambio);
// "Ultimo cambio valuta al 02/01/2025: EUR/USD = 1,0876  USD/EUR = 0,9195"
QString testoUltimoCambio(const QString& data, double cambio, const QString& codice);
// "Cambio valuta in data 02/01/2025:  EUR/USD = 1,0876  USD/EUR = 0,9195"
QString testoPuntoCambio(const QString& data, double cambio, const QString& codice);

}  // namespace products::indices
