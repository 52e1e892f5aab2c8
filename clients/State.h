#pragma once
// The shared variables of the client registry and its reference tables, handed from window
// to window: the built-in month and province tables, the results of the municipality
// lookups, the municipality picked, the current name and the advisors held in memory.
// resetState() gives each test a clean start.
#include <QString>
#include <array>
#include <vector>

namespace clients {

// One advisor of the in-memory table that pickers and fee computations read.
struct ConsulenteInMemoria {
  QString cod;  // "9999" on the closing row
  QString nome;  // "XXXX" on the closing row
  double tariint = 0;
  double tariest = 0;
};

struct ClientsState {
  // Built-in tables, filled once at start-up by caricaMesiProvince().
  std::array<QString, 13> nomiMesi;                        // slot 0 "Gennaio" .. 11 "Dicembre"; 12 empty
  std::array<std::array<QString, 2>, 121> tabellaProvince;  // abbreviation, chief-town codcomu

  // Results of the municipality lookups (datiComune, cercaCapoluogoProvincia).
  QString descrComuneTrovato, codComuneTrovato, capComuneTrovato, provComuneTrovato, codCittaTrovata;

  // The municipality picked in Riccomu; an empty name means nothing was chosen.
  QString descrComuneScelto, provComuneScelto, capComuneScelto, codComuneScelto;

  // The code of the name loaded in a client card (or linked to the advisor selected); 0: none.
  long codNomeCorrente = 0;

  // The answer of the envelope options dialog Bustemit: 0 "OK", 999 "Annulla".
  long esitoBusta = 0;

  // The advisors in `seque` order, closed by the row "9999" "XXXX" (caricaConsulenti()).
  std::vector<ConsulenteInMemoria> tabellaConsulenti;
};

ClientsState& state();
void resetState();

}  // namespace clients
