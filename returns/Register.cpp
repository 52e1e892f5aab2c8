#include "returns/Register.h"

#include "returns/State.h"
#include "returns/forms/Deptito.h"
#include "returns/forms/DeptitoREGPeriodo.h"
#include "returns/forms/AnalisiPerformance.h"
#include "returns/forms/REG_Auto.h"
#include "returns/forms/Ricporta.h"
#include "returns/forms/calcolaTWRR.h"
#include "returns/forms/graficoGuadagnoREG.h"
#include "shell/Hooks.h"
#include "shell/State.h"

namespace returns {

void registerForms() {
  forms::registerForm("Deptito", [] { return new Deptito; });
  forms::registerForm("DeptitoREGPeriodo", [] { return new DeptitoREGPeriodo; });
  forms::registerForm("calcolaTWRR", [] { return new calcolaTWRR; });
  forms::registerForm("graficoGuadagnoREG", [] { return new graficoGuadagnoREG; });
  forms::registerForm("REG_Auto", [] { return new REG_Auto; });
  forms::registerForm("Ricporta", [] { return new Ricporta; });
  forms::registerForm("AnalisiPerformance", [] { return new AnalisiPerformance; });
  shell::hooks().azzeraVarGlobali.push_back(resetState);
  shell::addStateReset([] {
    resetState();
    impostaOggi(QDate());
  });
}

std::vector<forms::Seam> cuciture() {
  std::vector<forms::Seam> t = {
      {"Deptito", "Listban", "Bancapar"},
      {"Deptito", "scepop", "numero"},
      {"Ricporta", "REG_Auto", "Bancapar"},
      {"Ricporta", "REG_Auto", "dtap"},
      {"Ricporta", "REG_Auto", "codporta"},
      {"Ricporta", "REG_Auto", "datarif"},
      {"Ricporta", "REG_Auto", "mettiREG", true},
  };
  // The composition and performance views: the product pop-up and the movements view.
  for (const char* v : {"Ricporta", "AnalisiPerformance"}) {
    for (const char* c : {"txtcodProd", "txtDescr", "txtValuta", "txtPortafoglio", "txtdataap", "txtCodPort",
                          "txtdatarif", "txtIsin"})
      t.push_back({v, "RicportaPOPUP", c});
    for (const char* c : {"codeBan", "lblInfo", "dtap", "dtpDataDA", "txtPortafoglio", "lbl_codProdotto", "txtFondo",
                          "fradati", "fraPCT"})
      t.push_back({v, "MovProd", c});
    for (const char* m : {"cmdTrovaFondi_Click", "mettiMovProdotto"}) t.push_back({v, "MovProd", m, true});
  }
  for (const char* c : {"lbPortafoglio", "fraInfo", "txtCodPort", "txtDataFine", "txtValoreFinale", "lbSaldoCapInv",
                        "lbValGlobMerc", "lbValComplProd", "lbLiquidita", "txtGiorni", "lbCapInvMedioPer",
                        "lbGuadVirtuale", "lbSaldoCapInvDescr", "lbValGlobMercDescr", "lbGuadVirtualeDescr", "lbMWRR",
                        "dtpDataDA", "txtDataPrimoMov", "dtpDataA", "codIndiceMaster", "txtindicePers", "fraIndicePers"})
    t.push_back({"Deptito", "analisiIndici", c});
  for (const char* m : {"aggiornaCalcoli", "calcoli"}) t.push_back({"Deptito", "analisiIndici", m, true});
  t.push_back({"Deptito", "analisiIndici", "avviaRivalu", true, 2});
  t.push_back({"Deptito", "analisiIndici", "avviaFreeRisk", true, 1});
  t.push_back({"Deptito", "analisiIndici", "caricaIndicePersonale", true, 1});
  return t;
}

}  // namespace returns
