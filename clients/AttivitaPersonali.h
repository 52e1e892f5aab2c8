#pragma once
// The personal activities `Attper` a name can carry, listed in `seque` order; codes 1 to 150,
// the lowest free one for a new activity.
#include <QString>
#include <optional>
#include <vector>

namespace clients {

struct AttivitaPersonale {
  int cod = 0;
  QString descr;
};

inline constexpr int kMaxCodiceAttivita = 150;

// Reads every activity by `seque` and rewrites `seque` as 10, 20, 30 ... in that order, in one
// transaction; a row that cannot be read throws db::Error and renumbers nothing.
std::vector<AttivitaPersonale> caricaAttivitaPersonali();
// The lowest code from 1 to 150 that has no row; 150 when all are in use.
int codiceLiberoAttivita();
// Adds an activity (description trimmed) under the lowest free code, chosen inside the
// insert's transaction, last in the list (`seque` 22222). Returns the code. Throws db::Error:
// 3022 with its own message when all 150 codes are in use; a refused value for a blank
// description ("Manca la descrizione") or one longer than its column.
int inserisciAttivitaPersonale(const QString& descr);
bool esisteAttivitaPersonale(int cod);
// Changes the description (trimmed). Throws db::Error, refusing values as the insertion does.
void modificaAttivitaPersonale(int cod, const QString& descr);

// The names that carry an activity: none, one (with its surname and first name) or more.
struct UsoAttivita {
  int nomi = 0;  // 0, 1 or 2 (two or more)
  QString cog, nom;
};
UsoAttivita usoAttivitaPersonale(int cod);
void cancellaAttivitaPersonale(int cod);

}  // namespace clients

namespace clients {
// The description (trimmed) of the activity whose code is the number in `cod`; "" when none.
QString descrAttPer(const QString& cod);
}  // namespace clients
