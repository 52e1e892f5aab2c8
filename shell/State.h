#pragma once
// The shared variables of the program's frame, handed from window to window. Every
// other subsystem reads them; resetState() gives each test a clean start.
#include <QString>
#include <array>

namespace shell {

inline constexpr const char* versioneProgramma = "01.6";
inline constexpr const char* dataVersioneProgramma = "19-02-19";

struct ShellState {
  // Start-up
  QString percorsoProgramma;  // the program folder, with a trailing "/"
  int schermoPiccolo = 0;     // -1 on a screen at most 1,024 pixels wide
  long orarioAvvio = 0;       // seconds after midnight at start
  int invioInCorso = 0;
  int aggiornamentoInCorso = 0;
  int erroreScarico = 0;
  std::array<int, 11> pacchettoAperto{};  // entry n: -1 when value pack n is open
  int attesaChiusa = -1;

  // Data folder and main databases
  QString rigaConfig, unitaConfig, cartellaConfig, unitaScritta;
  QString percorsoDati, unitaDati, cartellaRadiceDati;
  QString percorsoDbBrixo, percorsoDbInUso;
  int suDbSalvato = 0;
  long contaUtente = 0;

  // Workstation
  QString codTerminale, descrTerminale, ultimoPercorso, ultimoModello;

  // Products database and value packs
  QString ultDataAggProdotti, dataInizioProdotti;
  std::array<QString, 8> ultDataAggPacchetto, dataInizioPacchetto;

  // Office and print settings
  QString nomeUfficio, flagDorasquel, flagEscludiAggQuot;
  int contrattiInPDF = 0;
  QString stampaIntestaRiga1, stampaIntestaRiga2, stampaIntestaRiga3;
  QString stampaDatiConsuRiga1, stampaDatiConsuRiga2, stampaDatiConsuRiga3, stampaDatiConsuRiga4;
  QString stampaPiedeRiga1, stampaPiedeRiga2;
  QString percorsoLogo, nomeReport;
  // opzioniStampa[print][option], 1-based; an empty text is an option without a row.
  std::array<std::array<QString, 21>, 21> opzioniStampa;

  // Hand-over between windows
  QString valoreRitorno;
  QString formChiamante;
  int flagNavigazione = 0;
  QString codPortNavigazione, titoloPortNavigazione;
  QString codPortScelto, titoloPortScelto;

  // Product lookups
  int flagRedditoFisso = 0;  // 1 when the product last typed by tipoProdotto is fixed income
};

ShellState& state();
void resetState();

}  // namespace shell
