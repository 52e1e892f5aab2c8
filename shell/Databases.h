#pragma once
// The database files of the program and their shared connections:
//   cnDbconfig (Dbconfig.mdb), cnRapp2000 (rapp2000.mdb), cnDbBrixo (dbBrixo.mdb in the data folder),
//   cnProdotti (Prodotti.mdb) and cnProdotti000..cnProdotti007 (value packs),
//   cnConverti (Converti.mdb) and cnCausali (CAUSALI.mdb), opened only while needed.
// The second-interface twins of the old program (dbDbBrixo, ...) are the same connections.
#include <QString>

namespace shell {

inline constexpr const char* cnDbBrixo = "cnDbBrixo";
inline constexpr const char* cnDbconfig = "cnDbconfig";
inline constexpr const char* cnRapp2000 = "cnRapp2000";
inline constexpr const char* cnProdotti = "cnProdotti";
inline constexpr const char* cnConverti = "cnConverti";
inline constexpr const char* cnCausali = "cnCausali";
QString cnPacchetto(int n);  // "cnProdotti000" .. "cnProdotti007"
QString filePacchetto(int n);  // "Prodotti000.mdb" ..

// Reads Config.dat into rigaConfig, unitaConfig, cartellaConfig and the data-folder variables.
// Returns false when Config.dat cannot be read.
bool leggiConfig();
// The main database that Config.dat names now (as leggiConfig sets percorsoDbBrixo), the shared
// variables left as they are.
QString dbBrixoConfigurato();
// The data folder as a path of this system: a drive prefix and backslashes of an older
// Config.dat are turned into a plain path.
QString percorsoDaConfig(const QString& cartella);
// The data root of a data folder: the folder that holds it, with a final "/"; empty when the
// data folder sits right under the file-system root. "/home/studio/dati" -> "/home/studio/".
QString radiceDati(const QString& percorsoDati);
// Where the program keeps what lives beside the data folder (the logos, the update folder): the
// data root (cartellaRadiceDati), or the current folder when it is empty.
QString cartellaRadice();
// The pack folder: the program folder followed by "Aggiorna".
QString cartellaPacchetti();

// Opens the configuration, report and main databases and registers the workstation. A new
// session: nobody is logged in (contaUtente 0) until the login. Its warnings (the download
// helper missing, an open other programs cannot see) are said once a run, so that opening
// again after a save or a repair repeats none; once the main database is open the running
// marker says "X" (again, after the repair's shutdown wrote "N"). The ends it chooses itself,
// or the user chooses in its dialogs (the database held elsewhere, "Esco e chiudo il
// programma senza fare niente", the configuration left through "Rientra"), write the
// clean-end marker: the next start takes none of them for a run cut short.
void apridb();
// The same, after a save that closed the databases and left them closed ("Salva Db" declined
// while others work, or stopped before it saved): the session goes on, its user still logged in
// (contaUtente kept), so that the manager keeps his rights and the exit is recorded at the end;
// a workstation whose row went meanwhile is registered again under its name, without asking.
void riapridb();

void apriProdotti();
void apriPacchettoProdotti(int n);
void chiudiProdotti();
void chiudiPacchettoProdotti(int n);

bool apriConverti();
bool apriCausali();
void chiudiConverti();
void chiudiCausali();
void creaCausali();

}  // namespace shell
