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

// Reads every activity by `seque` and rewrites `seque` as 10, 20, 30 ... in that order.
std::vector<AttivitaPersonale> caricaAttivitaPersonali();
// The lowest code from 1 to 150 that has no row; 150 when all are in use.
int codiceLiberoAttivita();
// Adds an activity (description trimmed) under the lowest free code, last in the list
// (`seque` 22222). Returns the code. Throws db::Error.
int inserisciAttivitaPersonale(const QString& descr);
bool esisteAttivitaPersonale(int cod);
// Changes the description (trimmed). Throws db::Error.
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
