/*
 * Offers four ways on when the main database is damaged and keeps the answer in its radio buttons.
 * "O K" only hides the dialog, so the caller reads sceltaFatta() while the object still exists.
 * None is preselected, so the caller must also expect 0.
 */
#include "shell/forms/Erroape.h"

#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/ui/Ui.h"
#include "shell/Program.h"

namespace shell {

Erroape::Erroape(QWidget* parent) : QDialog(parent) {
  setObjectName("erroape");
  setWindowTitle("Scelta");
  // An hourglass left on by the failed opening would otherwise stay over a dialog that waits for
  // the user.
  ui::setHourglass(false);
  auto* layout = new QVBoxLayout(this);
  aggiungiMenuHelp(this, layout);

  auto* header = forms::make<QLabel>(this, "Label4", "Data base rovinato !!! Imposta una delle possibili opzioni");
  QFont f = header->font();
  f.setBold(true);
  header->setFont(f);
  layout->addWidget(header);

  const struct {
    int n;
    const char* label;
    const char* text;
  } options[] = {
      {1, "Label1", "Esco e chiudo il programma senza fare niente"},
      {2, "Label2",
       "Faccio vedere i database di salvataggio presenti sull' hard-disk di questo terminale . Scegline uno per "
       "sostituire il dbase rovinato"},
      {3, "Label3",
       "Faccio vedere l' ultimo Database salvato su questo terminale che potrai esaminare nei suoi dati .  "
       "Ripartendo dovrai fare uso della funzione 'Scambio' del quadro 'Ripristina'"},
      {4, "Label5", "Faccio vedere la configurazione"},
  };
  auto* grid = new QGridLayout;
  int row = 0;
  for (const auto& o : options) {
    auto* b = forms::make<QRadioButton>(this, QString("scelta_%1").arg(o.n));
    // The option number is the index, so slot 0 of the five stays null and must not be
    // dereferenced.
    scelta_[o.n] = b;
    auto* l = forms::make<QLabel>(this, o.label, QString::fromUtf8(o.text));
    l->setWordWrap(true);
    l->setBuddy(b);
    grid->addWidget(b, row, 0, Qt::AlignTop);
    grid->addWidget(l, row, 1);
    ++row;
  }
  // Each button beside its text: the texts take the width the buttons do not need.
  grid->setColumnStretch(1, 1);
  layout->addLayout(grid);
  layout->addStretch(1);

  auto* buttons = new QHBoxLayout;
  auto* lista = forms::make<QPushButton>(this, "SSCommand1", "Lista salvataggi");
  auto* ok = forms::make<QPushButton>(this, "Command1", "O K");
  ok->setDefault(true);
  buttons->addWidget(lista);
  buttons->addStretch();
  buttons->addWidget(ok);
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, &Erroape::Command1_Click);
  connect(lista, &QPushButton::clicked, this, &Erroape::SSCommand1_Click);
  resize(560, 320);
}

// Radio buttons with the same parent exclude each other, so at most one is checked and the order
// of the test does not change the answer.
int Erroape::sceltaFatta() const {
  for (int n : {1, 4, 2, 3})
    if (scelta_[n]->isChecked()) return n;
  return 0;
}

void Erroape::selezionaScelta(int n) {
  // A number outside 1 to 4 is ignored and the present choice stays.
  if (n >= 1 && n <= 4) scelta_[n]->setChecked(true);
}

// The dialog hides itself: apridb reads the choice, then unloads it.
void Erroape::Command1_Click() {
  ui::setHourglass(false);
  hide();
}

// The list opens modally over this dialog, whose choice stays as it was.
void Erroape::SSCommand1_Click() { forms::showModal("Ultsal"); }

}  // namespace shell
