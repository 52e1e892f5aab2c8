#pragma once
// The sample office of a new installation, made as brixo-setup makes it, with the databases open
// as the program opens them; every window is unloaded at the end. Made for the program's today,
// or for `oggi` when one is given: the day then stays fixed until the end.
#include "app/sample/UfficioEsempio.h"
#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "tests/support/Widgets.h"

#include <QAbstractButton>
#include "shell/Databases.h"
#include "shell/Oggi.h"
#include "shell/State.h"
#include "tests/support/Installation.h"

namespace sampletest {

struct Esempio {
  testsupport::TempInstallation inst{"Studio Esempio"};  // the office's name, as brixo-setup --ufficio stores it
  bool giornoFissato;
  explicit Esempio(const QDate& oggi = QDate()) : giornoFissato(oggi.isValid()) {
    if (giornoFissato) shell::impostaOggi(oggi);  // after the installation, which resets the clock
    sample::preparaUfficioEsempio(inst.programFolder(), inst.dataFolder());
    inst.openDatabases();
    shell::state().nomeUfficio = "Studio Esempio";
  }
  ~Esempio() {
    forms::unloadAll();
    if (giornoFissato) shell::impostaOggi(QDate());
  }
  static db::Connection principale() { return db::Connection(shell::cnDbBrixo); }
  static db::Connection prodotti() { return db::Connection(shell::cnProdotti); }
};

// The client card with name `cnom` found by its code.
inline QWidget* schedaCliente(qint64 cnom) {
  QWidget* f = forms::show("Nomins");
  forms::setControlText(f, "listanom", QString::number(cnom));
  testsupport::control<QAbstractButton>(f, "percod")->click();
  return f;
}

}  // namespace sampletest
