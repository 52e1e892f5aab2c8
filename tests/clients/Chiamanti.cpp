#include "tests/clients/Chiamanti.h"

#include <QLabel>
#include <QVBoxLayout>

#include "platform/forms/Forms.h"
#include "platform/ui/Ui.h"
#include "shell/State.h"

namespace clientstest {

Chiamante::Chiamante(const QString& nome) : QWidget(nullptr, Qt::Window) {
  setObjectName(nome);
  auto* l = new QVBoxLayout(this);
  if (nome == "AttivitaIns" || nome == "AgendaInsAppu") {
    lblCodNome_ = new QLabel(this);
    lblCodNome_->setObjectName("lblCodNome");
    lbNome_ = new QLabel(this);
    lbNome_->setObjectName("lbNome");
    l->addWidget(lblCodNome_);
    l->addWidget(lbNome_);
  }
}

void Chiamante::SS_InserisciNome_Click() {
  codNome.clear();
  shell::state().formChiamante = objectName();
  forms::showModal("NominsMin");
  if (codNome.isEmpty()) {
    ui::msgBox("Nome non inserito!");
    return;
  }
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
  for (const char* nome : {"Portafo", "Incarichi", "AttivitaIns", "AgendaInsAppu"})
    forms::registerForm(nome, [n = QString(nome)] { return new Chiamante(n); });
}

}  // namespace clientstest
