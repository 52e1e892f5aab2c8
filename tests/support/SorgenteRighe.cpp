/*
 * Compares a grid source with the expected rows, stopping at the first difference. The row count
 * is checked first, so that indexing `attese` by the source's rows stays in range. Each row is
 * then compared whole, and its columns one by one through testo() and the column's bound.
 */
#include "tests/support/SorgenteRighe.h"

namespace testsupport {

::testing::AssertionResult sorgenteComeRighe(const grid::RigheDaScrivere& sorgente, const std::vector<QStringList>& attese,
                                             int colonne) {
  if (sorgente.quante() != static_cast<int>(attese.size()))
    return ::testing::AssertionFailure() << sorgente.quante() << " rows instead of " << attese.size();
  for (int i = 0; i < sorgente.quante(); ++i) {
    const QStringList riga = sorgente.riga(i);
    if (riga != attese[static_cast<size_t>(i)])
      return ::testing::AssertionFailure() << "row " << i << ": " << riga.join("|").toStdString() << " instead of "
                                           << attese[static_cast<size_t>(i)].join("|").toStdString();
    for (int c = 0; c < colonne; ++c) {
      const QString t = sorgente.testo(i, c);
      // value() gives an empty string past the end of a short row, so a column beyond it must be
      // empty.
      if (t != riga.value(c))
        return ::testing::AssertionFailure() << "row " << i << " column " << c << " made alone: " << t.toStdString();
      const int limite = sorgente.cifreAlPiu(c);
      // A negative bound means the column promises nothing about its texts.
      if (limite < 0) continue;
      const int cifre = grid::CifreColonna::di(t);
      // With a bound of 5, a count of 6 fails, and so does a negative count.
      if (cifre < 0 || cifre > limite)
        return ::testing::AssertionFailure() << "row " << i << " column " << c << ": \"" << t.toStdString()
                                             << "\" is not within the bound of " << limite << " characters";
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace testsupport
