#pragma once
// The folders of an installation, each named here and nowhere else: the set-up
// (preparaInstallazione) makes them from this list, and every window finds the folder it
// proposes or looks in through the same names, in the same letter case.
//
//   program folder  RPTBRIXO    the report definitions           (Cartella::ReportBrixo)
//                   RPTDQ       the contract documents' reports  (Cartella::ReportDq)
//                   Temp        work files: the files of the imports, the contracts' PDFs
//                   MarketPro   the files exchanged with the analysis program
//                   DbBrixo     the working copies of a save     (Cartella::CopieLavoro)
//                   salvo       the saved copies of the main database (Cartella::Salvataggi)
//                   Aggiorna    the pack folder: the value packs while they download, the
//                               database sent to the site, the archive of "Salva DB"
//                               (Cartella::Pacchetti)
//                   Verificati  the archives checked before use: this account's alone, made
//                               when first used, never by the set-up
//   data folder     Documenti   the documents of the archive
//   data root       Aggiorna    the update folder: the archives of the automatic update
//                               (Cartella::Aggiornamenti)
//                   Loghi       the prints' logo, Logo.bmp
//
// The data root is the folder that holds the data folder ("/studio/dati" -> "/studio/"); a data
// folder right under the file-system root has none, and the data root's folders are then the
// program's current folder's (the program folder, where the program starts):
//   program /opt/brixo, data /studio/dati -> /studio/Aggiorna, /studio/Loghi
//   program /opt/brixo, data /dati        -> /opt/brixo/Aggiorna (the pack folder), /opt/brixo/Loghi
#include <QString>
#include <vector>

namespace shell {

enum class Cartella {
  ReportBrixo,
  ReportDq,
  Temp,
  MarketPro,
  CopieLavoro,
  Salvataggi,
  Pacchetti,
  Verificati,
  Documenti,
  Aggiornamenti,
  Loghi,
};

// The folder's own name: "RPTBRIXO", "Aggiorna", "salvo", ...
QString nomeCartella(Cartella c);

// Where the folders lie: the program folder, the data folder and the data root (a folder, with
// or without a final "/"; never empty).
struct Sedi {
  QString programma, dati, radice;
};
// The sites of an installation laid out with these two folders.
Sedi sediInstallazione(const QString& cartellaProgramma, const QString& cartellaDati);
// The sites of the running program: percorsoProgramma, percorsoDati (trimmed), cartellaRadice().
Sedi sediProgramma();

// The path of the folder, without a final separator. An existing folder of the same name in
// another letter case is found (as the old file system found it); else the name as listed.
QString percorsoCartella(Cartella c, const Sedi& sedi);
QString percorsoCartella(Cartella c);  // of the running program

// The folders the set-up makes: every one but Verificati.
const std::vector<Cartella>& cartelleInstallazione();

}  // namespace shell
