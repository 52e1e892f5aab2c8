#pragma once
// The shared variables of the program's frame, handed from window to window. Every
// other subsystem reads them; resetState() gives each test a clean start.
//
// Each shared variable has one owner: the subsystem whose rules define it keeps it in its
// own state (the current product and the stop request of a search are the valuation
// engine's: engine::state()). Every subsystem with a state adds its reset to the list that
// resetAllStates() walks, from its registration function:
//
//   shell::addStateReset(clients::resetState);
#include <QMap>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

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
  int attesaChiusa = 0;   // the main menu's wait frame: 0 still shown, -1 hidden

  // Data folder and main databases
  QString rigaConfig, unitaConfig, cartellaConfig, unitaScritta;
  QString percorsoDati, unitaDati, cartellaRadiceDati;
  QString percorsoDbBrixo, percorsoDbInUso;
  int suDbSalvato = 0;
  long contaUtente = 0;
  // The warnings of the databases' opening said in this run (the download helper missing, an
  // open-lock companion unusable or in a folder that locks nothing), each said once a run: a
  // reopening after a save or a repair is no start.
  QStringList avvisiDetti;

  // Workstation
  QString codTerminale, descrTerminale, ultimoPercorso, ultimoModello;
  // codTerminale and descrTerminale are those of the workstation's row in the main database,
  // found or added by this run (else the program folder's files told them: riconosciTerminale).
  bool terminaleRegistrato = false;
  // The workstation this run marked at work and the main database it marked it in, until it is
  // given back (rilasciaTerminale): empty before the registration and after.
  QString terminaleAlLavoro, databaseAlLavoro;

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
  // The captions of the named text items of the report nomeReport names, set with it by a print
  // that sets the labels of its report's header (shell::stampa).
  QMap<QString, QString> didascalieReport;
  // opzioniStampa[print][option], 1-based; an empty text is an option without a row.
  std::array<std::array<QString, 21>, 21> opzioniStampa;
  // opzioniStampa holds the options read at the start (caricaOpzioniStampa): the shutdown stores
  // them only then, so that a run ended before (a refused login) leaves them as they were.
  bool opzioniStampaCaricate = false;

  // Hand-over between windows
  QString valoreRitorno;
  QString formChiamante;
  int flagNavigazione = 0;
  QString codPortNavigazione, titoloPortNavigazione;
  QString codPortScelto, titoloPortScelto;

  // Picked items handed back by the pickers and dialogs
  QString codProdScelto, descrProdScelto, valutaProdScelto, isinProdScelto;
  QString codTipoScelto, descrTipoScelto, codGestoreScelto, descrGestoreScelto;
  QString codCategoriaScelta, descrCategoriaScelta;
  QString codNomeScelto, nomeScelto;
  QString codTipoDocScelto, descrTipoDocScelto, codPacScelto;
  QString dataRiferimentoPopup, flagMemorizzaPrezzo;
  int flagRedditoFisso = 0;  // 1 when the product last typed by tipoProdotto is fixed income

  // Header of the current portfolio (intestazionePortafoglio)
  QString tipoGestionePortCorrente, descrGestionePortCorrente;
  int codTipologiaPortCorrente = 0;
  QString descrTipologiaPortCorrente, consulentePortCorrente, nomeConsulentePortCorrente;
  QString collegamentiTrovati;  // the links of a name found by collegamentiNome

  // The date exchanged with the calendar picker, dd/mm/yyyy or empty
  QString dataCalendario;

  // Outcome of the last database save
  int riaperturaDb = 0;
  int salvataggioEseguito = 0;
  QString percorsoSalvataggio;
  // What the save removed from the save folder, the line its closing message adds (empty: none).
  QString notaSalvataggio;
};

ShellState& state();
void resetState();

// The full reset of a subsystem's shared state (tests start from it).
void addStateReset(std::function<void()> reset);
// The frame's own state, then every state added, in the order added.
void resetAllStates();

}  // namespace shell
