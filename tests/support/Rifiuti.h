#pragma once
// A service call that must be refused before it writes: it throws db::Error whose description
// is the message to show as it stands (db::Error::isRefusedValue), equal to `messaggio`.
//
//   EXPECT_TRUE(testsupport::rifiutato([] { inserisciMovimentoCassa(m); }, "Importo non valido"));
#include <gtest/gtest.h>

#include <QString>
#include <functional>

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

}  // namespace testsupport
