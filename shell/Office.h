#pragma once
// The office row of `Accesso`: its name and the installation's two switches.
#include <QString>

namespace shell {

void leggiFlagEdizione();
void impostaContrattiPDF(int value);
QString nomeStudio();  // the office name untrimmed, "?" without the row

}  // namespace shell
