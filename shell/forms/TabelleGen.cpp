/*
 * Lays out captioned groups of buttons from tables of rows, then sends a click on one of them
 * through a small handler that opens another window by its name. Ordinary windows go through
 * apriTabella, which leaves this window's name in the shared state, while two go through
 * apriAnalisi, which writes it into a box of the opened window. This window is unloaded only after
 * the other reports that it is shown, so a failed opening leaves the user where they were. Button
 * clicks are queued for that reason, and the work runs inside eseguiProtetto.
 */
#include "shell/forms/TabelleGen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "shell/ClsResize.h"
#include "shell/Finestre.h"
#include "shell/MenuNavigazione.h"
#include "shell/State.h"

namespace shell {
namespace {

// One row of the button tables below. riga and colonna count from 1, and azione is a pointer to a
// member, so the loop can connect each button to its own slot.
struct Bottone {
  const char* nome;
  const char* caption;
  int riga, colonna;
  void (TabelleGen::*azione)();
};

}  // namespace

// The order counts: the resizer is handed the form only after the widgets exist and the designed
// size is set, and the activation and exit hooks come last.
TabelleGen::TabelleGen(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("TabelleGen");
  setWindowTitle("TABELLE  GENERALI");
  auto* colonna = new QVBoxLayout(this);
  menu_ = MenuNavigazione::applica(this, "TabelleGen");

  auto* elenco = new QGroupBox("Elenco Tabelle Generali", this);
  auto* cornici = new QVBoxLayout(elenco);
  // Builds one titled group and appends it to cornici, so the groups appear in the order of the
  // calls. It captures the constructor's locals by reference and must not outlive the constructor.
  auto cornice = [&](const QString& titolo, std::initializer_list<Bottone> bottoni) {
    auto* g = new QGroupBox(titolo, elenco);
    auto* griglia = new QGridLayout(g);
    for (int c = 0; c < 5; ++c) griglia->setColumnStretch(c, 1);  // up to five buttons a row, all alike
    for (const Bottone& b : bottoni) {
      // The captions are UTF-8 literals, and "Attività" has a letter outside ASCII, hence the
      // explicit conversion.
      auto* p = forms::make<QPushButton>(g, b.nome, QString::fromUtf8(b.caption));
      p->setMinimumSize(150, 40);
      // The table counts from 1 and the grid from 0: "Prodotti Variati", at row 2 and column 5,
      // goes to cell (1, 4).
      griglia->addWidget(p, b.riga - 1, b.colonna - 1);
      // Queued: the command closes the hub, and with it the button that was clicked.
      connect(p, &QPushButton::clicked, this, b.azione, Qt::QueuedConnection);
    }
    cornici->addWidget(g);
  };
  // Four buttons only: the fifth column still gets its stretch, as in the fuller groups.
  cornice("Personalizzazioni", {{"SSCommand6", "Prodotti Personali", 1, 1, &TabelleGen::SSCommand6_Click},
                                {"SSCommand9", "Indici Personali", 1, 2, &TabelleGen::SSCommand9_Click},
                                {"SSCommand10", "Liste Personali", 1, 3, &TabelleGen::SSCommand10_Click},
                                {"SSC_TabGestori", "Gestori Prodotti", 1, 4, &TabelleGen::SSC_TabGestori_Click}});
  cornice("Funzioni Prodotti",
          {{"SSCommand4", "Ricerca Prodotti", 1, 1, &TabelleGen::SSCommand4_Click},
           {"SSC_ValoriProdUnit", "Ins. manuale valori prodotti", 1, 2, &TabelleGen::SSC_ValoriProdUnit_Click},
           {"SS_Tipologie", "Tipologie Portafogli", 1, 3, &TabelleGen::SS_Tipologie_Click},
           {"SSC_verificaFondi", "Analisi Fondi", 1, 4, &TabelleGen::SSC_verificaFondi_Click},
           {"SSC_verificaTLX", "Analisi Reddito Fisso", 1, 5, &TabelleGen::SSC_verificaTLX_Click},
           {"SSC_AnalisiMedieCategorie", "Analisi Medie Categorie", 2, 1, &TabelleGen::SSC_AnalisiMedieCategorie_Click},
           {"SSCommand7", "Elenco Valori Valute", 2, 2, &TabelleGen::SSCommand7_Click},
           {"SSC_TipologieUtente", "Elenco Asset Class", 2, 3, &TabelleGen::SSC_TipologieUtente_Click},
           {"SSC_TabIndici", "Elenco Indici", 2, 4, &TabelleGen::SSC_TabIndici_Click},
           {"SSC_ProdottiVariati", "Prodotti Variati", 2, 5, &TabelleGen::SSC_ProdottiVariati_Click}});
  cornice("Tabelle Anagrafiche",
          {{"SS_StatoPortafogli", "Stato Portafogli", 1, 1, &TabelleGen::SS_StatoPortafogli_Click},
           {"SS_TabBanche", "Banche", 1, 2, &TabelleGen::SS_TabBanche_Click},
           {"SSCommand3", "Attività", 1, 3, &TabelleGen::SSCommand3_Click},
           {"SSCommand2", "Comuni", 1, 4, &TabelleGen::SSCommand2_Click},
           {"SSCommand8", "Documenti Contratti", 1, 5, &TabelleGen::SSCommand8_Click},
           {"SSC_OggettoIncarichi", "Oggetto Incarichi", 2, 1, &TabelleGen::SSC_OggettoIncarichi_Click},
           {"SS_ConsuTitolare", "Consulenti ", 2, 2, &TabelleGen::SS_ConsuTitolare_Click},
           {"SSCommand5", "Tipologie Documenti", 2, 3, &TabelleGen::SSCommand5_Click},
           {"SSC_TabProfessioni", "Professioni", 2, 4, &TabelleGen::SSC_TabProfessioni_Click},
           {"SSC_TabelleIncarico", "Qualif./Funz. Incarico", 2, 5, &TabelleGen::SSC_TabelleIncarico_Click}});
  colonna->addWidget(elenco, 1);

  auto* rientro = forms::make<QPushButton>(this, "SSCommand1", "R I E N T R O");
  rientro->setMinimumSize(200, 40);
  // Queued as well, because SSCommand1_Click can unload the window that owns this button.
  connect(rientro, &QPushButton::clicked, this, &TabelleGen::SSCommand1_Click, Qt::QueuedConnection);
  colonna->addWidget(rientro, 0, Qt::AlignHCenter);

  fraAttendi_ = forms::makeWaitBand(this);

  resize(900, 520);  // the designed size
  // With any other value of schermoPiccolo the pointer stays null and the window keeps its
  // designed size, so code that uses Resizer must allow for null.
  if (state().schermoPiccolo == 0) {
    Resizer = std::make_unique<ClsResize>();
    Resizer->setSourceForm(this);
    Resizer->SizeFormToScreen(75, true);
  }
  // The band is outside the column layout and stays hidden until SSC_AnalisiMedieCategorie_Click
  // hands it to an Avanzamento.
  fraAttendi_->hide();
  forms::onActivated(this, [this] { Form_Activate(); });
  // The exit hook runs the same code as the return button, so both ways out lead to the same
  // window.
  forms::exitThrough(this, [this] { SSCommand1_Click(); });
}

// Defaulted here and not in the header, which only forward-declares ClsResize: unique_ptr needs
// the complete type to delete it.
TabelleGen::~TabelleGen() = default;

// Drops the resizer, which was given this window as its source form, before accepting the close.
// Resetting a null pointer does nothing, which covers the case where none was made.
void TabelleGen::closeEvent(QCloseEvent* e) {
  Resizer.reset();
  e->accept();
}

void TabelleGen::Form_Activate() { setWindowTitle(forms::caption(" -- ", "TABELLE  GENERALI")); }

// Opens a window by its registered name and replaces the hub with it. An unregistered name ends
// early, with formChiamante unchanged and the hub still open.
void TabelleGen::apriTabella(const QString& nome) {
  eseguiProtetto([&] {
    if (!forms::isRegistered(nome)) {
      forms::load(nome);  // tells the user the window is not available
      return;
    }
    // Set before the show, so that the opened window can already read who called it while it
    // opens.
    state().formChiamante = "TabelleGen";
    // show() answers whether the window came up; on false the hub is kept, or the user would be
    // left with neither.
    if (forms::show(nome)) forms::unload("TabelleGen");
  });
}

// The two screening windows learn who opened them from their own box, not from formChiamante.
void TabelleGen::apriAnalisi(const QString& nome) {
  // The window is loaded first because its txtFlagForm box must exist before it can be filled, and
  // filled before the window is shown. When nothing is loaded the hub stays open. formChiamante is
  // not touched on this path.
  eseguiProtetto([&] {
    QWidget* w = forms::load(nome);
    if (!w) return;
    forms::setControlText(w, "txtFlagForm", "TabelleGen");
    if (forms::show(nome)) forms::unload("TabelleGen");
  });
}

// The handlers from here on differ only in the name they pass. It must match the registered name
// exactly, or apriTabella takes its "not available" branch.
void TabelleGen::SSCommand6_Click() { apriTabella("TabProdottiPers"); }
void TabelleGen::SSCommand9_Click() { apriTabella("IndiciPersonali"); }
void TabelleGen::SSCommand10_Click() { apriTabella("ListePersonali"); }
void TabelleGen::SSC_TabGestori_Click() { apriTabella("TabGestori"); }
void TabelleGen::SSCommand4_Click() { apriTabella("Fondi"); }
void TabelleGen::SSC_ValoriProdUnit_Click() { apriTabella("tabValoriUnitari"); }
void TabelleGen::SS_Tipologie_Click() { apriTabella("TabTipologia"); }
void TabelleGen::SSC_verificaFondi_Click() { apriAnalisi("verificaCalcolaFondi"); }
void TabelleGen::SSC_verificaTLX_Click() { apriAnalisi("verificaCalcolaTLX"); }

// The averages are computed as their window opens: the wait band shows here once that lasts.
void TabelleGen::SSC_AnalisiMedieCategorie_Click() {
  // A named local, so that it lives until the handler returns and spans the whole opening; an
  // unnamed temporary would end before apriTabella started.
  const forms::Avanzamento avanzamento({fraAttendi_});
  apriTabella("ListaMedieCat");
}

void TabelleGen::SSCommand7_Click() { apriTabella("graficoValute"); }
void TabelleGen::SSC_TipologieUtente_Click() { apriTabella("TabTipologieCLI"); }
void TabelleGen::SSC_TabIndici_Click() { apriTabella("visualizzaIndici"); }
void TabelleGen::SSC_ProdottiVariati_Click() { apriTabella("ProdottiVariati"); }
void TabelleGen::SS_StatoPortafogli_Click() { apriTabella("TabStatoPort"); }
void TabelleGen::SS_TabBanche_Click() { apriTabella("TabBanche"); }
void TabelleGen::SSCommand3_Click() { apriTabella("TabAttivita"); }
void TabelleGen::SSCommand2_Click() { apriTabella("Comuni"); }
void TabelleGen::SSCommand8_Click() { apriTabella("TabDocContratto"); }
void TabelleGen::SSC_OggettoIncarichi_Click() { apriTabella("TabIncaOggetto"); }
void TabelleGen::SS_ConsuTitolare_Click() { apriTabella("Consulente"); }
void TabelleGen::SSCommand5_Click() { apriTabella("TabTipoDoc"); }
void TabelleGen::SSC_TabProfessioni_Click() { apriTabella("Professi"); }
void TabelleGen::SSC_TabelleIncarico_Click() { apriTabella("TabIncaricoQualificheFunzioni"); }

// Goes back to the "Menugen" window and unloads the hub only once that is shown. formChiamante is
// left as it is.
void TabelleGen::SSCommand1_Click() {
  eseguiProtetto([] {
    if (forms::show("Menugen")) forms::unload("TabelleGen");
  });
}

}  // namespace shell
