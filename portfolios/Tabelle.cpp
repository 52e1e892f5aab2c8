/*
 * Reads and edits the small code tables in the main database. Each operation opens its own
 * connection, and writes that depend on an earlier check share a transaction with it, so returning
 * before the commit leaves the table unchanged. Listing typologies, qualifications or kinships is
 * also a write, because it renumbers their order column. CodiciTitolari carries its table and
 * column names as data, which lets one set of queries serve both qualifications and kinships.
 */
#include "portfolios/Tabelle.h"

#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "schema/Schema.h"
#include "shell/Databases.h"

namespace portfolios {

namespace {
db::Connection principale() { return db::Connection(shell::cnDbBrixo); }
}  // namespace

std::vector<Tipologia> elencoTipologie() {
  const db::Connection cn = principale();
  std::vector<Tipologia> out;
  for (const db::Row& r : cn.query("SELECT codTipologia, descr, devStdMAX FROM Tipologie ORDER BY seque"))
    out.push_back({static_cast<int>(r.integer("codTipologia")), text::trim(r.text("descr")), r.number("devStdMAX")});
  db::Transaction tx(cn);
  // The position in the list just read decides the new number: rows at 5, 8 and 70 become 10, 20
  // and 30.
  for (size_t i = 0; i < out.size(); ++i)
    cn.exec("UPDATE Tipologie SET seque = ? WHERE codTipologia = ?", {qint64(10 * (i + 1)), out[i].codice});
  tx.commit();
  return out;
}

EsitoVolatilita memorizzaVolatilita(int codice, double devStdMAX) {
  const db::Connection cn = principale();
  // The duplicate check and the update belong to one transaction; both refusals leave it
  // uncommitted. A bound of 6.004 is refused when 6 is stored, as both round to 6.00, but an
  // accepted bound is stored unrounded.
  db::Transaction tx(cn);
  // Compared as the box shows it: two decimals.
  if (cn.first("SELECT 1 FROM Tipologie WHERE round(devStdMAX, 2) = round(?, 2)", {devStdMAX}))
    return EsitoVolatilita::ValoreEsistente;
  // The count of changed rows tells whether the typology exists, so no separate lookup is needed.
  if (cn.exec("UPDATE Tipologie SET devStdMAX = ? WHERE codTipologia = ?", {devStdMAX, codice}) == 0)
    return EsitoVolatilita::Mancante;
  tx.commit();
  return EsitoVolatilita::Memorizzata;
}

std::vector<Stato> elencoStati() {
  std::vector<Stato> out;
  for (const db::Row& r :
       principale().query("SELECT codStato, stato, descr FROM StatoPort WHERE codStato > 0 ORDER BY codStato"))
    out.push_back({static_cast<int>(r.integer("codStato")), r.text("stato"), text::trim(r.text("descr"))});
  return out;
}

bool statoInUso(int codice) {
  return principale().first("SELECT 1 FROM Portafogli WHERE stato = ? LIMIT 1", {codice}).has_value();
}

EsitoStato inserisciStato(const QString& stato, const QString& descrizione) {
  const QString lettera = stato.toUpper(), descr = text::trim(descrizione);
  // Checks the values in their final form, capitals and trimmed, before a connection is opened.
  schema::checkValues(schema::DbFile::Main, "StatoPort", {{"stato", lettera}, {"descr", descr}});
  const db::Connection cn = principale();
  db::Transaction tx(cn);
  EsitoStato esito;
  if (cn.first("SELECT 1 FROM StatoPort WHERE stato = ?", {stato})) {
    esito.esito = EsitoStato::LetteraEsistente;
    return esito;
  }
  // Only the highest code matters, so gaps are not filled, but deleting the highest state frees
  // its code: with 7 gone and 6 left, the next state is 7 again.
  esito.codice = static_cast<int>(cn.scalar("SELECT COALESCE(MAX(codStato), 0) + 1 FROM StatoPort").toLongLong());
  cn.insert("StatoPort", {{"codStato", esito.codice}, {"stato", lettera}, {"descr", descr}});
  tx.commit();
  return esito;
}

bool modificaStato(int codice, const QString& stato, const QString& descrizione) {
  const bool fisso = codice > 0 && codice <= 3;
  const QString descr = text::trim(descrizione);
  QVariantMap valori{{"descr", descr}};
  // For codes 1 to 3 the typed letter is ignored without notice: it enters neither the schema
  // check nor the update.
  if (!fisso) valori.insert("stato", stato.toUpper());
  schema::checkValues(schema::DbFile::Main, "StatoPort", valori);
  const db::Connection cn = principale();
  db::Transaction tx(cn);
  if (!cn.first("SELECT 1 FROM StatoPort WHERE codStato = ?", {codice})) return false;
  cn.update("StatoPort", valori, "codStato = ?", {codice});
  tx.commit();
  return true;
}

// ---- qualifications and kinships ----

CodiciTitolari CodiciTitolari::qualifiche() { return {"Qualifiche", "codQualifica", "qualifica"}; }
// The three names are the code table, its code column, and the column of `portNom` in which
// holders carry that code.
CodiciTitolari CodiciTitolari::parentele() { return {"Parentele", "codParentela", "parentela"}; }

std::vector<QStringList> CodiciTitolari::elenco() const {
  const db::Connection cn = principale();
  // Table and column names cannot be bound as parameters, so they are quoted into the SQL; values
  // are always bound.
  const QString t = db::quoteId(tabella_), c = db::quoteId(colonna_);
  std::vector<QStringList> out;
  std::vector<qint64> codici;
  for (const db::Row& r : cn.query("SELECT " + c + " AS codice, descriz FROM " + t + " ORDER BY seque")) {
    out.push_back({QString::number(r.integer("codice")), text::trim(r.text("descriz"))});
    codici.push_back(r.integer("codice"));
  }
  db::Transaction tx(cn);
  for (size_t i = 0; i < codici.size(); ++i)
    cn.exec("UPDATE " + t + " SET seque = ? WHERE " + c + " = ?", {qint64(10 * (i + 1)), codici[i]});
  tx.commit();
  return out;
}

int CodiciTitolari::inserisci(const QString& descrizione) const {
  const QString descr = text::trim(descrizione);
  schema::checkValues(schema::DbFile::Main, tabella_, {{"descriz", descr}});
  const db::Connection cn = principale();
  const QString t = db::quoteId(tabella_), c = db::quoteId(colonna_);
  db::Transaction tx(cn);
  // The starting value is what remains when the search finds no gap, and the insert then fails on
  // the key. With codes 1, 2 and 4 present the search stops at 3, so codes freed by a deletion are
  // used again.
  int codice = 150;
  for (int k = 1; k <= 150; ++k)
    if (!cn.first("SELECT 1 FROM " + t + " WHERE " + c + " = ?", {k})) {
      codice = k;
      break;
    }
  // The high order number puts the new row last until the next elenco renumbers it; 150 rows reach
  // only 1500.
  cn.insert(tabella_, {{colonna_, codice}, {"descriz", descr}, {"seque", 22222}});
  tx.commit();
  return codice;
}

bool CodiciTitolari::esiste(int codice) const {
  return principale()
      .first("SELECT 1 FROM " + db::quoteId(tabella_) + " WHERE " + db::quoteId(colonna_) + " = ?", {codice})
      .has_value();
}

// An unknown code changes nothing and is not reported; esiste answers that question.
void CodiciTitolari::modifica(int codice, const QString& descrizione) const {
  const QString descr = text::trim(descrizione);
  schema::checkValues(schema::DbFile::Main, tabella_, {{"descriz", descr}});
  principale().update(tabella_, {{"descriz", descr}}, db::quoteId(colonna_) + " = ?", {codice});
}

bool CodiciTitolari::inUso(int codice) const {
  // Searches by the holders' column name, which differs from the code table's: `qualifica` against
  // `codQualifica`.
  return principale()
      .first("SELECT 1 FROM portNom WHERE " + db::quoteId(colonnaTitolari_) + " = ? LIMIT 1", {codice})
      .has_value();
}

// Does not consult inUso; a caller that must keep codes in use has to ask first.
void CodiciTitolari::cancella(int codice) const {
  principale().exec("DELETE FROM " + db::quoteId(tabella_) + " WHERE " + db::quoteId(colonna_) + " = ?", {codice});
}

}  // namespace portfolios
