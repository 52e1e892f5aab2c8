#pragma once
// An office for the mandate tests: the main database open, today fixed at 5 March 2024, the
// names 1 (Rossi Mario), 2 (Bianchi Anna) and 3 (Alfa Srl, a company), advisor 1 "Titolare"
// as every new office has it; and what drives the mandate card.
#include <QDate>
#include <QString>
#include <QStringList>

#include "app/sample/Anagrafica.h"
#include "app/sample/Incarichi.h"
#include "platform/db/Db.h"
#include "shell/Databases.h"
#include "tests/support/Installation.h"
#include "tests/support/Widgets.h"

class QWidget;

namespace grid {
class FlexGrid;
}

namespace mandatestest {

inline const QDate kOggi{2024, 3, 5};

struct Ufficio {
  testsupport::TempInstallation inst;
  sample::Anagrafica ana{shell::cnDbBrixo};
  sample::Incarichi inc{shell::cnDbBrixo};
  Ufficio();
  ~Ufficio();
  db::Connection cn() const { return db::Connection(shell::cnDbBrixo); }
  void nome(qint64 cnom, const QString& cognome, const QString& nome, bool ditta = false);
  void consulente(int cod, const QString& nome, int seque);
  // A mandate with one invoice holder (name 1) from its opening date.
  void incarico(const sample::Incarico& i);
};

// The mandate card, shown, its prompts answered by the test's scripted prompter.
QWidget* scheda();
grid::FlexGrid* griglia(QWidget* finestra, const QString& nome);
QString testo(QWidget* finestra, const QString& controllo);
QString cella(QWidget* finestra, const QString& griglia, int riga, int colonna);
QStringList riga(QWidget* finestra, const QString& griglia, int riga);
void clic(QWidget* finestra, const QString& bottone);


// Lists mandate `key` on the card and loads it, as the forms that show one mandate do.
void apri(QWidget* scheda, qint64 key);

}  // namespace mandatestest
