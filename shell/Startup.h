#pragma once
// The program's start: from nothing to the main menu.

namespace shell {

// Runs the start-up. When it returns without programEnded(), the main menu is shown and
// the event loop runs the program.
void Main();

// Recreates the report database rapp2000.mdb from its template rapBrixo.mdb.
void copiaRapporti();

// The settings file holds the recovery secret and the database password: found readable or
// writable by anyone but its owner, it is made its owner's alone (0600) and the log of events
// says so. Run by the start before anything is read from it.
void proteggiImpostazioni();

}  // namespace shell
