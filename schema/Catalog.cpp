/*
 * Builds the table list of each database file from the functions the subsystems supply, a new
 * vector at each call. schema::tables calls them once and keeps the results; createDatabase then
 * creates and fills the tables in list order.
 */
#include "schema/Catalog.h"

namespace schema::catalog {
namespace {
// `more` is taken by value, so its tables can be moved out instead of copied.
void append(std::vector<Table>& to, std::vector<Table> more) {
  for (Table& t : more) to.push_back(std::move(t));
}
}  // namespace

std::vector<Table> mainTables() {
  std::vector<Table> t;
  append(t, shell::main());
  append(t, products::main());
  append(t, clients::main());
  append(t, portfolios::main());
  append(t, movements::main());
  append(t, allocation::main());
  append(t, mandates::main());
  append(t, agenda::main());
  append(t, documents::main());
  append(t, returns::main());
  append(t, imports::main());
  append(t, upgrades::main());
  return t;
}

std::vector<Table> configTables() { return shell::config(); }

std::vector<Table> reportTables() { return reports::staging(); }

std::vector<Table> productsTables() { return products::catalogue(); }

std::vector<Table> valuePackTables() { return products::valuePack(); }

std::vector<Table> converterTables() { return products::converter(); }

std::vector<Table> causalTables() { return imports::causal(); }

std::vector<Table> saveListTables() { return backup::saveList(); }

// A daily file is created with no tables.
std::vector<Table> dailyTables() { return {}; }

}  // namespace schema::catalog
