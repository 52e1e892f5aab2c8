#pragma once
// How the long upkeep runs of the products report their progress, without a window: the
// caller hands the steps it wants (the main menu's system-update frame, the administrator
// panel, nothing in a benchmark); a step left empty does nothing. A run reports every product
// it goes through; the windows' steps show the latest figures at the pace of window events
// (db::eventsDue), and the last ones when the run ends.
#include <QString>
#include <functional>

namespace products {

// The main menu's system-update frame "fraInfo".
struct Avanzamento {
  std::function<void()> mostra;                          // the frame made visible
  std::function<void(const QString&)> info;              // lblInfo
  std::function<void(const QString&)> riepilogo;         // lblRiepilogo
  std::function<void(const QString&)> percentuale;       // DownloadProgress, a whole number as text
  std::function<void()> fine;                            // its "Rientra" enabled
  std::function<void()> eventi;                          // pending window events let run

  void Mostra() const { if (mostra) mostra(); }
  void Info(const QString& t) const { if (info) info(t); }
  void Riepilogo(const QString& t) const { if (riepilogo) riepilogo(t); }
  // counter / rows x 100, rounded to a whole number: 1 of 3 -> "33", 2 of 3 -> "67".
  void Percentuale(long contatore, long righe) const;
  void Fine() const { if (fine) fine(); }
  void Eventi() const { if (eventi) eventi(); }
};

// No progress at all: for the decisions of a run taken again inside its write transaction,
// where no window event may run.
const Avanzamento& senzaAvanzamento();

// The main menu's frame, reached by name; the menu is loaded without showing when it is not
// (its load hides the frame, empties lblInfo and sets lblRiepilogo to "Attendere prego...").
// Pending events run with user input held, so that no click starts a save meanwhile.
Avanzamento avanzamentoMenugen();

// The administrator panel's progress: ProgressBar1's maximum, lblInfo and DownloadProgress
// (and lbCont, the products read by the statistics run).
struct AvanzamentoPannello {
  std::function<void(int)> massimo;
  std::function<void(const QString&)> info;
  std::function<void(int)> avanza;
  std::function<void()> eventi;
  std::function<void(const QString&)> conteggio;

  void Conteggio(const QString& t) const { if (conteggio) conteggio(t); }

  void Massimo(int n) const { if (massimo) massimo(n); }
  void Info(const QString& t) const { if (info) info(t); }
  void Avanza(int i) const { if (avanza) avanza(i); }
  void Eventi() const { if (eventi) eventi(); }
};

// The panel `pannello` (a loaded window's name), reached by name.
AvanzamentoPannello avanzamentoPannello(const QString& pannello);

}  // namespace products
