#pragma once
// Which tables each database file holds. Each subsystem keeps its own tables in a file of
// schema/tables/ and adds them here.
#include <vector>

#include "schema/Schema.h"

namespace schema::catalog {

std::vector<Table> mainTables();
std::vector<Table> configTables();
std::vector<Table> reportTables();
std::vector<Table> productsTables();
std::vector<Table> valuePackTables();
std::vector<Table> converterTables();
std::vector<Table> causalTables();
std::vector<Table> saveListTables();
std::vector<Table> dailyTables();

// Tables of each subsystem, one function per file of schema/tables/.
namespace shell {
std::vector<Table> main();    // chiavi, terminali, Accesso, Parametri, Versione, Ufficio
std::vector<Table> config();  // versione, opsta
}  // namespace shell
namespace products {
std::vector<Table> catalogue();  // Prodotti, ValoriProdotti, UltDataAgg of the products database
std::vector<Table> valuePack();  // ValoriProdotti, UltDataAgg of a value pack
std::vector<Table> converter();  // CONVERTI, causali of Converti.mdb
// Prodotti, ValoriProdPers, InfoProdotti, infoTlxMot, TipologieUtente(MACRO), ListePersonaliDetail,
// IndiciPersonaliMaster/Detail of the main database
std::vector<Table> main();
}  // namespace products
namespace movements {
std::vector<Table> main();  // ProdottiMovimenti, PCT, Movimenti, pac
}  // namespace movements
namespace portfolios {
std::vector<Table> main();  // Portafogli, portNom
}  // namespace portfolios
namespace returns {
std::vector<Table> main();  // Deptito
}  // namespace returns
namespace allocation {
std::vector<Table> main();  // AssetElementi
}  // namespace allocation
namespace imports {
std::vector<Table> causal();  // causali of CAUSALI.mdb
}  // namespace imports

}  // namespace schema::catalog
