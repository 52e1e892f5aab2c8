/*
 * Shows one client page as a grid of persons plus three account labels, and stores the persons
 * under a portfolio. The widgets are the working state: a reading fills the labels and the grid,
 * and the store takes its data back from them. A reading that stops part way leaves its place in
 * letturaInterrotta_, which blocks the store until the next reset. The store checks the data on
 * screen first, then settles the portfolio with the user, and writes last.
 */
#include "imports/forms/ImportaAnagrafiche.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "imports/Anagrafiche.h"
#include "imports/PaginaCliente.h"
#include "imports/Portafoglio.h"
#include "imports/Tracciato.h"
#include "platform/db/Db.h"
#include "platform/db/Messaggi.h"
#include "platform/files/Files.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/RigheGriglia.h"
#include "platform/process/Process.h"
#include "platform/text/FileTesto.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/Cartelle.h"
#include "shell/Lookups.h"
#include "shell/Program.h"
#include "shell/State.h"

namespace imports {
namespace {

const char* const kNonApro = "Spiacente non riesco ad aprire il file";

QString tra(const QString& s) { return "\"" + s + "\""; }

// Headings go in by position, so their order must match the cells testiPersona builds and the
// column numbers under nomi. The number is the column's width, and 1 hides the column, as for "E".
const std::vector<std::pair<QString, int>> kColonne = {
    {"Nr.", 500},           {"E", 1},
    {"Denominazione", 3500}, {"S", 350},
    {"Cod. Fisc.", 1800},   {"P. IVA", 1200},
    {"Professione", 2500},  {"Data Nasc.", 1200},
    {"Luogo Nasc.", 1200},  {"Prov. Nasc", 1200},
    {"Indirizzo Resid.", 1500}, {QString::fromUtf8("Città Resid."), 1500},
    {"Cap. Resid.", 1000},  {"Prov. Resid.", 1000},
    {"Indirizzo Domic.", 3500}, {QString::fromUtf8("Città Domic."), 1500},
    {"Cap. Domic.", 1500},  {"Prov. Domic.", 1500},
    {"Tel. Domic.", 1500},  {"Tel. Resid.", 1500},
    {"Tel. Ufficio", 1500}, {"Tel. Cellulare", 1500},
    {"email", 3500}};

// What the closing message adds on the page's professions that no profession has.
QString professioniNonTrovate(const EsitoAnagrafiche& e) {
  if (e.professioniNonTrovate.isEmpty()) return QString();
  QStringList nomi;
  for (const QString& p : e.professioniNonTrovate) nomi << tra(p);
  // The number of names picks the wording: one missing profession gives the singular sentence, two
  // or more give the plural one with the quoted names joined by commas. When professioneAssegnata
  // is empty the text says the persons were stored without a profession, otherwise it names the
  // one they were given.
  const bool una = nomi.size() == 1;
  return QString::fromUtf8(una ? "\r\nProfessione non trovata nella tabella delle professioni: "
                               : "\r\nProfessioni non trovate nella tabella delle professioni: ") +
         nomi.join(", ") + "." +
         QString::fromUtf8(una ? "\r\nI nuovi nominativi che la riportano sono stati memorizzati "
                               : "\r\nI nuovi nominativi che le riportano sono stati memorizzati ") +
         (e.professioneAssegnata.isEmpty() ? QString("senza professione")
                                           : "con la professione " + tra(e.professioneAssegnata)) +
         ": correggerla dalla loro scheda.";
}

}  // namespace

// Carries the outcome of decidiPortafoglio to the write. The header declares it and takes it by
// reference, so the types of imports/Anagrafiche.h are needed here and not by those who include
// the header.
struct ImportaAnagrafiche::Decisione {
  PortafoglioAnagrafiche portafoglio;
};

ImportaAnagrafiche::ImportaAnagrafiche(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("importaAnagrafiche");
  auto* principale = new QVBoxLayout(this);

  // Not shown to the user: it holds the code of the portfolio picked in decidiPortafoglio or
  // returned by a successful store.
  txtCodPort_ = forms::make<QLineEdit>(this, "txtCodPort");
  txtCodPort_->setVisible(false);

  auto* testa = new QHBoxLayout;
  auto* frame3 = forms::make<QGroupBox>(this, "Frame3");
  auto* l3 = new QHBoxLayout(frame3);
  // The account read from the page: a long title is cut to the room the window has, and never
  // widens the window under the pointer.
  lbPortDescr_ = forms::makeTextField(frame3, "lbPortDescr");
  lbPortNDG_ = forms::makeTextField(frame3, "lbPortNDG");
  lbPortProfilo_ = forms::makeTextField(frame3, "lbPortProfilo");
  // The frame shape is set before the widths below are worked out, because frameWidth depends on
  // it. With a sample text 112 pixels wide, a frame of 1 and no margin, the minimum is 112 + 2 + 0
  // + 8 = 122 pixels.
  for (QLabel* l : {lbPortDescr_, lbPortNDG_, lbPortProfilo_}) l->setFrameShape(QFrame::StyledPanel);
  // Each is wide enough for what a page gives it (an NDG of sixteen figures, a profile word, the
  // title of two holders) from the window's first size on, so that no reading widens it.
  for (const auto& [l, campione] : {std::pair{lbPortDescr_, "ROSSI MARIO E BIANCHI ANNA"},
                                    std::pair{lbPortNDG_, "0000000000000000"}, std::pair{lbPortProfilo_, "AGGRESSIVO"}})
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QString::fromLatin1(campione)) + 2 * l->frameWidth() +
                       2 * l->margin() + 8);
  l3->addWidget(forms::make<QLabel>(frame3, "Label1", "Descrizione Portafoglio"));
  l3->addWidget(lbPortDescr_, 3);
  l3->addWidget(forms::make<QLabel>(frame3, "Label2", "NDG"));
  l3->addWidget(lbPortNDG_, 1);
  l3->addWidget(forms::make<QLabel>(frame3, "Label3", "Profilo"));
  l3->addWidget(lbPortProfilo_, 1);
  testa->addWidget(frame3, 1);
  Command1_ = forms::make<QPushButton>(this, "Command1", "-");
  testa->addWidget(Command1_, 0, Qt::AlignTop);
  principale->addLayout(testa);

  auto* frame1 = forms::make<QGroupBox>(this, "Frame1");
  auto* l1 = new QVBoxLayout(frame1);
  gridImportaNomi_ = forms::make<grid::FlexGrid>(frame1, "gridImportaNomi");
  lbCont_ = forms::make<QLabel>(frame1, "lbCont", " ");
  l1->addWidget(gridImportaNomi_, 1);
  l1->addWidget(lbCont_);
  principale->addWidget(frame1, 1);

  auto* frame2 = forms::make<QGroupBox>(this, "Frame2");
  auto* l2 = new QHBoxLayout(frame2);
  SSC_Nuovo_ = forms::make<QPushButton>(frame2, "SSC_Nuovo", "Nuovo doc.");
  SSC_Verifica_ = forms::make<QPushButton>(frame2, "SSC_Verifica", "Verifica dati");
  SSC_Memorizza_ = forms::make<QPushButton>(frame2, "SSC_Memorizza", "Memorizza Anag.");
  SSC_ApriDoc_ = forms::make<QPushButton>(frame2, "SSC_ApriDoc", "Apri doc.");
  SS_Rientro_ = forms::make<QPushButton>(frame2, "SS_Rientro", "Rientra");
  SS_Rientro_->setToolTip("Rientra alla finestra precedente");
  // Where a user finds how to write the page's file: the description installed beside the program.
  for (QPushButton* b : {SSC_Nuovo_, SSC_Verifica_, SSC_ApriDoc_})
    b->setToolTip(descrizioneFormato(kFileAnagrafica, kFileFormatoPagina, "due esempi completi"));
  for (QPushButton* b : {SSC_Nuovo_, SSC_Verifica_, SSC_Memorizza_, SSC_ApriDoc_, SS_Rientro_}) l2->addWidget(b);
  principale->addWidget(frame2);

  connect(Command1_, &QPushButton::clicked, this, &ImportaAnagrafiche::Command1_Click);
  connect(SSC_Nuovo_, &QPushButton::clicked, this, &ImportaAnagrafiche::SSC_Nuovo_Click);
  connect(SSC_ApriDoc_, &QPushButton::clicked, this, &ImportaAnagrafiche::SSC_ApriDoc_Click);
  connect(SSC_Verifica_, &QPushButton::clicked, this, &ImportaAnagrafiche::SSC_Verifica_Click);
  connect(SSC_Memorizza_, &QPushButton::clicked, this, &ImportaAnagrafiche::SSC_Memorizza_Click);
  connect(SS_Rientro_, &QPushButton::clicked, this, &ImportaAnagrafiche::SS_Rientro_Click);
  forms::onShown(this, [this] { Form_Activate(); });
  forms::onActivated(this, [this] { Form_Activate(); });
  forms::exitThrough(this, [this] { SS_Rientro_Click(); });

  impostaGrigliaNomi();
  azzeraAnagrafiche();
}

void ImportaAnagrafiche::Form_Activate() {
  setWindowTitle(forms::caption(forms::kNoveSpazi, "Importazione Anagrafiche"));
}

void ImportaAnagrafiche::Command1_Click() { showMinimized(); }

QString ImportaAnagrafiche::fileAnagrafica() const {
  return QDir(shell::percorsoCartella(shell::Cartella::Temp)).filePath(kFileAnagrafica);
}

void ImportaAnagrafiche::impostaComandi(bool attivi) {
  for (QPushButton* b : {SSC_Nuovo_, SSC_Verifica_, SSC_Memorizza_, SSC_ApriDoc_, SS_Rientro_}) b->setEnabled(attivi);
}

// Row 0 holds the headings, so loops over the persons start at row 1.
void ImportaAnagrafiche::impostaGrigliaNomi() {
  gridImportaNomi_->setFixedRows(1);
  gridImportaNomi_->setFixedCols(1);
  gridImportaNomi_->setHeadings(kColonne);
}

// Brings the window back to its state before a reading. Clearing letturaInterrotta_ matters as
// much as clearing the grid: a text left there would make SSC_Memorizza_Click refuse the next page
// too.
void ImportaAnagrafiche::azzeraAnagrafiche() {
  for (QLabel* l : {lbPortDescr_, lbPortNDG_, lbPortProfilo_}) l->clear();
  txtCodPort_->clear();
  memorizzazioneInterrotta_ = 0;
  letturaInterrotta_.clear();
  pulisciGrigliaNomi();
}

void ImportaAnagrafiche::pulisciGrigliaNomi() { forms::svuotaGriglia(gridImportaNomi_); }

// Tells whether there is something to store: profile, NDG and title must be filled, and at least
// one row must carry a number. Rows with a blank number do not count.
bool ImportaAnagrafiche::controllaDatiAnagrafiche() {
  if (lbPortProfilo_->text().isEmpty() || lbPortNDG_->text().isEmpty() || lbPortDescr_->text().isEmpty()) return false;
  for (int r = 1; r < gridImportaNomi_->Rows(); ++r)
    if (!text::trim(gridImportaNomi_->TextMatrix(r, nomi::kNr)).isEmpty()) return true;
  return false;
}

// ---- the import file ---------------------------------------------------------------------------

void ImportaAnagrafiche::SSC_Nuovo_Click() {
  nuovoFileAnagrafica();
  // Runs whatever nuovoFileAnagrafica did, so the persons on screen are cleared also when the user
  // chose to keep the old file.
  azzeraAnagrafiche();
}

void ImportaAnagrafiche::SSC_ApriDoc_Click() {
  apriFileAnagrafica();
  azzeraAnagrafiche();
}

// Replaces the import file with an empty one and opens it. The steps depend on one another: the
// folder must exist before the file, and the old file must be gone before the new one is created.
// A failure at one of them ends the method with its message.
void ImportaAnagrafiche::nuovoFileAnagrafica() {
  const QString cartella = shell::percorsoCartella(shell::Cartella::Temp);
  if (!files::makePrivateFolder(cartella)) {
    ui::msgBox("Impossibile creare la cartella " + tra(cartella) + ".", ui::vbExclamation);
    return;
  }
  const QString file = fileAnagrafica();
  if (shell::esisteFile(file)) {
    // An old file of zero bytes has nothing to lose and is replaced without asking. For the others
    // "No" is the default button, so pressing Enter by habit keeps the file.
    if (QFileInfo(file).size() > 0 &&
        ui::msgBox("Attenzione! Il file di importazione " + tra(kFileAnagrafica) +
                       QString::fromUtf8(" generato precedentemente sarà cancellato!") + "\r\nVuoi proseguire?",
                   ui::vbYesNo | ui::vbDefaultButton2) == ui::vbNo)
      return;
    if (!QFile::remove(file)) {
      ui::msgBox("Impossibile cancellare il file " + tra(file) + ": potrebbe essere aperto in un altro programma.",
                 ui::vbExclamation);
      return;
    }
  }
  if (!files::createPrivateFile(file)) {  // a client's data: the owner's alone
    ui::msgBox("Impossibile creare il file " + tra(file) + ".", ui::vbExclamation);
    return;
  }
  process::openDocumentOrSay(file, kNonApro, ui::vbInformation);
}

void ImportaAnagrafiche::apriFileAnagrafica() {
  const QString file = fileAnagrafica();
  const bool esiste = shell::esisteFile(file);
  // Stops an existing but empty file. A missing one goes on to openDocumentOrSay, which is handed
  // the message for a document that does not open.
  if (esiste && QFileInfo(file).size() == 0) {
    ui::msgBox("Impossibile aprire un file vuoto.", ui::vbInformation);
    return;
  }
  process::openDocumentOrSay(file, kNonApro, ui::vbInformation);
}

// ---- "Verifica dati" -----------------------------------------------------------------------

void ImportaAnagrafiche::SSC_Verifica_Click() {
  azzeraAnagrafiche();
  pulisciGrigliaNomi();
  // The reading lets window events run while it works, so the commands are off until it returns.
  // Its early returns come back here too, where the commands are switched on again.
  impostaComandi(false);
  leggiFileAnagrafica();
  impostaComandi(true);
}

void ImportaAnagrafiche::leggiFileAnagrafica() {
  files::makePrivateFolder(shell::percorsoCartella(shell::Cartella::Temp));
  const QString file = fileAnagrafica();
  if (!shell::esisteFile(file)) {
    ui::msgBox("Il file di importazione non esiste!\r\nSi prega di crearlo exnovo", ui::vbCritical);
    return;
  }
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) {
    ui::msgBox("Impossibile leggere il file " + tra(file) + ": " + f.errorString(), ui::vbCritical);
    return;
  }
  text::TestoIllegibile illeggibile;
  const std::optional<QStringList> lette = text::righeFileTesto(f.readAll(), &illeggibile);
  f.close();
  if (!lette) {
    ui::msgBox(text::codificaIllegibile(kFileAnagrafica, illeggibile), ui::vbCritical);
    return;
  }
  const QStringList& righe = *lette;
  // The callback keeps the window repainting during a long page. User input is left out of the
  // events it runs, so no click can start another command half way through the reading.
  const PaginaCliente pagina =
      leggiPaginaCliente(righe, [] { db::processEventsAtPace(QEventLoop::ExcludeUserInputEvents); });
  std::vector<QStringList> persone;
  persone.reserve(pagina.persone.size());
  for (size_t i = 0; i < pagina.persone.size(); ++i)
    persone.push_back(testiPersona(static_cast<int>(i) + 1, pagina.persone[i]));
  if (!persone.empty()) gridImportaNomi_->fill(std::move(persone));
  lbPortDescr_->setText(pagina.descrizione);
  lbPortNDG_->setText(pagina.ndg);
  lbPortProfilo_->setText(pagina.profilo);
  // What was read before the stop stays on screen for the user to compare with the file, but the
  // place kept in letturaInterrotta_ prevents it from being stored as if it were the whole page.
  if (pagina.interruzione) {
    letturaInterrotta_ = pagina.interruzione->descrizione;
    ui::msgBox("Lettura interrotta alla " + pagina.interruzione->descrizione +
                   "\r\nI nominativi da quel punto in poi non sono stati letti: correggere il file e ripetere la "
                   "verifica.",
               ui::vbExclamation);
  }
}

// ---- "Memorizza Anag." ---------------------------------------------------------------------

bool ImportaAnagrafiche::decidiPortafoglio(Decisione& d) {
  // Settles which portfolio receives the persons: p.titoloNuovo names a new one, p.codPort an
  // existing one. A db::Error from the queries is left to the caller.
  const QString ndg = lbPortNDG_->text();
  const int numero = contaPortafogliNDG(ndg, kStatoInVita);
  PortafoglioAnagrafiche& p = d.portafoglio;
  if (numero == 0) {
    p.titoloNuovo = lbPortDescr_->text();
    return true;
  }
  memorizzazioneInterrotta_ = 0;
  shell::ShellState& s = shell::state();
  // Emptied first, because an empty value after the picker closes is what says that nothing was
  // chosen.
  s.codPortScelto.clear();
  QString titolo;
  if (ui::msgBox(QString::fromUtf8("Esiste uno o più Portafogli ") + tra("In Vita") + " con il codice NDG " + tra(ndg) +
                     "\r\nVuoi creare un nuovo Portafogli con lo stesso NDG?\r\n" +
                     QString::fromUtf8("Altrimenti si dovrà scegliere uno già esistente."),
                 ui::vbYesNo | ui::vbDefaultButton2) == ui::vbYes) {
    // The suffix tells the new portfolio from its namesakes: with two live portfolios under the
    // NDG, "ROSSI MARIO" becomes "ROSSI MARIO#3".
    p.titoloNuovo = lbPortDescr_->text() + "#" + QString::number(numero + 1);
    titolo = p.titoloNuovo;
  } else {
    s.flagNavigazione = 0;
    // NDG and state are put into the picker before it is shown, and the choice comes back in
    // codPortScelto. A picker that cannot be loaded leaves it empty and ends like a cancelled
    // choice.
    if (QWidget* picker = forms::load("ListbanNDG")) {
      forms::setControlText(picker, "txtNDG", ndg);
      forms::setControlText(picker, "txtStatoPort", "1");
      forms::showModal("ListbanNDG");
    }
    if (s.codPortScelto.isEmpty()) {
      ui::msgBox("Nessun Portafoglio selezionato!\r\nImpossibile continuare!", ui::vbInformation);
      memorizzazioneInterrotta_ = 1;
      return false;
    }
    p.codPort = s.codPortScelto.toLongLong();
    txtCodPort_->setText(s.codPortScelto);
    // A picked portfolio that already has holders goes straight to the store. The question below
    // is for one without holders, whether just picked or about to be created.
    if (contaNominativiPortafoglio(p.codPort) != 0) return true;
    titolo = shell::titoloPortafoglio(p.codPort);
  }
  if (ui::msgBox(QString::fromUtf8("Per il portafoglio già esistente ") + tra(titolo) +
                     "\r\nnon esistono nominativi già collegati!\r\nVuoi collegare quelli mostrati in griglia?",
                 ui::vbYesNo | ui::vbDefaultButton2) == ui::vbNo) {
    memorizzazioneInterrotta_ = 1;
    // For a picked portfolio codPort is not 0, so the return below stops the store. For a new one
    // collega travels on to the write, and later decides which closing message is shown.
    p.collega = false;
    return p.codPort == 0;  // a new portfolio is still created, without holders
  }
  return true;
}

void ImportaAnagrafiche::SSC_Memorizza_Click() {
  // The checks on the data come before the question about the portfolio, so the user is not asked
  // to choose one for data that would then be refused.
  if (!controllaDatiAnagrafiche()) return;
  if (!letturaInterrotta_.isEmpty()) {
    ui::msgBox("La lettura del file si è interrotta alla " + letturaInterrotta_ +
                   "\r\nCorreggere il file e ripetere la verifica prima di memorizzare.",
               ui::vbExclamation);
    return;
  }
  DatiAnagrafiche dati;
  dati.ndg = lbPortNDG_->text();
  dati.descrizione = lbPortDescr_->text();
  dati.profilo = lbPortProfilo_->text();
  dati.righe = grid::righeTesto(gridImportaNomi_);
  if (const auto rifiuto = controllaAnagrafiche(dati)) {
    ui::msgBox("Memorizzazione interrotta!\r\n" + *rifiuto, ui::vbInformation);
    return;
  }
  Decisione d;
  try {
    if (!decidiPortafoglio(d)) return;
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
    return;
  }
  impostaComandi(false);
  // This call stands outside the try above: a failure is read from esito, where riuscita tells
  // success and errore holds the text to show.
  const EsitoAnagrafiche esito = memorizzaAnagrafiche(dati, d.portafoglio);
  impostaComandi(true);
  if (!esito.riuscita) {
    memorizzazioneInterrotta_ = 1;
    ui::msgBox("Memorizzazione interrotta!\r\n" + esito.errore, ui::vbInformation);
    return;
  }
  txtCodPort_->setText(QString::number(esito.codPort));
  // A profile that was not found does not undo the store. Its notice is added to the closing
  // message, or shown alone when the portfolio was created without holders; in that second case a
  // profile that was found gives no message.
  const QString profilo = esito.profiloNonTrovato ? avvisoProfilo(*esito.profiloNonTrovato) : QString();
  if (d.portafoglio.collega)
    ui::msgBox("Memorizzazione completata" + professioniNonTrovate(esito) +
               (profilo.isEmpty() ? QString() : "\r\n" + profilo));
  else if (!profilo.isEmpty())
    ui::msgBox(profilo, ui::vbExclamation);  // the new portfolio, stored without holders
}

void ImportaAnagrafiche::SS_Rientro_Click() {
  if (forms::isRegistered("Ripristi")) forms::show("Ripristi");
  forms::unload(objectName());
}

}  // namespace imports
