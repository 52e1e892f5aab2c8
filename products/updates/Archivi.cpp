/*
 * Finds, names and unpacks update archives. Both unpacking functions go through the local estrai,
 * which has copiaVerificata check the archive, then extracts the checked copy and lets through one
 * expected entry name; the kind or the pack number only decides which name that is. Addresses are
 * put together from the site setting, read again at each call. Failures of the extraction leave as
 * db::Error, so a returned list means that it succeeded.
 */
#include "products/updates/Archivi.h"

#include <QDir>
#include <QFileInfo>

#include "platform/archive/Archive.h"
#include "platform/db/Db.h"
#include "platform/settings/Settings.h"
#include "platform/text/Text.h"
#include "products/updates/Firma.h"
#include "shell/Cartelle.h"
#include "shell/Databases.h"
#include "shell/MenuGenerale.h"
#include "shell/State.h"

namespace products::updates {

namespace {

QStringList estrai(const QString& archivio, const QString& cartella, const QString& atteso) {
  QDate giornoPacchetto;
  const QString copia = copiaVerificata(archivio, &giornoPacchetto);
  // The checked copy can be the very file passed in, when the caller already holds a private copy.
  // Comparing the two paths tells the cases apart, so that only a copy made here is deleted.
  const bool propria = QFileInfo(copia) != QFileInfo(archivio);
  // A pack's day is recorded before the pack is unpacked: a pack whose day cannot be recorded
  // is not installed. Should the unpacking fail after it, the day stays, and refuses only
  // earlier editions (this one is taken again).
  if (giornoPacchetto.isValid()) {
    try {
      registraGiornoPacchetto(archivio, giornoPacchetto);
    } catch (const db::Error&) {
      if (propria) rimuoviCopiaVerificata(copia);
      throw;
    }
  }
  // The callback answers with the name to write, or with an empty text to refuse: an entry
  // PRODOTTI.MDB comes out as Prodotti.mdb. An empty `atteso` refuses every entry.
  const archivi::Esito e = archivi::estrai(copia, cartella, [&atteso](const QString& voce) {
    return !atteso.isEmpty() && voce.compare(atteso, Qt::CaseInsensitive) == 0 ? atteso : QString();
  });
  // Removed before the result is examined, so that a failed extraction does not leave the copy
  // behind.
  if (propria) rimuoviCopiaVerificata(copia);
  if (!e.ok) throw db::Error(75, e.errore);
  return e.estratti;
}

}  // namespace

bool diTipo(const QString& nome, Tipo tipo) {
  switch (tipo) {
    case Tipo::Prodotti: return nome.startsWith("PRBX");
    case Tipo::Programma: return nome.startsWith("BX");
    case Tipo::Giornaliero: return nome.startsWith("PRQN");
  }
  return false;
}

QDate dataArchivio(const QString& nome) { return shell::dataRigaLetta(nome); }

QString cartellaAggiornamenti() { return shell::percorsoCartella(shell::Cartella::Aggiornamenti); }

QString cartellaVerificati() { return shell::percorsoCartella(shell::Cartella::Verificati); }

QString archivioLocalePiuRecente(Tipo tipo) {
  const QDir dir(cartellaAggiornamenti());
  QString scelto;
  QDate data = text::noDate();
  for (const QString& f : dir.entryList(QDir::Files, QDir::Name)) {
    // The filter comes before the date is read: a stray file of another kind or extension must not
    // raise the error of a name without a date.
    if (!f.endsWith(".rar", Qt::CaseInsensitive) || !diTipo(f, tipo)) continue;
    const QDate d = dataArchivio(f);
    if (d > data) {
      scelto = f;
      data = d;
    }
  }
  return scelto;
}

QString indirizzoSito(const QString& percorso) {
  // Final slashes go because the paths added here begin with one. A setting made only of slashes
  // ends up empty and gives no address.
  QString base = text::trim(settings::text(settings::kUpdateSite));
  while (base.endsWith('/')) base.chop(1);
  return base.isEmpty() ? QString() : base + percorso;
}

QString indirizzoArchivio(const QString& voce) { return indirizzoSito("/Download/Brixo/" + voce + ".rar"); }

QString nomeArchivioPacchetto(int n) { return QString("Prodotti%1.rar").arg(n, 3, 10, QChar('0')); }

QString indirizzoPacchetto(int n) { return indirizzoSito("/Download/Brixo/Prodotti/" + nomeArchivioPacchetto(n)); }

QString certificatoSito() { return text::trim(settings::text(settings::kUpdateSiteCA)); }

QStringList scompatta(const QString& archivio, const QString& cartella, Tipo tipo) {
  switch (tipo) {
    case Tipo::Prodotti: return estrai(archivio, cartella, "Prodotti.mdb");
    case Tipo::Giornaliero: return estrai(archivio, cartella, "Quenta.mdb");
    // No entry name is allowed for a program archive, so unpacking one here is refused.
    case Tipo::Programma: break;
  }
  return estrai(archivio, cartella, QString());
}

int numeroPacchetto(const QString& archivio) {
  const QString nome = QFileInfo(archivio).fileName();
  for (int n = 0; n < 8; ++n)
    if (nome.compare(nomeArchivioPacchetto(n), Qt::CaseInsensitive) == 0) return n;
  return -1;
}

QStringList scompattaPacchetto(const QString& archivio, const QString& cartella) {
  const int n = numeroPacchetto(archivio);
  // For -1 filePacchetto is not called and the expected name stays empty, which refuses the
  // entries of a misnamed archive.
  return estrai(archivio, cartella, n >= 0 ? shell::filePacchetto(n) : QString());
}

}  // namespace products::updates
