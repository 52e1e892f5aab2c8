#include "products/updates/Firma.h"

#include <sodium.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/db/Db.h"
#include "platform/net/Net.h"
#include "platform/settings/Settings.h"
#include "platform/text/Text.h"
#include "products/updates/Archivi.h"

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

void verificaFirma(const QString& archivio) {
  if (sodium_init() < 0) rifiuta(archivio, "impossibile verificarne la firma");
  const QByteArray chiave = chiavePubblica();
  if (chiave.isEmpty())
    rifiuta(archivio, "manca la chiave di verifica degli aggiornamenti (file Brixo.ini, sezione [Aggiornamenti], "
                      "voce ChiaveFirma)");
  QFile sig(fileFirma(archivio));
  if (!sig.open(QIODevice::ReadOnly)) rifiuta(archivio, "manca la sua firma " + QFileInfo(sig).fileName());
  const QByteArray firma = sig.read(crypto_sign_BYTES + 1);
  QFile f(archivio);
  if (!f.open(QIODevice::ReadOnly)) rifiuta(archivio, "impossibile leggerlo (" + f.errorString() + ")");
  crypto_sign_state stato;
  crypto_sign_init(&stato);
  QByteArray blocco(kBlocco, Qt::Uninitialized);
  for (;;) {
    const qint64 letti = f.read(blocco.data(), kBlocco);
    if (letti < 0) rifiuta(archivio, "impossibile leggerlo (" + f.errorString() + ")");
    if (letti == 0) break;
    crypto_sign_update(&stato, reinterpret_cast<const unsigned char*>(blocco.constData()),
                       static_cast<unsigned long long>(letti));
  }
  auto* firmaByte = reinterpret_cast<unsigned char*>(const_cast<char*>(firma.constData()));
  if (firma.size() != crypto_sign_BYTES ||
      crypto_sign_final_verify(&stato, firmaByte, reinterpret_cast<const unsigned char*>(chiave.constData())) != 0)
    rifiuta(archivio, "non porta la firma del produttore (è danneggiato o non viene dal sito degli aggiornamenti)");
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
