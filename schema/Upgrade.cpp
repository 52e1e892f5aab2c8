#include "schema/Upgrade.h"

#include <QDate>
#include <QMap>
#include <algorithm>

#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "schema/Catalog.h"
#include "schema/Schema.h"

namespace schema {
namespace {

constexpr const char* kMain = "cnDbBrixo";
constexpr const char* kProducts = "cnProdotti";
constexpr const char* kCausal = "cnCausali";

// The repurchase-agreement pseudo-product; personal products come after it.
constexpr int kCodProdPCT = 3000000;

// The copies of the catalogue's code tables that older databases carried.
const QStringList kCopieCodiciCatalogo = {"ProdottiCategoria", "ProdottiGestori", "ProdottiTipologia"};

db::Connection mainDb() { return db::Connection(kMain); }

// The tables the chains create where an older database lacks them.
const QStringList kTabelleNuove = {"TipologieUtente",      "TipologieUtenteMACRO", "myConverti",
                                   "InfoProdotti",         "IndiciPersonaliMaster", "IndiciPersonaliDetail",
                                   "ListePersonaliMaster", "ListePersonaliDetail", "Allineamento",
                                   "TipoAttivita",         "Noteport",             "ContrattoDoc",
                                   "ContrattoTipoDoc",     "Parametri",            "Incarichi",
                                   "IncarichiNomi",        "IncarichiFunzioni",    "IncarichiOggetto",
                                   "IncarichiQualifiche",  "IncarichiStato",       "IncarichiTipo",
                                   "IncarichiDocumenti"};

// The indexes the checks of a saved copy and the comparison with it look for (the activity
// types and codes last), and those of the reads of the holders of a product and of the
// mandates of a name.
const IndiceDiPasso kIndiciControlli[] = {{"CartelleDoc", "idcod"},  {"Ufficio", "idcod"},
                                          {"Profili", "key"},        {"Prodotti", "categoria"},
                                          {"Prodotti", "gestore"},   {"TipoAttivita", "primarykey"},
                                          {"AttivitaCod", "primarykey"}};
const IndiceDiPasso kIndiciLetture[] = {{"ProdottiMovimenti", "prodPortData"}, {"IncarichiNomi", "keyNome"}};
const IndiceDiPasso kIndiceCodiceIncarichi = {"Incarichi", "codice"};

// ---- the current definitions --------------------------------------------------------

const Table& definition(const QString& table) {
  const Table* t = findTable(DbFile::Main, table);
  if (!t) throw db::Error(db::err::kTableNotFound, QString("Tabella '%1' non definita.").arg(table));
  return *t;
}

const Column& definitionOf(const QString& table, const QString& column) {
  const Column* c = findColumn(definition(table), column);
  if (!c) throw db::Error(db::err::kItemNotFound, QString("Campo '%1.%2' non definito.").arg(table, column));
  return *c;
}

// A table as a step first creates it: the named columns of the current definition, in
// that order, with the key and the indexes made of them alone, and no rows.
Table shape(const QString& table, const QStringList& columns) {
  const Table& full = definition(table);
  Table t{full.name, {}, {}, {}, {}};
  for (const QString& c : columns) t.columns.push_back(definitionOf(table, c));
  auto has = [&t](const QString& c) { return findColumn(t, c) != nullptr; };
  if (std::all_of(full.primaryKey.begin(), full.primaryKey.end(), has)) t.primaryKey = full.primaryKey;
  for (const Index& i : full.indexes)
    if (std::all_of(i.columns.begin(), i.columns.end(), has)) t.indexes.push_back(i);
  return t;
}

QStringList columnNames(const Table& t) {
  QStringList out;
  for (const Column& c : t.columns) out << c.name;
  return out;
}

// Creates the whole table of the current definition, without its rows.
void create(const db::Connection& cn, const QString& table) { createTable(cn, definition(table)); }

// Adds the default rows of the current definition, each with the columns the table has now.
void seed(const db::Connection& cn, const QString& table) {
  const QStringList present = cn.columns(table);
  Table rows = definition(table);
  for (QVariantMap& row : rows.rows)
    for (const QString& key : row.keys())
      if (!present.contains(key, Qt::CaseInsensitive)) row.remove(key);
  insertRows(cn, rows);
}

// Adds the columns of the current definition, in this order.
void add(const db::Connection& cn, const QString& table, const QStringList& columns) {
  for (const QString& c : columns) addColumn(cn, table, definitionOf(table, c));
}

// Makes one named index of the current definition, once its columns are all there.
void makeIndex(const db::Connection& cn, const QString& table, const QString& index) {
  Table t = definition(table);
  t.indexes.erase(std::remove_if(t.indexes.begin(), t.indexes.end(),
                                 [&](const Index& x) { return x.name.compare(index, Qt::CaseInsensitive) != 0; }),
                  t.indexes.end());
  for (const Index& x : t.indexes)
    for (const QString& c : x.columns)
      if (!cn.columnExists(table, c)) return;
  for (QString sql : createIndexSql(t)) cn.exec(sql.replace("INDEX ", "INDEX IF NOT EXISTS "));
}

// ---- how steps run --------------------------------------------------------------------

// A step that stops at its first failure: it runs in one transaction, so that a failure
// leaves nothing half done, and the failure is not reported.
void step(const std::function<void(const db::Connection&)>& body) {
  const db::Connection cn = mainDb();
  try {
    db::Transaction tx(cn);
    body(cn);
    tx.commit();
  } catch (const db::Error&) {
  }
}

// One statement of a step that goes on whatever happened to the one before.
void attempt(const std::function<void()>& statement) {
  try {
    statement();
  } catch (const db::Error&) {
  }
}

// A step with no trap of its own: all or nothing, and its failure reaches the caller.
void untrapped(const std::function<void(const db::Connection&)>& body) {
  const db::Connection cn = mainDb();
  db::Transaction tx(cn);
  body(cn);
  tx.commit();
}

// Adds new columns to a table and writes a value into every row, once: when the first of
// them exists already, the step has been applied and does nothing.
void newColumns(const QString& table, const QStringList& columns, const QVariant& value) {
  step([&](const db::Connection& cn) {
    if (!cn.tableExists(table) || cn.columnExists(table, columns.first())) return;
    add(cn, table, columns);
    QStringList sets;
    QVariantList values;
    for (const QString& c : columns) {
      sets << db::quoteId(c) + " = ?";
      values << value;
    }
    cn.exec("UPDATE " + db::quoteId(table) + " SET " + sets.join(", "), values);
  });
}

// Adds a column when it is missing, then sets it to 0 wherever it is Null; the second
// half runs at every start and also mends rows written later without a value.
void columnWithZeroes(const QString& table, const QString& column) {
  step([&](const db::Connection& cn) {
    attempt([&] { add(cn, table, {column}); });
    cn.exec("UPDATE " + db::quoteId(table) + " SET " + db::quoteId(column) + " = 0 WHERE " + db::quoteId(column) +
            " IS NULL");
  });
}

// Creates a table with the named columns of the current definition and its default rows,
// once: an existing table, whatever its shape and rows, is left alone.
void newTable(const QString& table, const QStringList& columns) {
  step([&](const db::Connection& cn) {
    if (cn.tableExists(table)) return;
    createTable(cn, shape(table, columns));
    seed(cn, table);
  });
}
void newTable(const QString& table) { newTable(table, columnNames(definition(table))); }

// ---- the start-up chain ----------------------------------------------------------------

void aggTipologieUtente() { newTable("TipologieUtente", {"cod", "seq", "descrizione"}); }

void aggMovProdRappCambio() { newColumns("ProdottiMovimenti", {"rappCambio"}, 0); }

void aggRappCambioNulli() {
  // Bound to the releases from 04-06-10 on: with this program's constants it runs at every start.
  if (QString(kSchemaVersion).compare("01.6", Qt::CaseInsensitive) != 0 ||
      QString(kSchemaDate).compare("04-06-10", Qt::CaseInsensitive) < 0)
    return;
  step([](const db::Connection& cn) {
    cn.exec("UPDATE ProdottiMovimenti SET rappCambio = 0 WHERE rappCambio IS NULL OR trim(rappCambio) = ''");
  });
}

void aggIncarichiCodOggetto8() { newColumns("Incarichi", {"codOggetto8"}, 0); }
void aggAgendaIncontroAnno() { newColumns("Agenda", {"IncontroAnno"}, 0); }
void aggAttivitaIncontroAnno() { newColumns("Attivita", {"IncontroAnno"}, 0); }
void aggProfiliNote() { newColumns("Profili", {"note"}, QString("")); }
void aggTipologieUtenteCodMACRO() { newColumns("TipologieUtente", {"codMACRO"}, 1); }  // 1 "Non definito"
void aggTipologieUtenteMACRO() { newTable("TipologieUtenteMACRO", {"cod", "seq", "descrizione"}); }

void aggMyConverti() {
  step([](const db::Connection& cn) {
    if (!cn.tableExists("myConverti")) create(cn, "myConverti");  // without rows
  });
}

void aggMyConvertiPCT() {
  step([](const db::Connection& cn) {
    const QVariantList pct{kCodProdPCT, catalog::imports::kTitoloPCT};
    if (!cn.first("SELECT 1 FROM myConverti WHERE KeyProd = ? AND TitoloF = ?", pct))
      cn.exec("INSERT INTO myConverti (KeyProd, TitoloF) VALUES (?, ?)", pct);
  });
}

void eliminaMyConvertiSenzaProdotto() {
  step([](const db::Connection& cn) { cn.exec("DELETE FROM myConverti WHERE KeyProd = 0"); });
}

// The user's causal codes keep the customer (NDG) of the statement where each was first met;
// a CAUSALI.mdb made before that gets the column, empty.
void aggCausaliNDG() {
  try {
    const db::Connection causal(kCausal);
    if (causal.columnExists("causali", "NDG")) return;
    db::Transaction tx(causal);
    causal.exec("ALTER TABLE causali ADD COLUMN NDG TEXT COLLATE NOCASE");
    tx.commit();
  } catch (const db::Error&) {
  }
}

// Older main databases carry the maker's old causal list `causali`; each of its titles is
// taken out of the user's causal codes, one row per title and start.
void eliminaCausaliPrecedenti(const DatabasiImportazioni& imp) {
  if (!imp.apriCausali || !imp.apriConverti) return;
  if (!imp.apriCausali()) return;
  aggCausaliNDG();
  if (!imp.apriConverti()) {
    if (imp.chiudiCausali) imp.chiudiCausali();
    return;
  }
  // All the titles or none, in one transaction; a failure is reported once the transaction
  // is over. A main database without the old list has nothing to take out.
  QString errore;
  try {
    if (mainDb().tableExists("causali")) {
      const db::Connection causal(kCausal);
      db::Transaction tx(causal);
      for (const db::Row& old : mainDb().query("SELECT TitoloMovF FROM causali")) {
        if (old.isNull("TitoloMovF")) continue;
        causal.exec(
            "DELETE FROM causali WHERE rowid = (SELECT rowid FROM causali WHERE TitoloMovF = ? ORDER BY rowid LIMIT 1)",
            {old.value("TitoloMovF")});
      }
      tx.commit();
    }
  } catch (const db::Error& e) {
    errore = QString::number(e.number()) + " " + e.description();
  }
  if (imp.chiudiCausali) imp.chiudiCausali();
  if (imp.chiudiConverti) imp.chiudiConverti();
  if (!errore.isEmpty())
    ui::msgBox("Le causali precedenti non sono state tolte dalle causali dell'utente: " + errore, ui::vbExclamation);
}

// The column is added while handling the failure of a test query; a failure of the
// addition itself reaches the caller.
void aggConsulentiNotaAltri() {
  const db::Connection cn = mainDb();
  try {
    cn.exec("SELECT NotaAltri FROM Consulenti WHERE 0");
    return;
  } catch (const db::Error&) {
  }
  db::Transaction tx(cn);
  if (!cn.columnExists("Consulenti", "NotaAltri")) add(cn, "Consulenti", {"NotaAltri"});
  tx.commit();
}

// The exclusion marks of the products database, copied onto the rows of the same key.
void copiaEsclusiCatalogo(const db::Connection& cn) {
  for (const db::Row& r : db::Connection(kProducts).query("SELECT key, escluso FROM Prodotti WHERE trim(escluso) <> ''"))
    cn.exec("UPDATE Prodotti SET Escluso = ? WHERE key = ?", {text::trim(r.text("escluso")), r.value("key")});
}

void aggProdottiEscluso() {
  step([](const db::Connection& cn) {
    if (!cn.tableExists("Prodotti") || cn.columnExists("Prodotti", "Escluso")) return;
    add(cn, "Prodotti", {"Escluso"});
    cn.exec("UPDATE Prodotti SET Escluso = ' ' WHERE Escluso IS NULL");
    copiaEsclusiCatalogo(cn);
  });
}

void aggMovimentiTipo() { columnWithZeroes("Movimenti", "tipo"); }

void aggIndiciPersonali() {
  step([](const db::Connection& cn) {
    if (cn.tableExists("IndiciPersonaliMaster")) return;
    create(cn, "IndiciPersonaliMaster");
    create(cn, "IndiciPersonaliDetail");
  });
}

void aggPortafogliIndicePers() { columnWithZeroes("Portafogli", "keyIndicePers"); }

// Acts only on a database last brought up to date before 18/11/2011: the exclusions of the
// products database, and the state bonds moved from product type 11 to 25.
void aggProdottiEsclusiTitoliStato() {
  QString data;
  attempt([&] { data = dataVersione(); });
  const QDate when = text::parseDate(data);
  if (!when.isValid() || when >= QDate(2011, 11, 18)) return;
  step([](const db::Connection& cn) {
    attempt([&] {
      for (const db::Row& r : db::Connection(kProducts).query("SELECT key FROM Prodotti WHERE escluso = 'X'"))
        attempt([&] { cn.exec("UPDATE Prodotti SET Escluso = 'X' WHERE key = ?", {r.value("key")}); });
    });
    attempt([&] { cn.exec("UPDATE Prodotti SET tipo = 25 WHERE tipo = 11"); });
    attempt([&] { cn.exec("UPDATE ProdottiTipologia SET descr = 'Titoli Stato Italia' WHERE key = 25"); });
  });
}

void aggListePersonali() {
  step([](const db::Connection& cn) {
    attempt([&] { create(cn, "ListePersonaliMaster"); });
    attempt([&] { create(cn, "ListePersonaliDetail"); });
  });
}

void aggMovProdRateoCed() { columnWithZeroes("ProdottiMovimenti", "rateoCed"); }

void aggAllineamento() {
  step([](const db::Connection& cn) { attempt([&] { create(cn, "Allineamento"); }); });
}

// Older databases kept the TER and the user's asset class of every product in `Prodotti`,
// with a copy of the maker's catalogue and of its three code tables. They move to
// `InfoProdotti`, and `Prodotti` keeps the pseudo-product and the personal products.
void aggInfoProdotti() {
  step([](const db::Connection& cn) {
    if (cn.tableExists("InfoProdotti")) return;
    create(cn, "InfoProdotti");
    if (cn.tableExists("Prodotti")) {
      const bool ter = cn.columnExists("Prodotti", "TER");
      const bool cls = cn.columnExists("Prodotti", "CodTipoCLI");
      // A value that is missing takes the meaning of no row: no manual TER, class 1.
      const QString select = QString("SELECT key, %1 AS ter, %2 AS cls FROM Prodotti WHERE ")
                                 .arg(ter ? "coalesce(TER, -1)" : "-1", cls ? "coalesce(CodTipoCLI, 1)" : "1");
      auto move = [&](const QString& where) {
        for (const db::Row& r : cn.query(select + where)) {
          const QVariantList values{r.number("ter"), r.integer("cls"), r.value("key")};
          if (cn.exec("UPDATE InfoProdotti SET TER = ?, codTipoCLI = ? WHERE key = ?", values) == 0)
            cn.exec("INSERT INTO InfoProdotti (TER, codTipoCLI, key) VALUES (?, ?, ?)", values);
        }
      };
      if (ter) move("TER > 0");
      if (cls) move("CodTipoCLI > 1");
      cn.exec("DELETE FROM Prodotti WHERE key < ?", {kCodProdPCT});
      QStringList gone;
      if (ter) gone << "TER";
      if (cls) gone << "CodTipoCLI";
      if (!gone.isEmpty()) dropColumns(cn, "Prodotti", gone);
    }
    for (const QString& t : kCopieCodiciCatalogo) cn.exec("DROP TABLE IF EXISTS " + db::quoteId(t));
  });
}

void aggInfoTlxMotIndicizzate() {
  const QStringList five{"tipoCalcCed", "tipoIndice", "spread", "floor", "cap"};
  step([&](const db::Connection& cn) {
    attempt([&] {  // all five or none
      db::Transaction tx(cn);
      add(cn, "infoTlxMot", five);
      tx.commit();
    });
    attempt([&] { add(cn, "infoTlxMot", {"moltip"}); });
    for (const QString& c : five + QStringList{"moltip"})
      if (cn.columnExists("infoTlxMot", c))
        cn.exec("UPDATE infoTlxMot SET " + db::quoteId(c) + " = 0 WHERE " + db::quoteId(c) + " IS NULL");
  });
}

void aggMovProdScoperto() { columnWithZeroes("ProdottiMovimenti", "scoperto"); }

// The tables and named indexes that the checks of a saved copy and the comparison with it
// look for and that older databases lack. Each index is made on its own, once its table and
// columns are there; one that cannot be made (a unique index over repeated values) is left out.
void aggControlliSalvataggio() {
  newTable("TipoAttivita");
  newTable("Noteport");
  for (const auto& i : kIndiciControlli) step([&](const db::Connection& cn) { makeIndex(cn, i.tabella, i.indice); });
}

// A mandate's code is its own: the unique index of the codes (the empty code aside). A database
// that already holds a code on more than one mandate keeps every row and is told which codes
// repeat, at every start, until they are made unique on the card; the index comes then.
void aggIncarichiCodiceUnico() {
  QStringList ripetuti;
  step([&](const db::Connection& cn) {
    if (!cn.tableExists("Incarichi") || !cn.columnExists("Incarichi", "codice") ||
        cn.first("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ? COLLATE NOCASE", {"Incarichi_codice"}))
      return;
    for (const db::Row& r : cn.query("SELECT codice, Titolo FROM Incarichi i WHERE codice <> '' AND "
                                     "(SELECT count(*) FROM Incarichi j WHERE j.codice = i.codice) > 1 "
                                     "ORDER BY codice, key"))
      ripetuti << r.text("codice") + " - " + text::trim(r.text("Titolo"));
    if (ripetuti.isEmpty()) makeIndex(cn, kIndiceCodiceIncarichi.tabella, kIndiceCodiceIncarichi.indice);
  });
  if (!ripetuti.isEmpty())
    ui::msgBox("Alcuni codici sono assegnati a più incarichi:\r\n" + ripetuti.join("\r\n") +
                   "\r\nCorreggerli nella scheda degli incarichi: finché restano ripetuti, un codice doppio non è "
                   "impedito.",
               ui::vbExclamation);
}

// Whether the file holds the index `index` of the definitions in another shape: other key
// columns, or another order of one.
bool indiceDiverso(const db::Connection& cn, const QString& table, const QString& index) {
  const Table& t = definition(table);
  const auto i = std::find_if(t.indexes.begin(), t.indexes.end(),
                              [&](const Index& x) { return x.name.compare(index, Qt::CaseInsensitive) == 0; });
  if (i == t.indexes.end()) return false;
  const QString nome = indexName(t, *i);
  if (!cn.first("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ? COLLATE NOCASE", {nome})) return false;
  const std::vector<db::Row> chiave =
      cn.query("SELECT name, \"desc\" AS discendente FROM pragma_index_xinfo(?) WHERE key = 1 ORDER BY seqno", {nome});
  if (chiave.size() != static_cast<size_t>(i->columns.size())) return true;
  for (size_t k = 0; k < chiave.size(); ++k) {
    const QString& c = i->columns[static_cast<qsizetype>(k)];
    if (chiave[k].text("name").compare(c, Qt::CaseInsensitive) != 0 ||
        (chiave[k].integer("discendente") != 0) != i->descending.contains(c, Qt::CaseInsensitive))
      return true;
  }
  return false;
}

// The indexes of the reads, each made once over the rows a database holds: the holders of a
// product (each portfolio's movements newest first, with the units they leave and the units
// each moved) and the mandates of a name. An older database lacks them; one of this version
// may hold one in an earlier shape (formePrecedentiIndice), which is made again.
void aggIndiciLetture() {
  for (const auto& i : kIndiciLetture)
    step([&](const db::Connection& cn) {
      if (!cn.tableExists(i.tabella)) return;
      if (indiceDiverso(cn, i.tabella, i.indice))
        cn.exec("DROP INDEX " + db::quoteId(indexName(definition(i.tabella), {.name = i.indice})));
      makeIndex(cn, i.tabella, i.indice);
    });
}

void aggScopertoZero() {
  step([](const db::Connection& cn) { cn.exec("UPDATE ProdottiMovimenti SET scoperto = 0 WHERE scoperto IS NULL"); });
}

// The acceptance and execution dates of the proposals were once "dd/mm/yyyy" texts
// ("01/01/1899" for none); they are dates now. Each text that reads as a date becomes one; a
// text that does not is left as it stands.
void aggAssetDate() {
  step([](const db::Connection& cn) {
    if (!cn.tableExists("Asset")) return;
    for (const char* colonna : {"dataAccettazione", "dataEsecuzione"}) {
      if (!cn.columnExists("Asset", colonna)) continue;
      const QString c = db::quoteId(colonna);
      for (const db::Row& r : cn.query("SELECT key, " + c + " AS testo FROM Asset WHERE " + c + " LIKE '%/%'")) {
        const QDate d = text::parseDate(text::trim(r.text("testo")));
        if (d.isValid()) cn.exec("UPDATE Asset SET " + c + " = ? WHERE key = ?", {text::toIso(d), r.value("key")});
      }
    }
  });
}

// ---- the version upgrade 15 to 16 ---------------------------------------------------------

void aggStatoPortafo15() {
  step([](const db::Connection& cn) {
    const qint64 rows = cn.scalar("SELECT count(*) FROM StatoPort").toLongLong();
    if (rows == 0 || rows >= 6) return;
    cn.exec("UPDATE StatoPort SET stato = 'C' WHERE codStato = 3");
    cn.exec("INSERT INTO StatoPort (codStato, descr, stato) VALUES (5, 'Sospeso', 'S')");
    cn.exec("INSERT INTO StatoPort (codStato, descr, stato) VALUES (6, 'Nullo', 'N')");
  });
}

void aggAgenda15() { newColumns("Agenda", {"codIncarico"}, 0); }
// The activities are tied to a mandate as the appointments are.
void aggAttivitaIncarico15() { newColumns("Attivita", {"codIncarico"}, 0); }
void aggMovProd15() { newColumns("ProdottiMovimenti", {"Bolli", "Imposte", "Commissioni", "Spese"}, 0); }

void aggDocContratto15() { newTable("ContrattoDoc"); }
void aggTipoDocContratto15() { newTable("ContrattoTipoDoc"); }
void aggDocumento15() { newColumns("Documenti", {"keyDocContratto"}, 0); }

// The owner keys of a document that a database may still lack are taken from its owner
// code: a letter and the owner's key in five digits.
void aggDocumentoProprietari15() {
  const QList<std::pair<const char*, const char*>> keys = {
      {"keyNome", "N"}, {"keyPort", "P"}, {"keyIncarico", "I"}, {"keyTipo", "V"}};
  for (const auto& [column, letter] : keys) {
    step([&](const db::Connection& cn) {
      if (!cn.tableExists("Documenti") || cn.columnExists("Documenti", column)) return;
      add(cn, "Documenti", {column});
      cn.exec(QString("UPDATE Documenti SET %1 = CASE WHEN upper(substr(cnom, 1, 1)) = ? "
                      "THEN CAST(substr(cnom, 2) AS INTEGER) ELSE 0 END")
                  .arg(db::quoteId(column)),
              {letter});
    });
  }
}

void aggTabParametri15() { newTable("Parametri", {"cod", "flagContrattiPDF"}); }

void aggIncarichi15() {
  step([](const db::Connection& cn) {
    if (cn.tableExists("Incarichi")) return;
    Table t = shape("Incarichi", {"key", "codice", "Titolo", "codOggetto", "noteOggetto", "tipoIncarico",
                                  "dataApertura", "codStato", "dataStato", "codConsulente", "incontriAnnoMIN",
                                  "incontriAnnoMAX"});
    // The code refuses the empty text until a later step lets it hold one.
    for (Column& c : t.columns)
      if (c.name.compare("codice", Qt::CaseInsensitive) == 0) c.allowZeroLength = false;
    createTable(cn, t);
  });
}

void aggIncarichiNomi15() { newTable("IncarichiNomi"); }
void aggIncaricoFunzioni15() { newTable("IncarichiFunzioni"); }
void aggIncaricoOggetto15() { newTable("IncarichiOggetto"); }
void aggIncaricoQualifiche15() {
  newTable("IncarichiQualifiche");
}
void aggIncaricoStato15() { newTable("IncarichiStato"); }
void aggIncaricoTipo15() { newTable("IncarichiTipo"); }
void aggIncaricoDoc15() { newTable("IncarichiDocumenti"); }
void aggPortafo15() { newColumns("Portafogli", {"keyIncarico"}, 0); }

void aggIncaricoStatoPre15() {
  step([](const db::Connection& cn) {
    if (!cn.first("SELECT 1 FROM IncarichiStato WHERE key = 4"))
      cn.exec("INSERT INTO IncarichiStato (key, Seque, descr) VALUES (4, 40, 'PreContratto')");
  });
}

// The print header and footer lines, each with its placeholder text on every row.
void aggTabParametriAltri15() {
  const QStringList lines{"intestaRiga1",   "intestaRiga2",   "intestaRiga3", "datiConsuRiga1", "datiConsuRiga2",
                          "datiConsuRiga3", "datiConsuRiga4", "PiedeRiga1",   "PiedeRiga2"};
  step([&](const db::Connection& cn) {
    if (!cn.tableExists("Parametri") || cn.columnExists("Parametri", lines.first())) return;
    add(cn, "Parametri", lines);
    const QVariantMap& placeholders = definition("Parametri").rows.value(0);
    QStringList sets;
    QVariantList values;
    for (const QString& c : lines) {
      sets << db::quoteId(c) + " = ?";
      values << placeholders.value(c);
    }
    cn.exec("UPDATE Parametri SET " + sets.join(", "), values);
  });
}

void aggLunghZeroCodice15() {
  step([](const db::Connection& cn) { attempt([&] { allowEmptyText(cn, "Incarichi", "codice"); }); });
}

}  // namespace

bool documentiObbligatoriCompleti(const db::Connection& cn, const QVariant& keyIncarico) {
  const auto r = cn.first(
      "SELECT count(*) AS modelli, "
      "coalesce(sum(EXISTS (SELECT 1 FROM Documenti d WHERE d.keyIncarico = ? AND d.keyDocContratto = c.key)), 0) "
      "AS compilati FROM ContrattoDoc c WHERE c.TipoDoc IN (1, 2)",
      {keyIncarico});
  const qint64 modelli = r->integer("modelli");
  return modelli > 0 && r->integer("compilati") >= modelli;
}

namespace {

// Every mandate whose mandatory documents are not all filed goes back to the state before
// the contract (4, "PreContratto"), without a code.
void aggIncarichiPreContratto15() {
  untrapped([](const db::Connection& cn) {
    for (const db::Row& r : cn.query("SELECT key FROM Incarichi ORDER BY key"))
      if (!documentiObbligatoriCompleti(cn, r.value("key")))
        cn.exec("UPDATE Incarichi SET codice = '', codStato = 4 WHERE key = ?", {r.value("key")});
  });
}

void aggTabDatiAggiuntivi15() {
  step([](const db::Connection& cn) {
    if (!cn.tableExists("nomiagg") || cn.columnExists("nomiagg", "dataEmissione")) return;
    add(cn, "nomiagg", {"dataEmissione", "autorita", "cittaEmittente"});
    cn.exec("UPDATE nomiagg SET dataEmissione = ?, autorita = '', cittaEmittente = ''", {text::kNoDateIso});
  });
}

void aggIncaricoOggettoXListBox15() {
  newColumns("Incarichi", {"codOggetto2", "codOggetto3", "codOggetto4", "codOggetto5", "codOggetto6", "codOggetto7"}, 0);
}

void aggProdottiFlagTLXMOT15() {
  untrapped([](const db::Connection& cn) {
    cn.exec("UPDATE Prodotti SET flagTLXMOT = 1 WHERE flagTLXMOT = 0 AND tipo > 10");
  });
}

void aggNomiTipoClass15() {
  untrapped([](const db::Connection& cn) { cn.exec("UPDATE nomi SET TipoClass = 1 WHERE TipoClass = 0"); });
}

// The other workstations marked at work, by name.
QStringList altriTerminaliAttivi(const QString& codTerminaleCorrente) {
  QStringList out;
  for (const db::Row& r :
       mainDb().query("SELECT nuterm, descr FROM terminali WHERE accspe = 1 AND nuterm <> ? ORDER BY descr",
                      {codTerminaleCorrente})) {
    const QString name = text::trim(r.text("descr"));
    out << (name.isEmpty() ? text::trim(r.text("nuterm")) : name);
  }
  return out;
}

}  // namespace

QStringList colonneAggiunte(const QString& table) {
  static const QMap<QString, QStringList> aggiunte = {
      {"prodottimovimenti", {"rappCambio", "rateoCed", "scoperto", "Bolli", "Imposte", "Commissioni", "Spese"}},
      {"agenda", {"IncontroAnno", "codIncarico"}},
      {"attivita", {"IncontroAnno", "codIncarico"}},
      {"profili", {"note"}},
      {"consulenti", {"NotaAltri"}},
      {"movimenti", {"tipo"}},
      {"portafogli", {"keyIndicePers", "keyIncarico"}},
      {"prodotti", {"Escluso"}},
      {"infotlxmot", {"tipoCalcCed", "tipoIndice", "spread", "floor", "cap", "moltip"}},
      {"documenti", {"keyDocContratto", "keyIncarico"}},
      {"nomiagg", {"dataEmissione", "autorita", "cittaEmittente"}},
      {"accesso", {"escludiAggQuot"}},
  };
  return aggiunte.value(table.toLower());
}

std::vector<Index> formePrecedentiIndice(const QString& table, const QString& index) {
  // The holders' index before it held the units each movement moved.
  if (table.compare("ProdottiMovimenti", Qt::CaseInsensitive) == 0 &&
      index.compare("prodPortData", Qt::CaseInsensitive) == 0)
    return {{.name = "prodPortData",
             .columns = {"codprod", "codport", "datope", "key", "quoteDopoOp"},
             .descending = {"datope", "key"}}};
  return {};
}

const QStringList& tabelleNuove() { return kTabelleNuove; }

std::vector<IndiceDiPasso> indiciDiPasso() {
  std::vector<IndiceDiPasso> out(std::begin(kIndiciControlli), std::end(kIndiciControlli));
  out.insert(out.end(), std::begin(kIndiciLetture), std::end(kIndiciLetture));
  out.push_back(kIndiceCodiceIncarichi);
  return out;
}

namespace {

bool fattoDaUnPasso(const QString& tabella, const QString& indice) {
  const std::vector<IndiceDiPasso> tutti = indiciDiPasso();
  return std::any_of(tutti.begin(), tutti.end(), [&](const IndiceDiPasso& i) {
    return tabella.compare(i.tabella, Qt::CaseInsensitive) == 0 && indice.compare(i.indice, Qt::CaseInsensitive) == 0;
  });
}

std::vector<Table> rilascioPrecedente() {
  std::vector<Table> out;
  for (const Table& attuale : tables(DbFile::Main)) {
    if (kTabelleNuove.contains(attuale.name, Qt::CaseInsensitive)) continue;
    const QStringList aggiunte = colonneAggiunte(attuale.name);
    Table t = attuale;
    t.columns.clear();
    for (const Column& c : attuale.columns)
      if (!aggiunte.contains(c.name, Qt::CaseInsensitive)) t.columns << c;
    t.indexes.clear();
    for (const Index& i : attuale.indexes)
      if (!fattoDaUnPasso(t.name, i.name) && std::none_of(i.columns.begin(), i.columns.end(), [&](const QString& c) {
            return aggiunte.contains(c, Qt::CaseInsensitive);
          }))
        t.indexes << i;
    t.rows.clear();
    for (QVariantMap row : attuale.rows) {
      for (const QString& c : aggiunte)
        for (const QString& k : row.keys())
          if (k.compare(c, Qt::CaseInsensitive) == 0) row.remove(k);
      t.rows << row;
    }
    t.deliveredRows = attuale.deliveredRows;
    if (t.name == "Asset") {
      // The acceptance and execution dates were "dd/mm/yyyy" texts.
      for (Column& c : t.columns)
        if (c.name == "dataAccettazione" || c.name == "dataEsecuzione") c = Column{c.name, Type::Text, 10};
    }
    if (t.name == "Prodotti") t.columns << Column{"TER", Type::Double} << Column{"CodTipoCLI", Type::Long};
    out.push_back(t);
  }
  // The maker's old causal list and the copies of the catalogue's code tables.
  out.push_back({"causali", {{"TitoloMovF", Type::Text}, {"Azione", Type::Long}}, {}, {}});
  for (const QString& copia : kCopieCodiciCatalogo)
    out.push_back({copia, {{"key", Type::Long}, {"descr", Type::Text}}, {}, {}});
  return out;
}

}  // namespace

const std::vector<Table>& tabelleRilascioPrecedente() {
  static const std::vector<Table> tabelle = rilascioPrecedente();
  return tabelle;
}

QString dataVersione() {
  const auto r = mainDb().first("SELECT data FROM Versione WHERE cod = 1");
  return r ? r->text("data") : QString();
}

void aggiornaStruttura(const DatabasiImportazioni& importazioni) {
  aggTipologieUtente();
  aggMovProdRappCambio();
  aggRappCambioNulli();
  aggIncarichiCodOggetto8();
  aggAgendaIncontroAnno();
  aggAttivitaIncontroAnno();
  aggProfiliNote();
  aggTipologieUtenteCodMACRO();
  aggTipologieUtenteMACRO();
  aggMyConverti();
  aggMyConvertiPCT();
  eliminaMyConvertiSenzaProdotto();
  eliminaCausaliPrecedenti(importazioni);
  aggConsulentiNotaAltri();
  aggProdottiEscluso();
  aggMovimentiTipo();
  aggIndiciPersonali();
  aggPortafogliIndicePers();
  aggProdottiEsclusiTitoliStato();
  aggListePersonali();
  aggMovProdRateoCed();
  aggAllineamento();
  aggInfoProdotti();
  aggInfoTlxMotIndicizzate();
  aggMovProdScoperto();
  aggScopertoZero();
  aggAssetDate();
  aggControlliSalvataggio();
  aggIncarichiCodiceUnico();
  aggIndiciLetture();
}

void aggEscludiAggQuotidiani16() {
  step([](const db::Connection& cn) {
    if (!cn.tableExists("Accesso") || cn.columnExists("Accesso", "escludiAggQuot")) return;
    add(cn, "Accesso", {"escludiAggQuot"});
    cn.exec("UPDATE Accesso SET escludiAggQuot = Dorasquel");
  });
}

bool aggiorna15_16(const QString& codTerminaleCorrente) {
  if (ui::msgBox("Procedo all'aggiornamento tabelle del database in uso\rAssicurarsi che non ci siano altri utenti al lavoro",
                 ui::vbOKCancel) != ui::vbOK)
    return false;
  const QStringList altri = altriTerminaliAttivi(codTerminaleCorrente);
  if (!altri.isEmpty()) {
    ui::msgBox("Aggiornamento non eseguito: risultano al lavoro altri terminali (" + altri.join(", ") +
                   ").\rChiudere BRIXO sugli altri terminali e riavviare.\r"
                   "Un terminale chiuso senza uscire dal programma risulta al lavoro finché BRIXO non vi viene "
                   "riavviato e chiuso.",
               ui::vbExclamation);
    return false;
  }
  ui::HourglassGuard hourglass;
  aggStatoPortafo15();
  aggAgenda15();
  aggAttivitaIncarico15();
  aggMovProd15();
  aggDocContratto15();
  aggTipoDocContratto15();
  aggDocumento15();
  aggDocumentoProprietari15();
  aggTabParametri15();
  aggIncarichi15();
  aggIncarichiNomi15();
  aggIncaricoFunzioni15();
  aggIncaricoOggetto15();
  aggIncaricoQualifiche15();
  aggIncaricoStato15();
  aggIncaricoTipo15();
  aggIncaricoDoc15();
  aggPortafo15();
  aggIncaricoStatoPre15();
  aggTabParametriAltri15();
  aggLunghZeroCodice15();
  aggIncarichiPreContratto15();
  aggTabDatiAggiuntivi15();
  aggIncaricoOggettoXListBox15();
  aggProdottiFlagTLXMOT15();
  aggNomiTipoClass15();
  aggTipologieUtente();
  aggIncarichiCodiceUnico();
  return true;
}

}  // namespace schema
