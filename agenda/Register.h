#pragma once
#include <vector>

#include "platform/forms/Forms.h"

namespace agenda {

// Registers the agenda's windows by name: Agenda, AgendaInsAppu, TabAttivita, AgendaNote,
// AttivitaNote.
void registerForms();
// What the agenda's windows write into and call on other windows by name (the seam contract).
std::vector<forms::Seam> cuciture();

}  // namespace agenda
