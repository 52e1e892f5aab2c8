#include "products/updates/Pacchetti.h"

#include <QDir>
#include <QVariantList>

#include "platform/forms/Forms.h"
#include "products/updates/Archivi.h"
#include "shell/Databases.h"
#include "shell/State.h"

namespace products::updates {

StatoPacchetti& statoPacchetti() {
  static StatoPacchetti s;
  return s;
}

void azzeraStatoPacchetti() { statoPacchetti() = StatoPacchetti{}; }

bool scaricaPacchetto(int n) {
  shell::ShellState& s = shell::state();
  StatoPacchetti& p = statoPacchetti();
  p.urlPacchetti[n] = indirizzoPacchetto(n);
  p.filePacchetti[n] = QDir(shell::cartellaPacchetti()).filePath(nomeArchivioPacchetto(n));
  QWidget* finestra = forms::load("AggiornaFile");
  if (!finestra) {
    s.erroreScarico = 1;
    return false;
  }
  forms::call(finestra, "scarica", {"BRIXO -- Aggiornamento archivi: " + shell::filePacchetto(n), n + 2});
  forms::unload("AggiornaFile");
  return s.erroreScarico == 0;
}

}  // namespace products::updates
