/*
 * Collects the distinct movement descriptions of a statement and adds to `causali` those the table
 * lacks. The reading works on lines already in memory and gets the currency test as a function, so
 * it touches no database; it hands back the list, or an error with its line. The outer step opens
 * the database, loads the text, runs the reading and writes in one transaction only when no error
 * came back.
 */
#include "imports/CausaliTracciato.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <set>

#include "engine/Valori.h"
#include "platform/db/Db.h"
#include "platform/files/Files.h"
#include "platform/text/FileTesto.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/Cartelle.h"
#include "shell/Databases.h"
#include "shell/State.h"

namespace imports {
namespace {

bool iniziaCon(const QString& trimmed, const QString& marcatore) {
  return text::left(trimmed, static_cast<int>(marcatore.size())).compare(marcatore, Qt::CaseInsensitive) == 0;
}

// A line's end trimmed of blanks, tabs and CR, as the statement reader trims it.
QString fineRiga(const QString& riga) {
  qsizetype n = riga.size();
  while (n > 0 && (riga[n - 1] == u' ' || riga[n - 1] == u'\t' || riga[n - 1] == u'\r')) --n;
  return riga.left(n);
}

QString messaggioErrore(int numero, const QString& descrizione) {
  return "Errore n. " + QString::number(numero) + " nell'importazione tracciato\r\n" + descrizione;
}

}  // namespace

RaccoltaCausali raccogliCausali(const QStringList& righe, const std::function<bool(const QString&)>& valutaValida) {
  RaccoltaCausali out;
  std::set<QString> viste;
  QString ndg, titoloPort, titoloProd;
  bool clienteLetto = false;
  qsizetype i = 0;
  int numero = 0;
  while (i < righe.size()) {
    const int fisica = static_cast<int>(i) + 1;
    QString riga = righe.at(i++);
    ++numero;
    if (numero == 2) continue;
    const QString trimmed = text::trim(riga);
    if (iniziaCon(trimmed, "Prodotto:")) {
      const qsizetype barra = riga.indexOf('/');
      // "Prodotto: 12/FONDO X" gives "FONDO X"; without a slash the whole trimmed line is the
      // title, label included.
      titoloProd = barra < 0 ? trimmed : text::trim(riga.mid(barra + 1));
      continue;
    }
    if (iniziaCon(trimmed, "NDG:") && !clienteLetto) {
      if (!clienteTracciato(riga, ndg, titoloPort)) {
        out.errore = ErroreLettura{5, fisica, "riga " + QString::number(fisica) +
                                                  ": manca \"Intestazione:\" nella riga del cliente."};
        return out;
      }
      clienteLetto = true;
      continue;
    }
    if (!dataTracciato(text::left(trimmed, 10)).isValid()) continue;
    // Only one line is joined, with a blank between, and the joined text is not tested again for
    // its currency.
    if (!valutaValida(text::right(fineRiga(riga), 3))) {
      // An unfinished movement on the last line stops the reading; the caller then drops the
      // descriptions already gathered.
      if (i >= righe.size()) {
        out.errore = ErroreLettura{62, fisica, "riga " + QString::number(fisica) + ": il movimento continua oltre "
                                                                                   "la fine del file."};
        return out;
      }
      riga += ' ' + righe.at(i++);
    }
    const std::optional<QString> descrizione = descrizioneDaRaccogliere(riga, valutaValida);
    if (!descrizione) continue;
    // The set holds folded text but the list keeps the first spelling: "Bonifico" and then
    // "BONIFICO" leave one entry, with the titles current at the first.
    if (!viste.insert(descrizione->toCaseFolded()).second) continue;
    out.causali.push_back({*descrizione, titoloPort, titoloProd, ndg});
  }
  return out;
}

int preparaTracciatoMovimenti() {
  if (!shell::apriConverti()) return -1;
  // Declared once the opening has succeeded, so each return below closes the database again.
  struct Chiusura {
    ~Chiusura() { shell::chiudiConverti(); }
  } chiusura;
  const QString cartella = shell::percorsoCartella(shell::Cartella::Temp);
  files::makePrivateFolder(cartella);
  QFile f(QDir(cartella).filePath(kFileTracciato));
  if (!f.open(QIODevice::ReadOnly)) {
    ui::msgBox(messaggioErrore(53, "Impossibile leggere il file " + f.fileName() + "."));
    return -1;
  }
  text::TestoIllegibile illeggibile;
  const std::optional<QStringList> righe = text::righeFileTesto(f.readAll(), &illeggibile);
  f.close();
  if (!righe) {
    ui::msgBox(text::codificaIllegibile(kFileTracciato, illeggibile), ui::vbCritical);
    return -1;
  }
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  const RaccoltaCausali r = raccogliCausali(*righe, [](const QString& c) { return engine::valutaValida(c); });
  if (r.errore) {
    ui::msgBox(messaggioErrore(r.errore->numero, r.errore->descrizione));
    return -1;
  }
  int aggiunte = 0;
  try {
    const db::Connection cn(shell::cnConverti);
    db::Transaction tx(cn);
    for (const CausaleRaccolta& c : r.causali) {
      // A description already in the table is passed over, so its action and titles stay as they
      // are.
      if (cn.first("SELECT 1 FROM causali WHERE TitoloMovF = ? LIMIT 1", {c.titoloMovF})) continue;
      cn.exec("INSERT INTO causali (TitoloMovF, azione, titoloPort, titoloProd, NDG) VALUES (?, 0, ?, ?, ?)",
              {c.titoloMovF, c.titoloPort, c.titoloProd, c.ndg});
      ++aggiunte;
    }
    tx.commit();
  } catch (const db::Error& e) {
    ui::msgBox(messaggioErrore(e.number(), e.description()));
    return -1;
  }
  ui::msgBox("operazione completata");
  return aggiunte;
}

}  // namespace imports
