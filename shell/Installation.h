#pragma once
// Lays out a working installation: the program folder with its files, templates and
// databases made from the schema definitions, and the data folder with the main database.
//
//   <program>/Config.dat          "C:" + the data folder
//   <program>/Confscr.dat         "N"
//   <program>/Brixo.ini           installation settings: this installation's own recovery
//                                 code, factors and bound, drawn at random
//   <program>/rapBrixo.mdb, Dbconfig.mdb, Prodotti.mdb, Prodotti000..007.mdb, Converti.mdb,
//             CAUSALI-VUOTO.MDB
//   <program>/RPTBRIXO, RPTDQ, Temp, MarketPro, DbBrixo, salvo, Aggiorna
//   <program>/FormatoTracciato.txt ... the texts the user reads (documenti), replaced by each set-up
//   <data>/dbBrixo.mdb, <data>/Documenti
//   <data root>/Aggiorna, Loghi   beside the data folder (shell/Cartelle.h names every folder)
#include <QString>
#include <QStringList>

namespace shell {

struct Installazione {
  QString cartellaProgramma;
  QString cartellaDati;
  QString nomeUfficio = "Studio";
  QString cartellaReport;  // report definitions to copy into RPTBRIXO/RPTDQ; empty: none
  QString velodrin;        // the daily values merge program, copied as "Velodrin"; empty: none
  QStringList documenti;   // texts the user reads, copied into the program folder under their names
};

// What brixo-setup lays out with these two folders: the report definitions and the texts the
// user reads (imports/doc: the formats of the import files), each from the sources it is built
// from. The tests' installations are laid out from it too.
Installazione installazioneBrixo(const QString& cartellaProgramma, const QString& cartellaDati);

// Creates what is missing; an existing file is left as it is. Throws db::Error or
// std::runtime_error with an Italian description.
void preparaInstallazione(const Installazione& inst);

}  // namespace shell
