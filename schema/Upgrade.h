#pragma once
// The upgrade chains that bring an older main database to the current definitions.
// Every step works through the shared main-database connection (cnDbBrixo); a few read
// the products database (cnProdotti) and one cleans the causal codes (cnCausali).
//
// A step either finds its change already made and does nothing, or makes it whole: each
// step runs in one transaction, so a step that fails leaves the database as it was and
// the chain goes on with the next one. A database created from the current definitions
// is therefore left unchanged by every chain, but for the upkeep that runs at every start
// (empty values set to 0, the synonyms of the imports, the old causal codes).
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

#include "schema/Schema.h"

namespace db {
class Connection;
}

namespace schema {

// What the start-up chain needs of the program's frame: the openers of the causal-code
// database (cnCausali) and of the conversion database (cnConverti), with their messages.
// Without them the cleanup of the old causal codes is left out.
struct DatabasiImportazioni {
  std::function<bool()> apriCausali;
  std::function<bool()> apriConverti;
  std::function<void()> chiudiCausali;
  std::function<void()> chiudiConverti;
};

// Run at every start, after the built-in tables, before the main menu. Reports nothing but
// a failure of the cleanup of the old causal codes (one transaction: all titles or none) and
// the mandate codes held by more than one mandate, which keep the unique index of the codes
// from being made (every row is kept; the index comes at the first start without them);
// the one failure it lets through (db::Error) is that of adding the advisors' column
// NotaAltri, which the start-up reports before it ends the program.
void aggiornaStruttura(const DatabasiImportazioni& importazioni = {});

// Run by the opening of the databases when the main database has its version row.
void aggEscludiAggQuotidiani16();

// The version the version upgrade starts from: what it brings forward to kSchemaVersion.
inline constexpr const char* kVersionePrecedente = "01.5";

// How a main database made before the current definitions may differ from a new one, for
// the code that must tell a database of this program from any other (the restore of a copy):
//   - the columns the chains add to `table` where the table exists already: an older
//     database may lack them, and no other column of the definitions (ignores case;
//     colonneAggiunte("Movimenti") -> {"tipo"}). Kept in step with the chains: the upgrade
//     tests build their older database from this list and check that the chains bring it to
//     the definitions;
//   - the tables the chains create where a database lacks them (tabelleNuove);
//   - the whole of a main database as release kVersionePrecedente made it
//     (tabelleRilascioPrecedente): every table of the current definitions but the new ones,
//     without the columns the chains add and without the indexes they make (those over an added
//     column, and those a step makes once over the rows, which a database of that release may
//     lack: the indexes of the checks of a saved copy, of the reads, the mandates' unique code),
//     with the earlier shape of the columns whose type changed (the proposal dates of Asset were
//     texts), the columns the chains take away (TER and CodTipoCLI of Prodotti), and the tables
//     the definitions no longer have: the maker's old causal list `causali` (read at every start,
//     never taken away) and the copies of the catalogue's code tables (taken away by the
//     start-up chain). Its default rows are those of the definitions, without the added columns.
//   - the named indexes a step makes once over the rows a database holds (indiciDiPasso), as
//     soon as their table and columns are there; a unique one waits while the rows repeat its
//     key (the mandates' codes), so a database brought up to date may still lack it then.
//   - the earlier shapes of a named index of `table` (its name in the definitions) that the
//     start-up chain makes again where a database holds one: a database saved before the
//     index took a column holds it so until its next start. The holders' index of the
//     movements held five columns before the units each movement moved:
//     formePrecedentiIndice("ProdottiMovimenti", "prodPortData")
//       -> {codprod, codport, datope DESC, key DESC, quoteDopoOp}
QStringList colonneAggiunte(const QString& table);
const QStringList& tabelleNuove();
const std::vector<Table>& tabelleRilascioPrecedente();
struct IndiceDiPasso {
  const char* tabella;  // as the definitions name them: {"Incarichi", "codice"} is Incarichi_codice
  const char* indice;
};
std::vector<IndiceDiPasso> indiciDiPasso();
std::vector<Index> formePrecedentiIndice(const QString& table, const QString& index);

// The version upgrade from 01.5 to 01.6, asked for by the main menu. It asks for
// confirmation, and refuses to start while another workstation is marked at work in
// `terminali`. Returns false when it did not run (Cancel, or refused): the caller then
// ends the program without its clean-end marker. Three steps let their failure through
// (db::Error): the check of the mandates' contract documents, the bond mark of the
// personal products and the classification of the names; the upgrade then stops there
// and the version row must be left as it was.
bool aggiorna15_16(const QString& codTerminaleCorrente);

// True when every mandatory contract-document model (ContrattoDoc of kind 1 or 2) has a
// document filed for the mandate (Documenti.keyIncarico and keyDocContratto); false as well
// when there is no such model. The version upgrade's check of every mandate, on `cn`.
bool documentiObbligatoriCompleti(const db::Connection& cn, const QVariant& keyIncarico);

// `data` of the row cod = 1 of `Versione` in the main database; "" when the row is
// missing or the date empty. Throws db::Error when the table cannot be read.
QString dataVersione();

}  // namespace schema
