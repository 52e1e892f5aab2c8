#pragma once
// The program never stays without a window. Leaving a view (its close box, Escape or its own
// exit) with no other window taking its place brings back the main menu; only the main menu's
// "Chiudi" and its close box end the program, through the backup question.
namespace shell {

// Watches the program's windows from now on; main() calls it once before its event loop.
void sorvegliaUltimaFinestra();
// When no window is visible and the program has not ended: shows the main menu again, or,
// when it cannot be shown, runs the orderly shutdown (chiudiProgramma) and ends the program.
// True when it ended the program.
bool chiudiSenzaFinestre();

}  // namespace shell
