/*
 * Maintains the user's personal products: picks one from the list, edits, saves or deletes it, and
 * opens the window of its values. The hidden `txtCod_` holds the key of the picked product, and
 * the radio buttons decide whether `memorizzaProdotto` inserts or modifies. Saving forks in
 * `modifi_Click`: an ordinary product is stored there, while a fixed-income one only brings up the
 * bond frame and is stored by `SSC_MemorizzaTLX_Click`. The pick lists and the calling form
 * exchange data through `shell::state()`, so `restituisci` must run before `dopoMemorizzazione`
 * empties the boxes.
 */
#include "products/catalogue/forms/TabProdottiPers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/forms/Protetto.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "products/catalogue/ProdottiPersonali.h"
#include "products/catalogue/forms/Comune.h"
#include "products/catalogue/forms/DatiAggiuntivi.h"
#include "shell/Lookups.h"
#include "shell/State.h"

namespace products {
namespace {

// Value of `formChiamante` that changes two things here: clicks on the list are ignored, and a
// successful save closes the window.
const QString kImporta = "ImportaAltri";

// Three places must agree on this order: these names, the headings in `intestaGriglia` and the
// cells pushed in `caricaProdottiPersonali`.
enum Colonna { cNr, cCod, cIsin, cDescr, cValuta, cTipo, cGestore, cCategoria, cFlag, cData, cValore, cRF, cClasse };

QPushButton* bottone(QWidget* padre, const QString& nome, const QString& testo, const QString& suggerimento = {}) {
  auto* b = forms::make<QPushButton>(padre, nome, testo);
  b->setAutoDefault(false);
  if (!suggerimento.isEmpty()) b->setToolTip(suggerimento);
  return b;
}

// The pieces are decoded as UTF-8 so that accented letters survive. The third one is put in
// quotes, followed by the question whether to go on.
QString siNo(const char* testa, const char* cosa, const char* come) {
  return QString::fromUtf8(testa) + QString::fromUtf8(cosa) + "\"" + QString::fromUtf8(come) + "\"\r\nVuoi proseguire?";
}

}  // namespace

TabProdottiPers::TabProdottiPers(QWidget* parent) : QWidget(parent) {
  setObjectName("TabProdottiPers");
  auto* layout = new QVBoxLayout(this);
  auto* dati = forms::make<QGroupBox>(this, "fraProdotto", "Prodotto personale");
  auto* g = new QGridLayout(dati);
  txtCod_ = forms::make<QLineEdit>(dati, "txtCod");
  txtFlagRedFisso_ = forms::make<QLineEdit>(dati, "txtFlagRedFisso");
  txtRicordaData_ = forms::make<QLineEdit>(dati, "txtRicordaData");
  // State kept in hidden boxes: `txtCod_` is the key of the product being edited, and
  // `txtFlagRedFisso_` the fixed-income mark as it was stored, which may differ from the check box
  // on view.
  for (QLineEdit* nascosta : {txtCod_, txtFlagRedFisso_, txtRicordaData_}) nascosta->hide();
  g->addWidget(new QLabel("ISIN", dati), 0, 0);
  txtISIN_ = forms::make<QLineEdit>(dati, "txtISIN");
  // An ISIN has twelve characters.
  txtISIN_->setMaxLength(12);
  forms::keyTyping(txtISIN_);
  forms::selectAllOnClick(txtISIN_);
  g->addWidget(txtISIN_, 0, 1);
  g->addWidget(new QLabel("Denominazione", dati), 1, 0);
  descr_ = forms::make<QLineEdit>(dati, "descr");
  descr_->setMaxLength(60);
  forms::selectAllOnClick(descr_);
  g->addWidget(descr_, 1, 1, 1, 4);
  g->addWidget(new QLabel("Valuta", dati), 0, 2);
  cbValute_ = forms::make<QComboBox>(dati, "cbValute");
  forms::chooseOnly(cbValute_);
  g->addWidget(cbValute_, 0, 3);
  // Builds one row for type, manager or category: a hidden code, a description that doubles as
  // search text, an "R" button to look up and a "P" button to clear. It also stores the two boxes
  // in the `Scelta`, so it must run before anything that uses `tipo_`, `gestore_` or `categoria_`.
  const auto riga = [&](int r, const char* etichetta, Scelta& s, const char* codice, const char* testo,
                        const char* ricerca, const char* pulisci, void (TabProdottiPers::*cerca)(),
                        void (TabProdottiPers::*svuota)()) {
    g->addWidget(new QLabel(etichetta, dati), r, 0);
    s.codice = forms::make<QLineEdit>(dati, codice);
    s.codice->hide();
    s.testo = forms::make<QLineEdit>(dati, testo);
    g->addWidget(s.testo, r, 1, 1, 2);
    auto* r1 = bottone(dati, ricerca, "R", "Avvia Ricerca");
    auto* p1 = bottone(dati, pulisci, "P", "Pulisci il criterio di ricerca");
    r1->setMaximumWidth(28);
    p1->setMaximumWidth(28);
    g->addWidget(r1, r, 3);
    g->addWidget(p1, r, 4);
    forms::collega(r1, &QPushButton::clicked, this, cerca);
    forms::collega(p1, &QPushButton::clicked, this, svuota);
  };
  riga(2, "Tipo", tipo_, "codTipo", "txtTipo", "cmdRicTipo", "cmdPulisciTipo", &TabProdottiPers::cmdRicTipo_Click,
       &TabProdottiPers::cmdPulisciTipo_Click);
  riga(3, "Gestore", gestore_, "codGestore", "txtGestore", "cmdRicGestore", "cmdPulisciGestore",
       &TabProdottiPers::cmdRicGestore_Click, &TabProdottiPers::cmdPulisciGestore_Click);
  riga(4, "Categoria", categoria_, "codCategoria", "txtCategoria", "cmdRicCategoria", "cmdPulisciCategoria",
       &TabProdottiPers::cmdRicCategoria_Click, &TabProdottiPers::cmdPulisciCategoria_Click);
  g->addWidget(new QLabel("Asset Class", dati), 5, 0);
  cbTipologiaCLI_ = forms::make<QComboBox>(dati, "cbTipologiaCLI");
  forms::chooseOnly(cbTipologiaCLI_);
  g->addWidget(cbTipologiaCLI_, 5, 1, 1, 2);
  chkTLX_ = forms::make<QCheckBox>(dati, "chkTLX", "Reddito Fisso");
  // `clicked` comes from the user's action, not from `setChecked`. Code that ticks the box itself
  // has to refresh the bond data button, as `Grid1_Click` does through `inmod_Click`.
  connect(chkTLX_, &QCheckBox::clicked, this, &TabProdottiPers::chkTLX_Click);
  g->addWidget(chkTLX_, 5, 3, 1, 2);
  auto* modi = new QHBoxLayout;
  inmod0_ = forms::make<QRadioButton>(dati, "inmod_0", "Inserimento");
  inmod1_ = forms::make<QRadioButton>(dati, "inmod_1", "Modifica");
  for (QRadioButton* b : {inmod0_, inmod1_}) {
    modi->addWidget(b);
    // The same holds for the radio buttons: after `setChecked` the code calls `inmod_Click` or
    // `modoInserimento` itself, otherwise the form would stay in its former state.
    forms::collega(b, &QRadioButton::clicked, this, &TabProdottiPers::inmod_Click);
  }
  modi->addStretch();
  modifi_ = bottone(dati, "modifi", "Memorizza", "Accetta i nuovi dati");
  SSC_ValPers_ = bottone(dati, "SSC_ValPers", "Ins. Valori");
  SSC_VediDatiAggiuntivi_ = bottone(dati, "SSC_VediDatiAggiuntivi", "Vedi dati aggiuntivi");
  for (QPushButton* b : {modifi_, SSC_ValPers_, SSC_VediDatiAggiuntivi_}) modi->addWidget(b);
  forms::collega(modifi_, &QPushButton::clicked, this, &TabProdottiPers::modifi_Click);
  forms::collega(SSC_ValPers_, &QPushButton::clicked, this, &TabProdottiPers::SSC_ValPers_Click);
  forms::collega(SSC_VediDatiAggiuntivi_, &QPushButton::clicked, this, &TabProdottiPers::SSC_VediDatiAggiuntivi_Click);
  g->addLayout(modi, 6, 0, 1, 5);
  g->setColumnStretch(1, 1);
  layout->addWidget(dati);

  // The bond data of a fixed-income product.
  fraDatiAggiuntivi_ = forms::make<QGroupBox>(this, "fraDatiAggiuntivi", "Inserimento dati aggiuntivi");
  auto* b = new QGridLayout(fraDatiAggiuntivi_);
  editor_ = new EditorDatiAggiuntivi(fraDatiAggiuntivi_, CopiaEditor::Personale);
  const std::pair<const char*, QWidget*> campi[] = {
      {"Data Emis.", editor_->dtpDataEmissione}, {"Data Scad.", editor_->dtpDataScadenza},
      {"Prz. Emis.", editor_->txtPrezzoEmissione}, {"Prz. Rimb.", editor_->txtPrezzoRimborso},
      {"Tipo Coupon", editor_->cbTipoCoupon},  {"Tasso", editor_->txtTasso},
      {"Calcolo Rateo", editor_->cbCalcoloRateo}, {"Nr.Ced./An.", editor_->txtNrCedole},
      {"Cedola", editor_->txtCedola}};
  int n = 0;
  for (const auto& [etichetta, campo] : campi) {
    // Three label and field pairs per row. Field 4, "Tipo Coupon", goes to row 4 / 3 = 1 and
    // columns 2 and 3. The nine fields fill rows 0 to 2, which leaves row 3 for the coupon dates
    // and the buttons.
    b->addWidget(new QLabel(etichetta, fraDatiAggiuntivi_), n / 3, (n % 3) * 2);
    b->addWidget(campo, n / 3, (n % 3) * 2 + 1);
    ++n;
  }
  b->addWidget(new QLabel("Data Ced.   (gg/mm)", fraDatiAggiuntivi_), 3, 0);
  auto* date = new QHBoxLayout;
  for (QLineEdit* d : editor_->txtData) date->addWidget(d);
  b->addLayout(date, 3, 1, 1, 3);
  auto* SSC_MemorizzaTLX = bottone(fraDatiAggiuntivi_, "SSC_MemorizzaTLX", "Memorizza dati aggiuntivi", "Accetta i nuovi dati");
  auto* SSCommand3 = bottone(fraDatiAggiuntivi_, "SSCommand3", "Annulla", "Annulla l'operazione");
  b->addWidget(SSC_MemorizzaTLX, 3, 4);
  b->addWidget(SSCommand3, 3, 5);
  forms::collega(SSC_MemorizzaTLX, &QPushButton::clicked, this, &TabProdottiPers::SSC_MemorizzaTLX_Click);
  connect(SSCommand3, &QPushButton::clicked, this, &TabProdottiPers::SSCommand3_Click);
  layout->addWidget(fraDatiAggiuntivi_);

  Grid1_ = forms::make<grid::FlexGrid>(this, "Grid1");
  layout->addWidget(Grid1_, 1);
  forms::collega(Grid1_, &grid::FlexGrid::Click, this, &TabProdottiPers::Grid1_Click);
  forms::collega(Grid1_, &grid::FlexGrid::DblClick, this, &TabProdottiPers::Grid1_DblClick);
  nure_ = forms::make<QLabel>(this, "nure");
  layout->addWidget(nure_);
  auto* SSCommand1 = bottone(this, "SSCommand1", "Rientro", "Rientra in Tabelle Generali");
  connect(SSCommand1, &QPushButton::clicked, this, &TabProdottiPers::SSCommand1_Click);
  layout->addWidget(SSCommand1, 0, Qt::AlignRight);
  resize(1000, 720);

  // From here on the boxes and the grid exist. The headings come first, then the blanks, then the
  // tables behind the combo boxes, and the insertion mode last, since it also sets the currency
  // back to the first one loaded.
  intestaGriglia();
  pulisciCampi();
  pulisciGriglia();
  forms::protetto([this] {
    caricaValuteETipologie();
    editor_->caricaTabelleCedola();
  });
  editor_->impostaApertura();
  inmod0_->setChecked(true);
  modoInserimento();
  // The list is read on activation and not in the constructor, so values entered in another window
  // show up on return.
  forms::onActivated(this, [this] { forms::protetto([this] { Form_Activate(); }); });
  forms::exitThrough(this, [this] { SSCommand1_Click(); });
}

TabProdottiPers::~TabProdottiPers() = default;

// The mode is not stored anywhere else: the radio button is its single source.
bool TabProdottiPers::inserimento() const { return inmod0_->isChecked(); }

void TabProdottiPers::intestaGriglia() {
  // The columns of width 1 carry keys and the stored mark for `Grid1_Click`, which reads them
  // although they are practically invisible.
  Grid1_->setHeadings({{"Nr.", 300}, {"Cod", 1}, {"ISIN", 1300}, {"Denominazione", 5500}, {"Valuta", 550},
                       {"codtipo", 1}, {"codgestore", 1}, {"codcategoria", 1}, {"flagTlxMot", 1}, {"Data", 1000},
                       {"Ult.Val.", 1000}, {"RF", 300}, {"codTipoCLI", 1}});
}

void TabProdottiPers::Form_Activate() {
  setWindowTitle(forms::caption(forms::kNoveSpazi, "Inserimento / modifica Prodotti personali"));
  caricaProdottiPersonali();
}

void TabProdottiPers::caricaProdottiPersonali() {
  const ElencoPersonali elenco = prodottiPersonali();
  pulisciGriglia();
  // Told apart from an empty `prodotti`: without this mark an empty list would get the label with
  // 0 in it.
  if (elenco.nessunaRiga) {
    nure_->setText("Non ci sono prodotti memorizzati!");
    return;
  }
  std::vector<QStringList> righe;
  for (const RigaProdottoPersonale& p : elenco.prodotti) {
    // A missing or unreadable date leaves the "Data" cell blank instead of printing an invalid
    // one.
    const QDate data = text::parseDate(p.dataUltimoValore);
    // The size is read before the row is added, so the first row gets number 1. The mark "1"
    // appears as "*" in the RF column; other marks leave it blank.
    righe.push_back({QString::number(righe.size() + 1), QString::number(p.key), p.isin, p.descr, p.valuta, p.tipo,
                     p.gestore, p.categoria, p.flagTlxMot, data.isValid() ? data.toString("dd/MM/yy") : QString(),
                     text::formatNumber(p.ultimoValore, "#,##0.0000"), p.flagTlxMot == "1" ? "*" : "",
                     QString::number(p.codTipoCLI)});
  }
  if (!righe.empty()) Grid1_->fill(righe);
  nure_->setText("Prodotti memorizzati nr: " + QString::number(righe.size()));
}

void TabProdottiPers::pulisciCampi() {
  shell::ShellState& s = shell::state();
  // The last picks in the shell state go too, otherwise a pick list closed without a choice would
  // bring an old one back through `apriElenco`.
  for (QString* v : {&s.codTipoScelto, &s.descrTipoScelto, &s.codGestoreScelto, &s.descrGestoreScelto,
                     &s.codCategoriaScelta, &s.descrCategoriaScelta})
    v->clear();
  for (QLineEdit* c : {txtCod_, txtISIN_, descr_, tipo_.testo, tipo_.codice, categoria_.testo, categoria_.codice,
                       gestore_.testo, gestore_.codice, txtRicordaData_})
    c->clear();
  // Runs after the clearing, because `bordo` looks at the code: empty again, the three
  // descriptions accept a search text.
  for (const Scelta* sc : {&tipo_, &gestore_, &categoria_}) bordo(*sc);
  fraDatiAggiuntivi_->hide();
  SSC_VediDatiAggiuntivi_->hide();
  // "0" stands for not stored as fixed income, so no question about losing bond data is asked for
  // a new product.
  txtFlagRedFisso_->setText("0");
}

void TabProdottiPers::pulisciGriglia() { svuotaGriglia(Grid1_); }

void TabProdottiPers::caricaValuteETipologie() {
  cbValute_->clear();
  const std::vector<QString> valute = valuteProdottiPersonali();
  if (valute.empty()) return;
  for (const QString& v : valute) cbValute_->addItem(v);
  cbValute_->setCurrentIndex(0);
  cbTipologiaCLI_->clear();
  // The class code goes in as item data: `Grid1_Click` finds the class by it and
  // `memorizzaProdotto` saves it, whatever text is on view.
  for (const ClasseUtente& c : classiUtente()) cbTipologiaCLI_->addItem(c.descrizione, c.cod);
  if (cbTipologiaCLI_->count() > 0) cbTipologiaCLI_->setCurrentIndex(0);
}

// ---- modes, the fixed-income mark, the buttons ------------------------------------------------

void TabProdottiPers::modoInserimento() {
  // This also empties `txtCod_`, so the product edited before is no longer the current one.
  pulisciCampi();
  modifi_->setEnabled(true);
  // An empty combo box has index -1 and is left alone.
  if (cbValute_->currentIndex() > 0) cbValute_->setCurrentIndex(0);
  // Values belong to a stored product, and a new one has no key yet.
  SSC_ValPers_->setEnabled(false);
}

void TabProdottiPers::inmod_Click() {
  if (inserimento()) {
    modoInserimento();
    return;
  }
  // Modification needs a key. Without one the form goes back to insertion, and does so by hand,
  // since `setChecked` emits no `clicked`.
  if (txtCod_->text().isEmpty()) {
    ui::msgBox("Per modificare, selezionare prima un prodotto!", ui::vbExclamation);
    inmod0_->setChecked(true);
    modoInserimento();
    return;
  }
  SSC_ValPers_->setEnabled(true);
  mostraVediDati();
}

// Needs both conditions: bond data can be viewed for a product already stored and marked as fixed
// income.
void TabProdottiPers::mostraVediDati() { SSC_VediDatiAggiuntivi_->setVisible(!inserimento() && chkTLX_->isChecked()); }

void TabProdottiPers::chkTLX_Click() { mostraVediDati(); }

// Used as a lock while the bond frame is open: its two buttons, save and cancel, are the ways out
// that enable the three commands again.
void TabProdottiPers::abilitaComandi(bool si) {
  for (QPushButton* b : {modifi_, SSC_ValPers_, SSC_VediDatiAggiuntivi_}) b->setEnabled(si);
}

// ---- the list -------------------------------------------------------------------------------------

void TabProdottiPers::Grid1_Click() {
  const int r = Grid1_->MouseRow(), c = Grid1_->MouseCol();
  // A click on the heading, outside the rows or on the blank row picks nothing.
  if (shell::state().formChiamante == kImporta || r < 1 || Grid1_->TextMatrix(r, 0).isEmpty()) return;
  txtCod_->setText(Grid1_->TextMatrix(r, cCod));
  txtISIN_->setText(Grid1_->TextMatrix(r, cIsin));
  descr_->setText(Grid1_->TextMatrix(r, cDescr));
  // A currency missing from the list gives -1, which leaves the combo box with no choice.
  cbValute_->setCurrentIndex(cbValute_->findText(Grid1_->TextMatrix(r, cValuta)));
  // The grid holds only the codes of these three, so each is paired with its column and with the
  // function that looks up its description.
  const std::tuple<Scelta*, int, QString (*)(qint64)> scelte[] = {{&tipo_, cTipo, shell::descrProdottiTipologia},
                                                                   {&gestore_, cGestore, shell::descrProdottiGestori},
                                                                   {&categoria_, cCategoria, shell::descrProdottiCategoria}};
  for (const auto& [s, colonna, descrizione] : scelte) {
    s->codice->setText(Grid1_->TextMatrix(r, colonna));
    s->testo->setText(descrizione(static_cast<qint64>(text::val(s->codice->text()))));
    bordo(*s);
  }
  const QString flag = Grid1_->TextMatrix(r, cFlag);
  chkTLX_->setChecked(flag == "1");
  // Remembers the mark as stored. If the user then unticks the box, the save can tell that bond
  // data would be lost and ask first.
  txtFlagRedFisso_->setText(flag);
  const int classe = cbTipologiaCLI_->findData(static_cast<qint64>(text::val(Grid1_->TextMatrix(r, cClasse))));
  // An unknown class leaves the present choice as it is.
  if (classe >= 0) cbTipologiaCLI_->setCurrentIndex(classe);
  // A click on the date or the last value goes straight to the values window. It must follow the
  // filling of the boxes, from which `apriValori` takes key, description and currency.
  if (c == cData || c == cValore) apriValori(true, true);
  // Done after `txtCod_` is filled, because `inmod_Click` refuses modification without a key.
  inmod1_->setChecked(true);
  inmod_Click();
}

void TabProdottiPers::Grid1_DblClick() {
  const int r = Grid1_->MouseRow();
  if (r < 1 || Grid1_->TextMatrix(r, cCod).isEmpty()) return;
  // The product double-clicked is named by its denomination, or by its code.
  if (!ui::confermaCancellazione({.prima = "Vuoi veramente cancellare il prodotto \"",
                                  .nome = text::trim(Grid1_->TextMatrix(r, cDescr)),
                                  .dopo = "\"?",
                                  .senzaNome = "Vuoi veramente cancellare il prodotto con codice " +
                                               Grid1_->TextMatrix(r, cCod) + "?",
                                  .stile = ui::vbYesNo | ui::vbExclamation | ui::vbDefaultButton2}))
    return;
  // Three ways on: a product in use stays and the form is left untouched, a deleted one is
  // announced, and any other outcome just refreshes the list without a message.
  const EsitoCancellazione e = cancellaProdottoPersonale(static_cast<qint64>(text::val(Grid1_->TextMatrix(r, cCod))));
  if (e == EsitoCancellazione::Usato) {
    ui::msgBox("Prodotto utilizzato. Cancellazione non possibile!", ui::vbExclamation);
    return;
  }
  if (e == EsitoCancellazione::Cancellato) ui::msgBox("Prodotto personale cancellato.", ui::vbInformation);
  pulisciCampi();
  caricaProdottiPersonali();
  // The picked product may be the one just deleted, so the form returns to insertion with empty
  // boxes.
  inmod0_->setChecked(true);
  modoInserimento();
}

// ---- type, manager and category --------------------------------------------------------------

// A description box shows its border and takes a search text while no item is picked.
void TabProdottiPers::bordo(const Scelta& s) {
  const bool vuoto = s.codice->text().isEmpty();
  s.testo->setFrame(vuoto);
  s.testo->setReadOnly(!vuoto);
}

// Opens a pick list on the text typed so far and takes the choice back. `casella` names a box in
// the list's window, not the hidden box of the same name in this form. The two references are
// fields of the shell state, read after the modal window has closed.
void TabProdottiPers::apriElenco(const QString& elenco, const QString& casella, Scelta& s, QString& codScelto,
                                 QString& descrScelto) {
  forms::unload(elenco);  // a new instance at every opening
  if (QWidget* w = forms::load(elenco)) {
    forms::setControlText(w, casella, s.testo->text());
    forms::showModal(elenco);
    forms::unload(elenco);
  }
  // Nothing chosen: the typed search text stays and the box remains open for typing.
  if (codScelto.isEmpty()) return;
  s.codice->setText(codScelto);
  s.testo->setText(descrScelto);
  bordo(s);
}

void TabProdottiPers::cmdRicTipo_Click() {
  shell::ShellState& st = shell::state();
  apriElenco("ListTipo", "codTipo", tipo_, st.codTipoScelto, st.descrTipoScelto);
}
void TabProdottiPers::cmdRicGestore_Click() {
  shell::ShellState& st = shell::state();
  apriElenco("ListGestore", "codGestore", gestore_, st.codGestoreScelto, st.descrGestoreScelto);
}
void TabProdottiPers::cmdRicCategoria_Click() {
  shell::ShellState& st = shell::state();
  apriElenco("ListCategoria", "codCategoria", categoria_, st.codCategoriaScelta, st.descrCategoriaScelta);
}

// Clears the boxes and the shell state together; with the state left full, the next `apriElenco`
// closed without a choice would put the old item back.
void TabProdottiPers::pulisciScelta(Scelta& s, QString& codScelto, QString& descrScelto) {
  s.codice->clear();
  s.testo->clear();
  codScelto.clear();
  descrScelto.clear();
  bordo(s);
}

void TabProdottiPers::cmdPulisciTipo_Click() {
  shell::ShellState& st = shell::state();
  pulisciScelta(tipo_, st.codTipoScelto, st.descrTipoScelto);
}
void TabProdottiPers::cmdPulisciGestore_Click() {
  shell::ShellState& st = shell::state();
  pulisciScelta(gestore_, st.codGestoreScelto, st.descrGestoreScelto);
}
void TabProdottiPers::cmdPulisciCategoria_Click() {
  shell::ShellState& st = shell::state();
  pulisciScelta(categoria_, st.codCategoriaScelta, st.descrCategoriaScelta);
}

// ---- saving ---------------------------------------------------------------------------------------

// The type is required; a category or manager left empty is stored as 1 once confirmed; the
// description is required.
bool TabProdottiPers::confermaCodici() {
  if (tipo_.codice->text().isEmpty()) {
    ui::msgBox("Nessuna Tipologia specificata!", ui::vbExclamation);
    return false;
  }
  // The second button is the default, so Enter alone means no.
  const int stile = ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2;
  if (categoria_.codice->text().isEmpty()) {
    if (ui::msgBox(siNo("Nessuna Categoria specificata! ", "Se prosegui sarà memorizzata come ", "Non definita"), stile) !=
        ui::vbYes)
      return false;
    // The code stays in the hidden box even if a later check stops the save, so the same question
    // is not asked again at the next attempt.
    categoria_.codice->setText("1");
  }
  if (gestore_.codice->text().isEmpty()) {
    if (ui::msgBox(siNo("Nessuna Gestore specificata! ", "Se prosegui sarà memorizzato come ", "Non definito"), stile) !=
        ui::vbYes)
      return false;
    gestore_.codice->setText("1");
  }
  if (descr_->text().isEmpty()) {
    ui::msgBox("Descrizione obbligatoria!");
    return false;
  }
  return true;
}

// True means go on: the user accepts that the bond data will be deleted.
bool TabProdottiPers::confermaExRedditoFisso(const QString& testo) {
  return ui::msgBox(testo + "\r\nSe memorizzi tutti i dati aggiuntivi saranno eliminati dal database\r\nVuoi continuare?",
                    ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2) == ui::vbYes;
}

// Turns the outcome of an insertion or modification into messages and a plain yes or no. `flag_`
// is 0 after a successful save and 1 otherwise.
bool TabProdottiPers::esito(const EsitoProdotto& e) {
  flag_ = e.tipo == EsitoProdotto::Memorizzato ? 0 : 1;
  // In modification the message names the product that already has the ISIN, taken from `e.altro`.
  if (e.tipo == EsitoProdotto::IsinEsistente) {
    ui::msgBox(inserimento() ? QString::fromUtf8("Codice ISIN già esistente!\r\nMemorizzazione annullata!")
                             : QString::fromUtf8("Codice ISIN già esistente per prodotto - ") + e.altro +
                                   " !\r\nModifica annullata!",
               ui::vbExclamation);
    txtISIN_->setFocus();
  } else if (e.tipo == EsitoProdotto::Errore) {
    ui::msgBox(e.messaggio, ui::vbExclamation);
  } else if (inserimento()) {
    // The new key goes into `txtCod_` at once, because `apriValori` and `restituisci` read it from
    // there right after the save.
    txtCod_->setText(QString::number(e.key));
  }
  return flag_ == 0;
}

// Gathers the boxes into one record and saves it according to the mode. `bond` is null when there
// are no bond data to write; `cancellaBond` counts only in modification, as an insertion has
// nothing to delete.
bool TabProdottiPers::memorizzaProdotto(const CampiDatiAggiuntivi* bond, bool cancellaBond) {
  DatiProdottoPersonale p;
  p.key = static_cast<qint64>(text::val(txtCod_->text()));
  p.isin = txtISIN_->text();
  p.descr = descr_->text();
  p.valuta = cbValute_->currentText();
  p.tipo = static_cast<qint64>(text::val(tipo_.codice->text()));
  p.gestore = static_cast<qint64>(text::val(gestore_.codice->text()));
  p.categoria = static_cast<qint64>(text::val(categoria_.codice->text()));
  p.flagTlxMot = chkTLX_->isChecked() ? 1 : 0;
  // With no class chosen the field keeps the value the structure starts with.
  if (cbTipologiaCLI_->currentIndex() >= 0) p.classe = cbTipologiaCLI_->currentData().toLongLong();
  return esito(inserimento() ? inserisciProdottoPersonale(p, bond) : modificaProdottoPersonale(p, bond, cancellaBond));
}

// Leaves the product just saved in the same shell fields that `ListProdF` uses for a picked one.
// It reads the boxes, so it must come before they are emptied.
void TabProdottiPers::restituisci() {
  shell::ShellState& s = shell::state();
  s.codProdScelto = txtCod_->text();
  s.descrProdScelto = descr_->text();
  s.isinProdScelto = txtISIN_->text();
  s.valutaProdScelto = cbValute_->currentText();
}

void TabProdottiPers::dopoMemorizzazione() {
  pulisciCampi();
  if (cbValute_->count() > 0) cbValute_->setCurrentIndex(0);
  caricaProdottiPersonali();
  inmod0_->setChecked(true);
  modoInserimento();
}

void TabProdottiPers::modifi_Click() {
  if (!confermaCodici()) return;
  // An empty ISIN is accepted, but only after a yes.
  if (txtISIN_->text().isEmpty() &&
      ui::msgBox(QString::fromUtf8("Il campo del codice ISIN è vuoto! Vuoi veramente salvare il record?"),
                 ui::vbYesNo | ui::vbQuestion) != ui::vbYes)
    return;
  if (chkTLX_->isChecked()) {
    // A fixed-income product is saved from the bond data frame, with what it last held.
    for (QComboBox* lista : {editor_->cbTipoCoupon, editor_->cbCalcoloRateo})
      if (lista->count() > 0) lista->setCurrentIndex(0);
    fraDatiAggiuntivi_->show();
    // Nothing has been saved yet: the three commands stay locked until the user stores or cancels
    // in the frame.
    abilitaComandi(false);
    return;
  }
  const bool nuovo = inserimento();
  // The box is unticked at this point, so a stored "1" means the product is ceasing to be fixed
  // income.
  if (!nuovo && txtFlagRedFisso_->text() == "1" &&
      !confermaExRedditoFisso("Il prodotto selezionato è stato memorizzato come a Reddito Fisso"))
    return;
  // In modification the bond data are asked to be deleted along with the save; a new product has
  // none. On failure the boxes keep what was typed.
  if (!memorizzaProdotto(nullptr, !nuovo)) return;
  // The values window is opened before the boxes are emptied, as it needs the new key, the
  // description and the currency.
  if (nuovo && ui::msgBox("Vuoi già inserire i valori per questo prodotto?", ui::vbYesNo | ui::vbInformation) == ui::vbYes)
    apriValori(false, false);
  restituisci();
  dopoMemorizzazione();
  ui::msgBox("Memorizzazione Prodotto personale completata.", ui::vbInformation);
  if (shell::state().formChiamante == kImporta) {
    // The new name replaces the import's own as the sign that a product was saved; its data are
    // already in the shell state.
    shell::state().formChiamante = "memorizzatoPersonale";
    close();
  }
}

void TabProdottiPers::SSC_MemorizzaTLX_Click() {
  // True means that the check found something wrong, so the frame stays open.
  if (editor_->controllaDatiAggiuntivi()) return;
  if (ui::msgBox("Sono corretti tutti i dati?", ui::vbYesNo | ui::vbDefaultButton2) != ui::vbYes) return;
  const bool nuovo = inserimento();
  // The mark can still be unticked while the frame is open. For a stored product the save then
  // goes the other way: a null `bond` is passed and the bond data are deleted instead of written.
  // With the box ticked, `bond` is passed and nothing is deleted.
  const bool exRedditoFisso = !nuovo && !chkTLX_->isChecked();
  if (exRedditoFisso && txtFlagRedFisso_->text() == "1" &&
      !confermaExRedditoFisso("Il prodotto selezionato è stato memorizzato come reddito fisso"))
    return;
  // The fields are read before the save and held in a local, since `memorizzaProdotto` takes a
  // pointer to them.
  const CampiDatiAggiuntivi bond = editor_->campi();
  if (!memorizzaProdotto(exRedditoFisso ? nullptr : &bond, exRedditoFisso)) return;
  if (!exRedditoFisso) editor_->memorizzati();
  restituisci();
  dopoMemorizzazione();
  // Lifts the lock set when the frame was opened; the frame itself was hidden by `pulisciCampi`
  // inside `dopoMemorizzazione`.
  abilitaComandi(true);
  mostraVediDati();
  if (shell::state().formChiamante == kImporta) {
    shell::state().formChiamante = "memorizzatoPersonale";
    close();
  }
}

// ---- the bond data frame and the manual values ---------------------------------------------------

void TabProdottiPers::SSC_VediDatiAggiuntivi_Click() {
  abilitaComandi(false);
  // The stored data are loaded before the frame appears, by the key of the picked product.
  editor_->caricaDatiAggiuntivi(static_cast<qint64>(text::val(txtCod_->text())));
  fraDatiAggiuntivi_->show();
}

// Gives up the bond frame without saving; the boxes of the product above keep their contents.
void TabProdottiPers::SSCommand3_Click() {
  abilitaComandi(true);
  fraDatiAggiuntivi_->hide();
}

void TabProdottiPers::SSC_ValPers_Click() {
  if (txtCod_->text().isEmpty()) {
    ui::msgBox("Per valorizzare, selezionare un prodotto personale!", ui::vbExclamation);
    return;
  }
  apriValori(true, false);
}

// Opens the values window on the product now in the boxes. The three callers differ: a click on
// the date or value cell passes the ISIN and asks for the date, the "Ins. Valori" button passes
// the ISIN alone, and the question after an insertion passes neither.
void TabProdottiPers::apriValori(bool conIsin, bool conData) {
  // Dropping any earlier instance first makes the window start afresh, without another product's
  // values.
  forms::unload("TabValProdPers");
  QWidget* w = forms::load("TabValProdPers");
  if (!w) return;
  const QString valuta = cbValute_->currentText();
  forms::setControlText(w, "codProdPers", txtCod_->text());
  forms::setControlText(w, "fradati", descr_->text() + " - " + valuta);
  forms::setControlText(w, "lbDescrValuta", "Valore in " + valuta);
  // The method is called by name, so renaming it in the other window would break this without a
  // compile error.
  if (conIsin) forms::call(w, "impostaIsin", {txtISIN_->text()});
  if (conData && !txtRicordaData_->text().isEmpty()) {
    forms::setControlText(w, "chkData", "1");
    forms::setControlText(w, "dtpData", txtRicordaData_->text());
  }
  forms::showModal("TabValProdPers");
}

void TabProdottiPers::SSCommand1_Click() {
  // The hub is shown again only for a form opened from it; other callers just see this window
  // close.
  if (shell::state().formChiamante == "TabelleGen") forms::show("TabelleGen");
  close();
}

}  // namespace products
