#include "backup/Ripristino.h"

#include <QFile>
#include <QFileInfo>
#include <filesystem>

#include "backup/Copie.h"
#include "platform/files/Files.h"
#include "shell/Databases.h"

namespace backup {
namespace {

bool copiaLeggibile(const QString& scelta) {
  if (!QFileInfo(scelta).isFile()) return false;
  try {
    Connessione c("ripristino", scelta, true);
    const auto r = c.cn().first("PRAGMA quick_check");
    return r && r->value(0).toString() == "ok";
  } catch (const db::Error&) {
    return false;
  }
}

}  // namespace

EsitoSostituzione sostituisciDatabase(const QString& scelta, const QString& database) {
  db::close(shell::cnDbBrixo);
  if (db::fileIsLocked(database)) return EsitoSostituzione::DatabaseInUso;
  if (!copiaLeggibile(scelta)) return EsitoSostituzione::CopiaIllegibile;
  const QString nuovo = database + ".ripristino";
  if (!files::copyReplacing(scelta, nuovo, true)) return EsitoSostituzione::CopiaNonRiuscita;
  const auto rinuncia = [&](EsitoSostituzione esito) {
    QFile::remove(nuovo);
    return esito;
  };
  if (db::fileIsLocked(database)) return rinuncia(EsitoSostituzione::DatabaseInUso);
  const QString giornale = database + "-journal";
  if (QFileInfo::exists(giornale) && !QFile::remove(giornale)) return rinuncia(EsitoSostituzione::CopiaNonRiuscita);
  std::error_code errore;
  std::filesystem::rename(QFile::encodeName(nuovo).toStdString(), QFile::encodeName(database).toStdString(), errore);
  if (errore) return rinuncia(EsitoSostituzione::CopiaNonRiuscita);
  return EsitoSostituzione::Sostituito;
}

QString messaggioSostituzione(EsitoSostituzione esito, const QString& scelta) {
  switch (esito) {
    case EsitoSostituzione::CopiaIllegibile:
      return "Il database scelto non è leggibile o è danneggiato:\r" + scelta +
             "\rIl database in uso non è stato sostituito.";
    case EsitoSostituzione::DatabaseInUso:
      return "Il database è in uso presso un altro terminale: chiudere BRIXO sugli altri terminali e riprovare.\r"
             "Il database in uso non è stato sostituito.";
    case EsitoSostituzione::CopiaNonRiuscita:
      return "Copia del database scelto nella cartella dei dati non riuscita.\rIl database in uso non è stato "
             "sostituito.";
    case EsitoSostituzione::Sostituito: break;
  }
  return QString();
}

}  // namespace backup
