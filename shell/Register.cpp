#include "shell/Register.h"

#include "platform/forms/Forms.h"
#include "shell/forms/Calenda.h"
#include "shell/forms/MainWindow.h"
#include "shell/forms/Percgene.h"
#include "shell/forms/Seqsal.h"
#include "shell/forms/Viewer.h"
#include "shell/forms/TabelleGen.h"

namespace shell {

void registerForms() {
  forms::registerForm("Menugen", [] { return new Menugen; });
  forms::registerForm("Percgene", [] { return new Percgene; });
  forms::registerForm("seqsal", [] { return new Seqsal; });
  forms::registerForm("Viewer", [] { return new Viewer; });
  forms::registerForm("TabelleGen", [] { return new TabelleGen; });
  forms::registerForm("Calenda", [] { return new Calenda; });
}

}  // namespace shell
