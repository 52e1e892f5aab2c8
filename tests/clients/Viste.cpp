/*
 * Builds plain top-level windows from one table of names and box names. Registration and the list
 * of names both read that table, so an entry added there reaches both.
 */
#include "tests/clients/Viste.h"

#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/forms/Forms.h"

namespace clientstest {
namespace {

struct Definizione {
  const char* nome;
  QStringList caselle;
};
const std::vector<Definizione>& definizioni() {
  static const std::vector<Definizione> d = {
      {"Portxnome", {"codNom"}},
      {"Allegati", {"nunome", "propri", "cnom"}},
      {"AgendaAttivita", {"lblcodNome", "lbNome", "lbTelefono", "lbCell", "lbEmail"}},
      {"ListaProfili", {"codNome"}},
      {"IncarichiXNome", {"codNome", "lbNominativo"}},
      {"Rubrica", {}},
  };
  return d;
}

}  // namespace

// The window has no parent, so Qt leaves its deletion to whoever holds it; the layout and boxes
// are its children and go with it.
Vista::Vista(const QString& nome, const QStringList& caselle) : QWidget(nullptr, Qt::Window) {
  setObjectName(nome);
  auto* l = new QVBoxLayout(this);
  for (const QString& c : caselle) {
    auto* e = new QLineEdit(this);
    e->setObjectName(c);
    l->addWidget(e);
  }
}

void registraViste() {
  // Each factory captures its own copy of the entry, so it does not depend on the loop variable
  // when it runs later.
  for (const Definizione& d : definizioni())
    forms::registerForm(d.nome, [d] { return new Vista(d.nome, d.caselle); });
}

QStringList nomiViste() {
  QStringList out;
  for (const Definizione& d : definizioni()) out << d.nome;
  return out;
}

}  // namespace clientstest
