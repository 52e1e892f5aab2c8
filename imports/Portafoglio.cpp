/*
 * Looks up and creates, in the main database, the portfolios that imports write into.
 * portafoglioTracciato and portafoglioImportato turn the risk profile into a typology first;
 * creaPortafoglioImportato then updates the portfolio of the given code or inserts a new one. A
 * profile without a typology does not stop the creation: it comes back in the result, and
 * avvisoProfilo words it for the user. Database errors of the creation leave with one common
 * ending.
 */
#include "imports/Portafoglio.h"

#include "imports/Tracciato.h"

#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "portfolios/Ricerche.h"
#include "schema/Schema.h"
#include "shell/Databases.h"

namespace imports {
namespace {

db::Connection principale() { return db::Connection(shell::cnDbBrixo); }

constexpr qint64 kCodiceMassimo = 32767;  // the portfolio codes of the imports are 16-bit

// errore(6, "Overflow") gives "Errore 6 - Overflow nella generazione del portafoglio!".
// creaPortafoglioImportato recognises these errors by their ending, so the two texts must change
// together.
[[noreturn]] void errore(int numero, const QString& descrizione) {
  throw db::Error(numero, "Errore " + QString::number(numero) + " - " + descrizione +
                              " nella generazione del portafoglio!");
}

}  // namespace

int contaPortafogliNDG(const QString& ndg, int stato) {
  return static_cast<int>(portfolios::portafogliPerNDG(ndg, stato).size());
}

qint64 portafoglioDaNDG(const QString& ndg, int stato) {
  const auto codici = portfolios::portafogliPerNDG(ndg, stato);
  // When several portfolios share the NDG, the first in the order of portafogliPerNDG is taken; -1
  // means none.
  return codici.empty() ? -1 : codici.front();
}

qint64 codTipologiaDaDescr(const QString& descr) { return tipologiaDaProfilo(descr).codice; }

TipologiaProfilo tipologiaDaProfilo(const QString& profilo) {
  const db::Connection cn = principale();
  TipologiaProfilo t;
  // Of several typologies with the same description the lowest code wins. When none matches,
  // `codice` keeps its default and the second query only fetches that typology's description for
  // the notice.
  const auto r = cn.first("SELECT codTipologia, descr FROM Tipologie WHERE descr = ? ORDER BY codTipologia LIMIT 1",
                          {text::trim(profilo)});
  if (r) {
    t.codice = r->integer("codTipologia");
    t.trovata = true;
    t.descrizione = r->text("descr");
  } else if (const auto d = cn.first("SELECT descr FROM Tipologie WHERE codTipologia = ?", {t.codice})) {
    t.descrizione = d->text("descr");
  }
  return t;
}

QString avvisoProfilo(const ProfiloNonTrovato& p) {
  const auto tra = [](const QString& s) { return "\"" + s + "\""; };
  return "Profilo di rischio non trovato fra le tipologie dei portafogli: " + tra(p.profilo) +
         QString::fromUtf8(".\r\nIl nuovo portafoglio è stato memorizzato con la tipologia ") +
         (p.tipologia.isEmpty() ? QString::number(p.codice) : tra(p.tipologia)) + ": correggerla dalla sua scheda.";
}

qint64 ultimoCodicePortafoglio() {
  const auto r = principale().first("SELECT max(codPort) AS m FROM Portafogli");
  return r ? r->integer("m") : 0;
}

qint64 creaPortafoglioImportato(const NuovoPortafoglio& p, qint64 codPort, bool* nuovo) {
  const db::Connection cn = principale();
  if (nuovo) *nuovo = false;
  try {
    // Of an existing portfolio only the management type changes; the rest of `p` is ignored, so
    // its opening date need not be valid.
    if (codPort > 0 && cn.first("SELECT 1 FROM Portafogli WHERE codPort = ?", {codPort})) {
      cn.exec("UPDATE Portafogli SET tipoGestione = ? WHERE codPort = ?", {p.tipoGestione, codPort});
      return codPort;
    }
    // A positive code not yet in the table is used as given, otherwise the highest code plus 1:
    // after 32767 comes 32768, which the next line refuses.
    const qint64 codice = codPort > 0 ? codPort : ultimoCodicePortafoglio() + 1;
    if (codice > kCodiceMassimo) errore(6, "Overflow");
    if (!p.dataApertura.isValid()) errore(13, "Manca la data del primo movimento");
    const QString blank(" ");
    const QVariantMap riga{{"codPort", codice},        {"titoloPort", text::rtrim(p.titolo)},
                           {"oggetto", blank},         {"bancaIst", 1},
                           {"cc", blank},              {"cab", blank},
                           {"paese", blank},           {"cineur", blank},
                           {"cin", blank},             {"sede", blank},
                           {"NDG", p.ndg},             {"tipologia", p.tipologia},
                           {"stato", kStatoInVita},    {"datapertura", p.dataApertura},
                           {"dataStato", p.dataApertura}, {"consuTitolare", 1},
                           {"clienteRif", 0},          {"codcomu", blank},
                           {"Superpra", blank},        {"freqReport", 0},
                           {"tipoGestione", p.tipoGestione}, {"flagCopia", 0},
                           {"keyIncarico", 0}};
    // Stands before the insert and inside the try, so that a db::Error raised here gets the same
    // wording as one from the database.
    schema::checkValues(schema::DbFile::Main, "Portafogli", riga);
    cn.insert("Portafogli", riga);
    if (nuovo) *nuovo = true;
    return codice;
  } catch (const db::Error& e) {
    // Errors from errore already carry the ending and pass unchanged; wrapped again, they would
    // show the prefix and the ending twice.
    if (e.description().endsWith(" nella generazione del portafoglio!")) throw;
    errore(e.number(), e.description());
  }
}

PortafoglioImportato portafoglioImportato(NuovoPortafoglio p, const QString& profilo, qint64 codPort) {
  const TipologiaProfilo t = tipologiaDaProfilo(profilo);
  p.tipologia = t.codice;
  PortafoglioImportato out;
  bool nuovo = false;
  out.codPort = creaPortafoglioImportato(p, codPort, &nuovo);
  // An existing portfolio keeps its typology, so there is nothing to report for it. An empty
  // profile takes the default typology without a notice.
  if (nuovo && !t.trovata && !text::trim(profilo).isEmpty())
    out.profiloNonTrovato = ProfiloNonTrovato{text::trim(profilo), t.codice, t.descrizione};
  return out;
}

PortafoglioImportato portafoglioTracciato(const QString& ndg, const QString& titolo, const QString& profilo,
                                          const QString& dataPrimoMov, int tipoGestione, qint64 codPort) {
  NuovoPortafoglio np;
  np.ndg = ndg;
  np.titolo = titolo;
  np.dataApertura = dataTracciato(dataPrimoMov);
  np.tipoGestione = tipoGestione;
  return portafoglioImportato(np, profilo, codPort);
}

}  // namespace imports
