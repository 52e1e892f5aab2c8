/*
 * Switches the small disk on and off through environment variables, which are process-wide, so two
 * DiscoFinto alive at once would overwrite each other.
 */
#include "tests/support/DiscoFinto.h"

#include <QFile>
#include <QFileInfo>
#include <cstdlib>

#include "tests/support/Figlio.h"

namespace testsupport {

bool conDiscoFinto() { return provaNelFiglio("BRIXO_PROVA_DISCO_FINTO", BRIXO_DISCOFINTO); }

DiscoFinto::DiscoFinto(const Opzioni& o) : registro_(o.registro) {
  // The folder must already exist: canonicalFilePath gives an empty string for a missing one, and
  // an empty BRIXO_DISCO_CARTELLA means no small disk.
  const QString cartella = o.cartella.isEmpty() ? QString() : QFileInfo(o.cartella).canonicalFilePath();
  ::setenv("BRIXO_DISCO_CARTELLA", QFile::encodeName(cartella).constData(), 1);
  ::setenv("BRIXO_DISCO_CAPIENZA", o.capienza < 0 ? "" : QByteArray::number(o.capienza).constData(), 1);
  ::setenv("BRIXO_DISCO_NEGATO", o.negato ? "1" : "", 1);
  ::setenv("BRIXO_DISCO_REGISTRO", QFile::encodeName(o.registro).constData(), 1);
}

DiscoFinto::~DiscoFinto() {
  for (const char* v : {"BRIXO_DISCO_CARTELLA", "BRIXO_DISCO_CAPIENZA", "BRIXO_DISCO_NEGATO", "BRIXO_DISCO_REGISTRO"})
    ::unsetenv(v);
}

QStringList DiscoFinto::registro() const {
  QFile f(registro_);
  // No file yet, or no record asked for, reads as no lines.
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
}

}  // namespace testsupport
