#pragma once
// A service call that must be refused before it writes: it throws db::Error whose description
// is the message to show as it stands (db::Error::isRefusedValue), equal to `messaggio`.
//
//   EXPECT_TRUE(testsupport::rifiutato([] { inserisciMovimentoCassa(m); }, "Importo non valido"));
#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <vector>

#include "platform/db/Db.h"

namespace testsupport {

inline ::testing::AssertionResult rifiutato(const std::function<void()>& salva, const QString& messaggio) {
  try {
    salva();
  } catch (const db::Error& e) {
    if (!e.isRefusedValue())
      return ::testing::AssertionFailure() << "not a refusal: " << e.number() << " " << e.description().toStdString();
    if (e.description() != messaggio)
      return ::testing::AssertionFailure() << "refused with \"" << e.description().toStdString() << "\"";
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "stored, not refused";
}

// One case of a table of refusals: what it tries, and the message it must be refused with.
struct Rifiuto {
  const char* caso;
  std::function<void()> salva;
  QString messaggio;
};

// Every case refused with its message, and `righe` (a digest of the tables a save could touch)
// the same after each as before the first.
inline void tuttiRifiutati(const std::vector<Rifiuto>& casi, const std::function<QString()>& righe) {
  const QString prima = righe();
  for (const auto& c : casi) {
    EXPECT_TRUE(rifiutato(c.salva, c.messaggio)) << c.caso;
    EXPECT_EQ(righe(), prima) << c.caso;
  }
}

}  // namespace testsupport
