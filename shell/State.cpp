/*
 * Holds the frame's single shared state and the list of resets that other subsystems add to it.
 */
#include "shell/State.h"

#include "shell/Log.h"
#include "shell/Oggi.h"

#include <vector>

namespace shell {
namespace {
ShellState g_state;

// Created on first use, so a reset can be added even during static initialisation.
std::vector<std::function<void()>>& resets() {
  static std::vector<std::function<void()>> r;
  return r;
}
}  // namespace

ShellState& state() { return g_state; }
void resetState() { g_state = ShellState{}; }

void addStateReset(std::function<void()> reset) { resets().push_back(std::move(reset)); }

void resetAllStates() {
  resetState();
  impostaOggi(QDate());
  impostaAdesso(QTime());
  ricordaUtenteCollegato(0, QString());
  for (const auto& reset : resets()) reset();
}

}  // namespace shell
