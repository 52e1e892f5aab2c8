/*
 * Builds small windows that open the "NominsMin" card modally and take back the name chosen there.
 * The window's object name decides which controls it gets and is also written to the shared shell
 * state before the card opens, so that the card can tell who called it. The choice returns by two
 * routes: through the caller's own properties for a holder, or through the shared state for the
 * two labels.
 */
#include "tests/clients/Chiamanti.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/grid/FlexGrid.h"

#include "platform/forms/Forms.h"
#include "platform/ui/Ui.h"
#include "shell/State.h"

namespace clientstest {

Chiamante::Chiamante(const QString& nome) : QWidget(nullptr, Qt::Window) {
  setObjectName(nome);
  auto* l = new QVBoxLayout(this);
  // Only these two names get the labels. They stay null for the others, so cmdCercaNome_Click must
  // be called on these two alone.
  if (nome == "AttivitaIns" || nome == "AgendaInsAppu") {
    lblCodNome_ = new QLabel(this);
    lblCodNome_->setObjectName("lblCodNome");
    lbNome_ = new QLabel(this);
    lbNome_->setObjectName("lbNome");
    l->addWidget(lblCodNome_);
    l->addWidget(lbNome_);
  }
  if (nome == "Incarichi") {
    for (const char* o : {"inmod_1", "inmod_2"}) {
      auto* b = new QRadioButton(o, this);
      b->setObjectName(o);
      l->addWidget(b);
    }
    auto* titolo = new QLineEdit(this);
    titolo->setObjectName("txtTitoloIncarico");
    auto* apertura = new QDateEdit(QDate(2024, 3, 5), this);
    apertura->setObjectName("dtpDataApertura");
    auto* griglia = new grid::FlexGrid(this);
    griglia->setObjectName("gridNomi");
    griglia->setCols(9);
    griglia->setRows(2);
    for (QWidget* w : std::initializer_list<QWidget*>{titolo, apertura, griglia}) l->addWidget(w);
  }
}

void Chiamante::SS_InserisciNome_Click() {
  // Emptied before the card opens, so that a code left by an earlier choice can't pass for a new
  // one.
  codNome.clear();
  shell::state().formChiamante = objectName();
  forms::showModal("NominsMin");
  if (codNome.isEmpty()) {
    ui::msgBox("Nome non inserito!");
    return;
  }
  // The code is the part before the first bar: "7|Rossi Mario" gives "7". Comparing codes lets two
  // people with the same name both be added.
  for (const QString& t : titolari)
    if (t.section('|', 0, 0) == codNome) {
      ui::msgBox(QString::fromUtf8("Nome non inserito perché già presente in lista!"));
      return;
    }
  titolari << codNome + "|" + cognome + " " + nome;
}

void Chiamante::cmdCercaNome_Click() {
  shell::state().formChiamante = objectName();
  forms::showModal("NominsMin");
  lblCodNome_->setText(shell::state().codNomeScelto);
  lbNome_->setText(shell::state().nomeScelto);
  if (objectName() == "AgendaInsAppu") shell::state().formChiamante.clear();
}

void registraChiamanti() {
  // The lambda keeps its own QString copy of the name, and each call of the factory creates a new
  // window.
  for (const char* nome : {"Portafo", "Incarichi", "AttivitaIns", "AgendaInsAppu"})
    forms::registerForm(nome, [n = QString(nome)] { return new Chiamante(n); });
}

}  // namespace clientstest
