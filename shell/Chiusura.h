#pragma once
// The program never stays alive without a window: when its last window closes (by its close
// box, Escape or its own exit) and no other window takes its place, the orderly shutdown runs
// (chiudiProgramma) and the program ends, as the main menu's "Chiudi" ends it.
namespace shell {

// Watches the program's windows from now on; main() calls it once before its event loop.
void sorvegliaUltimaFinestra();
// Runs the orderly shutdown when no window is visible and the program has not ended yet.
// True when it ended the program.
bool chiudiSenzaFinestre();

}  // namespace shell
