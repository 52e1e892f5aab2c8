/*
 * Builds the administrator window in code and runs its long operations one at a time inside
 * esegui, on the thread of the window itself. A click reaches a slot, the slot may ask for
 * confirmation, and the work goes to functions that report back through avanzamentoPannello, which
 * finds this panel and its controls by object name. The summary label is written here, while the
 * other labels and the bar are fed by those progress steps. The ways out test inCorso_, show the
 * next window and then unload this one. The flag for missing values sits in engine::state(),
 * outside the panel, so construction and destruction both put it back to 0.
 */
#include "products/maintenance/forms/Amministratore.h"

#include <QCheckBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/State.h"
#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/forms/Protetto.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "products/maintenance/Avanzamento.h"
#include "products/maintenance/Comune.h"
#include "products/maintenance/ControlloXRAY.h"
#include "products/maintenance/Converti.h"
#include "products/maintenance/DatiRF.h"
#include "products/maintenance/Statistiche.h"
#include "products/maintenance/forms/elencoProdRFNulli.h"
#include "products/updates/Compattazione.h"
#include "shell/Hooks.h"
#include "shell/Oggi.h"
#include "shell/Program.h"

namespace products {

namespace {
// Serves as object name, as the name avanzamentoPannello looks the loaded window up by, and as the
// argument of forms::unload. The three must agree, or progress would find no window and the exits
// would unload nothing.
const char* const kNome = "Amministratore";
}  // namespace

Amministratore::Amministratore(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(kNome);
  setWindowTitle("Amministratore");

  fraInfo_ = forms::make<QGroupBox>(this, "fraInfo", "Aggiornamento di sistema");
  // The object names "ProgressBar1", "lbCont" and "lblInfo" are looked up as text by the progress
  // steps, so renaming one here stops its updates without a compile error.
  ProgressBar1_ = forms::make<QProgressBar>(fraInfo_, "ProgressBar1");
  // A starting range only: the massimo step of avanzamentoPannello can set another maximum for a
  // run.
  ProgressBar1_->setRange(0, 100);
  ProgressBar1_->setValue(0);
  lbCont_ = forms::make<QLabel>(fraInfo_, "lbCont");
  lblInfo_ = forms::make<QLabel>(fraInfo_, "lblInfo");
  lblRiepilogo_ = forms::make<QLabel>(fraInfo_, "lblRiepilogo");
  lblRiepilogo_->setWordWrap(true);
  lblRiepilogo_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* info = new QVBoxLayout(fraInfo_);
  info->addWidget(ProgressBar1_);
  info->addWidget(lbCont_);
  info->addWidget(lblInfo_);
  info->addWidget(lblRiepilogo_, 1);

  Frame12_ = forms::make<QGroupBox>(this, "Frame12");
  chkTipoData_ = forms::make<QCheckBox>(Frame12_, "chkTipoData", "Allinea Tipo e Data Ult. Valore");
  chkSegnala_ = forms::make<QCheckBox>(Frame12_, "chkSegnala", "Non segnalare");
  auto bottone = [this](const char* nome, const QString& testo) { return forms::make<QPushButton>(Frame12_, nome, testo); };
  SSC_InsVariazioniPeriodi_ = bottone("SSC_InsVariazioniPeriodi", "Inserisci Variazioni Periodi");
  SSC_Rientra_ = bottone("SSC_Rientra", "Rientra");
  SSC_ControlloValori_ = bottone("SSC_ControlloValori", "Controllo Valori su file testo");
  SSCommand1_ = bottone("SSCommand1", "Vai a Controllo Valori");
  SSC_InvioProdotti_ = bottone("SSC_InvioProdotti", "Invia Prodotti.mdb");
  SSC_PreparaConverti_ = bottone("SSC_PreparaConverti", "Prepara CONVERTI.MDB");
  SSC_PreparaTracMov_ = bottone("SSC_PreparaTracMov", "Prepara trac. mov. in CONVERTI.MDB");
  SSC_CheckProdottiInfoTLXMOT_ = bottone("SSC_CheckProdottiInfoTLXMOT", "Controlla allineamento Prodotti InfoTLX");
  SSC_CheckProdottiRF_ = bottone("SSC_CheckProdottiRF", "Controlla dati aggiuntivi Prodotti InfoTLX");
  auto* g = new QGridLayout(Frame12_);
  g->addWidget(chkTipoData_, 0, 0);
  g->addWidget(chkSegnala_, 0, 1);
  g->addWidget(SSC_InsVariazioniPeriodi_, 1, 0);
  g->addWidget(SSC_ControlloValori_, 1, 1);
  g->addWidget(SSCommand1_, 2, 0);
  g->addWidget(SSC_InvioProdotti_, 2, 1);
  g->addWidget(SSC_PreparaConverti_, 3, 0);
  g->addWidget(SSC_PreparaTracMov_, 3, 1);
  g->addWidget(SSC_CheckProdottiInfoTLXMOT_, 4, 0);
  g->addWidget(SSC_CheckProdottiRF_, 4, 1);
  g->addWidget(SSC_Rientra_, 5, 1);

  auto* v = new QVBoxLayout(this);
  v->addWidget(fraInfo_, 1);
  v->addWidget(Frame12_);
  resize(620, 560);

  // Bound to clicked, which setChecked does not emit. The constructor can therefore tick the box
  // without running the slot, and sets the engine flag itself.
  connect(chkSegnala_, &QCheckBox::clicked, this, &Amministratore::chkSegnala_Click);
  forms::collega(SSC_InsVariazioniPeriodi_, &QPushButton::clicked, this, &Amministratore::SSC_InsVariazioniPeriodi_Click);
  forms::collega(SSC_CheckProdottiInfoTLXMOT_, &QPushButton::clicked, this,
                 &Amministratore::SSC_CheckProdottiInfoTLXMOT_Click);
  forms::collega(SSC_CheckProdottiRF_, &QPushButton::clicked, this, &Amministratore::SSC_CheckProdottiRF_Click);
  forms::collega(SSC_ControlloValori_, &QPushButton::clicked, this, &Amministratore::SSC_ControlloValori_Click);

  forms::collega(SSC_PreparaConverti_, &QPushButton::clicked, this, &Amministratore::SSC_PreparaConverti_Click);
  forms::collega(SSC_PreparaTracMov_, &QPushButton::clicked, this, &Amministratore::SSC_PreparaTracMov_Click);
  // The ways out unload the panel: queued, so that the clicked button is not deleted under its
  // own click.
  for (const auto& [b, membro] : {std::pair{SSC_InvioProdotti_, &Amministratore::SSC_InvioProdotti_Click},
                                  std::pair{SSCommand1_, &Amministratore::SSCommand1_Click},
                                  std::pair{SSC_Rientra_, &Amministratore::SSC_Rientra_Click}})
    connect(b, &QPushButton::clicked, this, [this, m = membro] { forms::protetto([&] { (this->*m)(); }); },
            Qt::QueuedConnection);
  // This exit ends in the same slot as the "Rientra" button but does not depend on that button
  // being enabled, which is why SSC_Rientra_Click tests inCorso_ for itself.
  forms::exitThrough(this, [this] {
    QMetaObject::invokeMethod(this, &Amministratore::SSC_Rientra_Click, Qt::QueuedConnection);
  });

  // Form_Load
  lblInfo_->clear();
  lblRiepilogo_->clear();
  chkTipoData_->setChecked(true);
  chkSegnala_->setChecked(true);
  // Matches the ticked "Non segnalare" box just above; the two must start out in agreement.
  engine::state().segnalaValoriMancanti = 0;
}

// Form_Unload
Amministratore::~Amministratore() { engine::state().segnalaValoriMancanti = 0; }

// The value is capped at the bar's current maximum because QProgressBar ignores a value beyond its
// range and would stay where it was. With a maximum of 40, "55" fills the bar at 40.
void Amministratore::DownloadProgress(const QString& perc) {
  ProgressBar1_->setValue(std::min(ProgressBar1_->maximum(), static_cast<int>(text::val(perc))));
}

// The sense is inverted: the box says "Non segnalare", so ticked stores 0 and unticked stores 1.
void Amministratore::chkSegnala_Click() { engine::state().segnalaValoriMancanti = chkSegnala_->isChecked() ? 0 : 1; }

// The label itself holds the whole summary, and the text keeps growing across runs until the panel
// is unloaded.
void Amministratore::aggiungi(const QString& testo) { lblRiepilogo_->setText(lblRiepilogo_->text() + testo + "\n"); }

// The list includes the buttons that leave the panel, so a run cannot lose its window through
// them. A new command button has to be added here too, or it would stay enabled during a run.
void Amministratore::comandi(bool attivi) {
  for (QPushButton* b : {SSC_InsVariazioniPeriodi_, SSC_Rientra_, SSC_ControlloValori_, SSCommand1_, SSC_InvioProdotti_,
                         SSC_PreparaConverti_, SSC_PreparaTracMov_, SSC_CheckProdottiInfoTLXMOT_, SSC_CheckProdottiRF_})
    b->setEnabled(attivi);
}

// Operations let window events run, so a second command could arrive while the first is still on
// the stack; inCorso_ turns it away. The call is synchronous: when it returns true the operation
// has ended, and callers may read what their lambda stored by reference.
template <typename F>
bool Amministratore::esegui(F&& operazione) {
  if (inCorso_) return false;
  inCorso_ = true;
  comandi(false);
  // Undoes the lock in its destructor, so the buttons come back also when the operation throws.
  // Without it an exception would leave inCorso_ set and even "Rientra" would refuse.
  struct Fine {
    Amministratore* a;
    ~Fine() {
      a->inCorso_ = false;
      a->comandi(true);
    }
  } fine{this};
  operazione();
  return true;
}

// Only the alignment step has a catch of its own. A db::Error from another step leaves the lambda
// at once: the steps after it, the compaction and the final message are all skipped, while esegui
// still unlocks the panel.
void Amministratore::SSC_InsVariazioniPeriodi_Click() {
  esegui([this] {
    const AvanzamentoPannello p = avanzamentoPannello(kNome);
    const QDateTime inizio = shell::istante();
    // Measures the duration apart from the two displayed instants, so a change of the system clock
    // during the run does not distort the seconds.
    QElapsedTimer durata;
    durata.start();
    aggiungi("Preparazione campi in Prodotti");
    aggiungiFlagProdValorizzati();
    aggiungi("Individuazione Prodotti");
    marcaProdottiValorizzati(p);
    aggiungi("Inserimento Variazioni periodi!");
    const EsitoVariazioni v = variazioniProdotti(p);
    aggiungi("Inserimento Variazioni periodi COMPLETATO!");
    // Read when the run gets here, not when the button was clicked.
    if (chkTipoData_->isChecked()) {
      aggiungi("Allineamento Isin, Tipo, DataUltValore da Prodotti a InfoTLX!");
      // A database error in the alignment is shown and the run goes on to the averages and the
      // compaction, which do not wait for its success.
      try {
        allineaInfoTLX(p);
      } catch (const db::Error& e) {
        manutenzione::mostraErrore(e);
      }
      aggiungi("Allineamento Isin, Tipo, DataUltValore da Prodotti a InfoTLX COMPLETATO!");
    }
    aggiungi("Inserimento Medie Variazioni periodi per categorie!");
    medieCategorie(p);
    aggiungi("Inserimento Medie Variazioni periodi per categorie COMPLETATO!");
    aggiungi("Compattamento Prodotti.MDB!");
    // Comes after the steps that work on the products, so the compacted file includes their
    // results.
    updates::salvaECompattaProdotti();
    aggiungi("Compattamento Prodotti.MDB COMPLETATO!");
    lblRiepilogo_->setText(lblRiepilogo_->text() + "Operazione Completata");
    const QDateTime fine = shell::istante();
    // Integer division drops the fraction: 125999 ms are reported as 125 seconds.
    const long secondi = static_cast<long>(durata.elapsed() / 1000);
    ui::msgBox("Operazione completata\r\nLetti " + QString::number(v.letti) + " prodotti\r\nElaborati " +
                   QString::number(v.elaborati) + " prodotti\r\nData inizio = " + text::generalDate(inizio) +
                   "\r\nData fine = " + text::generalDate(fine) + "\r\nImpiegati " + formattaNumero(secondi),
               ui::vbOKOnly);
  });
}

void Amministratore::SSC_CheckProdottiInfoTLXMOT_Click() {
  esegui([this] {
    aggiungi("Controllo Allineamento Prodotti - InfoTLX!");
    try {
      // The progress steps are a temporary that lives through this call. When their last copy
      // goes, the figures still waiting are put on the window.
      controllaInfoTLX(avanzamentoPannello(kNome));
    } catch (const db::Error& e) {
      manutenzione::mostraErrore(e);
    }
    aggiungi("Controllo Allineamento Prodotti - InfoTLX COMPLETATO!");
    lblRiepilogo_->setText(lblRiepilogo_->text() + "Operazione Completata");
  });
}

// If esegui refuses, trovati keeps its false and no list opens. The modal list is shown after
// esegui has returned, so the panel is already unlocked beneath it.
void Amministratore::SSC_CheckProdottiRF_Click() {
  bool trovati = false;
  esegui([&] { trovati = controllaProdottiRF(1, 0); });
  if (!trovati) return;
  // The list's load decides whether "Marca" is offered: the offer is made before the list is.
  elencoProdRFNulli::setFMarca(true);
  forms::showModal("elencoProdRFNulli");
}

void Amministratore::SSC_ControlloValori_Click() {
  // Tested before the question, so that nobody is asked to confirm something esegui would then
  // refuse.
  if (inCorso_) return;
  // The second button, No, is the default: pressing Enter declines, and any answer other than Yes
  // ends here.
  if (ui::msgBox("Vuoi veramente avviare la procedura di scrittura valori su file testo?\r\n"
                 "L'operazione potrebbe durare alcuni minuti",
                 ui::vbYesNo | ui::vbDefaultButton2) != ui::vbYes)
    return;
  esegui([this] {
    controlloValoriXRAY(avanzamentoPannello(kNome));
    lblRiepilogo_->setText(lblRiepilogo_->text() + "Controllo Valori XRAY completata!\nPer controllare le anomalie ...");
  });
}

void Amministratore::SSC_InvioProdotti_Click() {
  if (inCorso_) return;
  if (ui::msgBox("Vuoi avviare la procedura di invio database Prodotti.mdb?\r\nL'operazione potrebbe durare alcuni minuti.",
                 ui::vbYesNo | ui::vbDefaultButton2) != ui::vbYes)
    return;
  // If the compaction throws, the lines after esegui are not reached and the panel stays open
  // instead of moving on to the upload window.
  esegui([] {
    ui::msgBox("Inizio compattamento db Prodotti.mdb", ui::vbOKOnly);
    updates::compattaProdotti(shell::programFile("Prodotti.mdb"));
    ui::msgBox("Fine compattamento db Prodotti.mdb", ui::vbOKOnly);
  });
  forms::show("InvioProdottiXXX");
  forms::unload(kNome);
}

void Amministratore::SSC_PreparaConverti_Click() {
  esegui([] { applicaConverti(); });
}

void Amministratore::SSC_PreparaTracMov_Click() {
  esegui([] {
    // The hook is optional and is tested before the call; when it is empty the user gets a
    // message.
    if (shell::hooks().preparaTracciatoMovimenti)
      shell::hooks().preparaTracciatoMovimenti();
    else
      ui::msgBox("La preparazione del tracciato movimenti non è disponibile in questa versione di Brixo.",
                 ui::vbExclamation);
  });
}

void Amministratore::SSCommand1_Click() {
  if (inCorso_) return;
  // The next window is shown before this one is unloaded, so the user is not left without a window
  // in between.
  forms::show("controlloVariazioneProd");
  forms::unload(kNome);
}

void Amministratore::SSC_Rientra_Click() {
  if (inCorso_) return;
  // The services form, where the panel was opened; the main menu while it is not in the program.
  forms::show(forms::isRegistered("Ripristi") ? "Ripristi" : "Menugen");
  forms::unload(kNome);
}

}  // namespace products
