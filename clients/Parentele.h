#pragma once
// The kinships a holder of a portfolio may have with the account holder (`Parentele`).
#include <QString>
#include <vector>

namespace clients {

struct Parentela {
  int codice = 0;
  QString descrizione;  // as stored
};

// Every kinship, by description (whatever the codes). Throws db::Error.
std::vector<Parentela> elencoParentele();

}  // namespace clients
