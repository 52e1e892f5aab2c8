/*
 * Stores a new municipality typed into five boxes and passes its name on to the picker window.
 * modifi_Click derives the region from the province and inserts the row; only after that succeeds
 * does it set the shared return value, fill the picker's search box and close. A database error
 * leaves the dialog open with everything typed still in place.
 */
#include "clients/forms/Comins.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "clients/Comuni.h"
#include "platform/db/Messaggi.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/State.h"

namespace clients {

Comins::Comins(QWidget* parent) : QDialog(parent) {
  setObjectName("Comins");
  setWindowTitle("Inserimento comuni  ");
  auto* layout = new QVBoxLayout(this);
  auto* frame = new QGroupBox("Inserimento nuovo comune", this);
  auto* g = new QGridLayout(frame);
  auto box = [&](const char* name, const char* label, int limit, const QString& initial, int row) {
    g->addWidget(new QLabel(QString::fromUtf8(label), frame), row, 0);
    auto* e = forms::make<QLineEdit>(frame, name, initial);
    e->setMaxLength(limit);
    g->addWidget(e, row, 1);
    return e;
  };
  citta_ = box("citta", "Città", 40, QString(), 0);
  prov_ = box("prov", "Prov.", 2, QString(), 1);
  cap_ = box("cap", "C.A.P.", 5, QString(), 2);
  codista_ = box("codista", "Cod . ISTAT", 6, "000000", 3);
  Codcomux_ = box("Codcomux", "Cod . Comune per calcolo C.F.", 4, "0000", 4);
  for (QLineEdit* e : {citta_, prov_, Codcomux_}) forms::upperCaseTyping(e);
  layout->addWidget(frame);

  auto* bottoni = new QHBoxLayout;
  auto* modifi = forms::make<QPushButton>(this, "modifi", "Inserisci");
  modifi->setToolTip("Memorizza la nuova città");
  auto* Cmprat = forms::make<QPushButton>(this, "Cmprat", "Annulla");
  Cmprat->setToolTip("Rientra senza scegliere");
  // QDialog makes push buttons auto-default, so Enter in a text box would press one; switching
  // this off means a row is stored only by a deliberate click.
  for (QPushButton* b : {modifi, Cmprat}) b->setAutoDefault(false);
  bottoni->addWidget(modifi);
  bottoni->addStretch();
  bottoni->addWidget(Cmprat);
  layout->addLayout(bottoni);
  connect(modifi, &QPushButton::clicked, this, &Comins::modifi_Click);
  connect(Cmprat, &QPushButton::clicked, this, &Comins::Cmprat_Click);
  forms::exitThrough(this, [this] { Cmprat_Click(); });
}

void Comins::modifi_Click() {
  const QString nome = text::trim(citta_->text());
  try {
    const std::optional<QString> regione = regioneDellaProvincia(prov_->text());
    Comune c;
    c.descomu = nome;
    c.codprov = prov_->text();
    c.codista = codista_->text();
    c.codavpo = cap_->text();
    c.codcomx = Codcomux_->text();
    // The region goes through a number and back, so "03" is stored as "3"; a province without a
    // region gives "0".
    c.codregi = QString::number(regione ? static_cast<int>(text::val(*regione)) : 0);
    inserisciComune(c);
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
    return;
  }
  ui::msgBox("Inserito nuovo comune");
  shell::state().valoreRitorno = "0000";
  // The picker and its box are found by these two strings, which the compiler doesn't check:
  // renaming either one there means changing it here. The name written is the trimmed one that was
  // stored.
  forms::setControlText(forms::loaded("Riccomu"), "listanom", nome);
  close();
}

void Comins::Cmprat_Click() {
  shell::state().valoreRitorno = "8888";
  close();
}

}  // namespace clients
