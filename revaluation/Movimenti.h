#pragma once
// The cash flows of the interest computation: amounts that change the capital, or the interest,
// on given dates. The list lives in revaluation::state() for the whole run, in date order, and is
// never stored.
//
//   std::vector<MovimentoMonetario> l;
//   inserisciMovimento(l, {2011, 3, 1}, "1500", "Capitale");  // 01/03/2011  1500,00  C
//   inserisciMovimento(l, {2011, 2, 1}, "-200", "Interesse"); // goes above it
//   righeMovimenti(l)  // {"01/02/2011", "-200,00", "I"}, {"01/03/2011", "1.500,00", "C"}
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace revaluation {

struct MovimentoMonetario {
  QDate data;
  // The amount as the list holds it, "0.00" with a decimal comma ("1500,00"); negative draws
  // money out. A pasted text that is not a number is kept as it stands (the computation then
  // passes the flow over).
  QString importo;
  QString su;  // "C": on the capital; "I": on the interest first
};

// The list's text of a typed amount: "1.500" -> "1500,00"; a text that is not a number as it is.
QString testoImportoMovimento(const QString& digitato);
// Puts a flow at its place in date order, above a flow of the same date, and returns its
// position (from 0). `su` is the kind as chosen ("Capitale", "Interesse"): its first letter.
int inserisciMovimento(std::vector<MovimentoMonetario>& lista, const QDate& data, const QString& importo,
                       const QString& su);
// Removes the flow at `posizione` (from 0); a position outside the list does nothing.
void rimuoviMovimento(std::vector<MovimentoMonetario>& lista, int posizione);
// The rows of the flow grid: date, amount "###,##0.00" (1.500,00), kind letter.
std::vector<QStringList> righeMovimenti(const std::vector<MovimentoMonetario>& lista);

}  // namespace revaluation
