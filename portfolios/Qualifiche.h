#pragma once
// The qualifications of the holders of a portfolio (`Qualifiche`): code 1 is the account
// holder ("Intestatario").
#include <QString>
#include <vector>

namespace portfolios {

struct Qualifica {
  int codice = 0;
  QString descrizione;  // as stored
};

// Every qualification, by `seque` and then by description. Throws db::Error.
std::vector<Qualifica> elencoQualifiche();

}  // namespace portfolios
