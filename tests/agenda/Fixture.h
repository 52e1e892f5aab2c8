#pragma once
// An installation with the agenda's sample rows: offices 1 "Sede" and 2 "Filiale"; advisors 1
// "Titolare" and 2 "Bianchi"; the type 1 "NON DEFINITA" of a new database with its code 1, type 2
// "Riunioni" with codes 2 "Revisione" and 3 "Pianificazione", type 3 "Telefonate" without codes;
// names 7 Rossi Mario and 8 Verdi Anna; mandate 5 "Famiglia Rossi" with Rossi as its client.
// Today is Thursday 16 May 2024. The stand-ins of the other subsystems' windows are registered.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <memory>

#include "agenda/Register.h"
#include "app/sample/Agenda.h"
#include "app/sample/Anagrafica.h"
#include "app/sample/Incarichi.h"
#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "shell/Oggi.h"
#include "shell/State.h"
#include "tests/agenda/StandIn.h"
#include "tests/support/Installation.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

namespace agendatest {

inline const QDate kOggi(2024, 5, 16);

class AgendaFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    inst = std::make_unique<testsupport::TempInstallation>();
    inst->openDatabases();
    shell::impostaOggi(kOggi);
    shell::impostaAdesso(QTime(10, 0));  // a new entry's times, whatever the clock says
    forms::throwOnMissingNames();
    registraStandIn();
    sample::Agenda ag("cnDbBrixo");
    ag.ufficio(1, "Sede", 10);
    ag.ufficio(2, "Filiale", 20);
    ag.consulente({2, "Bianchi", 20, 80.0, 120.0});
    ag.tipo(2, "Riunioni", 20);
    ag.codice(2, 2, "Revisione", 10);
    ag.codice(3, 2, "Pianificazione", 20);
    ag.tipo(3, "Telefonate", 30);
    sample::Anagrafica ana("cnDbBrixo");
    cn().exec("DELETE FROM professioni");
    ana.professione({1, "Impiegato", "Sig.", "N", 10});
    ana.nome({7, "Rossi", "Mario"});
    ana.nome({8, "Verdi", "Anna"});
    sample::Incarichi inc("cnDbBrixo");
    inc.incarico({5, "2024-0001", "Famiglia Rossi"});
    inc.cliente({5, 7});
    prompter = std::make_unique<testsupport::ScriptedPrompter>();
  }
  void TearDown() override {
    prompter.reset();
    forms::unloadAll();
    agenda::registerForms();  // the real windows again, over what a test registered in their place
    shell::impostaOggi(QDate());
    shell::impostaAdesso(QTime());
    inst.reset();
  }

  static db::Connection cn() { return db::Connection("cnDbBrixo"); }
  // The windows closed meanwhile are gone once their deferred deletion has run.
  static void pulisci() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
  static bool aperta(const QString& nome) {
    pulisci();
    QWidget* w = forms::loaded(nome);
    return w && w->isVisible();
  }
  static sample::Agenda agenda() { return sample::Agenda("cnDbBrixo"); }
  template <class T = QWidget>
  static T* c(QWidget* form, const QString& name) {
    return testsupport::control<T>(form, name);
  }
  static void click(QWidget* form, const QString& name) { c<QAbstractButton>(form, name)->click(); }
  static QString text(QWidget* form, const QString& name) { return forms::controlText(form, name); }
  static QStringList voci(QWidget* form, const QString& combo) {
    QStringList out;
    auto* cb = c<QComboBox>(form, combo);
    for (int i = 0; i < cb->count(); ++i) out << cb->itemText(i);
    return out;
  }

  std::unique_ptr<testsupport::TempInstallation> inst;
  std::unique_ptr<testsupport::ScriptedPrompter> prompter;
};

}  // namespace agendatest
