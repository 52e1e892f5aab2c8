/*
 * Fills the Nulls of a fixed list of tables with neutral values chosen by the declared column
 * type. riparaValoriNulli opens one connection and hands each table to riparaTabella, which
 * updates it column by column in a transaction. Failures are collected rather than thrown, at
 * three levels: column, table and whole database. The list lives in a global that must be loaded
 * before it is read.
 */
#include "backup/Riparazione.h"

#include "backup/Copie.h"

namespace backup {
namespace {

QStringList g_elenco;

// The order here is the order of the repair, and so of the failures reported.
const QStringList kTabelle = {
    "Accesso", "Agenda", "Asset", "AssetElementi", "Attivita", "AttivitaCod", "Attper", "Banche",
    "CartelleDoc", "Chiavi", "Comuni", "Consulenti", "ContrattoDoc", "ContrattoTipoDoc", "Deptito", "Documenti",
    "Incarichi", "IncarichiDocumenti", "IncarichiFunzioni", "IncarichiNomi", "IncarichiOggetto",
    "IncarichiQualifiche", "IncarichiStato", "IncarichiTipo", "IndiciPersonaliDetail", "IndiciPersonaliMaster",
    "infoTlxMot", "ListePersonaliDetail", "ListePersonaliMaster", "Movimenti", "nomi", "nomiagg", "nomiindr",
    "Noteport", "pac", "Parametri", "Parentele", "PCT", "Portafogli", "portNom", "Prodotti", "ProdottiMovimenti",
    "ProdottiVariati", "professioni", "Profili", "Qualifiche", "Statoport", "Terminali", "TipiClassificazione",
    "TipoAttivita", "Tipologie", "TipologieUtente", "TipologieUtenteMACRO", "Ufficio", "ValoriProdPers",
    "Versione"};

void riparaTabella(const db::Connection& cn, const QString& tabella, std::vector<db::Error>& errori) {
  const schema::Table* t = schema::findTable(schema::DbFile::Main, tabella);
  if (!t || !cn.tableExists(tabella)) {
    errori.emplace_back(3078, "Il motore di database non trova la tabella di input o la query '" + tabella + "'.");
    return;
  }
  // A column the schema declares but the file lacks is skipped without an error.
  const QStringList presenti = cn.columns(tabella);
  db::Transaction tx(cn);
  for (const schema::Column& c : t->columns) {
    const auto valore = valoreNeutro(c);
    if (!valore || !presenti.contains(c.name, Qt::CaseInsensitive)) continue;
    // Caught for each column, so a refused update does not keep the others from being committed.
    // An error of the transaction itself leaves the function and is recorded by riparaValoriNulli.
    try {
      cn.exec("UPDATE " + db::quoteId(tabella) + " SET " + db::quoteId(c.name) + " = ? WHERE " +
                  db::quoteId(c.name) + " IS NULL",
              {*valore});
    } catch (const db::Error& e) {
      errori.push_back(e);
    }
  }
  tx.commit();
}

}  // namespace

const QStringList& elencoTabelle() { return g_elenco; }
// Gives -1 until the list is loaded.
int ultimoIndiceTabelle() { return static_cast<int>(g_elenco.size()) - 1; }
void caricaElencoTabelle() { g_elenco = kTabelle; }

std::optional<QVariant> valoreNeutro(const schema::Column& c) {
  switch (c.type) {
    case schema::Type::Double:
    case schema::Type::Long:
    case schema::Type::Short: return QVariant(0);
    case schema::Type::Text: return QVariant(QString(c.size, ' '));
    // Empty but not null, unlike QString().
    case schema::Type::Memo: return QVariant(QString(""));
    default: return std::nullopt;
  }
}

std::vector<db::Error> riparaValoriNulli(const QString& database) {
  std::vector<db::Error> errori;
  // Covers a call made before the list was loaded at start.
  if (g_elenco.isEmpty()) caricaElencoTabelle();
  try {
    Connessione c("riparazione", database, false);
    for (const QString& tabella : g_elenco) {
      // A table that fails as a whole adds one error, and the loop goes on to the next.
      try {
        riparaTabella(c.cn(), tabella, errori);
      } catch (const db::Error& e) {
        errori.push_back(e);
      }
    }
  } catch (const db::Error& e) {
    // The database cannot be opened: every table is reported.
    for (int i = 0; i < g_elenco.size(); ++i) errori.push_back(e);
  }
  return errori;
}

}  // namespace backup
