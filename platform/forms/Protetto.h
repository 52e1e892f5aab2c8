#pragma once
// Runs a command of a window reached from an event (a click, a box left): a database failure it
// does not report itself is shown with the save-failure message ("Errore nr. 3146 ...", or the
// busy message while another workstation holds the file), and the window goes on; nothing
// reaches the event loop.
//
//   connect(percod_, &QPushButton::clicked, this, [this] { protetto([this] { percod_Click(); }); });
#include <utility>

#include "platform/db/Db.h"
#include "platform/db/Messaggi.h"
#include "platform/ui/Ui.h"

namespace forms {

template <class Comando>
void protetto(Comando&& comando) {
  try {
    std::forward<Comando>(comando)();
  } catch (const db::Error& e) {
    ui::setHourglass(false);
    ui::msgBox(db::saveErrorText(e));
  }
}

// Connects a signal of `sorgente` to a member of `finestra`, run through protetto().
template <class Sorgente, class Segnale, class Finestra>
void collega(Sorgente* sorgente, Segnale segnale, Finestra* finestra, void (Finestra::*membro)()) {
  QObject::connect(sorgente, segnale, finestra, [finestra, membro] { protetto([&] { (finestra->*membro)(); }); });
}

}  // namespace forms
