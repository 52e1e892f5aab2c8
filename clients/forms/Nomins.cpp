/*
 * Puts together the full client card from the controls the base card supplies, and adds the
 * actions for saving, deleting, printing an envelope, writing an e-mail and opening the other
 * views of the name. The name on the card is known through the label `code_` and through
 * `state().codNomeCorrente`, which are both read by the handlers and have to speak of the same
 * name. Other windows are reached by their names: they are loaded first, then filled with texts
 * and shown last. Saving leads on to the offer of a first mandate or to a new search by code,
 * while deletion first asks what stands in its way.
 */
#include "clients/forms/Nomins.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "clients/Recapiti.h"
#include "clients/State.h"
#include "clients/forms/Bustemit.h"
#include "clients/forms/Protetto.h"
#include "mandates/Incarichi.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/print/Printer.h"
#include "platform/process/Process.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/MenuNavigazione.h"
#include "shell/Program.h"
#include "shell/State.h"

namespace clients {

// The shared controls (the frames, the search boxes, the grid) come ready from SchedaNome; here
// they are only given a place, next to the few that this card creates itself. The buttons have
// autoDefault off so that Enter in a box of the dialog does not press one of them.
Nomins::Nomins(QWidget* parent) : SchedaNome(kNomins, parent) {
  setObjectName("Nomins");
  setWindowFlags(Qt::Window);
  auto* layout = new QVBoxLayout(this);

  // Search, mode and kind.
  auto* alto = new QHBoxLayout;
  alto->addWidget(Frame2_);
  alto->addWidget(Frame1_);
  auto* ricerca = new QGridLayout;
  desTutti_ = forms::make<QLabel>(this, "desTutti", "Ricerca");
  SSC_tutti_ = forms::make<QPushButton>(this, "SSC_tutti", "Tutti");
  SSC_tutti_->setToolTip("Ricerca nome per gruppo caratteri consecutivi");
  SSC_tutti_->setAutoDefault(false);
  ricerca->addWidget(sin_, 0, 0);
  ricerca->addWidget(percod_, 0, 1);
  ricerca->addWidget(pernom_, 0, 2);
  ricerca->addWidget(des_, 1, 0);
  ricerca->addWidget(perstr_, 1, 1);
  ricerca->addWidget(desTutti_, 1, 2);
  ricerca->addWidget(SSC_tutti_, 1, 3);
  listanom_->setStyleSheet("QLineEdit { background-color: #FFC0C0; }");
  ricerca->addWidget(listanom_, 0, 3);
  alto->addLayout(ricerca, 1);
  alto->addStretch(0);  // the room of the search controls while they are hidden ("Inserimento")
  auto* Command1 = forms::make<QPushButton>(this, "Command1", "-");
  Command1->setAutoDefault(false);
  Command1->setFixedWidth(28);
  alto->addWidget(Command1, 0, Qt::AlignTop);
  layout->addLayout(alto);

  // The card, with the e-mail button beside its box.
  auto* cmdEmail = forms::make<QPushButton>(Frame3_, "cmdEmail", "@");
  cmdEmail->setToolTip("Invia una mail");
  cmdEmail->setAutoDefault(false);
  cmdEmail->setFixedWidth(28);
  // If the layout of the frame were not a grid, the button would still exist as a child of
  // Frame3_, but no layout would place it.
  if (auto* g = qobject_cast<QGridLayout*>(Frame3_->layout())) g->addWidget(cmdEmail, 11, 4);
  // Stays hidden: it keeps the code of the name just inserted, which modifi_Click then passes to
  // the offer of a mandate.
  txtcodNome_ = forms::make<QLineEdit>(Frame3_, "txtcodNome", "0");
  txtcodNome_->hide();
  layout->addWidget(Frame3_);

  // The names grid and the buttons under it.
  auto* Frame4 = forms::make<QGroupBox>(this, "Frame4");
  auto* f4 = new QVBoxLayout(Frame4);
  f4->addWidget(Grid1_, 1);
  auto* piede = new QHBoxLayout;
  piede->addWidget(nure_, 1);
  // The buttons stand in the row in the order of the calls. An empty tip leaves the button without
  // a tooltip, and the texts go through fromUtf8 because of accented captions such as "Attività".
  // The lambda captures local variables by reference, so it must not outlive the constructor.
  auto bottone = [&](const char* name, const char* caption, const char* tip) {
    auto* b = forms::make<QPushButton>(Frame4, name, QString::fromUtf8(caption));
    if (*tip) b->setToolTip(QString::fromUtf8(tip));
    b->setAutoDefault(false);
    piede->addWidget(b);
    return b;
  };
  modifi_ = bottone("modifi", "Memorizza", "");
  auto* SSCommand1 = bottone("SSCommand1", "Buste", "Stampa dell'indirizzo su busta");
  Cmprat_ = bottone("Cmprat", "Portafogli", "Analisi portafogli collegati al nominativo");
  auto* Aggi = bottone("Aggi", "Aggiuntivi", "Ulteriori informazioni sul nominativo");
  auto* SSCommand2 = bottone("SSCommand2", "Allegati", "Allegati legati a nominativo");
  auto* SSC_AgendaAttivita = bottone("SSC_AgendaAttivita", "Attività", "Attività legate al nominativo");
  auto* SSC_Profili = bottone("SSC_Profili", "Profili", "Inserimento/modifica Profili legati al nominativo");
  auto* SSC_IncarichiXNome = bottone("SSC_IncarichiXNome", "Incarichi", "Analisi Incarichi collegati al nominativo");
  auto* SSC_Scheda = bottone("SSC_Scheda", "Scheda", "");
  f4->addLayout(piede);
  layout->addWidget(Frame4, 1);
  shell::MenuNavigazione* menu = shell::MenuNavigazione::applica(this, "Nomins");
  if (QAction* help = menu->voce("help")) connect(help, &QAction::triggered, this, &Nomins::help_Click);
  connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, &Nomins::help_Click);

  collega(SSC_tutti_, &QPushButton::clicked, this, &Nomins::SSC_tutti_Click);
  collega(Command1, &QPushButton::clicked, this, &Nomins::Command1_Click);
  collega(cmdEmail, &QPushButton::clicked, this, &Nomins::cmdEmail_Click);
  collega(Grid1_, &grid::FlexGrid::DblClick, this, &Nomins::Grid1_DblClick);
  collega(modifi_, &QPushButton::clicked, this, &Nomins::modifi_Click);
  collega(SSCommand1, &QPushButton::clicked, this, &Nomins::SSCommand1_Click);
  collega(Cmprat_, &QPushButton::clicked, this, &Nomins::Cmprat_Click);
  collega(Aggi, &QPushButton::clicked, this, &Nomins::Aggi_Click);
  collega(SSCommand2, &QPushButton::clicked, this, &Nomins::SSCommand2_Click);
  collega(SSC_AgendaAttivita, &QPushButton::clicked, this, &Nomins::SSC_AgendaAttivita_Click);
  collega(SSC_Profili, &QPushButton::clicked, this, &Nomins::SSC_Profili_Click);
  collega(SSC_IncarichiXNome, &QPushButton::clicked, this, &Nomins::SSC_IncarichiXNome_Click);
  collega(SSC_Scheda, &QPushButton::clicked, this, &Nomins::SSC_Scheda_Click);

  // Load.
  resize(1200, 860);
  // On a small screen the size of 1200 by 860 set just above stays as it is.
  if (shell::state().schermoPiccolo == 0) forms::sizeToWorkArea(this, 100, true);
  protetto([this] {
    impostaGriglia();
    profenintab();
    caricaClassificazioni();
    // With no entries loaded the index is -1, no selection; this has to follow the loading that
    // precedes it.
    profe_->setCurrentIndex(profe_->count() > 0 ? 0 : -1);
    Sesso_->setCurrentIndex(0);
    ordina();
    dtpDataNascita_->hide();
  });
  // At each show, and each time the user comes back to the card from another window.
  forms::onShown(this, [this] { Form_Activate(); });
  forms::onActivated(this, [this] { Form_Activate(); });
}

void Nomins::Form_Activate() {
  ui::setHourglass(false);
  setWindowTitle(forms::caption(" -- NOMI: ", "Inserimento modifica e cancellazione nomi"));
  // The search controls are hidden during insertion, so the search box takes the focus only
  // outside that mode.
  if (!inInserimento()) listanom_->setFocus();
}

// Closing the card closes the lists of its name's mandates and profiles.
void Nomins::closeEvent(QCloseEvent* e) {
  forms::unload("IncarichiXNome");
  forms::unload("ListaProfili");
  // QDialog's own handler would call reject() and ignore the event if the dialog were still
  // visible afterwards. As reject() does nothing here, going through it would keep the card open,
  // hence the direct call to QWidget.
  QWidget::closeEvent(e);  // a view: it closes, whatever the dialog's answer
}

// Nothing rejects the card: Escape leaves it as its close box does (the window kit), through
// closeEvent.
void Nomins::reject() {}

// Nothing is trimmed here: surname "Rossi" with no first name gives "Rossi " with a final blank,
// where nominativo() gives "Rossi".
QString Nomins::nominativoBreve() const { return ditta() ? Ditta_->text() : Cogno_->text() + " " + nome_->text(); }
QString Nomins::nominativo() const {
  return ditta() ? Ditta_->text() : text::trim(Cogno_->text() + "  " + nome_->text());
}

// ---- the full list -----------------------------------------------------------------------
void Nomins::SSC_tutti_Click() {
  // Card and grid are emptied before the question, so an answer of No leaves both empty. Exactly
  // 1000 names are still loaded without asking; the question starts at 1001.
  pulisciScheda();
  pulisciGriglia();
  if (contaNomi() > 1000 &&
      ui::msgBox("I record da caricare superano i 1000\r\nPotrebbero occorrere anche alcuni minuti\r\nContinuare?",
                 ui::vbYesNo) != ui::vbYes)
    return;
  size_t trovati = 0;
  {
    // The inner block limits the hourglass to the reading and the filling of the grid.
    ui::HourglassGuard clessidra;
    std::vector<RigaNome> righe = tuttiINomi();
    // The count is taken now because the vector is moved into mostraNomi on the next line and
    // can't be relied on afterwards.
    trovati = righe.size();
    mostraNomi(std::move(righe), false);
  }
  nure_->setText("Nomi trovati n.ro  " + QString::number(trovati));
}

// ---- the mode ----------------------------------------------------------------------------

std::vector<QWidget*> Nomins::controlliRicerca() const {
  std::vector<QWidget*> c = SchedaNome::controlliRicerca();
  // Cmprat_ stands in the bottom row and searches nothing, but being in this list it follows
  // whatever is done to the search controls. A new control that must behave like them has to be
  // added here.
  c.insert(c.end(), {desTutti_, SSC_tutti_, Cmprat_});
  return c;
}

void Nomins::Command1_Click() { showMinimized(); }

// ---- saving ------------------------------------------------------------------------------
void Nomins::modifi_Click() {
  // A field, so the outcome of an earlier save has to be cleared; only the NonPassa case below
  // raises it again.
  nonMemorizza = 0;
  if (inInserimento()) {
    if (!memorizzaNome()) return;
    // The code is read after the storing, and a failed storing has already returned, so the
    // mandate is offered only for a stored name.
    txtcodNome_->setText(code_->text());
    proponiIncarico(static_cast<qint64>(text::val(txtcodNome_->text())));
    return;
  }
  // Copied before the modification because pulisciScheda runs before the code is needed again for
  // the search.
  const QString codice = code_->text();
  modificaNome();
  switch (esitoModifica()) {
    // The second call reads the mode afresh: it inserts the name if the card has passed to
    // insertion by then, and the return keeps the outer call from asking its own question.
    case EsitoModifica::PassaAdInserimento: modifi_Click(); return;
    case EsitoModifica::NonPassa: nonMemorizza = 1; break;
    case EsitoModifica::Eseguita:
      // The name is searched again by its code: the list shows it as now stored.
      pulisciScheda();
      listanom_->setText(codice);
      percod_Click();
      return;
    default: break;
  }
  // Reached with a count above zero only after NonPassa. The default button is No, so a hasty
  // Enter keeps what was typed.
  if (nonMemorizza > 0 &&
      ui::msgBox("Vuoi cancellare i dati immessi?", ui::vbYesNo | ui::vbDefaultButton2) == ui::vbYes)
    pulisciScheda();
}

// The offer of a first mandate for the name just stored (or asked for by "Incarichi"): Yes
// opens the mandate card in insert mode with the name as its first client and closes this card.
void Nomins::proponiIncarico(qint64 codice) {
  // The local variable hides the method of the same name, hence the explicit this. It is read
  // first, while the card still holds the name.
  const QString nominativo = this->nominativo();
  if (mandates::esistonoIncarichiNominativo(codice)) return;
  if (ui::msgBox("Non esiste nessun incarico per il nominativo \"" + nominativo + "\".\r\nVuoi inserirlo adesso?",
                 ui::vbYesNo | ui::vbDefaultButton2) != ui::vbYes)
    return;
  // A reference into the shared state of the mandates: each assignment to `riga` below is seen
  // there at once. It goes back to 0 first, so it stays 0 when the window or its grid can't be
  // obtained.
  int& riga = mandates::state().rigaNuovoNome;
  riga = 0;
  QWidget* incarichi = forms::load("Incarichi");
  if (!incarichi) return;
  // The switch to insert mode comes before the filling, so that nothing its handler resets can
  // wipe out the title and the row written below.
  if (auto* inserimento = qobject_cast<QAbstractButton*>(forms::findControl(incarichi, "inmod_1"))) inserimento->click();
  forms::setControlText(incarichi, "txtTitoloIncarico", nominativo);
  auto* griglia = qobject_cast<grid::FlexGrid*>(forms::findControl(incarichi, "gridNomi"));
  if (griglia) {
    // A filled last row means a new one is appended: with 4 rows and text in row 3, the grid grows
    // to 5 and `riga` becomes 4. With an empty last row the name goes into row 1.
    if (!griglia->TextMatrix(griglia->Rows() - 1, 1).isEmpty()) {
      griglia->setRows(griglia->Rows() + 1);
      riga = griglia->Rows() - 1;
    } else {
      riga = 1;
    }
    // Pairs of column number and text; column 5 is left untouched. Column 4 copies the opening
    // date from the mandate window, so that window must already be in its final mode.
    const QString celle[][2] = {{"0", QString::number(riga)},
                                {"1", nominativo},
                                {"2", "Cliente intest. fatt."},
                                {"3", "Non definito"},
                                {"4", forms::controlText(incarichi, "dtpDataApertura")},
                                {"6", QString::number(codice)},
                                {"7", "1"},
                                {"8", "1"}};
    for (const auto& c : celle) griglia->setTextMatrix(riga, c[0].toInt(), c[1]);
  }
  forms::show("Incarichi");
  // Closing also unloads the lists of mandates and profiles, through closeEvent.
  close();
}

// ---- deletion ----------------------------------------------------------------------------
void Nomins::Grid1_DblClick() {
  // The deletion concerns the name loaded on the card, whichever row was double clicked; with a
  // code of 0 nothing happens.
  const qint64 codice = static_cast<qint64>(text::val(code_->text()));
  if (codice == 0) return;
  const QString nominativo = ditta() ? Ditta_->text() : Cogno_->text() + " " + nome_->text();
  // The text in collegamentiTrovati belongs to this check, so it is shown before anything else can
  // change it.
  switch (ostacoloCancellazione(codice)) {
    case OstacoloCancellazione::Collegato:
      ui::msgBox("Impossibile cancellare il nominativo \"" + nominativo + "\"\r\n\r\n" + shell::state().collegamentiTrovati,
                 ui::vbInformation);
      return;
    case OstacoloCancellazione::Consulente:
      if (ui::msgBox(QString::fromUtf8("Il nome è quello di un consulente. Cancello?"),
                     ui::vbYesNo | ui::vbDefaultButton2) != ui::vbYes)
        return;
      // The check returns a single obstacle, so Consulente does not tell whether the name itself
      // exists; that is looked up separately before going on.
      if (!cercaPerCodice(codice)) {
        ui::msgBox("Non esiste nome da cancellare", ui::vbOKOnly, "Canc. nome");
        return;
      }
      break;
    case OstacoloCancellazione::NonEsiste:
      ui::msgBox("Non esiste nome da cancellare", ui::vbOKOnly, "Canc. nome");
      return;
    case OstacoloCancellazione::Nessuno: break;
  }
  cancellaDopoConferma(codice);
}

// ---- envelope and e-mail -----------------------------------------------------------------
void Nomins::SSCommand1_Click() {
  if (code_->text().isEmpty()) {
    ui::msgBox("Non selezionato nome", ui::vbInformation);
    return;
  }
  Stabu();
}

// The message is shown here, so a caller that gets false just has to stop.
bool Nomins::PrtIntalled() {
  if (printer::installed()) return true;
  ui::msgBox("Nessuna Stampante trovata!\r\nSe ne esiste almeno una controllare che sia avviato il servizio "
             "'Spooler di stampa' ",
             ui::vbExclamation, "Printer Error");
  return false;
}

void Nomins::Stabu() {
  if (!PrtIntalled()) return;
  const OpzioniBusta prima = opzioniBusta();
  // A `fonte` of 0 in the stored options ends the work without a message, before the dialog opens.
  if (prima.fonte == 0) return;
  auto* dialogo = forms::loadAs<Bustemit>("Bustemit");
  if (!dialogo) return;
  dialogo->imposta(prima);
  forms::showModal("Bustemit");
  // The dialog is looked up again by name because it may have been destroyed while it was open,
  // and the old pointer would then dangle. A missing dialog or an outcome of 999 gives up without
  // storing the choices.
  dialogo = qobject_cast<Bustemit*>(forms::loaded("Bustemit"));
  if (!dialogo || state().esitoBusta == 999) {
    forms::unload("Bustemit");
    return;
  }
  // The choices are read from the dialog, so they must be stored before it is unloaded.
  memorizzaOpzioniBusta(dialogo->scelte());
  forms::unload("Bustemit");
  // Read back from the store, so the envelope is printed with the options as they were kept, not
  // with those held before the dialog.
  const OpzioniBusta scelte = opzioniBusta();
  const QString code = code_->text();
  // The lines are prepared before the printer is chosen, so a missing name or address stops the
  // work without a useless printer dialog.
  const RigheBusta righe = righeBusta(static_cast<qint64>(text::val(code)), scelte.fonte);
  if (righe.esito == EsitoRighe::NomeMancante) {
    ui::msgBox("Non esiste nome con codice " + code, ui::vbExclamation);
    return;
  }
  if (righe.esito == EsitoRighe::IndirizzoMancante) {
    ui::msgBox("Non esiste indirizzo alternativo per il nome", ui::vbExclamation);
    return;
  }
  QPrinter stampante(QPrinter::HighResolution);
  if (!ui::choosePrinter(&stampante, "Stampa busta")) return;
  if (!stampaBusta(stampante, righe.righe, scelte))
    ui::msgBox("Stampa della busta non riuscita: controllare la stampante.", ui::vbExclamation);
}

void Nomins::cmdEmail_Click() {
  const QString indirizzo = text::trim(email_->text());
  if (indirizzo.isEmpty()) return;
  if (!inviaMail(indirizzo, QString()))
    ui::msgBox("Non trovo nessun programma per mandare l'email", ui::vbExclamation);
}

// A new message to `indirizzo`, in the mail program's own window; nothing is attached.
bool Nomins::inviaMail(const QString& indirizzo, const QString&) {
  // An address that yields no mailto gives false without trying to open anything, so
  // cmdEmail_Click shows the same message as when no mail program starts.
  const std::optional<QString> mailto = indirizzoPosta(indirizzo);
  return mailto && process::openDocument(*mailto);
}

// ---- the views of the name ---------------------------------------------------------------
void Nomins::Cmprat_Click() {
  if (code_->text().isEmpty()) {
    ui::msgBox("Nome non selezionato");
    return;
  }
  // The label tells whether a name is selected, the shared code which name is looked up.
  if (!haPortafogli(state().codNomeCorrente)) {
    ui::msgBox("Nessun portafogli per il nome dato", ui::vbInformation);
    return;
  }
  QWidget* vista = forms::load("Portxnome");
  if (!vista) return;
  // The code is set before the search is called by name, and the window appears once it is filled.
  forms::setControlText(vista, "codNom", code_->text());
  forms::call(vista, "ricPortafogli");
  forms::show("Portxnome");
}

void Nomins::Aggi_Click() {
  // The test is on the company and surname boxes, not on the code: a typed name is enough to go
  // on.
  if (Ditta_->text().isEmpty() && Cogno_->text().isEmpty()) {
    ui::msgBox("Non hai selezionato o inserito il nome", ui::vbInformation);
    return;
  }
  recagg(state().codNomeCorrente);
  forms::showModal("Aggiunt");
}

void Nomins::SSCommand2_Click() {
  if (Ditta_->text().isEmpty() && Cogno_->text().isEmpty()) {
    ui::msgBox("Non hai selezionato o inserito il nome", ui::vbInformation);
    return;
  }
  QWidget* vista = forms::load("Allegati");
  if (!vista) return;
  forms::setControlText(vista, "nunome", "Documenti collegati al nome");
  forms::setControlText(vista, "propri", nominativo());
  // The key is "N" and the code padded to five digits: 123 gives "N00123". A longer code is not
  // cut: 123456 gives "N123456".
  forms::setControlText(vista, "cnom", "N" + QString("%1").arg(state().codNomeCorrente, 5, 10, QChar('0')));
  forms::show("Allegati");
}

void Nomins::SSC_AgendaAttivita_Click() {
  if (code_->text().isEmpty()) {
    ui::msgBox("Nome non selezionato");
    return;
  }
  // Set before the window is loaded, so the code is already there while the window is being built.
  shell::state().codNomeScelto = code_->text();
  QWidget* vista = forms::load("AgendaAttivita");
  if (!vista) return;
  forms::setControlText(vista, "lblcodNome", code_->text());
  forms::setControlText(vista, "lbNome", nominativoBreve());
  forms::setControlText(vista, "lbTelefono", tele_->text());
  forms::setControlText(vista, "lbCell", cellula_->text());
  forms::setControlText(vista, "lbEmail", email_->text());
  forms::call(vista, "predisponiUnicoIncarico");
  forms::show("AgendaAttivita");
}

void Nomins::SSC_Profili_Click() {
  // Compares the number, so a label reading "0" counts as no name just as an empty one does.
  if (text::val(code_->text()) == 0) {
    ui::msgBox("Non hai selezionato o inserito il nome", ui::vbInformation);
    return;
  }
  QWidget* vista = forms::load("ListaProfili");
  if (!vista) return;
  vista->setWindowTitle("BRIXO -- Profili di: " + nominativoBreve());
  forms::setControlText(vista, "codNome", code_->text());
  forms::show("ListaProfili");
}

void Nomins::SSC_IncarichiXNome_Click() {
  const QString nominativo = nominativoBreve();
  if (code_->text().isEmpty()) {
    ui::msgBox("Nome non selezionato");
    return;
  }
  // With no mandates there is no list to open and the first one is offered instead.
  // proponiIncarico repeats the check because it is also reached from saving.
  if (!mandates::esistonoIncarichiNominativo(state().codNomeCorrente)) {
    proponiIncarico(static_cast<qint64>(text::val(code_->text())));
    return;
  }
  QWidget* vista = forms::load("IncarichiXNome");
  if (!vista) return;
  forms::setControlText(vista, "codNome", code_->text());
  forms::setControlText(vista, "lbNominativo", "Incarichi per: " + nominativo);
  forms::call(vista, "ricercaIncarichi");
  forms::show("IncarichiXNome");
}

void Nomins::help_Click() { shell::apriHelp(); }

void Nomins::SSC_Scheda_Click() {
  const qint64 codice = static_cast<qint64>(text::val(code_->text()));
  // Without a positive code the button does nothing and shows no message.
  if (codice <= 0) return;
  mandates::creaSchedaNominativo(codice);
}

}  // namespace clients
