#pragma once
// An office for the client lists: professions (1 Impiegato "Sig.", 2 Medico "Dott.", 5 Societa'),
// activities (1 Sport, 2 Viaggi), the delivered classifications, and helpers that add names with
// their alternative addresses, mandates and portfolios.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QStringList>
#include <functional>

#include "app/sample/Anagrafica.h"
#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "tests/support/Installation.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

namespace listetest {

class Liste : public ::testing::Test {
 protected:
  Liste();
  ~Liste() override;

  db::Connection cn() const;
  db::Connection rapporti() const;
  // A person (profession 1 unless `cambia` says otherwise).
  void nome(qint64 cnom, const QString& cog, const QString& nom,
            const std::function<void(sample::Nome&)>& cambia = {});
  // `quanti` persons from code `primo`, surnames `prefisso` + a running number, with a telephone.
  void molti(int quanti, qint64 primo, const QString& prefisso);
  void incarico(qint64 cnom) const;
  void portafoglio(qint64 cnom) const;

  // A column of a grid's rows 1..Rows()-1.
  static QStringList colonna(grid::FlexGrid* g, int col);
  static void premi(QWidget* f, const char* bottone);
  static grid::FlexGrid* griglia(QWidget* f, const char* nome);
  // Lets the windows closed so far go, as the event loop does.
  static bool chiusa(const QString& nome);

  testsupport::TempInstallation inst;
  testsupport::ScriptedPrompter prompter;
  std::unique_ptr<sample::Anagrafica> ana;
};

}  // namespace listetest
