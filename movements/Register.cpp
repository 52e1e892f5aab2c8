#include "movements/Register.h"

#include "movements/forms/movBan.h"
#include "movements/forms/movimentiAUTO.h"
#include "movements/forms/pac.h"
#include "movements/forms/pacModifi.h"
#include "movements/forms/Scadenziario.h"

namespace movements {

void registerForms() {
  forms::registerForm("movBan", [] { return new movBan; });
  forms::registerForm("movimentiAUTO", [] { return new movimentiAUTO; });
  forms::registerForm("pac", [] { return new pac; });
  forms::registerForm("pacModifi", [] { return new pacModifi; });
  forms::registerForm("Scadenziario", [] { return new Scadenziario; });
}

std::vector<forms::Seam> cuciture() {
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
  for (const char* v : {"pac", "Scadenziario"}) {
    t.push_back({v, "Listban", "Bancapar"});
    t.push_back({v, "Fondi", "txtRicerca"});
    t.push_back({v, "Fondi", "SSC_Ricerca_Click", true});
  }
  return t;
}

}  // namespace movements
