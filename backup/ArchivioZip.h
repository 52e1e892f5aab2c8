#pragma once
// The zip archive of the main database in use and its sending by e-mail (the window Zipdb),
// without the window.
//
// The archive holds one entry, the database file under its own name, with the comment
// "archivio: " and the database's full path; the archive's comment is "Salvataggio archivi in: "
// and the archive's folder. The mail goes through the desktop's mail program (xdg-email, a
// program of the system): recipient the support address, subject "BRIXO.MDB di: " and the office
// name, the archive attached; the user sends it from the mail program's own window.
//
//   cartellaArchivio("/home/studio/Aggiorna/zipbrixo.zip") -> "/home/studio/Aggiorna"
//   conEstensione("/tmp/copia") -> "/tmp/copia.zip";  conEstensione("/tmp/copia.ZIP") -> "/tmp/copia.ZIP.zip"
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace backup {

// The path up to its last separator, without it; `attuale` when there is none.
QString cartellaArchivio(const QString& percorso, const QString& attuale);
// ".zip" appended unless the path ends with it (case counting).
QString conEstensione(const QString& percorso);
// The list of a folder's archives: name, date "dd-mm-yy", time "hh:mm:ss", size "###,###,###"
// (empty for 0); files whose name ends with ".zip" (case counting), hidden ones left out.
std::vector<QStringList> righeArchivi(const QString& cartella);

// Packs `database` into `archivio` (an older one replaced): a copy of it taken under its shared
// lock (db::copyConsistent) into the program's Temp, checked, packed, removed. Empty on success,
// else the cause (a damaged database is not packed).
QString creaArchivio(const QString& archivio, const QString& cartella, const QString& database,
                     const std::function<void(int)>& avanzamento = {});

// The program the mail goes through, and its arguments.
inline constexpr const char* kProgrammaPosta = "xdg-email";
QStringList argomentiPosta(const QString& archivio, const QString& nomeUfficio);
// Starts the mail program; false when it is missing or does not start.
bool inviaPosta(const QString& archivio, const QString& nomeUfficio);
// "Modulo di libreria inesistente!!\r\n\r\nScarica e installa le librerie dal sito:\r\n" + site.
QString messaggioModuloMancante();

}  // namespace backup
