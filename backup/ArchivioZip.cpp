#include "backup/ArchivioZip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include "backup/Servizi.h"
#include "platform/archive/Zip.h"
#include "platform/db/Copy.h"
#include "platform/db/Db.h"
#include "platform/files/Files.h"
#include "platform/process/Process.h"
#include "platform/settings/Settings.h"
#include "platform/text/Text.h"
#include "shell/Cartelle.h"
#include "shell/State.h"

namespace backup {

QString cartellaArchivio(const QString& percorso, const QString& attuale) {
  const int i = std::max(percorso.lastIndexOf('/'), percorso.lastIndexOf('\\'));
  return i < 0 ? attuale : percorso.left(i);
}

QString conEstensione(const QString& percorso) {
  return percorso.endsWith(".zip") ? percorso : percorso + ".zip";
}

std::vector<QStringList> righeArchivi(const QString& cartella) {
  std::vector<QStringList> righe;
  for (const QFileInfo& f : QDir(cartella).entryInfoList(QDir::Files, QDir::NoSort)) {
    if (!f.fileName().endsWith(".zip")) continue;
    const QDateTime m = f.lastModified();
    righe.push_back({f.fileName(), m.toString("dd-MM-yy"), m.toString("hh:mm:ss"),
                     f.size() == 0 ? QString() : text::formatNumber(static_cast<double>(f.size()), "###,###,###")});
  }
  return righe;
}

QString creaArchivio(const QString& archivio, const QString& cartella, const QString& database,
                     const std::function<void(int)>& avanzamento) {
  // Other workstations may write meanwhile: the archive packs a copy taken under the file's
  // shared lock and checked, never the file itself.
  const QString temporanea = shell::percorsoCartella(shell::Cartella::Temp);
  if (!files::makePrivateFolder(temporanea)) return "Impossibile creare la cartella " + temporanea;
  const QString copia =
      QDir(temporanea).filePath("zipdb-" + QUuid::createUuid().toString(QUuid::Id128) + ".mdb");
  try {
    db::copyConsistent(database, copia, {.password = settings::text(settings::kDatabasePassword)});
  } catch (const db::Error& e) {
    return e.description();
  }
  const archivi::Esito e =
      archivi::comprimi(archivio, {{copia, QFileInfo(database).fileName(), "archivio: " + database}},
                        {.commento = "Salvataggio archivi in: " + cartella, .avanzamento = avanzamento});
  QFile::remove(copia);
  return e.ok ? QString() : e.errore;
}

QStringList argomentiPosta(const QString& archivio, const QString& nomeUfficio) {
  return {"--utf8", "--subject", "BRIXO.MDB di: " + nomeUfficio, "--attach", archivio,
          settings::text(kEmailAssistenza)};
}

bool inviaPosta(const QString& archivio, const QString& nomeUfficio) {
  return process::startSystem(kProgrammaPosta, argomentiPosta(archivio, nomeUfficio)) > 0;
}

QString messaggioModuloMancante() {
  return "Modulo di libreria inesistente!!\r\n\r\nScarica e installa le librerie dal sito:\r\n" +
         settings::text(kSitoAssistenza);
}

}  // namespace backup
