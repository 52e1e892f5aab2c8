#pragma once
// The entries of the choice lists of the mandate card and of the qualification and function
// pickers: one per row of the table, its text and its key (the list's item data).
#include <QString>
#include <vector>

namespace mandates {

struct Voce {
  QString testo;  // trimmed
  qint64 dato = 0;
};

// The card's lists, each by Seque: objects, types, states (IncarichiOggetto, IncarichiTipo,
// IncarichiStato: descr and key) and advisors (Consulenti: nome and cod).
struct VociScheda {
  std::vector<Voce> oggetti, tipi, stati, consulenti;
};
VociScheda vociScheda();
std::vector<Voce> vociOggetti();

// The pickers' lists, by Seque and then by description.
std::vector<Voce> vociQualifiche();  // IncarichiQualifiche
std::vector<Voce> vociFunzioni();    // IncarichiFunzioni

}  // namespace mandates
