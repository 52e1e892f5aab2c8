#pragma once
// The program's start: from nothing to the main menu.

namespace shell {

// Runs the start-up. When it returns without programEnded(), the main menu is shown and
// the event loop runs the program.
void Main();

// Recreates the report database rapp2000.mdb from its template rapBrixo.mdb.
void copiaRapporti();

}  // namespace shell
