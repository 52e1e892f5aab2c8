/*
 * Counts what hangs on a mandate and deletes the mandate with it. The deletion checks, rewrites
 * and deletes rows inside one transaction and meanwhile only collects the paths of the stored
 * files. The files go after the commit, because a removed file cannot be rolled back.
 */
#include "documents/CancellaIncarico.h"

#include <QFile>
#include <QFileInfo>

#include "documents/Archivio.h"
#include "documents/Contratti.h"
#include "platform/db/Db.h"
#include "shell/Databases.h"

namespace documents {

// The documents figure goes by owner code alone, so it includes rows that cancellaIncarico will
// detach and keep.
std::array<qint64, 4> contaRecordIncarico(qint64 key) {
  const db::Connection cn(shell::cnDbBrixo);
  const auto conta = [&](const QString& sql, const QVariant& v) { return cn.scalar(sql, {v}).toLongLong(); };
  return {conta("SELECT COUNT(*) FROM Attivita WHERE codIncarico = ?", key),
          conta("SELECT COUNT(*) FROM Agenda WHERE codIncarico = ?", key),
          conta("SELECT COUNT(*) FROM Documenti WHERE cnom = ?", codiceIncarico(key)),
          conta("SELECT COUNT(*) FROM Portafogli WHERE keyIncarico = ?", key)};
}

EsitoCancellazioneIncarico cancellaIncarico(qint64 key) {
  EsitoCancellazioneIncarico esito;
  QStringList daRimuovere;
  {
    db::Connection cn(shell::cnDbBrixo);
    db::Transaction tx(cn);
    const auto stato = cn.first("SELECT codStato FROM Incarichi WHERE key = ?", {key});
    // A key without a mandate ends here too, as NonChiuso.
    if (!stato || stato->integer("codStato") != 2) {
      esito.stato = EsitoCancellazioneIncarico::NonChiuso;
      return esito;
    }
    if (cn.first("SELECT keyIncarico FROM Portafogli WHERE keyIncarico = ?", {key})) {
      esito.stato = EsitoCancellazioneIncarico::ConPortafogli;
      return esito;
    }
    cn.exec("DELETE FROM Attivita WHERE codIncarico = ?", {key});
    cn.exec("DELETE FROM Agenda WHERE codIncarico = ?", {key});
    const QString cnom = codiceIncarico(key);
    for (const db::Row& r : cn.query("SELECT * FROM Documenti WHERE cnom = ?", {cnom})) {
      // The row survives for its other owner, so its path must not reach daRimuovere.
      if (r.integer("keyNome") != 0 || r.integer("keyPort") != 0) {
        cn.exec("UPDATE Documenti SET keyIncarico = 0 WHERE cnom = ? AND prodoc = ?", {cnom, r.text("prodoc")});
        continue;
      }
      const QString percorso = percorsoArchiviato(r.text("cnom"), r.text("prodoc"), r.text("exten"));
      // A row whose pieces name no valid file is still deleted; there is just no file to remove
      // for it.
      if (!percorso.isEmpty()) daRimuovere << percorso;
      cn.exec("DELETE FROM Documenti WHERE cnom = ? AND prodoc = ?", {cnom, r.text("prodoc")});
    }
    cn.exec("DELETE FROM IncarichiNomi WHERE keyIncarico = ?", {key});
    cn.exec("DELETE FROM Incarichi WHERE key = ?", {key});
    tx.commit();
  }
  for (const QString& p : daRimuovere) {
    const QFileInfo info(p);
    // exists() follows links and is false for a dangling one, hence the isSymLink() test. A file
    // already missing is not reported.
    if ((info.exists() || info.isSymLink()) && !QFile::remove(p)) esito.fileRimasti << p;
  }
  return esito;
}

}  // namespace documents
