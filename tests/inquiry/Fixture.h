#pragma once
// An office for the inquiry and the holders of a product: a catalogue of two funds with values
// in 2023 and 2024, and portfolios written as the card writes them, with product movements,
// cash movements and global values added by each test.
#include <QDate>
#include <QString>
#include <functional>

#include "app/sample/Portafogli.h"
#include "app/sample/Sample.h"
#include "platform/db/Db.h"
#include "tests/support/Installation.h"

class QWidget;
namespace grid {
class FlexGrid;
}

namespace inqtest {

inline QDate d(int y, int m, int g) { return QDate(y, m, g); }

struct Ufficio {
  testsupport::TempInstallation inst;
  // `dati` writes movements, cash and global values before the databases open.
  explicit Ufficio(const std::function<void(sample::Ufficio&)>& dati = {});
  ~Ufficio();
  db::Connection cn() const;
  // A portfolio with the card's fields (typology, advisor, bank, state, dates).
  void portafoglio(const sample::Scheda& s) const;
};

// A portfolio card with the defaults of sample::Scheda.
sample::Scheda scheda(qint64 cod, const QString& titolo);

grid::FlexGrid* griglia(QWidget* f, const QString& nome);
QStringList colonna(QWidget* f, const QString& nome, int col);
void premi(QWidget* f, const QString& nome);
// Lets queued events run (activation, queued clicks, windows being deleted).
void eventi();

}  // namespace inqtest
