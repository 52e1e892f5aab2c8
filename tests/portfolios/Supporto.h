#pragma once
// An office for the portfolio tests: the main database open with two banks, a profession for
// persons and one for companies, name 1 (Rossi Mario) to hold the portfolios, and what drives
// the card's pickers.
#include <QDate>
#include <QString>
#include <functional>

#include "app/sample/Anagrafica.h"
#include "app/sample/Portafogli.h"
#include "platform/db/Db.h"
#include "shell/Databases.h"
#include "tests/support/Installation.h"
#include "tests/support/Widgets.h"

class QWidget;

namespace portfoliotest {

struct Ufficio {
  testsupport::TempInstallation inst;
  sample::Portafogli pf{shell::cnDbBrixo};
  sample::Anagrafica ana{shell::cnDbBrixo};
  Ufficio();
  db::Connection cn() const { return db::Connection(shell::cnDbBrixo); }
  // A name of the registry: a person (cognome and nome) or a company (ditta true).
  void nome(qint64 cnom, const QString& cognome, const QString& nome, bool ditta = false);
  // A portfolio held by name 1 alone, with its start date the opening date.
  void portafoglio(const sample::Scheda& s) const;
};

// The portfolio card, shown, its prompts answered by the test's scripted prompter.
QWidget* carta();

// The name picker, as soon as it shows, finds name `cnom` by its code and hands it back with
// "Mem./Scelta"; 0: "Annulla", no name.
inline void rispondiNominsMin(qint64 cnom) { testsupport::pickName(cnom); }

// Runs `azione` on the modal window `nome` as soon as it is shown (the window must show).
inline void quandoAperta(const QString& nome, std::function<void(QWidget*)> azione) {
  testsupport::whenShown(nome, std::move(azione));
}

// Lets the windows closed so far go, as the event loop does between two clicks; then whether
// window `nome` is gone.
void eventi();
bool chiusa(const QString& nome);

// The text of a cell of a grid of the window.
QString cella(QWidget* finestra, const QString& griglia, int riga, int colonna);

}  // namespace portfoliotest
