/*
 * Builds and runs the window that searches products, lists them in a grid and shows averages for a
 * category. The start button reads the boxes into criteria, runs the search while window events go
 * on, and puts the rows both in the grid and in copia_, the list the grid filter narrows. A click
 * on a manager or currency cell sets that filter; a click elsewhere on a row opens the product or
 * adds it to the personal list. inCorso_ marks a search or filter under way, and fermaRicerca, 0
 * or -1, carries the request to stop.
 */
#include "screening/forms/verificaCalcolaFondi.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/State.h"
#include "platform/db/Db.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "products/search/Scheda.h"
#include "screening/Fondi.h"
#include "screening/forms/Comune.h"
#include "shell/ClsResize.h"
#include "shell/Databases.h"
#include "shell/Finestre.h"
#include "shell/Oggi.h"
#include "shell/State.h"

namespace screening {

namespace {

// The order matters: flxVerifica_Click reads columns by number, 1 for the Isin, 2 for the key, 4
// and 5 for manager and currency, 26 for the manager's code. A column put in the middle shifts
// those after it. The columns of width 1 carry values for the code rather than for the eye.
const std::vector<std::pair<QString, int>> kIntestazioni = {
    {"Nr.", 600},         {"Isin", 1500},       {"key", 1},           {"Denominazione", 4500}, {"Gestore", 3000},
    {"Val.", 550},        {"GG Ult. Val.", 1},  {"GG Mese", 1},       {"Var. Mese", 1000},     {"GG Trim.", 1},
    {"Var. Trim.", 1000}, {"GG Sem.", 1},       {"Var. Sem.", 1000},  {"GG Anno", 1},          {"Var. Anno", 1000},
    {"GG 2Anni", 1},      {"Var. 2Anni", 1000}, {"Volat.", 1000},     {"Varianza", 1},         {"nullo", 1},
    {"varmese", 1},       {"vartrim", 1},       {"varsem", 1},        {"varanno", 1},          {"var18mesi", 1},
    {"volatilita", 1},    {"codGestore", 1},    {"codCategoria", 1},  {"Categoria", 3500},     {"Tipologia", 3500}};

}  // namespace

// Widgets come first, then the signals, then the starting values and the combos. The handlers are
// thus already connected while caricaCombo fills the combos, and must cope with combos that are
// empty or half filled.
verificaCalcolaFondi::verificaCalcolaFondi(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("verificaCalcolaFondi");
  auto* layout = new QVBoxLayout(this);

  // The category averages.
  auto* Frame1 = forms::make<QGroupBox>(this, "Frame1", "Variazioni Medie per categoria");
  auto* medie = new QHBoxLayout(Frame1);
  cbCategoriaM_ = forms::make<QComboBox>(Frame1, "cbCategoriaM");
  forms::chooseOnly(cbCategoriaM_);
  cbCategoriaM_->setMinimumContentsLength(20);
  medie->addWidget(cbCategoriaM_);
  // Adds a caption and its value label side by side and returns only the value label, the one that
  // changes later.
  auto coppia = [&](const char* nomeTitolo, const char* titolo, const char* nome) {
    medie->addWidget(forms::make<QLabel>(Frame1, nomeTitolo, titolo));
    auto* l = forms::make<QLabel>(Frame1, nome);
    l->setMinimumWidth(60);
    medie->addWidget(l);
    return l;
  };
  lblNumProd_ = coppia("Label9", "N.Prod.", "lblNumProd");
  lblMedMese_ = coppia("Label13", "Mese", "lblMedMese");
  lblMedTrim_ = coppia("Label15", "Trim", "lblMedTrim");
  lblMedSem_ = coppia("Label17", "Sem", "lblMedSem");
  lblMedAnno_ = coppia("Label19", "Anno", "lblMedAnno");
  // Despite the 18 in its name, this label shows the two-year average, dueAnni.
  lblMed18Mesi_ = coppia("Label21", "2 Anni", "lblMed18Mesi");
  medie->addStretch();
  layout->addWidget(Frame1);

  // The search conditions, with the grid filter inside.
  fraRicerca_ = forms::make<QGroupBox>(this, "fraRicerca");
  auto* ricerca = new QGridLayout(fraRicerca_);
  // Hidden box read as the name of the window this one serves: "ListePersonali" turns a click on a
  // row into an add to the list, and the name also decides where SSC_Rientra_ leads.
  txtFlagForm_ = forms::make<QLineEdit>(fraRicerca_, "txtFlagForm");
  txtFlagForm_->hide();
  cbTipologia_ = forms::make<QComboBox>(fraRicerca_, "cbTipologia");
  cbCategoria_ = forms::make<QComboBox>(fraRicerca_, "cbCategoria");
  cbFiltroVolatilita_ = forms::make<QComboBox>(fraRicerca_, "cbFiltroVolatilita");
  cbVariazione_ = forms::make<QComboBox>(fraRicerca_, "cbVariazione");
  for (QComboBox* c : {cbTipologia_, cbCategoria_, cbFiltroVolatilita_, cbVariazione_}) {
    forms::chooseOnly(c);
    c->setMinimumContentsLength(18);
  }
  txtVolatilitaDa_ = forms::makeNumberBox(fraRicerca_, "txtVolatilitaDa", forms::Cifre::Decimali);
  txtVolatilitaA_ = forms::makeNumberBox(fraRicerca_, "txtVolatilitaA", forms::Cifre::Decimali);
  txtVariazioneDa_ = forms::makeNumberBox(fraRicerca_, "txtVariazioneDa", forms::Cifre::ConSegno);
  txtVariazioneA_ = forms::makeNumberBox(fraRicerca_, "txtVariazioneA", forms::Cifre::ConSegno);
  SSC_Avvia_ = forms::make<QPushButton>(fraRicerca_, "SSC_Avvia", "Avvia");
  SSC_Avvia_->setToolTip("Ricerca secondo i parametri inseriti");
  SSC_Rientra_ = forms::make<QPushButton>(fraRicerca_, "SSC_Rientra", "Rientra");
  SSC_Stop_ = forms::make<QPushButton>(fraRicerca_, "SSC_Stop", "Stop");
  ricerca->addWidget(forms::make<QLabel>(fraRicerca_, "Label1", "Tipologia"), 0, 0);
  ricerca->addWidget(cbTipologia_, 0, 1);
  ricerca->addWidget(forms::make<QLabel>(fraRicerca_, "Label8", "Categoria"), 0, 2);
  ricerca->addWidget(cbCategoria_, 0, 3);
  ricerca->addWidget(cbFiltroVolatilita_, 1, 0, 1, 2);
  ricerca->addWidget(forms::make<QLabel>(fraRicerca_, "Label5", QString::fromUtf8("Volatilità da")), 1, 2);
  ricerca->addWidget(txtVolatilitaDa_, 1, 3);
  ricerca->addWidget(forms::make<QLabel>(fraRicerca_, "Label6", "A"), 1, 4);
  ricerca->addWidget(txtVolatilitaA_, 1, 5);
  ricerca->addWidget(cbVariazione_, 2, 0, 1, 2);
  ricerca->addWidget(forms::make<QLabel>(fraRicerca_, "Label3", "Da"), 2, 2);
  ricerca->addWidget(txtVariazioneDa_, 2, 3);
  ricerca->addWidget(forms::make<QLabel>(fraRicerca_, "Label4", "A"), 2, 4);
  ricerca->addWidget(txtVariazioneA_, 2, 5);
  auto* bottoni = new QHBoxLayout;
  for (QPushButton* b : {SSC_Avvia_, SSC_Stop_, SSC_Rientra_}) bottoni->addWidget(b);
  ricerca->addLayout(bottoni, 0, 6, 3, 1);

  fraFiltro_ = forms::make<QGroupBox>(fraRicerca_, "fraFiltro", "Filtro per elementi visibili in griglia");
  auto* filtro = new QHBoxLayout(fraFiltro_);
  txtCodCategoria_ = forms::make<QLineEdit>(fraFiltro_, "txtCodCategoria");
  txtCodGestore_ = forms::make<QLineEdit>(fraFiltro_, "txtCodGestore");
  txtCodCategoria_->hide();
  txtCodGestore_->hide();
  // Adds caption, value label and a "P" button for one filter criterion. The label is returned and
  // the button comes back through the reference, so that each can be connected on its own.
  auto criterio = [&](const char* nomeTitolo, const char* titolo, const char* nome, const char* bottone,
                      QPushButton*& pulisci) {
    filtro->addWidget(forms::make<QLabel>(fraFiltro_, nomeTitolo, titolo));
    auto* l = forms::make<QLabel>(fraFiltro_, nome);
    l->setMinimumWidth(80);
    filtro->addWidget(l);
    pulisci = forms::make<QPushButton>(fraFiltro_, bottone, "P");
    pulisci->setToolTip("Pulisci il criterio di ricerca");
    pulisci->setMaximumWidth(30);
    filtro->addWidget(pulisci);
    return l;
  };
  lblCategoria_ = criterio("Label11", "Categoria", "lblCategoria", "cmdPulisciCategoria", cmdPulisciCategoria_);
  lblValuta_ = criterio("Label7", "Valuta", "lblValuta", "cmdPulisciValuta", cmdPulisciValuta_);
  lblGestore_ = criterio("Label10", "Gestore", "lblGestore", "cmdPulisciGestore", cmdPulisciGestore_);
  SSC_AvviaRicGriglia_ = forms::make<QPushButton>(fraFiltro_, "SSC_AvviaRicGriglia", "Ricerca in Griglia");
  SSC_AvviaRicGriglia_->setToolTip("Ricerca secondo i parametri inseriti");
  filtro->addWidget(SSC_AvviaRicGriglia_);
  filtro->addStretch();
  ricerca->addWidget(fraFiltro_, 3, 0, 1, 7);
  layout->addWidget(fraRicerca_);

  // The grid.
  auto* Frame2 = forms::make<QGroupBox>(this, "Frame2");
  auto* griglia = new QVBoxLayout(Frame2);
  flxVerifica_ = forms::make<grid::FlexGrid>(Frame2, "flxVerifica");
  flxVerifica_->setHeadingDblClick(true);
  lblCont_ = forms::makeProgressLabel(Frame2, "lblCont", "Analizzati 000000/000000 Filtrati per 000000");
  lblCont_->setText(" ");
  ProgressBar1_ = forms::make<QProgressBar>(Frame2, "ProgressBar1");
  griglia->addWidget(flxVerifica_, 1);
  // The label's parent goes into the layout, since makeProgressLabel places the label inside a
  // widget of its own.
  griglia->addWidget(lblCont_->parentWidget());
  griglia->addWidget(ProgressBar1_);
  layout->addWidget(Frame2, 1);
  fraAttendi_ = forms::makeWaitBand(this);

  connect(SSC_Avvia_, &QPushButton::clicked, this, &verificaCalcolaFondi::SSC_Avvia_Click);
  connect(SSC_Stop_, &QPushButton::clicked, this, &verificaCalcolaFondi::SSC_Stop_Click);
  connect(SSC_Rientra_, &QPushButton::clicked, this, &verificaCalcolaFondi::SSC_Rientra_Click);
  connect(SSC_AvviaRicGriglia_, &QPushButton::clicked, this, &verificaCalcolaFondi::SSC_AvviaRicGriglia_Click);
  connect(cmdPulisciGestore_, &QPushButton::clicked, this, &verificaCalcolaFondi::cmdPulisciGestore_Click);
  connect(cmdPulisciValuta_, &QPushButton::clicked, this, &verificaCalcolaFondi::cmdPulisciValuta_Click);
  connect(cmdPulisciCategoria_, &QPushButton::clicked, this, &verificaCalcolaFondi::cmdPulisciCategoria_Click);
  // currentIndexChanged fires for changes made by code as well as by the user, so these three
  // handlers also run while the combos are being filled.
  connect(cbTipologia_, &QComboBox::currentIndexChanged, this, &verificaCalcolaFondi::cbTipologia_Click);
  connect(cbCategoria_, &QComboBox::currentIndexChanged, this, &verificaCalcolaFondi::cbCategoria_Click);
  connect(cbCategoriaM_, &QComboBox::currentIndexChanged, this, &verificaCalcolaFondi::cbCategoriaM_Click);
  connect(flxVerifica_, &grid::FlexGrid::Click, this, &verificaCalcolaFondi::flxVerifica_Click);
  connect(flxVerifica_, &grid::FlexGrid::DblClick, this, &verificaCalcolaFondi::flxVerifica_DblClick);
  forms::whenLeft(txtVariazioneDa_, [this] { lasciaVariazione(txtVariazioneDa_, "-100"); });
  forms::whenLeft(txtVariazioneA_, [this] { lasciaVariazione(txtVariazioneA_, "+100"); });
  forms::whenLeft(txtVolatilitaDa_, [this] { lasciaVolatilita(txtVolatilitaDa_, "0"); });
  forms::whenLeft(txtVolatilitaA_, [this] { lasciaVolatilita(txtVolatilitaA_, "100"); });
  forms::onShown(this, [this] { Form_Activate(); });
  forms::onActivated(this, [this] { Form_Activate(); });
  resize(1250, 900);

  // Load
  if (shell::state().schermoPiccolo == 0) {
    Resizer = std::make_unique<shell::ClsResize>();
    Resizer->setSourceForm(this);
    Resizer->SizeFormToScreen(100, true);
  }
  // The headings come before the clearing, which empties the first row column by column and so
  // needs the columns in place.
  impostaGriglia();
  pulisciGriglia();
  fraRicerca_->setTitle("Prodotti valorizzati fino al " + shell::state().ultDataAggProdotti);
  fraAttendi_->hide();
  fraFiltro_->hide();
  txtVariazioneDa_->setText("-100");
  txtVariazioneA_->setText("100");
  txtVolatilitaDa_->setText("0");
  txtVolatilitaA_->setText("100");
  ProgressBar1_->hide();
  shell::eseguiProtetto([this] { caricaCombo(); });
  fermaRicerca = 0;
  azzeraFiltroGriglia();
}

// Defined here, where ClsResize is a complete type, as deleting Resizer requires.
verificaCalcolaFondi::~verificaCalcolaFondi() = default;

void verificaCalcolaFondi::Form_Activate() {
  setWindowTitle(forms::caption(forms::kNoveSpazi, " -- ANALISI FONDI E AZIONI"));
}

// A close during a search is refused and remembered in chiudiAllaFine_; SSC_Avvia_Click calls
// close() again once the search has unwound, so the search never returns into a window closed
// beneath it by this path. The window to go back to is taken from the shared formChiamante here,
// whereas SSC_Rientra_Click takes it from txtFlagForm_.
void verificaCalcolaFondi::closeEvent(QCloseEvent* e) {
  if (inCorso_) {
    // The search ends at its next record, then the window closes.
    fermaRicerca = -1;
    chiudiAllaFine_ = true;
    e->ignore();
    return;
  }
  hide();
  const QString chiamante = shell::state().formChiamante;
  if (chiamante == "ListePersonali")
    forms::show("ListePersonali");
  else if (chiamante == "TabelleGen")
    forms::show("TabelleGen");
  Resizer.reset();
  e->accept();
}

// ---- grid ------------------------------------------------------------------------------------

void verificaCalcolaFondi::impostaGriglia() {
  flxVerifica_->setFixedCols(1);
  flxVerifica_->setHeadings(kIntestazioni);
}

// The namespace must be spelled out: inside the class the plain name finds this method, not the
// shared function.
void verificaCalcolaFondi::pulisciGriglia() { screening::pulisciGriglia(flxVerifica_); }

// The rows go into the grid at once and become the copy the grid filter works on.
void verificaCalcolaFondi::mostraRighe(std::vector<QStringList> righe) {
  // Copied before the move below empties the vector. As the filter also ends here, copia_ then
  // holds just the filtered rows: a second filter narrows the first one, and only a new search
  // widens the list again.
  copia_ = righe;
  riempiGriglia(flxVerifica_, std::move(righe), kColonneColorate);
}

// Code 0 and the texts "TUTTI" and "TUTTE" are the resting values, the same ones the "P" buttons
// put back. Label and code of a criterion must change together, since the user sees one and the
// filter may read the other.
void verificaCalcolaFondi::azzeraFiltroGriglia() {
  SSC_AvviaRicGriglia_->setEnabled(false);
  lblGestore_->setText("TUTTI");
  lblValuta_->setText("TUTTE");
  lblCategoria_->setText("TUTTE");
  txtCodCategoria_->setText("0");
  txtCodGestore_->setText("0");
}

void verificaCalcolaFondi::contatore(const QString& testo) { lblCont_->setText(testo); }

// ---- combos and boxes ------------------------------------------------------------------------

void verificaCalcolaFondi::caricaCombo() {
  const db::Connection cn(shell::cnProdotti);
  cbTipologia_->clear();
  const auto tipi = cn.query("SELECT key, descr FROM ProdottiTipologia ORDER BY descr ASC");
  // With no types the combo stays empty at index -1, which cerca treats like "Prodotti
  // Utilizzati".
  if (tipi.empty()) return;
  cbTipologia_->addItem("Prodotti Utilizzati");
  for (const db::Row& r : tipi) {
    const qint64 k = r.integer("key");
    // Only some types are offered: keys up to 10, then 24, 26, 27 and 28. Key 24 gets in, key 25
    // does not. The key travels as item data, for cerca to read.
    if (k <= 10 || k == 24 || k == 26 || k == 27 || k == 28) cbTipologia_->addItem(r.text("descr"), k);
  }
  cbTipologia_->setCurrentIndex(0);
  // Called directly because setCurrentIndex(0) emits nothing when the index is 0 already, and the
  // boxes must still be set to match.
  cbTipologia_Click();
  // Must stay the last entry and carries no key: cerca recognises it by its position, count() - 1.
  cbTipologia_->addItem("TUTTE");
  const auto categorie = cn.query("SELECT key, descr FROM ProdottiCategoria WHERE key > 1 ORDER BY descr ASC");
  if (categorie.empty()) return;
  // Both category combos get one fixed entry and then the same categories in the same order, so
  // that one index means the same category in both. cbCategoria_Click relies on this.
  cbCategoria_->addItem("TUTTE");
  cbCategoriaM_->addItem("NESSUNA");
  for (const db::Row& r : categorie) {
    cbCategoria_->addItem(r.text("descr"), r.integer("key"));
    cbCategoriaM_->addItem(r.text("descr"), r.integer("key"));
  }
  cbCategoria_->setCurrentIndex(0);
  cbCategoriaM_->setCurrentIndex(0);
  cbVariazione_->clear();
  // cerca casts the index straight to Periodo, so the order of these entries must follow the
  // values of that enum; the same holds for the entries below and ModoVolatilita.
  cbVariazione_->addItems({"Variazione 1 Mese", "Variazione 3 Mesi", "Variazione 6 Mesi", "Variazione 1 Anno"});
  cbVariazione_->setCurrentIndex(3);
  cbFiltroVolatilita_->clear();
  cbFiltroVolatilita_->addItems({QString::fromUtf8("Volatilità valida"),
                                 QString("Prodotti con almeno un valore ultimi %1 gg").arg(kGiorniValoreRecente),
                                 "NESSUNO FILTRO"});
  cbFiltroVolatilita_->setCurrentIndex(0);
  cbFiltroVolatilita_->setEnabled(false);
}

// The search of the products in use takes a category and nothing else, so at index 0 or below the
// volatility and variation fields are switched off.
void verificaCalcolaFondi::cbTipologia_Click() {
  const bool tipo = cbTipologia_->currentIndex() > 0;
  for (QWidget* w : std::initializer_list<QWidget*>{cbFiltroVolatilita_, txtVolatilitaDa_, txtVolatilitaA_,
                                                    cbVariazione_, txtVariazioneDa_, txtVariazioneA_})
    w->setEnabled(tipo);
}

// Only a blank box, spaces included, gets the default; other text stays as typed and is judged by
// leggiIntervalli when the search starts.
void verificaCalcolaFondi::lasciaVariazione(QLineEdit* box, const QString& predefinito) {
  if (text::trim(box->text()).isEmpty()) box->setText(predefinito);
}

void verificaCalcolaFondi::lasciaVolatilita(QLineEdit* box, const QString& predefinito) {
  // Qualified because the method has the same name as the shared function, which decides both the
  // text to put back and whether a negative number was typed.
  const VolatilitaLasciata v = screening::lasciaVolatilita(box->text(), predefinito);
  if (v.negativo) ui::msgBox(QString::fromUtf8("La volatilità è sempre positiva!"), ui::vbExclamation);
  box->setText(v.testo);
}

// ---- the search ------------------------------------------------------------------------------

void verificaCalcolaFondi::SSC_Avvia_Click() {
  if (inCorso_) return;
  // The search lets window events run, so the buttons that could start something else are switched
  // off first. The check on inCorso_ above covers a call that arrives anyway.
  SSC_Avvia_->setEnabled(false);
  SSC_Rientra_->setEnabled(false);
  SSC_AvviaRicGriglia_->setEnabled(false);
  fraFiltro_->hide();
  azzeraFiltroGriglia();
  // Becomes null when the window is destroyed, so it can be tested after cerca without touching
  // any member.
  QPointer<verificaCalcolaFondi> vivo(this);
  try {
    cerca();
  } catch (const FinestraChiusa&) {
    return;  // the window went while the search let events run: nothing of it is left to touch
  }
  // Covers a window that went away although cerca returned normally.
  if (!vivo) return;
  SSC_Avvia_->setEnabled(true);
  SSC_Rientra_->setEnabled(true);
  fraFiltro_->show();
  SSC_AvviaRicGriglia_->setEnabled(true);
  // inCorso_ is false again by now, so closeEvent goes through this time.
  if (chiudiAllaFine_) close();
}

// Works in three steps: read the boxes into criteria, run the search with progress and stop hooks,
// then show the outcome. A window closed meanwhile leaves through FinestraChiusa, which
// eseguiRicerca does not catch, so none of the lines after the search run on a destroyed window.
void verificaCalcolaFondi::cerca() {
  const Intervalli iv = leggiIntervalli(txtVariazioneDa_->text(), txtVariazioneA_->text(), txtVolatilitaDa_->text(),
                                        txtVolatilitaA_->text());
  // Returns before anything is cleared: the previous rows and copia_ stay, and can still be
  // filtered.
  if (!iv.messaggio.isEmpty()) {
    ui::msgBox(iv.messaggio, ui::vbExclamation);
    return;
  }
  const bool utilizzati = cbTipologia_->currentIndex() <= 0;
  std::optional<qint64> categoria;
  if (cbCategoria_->currentIndex() > 0) categoria = cbCategoria_->currentData().toLongLong();
  CriteriFondi c;
  // Index 0 is the products in use and the last one is "TUTTE". With 5 entries, indexes 1 to 3 set
  // a type, while index 4 leaves it empty, meaning every type.
  if (!utilizzati && cbTipologia_->currentIndex() < cbTipologia_->count() - 1)
    c.tipo = cbTipologia_->currentData().toLongLong();
  c.categoria = categoria;
  // max turns the -1 of an empty combo into 0 before the cast.
  c.periodo = static_cast<Periodo>(std::max(0, cbVariazione_->currentIndex()));
  c.variazioneDa = iv.variazioneDa;
  c.variazioneA = iv.variazioneA;
  c.modo = static_cast<ModoVolatilita>(std::max(0, cbFiltroVolatilita_->currentIndex()));
  c.volatilitaDa = iv.volatilitaDa;
  c.volatilitaA = iv.volatilitaA;

  pulisciGriglia();
  copia_.clear();
  fermaRicerca = 0;  // a Stop pressed while no search ran does not end this one
  // From here until it is reset, closeEvent defers the close, and the grid filter and the heading
  // sort do nothing.
  inCorso_ = true;
  flxVerifica_->setRedraw(false);
  fraAttendi_->show();
  Progresso p = avanzamento(
      this, [this](int listati, int totale) { contatore(QString("Analizzati %1/%2").arg(listati).arg(totale)); });
  // Set before the search receives p.a. Both the Stop button and a deferred close write the -1
  // tested here.
  p.a.fermato = [this] { return fermaRicerca == -1; };
  // Declared outside the lambda so that it outlives a database failure: the assignment is then
  // skipped, the result stays empty and the grid ends at rest before the message is shown.
  EsitoFondi e;
  const auto esito = eseguiRicerca([&] {
    e = utilizzati ? ricercaProdottiUtilizzati(categoria, p.a) : ricercaProdotti(c, shell::oggi(), p.a);
  });
  // The counter is otherwise refreshed only at the pace of window events, so the final figures
  // could be missing.
  p.ultimo();
  inCorso_ = false;
  fraAttendi_->hide();
  grid::Elenco elenco = elencoFondi(e.righe);
  // Both this test and the copy below must precede the move into the grid.
  const bool vuota = elenco.righe.empty();
  copia_ = elenco.righe;  // the copy the grid filter works on
  riempiGriglia(flxVerifica_, std::move(elenco), kColonneColorate);
  flxVerifica_->setRedraw(true);
  // The stop request has been honoured, so the flag returns to rest.
  if (e.fermato) fermaRicerca = 0;
  if (esito) {
    ui::msgBox(*esito, ui::vbCritical);
    return;
  }
  // A stopped search that found nothing stays silent, because it did not look at every record.
  if (vuota && !e.fermato) {
    ui::msgBox(utilizzati ? QString(kNessunUtilizzato) : messaggioNessunProdotto(c.modo), ui::vbInformation);
    contatore(QString("Analizzati 0/%1").arg(e.esaminati));
  }
}

// Only raises the flag; the click arrives while the search lets events run, and the search ends
// when it next asks p.a.fermato.
void verificaCalcolaFondi::SSC_Stop_Click() { fermaRicerca = -1; }

void verificaCalcolaFondi::SSC_Rientra_Click() {
  hide();
  const QString flag = txtFlagForm_->text();
  if (flag == "ListePersonali") {
    forms::show("ListePersonali");
  } else if (flag == "TabelleGen") {
    // The other window is shown first and this one unloaded last, so nothing here runs on it
    // afterwards. For "ListePersonali" the window is merely hidden.
    forms::show("TabelleGen");
    forms::unload("verificaCalcolaFondi");
  }
}

// ---- grid filter and averages ----------------------------------------------------------------

void verificaCalcolaFondi::SSC_AvviaRicGriglia_Click() {
  if (inCorso_) return;
  inCorso_ = true;
  SSC_Avvia_->setEnabled(false);
  SSC_Rientra_->setEnabled(false);
  SSC_AvviaRicGriglia_->setEnabled(false);
  fraAttendi_->show();
  ProgressBar1_->setMaximum(std::max(0, static_cast<int>(copia_.size())));
  ProgressBar1_->show();
  // Positions in copia_, not rows. The manager is compared by code and the currency by the text of
  // its label.
  const std::vector<int> tenute =
      filtraRighe(copia_, static_cast<qint64>(text::val(txtCodGestore_->text())), lblValuta_->text());
  DownloadProgress(QString::number(copia_.size()));
  std::vector<QStringList> righe;
  righe.reserve(tenute.size());
  for (int i : tenute) {
    righe.push_back(copia_[i]);
    // The first column is numbered afresh: if the rows numbered 4 and 9 are kept, they become 1
    // and 2. The size is read after the push, so counting starts at 1.
    righe.back()[0] = QString::number(righe.size());
  }
  pulisciGriglia();
  // Replaces copia_, so it has to follow the loop that still reads from it.
  mostraRighe(std::move(righe));
  // Appended to the text of the search: "Analizzati 120/120" becomes "Analizzati 120/120 Filtrati
  // per 7".
  contatore(lblCont_->text() + " Filtrati per " + QString::number(tenute.size()));
  ProgressBar1_->hide();
  fraAttendi_->hide();
  inCorso_ = false;
  SSC_Avvia_->setEnabled(true);
  SSC_Rientra_->setEnabled(true);
  SSC_AvviaRicGriglia_->setEnabled(true);
  if (tenute.empty()) ui::msgBox("Impossibile applicare questo filtro!", ui::vbInformation);
}

void verificaCalcolaFondi::DownloadProgress(const QString& valore) {
  ProgressBar1_->setValue(static_cast<int>(text::val(valore)));
}

void verificaCalcolaFondi::cmdPulisciGestore_Click() {
  lblGestore_->setText("TUTTI");
  txtCodGestore_->setText("0");
}

// The currency has no hidden code: the label's text is itself the criterion.
void verificaCalcolaFondi::cmdPulisciValuta_Click() { lblValuta_->setText("TUTTE"); }

void verificaCalcolaFondi::cmdPulisciCategoria_Click() {
  lblCategoria_->setText("TUTTE");
  txtCodCategoria_->setText("0");
  pulisciMedieCategoria();
}

void verificaCalcolaFondi::cbCategoria_Click() {
  // Choosing a search category selects the same one for the averages, whose own handler then shows
  // them. The test on count() skips an index the second combo does not have yet, as happens while
  // the two are being filled.
  if (cbCategoriaM_->count() > cbCategoria_->currentIndex()) cbCategoriaM_->setCurrentIndex(cbCategoria_->currentIndex());
}

void verificaCalcolaFondi::cbCategoriaM_Click() {
  if (cbCategoriaM_->currentIndex() <= 0)
    pulisciMedieCategoria();
  else
    shell::eseguiProtetto([this] { mostraMedieCategoria(cbCategoriaM_->currentData().toLongLong()); });
}

void verificaCalcolaFondi::mostraMedieCategoria(qint64 key) {
  const std::optional<MedieCategoria> m = medieCategoria(key);
  if (!m) return;
  lblNumProd_->setText(text::formatNumber(static_cast<double>(m->numProdotti), "#,##0"));
  const std::pair<QLabel*, double> valori[] = {
      {lblMedMese_, m->mese}, {lblMedTrim_, m->trim}, {lblMedSem_, m->sem}, {lblMedAnno_, m->anno}, {lblMed18Mesi_, m->dueAnni}};
  // The colour follows the number, not the formatted text: 0 is dark green and -0,5 is red. The
  // product count is left uncoloured, as it has no sign.
  for (const auto& [l, v] : valori) {
    l->setText(text::formatMoney(v));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, coloreSegno(v));
    l->setPalette(p);
  }
}

void verificaCalcolaFondi::pulisciMedieCategoria() {
  for (QLabel* l : {lblNumProd_, lblMedMese_, lblMedTrim_, lblMedSem_, lblMedAnno_, lblMed18Mesi_}) l->clear();
}

// ---- picking ---------------------------------------------------------------------------------

void verificaCalcolaFondi::flxVerifica_Click() {
  const int riga = flxVerifica_->MouseRow();
  const int colonna = flxVerifica_->MouseCol();
  // Ignores the heading, positions outside the rows and the single empty row of a grid at rest,
  // which has no Isin.
  if (riga < 1 || riga >= flxVerifica_->Rows() || flxVerifica_->TextMatrix(riga, 1).isEmpty()) return;
  // Takes the name for the label and the code from column 26 for the filter. Nothing is filtered
  // until SSC_AvviaRicGriglia_ is pressed.
  if (colonna == 4) {
    lblGestore_->setText(flxVerifica_->TextMatrix(riga, 4));
    txtCodGestore_->setText(flxVerifica_->TextMatrix(riga, 26));
    return;
  }
  if (colonna == 5) {
    lblValuta_->setText(flxVerifica_->TextMatrix(riga, 5));
    return;
  }
  const qint64 key = flxVerifica_->TextMatrix(riga, 2).toLongLong();
  if (txtFlagForm_->text() == "ListePersonali") {
    aggiungiAllaLista(key);
  } else {
    const QString descr = flxVerifica_->TextMatrix(riga, 3);
    shell::eseguiProtetto([&] { products::mostraScheda(key, descr, false); });
  }
}

void verificaCalcolaFondi::aggiungiAllaLista(qint64 key) {
  // When the product is refused the window stays open, so another can be picked.
  if (aggiungiAListaPersonale(key)) {
    hide();
    forms::show("ListePersonali");
  }
}

void verificaCalcolaFondi::flxVerifica_DblClick() {
  // Row 0 is the heading; sorting is held back during a search, whose events let this click
  // through. copia_ is not sorted along, so a later filter starts from the order copia_ has.
  if (flxVerifica_->MouseRow() != 0 || inCorso_) return;
  flxVerifica_->setRedraw(false);
  flxVerifica_->sortByHeading(flxVerifica_->MouseCol(), tag_);
  flxVerifica_->setRedraw(true);
}

}  // namespace screening
