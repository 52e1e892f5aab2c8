/*
 * Makes the movement windows known to the rest of the program by name and declares how views reach
 * into one another. registerForms ties each form name to a function that creates the window, and
 * cuciture returns one flat list of forms::Seam records: the view that acts, the view acted on,
 * and the control, method or variable concerned. The records of the product movements view are
 * built apart in cucitureMovProd and appended at the end. All names are plain strings that the
 * compiler does not check, so renaming a form or one of its members means changing its entries
 * here too.
 */
#include "movements/Register.h"

#include "movements/forms/MovProd.h"
#include "movements/forms/MovProdCalcAUTO.h"
#include "movements/forms/MovProdDettaglio.h"
#include "movements/forms/MovProdDettaglioTLX.h"
#include "movements/forms/MovSosp.h"
#include "movements/forms/movBan.h"
#include "movements/forms/movimentiAUTO.h"
#include "movements/forms/pac.h"
#include "movements/forms/pacModifi.h"
#include "movements/forms/Scadenziario.h"
#include "shell/State.h"

namespace movements {

// Nothing is built at this point: each function creates a new window when it is called, so
// registering costs no database access or window.
void registerForms() {
  forms::registerForm("movBan", [] { return new movBan; });
  forms::registerForm("movimentiAUTO", [] { return new movimentiAUTO; });
  forms::registerForm("MovSosp", [] { return new MovSosp; });
  forms::registerForm("pac", [] { return new pac; });
  forms::registerForm("pacModifi", [] { return new pacModifi; });
  forms::registerForm("Scadenziario", [] { return new Scadenziario; });
  forms::registerForm("MovProd", [] { return new MovProd; });
  forms::registerForm("MovProdDettaglio", [] { return new MovProdDettaglio; });
  forms::registerForm("MovProdDettaglioTLX", [] { return new MovProdDettaglioTLX; });
  forms::registerForm("MovProdCalcAUTO", [] { return new MovProdCalcAUTO; });
  forms::registerForm("MovProdCalcAUTOTLX", [] { return new MovProdCalcAUTOTLX; });
  // The detail dialogs' public variables outlive their windows, not the session.
  shell::addStateReset([] {
    // Assigning an empty value puts every variable back to its default and needs no open dialog,
    // since variabili() is called on the class.
    MovProdDettaglio::variabili() = {};
    MovProdDettaglioTLX::variabili() = {};
  });
}

namespace {

// The product movements view: what the views that drive it write and call, and what it
// writes and calls on the views it opens.
std::vector<forms::Seam> cucitureMovProd() {
  // The fourth value is true for a method that is called and left out for a control. The fifth is
  // set to 1 for calcValProd alone, and the sixth is true for a public variable.
  std::vector<forms::Seam> t = {
      {"MovProd", "Listban", "Bancapar"},
      {"MovProd", "scepop", "numero"},
      {"MovProd", "visualizzaAsset", "codporta"},
      {"MovProd", "visualizzaAsset", "mettiTestata", true},
      {"MovProd", "tlxDatiAggiuntivi", "txtCodProd"},
      {"MovProd", "tlxDatiAggiuntivi", "lbDataTLX"},
      {"MovProd", "tlxDatiAggiuntivi", "aggiornaDati", true},
      {"MovProd", "Rendieffe", "predisponiForm", true},
      {"Rendieffe", "MovProd", "txtValoreDopoOp"},
      {"Rendieffe", "MovProd", "cmdCalcolaValProd_Click", true},
      {"visualizzaAsset", "MovProd", "calcValProd", true, 1},
  };
  for (const char* c : {"fraTitolo", "dtpDataElaborazione", "fradati", "codporta", "codprod"})
    t.push_back({"MovProd", "Rendieffe", c});
  // MovSosp fills these controls of the product movements view; the methods it calls there are
  // listed near the end of this function.
  for (const char* c : {"codmovi", "lbl_codProdotto", "txtFondo", "fradati", "modifi", "codeBan", "dtap", "dtpDataDA",
                        "txtPortafoglio", "cmannu"})
    t.push_back({"MovSosp", "MovProd", c});
  for (const char* c : {"txtKeyTestata", "txtKeyElemento", "importoe", "importou", "txtQuoteAcquistate",
                        "txtQuoteVendute", "fraPCT", "txtImportoAcq", "txtImportoRimborso"})
    t.push_back({"visualizzaAsset", "MovProd", c});
  // The two detail dialogs share the names in this loop, so each name yields two records, one per
  // dialog. What only one of them has follows after the loop.
  for (const char* d : {"MovProdDettaglio", "MovProdDettaglioTLX"}) {
    // From the dialog back to the view, so these are the view's own names: its txtbolli is the
    // counterpart of the dialog's txtBolliDettaglio in the next list.
    for (const char* c : {"txtbolli", "txtspese", "txtcommissioni", "txtimposte", "txtCambio", "txtPrzUnitValuta",
                          "txtCorsoSeccoDett", "lbValoreProdottoMan", "txtflagMemPrz", "SSC_Dettaglio"})
      t.push_back({d, "MovProd", c});
    // The opposite direction, from the view to the dialog. A control added to one dialog only must
    // not go here, because the record would be made for the other as well.
    for (const char* c : {"txtBolliDettaglio", "txtSpeseDettaglio", "txtCommissioniDettaglio", "txtImposteDettaglio",
                          "txtCodProd", "txtData", "txtRappCambio", "lbQuoteAcqVend", "lbImportoAcqVend", "fraAcqVend",
                          "lbImportoDettaglioDescr", "lbQuoteDettaglio", "lbImportoTotaleDettaglio",
                          "lbImportoDettaglio", "lbPrezzoUnitarioDettaglio", "chkMemorizzaPrz", "fraDettaglio",
                          "SSC_Annulla", "SSC_Conferma"})
      t.push_back({"MovProd", d, c});
    // The false and the 0 only fill the fourth and fifth places, so that the last true marks a
    // variable and not a method.
    for (const char* v : {"flag", "quoteIniziali", "importoIniziale"}) t.push_back({"MovProd", d, v, false, 0, true});
  }
  // Of the dialogs listed here, this one alone writes txtRateoCed, which is why the name stays out
  // of the shared loop.
  t.push_back({"MovProdDettaglioTLX", "MovProd", "txtRateoCed"});
  for (const char* c : {"lbPrzUnit"}) t.push_back({"MovProd", "MovProdDettaglio", c});
  for (const char* c : {"txtC", "lbRateoCedola", "txtCorsoSecco", "lbCorsoSeccoValuta", "lbCorsoSeccoDescr",
                        "lbRateoCedDescr", "lbCorsoSeccoAUTO", "lbRateoCedolaAUTO", "lbPrezzUnitDescr",
                        "lbPrezzoUnitarioDettaglioAUTO", "lbCorsoSeccoValutaDESCR", "lbCorsoSeccoValutaAUTO",
                        "lbRateoCedValutaDESCR", "lbRateoCedolaValuta", "lbRateoCedolaValutaAUTO",
                        "lbPrzUnitValutaAUTO", "lbPrzUnitValutaDESCR"})
    t.push_back({"MovProd", "MovProdDettaglioTLX", c});
  // A variable, with the last value true; calcolaDettagli on the next line is a method, with the
  // fourth value true.
  t.push_back({"MovProd", "MovProdDettaglioTLX", "swDaAutomatico", false, 0, true});
  t.push_back({"MovProd", "MovProdDettaglioTLX", "calcolaDettagli", true});
  // The automatic calculation: what MovProd writes and calls, what the dialogs write back.
  for (const char* d : {"MovProdCalcAUTO", "MovProdCalcAUTOTLX"}) {
    for (const char* c : {"fraDettaglio", "txtData", "txtCodProd", "txtBolliDettaglio", "txtSpeseDettaglio",
                          "txtCommissioniDettaglio", "txtImposteDettaglio"})
      t.push_back({"MovProd", d, c});
    // Results written back to the view. The units are missing here because only MovProdCalcAUTO
    // writes them; they have their own line further down.
    for (const char* c : {"txtbolli", "txtspese", "txtcommissioni", "txtimposte", "txtCambio", "importoe", "importou",
                          "lbValoreProdottoMan", "SSC_Dettaglio"})
      t.push_back({d, "MovProd", c});
    t.push_back({"MovProd", d, "calcolaAuto", true});
    t.push_back({"MovProd", d, "calcolaCambio", true});
  }
  // Controls that the view reaches in MovProdCalcAUTO and not in its TLX counterpart, whose own
  // list follows.
  for (const char* c : {"lbAcqVendCalcolatoDescr", "lbValutaProd", "lbImportoDettaglio", "lbAcqVendDescr",
                        "lbAcqVendCalcolato", "lbAcqVend", "txtPrezzoUnitarioDettaglio", "lbRappCambioAUTO",
                        "txtPrezzoUnitarioDettaglioValuta", "lbPrezzoUnitarioDettaglioAUTO"})
    t.push_back({"MovProd", "MovProdCalcAUTO", c});
  // The two automatic dialogs take different variables: flagAV and flagIQ here, flag and
  // quoteIniziali in the TLX one.
  for (const char* v : {"flagAV", "flagIQ"}) t.push_back({"MovProd", "MovProdCalcAUTO", v, false, 0, true});
  for (const char* c : {"txtRappCambio", "txtC", "lbQuoteAcqVend", "lbImportoAcqVend", "fraAcqVend",
                        "lbImportoDettaglioDescr", "lbQuoteDettaglio", "SSC_Rientra"})
    t.push_back({"MovProd", "MovProdCalcAUTOTLX", c});
  for (const char* v : {"flag", "quoteIniziali"}) t.push_back({"MovProd", "MovProdCalcAUTOTLX", v, false, 0, true});
  t.push_back({"MovProd", "MovProdCalcAUTOTLX", "calcolaAutomatici", true});
  for (const char* c : {"txtQuoteAcquistate", "txtQuoteVendute"}) t.push_back({"MovProdCalcAUTO", "MovProd", c});
  for (const char* c : {"txtPrzUnitValuta", "txtCorsoSeccoDett", "txCorsoSeccoAutomatico", "txtRateoNettoAutomatico"})
    t.push_back({"MovProdCalcAUTOTLX", "MovProd", c});
  // A record holds for one pair of views, so mettiMovProdotto is repeated for each view that calls
  // it: MovSosp, visualizzaAsset and Ricporta.
  for (const char* m : {"canceda", "Carica", "mettiMovProdotto"}) t.push_back({"MovSosp", "MovProd", m, true});
  for (const char* m : {"cmannu_Click", "canceda", "cercaQuotePrecedenti", "mettiMovProdotto"})
    t.push_back({"visualizzaAsset", "MovProd", m, true});
  for (const char* m : {"cmdTrovaFondi_Click", "mettiMovProdotto"}) t.push_back({"Ricporta", "MovProd", m, true});
  t.push_back({"Ricporta", "MovProd", "lblInfo"});
  return t;
}

}  // namespace

std::vector<forms::Seam> cuciture() {
  // movBan and Deptito act on each other, so the pair appears in both orders: here movBan is the
  // one that acts, and the loops below list what Deptito does to movBan.
  std::vector<forms::Seam> t = {
      {"movBan", "movimentiAUTO", "fraPort"},
      {"movBan", "movimentiAUTO", "codPort"},
      {"movBan", "movimentiAUTO", "lbData"},
      {"movBan", "Deptito", "codeban"},
      {"movBan", "Deptito", "Bancapar"},
      {"movBan", "Deptito", "Command2_Click", true},
      {"movBan", "Deptito", "canceda", true},
      {"movBan", "Listban", "Bancapar"},
      {"movBan", "scepop", "numero"},
  };
  // The global return view lists a portfolio's cash movements through the view.
  for (const char* c : {"codporta", "Bancapar", "lblGestione", "lblProfilo", "lblConsulente", "txtCodGestione",
                        "cbStatoRicerca", "lbAperto"})
    t.push_back({"Deptito", "movBan", c});
  for (const char* m : {"Command5_Click", "canceda", "mettimovi", "mettimoviTMP", "riordimoviTMP", "riportadatiGriglia",
                        "calcolaTotali", "aggiornaSaldoTOTALE"})
    t.push_back({"Deptito", "movBan", m, true});
  // The savings plans: the plan handed to its movements, the pickers and the product card.
  for (const char* c : {"txtDescrizione", "txtData", "txtNrRate", "txtFreq", "txtImporto", "txtImportoPrerata",
                        "txtDataPrerata", "fraDescrizione"})
    t.push_back({"pac", "pacModifi", c});
  // Both views use the same two pickers, so the loop gives three records for each view, six in
  // all.
  for (const char* v : {"pac", "Scadenziario"}) {
    t.push_back({v, "Listban", "Bancapar"});
    t.push_back({v, "Fondi", "txtRicerca"});
    // Writing the search text and starting the search are separate records, because the first
    // concerns a control and the second a method.
    t.push_back({v, "Fondi", "SSC_Ricerca_Click", true});
  }
  const std::vector<forms::Seam> prodotti = cucitureMovProd();
  // Copies the records behind those already in the list, which stay in their order.
  t.insert(t.end(), prodotti.begin(), prodotti.end());
  return t;
}

}  // namespace movements
