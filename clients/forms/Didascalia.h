#pragma once
// The captions of the windows of the client tables.
#include <QString>

#include "shell/State.h"

namespace clients {

// "BRIXO -- " + office name + `separatore` + title.
inline QString didascalia(const QString& separatore, const QString& titolo) {
  return "BRIXO -- " + shell::state().nomeUfficio + separatore + titolo;
}
inline const QString kNoveSpazi = QString(9, ' ');

}  // namespace clients
