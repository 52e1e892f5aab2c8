#include "products/updates/Firma.h"

#include <sodium.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <optional>

#include "platform/db/Db.h"
#include "platform/files/Files.h"
#include "platform/net/Net.h"
#include "platform/settings/Settings.h"
#include "platform/text/Text.h"
#include "products/updates/Archivi.h"
#include "products/updates/Connessione.h"
#include "schema/Schema.h"
#include "shell/Oggi.h"
#include "shell/Program.h"

namespace products::updates {

namespace {

constexpr qint64 kBlocco = 1 << 20;

[[noreturn]] void rifiuta(const QString& archivio, const QString& motivo) {
  throw db::Error(75, "L'archivio " + QFileInfo(archivio).fileName() + " non viene usato: " + motivo);
}

QByteArray chiavePubblica() {
  const QByteArray testo = text::trim(settings::text(settings::kUpdateSignKey)).toLatin1();
  const auto decodificata = QByteArray::fromBase64Encoding(testo, QByteArray::AbortOnBase64DecodingErrors);
  if (!decodificata || decodificata.decoded.size() != crypto_sign_PUBLICKEYBYTES) return QByteArray();
  return decodificata.decoded;
}

}  // namespace

QString fileFirma(const QString& archivio) { return archivio + ".sig"; }

namespace {

constexpr int kGiorno = 8;  // the day a pack's signature binds: AAAAMMGG

QString chiaveGiornoPacchetto(int n) { return QString("Aggiornamenti/GiornoPacchetto%1").arg(n, 3, 10, QChar('0')); }

void aggiorna(crypto_sign_state& stato, const QByteArray& byte, qint64 quanti) {
  crypto_sign_update(&stato, reinterpret_cast<const unsigned char*>(byte.constData()),
                     static_cast<unsigned long long>(quanti));
}

// Throws db::Error 75 unless the signature beside the archive is the maker's of its name and
// bytes (and, for a value pack, of its day, returned; null for any other archive). Only the
// private copies are checked: what is checked is what is used.
QDate verificaFirma(const QString& archivio) {
  if (sodium_init() < 0) rifiuta(archivio, "impossibile verificarne la firma");
  const QByteArray chiave = chiavePubblica();
  if (chiave.isEmpty())
    rifiuta(archivio, "manca la chiave di verifica degli aggiornamenti (file Brixo.ini, sezione [Aggiornamenti], "
                      "voce ChiaveFirma)");
  QFile sig(fileFirma(archivio));
  if (!sig.open(QIODevice::ReadOnly)) rifiuta(archivio, "manca la sua firma " + QFileInfo(sig).fileName());
  const bool pacchetto = numeroPacchetto(archivio) >= 0;
  const QByteArray letta = sig.read(crypto_sign_BYTES + (pacchetto ? kGiorno : 0) + 1);
  const QByteArray firma = letta.left(crypto_sign_BYTES);
  QByteArray giorno;
  QDate data;
  if (pacchetto) {
    giorno = letta.mid(crypto_sign_BYTES);
    const bool cifre = std::all_of(giorno.cbegin(), giorno.cend(), [](char c) { return c >= '0' && c <= '9'; });
    if (cifre) data = QDate::fromString(QString::fromLatin1(giorno), "yyyyMMdd");
    if (letta.size() != crypto_sign_BYTES + kGiorno || !data.isValid())
      rifiuta(archivio, "la sua firma " + QFileInfo(sig).fileName() + " non porta il giorno del pacchetto");
  }
  QFile f(archivio);
  if (!f.open(QIODevice::ReadOnly)) rifiuta(archivio, "impossibile leggerlo (" + f.errorString() + ")");
  crypto_sign_state stato;
  crypto_sign_init(&stato);
  // The name first, with its final zero byte: the signature holds for this name only; a
  // pack's day after it, with its own.
  const QByteArray nome = QFileInfo(archivio).fileName().toUtf8();
  aggiorna(stato, nome, nome.size() + 1);
  if (pacchetto) aggiorna(stato, giorno, giorno.size() + 1);
  QByteArray blocco(kBlocco, Qt::Uninitialized);
  for (;;) {
    const qint64 letti = f.read(blocco.data(), kBlocco);
    if (letti < 0) rifiuta(archivio, "impossibile leggerlo (" + f.errorString() + ")");
    if (letti == 0) break;
    aggiorna(stato, blocco, letti);
  }
  auto* firmaByte = reinterpret_cast<unsigned char*>(const_cast<char*>(firma.constData()));
  if (letta.size() != firma.size() + giorno.size() || firma.size() != crypto_sign_BYTES ||
      crypto_sign_final_verify(&stato, firmaByte, reinterpret_cast<const unsigned char*>(chiave.constData())) != 0)
    rifiuta(archivio, "non porta la firma del produttore per questo nome (è danneggiato, è stato rinominato o non "
                      "viene dal sito degli aggiornamenti)");
  return data;
}

constexpr const char* kGiorniPacchetti = "GiorniPacchetti";

// The products database of the program folder, where the packs lie too.
QString fileProdotti() { return shell::programFile("Prodotti.mdb"); }
QString nomeProdotti() { return QFileInfo(fileProdotti()).fileName(); }

// The day a pack must reach to be taken, and what sets it.
struct Soglia {
  QDate giorno;            // null: none known
  bool installato = false; // the day of a pack installed; else the products database's last update
};

// The floor of pack n's day: the day the products database records for it or, where it records
// none, the products database's last update (the first row of UltDataAgg); raised, never
// lowered, by the day Brixo.ini holds from earlier versions. A day in Brixo.ini after tomorrow
// was recorded from a pack no longer taken: it sets no floor.
Soglia soglia(const db::Connection& prodotti, int n) {
  Soglia s;
  if (prodotti.tableExists(kGiorniPacchetti)) {
    if (const auto r = prodotti.first("SELECT giorno FROM GiorniPacchetti WHERE pacchetto = ?", {n})) {
      s.giorno = text::fromIso(r->text("giorno"));
      s.installato = s.giorno.isValid();
    }
  }
  if (!s.installato)
    if (const auto r = prodotti.first("SELECT data FROM UltDataAgg")) s.giorno = text::fromIso(r->text("data"));
  const QDate ini = QDate::fromString(text::trim(settings::text(chiaveGiornoPacchetto(n), QString())), Qt::ISODate);
  if (ini.isValid() && ini <= shell::oggi().addDays(1) && (!s.giorno.isValid() || ini > s.giorno)) {
    s.giorno = ini;
    s.installato = true;
  }
  return s;
}

// The floor of the archive's pack through the connection `apri` opens; a products database
// that cannot be opened or read refuses the archive.
template <typename Apri>
Soglia sogliaLetta(const QString& archivio, Apri&& apri) {
  try {
    return soglia(apri(), numeroPacchetto(archivio));
  } catch (const db::Error& e) {
    rifiuta(archivio, "impossibile leggere in " + nomeProdotti() + " il giorno del pacchetto installato (" +
                          e.description() + ")");
  }
}

// A pack's day refused when it is still to come (a day's margin for the maker's clock) or
// earlier than the floor; the same day as the floor is taken (a pack downloaded anew).
void controllaGiorno(const QString& archivio, const QDate& giorno, const Soglia& s) {
  const QDate oggi = shell::oggi();
  if (giorno > oggi.addDays(1))
    rifiuta(archivio, "è il pacchetto del " + text::toDisplay(giorno) + ", un giorno che deve ancora venire (oggi è il " +
                          text::toDisplay(oggi) + ": controllare la data del computer)");
  if (s.giorno.isValid() && giorno < s.giorno)
    rifiuta(archivio, "è il pacchetto del " + text::toDisplay(giorno) +
                          (s.installato ? ", più vecchio di quello installato, del "
                                        : ", più vecchio del database dei prodotti, aggiornato al ") +
                          text::toDisplay(s.giorno));
}

// The signature checked, and a pack of a day to come or earlier than its floor refused.
QDate verifica(const QString& archivio) {
  const QDate giorno = verificaFirma(archivio);
  if (giorno.isNull()) return giorno;
  std::optional<Connessione> prodotti;
  controllaGiorno(archivio, giorno, sogliaLetta(archivio, [&]() -> const db::Connection& {
                    prodotti.emplace(fileProdotti(), true);
                    return prodotti->cn();
                  }));
  return giorno;
}

}  // namespace

QString copiaVerificata(const QString& archivio, QDate* giornoPacchetto) {
  const QString cartella = cartellaVerificati();
  const QFileInfo origine(archivio);
  if (QDir::cleanPath(origine.absolutePath()) == cartella) {
    const QDate giorno = verifica(origine.absoluteFilePath());
    if (giornoPacchetto) *giornoPacchetto = giorno;
    return origine.absoluteFilePath();
  }
  if (!files::makeOwnerOnlyFolder(cartella))
    rifiuta(archivio, "impossibile preparare la cartella privata " + QDir::toNativeSeparators(cartella));
  // Only one copy at a time: an unpacked copy is removed after use, and a program handed to an
  // updater is needed only until the updater has read it (the program ended when it started).
  QDir dir(cartella);
  for (const QString& f : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) dir.remove(f);
  const QString copia = dir.filePath(origine.fileName());
  if (!origine.isFile() || !files::copyReplacing(archivio, copia, true))
    rifiuta(archivio, "impossibile copiarlo nella cartella privata " + QDir::toNativeSeparators(cartella));
  // A missing signature stays missing beside the copy, and the check names it.
  if (QFileInfo(fileFirma(archivio)).isFile() && !files::copyReplacing(fileFirma(archivio), fileFirma(copia), true)) {
    rimuoviCopiaVerificata(copia);
    rifiuta(archivio, "impossibile copiarne la firma nella cartella privata " + QDir::toNativeSeparators(cartella));
  }
  try {
    const QDate giorno = verifica(copia);
    if (giornoPacchetto) *giornoPacchetto = giorno;
  } catch (const db::Error&) {
    rimuoviCopiaVerificata(copia);
    throw;
  }
  return copia;
}

void rimuoviCopiaVerificata(const QString& copia) {
  if (QDir::cleanPath(QFileInfo(copia).absolutePath()) != cartellaVerificati()) return;
  QFile::remove(copia);
  QFile::remove(fileFirma(copia));
}

void registraGiornoPacchetto(const QString& archivio, const QDate& giorno) {
  std::optional<Connessione> prodotti;
  std::optional<db::Transaction> tx;
  // Checked again inside the write: no other install comes in between.
  controllaGiorno(archivio, giorno, sogliaLetta(archivio, [&]() -> const db::Connection& {
                    prodotti.emplace(fileProdotti());
                    tx.emplace(prodotti->cn());
                    return prodotti->cn();
                  }));
  try {
    const db::Connection& cn = prodotti->cn();
    if (!cn.tableExists(kGiorniPacchetti))
      schema::createTable(cn, *schema::findTable(schema::DbFile::Products, kGiorniPacchetti));
    cn.exec("INSERT INTO GiorniPacchetti (pacchetto, giorno) VALUES (?, ?) "
            "ON CONFLICT (pacchetto) DO UPDATE SET giorno = excluded.giorno",
            {numeroPacchetto(archivio), text::toIso(giorno)});
    tx->commit();
  } catch (const db::Error& e) {
    rifiuta(archivio, "impossibile registrarne il giorno in " + nomeProdotti() + " (" + e.description() +
                          "): il pacchetto non è stato installato");
  }
}

QString scaricaFirma(const QString& indirizzo, const QString& archivio) {
  net::Scarico scarico;
  net::Richiesta richiesta;
  richiesta.url = fileFirma(indirizzo);
  richiesta.fileCA = certificatoSito();
  scarico.avvia(richiesta, fileFirma(archivio));
  const net::Risposta r = scarico.attendi();
  if (r.esito == net::Risposta::Esito::Completa) return QString();
  const QString motivo = r.esito == net::Risposta::Esito::Rifiutata
                             ? QString::fromLatin1(r.intestazioni.rigaStato).section(' ', 1)
                             : r.descrizione;
  return "Il sito non ha dato la firma dell'archivio " + QFileInfo(archivio).fileName() +
         (motivo.isEmpty() ? QString() : " (" + motivo + ")");
}

}  // namespace products::updates
