/*
 * Loads, checks and stores a portfolio with its holders, and reads the lists its card offers. A
 * save goes from DatiPortafoglio to a column map, is checked, and only then opens a transaction in
 * which the portfolio row and its holders are written together. Loading replaces several missing
 * texts with a blank or a default, so what is loaded and saved again may differ from what was
 * stored.
 */
#include "portfolios/Portafogli.h"

#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "schema/Schema.h"
#include "shell/Databases.h"

namespace portfolios {
namespace {

db::Connection principale() { return db::Connection(shell::cnDbBrixo); }

// A text column as the card shows it: a single blank for Null or empty.
QString oBlank(const db::Row& r, const char* colonna) {
  const QString t = r.text(colonna);
  return t.isEmpty() ? QStringLiteral(" ") : t;
}

// The two `codice` functions mirror each other: Null becomes an empty optional on loading and Null
// again on saving. A stored 0 remains a code and is not taken for a missing one.
std::optional<qint64> codice(const db::Row& r, const char* colonna) {
  if (r.isNull(colonna)) return std::nullopt;
  return r.integer(colonna);
}

QVariant codice(const std::optional<qint64>& c) { return c ? QVariant(*c) : QVariant(); }

// A check field stored without its blanks, a single blank when nothing is left.
QString controllo(const QString& typed) {
  const QString t = text::trim(typed);
  return t.isEmpty() ? QStringLiteral(" ") : t;
}

// The keys are the table's column names, used alike by the check, the insert and the update.
// codPort is not among them: the insert adds it, the update uses it to find the row.
QVariantMap valori(const DatiPortafoglio& d) {
  return {{"titoloPort", d.titoloPort},
          {"oggetto", d.oggetto},
          {"bancaIst", codice(d.bancaIst)},
          {"cc", d.cc},
          {"cab", d.cab},
          {"NDG", d.NDG},
          {"sede", d.sede},
          {"freqReport", static_cast<qint64>(text::val(d.freqReport))},
          {"consuTitolare", codice(d.consuTitolare)},
          {"tipologia", codice(d.tipologia)},
          {"stato", codice(d.stato)},
          {"datapertura", d.datapertura},
          {"dataStato", d.dataStato},
          {"paese", controllo(d.paese)},
          {"cineur", controllo(d.cineur)},
          {"cin", controllo(d.cin)},
          {"tipoGestione", codice(d.tipoGestione)},
          {"Superpra", d.Superpra},
          {"codcomu", d.codcomu},
          {"keyIncarico", d.keyIncarico}};
}

// Replaces the whole set of holders: those not in `titolari` are gone, and an empty vector leaves
// none. It runs inside the caller's transaction, without which a failed insert would leave the
// portfolio with its old holders deleted.
void scriviTitolari(const db::Connection& cn, qint64 codPort, const std::vector<Titolare>& titolari) {
  cn.exec("DELETE FROM portNom WHERE codPort = ?", {codPort});
  for (const Titolare& t : titolari)
    cn.exec("INSERT INTO portNom (codPort, cnom, perc, qualifica, parentela, datini, datfin) VALUES (?, ?, ?, ?, ?, ?, ?)",
            {codPort, t.cnom, t.perc, t.qualifica, t.parentela, t.datini, t.datfin});
}

}  // namespace

std::optional<DatiPortafoglio> caricaPortafoglio(qint64 codPort) {
  const auto r = principale().first("SELECT * FROM Portafogli WHERE codPort = ?", {codPort});
  if (!r) return std::nullopt;
  DatiPortafoglio d;
  d.titoloPort = text::trim(r->text("titoloPort"));
  // A title missing in the table loads as one blank, which controllaPortafoglio refuses if it is
  // saved back unchanged.
  if (d.titoloPort.isEmpty()) d.titoloPort = " ";
  d.oggetto = oBlank(*r, "oggetto");
  d.paese = oBlank(*r, "paese");
  d.cineur = oBlank(*r, "cineur");
  d.cin = oBlank(*r, "cin");
  d.bancaIst = codice(*r, "bancaIst");
  d.cab = oBlank(*r, "cab");
  d.cc = oBlank(*r, "cc");
  d.sede = r->text("sede");
  d.NDG = oBlank(*r, "NDG");
  d.codcomu = r->text("codcomu");
  if (d.codcomu.isEmpty()) d.codcomu = "0000";
  d.stato = codice(*r, "stato");
  d.tipologia = codice(*r, "tipologia");
  d.consuTitolare = codice(*r, "consuTitolare");
  d.tipoGestione = codice(*r, "tipoGestione");
  d.datapertura = text::fromIso(r->text("datapertura"));
  d.dataStato = text::fromIso(r->text("dataStato"));
  // A portfolio without a state date takes its opening date; when that is missing too, both stay
  // invalid.
  if (!d.dataStato.isValid()) d.dataStato = d.datapertura;
  d.Superpra = r->text("Superpra");
  d.keyIncarico = r->integer("keyIncarico");
  d.freqReport = r->text("freqReport");
  return d;
}

namespace {

// What a portfolio may be stored with, whoever calls: a title that is not blanks, an opening
// date, values that fit the table.
void controllaPortafoglio(const DatiPortafoglio& d, const QVariantMap& v) {
  if (d.titoloPort.trimmed().isEmpty()) db::refuse("Titolo obbligatorio");  // blanks and tabs alike
  if (!d.datapertura.isValid()) db::refuse("Manca la data di apertura del portafoglio!");
  schema::checkValues(schema::DbFile::Main, "Portafogli", v);
}

}  // namespace

qint64 memorizzaPortafoglio(const DatiPortafoglio& dati, const std::vector<Titolare>& titolari) {
  QVariantMap v = valori(dati);
  // Checked before the transaction opens, so refused data has written nothing.
  controllaPortafoglio(dati, v);
  const db::Connection cn = principale();
  db::Transaction tx(cn);
  // With 41 as the highest code the new one is 42; an empty table gives Null, read as 0, and so
  // code 1. The code of a deleted last portfolio is given out again.
  const qint64 codPort = cn.scalar("SELECT max(codPort) FROM Portafogli").toLongLong() + 1;
  v.insert("codPort", codPort);
  cn.insert("Portafogli", v);
  // The deletion inside also clears holders still stored under a reused code.
  scriviTitolari(cn, codPort, titolari);
  tx.commit();
  return codPort;
}

bool modificaPortafoglio(qint64 codPort, const DatiPortafoglio& dati, const std::vector<Titolare>& titolari) {
  const QVariantMap v = valori(dati);
  controllaPortafoglio(dati, v);
  const db::Connection cn = principale();
  db::Transaction tx(cn);
  // An unknown code ends here, before anything is written and without a commit; false tells the
  // caller so.
  if (!cn.first("SELECT codPort FROM Portafogli WHERE codPort = ?", {codPort})) return false;
  cn.update("Portafogli", v, "codPort = ?", {codPort});
  scriviTitolari(cn, codPort, titolari);
  tx.commit();
  return true;
}

bool esistonoDatiProdotti(qint64 codPort) {
  const db::Connection cn = principale();
  // A table name cannot be a bound parameter, so it is put into the text from this fixed list,
  // while the code is bound. The search stops at the first table with a row.
  for (const char* tabella : {"ProdottiMovimenti", "PCT", "pac", "Asset"})
    if (cn.first(QString("SELECT 1 FROM %1 WHERE codport = ? LIMIT 1").arg(tabella), {codPort})) return true;
  return false;
}

// Reads the four tables in the same order as caricaFiltri, but without a leading "all" item, so
// every entry carries a code from its table.
VociScheda vociScheda() {
  const db::Connection cn = principale();
  VociScheda v;
  for (const db::Row& r : cn.query("SELECT codStato, descr FROM StatoPort ORDER BY codStato"))
    v.stati.push_back({r.text("descr"), r.integer("codStato")});
  for (const db::Row& r : cn.query("SELECT cod, nome FROM Consulenti ORDER BY seque"))
    v.consulenti.push_back({r.text("nome"), r.integer("cod")});
  for (const db::Row& r : cn.query("SELECT codBanca, Descr, ABI FROM Banche ORDER BY seque"))
    v.banche.push_back({r.text("Descr") + " - ABI " + r.text("ABI"), r.integer("codBanca")});
  for (const db::Row& r : cn.query("SELECT codTipologia, descr FROM Tipologie ORDER BY seque"))
    v.tipologie.push_back({r.text("descr"), r.integer("codTipologia")});
  return v;
}

}  // namespace portfolios
