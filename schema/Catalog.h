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
// Of the main database: personal Prodotti, ValoriProdPers, InfoProdotti, infoTlxMot, Banche,
// TipologieUtente(MACRO), personal lists and indices.
std::vector<Table> main();
// Of the products database: Prodotti, ValoriProdotti, UltDataAgg, currencies, indices, bond data
// and the code tables.
std::vector<Table> catalogue();
std::vector<Table> valuePack();  // ValoriProdotti, UltDataAgg of a value pack
std::vector<Table> converter();  // CONVERTI, causali of Converti.mdb
}  // namespace products
namespace clients {
std::vector<Table> main();  // nomi, nomiagg, nomiindr, TipiClassificazione, comuni, professioni, Attper, Consulenti
// The standard footer note of the asset print (advisor 1's NotaAsset), UTF-8.
extern const char* const kNotaAssetStandard;
}  // namespace clients
namespace portfolios {
std::vector<Table> main();  // Portafogli, portNom, StatoPort, Tipologie, Noteport, Qualifiche, Parentele
}  // namespace portfolios
namespace movements {
std::vector<Table> main();  // ProdottiMovimenti, PCT, Movimenti, pac
}  // namespace movements
namespace returns {
std::vector<Table> main();  // Deptito
}  // namespace returns
namespace allocation {
std::vector<Table> main();  // Profili, Asset, AssetElementi
}  // namespace allocation
namespace mandates {
std::vector<Table> main();  // Incarichi, IncarichiNomi and their code tables, ContrattoTipoDoc, ContrattoDoc
}  // namespace mandates
namespace agenda {
std::vector<Table> main();  // Agenda, Attivita, TipoAttivita, AttivitaCod
}  // namespace agenda
namespace documents {
std::vector<Table> main();  // Documenti, CartelleDoc
}  // namespace documents
namespace imports {
std::vector<Table> main();    // myConverti
std::vector<Table> causal();  // causali of CAUSALI.mdb
// The synonym under which bank statements name the repurchase-agreement pseudo-product.
inline constexpr const char* kTitoloPCT = "PRONTI CONTRO TERMINE EUR";
}  // namespace imports
namespace upgrades {
std::vector<Table> main();  // IncarichiDocumenti, Allineamento
}  // namespace upgrades
namespace backup {
std::vector<Table> saveList();  // Termsalv of dblista.mdb
}  // namespace backup
namespace reports {
std::vector<Table> staging();  // staging tables of rapBrixo.mdb: stagruppo, movban
}  // namespace reports

}  // namespace schema::catalog
