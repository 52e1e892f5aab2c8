/*
 * Duplicates a portfolio and its dependent rows under a new code, inside one transaction. The
 * title is checked first, then the header row is written, then the child tables. Plans, agreements
 * and movements refer to each other by key, so hashes from source key to copied key carry those
 * references over. Agreements and movements point both ways, which is why agreements are inserted
 * first and completed by an update at the end.
 */
#include "portfolios/Copia.h"

#include <QDate>
#include <QHash>

#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "schema/Schema.h"
#include "shell/Databases.h"
#include "shell/Intestazione.h"
#include "shell/Oggi.h"

namespace portfolios {

namespace {

// The values of `colonne` of a source row, under their own names.
QVariantMap valori(const db::Row& r, std::initializer_list<const char*> colonne) {
  QVariantMap v;
  for (const char* c : colonne) v.insert(c, r.value(c));
  return v;
}

// A text column that holds a single blank when the source has none.
QVariant oppureSpazio(const db::Row& r, const char* colonna) {
  const QString t = r.text(colonna);
  return t.isEmpty() ? QString(" ") : t;
}

// A date that the copy leaves empty when the source has none (or a blank one).
QVariant dataFacoltativa(const db::Row& r, const char* colonna) {
  // Blanks only decide whether the date is missing; a present date is passed on exactly as stored.
  return text::trim(r.text(colonna)).isEmpty() ? QVariant() : r.value(colonna);
}

// Returns the key the database gave the new row, which has to be read before any other insert on
// this connection.
qint64 inserisci(const db::Connection& cn, const QString& tabella, const QVariantMap& v) {
  cn.insert(tabella, v);
  return cn.lastInsertId();
}

}  // namespace

EsitoCopia copiaPortafoglio(qint64 sorgente, const QString& titolo) {
  EsitoCopia esito;
  if (text::trim(titolo).isEmpty()) {
    esito.esito = EsitoCopia::TitoloVuoto;
    return esito;
  }
  if (shell::esisteTitoloPortafoglio(titolo)) {
    esito.esito = EsitoCopia::TitoloEsistente;
    return esito;
  }
  schema::checkValues(schema::DbFile::Main, "Portafogli", {{"titoloPort", titolo}});

  const db::Connection cn(shell::cnDbBrixo);
  db::Transaction tx(cn);
  const std::optional<db::Row> testa = cn.first("SELECT * FROM Portafogli WHERE codPort = ?", {sorgente});
  // Leaving here drops the transaction uncommitted, with nothing written yet.
  if (!testa) {
    esito.esito = EsitoCopia::SorgenteMancante;
    return esito;
  }
  const qint64 nuovo = cn.scalar("SELECT COALESCE(MAX(codPort), 0) + 1 FROM Portafogli").toLongLong();

  // Only the columns named in these lists travel to the copy, so a column added to a table has to
  // be added here too or it is left unset.
  QVariantMap p = valori(*testa, {"datapertura", "tipoGestione", "tipologia", "consuTitolare", "NDG", "oggetto",
                                  "bancaIst", "cc", "cab", "sede", "clienteRif", "codcomu", "Superpra", "freqReport"});
  p.insert("codPort", nuovo);
  p.insert("titoloPort", titolo);
  p.insert("stato", 3);
  p.insert("dataStato", shell::oggi().toString(Qt::ISODate));
  // The link back to the source, which cancellaPortafoglio resets to 0 once the source is deleted.
  p.insert("flagCopia", sorgente);
  for (const char* c : {"paese", "cineur", "cin"}) p.insert(c, oppureSpazio(*testa, c));
  cn.insert("Portafogli", p);

  for (const db::Row& r : cn.query("SELECT * FROM portNom WHERE codPort = ? ORDER BY rowid", {sorgente})) {
    QVariantMap v = valori(r, {"cnom", "perc", "qualifica", "parentela", "datini"});
    v.insert("codPort", nuovo);
    v.insert("datfin", dataFacoltativa(r, "datfin"));
    cn.insert("portNom", v);
  }
  for (const db::Row& r : cn.query("SELECT * FROM Deptito WHERE codport = ? ORDER BY keydep", {sorgente})) {
    QVariantMap v = valori(r, {"valore", "datadep"});
    v.insert("codport", nuovo);
    cn.insert("Deptito", v);
  }
  for (const db::Row& r : cn.query("SELECT * FROM Movimenti WHERE codport = ? ORDER BY keyMov", {sorgente})) {
    QVariantMap v = valori(r, {"datope", "importo", "descri"});
    v.insert("codport", nuovo);
    cn.insert("Movimenti", v);
  }

  // Plans and agreements first, so that each copied movement names the copy's own at once.
  QHash<qint64, qint64> piani, pronti;
  for (const db::Row& r : cn.query("SELECT * FROM pac WHERE codport = ? ORDER BY cod", {sorgente})) {
    QVariantMap v = valori(r, {"descr", "numra", "freq", "importo", "codProd", "importoPrerata"});
    v.insert("codport", nuovo);
    v.insert("datarata", dataFacoltativa(r, "datarata"));
    v.insert("dataPrerata", dataFacoltativa(r, "dataPrerata"));
    // Source plan 7 inserted as 31 gives piani[7] = 31, used below to translate codpac.
    piani.insert(r.integer("cod"), inserisci(cn, "pac", v));
  }
  // Kept in a vector because the rows are read twice: now for the inserts, and after the movements
  // for their two movement keys.
  const std::vector<db::Row> accordi = cn.query("SELECT * FROM PCT WHERE codPort = ? ORDER BY key", {sorgente});
  for (const db::Row& r : accordi) {
    QVariantMap v = valori(r, {"descr", "dataAcq", "importoAcq", "dataRimborso", "importoRimborso", "rendimento"});
    v.insert("codPort", nuovo);
    pronti.insert(r.integer("key"), inserisci(cn, "PCT", v));
  }

  QHash<qint64, qint64> movimenti;
  for (const db::Row& r : cn.query("SELECT * FROM ProdottiMovimenti WHERE codport = ? ORDER BY key", {sorgente})) {
    QVariantMap v = valori(r, {"datope", "codprod", "importo", "quote", "cedDiv", "valUnit", "blocco", "Bolli",
                               "Imposte", "Commissioni", "Spese", "rappCambio"});
    v.insert("codport", nuovo);
    // Only the running totals are rounded; amounts, units and unit values are copied as stored.
    v.insert("valoreDopoOp", text::roundHalfEven(r.number("valoreDopoOp"), 4));
    v.insert("quoteDopoOp", text::roundHalfEven(r.number("quoteDopoOp"), 4));
    const qint64 pac = r.integer("codpac"), pct = r.integer("codPCT");
    // A key with no entry in the hash falls back to itself: with plan 7 copied as 31, codpac 7
    // becomes 31 while 0 stays 0.
    v.insert("codpac", piani.value(pac, pac));
    v.insert("codPCT", pronti.value(pct, pct));
    v.insert("keyTestata", 0);
    v.insert("keyElemento", 0);
    // Filled for every movement, since the agreements' update below looks up both its purchase and
    // its repayment here.
    movimenti.insert(r.integer("key"), inserisci(cn, "ProdottiMovimenti", v));
  }
  // The copied agreement's purchase and repayment are the copied rows.
  for (const db::Row& r : accordi) {
    const qint64 acquisto = r.integer("codMovAcquisto"), rimborso = r.integer("codMovRimborso");
    // The row to update is found through pronti, which holds every agreement of this vector, so
    // that lookup needs no fallback; the movement keys keep their source value when no copied
    // movement matches.
    cn.exec("UPDATE PCT SET codMovAcquisto = ?, codMovRimborso = ? WHERE key = ?",
            {movimenti.value(acquisto, acquisto), movimenti.value(rimborso, rimborso), pronti.value(r.integer("key"))});
  }
  tx.commit();
  // Set only after the commit, so codPort stays 0 in every other outcome; esito is already Copiato
  // by default.
  esito.codPort = nuovo;
  return esito;
}

}  // namespace portfolios
