#include "movements/Register.h"

#include "movements/forms/MovProd.h"
#include "movements/forms/movBan.h"
#include "movements/forms/movimentiAUTO.h"

namespace movements {

void registerForms() {
  forms::registerForm("movBan", [] { return new movBan; });
  forms::registerForm("movimentiAUTO", [] { return new movimentiAUTO; });
  forms::registerForm("MovProd", [] { return new MovProd; });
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
  return t;
}

}  // namespace movements
