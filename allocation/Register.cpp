#include "allocation/Register.h"

#include "allocation/State.h"
#include "allocation/forms/AssetAllocation.h"
#include "allocation/forms/AssetNote.h"
#include "allocation/forms/AssetNuovaComp.h"
#include "allocation/forms/ControlloDocumenti.h"
#include "allocation/forms/ListaProfili.h"
#include "allocation/forms/visualizzaAsset.h"
#include "allocation/forms/visualizzaComposizione.h"
#include "platform/forms/Forms.h"
#include "shell/Hooks.h"
#include "shell/State.h"

namespace allocation {

void registerForms() {
  forms::registerForm("ListaProfili", [] { return new ListaProfili; });
  forms::registerForm("ControlloDocumenti", [] { return new ControlloDocumenti; });
  forms::registerForm("AssetAllocation", [] { return new AssetAllocation; });
  forms::registerForm("AssetNote", [] { return new AssetNote; });
  forms::registerForm("AssetNuovaComp", [] { return new AssetNuovaComp; });
  forms::registerForm("visualizzaComposizione", [] { return new visualizzaComposizione; });
  forms::registerForm("visualizzaAsset", [] { return new visualizzaAsset; });
  shell::hooks().azzeraVarGlobali.push_back(resetState);
  shell::addStateReset(resetState);
}

std::vector<forms::Seam> cuciture() {
  // The proposal view: the pickers, the calendar and the composition windows it fills.
  std::vector<forms::Seam> t = {
      {"AssetAllocation", "Listban", "Bancapar"},
      {"AssetAllocation", "Fondi", "txtRicerca"},
      {"AssetAllocation", "Fondi", "SSC_Ricerca_Click", true},
      {"AssetAllocation", "Calenda", "cale"},
  };
  for (const char* c : {"codporta", "txtPortafoglio", "dtpDataRif"})
    t.push_back({"AssetAllocation", "visualizzaComposizione", c});
  // The composition picker hands a product to the proposal's element entry.
  for (const char* c : {"codporta", "txtCodProd", "txtFondo", "txtQuote", "txtImporto"})
    t.push_back({"visualizzaComposizione", "AssetAllocation", c});
  t.push_back({"visualizzaComposizione", "Listban", "Bancapar"});
  // Both composition windows hand their grid to the variance analysis, the new one its classes
  // to the charts.
  for (const char* v : {"visualizzaComposizione", "AssetNuovaComp"}) {
    for (const char* c : {"lbDataRif", "codPort", "gridprodo"}) t.push_back({v, "analisiVarianza", c});
    for (const char* m : {"impostaDate", "ricalcolaPesi"}) t.push_back({v, "analisiVarianza", m, true});
  }
  for (const char* c : {"txtNome", "txtData"}) t.push_back({"AssetNuovaComp", "GraficoTipoUtente", c});
  // The execution list fills a new movement of the product movements view.
  for (const char* c : {"lbl_codProdotto", "fraDati", "fraPCT", "codmovi", "modifi", "SS_Rendimenti", "txtImportoAcq",
                        "txtQuoteAcquistate", "txtQuoteVendute", "importoe", "importou", "cmdDatiAggiuntiviTLX",
                        "lbValAuto", "lbPrezzoNetto", "lbCorsoSecco", "chkCedDiv_0", "chkCedDiv_1", "lbValoriManuali",
                        "SS_lblQuoteVendute", "SS_lblQuoteAcquistate", "chkBlocca", "txtFondo", "txtKeyTestata",
                        "txtKeyElemento"})
    t.push_back({"visualizzaAsset", "MovProd", c});
  for (const char* m : {"cmannu_Click", "mettiMovProdotto", "canceda", "cercaQuotePrecedenti"})
    t.push_back({"visualizzaAsset", "MovProd", m, true});
  t.push_back({"visualizzaAsset", "MovProd", "calcValProd", true, 1});
  // The product movements view opens the list.
  t.push_back({"MovProd", "visualizzaAsset", "codporta"});
  t.push_back({"MovProd", "visualizzaAsset", "mettiTestata", true});
  return t;
}

}  // namespace allocation
