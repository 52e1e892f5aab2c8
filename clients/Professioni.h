#pragma once
// The professions `professioni`: a profession of persons (dino "N") or of companies ("D"),
// listed in `seque` order; codes 1 to 150, the lowest free one for a new profession.
#include <QString>
#include <vector>

namespace clients {

struct Professione {
  int codpro = 0;
  QString prof, profrid, dino;
};

struct ElencoProfessioni {
  std::vector<Professione> righe;  // persons first, then companies, each in `seque` order
  bool troncato = false;           // more than the list holds (299)
};

inline constexpr int kMaxRigheProfessioni = 299;
inline constexpr int kMaxCodiceProfessione = 150;
inline constexpr int kSequenzaNuovaRiga = 22222;

// Reads every profession (persons first, then companies, each by `seque`) and rewrites
// `seque` as 10, 20, 30 ... in that order, all in one transaction; at most 299 rows are read
// and renumbered. A row that cannot be read throws db::Error and renumbers nothing.
ElencoProfessioni caricaProfessioni();
// The lowest code from 1 to 150 that has no row; 150 when all are in use.
int codiceLiberoProfessione();
// Adds a profession under the lowest free code, chosen inside the insert's transaction, last
// in its kind (`seque` 22222); an empty short description is stored as a blank. Returns the
// code. Throws db::Error: 3022 with its own message when all 150 codes are in use; a refused
// value (db::Error::isRefusedValue) for a blank description ("Manca la descrizione") or a
// text longer than its column.
int inserisciProfessione(const QString& prof, const QString& profrid, const QString& dino);
bool esisteProfessione(int codpro);
// Changes the texts and the kind; the code and the order stay. Throws db::Error, refusing
// values as the insertion does.
void modificaProfessione(int codpro, const QString& prof, const QString& profrid, const QString& dino);
// True while a name of the registry has this profession.
bool professioneInUso(int codpro);
void cancellaProfessione(int codpro);

}  // namespace clients
