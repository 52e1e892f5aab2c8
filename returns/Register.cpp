/*
 * Ties the windows of this module to the rest of the program by name. registerForms gives the form
 * registry one factory per window name and puts the reset of the shared state on two lists, while
 * cuciture describes, row by row, which window reaches which control or method of another. Both
 * work on plain strings, so the compiler doesn't notice a misspelt or renamed window or member: a
 * rename has to be carried through the factories and the seam rows by hand.
 */
#include "returns/Register.h"

#include "returns/State.h"
#include "returns/forms/Deptito.h"
#include "returns/forms/DeptitoREGPeriodo.h"
#include "returns/forms/AnalisiPerformance.h"
#include "returns/forms/GraficoTipoUtente.h"
#include "returns/forms/REG_Auto.h"
#include "returns/forms/analisiVarianza.h"
#include "returns/forms/analisiIndici.h"
#include "returns/forms/Ricporta.h"
#include "returns/forms/Rendieffe.h"
#include "returns/forms/RicportaPOPUP.h"
#include "returns/forms/calcolaTWRR.h"
#include "returns/forms/graficoGuadagnoREG.h"
#include "returns/forms/graficoRicPorta.h"
#include "shell/Hooks.h"
#include "shell/State.h"

namespace returns {

// Each lambda captures nothing and builds its window when the factory is run, so registering
// creates no window. The factory returns a bare pointer from new and keeps no copy of it. Calling
// this function twice would put resetState on the list a second time.
void registerForms() {
  forms::registerForm("Deptito", [] { return new Deptito; });
  forms::registerForm("DeptitoREGPeriodo", [] { return new DeptitoREGPeriodo; });
  forms::registerForm("calcolaTWRR", [] { return new calcolaTWRR; });
  forms::registerForm("graficoGuadagnoREG", [] { return new graficoGuadagnoREG; });
  forms::registerForm("REG_Auto", [] { return new REG_Auto; });
  forms::registerForm("Ricporta", [] { return new Ricporta; });
  forms::registerForm("AnalisiPerformance", [] { return new AnalisiPerformance; });
  forms::registerForm("Rendieffe", [] { return new Rendieffe; });
  forms::registerForm("RicportaPOPUP", [] { return new RicportaPOPUP; });
  forms::registerForm("analisiVarianza", [] { return new analisiVarianza; });
  forms::registerForm("graficoRicPorta", [] { return new graficoRicPorta; });
  forms::registerForm("GraficoTipoUtente", [] { return new GraficoTipoUtente; });
  forms::registerForm("analisiIndici", [] { return new analisiIndici; });
  // resetState goes on two separate lists and can run from either, so it must tolerate being run
  // repeatedly and on state that is already empty.
  shell::hooks().azzeraVarGlobali.push_back(resetState);
  shell::addStateReset(resetState);
}

// A row reads: window that reaches out, window reached, member. A true in fourth place marks a
// method to call, otherwise the member is a control or value. Many targets, such as Listban,
// scepop, MovProd and Calenda, are not registered by registerForms, so a row may name a window of
// another module. The vector is built anew at each call.
std::vector<forms::Seam> cuciture() {
  // Rows that stop after the third value take the defaults of Seam for the rest. The values are
  // positional, so a new field in the middle of Seam would shift the longer rows.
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
    for (const char* m : {"cmdTrovaFondi_Click", "mettiMovProdotto", "calcolaSaldoProdotti"})
      t.push_back({v, "MovProd", m, true});
    // The variance analysis and the charts of the composition.
    for (const char* c : {"lbDataRif", "codPort", "gridprodo"}) t.push_back({v, "analisiVarianza", c});
    for (const char* m : {"impostaDate", "ricalcolaPesi"}) t.push_back({v, "analisiVarianza", m, true});
    for (const char* c : {"txtPortafoglio", "txtData"}) t.push_back({v, "graficoRicPorta", c});
    t.push_back({v, "graficoRicPorta", "costruisci", true});
    for (const char* c : {"txtNome", "txtData"}) t.push_back({v, "GraficoTipoUtente", c});
    t.push_back({v, "GraficoTipoUtente", "Form_Activate", true});
  }
  // The return view fills the index analysis control by control, so a control renamed on
  // analisiIndici must be renamed here as well.
  for (const char* c : {"lbPortafoglio", "fraInfo", "txtCodPort", "txtDataFine", "txtValoreFinale", "lbSaldoCapInv",
                        "lbValGlobMerc", "lbValComplProd", "lbLiquidita", "txtGiorni", "lbCapInvMedioPer",
                        "lbGuadVirtuale", "lbSaldoCapInvDescr", "lbValGlobMercDescr", "lbGuadVirtualeDescr", "lbMWRR",
                        "dtpDataDA", "txtDataPrimoMov", "dtpDataA", "codIndiceMaster", "txtindicePers", "fraIndicePers"})
    t.push_back({"Deptito", "analisiIndici", c});
  for (const char* m : {"aggiornaCalcoli", "calcoli"}) t.push_back({"Deptito", "analisiIndici", m, true});
  // These three methods carry a fifth value of their own, which is why they stand outside the loop
  // above, whose rows leave it at the default.
  t.push_back({"Deptito", "analisiIndici", "avviaRivalu", true, 2});
  t.push_back({"Deptito", "analisiIndici", "avviaFreeRisk", true, 1});
  t.push_back({"Deptito", "analisiIndici", "caricaIndicePersonale", true, 1});
  // The comparison and the personal-index editor hand an index to each other.
  t.push_back({"IndiciPersonali", "analisiIndici", "riceviIndice", true, 3});
  t.push_back({"analisiIndici", "IndiciPersonali", "preparaModifica", true, 3});
  // The product return view: the views it goes back to, the cards it opens; the product pop-up
  // of the composition views and what it writes and calls on the return view.
  t.push_back({"Rendieffe", "scepop", "numero"});
  t.push_back({"Rendieffe", "Calenda", "cale"});
  // Close to the MovProd list of the composition views but not equal: codmovi appears just here,
  // lblInfo and fraPCT just there, and the methods differ too. Keep the lists apart.
  for (const char* c : {"codeBan", "dtap", "dtpDataDA", "txtPortafoglio", "codmovi", "lbl_codProdotto", "txtFondo",
                        "fradati"})
    t.push_back({"Rendieffe", "MovProd", c});
  for (const char* m : {"cmannu_Click", "mettiMovProdotto"}) t.push_back({"Rendieffe", "MovProd", m, true});
  for (const char* v : {"Rendieffe", "RicportaPOPUP"}) {
    t.push_back({v, "valoriProdotti", "cbScelta"});
    t.push_back({v, "valoriProdotti", "cercaValori", true, 2});
    t.push_back({v, "valoriProdotti", "Variazione10", true});
    t.push_back({v, "valoriProdotti", "generaGrafico", true});
  }
  t.push_back({"RicportaPOPUP", "tabValoriUnitari", "txtCodProd"});
  t.push_back({"RicportaPOPUP", "tabValoriUnitari", "lbDescrValore"});
  // Here Rendieffe is the window reached, while in the rows above it is the one reaching out: the
  // chain runs from a composition view to RicportaPOPUP, on to Rendieffe and from there to
  // MovProd.
  for (const char* c : {"dtpDataElaborazione", "fraTitolo", "codporta", "codprod", "fradati", "cmannu", "SS_AcqVen",
                        "cmrie"})
    t.push_back({"RicportaPOPUP", "Rendieffe", c});
  // The sixth value is needed here, so the fourth and fifth are spelled out although this row is
  // no method call.
  t.push_back({"RicportaPOPUP", "Rendieffe", "valuta", false, 0, true});
  t.push_back({"RicportaPOPUP", "Rendieffe", "predisponiForm", true});
  return t;
}

}  // namespace returns
