#pragma once
// Steps of the start-up and shutdown that other subsystems own. The frame cannot link
// them (they stand on it), so each owner hands its procedure over from its registration
// function, which the program calls at start. A step nobody handed over does nothing.
#include <QString>
#include <functional>
#include <vector>

namespace shell {

struct Hooks {
  // Built-in tables loaded after the login, in this order.
  std::function<void()> caricaMesiProvince;          // months and provinces
  std::function<void()> caricaTabelleRivalutazione;  // revaluation indices
  std::function<void()> caricaElencoTabelle;         // table names of the main database
  std::function<void()> caricaPeriodiPacchetti;      // value-pack periods
  std::function<void()> caricaTabelle;               // rate tables and coupon indices
  // The in-memory advisor table, loaded once the main menu shows.
  std::function<void()> caricaConsulenti;
  // Product data maintenance: downloads and unpacks a missing value pack (n = 0..7), leaving
  // the outcome in erroreScarico (0 done, 1 failed); true when it succeeded.
  std::function<bool(int)> scaricaPacchetto;

  // The main menu's reset of the shared variables, at every load: besides the frame's own,
  // each subsystem whose variables windows hand to each other adds the reset of its own.
  std::vector<std::function<void()>> azzeraVarGlobali;
  // Backup: saves the main database with its checks, showing its progress in "seqsal"; sets
  // riaperturaDb, salvataggioEseguito and percorsoSalvataggio of the shared state.
  std::function<void()> savedb;
  // Backup: a restore of the main database (the file named) cut short is finished or undone;
  // run by the start before the main database opens.
  std::function<void(const QString& database)> riprendiRipristino;
  // Product data maintenance: with mode 0, true when fixed-income products in use have
  // incomplete bond data (the list is then shown by the window "elencoProdRFNulli").
  std::function<bool(int modo, long chiave)> controllaProdottiRF;

  // Product data maintenance: the main menu's hidden button runs the weekly fill of early 2019
  // and then its import (each ends with its own message).
  std::function<void()> valoriSettimanali;
  // Imports: the administrator's collection of the movement descriptions of the statement
  // Temp/importaAltri.txt into the delivered causal-code table of Converti.mdb; it shows its
  // own closing or error message (imports/CausaliTracciato.h).
  std::function<void()> preparaTracciatoMovimenti;
};

Hooks& hooks();

}  // namespace shell
