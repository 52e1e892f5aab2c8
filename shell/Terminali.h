#pragma once
// The list of the office's workstations (`terminali` of the main database): renaming,
// deleting and switching every flag off.
#include <QString>
#include <QStringList>
#include <vector>

namespace db {
class Connection;
}

namespace shell {

// What the list shows of a workstation: its flag off; on, its program at work (this program, or
// another that holds its presence, or one whose presence cannot be told); or on, left so by a
// program that is gone (killed, the machine switched off, a flag that came back with a restored
// database).
enum class StatoTerminale { Spento, Acceso, NonChiuso };

struct Terminale {
  QString nuterm;
  QString descr;
  int accspe = 0;
  StatoTerminale stato = StatoTerminale::Spento;
};

// The workstations at work on the main database open on `cn` but `tranne`, by name (the
// description, else the identifier), in list order: those marked at work (`accspe` on) whose
// program still holds its presence on that database (shell/Workstation.h). A row left at work
// by a program that is gone (killed, the machine switched off) does not count; one whose
// presence cannot be told (db::Presence::Unknown) does. Throws db::Error.
QStringList terminaliAlLavoro(const db::Connection& cn, const QString& tranne);

// Who else is at work on the main database file `database`, as the save and the restore tell
// it, read on a read-only connection of its own: the workstations at work but `tranne`
// (terminaliAlLavoro; none when the file has no `terminali` or cannot be read); whether the
// file could not be read because another program holds it (busy, or held by another user);
// and, while workstations are marked at work and the companion of the presences cannot be
// used (db::presenceUsable: a link to /dev/null, a folder, a file that cannot be opened in its
// place), what to mend: those rows are then counted by their mark alone, whether their program
// runs or not.
struct AltriAlLavoro {
  QStringList terminali;
  bool occupato = false;
  QString presenze;  // db::presenceMessage, empty while the presences can be seen
};
AltriAlLavoro altriAlLavoro(const QString& database, const QString& tranne);
// In list order: by `cod`, then in the order the rows were added, each with its state as the
// presences on the main database tell it now.
std::vector<Terminale> elencoTerminali();
bool esisteTerminale(const QString& nuterm);
void cancellaTerminale(const QString& nuterm);
// Sets the name, without surrounding blanks, in a transaction. False when there is no such
// workstation. Throws db::Error (rolled back); a blank name ("Devi fornire un nome!") or one
// longer than 16 characters is a refused value (db::Error::isRefusedValue).
bool rinominaTerminale(const QString& nuterm, const QString& nome);
// Sets every flag to 0, one transaction per row. Returns the number of rows; throws db::Error
// at the first failure, the rows before it staying at 0.
int spegniTerminali();

}  // namespace shell
