#pragma once
// Config.dat names the data folder: one line, two drive characters immediately followed by
// the folder ("C:/srv/brixo/dati"). The drive characters are kept as written but play no
// part in the path on this system.
#include <QString>

namespace shell {

// The drive characters a new installation writes, and a writer that found none to keep.
inline constexpr const char* kUnitaConfigNuova = "C:";

// Rewrites Config.dat with one line (through a temporary file and a rename).
bool scriviConfig(const QString& line);

// Points Config.dat at the saved copy in the program folder's "salvo", keeping the real
// data folder in Configcp.dat, and ends the program. The line keeps the drive characters of
// the line it replaces ("D:/srv/dati" -> "D:" + the program folder + "/salvo"). When either
// file cannot be written it says so (messaggioConfigNonScritto), Config.dat keeps the real
// data folder and it returns false.
bool passaADbSalvato();
// "Impossibile scrivere Config.dat nella cartella del programma: la Configurazione non è
// cambiata."
QString messaggioConfigNonScritto(const QString& file);

}  // namespace shell
