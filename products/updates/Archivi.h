#pragma once
// The update archives: their kinds, the dates their names carry, the folders they lie in
// locally and the addresses they are fetched from, and their unpacking.
//
// The maker publishes three kinds of archive, named by the update notice (shell::leggiAvviso):
//   PRBX230415   the products database Prodotti.mdb, dated 15/04/2023 (characters 5-10, yymmdd)
//   BX01230415   a new program, installed by the outside updater AggBX
//   PRQN230415   the daily values Quenta.mdb, merged by Velodrin
// and the eight value packs Prodotti000.rar .. Prodotti007.rar. A local archive is the item
// followed by ".rar"; the kind is told by the first characters, case-sensitively.
//
//   update folder  data root + "Aggiorna"      archives of the update window and the services
//   pack folder    program folder + "Aggiorna"  value packs being downloaded
//   private folder program folder + "Verificati" (0700) the checked copies (Firma.h)
//   address        the update site's base (setting) + "/Download/Brixo/" + item + ".rar"
//                  (packs: + "/Download/Brixo/Prodotti/" + "Prodotti000.rar")
#include <QDate>
#include <QString>

namespace products::updates {

enum class Tipo { Prodotti, Programma, Giornaliero };

// Whether an item or file name is of the kind (first characters, case-sensitive).
bool diTipo(const QString& nome, Tipo tipo);
// The date of an item or archive name; a name without a date throws db::Error 13.
QDate dataArchivio(const QString& nome);

// The update folder, the one every window looks in: the data root or the current folder
// (shell::cartellaRadice) followed by "Aggiorna", with no final separator.
// "/home/studio/dati" -> "/home/studio/Aggiorna". The pack folder is shell::cartellaPacchetti.
QString cartellaAggiornamenti();
// The private folder of the checked copies: the program folder followed by "Verificati".
QString cartellaVerificati();
// The newest archive of the kind in the update folder, as a file name with its ".rar", or an
// empty text when none: names are taken in name order and one replaces the current only when
// its date is strictly later (of equal dates the first wins). A name of the kind without a
// date throws db::Error 13.
QString archivioLocalePiuRecente(Tipo tipo);

// The address of a path of the update site: the base address followed by `percorso`; empty
// when the base address is not set.
QString indirizzoSito(const QString& percorso);
QString indirizzoArchivio(const QString& voce);  // .../Download/Brixo/<voce>.rar
QString nomeArchivioPacchetto(int n);            // "Prodotti000.rar" ..
QString indirizzoPacchetto(int n);               // .../Download/Brixo/Prodotti/Prodotti000.rar
// The extra certificate authority of the update site (a setting; empty: the system's only).
QString certificatoSito();

// Unpacks an archive of the kind into `cartella`: a products archive may hold Prodotti.mdb
// only, a daily archive Quenta.mdb only, the archive of pack n Prodotti<n>.mdb only, each name
// compared without regard to case and written as given here. Anything else (another name, a
// folder, a link, an absolute name or "..") refuses the archive, and nothing is written; so
// does an archive without the maker's signature beside it. What is unpacked is the checked
// private copy (copiaVerificata), removed afterwards when scompatta made it (a private copy
// handed in stays its caller's).
// Returns the names written; a failure throws db::Error 75 with the reason.
QStringList scompatta(const QString& archivio, const QString& cartella, Tipo tipo);
// The pack an archive's file name names ("Prodotti003.rar" -> 3), -1 for any other name.
int numeroPacchetto(const QString& archivio);
// Unpacks the archive of a pack (its number taken from the archive's name) into `cartella`.
// A pack of a day to come or earlier than its floor is refused (Firma.h); the day of the pack
// becomes the installed one in the products database before it is unpacked, and a pack whose
// day cannot be recorded is refused with the reason.
QStringList scompattaPacchetto(const QString& archivio, const QString& cartella);

}  // namespace products::updates
