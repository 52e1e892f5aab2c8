/*
 * Builds a zip in two stages: every entry's name and source file are checked before anything is
 * created, then libzip is given the entries, comments and progress callback. The sources are read
 * and the compressed data written only in zip_close, so most read and disk errors surface there.
 * The result takes the requested name by a final rename, and each failure on the way removes the
 * temporary file.
 */
#include "platform/archive/Zip.h"

#include <zip.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "platform/files/Files.h"

namespace archivi {

namespace {

QString erroreZip(zip_t* za) { return QString::fromLocal8Bit(zip_strerror(za)); }

bool nomeVoceValido(const QString& n) {
  if (n.isEmpty() || n.startsWith('/') || n.contains('\\')) return false;
  // Splitting leaves an empty part for "a//b" and for a trailing slash as in "a/", so both are
  // refused, as is "..", while "a/b.mdb" passes.
  for (const QString& parte : n.split('/'))
    if (parte.isEmpty() || parte == "..") return false;
  return true;
}

// libzip passes a fraction from 0 to 1, so 0.256 is reported as 26.
void avanza(zip_t*, double quota, void* ud) {
  const auto* f = static_cast<const std::function<void(int)>*>(ud);
  (*f)(static_cast<int>(std::lround(quota * 100.0)));
}

}  // namespace

Esito comprimi(const QString& archivio, const std::vector<VoceZip>& voci, const OpzioniZip& opzioni) {
  Esito esito;
  const QString mostrato = QDir::toNativeSeparators(archivio);
  for (const VoceZip& v : voci) {
    if (!nomeVoceValido(v.nome)) {
      esito.errore = "Nome non ammesso in un archivio: " + v.nome;
      return esito;
    }
    if (!QFileInfo(v.file).isFile()) {
      esito.errore = "Il file da comprimere non esiste: " + QDir::toNativeSeparators(v.file);
      return esito;
    }
  }
  // The random part keeps two runs on the same archive apart; staying in the same folder lets the
  // last step be a plain rename.
  const QString provvisorio = archivio + "." + QUuid::createUuid().toString(QUuid::Id128) + ".tmp";
  const QByteArray percorso = QFile::encodeName(provvisorio);
  int codice = 0;
  zip_t* za = zip_open(percorso.constData(), ZIP_CREATE | ZIP_TRUNCATE, &codice);
  if (!za) {
    zip_error_t e;
    zip_error_init_with_code(&e, codice);
    esito.errore = "Impossibile creare l'archivio " + mostrato + ": " + QString::fromLocal8Bit(zip_error_strerror(&e));
    zip_error_fini(&e);
    return esito;
  }
  // Usable only while `za` is open, including after a failed zip_close, which leaves the handle to
  // be discarded. Once zip_close succeeds the handle is gone, so later failures clean up by
  // themselves.
  auto fallisce = [&](const QString& motivo) {
    zip_discard(za);
    QFile::remove(provvisorio);
    esito.ok = false;
    esito.errore = "Impossibile creare l'archivio " + mostrato + ": " + motivo;
    esito.estratti.clear();
    return esito;
  };
  // Out-of-range levels are pulled in: 0 becomes 1, 12 becomes 9.
  const int livello = std::clamp(opzioni.livello, 1, 9);
  for (const VoceZip& v : voci) {
    const QByteArray file = QFile::encodeName(v.file);
    zip_source_t* src = zip_source_file(za, file.constData(), 0, -1);
    if (!src) return fallisce(erroreZip(za));
    const QByteArray nome = v.nome.toUtf8();
    // A repeated name replaces the earlier entry instead of failing. On success the archive owns
    // `src`; only a failed add leaves it to be freed here.
    const zip_int64_t i = zip_file_add(za, nome.constData(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (i < 0) {
      zip_source_free(src);
      return fallisce(erroreZip(za));
    }
    if (zip_set_file_compression(za, static_cast<zip_uint64_t>(i), ZIP_CM_DEFLATE, static_cast<zip_uint32_t>(livello)) < 0)
      return fallisce(erroreZip(za));
    if (!v.commento.isEmpty()) {
      const QByteArray c = v.commento.toUtf8();
      if (zip_file_set_comment(za, static_cast<zip_uint64_t>(i), c.constData(), static_cast<zip_uint16_t>(c.size()),
                               ZIP_FL_ENC_UTF_8) < 0)
        return fallisce(erroreZip(za));
    }
    esito.estratti << v.nome;
  }
  if (!opzioni.commento.isEmpty()) {
    const QByteArray c = opzioni.commento.toUtf8();
    if (zip_set_archive_comment(za, c.constData(), static_cast<zip_uint16_t>(c.size())) < 0)
      return fallisce(erroreZip(za));
  }
  // Must precede zip_close, during which the callback runs; `opzioni` outlives that call, so its
  // address stays valid.
  if (opzioni.avanzamento)
    zip_register_progress_callback_with_state(za, 0.01, avanza, nullptr,
                                              const_cast<std::function<void(int)>*>(&opzioni.avanzamento));
  if (zip_close(za) < 0) return fallisce(erroreZip(za));
  // An archive with no entries is not written by libzip: an empty zip stands for it.
  if (!QFileInfo::exists(provvisorio)) {
    QFile f(provvisorio);
    static const char vuoto[22] = {'P', 'K', 5, 6};
    if (!f.open(QIODevice::WriteOnly) || f.write(vuoto, sizeof vuoto) != sizeof vuoto) {
      QFile::remove(provvisorio);
      esito.errore = "Impossibile creare l'archivio " + mostrato;
      return esito;
    }
  }
  files::restrictToOwner(provvisorio);
  if (const int errore = files::renameReplacing(provvisorio, archivio); errore != 0) {
    QFile::remove(provvisorio);
    esito.errore = "Impossibile creare l'archivio " + mostrato + ": " + qt_error_string(errore);
    esito.estratti.clear();
    return esito;
  }
  esito.ok = true;
  return esito;
}

}  // namespace archivi
