/*
 * Keeps the manual values, the manual TER and the asset class of a product. It works in two ways,
 * told apart by shell::state().formChiamante: from "TabelleGen" it lists the products with manual
 * values and a click picks one; with no caller it shows the single product whose code is in
 * txtCodProd_. Either way the code ends up in both hidden boxes, from which chiave() and
 * chiavePers() read it. The value list and dateValori_ are parallel and must be emptied together
 * by svuotaValori() before elencaValori() fills them.
 */
#include "products/catalogue/forms/tabValoriUnitari.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/Errore.h"
#include "engine/Riferimenti.h"
#include "platform/db/Db.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/forms/Protetto.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "products/catalogue/ProdottiPersonali.h"
#include "products/catalogue/ValoriManuali.h"
#include "products/catalogue/forms/Comune.h"
#include "shell/Lookups.h"
#include "shell/Oggi.h"
#include "shell/State.h"

namespace products {
namespace {

const QString kNonDefinito = "Non definito";
const QString kValore = "#,##0.0000";
// Column numbers of the two lists; they must follow the order of the headings set in the
// constructor and of the cells pushed into each row.
enum ColonnaLista { lNr, lCod, lIsin, lDescr, lTipologia, lGestore, lCategoria, lValuta };
enum ColonnaValori { vNr, vData, vAut, vMan };

QPushButton* bottone(QWidget* padre, const QString& nome, const QString& testo, const QString& suggerimento = {}) {
  auto* b = forms::make<QPushButton>(padre, nome, testo);
  b->setAutoDefault(false);
  if (!suggerimento.isEmpty()) b->setToolTip(suggerimento);
  return b;
}

// A TER arrives either as text, shown as it is, or as a number, shown with two decimals.
QString testoTER(const QVariant& ter) {
  return ter.typeId() == QMetaType::QString ? ter.toString() : text::formatNumber(ter.toDouble(), "#,##0.00");
}

}  // namespace

tabValoriUnitari::tabValoriUnitari(QWidget* parent) : QWidget(parent) {
  setObjectName("tabValoriUnitari");
  auto* layout = new QVBoxLayout(this);
  // Hidden but named, so that other forms can write the product code into them as text.
  txtCodProd_ = forms::make<QLineEdit>(this, "txtCodProd");
  txtCodProdPers_ = forms::make<QLineEdit>(this, "txtCodProdPers");
  txtCodProd_->hide();
  txtCodProdPers_->hide();

  // The product list (list mode) or the product's lines (product mode).
  fraGriglia_ = forms::make<QGroupBox>(this, "fraGriglia", "Prodotti con valori manuali");
  auto* lg = new QVBoxLayout(fraGriglia_);
  Grid1_ = forms::make<grid::FlexGrid>(fraGriglia_, "Grid1");
  Grid1_->setHeadingDblClick(true);
  nure_ = forms::make<QLabel>(fraGriglia_, "nure");
  lg->addWidget(Grid1_, 1);
  lg->addWidget(nure_);
  forms::collega(Grid1_, &grid::FlexGrid::Click, this, &tabValoriUnitari::Grid1_Click);
  forms::collega(Grid1_, &grid::FlexGrid::DblClick, this, &tabValoriUnitari::Grid1_DblClick);
  layout->addWidget(fraGriglia_, 2);
  fraInfo_ = forms::make<QGroupBox>(this, "fraInfo");
  auto* li = new QVBoxLayout(fraInfo_);
  li->addWidget(new QLabel("Elenco Valori per il prodotto:", fraInfo_));
  for (int i = 0; i < 3; ++i) li->addWidget(lblInfo_[i] = forms::make<QLabel>(fraInfo_, QString("lblInfo_%1").arg(i)));
  layout->addWidget(fraInfo_);

  fradati_ = forms::make<QGroupBox>(this, "fradati");
  auto* riga = new QHBoxLayout(fradati_);
  auto* sinistra = new QVBoxLayout;
  auto* isin = new QHBoxLayout;
  isin->addWidget(new QLabel("ISIN", fradati_));
  txtIsin_ = forms::make<QLineEdit>(fradati_, "txtIsin");
  txtIsin_->setReadOnly(true);
  // The box is restored from the copy kept by impostaIsin() if it is found blank.
  forms::whenLeft(txtIsin_, [this] {
    if (text::trim(txtIsin_->text()).isEmpty()) txtIsin_->setText(isinSalvato_);
  });
  isin->addWidget(txtIsin_);
  auto* cmdCopiaISIN = bottone(fradati_, "cmdCopiaISIN", "Copia ISIN", "Copia in memoria il codice ISIN");
  connect(cmdCopiaISIN, &QPushButton::clicked, this, &tabValoriUnitari::cmdCopiaISIN_Click);
  isin->addWidget(cmdCopiaISIN);
  auto* quotazioni = bottone(fradati_, "SSC_Quotazioni", "Quotaz. WEB", "Ricerca quotazione sui principali siti web");
  forms::collega(quotazioni, &QPushButton::clicked, this, &tabValoriUnitari::SSC_Quotazioni_Click);
  isin->addWidget(quotazioni);
  sinistra->addLayout(isin);

  // The period of the value list and the list.
  auto* Frame1 = forms::make<QGroupBox>(fradati_, "Frame1", "Ricerca per numero di valori");
  auto* periodo = new QHBoxLayout(Frame1);
  periodo->addWidget(new QLabel("Dal", Frame1));
  periodo->addWidget(dtpDataDA_ = campoData(Frame1, "dtpDataDA"));
  periodo->addWidget(new QLabel("Al", Frame1));
  periodo->addWidget(dtpDataA_ = campoData(Frame1, "dtpDataA"));
  auto* avvia = bottone(Frame1, "SSC_AvviaRic", "Avvia");
  forms::collega(avvia, &QPushButton::clicked, this, &tabValoriUnitari::SSC_AvviaRic_Click);
  periodo->addWidget(avvia);
  sinistra->addWidget(Frame1);
  flxValori_ = forms::make<grid::FlexGrid>(fradati_, "flxValori");
  flxValori_->setHeadings({{"Nr.", 450}, {"Data", 800}, {"Val.Aut.", 1100}, {"Val.Man.", 1100}});
  forms::collega(flxValori_, &grid::FlexGrid::Click, this, &tabValoriUnitari::flxValori_Click);
  forms::collega(flxValori_, &grid::FlexGrid::DblClick, this, &tabValoriUnitari::flxValori_DblClick);
  sinistra->addWidget(flxValori_, 1);
  riga->addLayout(sinistra, 1);

  auto* destra = new QVBoxLayout;
  fraInserimento_ = forms::make<QGroupBox>(fradati_, "fraInserimento", "Inserimento valore");
  auto* gi = new QGridLayout(fraInserimento_);
  gi->addWidget(new QLabel("Data", fraInserimento_), 0, 0);
  gi->addWidget(dtpData_ = campoData(fraInserimento_, "dtpData"), 0, 1);
  lbDescrValore_ = forms::make<QLabel>(fraInserimento_, "lbDescrValore");
  gi->addWidget(lbDescrValore_, 1, 0);
  txtValore_ = forms::makeNumberBox(fraInserimento_, "txtValore", forms::Cifre::Decimali);
  txtValore_->setAlignment(Qt::AlignRight);
  // A blank box becomes "0,00" first and is then formatted with four decimals like the list. Text
  // that is not a number stays as typed and is judged when it is stored.
  forms::whenLeft(txtValore_, [this] {
    if (text::trim(txtValore_->text()).isEmpty()) txtValore_->setText("0,00");
    bool numero = false;
    const double v = text::parseNumber(txtValore_->text(), &numero);
    if (numero) txtValore_->setText(text::formatNumber(v, kValore));
  });
  gi->addWidget(txtValore_, 1, 1);
  auto* modifi = bottone(fraInserimento_, "modifi", "Memorizza", "Accetta i nuovi dati");
  auto* cmannu = bottone(fraInserimento_, "cmannu", "Pulisci", "Pulisci i dati nelle caselle");
  forms::collega(modifi, &QPushButton::clicked, this, &tabValoriUnitari::modifi_Click);
  connect(cmannu, &QPushButton::clicked, this, &tabValoriUnitari::cmannu_Click);
  gi->addWidget(modifi, 2, 0);
  gi->addWidget(cmannu, 2, 1);
  destra->addWidget(fraInserimento_);

  auto* Frame3 = forms::make<QGroupBox>(fradati_, "Frame3", "TER (Total Expense Ratio)");
  auto* gt = new QGridLayout(Frame3);
  gt->addWidget(new QLabel("Automatico", Frame3), 0, 0);
  gt->addWidget(lbTERAuto_ = forms::make<QLabel>(Frame3, "lbTERAuto"), 0, 1);
  gt->addWidget(new QLabel("Manuale", Frame3), 1, 0);
  txtTERMan_ = forms::makeNumberBox(Frame3, "txtTERMan", forms::Cifre::Decimali);
  txtTERMan_->setAlignment(Qt::AlignRight);
  // Entering the box replaces words such as "Non definito" with "0,00", so that the user types
  // over a number.
  forms::whenEntered(txtTERMan_, [this] {
    if (!text::isNumeric(txtTERMan_->text())) txtTERMan_->setText("0,00");
  });
  forms::whenLeft(txtTERMan_, [this] {
    const QString t = text::trim(txtTERMan_->text());
    bool numero = false;
    // A blank is read as 0 and shown as "0,00"; text that cannot be read as a number is left
    // alone.
    const double ter = text::parseNumber(t.isEmpty() ? "0" : t, &numero);
    if (numero) txtTERMan_->setText(text::formatNumber(ter, "#,##0.00"));
  });
  gt->addWidget(txtTERMan_, 1, 1);
  chkNonDefinito_ = forms::make<QCheckBox>(Frame3, "chkNonDefinito", "TER non definito");
  // Connected to clicked, not toggled: Grid1_Click can untick the box by code without this handler
  // writing "0,00" over the TER just loaded.
  connect(chkNonDefinito_, &QCheckBox::clicked, this, &tabValoriUnitari::chkNonDefinito_Click);
  gt->addWidget(chkNonDefinito_, 2, 0, 1, 2);
  auto* memorizzaTER = bottone(Frame3, "SSC_MemorizzaTER", "Memorizza TER");
  forms::collega(memorizzaTER, &QPushButton::clicked, this, &tabValoriUnitari::SSC_MemorizzaTER_Click);
  gt->addWidget(memorizzaTER, 3, 0, 1, 2);
  destra->addWidget(Frame3);

  auto* fraTipoUtente = forms::make<QGroupBox>(fradati_, "fraTipoUtente", "Asset Class");
  auto* ga = new QVBoxLayout(fraTipoUtente);
  cbTipologiaCLI_ = forms::make<QComboBox>(fraTipoUtente, "cbTipologiaCLI");
  forms::chooseOnly(cbTipologiaCLI_);
  SSC_SalvaTipoCLI_ = bottone(fraTipoUtente, "SSC_SalvaTipoCLI", "Memorizza");
  connect(SSC_SalvaTipoCLI_, &QPushButton::clicked, this, &tabValoriUnitari::SSC_SalvaTipoCLI_Click);
  ga->addWidget(cbTipologiaCLI_);
  ga->addWidget(SSC_SalvaTipoCLI_);
  destra->addWidget(fraTipoUtente);
  destra->addStretch();
  riga->addLayout(destra);
  layout->addWidget(fradati_, 3);

  auto* SSCommand1 = bottone(this, "SSCommand1", "Rientro", "Rientra al quadro precedente");
  connect(SSCommand1, &QPushButton::clicked, this, &tabValoriUnitari::SSCommand1_Click);
  layout->addWidget(SSCommand1, 0, Qt::AlignRight);
  fraAttendi_ = forms::makeWaitBand(this);
  resize(1100, 760);

  // Load.
  txtTERMan_->setText(kNonDefinito);
  // "Cod" and "valuta" are one unit wide: they carry the product code and the currency that
  // Grid1_Click reads from the row.
  Grid1_->setHeadings({{"Nr.", 300}, {"Cod", 1}, {"ISIN", 1500}, {"Denominazione", 5000}, {"Tipologia", 2500},
                       {"Gestore", 2500}, {"Categoria", 2500}, {"valuta", 1}});
  svuotaGriglia(Grid1_);
  svuotaValori();
  pulisciInserimento();
  forms::protetto([this] {
    // Each entry carries the code of its class as data; selezionaTipologiaCLI() finds the entry by
    // it and SSC_SalvaTipoCLI_Click stores it.
    for (const ClasseUtente& c : classiUtente()) cbTipologiaCLI_->addItem(c.descrizione, c.cod);
    if (cbTipologiaCLI_->count() > 0) cbTipologiaCLI_->setCurrentIndex(0);
  });
  // The product code and the caller are known only when the form is activated, so the lists are
  // loaded then and not here.
  forms::onActivated(this, [this] { forms::protetto([this] { Form_Activate(); }); });
  forms::exitThrough(this, [this] { SSCommand1_Click(); });
}

qint64 tabValoriUnitari::chiave() const { return static_cast<qint64>(text::val(txtCodProd_->text())); }
qint64 tabValoriUnitari::chiavePers() const { return static_cast<qint64>(text::val(txtCodProdPers_->text())); }

// The dates must go with the rows. elencaValori() appends to dateValori_, so leftovers would shift
// the dates and a click on row 1 would pick up a day of the previous list.
void tabValoriUnitari::svuotaValori() {
  svuotaGriglia(flxValori_);
  dateValori_.clear();
}

// The state with no value being edited: the default period up to today, today's date and a zero
// value. The two hidden codes are left, so the product stays selected.
void tabValoriUnitari::pulisciInserimento() {
  const QDate oggi = shell::oggi();
  dtpDataDA_->setDate(inizioPeriodoValori(oggi));
  dtpDataA_->setDate(oggi);
  fraInserimento_->setTitle("Inserimento valore");
  dtpData_->setDate(oggi);
  txtValore_->setText("0,00");
  lbDescrValore_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lbDescrValore_->clear();
  // Locked until selezionaTipologiaCLI() finds the class of a product or a row of the product list
  // is clicked.
  cbTipologiaCLI_->setEnabled(false);
  SSC_SalvaTipoCLI_->setEnabled(false);
}

// Text and copy change together; a blanked box would otherwise get back the ISIN of the product
// before.
void tabValoriUnitari::impostaIsin(const QString& isin) {
  txtIsin_->setText(isin);
  isinSalvato_ = isin;
}

void tabValoriUnitari::caricaTER(qint64 key) {
  // The last argument picks the kind of TER: 1 reads the automatic one, 0 the manual one.
  // SSC_MemorizzaTER_Click writes with 0 as well.
  lbTERAuto_->setText(testoTER(engine::terProdotto(key, 1)));
  txtTERMan_->setText(testoTER(engine::terProdotto(key, 0)));
}

void tabValoriUnitari::Form_Activate() {
  setWindowTitle(forms::caption(" -- ", "INSERIMENTO VALORI PRODOTTI MANUALE"));
  const QString chiamante = shell::state().formChiamante;
  if (chiamante == "TabelleGen") {
    // List mode: the values, the TER and the asset class wait for a click on a product.
    fraGriglia_->show();
    fraInfo_->hide();
    Grid1_->setRedraw(false);
    caricaProdottiManuali();
    Grid1_->setRedraw(true);
    return;
  }
  // With any other caller named nothing is loaded; the product mode below is for an empty name.
  if (!chiamante.isEmpty()) return;
  const qint64 key = chiave();
  caricaTER(key);
  fraGriglia_->hide();
  fraInfo_->show();
  // elencaValori() reads the code from the second box, so the copy has to come before it.
  txtCodProdPers_->setText(txtCodProd_->text());
  const QString isin = shell::isinProdotto(key);
  impostaIsin(isin);
  lblInfo_[0]->setText(isin + " - " + shell::descrProdotto(key));
  lblInfo_[1]->setText(shell::descrGestoreProdotto(key) + " - " + shell::descrCategoriaProdotto(key));
  lblInfo_[2]->setText("Valuta - " + shell::valutaProdotto(key));
  tipologiaOAvviso(key);
  svuotaValori();
  elencaValori();
}

// ---- the product list ----------------------------------------------------------------------------

void tabValoriUnitari::caricaProdottiManuali() {
  fraAttendi_->show();
  Grid1_->setRedraw(false);
  const qint64 key = chiave();
  // The error is caught inside, so the redraw and the waiting band are put right at the end of the
  // method even when the reading fails.
  try {
    // The text for an empty result is written in advance and is replaced further down only when
    // values are found.
    if (key != 0) {
      nure_->setText("Non esistono valori per - " + shell::descrProdotto(key));
      txtCodProdPers_->setText(txtCodProd_->text());
    } else {
      nure_->setText("Non ci sono prodotti utilizzati con valori!");
    }
    // Starts as true, so the "none" text stays unless the search reports otherwise. The callback
    // lets pending events be handled during a long search.
    bool nessunValore = true;
    const std::vector<ProdottoConValori> prodotti =
        prodottiConValoriManuali(key, &nessunValore, [] { db::processEventsAtPace(); });
    svuotaGriglia(Grid1_);
    if (!nessunValore) {
      // The number of a row is the size before it is added, plus one: the first row gets "1".
      std::vector<QStringList> righe;
      for (const ProdottoConValori& p : prodotti)
        righe.push_back({QString::number(righe.size() + 1), QString::number(p.key), p.isin, p.descr, p.tipologia,
                         p.gestore, p.categoria, p.valuta});
      if (!righe.empty()) Grid1_->fill(righe);
      nure_->setText("Prodotti utilizzati con almeno un valore manuale nr: " + QString::number(righe.size()));
      // Sorted by name. The column is noted in tagGriglia_, here "3", for the later sorts by
      // heading.
      Grid1_->Sort(lDescr, true, false);
      tagGriglia_ = QString::number(lDescr);
      // The sort moves the numbers along with their rows, so they are written again from the top.
      Grid1_->renumber();
    }
  } catch (const db::Error& e) {
    ui::msgBox(QString::number(e.number()) + " " + e.description());
  }
  Grid1_->setRedraw(true);
  fraAttendi_->hide();
}

// Makes the clicked product the current one: codes, currency, title, ISIN, TER, asset class and
// values are all replaced, so that nothing of the previous product is left to be stored under the
// new code.
void tabValoriUnitari::Grid1_Click() {
  const int r = Grid1_->MouseRow();
  // The heading and the blank row of an empty list carry no product.
  if (r < 1 || Grid1_->TextMatrix(r, lCod).isEmpty()) return;
  // Both boxes get the code: the values are read and written through the first, the TER through
  // the second.
  txtCodProdPers_->setText(Grid1_->TextMatrix(r, lCod));
  txtCodProd_->setText(Grid1_->TextMatrix(r, lCod));
  lbDescrValore_->setText(Grid1_->TextMatrix(r, lValuta));
  lbDescrValore_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  const qint64 key = chiave();
  const QString gestore = shell::descrGestoreProdotto(key);
  const QString isin = shell::isinProdotto(key);
  // The manager appears in the title only when ISIN, manager and category are all known; if one is
  // missing ten spaces take its place.
  const bool completo = !isin.isEmpty() && !gestore.isEmpty() && !shell::descrCategoriaProdotto(key).isEmpty();
  fradati_->setTitle(shell::descrProdotto(key) + " - " + (completo ? gestore : QString(10, ' ')) + " - " +
                     shell::descrTipologiaProdotto(key));
  impostaIsin(isin);
  // The TER of the product picked, so that "Memorizza TER" never writes another's over it.
  caricaTER(key);
  chkNonDefinito_->setChecked(false);
  // Enabled before the lookup, because selezionaTipologiaCLI() does so only when it finds the
  // class, and a product without one must be able to receive it here.
  cbTipologiaCLI_->setEnabled(true);
  SSC_SalvaTipoCLI_->setEnabled(true);
  tipologiaOAvviso(key);
  svuotaValori();
  elencaValori();
}

void tabValoriUnitari::Grid1_DblClick() {
  // Only the heading row sorts; a double click on a product does nothing more than its click.
  if (Grid1_->MouseRow() != 0 || Grid1_->TextMatrix(0, 0).isEmpty()) return;
  Grid1_->setRedraw(false);
  // tagGriglia_ holds the column of the last sort and is handed over with the column clicked.
  Grid1_->sortByHeading(Grid1_->MouseCol(), tagGriglia_);
  Grid1_->setRedraw(true);
}

// ---- asset class ----------------------------------------------------------------------------------

bool tabValoriUnitari::selezionaTipologiaCLI(qint64 key) {
  // Looks for the entry whose data is the class code of the product. If the code is not in the
  // list the selection stays where it was and false is returned, which tipologiaOAvviso() turns
  // into a message.
  const int i = cbTipologiaCLI_->findData(engine::tipoClienteProdotto(key));
  if (i < 0) return false;
  cbTipologiaCLI_->setCurrentIndex(i);
  cbTipologiaCLI_->setEnabled(true);
  SSC_SalvaTipoCLI_->setEnabled(true);
  return true;
}

void tabValoriUnitari::tipologiaOAvviso(qint64 key) {
  if (!selezionaTipologiaCLI(key))
    ui::msgBox("Impossibile determinare tipologia personalizzata per questo prodotto.\r\nSi prega di ridefinirla",
               ui::vbInformation);
}

void tabValoriUnitari::SSC_SalvaTipoCLI_Click() {
  // In list mode the code comes from the box filled by the click, in product mode from the one
  // filled by the opener.
  const qint64 key = shell::state().formChiamante == "TabelleGen" ? chiavePers() : chiave();
  try {
    memorizzaTipologiaCLI(key, cbTipologiaCLI_->currentData().toLongLong());
  } catch (const db::Error& e) {
    ui::msgBox(QString::number(e.number()) + " " + e.description());
    return;
  }
  ui::msgBox("Memorizzazione tipologia completata", ui::vbInformation);
}

// ---- the values ------------------------------------------------------------------------------------

void tabValoriUnitari::elencaValori() {
  // Appends the rows of the chosen period to an emptied list. When the period yields nothing the
  // list is simply left empty.
  fraAttendi_->show();
  flxValori_->setRedraw(false);
  const qint64 key = chiavePers();
  if (key == 0) {
    ui::msgBox("Nessun prodotto selezionato. Impossibile elaborare!", ui::vbExclamation);
  } else if (const auto righe = valoriDelPeriodo(key, dtpDataDA_->date(), dtpDataA_->date()); righe && !righe->empty()) {
    // A missing value becomes an empty cell and not a zero; flxValori_DblClick depends on it to
    // tell the rows that have a manual value.
    const auto valore = [](const std::optional<double>& v) { return v ? text::formatNumber(*v, kValore) : QString(); };
    std::vector<QStringList> celle;
    for (const RigaValori& r : *righe) {
      // The full date is kept beside the row because the cell shows only two digits of the year,
      // from which the century could not be read back.
      dateValori_.push_back(r.data);
      celle.push_back({QString::number(celle.size() + 1), r.data.toString("dd/MM/yy"), valore(r.automatico),
                       valore(r.manuale)});
    }
    flxValori_->fill(celle);
  }
  flxValori_->setRedraw(true);
  fraAttendi_->hide();
}

void tabValoriUnitari::flxValori_Click() {
  const int r = flxValori_->MouseRow();
  // The blank row has no number and is passed over like the heading.
  if (r < 1 || text::val(flxValori_->TextMatrix(r, vNr)) <= 0) return;
  // Row 1 is the first value, hence the shift by one: row 3 takes dateValori_[2].
  if (r - 1 < static_cast<int>(dateValori_.size())) dtpData_->setDate(dateValori_[r - 1]);
  const QString manuale = flxValori_->TextMatrix(r, vMan);
  // A day with only an automatic value starts from "0,00", so a manual value can be added beside
  // it.
  txtValore_->setText(manuale.isEmpty() ? "0,00" : manuale);
  // The title is for the user only; modifi_Click stores in the same way whether it says insertion
  // or modification.
  fraInserimento_->setTitle("Modifica valore");
}

void tabValoriUnitari::flxValori_DblClick() {
  const int r = flxValori_->MouseRow();
  // Without a manual value in the row there is nothing to delete; an automatic one is not removed
  // from here.
  if (r < 1 || flxValori_->TextMatrix(r, vNr).isEmpty() || flxValori_->TextMatrix(r, vMan).isEmpty()) return;
  // The value and the day named here, and the day deleted below, come from the entry boxes, which
  // the first click of the double click has filled from the row.
  if (ui::msgBox("Vuoi veramente cancellare il valore " + txtValore_->text() + " alla data " +
                     text::toDisplay(dtpData_->date()) + "?",
                 ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2) != ui::vbYes)
    return;
  cancellaValorePers(chiavePers(), dtpData_->date());
  svuotaValori();
  elencaValori();
}

void tabValoriUnitari::modifi_Click() {
  if (chiavePers() == 0) {
    ui::msgBox("Codice prodotto nullo. Prova a uscire e rientrare nella funzione!", ui::vbInformation);
    return;
  }
  const auto valore =
      valoreDaSalvare(txtValore_->text(), "Impossibile memorizzare in assenza di un valore!", ui::vbInformation);
  // No usable number, no writing; the boxes keep what was typed.
  if (!valore) return;
  memorizzaValorePers(chiavePers(), dtpData_->date(), *valore);
  // The product list is read again as well, since a first manual value can bring a product into
  // it. The value list is emptied before elencaValori(), which only appends.
  svuotaGriglia(Grid1_);
  svuotaValori();
  caricaProdottiManuali();
  elencaValori();
  // Only title, date and value are reset. pulisciInserimento() would also put the period back to
  // its default and lock the asset class while the product is still selected.
  fraInserimento_->setTitle("Inserimento valore");
  dtpData_->setDate(shell::oggi());
  txtValore_->setText("0,00");
}

// Besides the entry boxes this resets the search period, but the rows already listed stay until
// the next search.
void tabValoriUnitari::cmannu_Click() { pulisciInserimento(); }

void tabValoriUnitari::SSC_AvviaRic_Click() {
  // The new period replaces the list instead of adding to it.
  svuotaValori();
  elencaValori();
}

// ---- TER, web links, ISIN, exit ----------------------------------------------------------------------

void tabValoriUnitari::chkNonDefinito_Click() { txtTERMan_->setText(chkNonDefinito_->isChecked() ? kNonDefinito : "0,00"); }

void tabValoriUnitari::SSC_MemorizzaTER_Click() {
  const qint64 key = chiave();
  if (key == 0) return;  // no product picked yet
  // The question differs because the effect does: with the tick the automatic TER will count from
  // now on, without it the manual one shown in the box.
  const QString domanda =
      chkNonDefinito_->isChecked()
          ? QString::fromUtf8("Hai immesso un valore di TER come \"Non definito\".\r\nRicorda che per le successive "
                              "elaborazioni sarà preso come valido il TER AUTOMATICO\r\nVuoi continuare?")
          : "Vuoi effettivamente memorizzare come TER il valore manuale " + txtTERMan_->text() +
                QString::fromUtf8("?\r\nRicorda che per le successive elaborazioni sarà preso come valido il TER MANUALE\r\n");
  if (ui::msgBox(domanda, ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2) != ui::vbYes) return;
  const QString testo = text::trim(txtTERMan_->text());
  bool numero = false;
  const double ter = text::parseNumber(testo, &numero);
  // What is stored follows the text of the box: "Non definito" is written as -1, a readable number
  // as that number, and other text is passed on unchanged, to be reported as not valid if the
  // writing fails.
  const QVariant valore = testo == kNonDefinito ? QVariant(-1.0) : numero ? QVariant(ter) : QVariant(testo);
  if (engine::scriviInfoProdotto(key, valore, 0))
    ui::msgBox("Memorizzazione completata!", ui::vbInformation);
  else
    ui::msgBox("Memorizzazione del TER non riuscita: \"" + testo + "\" non è un valore valido!", ui::vbExclamation);
}

void tabValoriUnitari::SSC_Quotazioni_Click() {
  const qint64 key = chiave();
  if (key == 0) return;  // no product picked yet
  // The list of sites is loaded and filled before it is shown, because showModal holds this method
  // until the window closes.
  QWidget* w = forms::load("ListaWEB");
  if (!w) return;
  forms::setControlText(w, "fraDati", lblInfo_[0]->text());
  forms::setControlText(w, "txtIsin", txtIsin_->text());
  forms::call(w, "riempiListWEB", {key});
  forms::showModal("ListaWEB");
}

void tabValoriUnitari::cmdCopiaISIN_Click() {
  QClipboard* appunti = QGuiApplication::clipboard();
  appunti->clear();
  appunti->setText(txtIsin_->text());
}

void tabValoriUnitari::SSCommand1_Click() {
  // The hub is shown before this form closes, so there is a window to return to; in product mode
  // the form just closes.
  if (shell::state().formChiamante == "TabelleGen") forms::show("TabelleGen");
  close();
}

}  // namespace products
