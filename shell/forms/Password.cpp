/*
 * Lists the program's accounts in a grid and adds, changes or deletes them. caricaUtenti fills the
 * grid and keeps each account's `conta` in the zero-width column 7; Grid1_Click copies it to the
 * hidden coduff_, from which modifi_Click takes the account to change. The two radio buttons
 * decide whether "Memorizza" inserts or modifies. A successful change is followed by a reload, so
 * the grid and the count follow the stored accounts.
 */
#include "shell/forms/Password.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTime>
#include <QVBoxLayout>

#include "platform/db/Db.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/Accounts.h"
#include "shell/MaskedInput.h"
#include "shell/State.h"
#include "platform/forms/Entry.h"

namespace shell {
namespace {

// The noDate value counts as no date, just like text that does not parse.
bool haData(const QString& iso) {
  const QDate d = text::fromIso(iso);
  return d.isValid() && d != text::noDate();
}

// Only the first eight characters are parsed, so "08:05:30.000" gives "08.05"; text that is not a
// time gives an empty cell.
QString ora(const QString& iso) {  // "HH.NN"
  const QTime t = QTime::fromString(text::trim(iso).left(8), "HH:mm:ss");
  return t.isValid() ? t.toString("HH.mm") : QString();
}

void mostraErrore(const db::Error& e) {
  ui::msgBox("errore n. " + QString::number(e.number()) + " " + e.description(), ui::vbCritical);
}

}  // namespace

Password::Password(QWidget* parent) : QDialog(parent) {
  setObjectName("Password");
  setWindowTitle("Abilitazione utenti programma");
  auto* layout = new QVBoxLayout(this);

  Grid1_ = forms::make<grid::FlexGrid>(this, "Grid1");
  Grid1_->setCols(8);
  Grid1_->setRows(kRigheGriglia);
  // Headings and widths run parallel to the column numbers. caricaUtenti, Grid1_Click and
  // Grid1_DblClick use those numbers directly, so moving a column means changing them too.
  const char* titoli[] = {"Sequ.", "Utente", "Gestore", "Data E.", "Ora E.", "Data U.", "Ora U.", ""};
  const int larghezze[] = {600, 2500, 200, 1000, 600, 1000, 600, 0};  // the last column keeps `conta`
  for (int c = 0; c < 8; ++c) {
    Grid1_->setTextMatrix(0, c, titoli[c]);
    Grid1_->setColWidth(c, larghezze[c]);
  }
  layout->addWidget(Grid1_);

  nure_ = forms::make<QLabel>(this, "nure");
  layout->addWidget(nure_);

  auto* modes = new QHBoxLayout;
  inserimento_ = forms::make<QRadioButton>(this, "inmod_1", "Inserimento");
  modifica_ = forms::make<QRadioButton>(this, "inmod_2", "Modifica");
  modes->addWidget(inserimento_);
  modes->addWidget(modifica_);
  modes->addStretch();
  layout->addLayout(modes);

  auto* boxes = new QGridLayout;
  descri_ = forms::make<QLineEdit>(this, "descri");
  descri_->setMaxLength(16);
  forms::keyTyping(descri_);
  gest_ = forms::make<QComboBox>(this, "gest");
  gest_->addItems({"N", "S"});
  // Never shown: it carries the `conta` of the picked account from Grid1_Click to modifi_Click.
  coduff_ = forms::make<QLineEdit>(this, "coduff");
  coduff_->setVisible(false);
  boxes->addWidget(new QLabel("Nome utente", this), 0, 0);
  boxes->addWidget(descri_, 0, 1);
  boxes->addWidget(new QLabel("Gestore", this), 1, 0);
  boxes->addWidget(gest_, 1, 1);
  layout->addLayout(boxes);

  auto* buttons = new QHBoxLayout;
  auto* modifi = forms::make<QPushButton>(this, "modifi", "Memorizza");
  auto* amministratore = forms::make<QPushButton>(this, "SSC_PasswordAmministratore", "Password amministratore");
  amministratore->setToolTip("Imposta la password delle funzioni amministratore");
  // Push buttons in a dialog are auto-default. Turning that off here and on "Esci" leaves
  // "Memorizza" as the one Enter can press.
  amministratore->setAutoDefault(false);
  auto* esci = forms::make<QPushButton>(this, "SSCommand1", "Esci");
  esci->setAutoDefault(false);
  buttons->addWidget(modifi);
  buttons->addWidget(amministratore);
  buttons->addStretch();
  buttons->addWidget(esci);
  layout->addLayout(buttons);

  // clicked comes from the user and not from setChecked, which is why Form_Activate calls
  // inmod_Click itself.
  connect(inserimento_, &QRadioButton::clicked, this, &Password::inmod_Click);
  connect(modifica_, &QRadioButton::clicked, this, &Password::inmod_Click);
  connect(Grid1_, &grid::FlexGrid::Click, this, &Password::Grid1_Click);
  connect(Grid1_, &grid::FlexGrid::DblClick, this, &Password::Grid1_DblClick);
  connect(modifi, &QPushButton::clicked, this, &Password::modifi_Click);
  connect(amministratore, &QPushButton::clicked, this, &Password::SSC_PasswordAmministratore_Click);
  connect(esci, &QPushButton::clicked, this, &Password::SSCommand1_Click);

  resize(720, 520);
  forms::onShown(this, [this] { Form_Activate(); });
  try {
    caricaUtenti();
  } catch (const db::Error& e) {
    mostraErrore(e);
  }
}

// Showing the window puts it in insertion mode with empty boxes.
void Password::Form_Activate() {
  setWindowTitle(forms::caption(forms::kNoveSpazi, "Utenti abilitati uso programma"));
  inserimento_->setChecked(true);
  inmod_Click();
}

// The two radio buttons share a parent and so exclude each other: testing one is enough. With
// neither checked the answer is false, as for "Modifica".
bool Password::inInserimento() const { return inserimento_->isChecked(); }

// coduff_ is emptied with the rest, so the key of an earlier pick cannot be combined with a name
// typed later.
void Password::pulisci() {
  descri_->clear();
  coduff_->clear();
  gest_->setCurrentText("N");
}

// Changing mode discards typed text and any picked account, then paints the active mode red.
void Password::inmod_Click() {
  descri_->setFocus();
  pulisci();
  inserimento_->setStyleSheet(inInserimento() ? "color: red;" : QString());
  modifica_->setStyleSheet(inInserimento() ? QString() : "color: red;");
}

void Password::caricaUtenti() {
  pulisci();
  nure_->clear();
  // Filled rows are contiguous from row 1 and numbered in column 0, so the first empty number ends
  // the clearing. Every column must be emptied: columns 3 to 6 are written only for accounts with
  // a date and would otherwise keep another account's times.
  for (int r = 1; r < Grid1_->Rows() && !Grid1_->TextMatrix(r, 0).isEmpty(); ++r)
    for (int c = 0; c < Grid1_->Cols(); ++c) Grid1_->setTextMatrix(r, c, QString());
  const std::vector<Utente> utenti = elencoUtenti();
  if (utenti.empty()) return;
  int riga = 0;
  for (const Utente& u : utenti) {
    ++riga;
    Grid1_->setTextMatrix(riga, 0, QString::number(riga));
    Grid1_->setTextMatrix(riga, 1, text::trim(u.utente));
    Grid1_->setTextMatrix(riga, 2, u.gestore);
    // The time is shown only beside a real date; without one both cells stay empty.
    if (haData(u.dataEntrata)) {
      Grid1_->setTextMatrix(riga, 3, text::displayFromIso(u.dataEntrata.left(10)));
      Grid1_->setTextMatrix(riga, 4, ora(u.oraEntrata));
    }
    if (haData(u.dataUscita)) {
      Grid1_->setTextMatrix(riga, 5, text::displayFromIso(u.dataUscita.left(10)));
      Grid1_->setTextMatrix(riga, 6, ora(u.oraUscita));
    }
    Grid1_->setTextMatrix(riga, 7, QString::number(u.conta));
    // Row 0 is the heading, so row 99 is the last of 100. Stopping here keeps riga inside the
    // grid; accounts beyond it are neither listed nor counted in nure_.
    if (riga == kRigheGriglia - 1) {
      ui::msgBox("Caricato il max consentito dalla griglia");
      break;
    }
  }
  nure_->setText("Utenti abilitati  n.ro  " + QString::number(riga));
  Grid1_->setTopRow(1);
  Grid1_->setRow(1);
}

void Password::Grid1_Click() {
  const int r = Grid1_->MouseRow();
  // The heading, a point outside the rows or an unfilled row picks nothing and empties the boxes.
  if (r < 1 || Grid1_->TextMatrix(r, 0).isEmpty()) {
    pulisci();
    return;
  }
  pulisci();
  if (inInserimento()) {
    ui::msgBox("Sei in inserimento");
    return;
  }
  coduff_->setText(Grid1_->TextMatrix(r, 7));
  descri_->setText(Grid1_->TextMatrix(r, 1));
  // The account keeps its manager flag unless the user changes it.
  gest_->setCurrentText(text::trim(Grid1_->TextMatrix(r, 2)).compare("S", Qt::CaseInsensitive) == 0 ? "S" : "N");
}

// Deletes the account under the pointer, in either mode. It is looked up again first because the
// grid may be older than the stored accounts; an empty cell gives 0.
void Password::Grid1_DblClick() {
  try {
    const qint64 conta = Grid1_->TextMatrix(Grid1_->MouseRow(), 7).toLongLong();
    if (!utenteDaConta(conta)) {
      ui::msgBox("Non esiste l' utente  da cancellare");
      return;
    }
    // The name and conta are read before the question is asked, so the deletion does not depend on
    // where the pointer is after the answer.
    const QString utente = text::trim(Grid1_->TextMatrix(Grid1_->MouseRow(), 1));
    // An account without a name is announced by its number, for example "l'utente n. 12".
    if (!ui::confermaCancellazione(utente, utente.isEmpty() ? "l'utente n. " + QString::number(conta) : "l'utente"))
      return;
    cancellaUtente(conta);
    caricaUtenti();
  } catch (const db::Error& e) {
    mostraErrore(e);
  }
}

void Password::modifi_Click() {
  try {
    // When no row has been picked coduff_ is empty and converts to 0, which modificaUtente then
    // receives as the key.
    const Esito esito = inInserimento()
                            ? inserisciUtente(descri_->text(), gest_->currentText())
                            : modificaUtente(coduff_->text().toLongLong(), descri_->text(), gest_->currentText());
    ui::msgBox(esito.messaggio);
    // A refusal leaves the typed name in place for correction; only a refusal marked
    // rifiutatoDaControllo puts the manager flag back to "N".
    if (!esito.ok) {
      if (esito.rifiutatoDaControllo) gest_->setCurrentText("N");
      return;
    }
    if (!inInserimento()) pulisci();
    // The reload also empties the boxes, so the focus returns to a blank name in both modes.
    caricaUtenti();
    descri_->setFocus();
  } catch (const db::Error& e) {
    mostraErrore(e);
  }
}

void Password::SSC_PasswordAmministratore_Click() {
  const auto chiedi = [](const QString& richiesta) {
    return inputBoxMascherata(richiesta, "BRIXO Funzioni amministratore", QString(), -1, -1, QString(), 0, 0, 0,
                              "Courier New", 10, "*", false);
  };
  const QString nuova = chiedi("Nuova password amministratore");
  if (normalizzaChiave(nuova).isEmpty()) return;  // left without one: nothing changes
  // Both entries are compared after normalizzaChiave, so differences it removes do not count. An
  // empty second entry counts as a mismatch, because the first is known not to be empty here.
  if (normalizzaChiave(chiedi("Ripeti la nuova password amministratore")) != normalizzaChiave(nuova)) {
    ui::msgBox("Le due password non coincidono: la password amministratore non è cambiata", ui::vbExclamation);
    return;
  }
  if (!impostaPasswordAmministratore(nuova)) {
    ui::msgBox("Impossibile scrivere Brixo.ini: la password amministratore non è cambiata", ui::vbCritical);
    return;
  }
  ui::msgBox("Password amministratore cambiata", ui::vbInformation);
}

// While mancaGestore answers true the dialog refuses to close. If the check itself fails, the
// error is shown and the dialog closes all the same, so a database error does not hold the user
// here.
void Password::SSCommand1_Click() {
  try {
    if (mancaGestore()) {
      ui::msgBox("Presenti utenti manca il gestore : inserire");
      return;
    }
  } catch (const db::Error& e) {
    mostraErrore(e);
  }
  // The base class must be named: a plain reject() would reach the override below, which calls
  // this slot again without end.
  QDialog::reject();
}

void Password::reject() { SSCommand1_Click(); }

}  // namespace shell
