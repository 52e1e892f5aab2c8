/*
 * Builds what the update tests run against: a local HTTPS site, zip archives, small product
 * databases and signatures. SetUp starts the server on a folder inside the temporary installation
 * and stores the public key of a pair made once per process. Archives then go through
 * scriviArchivio, which writes the zip and has firma put a ".sig" beside it with the matching
 * secret key. A file changed after signing needs firma again, because the signature covers its
 * bytes.
 */
#include "tests/updates/Fixture.h"

#include <archive.h>
#include <archive_entry.h>
#include <sodium.h>
#include <sys/stat.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <QUuid>

#include "platform/db/Db.h"
#include "platform/files/Files.h"
#include "platform/settings/Settings.h"
#include "platform/text/Text.h"
#include "products/updates/Aggiornamento.h"
#include "schema/Schema.h"
#include "shell/State.h"

namespace updatestest {

namespace {

// The maker's key pair of this test run.
struct Chiavi {
  unsigned char pubblica[crypto_sign_PUBLICKEYBYTES];
  unsigned char segreta[crypto_sign_SECRETKEYBYTES];
  Chiavi() {
    // sodium_init returns 1 when the library is already initialised, so only a negative result is
    // a failure.
    if (sodium_init() < 0) std::abort();
    crypto_sign_keypair(pubblica, segreta);
  }
};
const Chiavi& chiavi() {
  // Built on first use and kept until the process ends, so the key in the settings and the
  // signatures of later tests stay one pair.
  static const Chiavi c;
  return c;
}

}  // namespace

QString chiavePubblica() {
  return QString::fromLatin1(
      QByteArray(reinterpret_cast<const char*>(chiavi().pubblica), crypto_sign_PUBLICKEYBYTES).toBase64());
}

// 15 January 2024 is signed as "20240115"; an invalid date gives an empty text.
void firma(const QString& percorso, const QDate& giorno) { firma(percorso, giorno.toString("yyyyMMdd").toLatin1()); }

// The signed message is the file name, the day for a pack, then the contents. The zero byte after
// each text marks where it ends, so bytes cannot move from one field to the next unnoticed. A file
// that cannot be read is signed as if it were empty.
void firma(const QString& percorso, const QByteArray& data) {
  const QByteArray contenuto = leggi(percorso);
  const QString file = QFileInfo(percorso).fileName();
  const QByteArray nome = file.toUtf8();  // and its final zero byte
  // Matches Prodotti000.rar to Prodotti007.rar. For other names the day is neither signed nor
  // stored.
  const bool pacchetto = QRegularExpression("^Prodotti00[0-7]\\.rar$").match(file).hasMatch();
  // a pack's day: with its zero byte
  crypto_sign_state stato;
  crypto_sign_init(&stato);
  crypto_sign_update(&stato, reinterpret_cast<const unsigned char*>(nome.constData()),
                     static_cast<unsigned long long>(nome.size()) + 1);
  if (pacchetto)
    crypto_sign_update(&stato, reinterpret_cast<const unsigned char*>(data.constData()),
                       static_cast<unsigned long long>(data.size()) + 1);
  crypto_sign_update(&stato, reinterpret_cast<const unsigned char*>(contenuto.constData()),
                     static_cast<unsigned long long>(contenuto.size()));
  unsigned char sig[crypto_sign_BYTES];
  crypto_sign_final_create(&stato, sig, nullptr, chiavi().segreta);
  // The day follows the signature in clear and without its zero byte: 64 bytes plus "20240115"
  // make a 72-byte file for a pack, 64 for the rest.
  scrivi(percorso + ".sig",
         QByteArray(reinterpret_cast<const char*>(sig), crypto_sign_BYTES) + (pacchetto ? data : QByteArray()));
}

void scriviArchivio(const QString& percorso, const std::vector<Voce>& voci, const QDate& giorno) {
  struct archive* a = archive_write_new();
  archive_write_set_format_zip(a);
  ASSERT_EQ(archive_write_open_filename(a, QFile::encodeName(percorso).constData()), ARCHIVE_OK);
  for (const Voce& v : voci) {
    struct archive_entry* e = archive_entry_new();
    archive_entry_set_pathname(e, v.nome.toUtf8().constData());
    archive_entry_set_perm(e, 0644);
    switch (v.tipo) {
      case Voce::Tipo::File:
        archive_entry_set_filetype(e, AE_IFREG);
        archive_entry_set_size(e, v.contenuto.size());
        break;
      case Voce::Tipo::Cartella: archive_entry_set_filetype(e, AE_IFDIR); break;
      case Voce::Tipo::Collegamento:
        archive_entry_set_filetype(e, AE_IFLNK);
        archive_entry_set_symlink(e, v.bersaglio.toUtf8().constData());
        break;
      case Voce::Tipo::CollegamentoFisico:
        archive_entry_set_filetype(e, AE_IFREG);
        archive_entry_set_hardlink(e, v.bersaglio.toUtf8().constData());
        break;
    }
    archive_write_header(a, e);
    // Only plain files carry data; contenuto is ignored for folders and links.
    if (v.tipo == Voce::Tipo::File) archive_write_data(a, v.contenuto.constData(), v.contenuto.size());
    archive_entry_free(e);
  }
  // Closing writes the zip's central directory, so it has to come before firma reads the file
  // back.
  archive_write_close(a);
  archive_write_free(a);
  firma(percorso, giorno);
}

int diritti(const QString& percorso) {
  struct stat st;
  // The mask drops the file type and keeps the permission, setuid, setgid and sticky bits; -1
  // means that stat failed.
  return ::stat(QFile::encodeName(percorso).constData(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

QByteArray leggi(const QString& percorso) {
  QFile f(percorso);
  // A missing file and an empty one give the same result here.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void scrivi(const QString& percorso, const QByteArray& contenuto) {
  QDir().mkpath(QFileInfo(percorso).path());
  QFile f(percorso);
  // A failure ends only this function; the caller carries on.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << percorso.toStdString();
  f.write(contenuto);
}

QByteArray dati(qint64 n, int seme) {
  QByteArray b(n, Qt::Uninitialized);
  // The i / 251 term shifts the pattern, which would otherwise repeat exactly every 256 bytes.
  // With seme 1, byte 0 is 13, byte 1 is 20 and byte 251 is 1771 & 0xff = 235.
  for (qint64 i = 0; i < n; ++i) b[i] = static_cast<char>((i * 7 + seme * 13 + i / 251) & 0xff);
  return b;
}

QByteArray databaseProdotti(const QDate& data, int prodotti, int valori) {
  QTemporaryDir dir;
  const QString percorso = dir.filePath("Prodotti.mdb");
  schema::createDatabase(schema::DbFile::Products, percorso);
  const QString nome = "crea-" + QUuid::createUuid().toString(QUuid::Id128);
  {
    // The inner block destroys the transaction and the connection before db::close is given their
    // name.
    db::Connection cn = db::open(nome, percorso);
    db::Transaction tx(cn);
    cn.exec("INSERT INTO UltDataAgg (data, dataInizio) VALUES (?, ?)", {data, QDate(2016, 1, 1)});
    for (int k = 1; k <= prodotti; ++k) {
      cn.insert("Prodotti", {{"key", k}, {"descr", QString("Prodotto %1").arg(k)}});
      // Values run back from data: for 15 January and valori 3, the days 15, 14 and 13 get 10, 11
      // and 12.
      for (int g = 0; g < valori; ++g) cn.insert("ValoriProdotti", {{"key", k}, {"data", data.addDays(-g)}, {"valore", 10.0 + g}});
    }
    tx.commit();
  }
  db::close(nome);
  return leggi(percorso);
}

bool attendiFile(const QString& percorso) {
  QDeadlineTimer scadenza(10000);
  while (!scadenza.hasExpired()) {
    // A file just created and still empty does not count yet; one that does may still be growing.
    if (QFileInfo(percorso).isFile() && QFileInfo(percorso).size() > 0) return true;
    QThread::msleep(20);
  }
  return false;
}

void Aggiornamenti::SetUp() {
  QDir().mkpath(sito("Download/Brixo/Prodotti"));
  server = std::make_unique<testsupport::ServerHttps>(sito());
  ASSERT_TRUE(server->avviato());
  server->impostaComeSitoAggiornamenti();
  settings::setText(settings::kUpdateSignKey.name, chiavePubblica());
  products::updates::impostaFileProgramma(inst.programFile("rapBrixo.mdb"));  // a small file in place of the program
}

void Aggiornamenti::TearDown() {
  // The path set in SetUp lies inside this test's installation and must not outlive it.
  products::updates::impostaFileProgramma(QString());
  prompter.reset();  // its expectations are checked before the installation goes
}

QString Aggiornamenti::sito(const QString& percorso) const {
  // With an empty percorso, filePath returns the folder itself; the two functions below rely on
  // this too.
  return QDir(QDir(inst.root()).filePath("sito")).filePath(percorso);
}

QString Aggiornamenti::cartellaAggiornamenti(const QString& nome) const {
  return QDir(QDir(inst.root()).filePath("Dati/Aggiorna")).filePath(nome);
}

QString Aggiornamenti::cartellaPacchetti(const QString& nome) const {
  return QDir(inst.programFile("Aggiorna")).filePath(nome);
}

void Aggiornamenti::dataProdotti(const QDate& data) {
  const QString nome = "data-prodotti";
  db::Connection cn = db::open(nome, inst.programFile("Prodotti.mdb"));
  // Leaves a single row, since dataUltDataAgg reads the date without choosing among rows.
  cn.exec("DELETE FROM UltDataAgg");
  cn.exec("INSERT INTO UltDataAgg (data, dataInizio) VALUES (?, ?)", {data, QDate(2016, 1, 1)});
  db::close(nome);
}

void Aggiornamenti::apri() { inst.openDatabases(); }

QDate Aggiornamenti::dataUltDataAgg(const QString& percorso) const {
  const QString nome = "leggi-data";
  QDate d;
  {
    db::Connection cn = db::open(nome, percorso, {.readOnly = true});
    d = text::fromIso(cn.scalar("SELECT data FROM UltDataAgg").toString());
  }
  db::close(nome);
  return d;
}

void Aggiornamenti::avviso(const QStringList& voci) { files::writeLines(inst.programFile("Aggiorna.txt"), voci); }

void Aggiornamenti::standIn(const QString& nome, const QString& corpo) {
  const QString percorso = inst.programFile(nome);
  scrivi(percorso, ("#!/bin/sh\n" + corpo + "\n").toUtf8());
  // The file must exist before its rights can be extended; the owner's execute bit lets the script
  // be started directly.
  QFile::setPermissions(percorso, QFile::permissions(percorso) | QFile::ExeOwner);
}

}  // namespace updatestest
