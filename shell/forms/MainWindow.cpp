#include "shell/forms/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/process/Process.h"
#include "platform/settings/Settings.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/ClsResize.h"
#include "shell/Databases.h"
#include "shell/Finestre.h"
#include "shell/Hooks.h"
#include "shell/MenuGenerale.h"
#include "shell/Menugen.h"
#include "shell/Program.h"
#include "shell/Shutdown.h"
#include "shell/State.h"
#include "shell/forms/Seqsal.h"
#include "shell/Oggi.h"

namespace shell {
namespace {

void pending() { db::processEventsHoldingWrites(); }

QPushButton* bottone(QWidget* parent, const char* name, const QString& caption) {
  auto* b = forms::make<QPushButton>(parent, name, caption);
  b->setMinimumHeight(44);
  return b;
}

QLabel* etichetta(QWidget* parent, const char* name, const QString& caption = QString()) {
  return forms::make<QLabel>(parent, name, caption);
}

}  // namespace

Menugen::Menugen(QWidget* parent) : QMainWindow(parent) {
  setObjectName("Menugen");
  setWindowTitle("BRIXO");

  auto* help = forms::make<QAction>(this, "mnuHelp", "Help");
  menuBar()->addAction(help);
  connect(help, &QAction::triggered, this, &Menugen::mnuHelp_Click, Qt::QueuedConnection);
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(f1, &QShortcut::activated, this, &Menugen::mnuHelp_Click);

  auto* centro = new QWidget(this);
  auto* colonna = new QVBoxLayout(centro);
  setCentralWidget(centro);

  // Top band: the office name, and the minimise button in its corner.
  fraStudio_ = forms::make<QFrame>(centro, "fraStudio");
  fraStudio_->setFrameShape(QFrame::StyledPanel);
  auto* banda = new QHBoxLayout(fraStudio_);
  Studio_ = etichetta(fraStudio_, "Studio", "Attendere prego...");
  Studio_->setAlignment(Qt::AlignCenter);
  Studio_->setAutoFillBackground(true);
  QFont grande = Studio_->font();
  grande.setPointSizeF(grande.pointSizeF() * 1.8);
  grande.setBold(true);
  Studio_->setFont(grande);
  banda->addWidget(Studio_, 1);
  Command2_ = bottone(fraStudio_, "Command2", "-");
  Command2_->setFixedWidth(32);
  Command2_->setMinimumHeight(0);
  banda->addWidget(Command2_, 0, Qt::AlignTop);
  colonna->addWidget(fraStudio_);

  // Version, dates, time and folders.
  auto* dati = new QWidget(centro);
  auto* griglia = new QGridLayout(dati);
  auto coppia = [&](int riga, int col, const QString& caption, QLabel* valore) {
    griglia->addWidget(new QLabel(caption, dati), riga, col * 2, Qt::AlignRight);
    valore->setFrameShape(QFrame::StyledPanel);
    griglia->addWidget(valore, riga, col * 2 + 1);
  };
  versus_ = etichetta(dati, "versus");
  davers_ = etichetta(dati, "davers");
  lblDataProdotti_ = etichetta(dati, "lblDataProdotti");
  giorno_ = etichetta(dati, "giorno");
  orario_ = etichetta(dati, "orario");
  elaps_ = etichetta(dati, "elaps");
  perdb_ = etichetta(dati, "perdb");
  lblPercorsoProg_ = etichetta(dati, "lblPercorsoProg");
  coppia(0, 0, "Vers.", versus_);
  coppia(0, 1, "del", davers_);
  coppia(0, 2, "Prod. al", lblDataProdotti_);
  coppia(1, 0, "Data", giorno_);
  coppia(1, 1, "Ora", orario_);
  coppia(1, 2, "Tempo", elaps_);
  griglia->addWidget(new QLabel("Percorso database", dati), 2, 0, Qt::AlignRight);
  perdb_->setFrameShape(QFrame::StyledPanel);
  griglia->addWidget(perdb_, 2, 1, 1, 5);
  griglia->addWidget(new QLabel("Percorso programma", dati), 3, 0, Qt::AlignRight);
  lblPercorsoProg_->setFrameShape(QFrame::StyledPanel);
  griglia->addWidget(lblPercorsoProg_, 3, 1, 1, 5);
  colonna->addWidget(dati);

  // The commands, in their captioned frames.
  auto* comandi = new QHBoxLayout;
  auto cornice = [&](const QString& caption) {
    auto* g = new QGroupBox(caption, centro);
    g->setAlignment(Qt::AlignHCenter);
    auto* l = new QVBoxLayout(g);
    l->setSpacing(12);
    l->addStretch();
    comandi->addWidget(g);
    return l;
  };
  auto* archivi = cornice("A R C H I V I");
  SSCommand1_ = bottone(centro, "SSCommand1", "Anagrafica Nomi");
  archivi->addWidget(SSCommand1_);
  auto* SSCommand14 = bottone(centro, "SSCommand14", "Incarichi Profess.");
  archivi->addWidget(SSCommand14);
  auto* SSCommand8 = bottone(centro, "SSCommand8", "Anagrafica Portafogli");
  archivi->addWidget(SSCommand8);
  auto* SSCommand15 = bottone(centro, "SSCommand15", "Agenda e Attività");
  archivi->addWidget(SSCommand15);
  archivi->addStretch();

  auto* portafogli = cornice("P O R T A F O G L I");
  auto* SSCommand5 = bottone(centro, "SSCommand5", "Gestione Globale");
  portafogli->addWidget(SSCommand5);
  auto* SSCommand13 = bottone(centro, "SSCommand13", "Gestione Prodotti");
  portafogli->addWidget(SSCommand13);
  auto* SS_Asset = bottone(centro, "SS_Asset", "Asset Allocation");
  portafogli->addWidget(SS_Asset);
  portafogli->addStretch();

  auto* altre = cornice("A L T R E  F U N Z I O N I");
  auto* SSCommand3 = bottone(centro, "SSCommand3", "Analisi Prodotti");
  altre->addWidget(SSCommand3);
  auto* SSCommand9 = bottone(centro, "SSCommand9", "Documenti ");
  altre->addWidget(SSCommand9);
  auto* SSCommand7 = bottone(centro, "SSCommand7", "Tabelle Generali");
  altre->addWidget(SSCommand7);
  auto* SSCommand12 = bottone(centro, "SSCommand12", "Funz. monetarie");
  altre->addWidget(SSCommand12);
  altre->addStretch();

  auto* servizi = cornice("S E R V I Z I");
  SSCommand10_ = bottone(centro, "SSCommand10", "Salva Db");
  servizi->addWidget(SSCommand10_);
  auto* SSCommand4 = bottone(centro, "SSCommand4", "Servizi");
  servizi->addWidget(SSCommand4);
  SSCommand6_ = bottone(centro, "SSCommand6", "Conf.generale");
  servizi->addWidget(SSCommand6_);
  servizi->addStretch();

  auto* uscita = cornice(QString());
  uscita->addStretch();
  SSCommand11_ = bottone(centro, "SSCommand11", "Chiudi");
  uscita->addWidget(SSCommand11_);
  colonna->addLayout(comandi, 1);

  // The system-update frame.
  fraInfo_ = forms::make<QGroupBox>(centro, "fraInfo", "Aggiornamento di sistema");
  auto* info = new QVBoxLayout(fraInfo_);
  ProgressBar1_ = forms::make<QProgressBar>(fraInfo_, "ProgressBar1");
  ProgressBar1_->setRange(0, 100);
  ProgressBar1_->setValue(0);
  info->addWidget(ProgressBar1_);
  lblInfo_ = etichetta(fraInfo_, "lblInfo");
  info->addWidget(lblInfo_);
  lblRiepilogo_ = etichetta(fraInfo_, "lblRiepilogo", "Attendere prego...");
  lblRiepilogo_->setWordWrap(true);
  info->addWidget(lblRiepilogo_);
  SSC_Rientra_ = bottone(fraInfo_, "SSC_Rientra", "Rientra");
  SSC_Rientra_->setToolTip("Rientra al Menù Generale");
  SSC_Rientra_->setEnabled(false);  // a run enables it when it ends
  info->addWidget(SSC_Rientra_, 0, Qt::AlignRight);
  fraInfo_->hide();
  forms::floatOver(fraInfo_);  // shown over the commands: showing it moves none of them

  // The wait frame.
  fraAttendi_ = forms::make<QFrame>(centro, "fraAttendi");
  fraAttendi_->setFrameShape(QFrame::Box);
  auto* attendi = new QHBoxLayout(fraAttendi_);
  lbAttendi_ = etichetta(fraAttendi_, "lbAttendi", "Attendere prego");
  lbAttendi_->setAlignment(Qt::AlignCenter);
  attendi->addWidget(lbAttendi_);
  fraAttendi_->hide();
  forms::floatOver(fraAttendi_);

  // Bottom band: the maker's pages.
  auto* fondo = new QHBoxLayout;
  auto* SSCommand2 = bottone(centro, "SSCommand2", "Aggiornamenti sul sito: " + settings::text(settings::kMakerSite));
  SSCommand2->setToolTip("Cliccare per collegarsi alla pagine degli aggiornamenti del sito");
  SSCommand2->setFlat(true);
  fondo->addWidget(SSCommand2, 1);
  auto* facebook = bottone(centro, "SSC_FacebookLINK", "Facebook");
  facebook->setToolTip("Clicca per collegarti a Facebook  e diventa un nostro follower");
  fondo->addWidget(facebook);
  auto* twitter = bottone(centro, "SSC_Twitter", "Twitter");
  twitter->setToolTip("Clicca per collegarti a Twitter e diventa un nostro follower");
  fondo->addWidget(twitter);
  colonna->addLayout(fondo);

  // A maintenance button that no code shows (the weekly fill of early 2019 and its import).
  auto* Command1 = bottone(centro, "Command1", "Command1");
  Command1->setVisible(false);
  connect(Command1, &QPushButton::clicked, this, &Menugen::Command1_Click, Qt::QueuedConnection);

  const std::pair<QPushButton*, void (Menugen::*)()> azioni[] = {
      {SSCommand1_, &Menugen::SSCommand1_Click}, {SSCommand14, &Menugen::SSCommand14_Click},
      {SSCommand8, &Menugen::SSCommand8_Click},  {SSCommand15, &Menugen::SSCommand15_Click},
      {SSCommand5, &Menugen::SSCommand5_Click},  {SSCommand13, &Menugen::SSCommand13_Click},
      {SS_Asset, &Menugen::SS_Asset_Click},      {SSCommand3, &Menugen::SSCommand3_Click},
      {SSCommand9, &Menugen::SSCommand9_Click},  {SSCommand7, &Menugen::SSCommand7_Click},
      {SSCommand12, &Menugen::SSCommand12_Click}, {SSCommand4, &Menugen::SSCommand4_Click},
      {SSCommand6_, &Menugen::SSCommand6_Click}, {SSCommand10_, &Menugen::SSCommand10_Click},
      {SSCommand11_, &Menugen::SSCommand11_Click}, {SSCommand2, &Menugen::SSCommand2_Click},
      {facebook, &Menugen::SSC_FacebookLINK_Click}, {twitter, &Menugen::SSC_Twitter_Click},
      {Command2_, &Menugen::Command2_Click},     {SSC_Rientra_, &Menugen::SSC_Rientra_Click},
  };
  // Queued: a command may unload this window, and with it the button that was clicked.
  for (const auto& [b, slot] : azioni) connect(b, &QPushButton::clicked, this, slot, Qt::QueuedConnection);

  Timer1_ = forms::make<QTimer>(this, "Timer1");
  connect(Timer1_, &QTimer::timeout, this, &Menugen::Timer1_Timer);
  Timer1_->start(1000);
  Timer3_ = forms::make<QTimer>(this, "Timer3");
  connect(Timer3_, &QTimer::timeout, this, &Menugen::Timer3_Timer);
  Timer3_->start(1000);

  resize(1000, 640);  // the designed size, which the resizer starts from
  forms::onActivated(this, [this] { Form_Activate(); });
  // The close box is "Chiudi", with its backup question; Escape does not end the program.
  forms::exitThrough(this, [this] { SSCommand11_Click(); }, false);
}

Menugen::~Menugen() = default;

void Menugen::setVisible(bool visible) {
  if (!visible || mostrato_) {
    QMainWindow::setVisible(visible);
    return;
  }
  mostrato_ = true;
  Form_Load();
  QMainWindow::setVisible(true);
  caricaDopoAverMostrato();
}

void Menugen::Form_Load() {
  if (caricato_) return;
  caricato_ = true;
  caricaPrimaDiMostrare();
}

void Menugen::caricaPrimaDiMostrare() {
  ShellState& s = state();
  if (s.schermoPiccolo == 0) {
    Resizer = std::make_unique<ClsResize>();
    Resizer->setSourceForm(this);
    Resizer->SizeFormToScreen(100, true);
  }
  fraInfo_->hide();
  lblInfo_->clear();
  lblRiepilogo_->setText("Attendere prego...");
  azzeraVarGlobali();
  if (s.suDbSalvato == 1) {
    SSCommand11_->setEnabled(false);
    SSCommand10_->setEnabled(false);
    SSCommand6_->setEnabled(false);
  }
}

void Menugen::caricaDopoAverMostrato() {
  ShellState& s = state();
  versus_->setText(QString(versioneProgramma).mid(1));
  davers_->setText(dataVersioneProgramma);
  lblDataProdotti_->setText(s.ultDataAggProdotti);
  perdb_->setText(s.percorsoDbBrixo);
  lblPercorsoProg_->setText(QCoreApplication::applicationFilePath());

  if (text::toDisplay(shell::oggi()).size() == 8)
    ui::msgBox("Stai utilizzando la data con l'anno espresso a due cifre (formato gg/mm/aa)\r\n"
               "Operazioni che coinvolgono date o confronti tra date possono dare \r\nrisultati imprevisti !!",
               ui::vbInformation);
  orario_->setText(text::timeText(shell::adesso()));
  giorno_->setText(text::formatDateVb(shell::oggi(), "dddd - dd mmm yyyy"));

  const CaricamentoMenugen c = caricaMenugen();
  davers_->setText(c.davers);
  if (c.ufficioLetto) Studio_->setText(s.nomeUfficio);
  if (c.esito == CaricamentoMenugen::Esito::DbSalvato) {
    SSCommand6_->setEnabled(false);
    SSCommand10_->setEnabled(false);
    SSCommand11_->setEnabled(false);
    Studio_->setStyleSheet("background-color: rgb(0, 0, 192); color: white;");
    Studio_->setText("Database di salvataggio di  " + s.nomeUfficio);
    return;
  }
  if (c.esito != CaricamentoMenugen::Esito::Prosegue) return;
  if (c.offertaAccettata) {
    // An error the update window does not handle itself ends the load, reported by its step.
    if (!passoCaricamento("controlla File Critici", [&] {
          offriAggiornamenti(c.avviso.rigaProdotti, c.avviso.rigaProgramma, c.avviso.rigaGiornaliera);
        }))
      return;
    if (programEnded()) return;
  }

  pending();
  elapsAlCaricamento_ = elaps_->text();
  if (s.attesaChiusa == 0) fraAttendi_->show();
  passoCaricamento("imposta Ult Data Agg", [this, &s] {
    dataUltimoAggiornamento();
    lblDataProdotti_->setText(s.ultDataAggProdotti);
    repaint();
  });
}

void Menugen::offriAggiornamenti(const QString& prodotti, const QString& programma, const QString& giornaliera) {
  Command2_->setEnabled(true);
  pending();
  fraAttendi_->show();
  QPointer<QWidget> agg = forms::load("AggSito");
  if (agg) {
    forms::setControlText(agg, "lblBXProd", prodotti);
    forms::setControlText(agg, "lblBXProg", programma);
    forms::setControlText(agg, "lbBXProdDay", giornaliera);
    forms::show("AggSito");
    repaint();
    forms::call(agg, "SSC_Aggiornamento_Click");
    if (agg && !programEnded()) forms::call(agg, "mostraME");
  }
  if (programEnded()) return;
  fraAttendi_->hide();
  repaint();
}

void Menugen::Form_Activate() {
  setWindowTitle(forms::caption(forms::kNoveSpazi, "Menu Generale"));
  repaint();
  lblDataProdotti_->setText(state().ultDataAggProdotti);
  if (SSCommand1_->isEnabled() && SSCommand1_->isVisible()) SSCommand1_->setFocus();
}

void Menugen::closeEvent(QCloseEvent* e) {
  // Unloaded by the registry, or closed by the end of the program.
  if (programEnded() || forms::loaded("Menugen") != this) {
    Resizer.reset();
    e->accept();
    return;
  }
  // Any other close of the window is its exit, as the close box.
  e->ignore();
  QMetaObject::invokeMethod(this, &Menugen::SSCommand11_Click, Qt::QueuedConnection);
}

void Menugen::aggconfig(const QString& versi, const QString& daversi) { aggiornaVersioneConfig(versi, daversi); }

void Menugen::cercaggnew() { shell::cercaggnew(); }

// ---- system-update frame -------------------------------------------------------------------

void Menugen::DownloadProgress(const QString& perc) { ProgressBar1_->setValue(static_cast<int>(text::val(perc))); }

void Menugen::SSC_Rientra_Click() {
  fraInfo_->hide();
  lblInfo_->clear();
  lblRiepilogo_->setText("Attendere prego...");
  abilitaControlli();
}

QList<QWidget*> Menugen::controlli() const {
  QList<QWidget*> out;
  for (QWidget* w : findChildren<QWidget*>()) {
    if (w->objectName().isEmpty() || w->objectName().startsWith("qt_")) continue;
    if (qobject_cast<QMenuBar*>(w)) continue;
    out << w;
  }
  return out;
}

void Menugen::disabilitaControlli() {
  for (QWidget* w : controlli()) {
    if (w->testAttribute(Qt::WA_Disabled)) continue;  // already off: the enable step leaves it so
    bool vuoto = false;
    if (qobject_cast<QAbstractButton*>(w)) vuoto = true;
    else if (auto* p = qobject_cast<QProgressBar*>(w)) vuoto = p->value() <= p->minimum();
    else if (auto* l = qobject_cast<QLabel*>(w)) vuoto = l->text().isEmpty();
    else if (auto* g = qobject_cast<QGroupBox*>(w)) vuoto = g->title().isEmpty();
    else if (qobject_cast<QFrame*>(w)) vuoto = true;  // a frame without caption
    if (!vuoto) continue;
    w->setEnabled(false);
    disabilitati_ << QPointer<QWidget>(w);
  }
}

void Menugen::abilitaControlli() {
  for (const QPointer<QWidget>& w : disabilitati_)
    if (w) w->setEnabled(true);
  disabilitati_.clear();
}

// ---- views -------------------------------------------------------------------------------------

void Menugen::apriVista(const QString& nome) {
  eseguiProtetto([&] {
    if (forms::show(nome)) forms::unload("Menugen");
  });
}

void Menugen::Command1_Click() {
  if (hooks().valoriSettimanali) hooks().valoriSettimanali();
}

void Menugen::SSCommand1_Click() { apriVista("Nomins"); }
void Menugen::SSCommand14_Click() { apriVista("Incarichi"); }
void Menugen::SSCommand8_Click() { apriVista("Portafo"); }
void Menugen::SSCommand15_Click() { apriVista("Agenda"); }
void Menugen::SSCommand5_Click() { apriVista("Deptito"); }
void Menugen::SSCommand13_Click() { apriVista("Ricporta"); }
void Menugen::SS_Asset_Click() { apriVista("AssetAllocation"); }
void Menugen::SSCommand3_Click() { apriVista("Anaprod"); }
void Menugen::SSCommand9_Click() { apriVista("qryDoc"); }
void Menugen::SSCommand7_Click() { apriVista("TabelleGen"); }
void Menugen::SSCommand12_Click() { apriVista("Rivalu"); }
void Menugen::SSCommand4_Click() { apriVista("Ripristi"); }
void Menugen::SSCommand6_Click() { apriVista("Percgene"); }

// ---- save and exit ------------------------------------------------------------------------------

void Menugen::savedb() {
  ShellState& s = state();
  if (!hooks().savedb) {
    s.riaperturaDb = 0;
    s.salvataggioEseguito = 0;
    ui::msgBox("Il salvataggio del database non è disponibile in questa versione di Brixo.", ui::vbExclamation);
    return;
  }
  eseguiProtetto(hooks().savedb);
}

void Menugen::SSCommand10_Click() {
  ShellState& s = state();
  const int r = ui::msgBox(
      "Vuoi salvare il Dbase?\r\nDurante il salvataggio sarà controllata l'integrità degli archivi\r\n"
      "In caso di ripetute segnalazioni di errore contattare l'assistenza tecnica o ripristinare l'ultimo database "
      "salvato",
      ui::vbYesNo | ui::vbQuestion, "Brixo");
  if (r == ui::vbYes) {
    savedb();
    if (s.riaperturaDb == 1) {
      eseguiProtetto(riapridb);
      show();
      pending();
    }
    if (s.salvataggioEseguito == 1) ui::msgBox("Hai salvato i tuoi dati in " + s.percorsoSalvataggio + ". OK per continuare" + s.notaSalvataggio);
  }
  forms::unload("seqsal");
}

void Menugen::SSCommand11_Click() {
  ShellState& s = state();
  if (s.invioInCorso == -1) return;
  fraAttendi_->show();
  lbAttendi_->setText("Attendere prego. Chiusura in corso...");
  const int r = ui::msgBox(
      "E' caldamente consigliato fare un backup ad intervalli regolari per salvaguardare i dati dell'archivio in uso. "
      "Si vuole procedere al suo salvataggio?\r\n\r\n(Durante il salvataggio sarà controllata l'integrità degli "
      "archivi. In caso di ripetute segnalazioni di errore contattare l'assistenza tecnica o ripristinare l'ultimo "
      "database salvato.)",
      ui::vbYesNo | ui::vbQuestion, "Brixo");
  bool salvato = false;
  if (r == ui::vbYes) {
    savedb();
    salvato = true;
    if (s.riaperturaDb == 1) {
      eseguiProtetto(riapridb);
      show();
      pending();
    }
  }
  if (auto* seq = qobject_cast<Seqsal*>(forms::loaded("seqsal"))) seq->segnaPasso(5, Seqsal::coloreChiusura());
  if (salvato && s.salvataggioEseguito == 1)
    ui::msgBox("Hai salvato i tuoi dati in " + s.percorsoSalvataggio + ".  OK per uscire" + s.notaSalvataggio);
  forms::unload("seqsal");
  disabilitaControlli();
  SSCommand11_->setEnabled(false);
  eseguiProtetto([] {
    if (hooks().controllaProdottiRF && hooks().controllaProdottiRF(0, 0)) forms::showModal("elencoProdRFNulli");
  });
  terminaProgramma();
}

// ---- links, help, minimise ------------------------------------------------------------------------

void Menugen::apriIndirizzo(const QString& indirizzo) {
  sempreInPrimoPiano(this, false);
  db::processEventsAtPace();
  process::openDocumentOrSay(indirizzo, "Spiacente non riesco a collegarmi", ui::vbOKOnly);
}

void Menugen::SSCommand2_Click() { apriIndirizzo(settings::text(settings::kMakerUpdatePage)); }
void Menugen::SSC_FacebookLINK_Click() { apriIndirizzo(settings::text(settings::kFacebookPage)); }
void Menugen::SSC_Twitter_Click() { apriIndirizzo(settings::text(settings::kTwitterPage)); }
void Menugen::mnuHelp_Click() { apriHelp(); }
void Menugen::Command2_Click() { showMinimized(); }

// ---- timers ----------------------------------------------------------------------------------------

void Menugen::Timer1_Timer() {
  ShellState& s = state();
  if (s.attesaChiusa == 0 && elaps_->text() != elapsAlCaricamento_) {
    fraAttendi_->hide();
    unsetCursor();
    s.attesaChiusa = -1;
  }
  const QTime ora = shell::adesso();
  orario_->setText(text::timeText(ora));
  elaps_->setText(tempoTrascorso(QTime(0, 0).msecsTo(ora) / 1000, s.orarioAvvio));
}

void Menugen::Timer3_Timer() {
  if (state().suDbSalvato != 0) Studio_->setVisible(!Studio_->isVisible());
}

}  // namespace shell
