#pragma once
// Reading the cells of a listed row back as the program wrote them: Italian numbers with their
// thousands separators, keys as whole numbers. A cell that is no number where one is due is the
// conversion error 13 of the print and the store.
#include <QStringList>

#include "platform/db/Db.h"
#include "platform/text/Text.h"

namespace products::analysis {

inline QString cella(const QStringList& r, int c) { return c < r.size() ? r[c] : QString(); }

inline double numero(const QString& testo) {
  bool ok = false;
  const double v = text::parseNumber(testo, &ok);
  if (!ok || text::trim(testo).isEmpty()) throw db::Error(13, "Tipo non corrispondente");
  return v;
}

inline qint64 intero(const QString& testo) { return static_cast<qint64>(text::roundHalfEven(numero(testo), 0)); }

}  // namespace products::analysis
