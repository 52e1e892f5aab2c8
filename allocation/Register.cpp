#include "allocation/Register.h"

#include "allocation/State.h"
#include "allocation/forms/AssetAllocation.h"
#include "shell/Hooks.h"
#include "shell/State.h"

namespace allocation {

void registerForms() {
  shell::hooks().azzeraVarGlobali.push_back(resetState);
  shell::addStateReset(resetState);
  forms::registerForm("AssetAllocation", [] { return new AssetAllocation; });
}

std::vector<forms::Seam> cuciture() {
  std::vector<forms::Seam> t = {
      {"AssetAllocation", "Listban", "Bancapar"},
      {"AssetAllocation", "Fondi", "txtRicerca"},
      {"AssetAllocation", "Fondi", "SSC_Ricerca_Click", true},
      {"AssetAllocation", "Calenda", "cale"},
  };
  for (const char* c : {"codporta", "txtPortafoglio", "dtpDataRif"})
    t.push_back({"AssetAllocation", "visualizzaComposizione", c});
  // The composition picker writes the pick into the element entry.
  for (const char* c : {"codporta", "txtcodProd", "txtFondo", "txtQuote", "txtImporto"})
    t.push_back({"visualizzaComposizione", "AssetAllocation", c});
  return t;
}

}  // namespace allocation
