#include "screening/forms/verificaCalcolaTLX.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/db/Db.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "products/search/Scheda.h"
#include "screening/RedditoFisso.h"
#include "screening/forms/Comune.h"
#include "shell/ClsResize.h"
#include "shell/Databases.h"
#include "shell/Finestre.h"
#include "shell/Oggi.h"
#include "shell/Preview.h"
#include "shell/State.h"

namespace screening {

namespace {
const QString kLottoPredefinito = "500000";
}  // namespace

verificaCalcolaTLX::verificaCalcolaTLX(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("verificaCalcolaTLX");
  auto* layout = new QVBoxLayout(this);

  auto* filtri = forms::make<QGroupBox>(this, "fraRicerca");
  auto* g = new QGridLayout(filtri);
  txtFlagForm_ = forms::make<QLineEdit>(filtri, "txtFlagForm");
  txtFlagForm_->hide();
  cbTipologia_ = forms::make<QComboBox>(filtri, "cbTipologia");
  cbTipoCoupon_ = forms::make<QComboBox>(filtri, "cbTipoCoupon");
  cbNrCedole_ = forms::make<QComboBox>(filtri, "cbNrCedole");
  cbValute_ = forms::make<QComboBox>(filtri, "cbValute");
  cbTassoRif_ = forms::make<QComboBox>(filtri, "cbTassoRif");
  for (QComboBox* c : {cbTipologia_, cbTipoCoupon_, cbNrCedole_, cbValute_, cbTassoRif_}) forms::chooseOnly(c);
  cbTipologia_->setMinimumContentsLength(18);
  cbTipoCoupon_->setMinimumContentsLength(14);
  txtLottoMinimo_ = forms::makeNumberBox(filtri, "txtLottoMinimo", forms::Cifre::Decimali);
  txtTresDa_ = forms::makeNumberBox(filtri, "txtTresDa", forms::Cifre::Decimali);
  txtTresA_ = forms::makeNumberBox(filtri, "txtTresA", forms::Cifre::Decimali);
  txtTassoRif_ = forms::makeNumberBox(filtri, "txtTassoRif", forms::Cifre::Decimali);
  txtRicercaDescr_ = forms::make<QLineEdit>(filtri, "txtRicercaDescr");
  dtpDataTLX_ = forms::makeDateBox(filtri, "dtpDataTLX");
  // The maturity range: its month and year filter the bonds, but the start button compares the
  // whole dates and the print writes them, so the boxes show the day too.
  dtpMeseAnnoDA_ = forms::makeDateBox(filtri, "dtpMeseAnnoDA");
  dtpMeseAnnoA_ = forms::makeDateBox(filtri, "dtpMeseAnnoA");
  chkSeleziona_0_ = forms::make<QCheckBox>(filtri, "chkSeleziona_0", "Seleziona tutti");
  chkSeleziona_1_ = forms::make<QCheckBox>(filtri, "chkSeleziona_1", "Deseleziona tutti");
  int col = 0;
  auto voce = [&](int riga, const char* nome, const QString& etichetta, QWidget* w) {
    g->addWidget(forms::make<QLabel>(filtri, nome, etichetta), riga, col);
    g->addWidget(w, riga, col + 1);
  };
  voce(0, "lbTipologia", "Tipologia", cbTipologia_);
  voce(1, "lbCoupon", "Coupon", cbTipoCoupon_);
  voce(2, "lbNCed", "N.Ced", cbNrCedole_);
  col = 2;
  voce(0, "lbLotto", "Lotto min. fino a", txtLottoMinimo_);
  voce(1, "lbTresDa", "TRES da", txtTresDa_);
  voce(2, "lbTresA", "a", txtTresA_);
  col = 4;
  voce(0, "lbValuta", "Valuta", cbValute_);
  voce(1, "lbTassoRif", "Tasso Rif.", cbTassoRif_);
  g->addWidget(txtTassoRif_, 2, 5);
  col = 6;
  voce(0, "lbAl", "Al", dtpDataTLX_);
  voce(1, "lbScadenzaDa", "Scadenza da", dtpMeseAnnoDA_);
  voce(2, "lbScadenzaA", "a", dtpMeseAnnoA_);
  col = 8;
  voce(0, "lbDesc", "Desc", txtRicercaDescr_);
  g->addWidget(chkSeleziona_0_, 1, 8);
  g->addWidget(chkSeleziona_1_, 1, 9);

  SSC_Avvia_ = forms::make<QPushButton>(filtri, "SSC_Avvia", "Avvia");
  SSC_Avvia_->setToolTip("Ricerca secondo i parametri inseriti");
  SSC_Rientra_ = forms::make<QPushButton>(filtri, "SSC_Rientra", "Rientra");
  SSC_Stop_ = forms::make<QPushButton>(filtri, "SSC_Stop", "Stop");
  SSC_Stop_->setToolTip("Ricerca secondo i parametri inseriti");
  SSC_Stampa_ = forms::make<QPushButton>(filtri, "SSC_Stampa", "Stampa");
  SSC_Stampa_->setToolTip("Stampa contenuto della griglia");
  cmdVediEuribor_ = forms::make<QPushButton>(filtri, "cmdVediEuribor", "Indici Cedole");
  Command2_ = forms::make<QPushButton>(filtri, "Command2", "-");
  auto* bottoni = new QHBoxLayout;
  for (QPushButton* b : {SSC_Avvia_, SSC_Stop_, SSC_Stampa_, cmdVediEuribor_, SSC_Rientra_, Command2_})
    bottoni->addWidget(b);
  bottoni->addStretch();
  g->addLayout(bottoni, 3, 0, 1, 10);
  layout->addWidget(filtri);

  auto* Frame2 = forms::make<QGroupBox>(this, "Frame2");
  auto* v = new QVBoxLayout(Frame2);
  flxVerifica_ = forms::make<grid::FlexGrid>(Frame2, "flxVerifica");
  flxVerifica_->setHeadingDblClick(true);
  lblCont_ = forms::makeProgressLabel(Frame2, "lblCont", "Analizzati 000000");
  lblCont_->setText(" ");
  v->addWidget(flxVerifica_, 1);
  v->addWidget(lblCont_->parentWidget());
  layout->addWidget(Frame2, 1);
  fraAttendi_ = forms::makeWaitBand(this);

  connect(SSC_Avvia_, &QPushButton::clicked, this, &verificaCalcolaTLX::SSC_Avvia_Click);
  connect(SSC_Stop_, &QPushButton::clicked, this, &verificaCalcolaTLX::SSC_Stop_Click);
  connect(SSC_Stampa_, &QPushButton::clicked, this, &verificaCalcolaTLX::SSC_Stampa_Click);
  connect(SSC_Rientra_, &QPushButton::clicked, this, &verificaCalcolaTLX::SSC_Rientra_Click);
  connect(cmdVediEuribor_, &QPushButton::clicked, this, &verificaCalcolaTLX::cmdVediEuribor_Click);
  connect(Command2_, &QPushButton::clicked, this, &verificaCalcolaTLX::Command2_Click);
  connect(cbTipoCoupon_, &QComboBox::currentIndexChanged, this, &verificaCalcolaTLX::cbTipoCoupon_Click);
  connect(flxVerifica_, &grid::FlexGrid::Click, this, &verificaCalcolaTLX::flxVerifica_Click);
  connect(flxVerifica_, &grid::FlexGrid::DblClick, this, &verificaCalcolaTLX::flxVerifica_DblClick);
  forms::whenLeft(txtLottoMinimo_, [this] {
    if (text::trim(txtLottoMinimo_->text()).isEmpty()) txtLottoMinimo_->setText(kLottoPredefinito);
    if (const auto lotto = leggiLotto(txtLottoMinimo_->text()))
      txtLottoMinimo_->setText(text::formatNumber(static_cast<double>(*lotto), "#,##0"));
  });
  forms::whenLeft(txtTresDa_, [this] {
    if (text::trim(txtTresDa_->text()).isEmpty()) txtTresDa_->setText("0");
  });
  forms::whenLeft(txtTresA_, [this] {
    if (text::trim(txtTresA_->text()).isEmpty()) txtTresA_->setText("10");
  });
  forms::onShown(this, [this] { Form_Activate(); });
  forms::onActivated(this, [this] { Form_Activate(); });
  resize(1250, 850);

  // Load
  if (shell::state().schermoPiccolo == 0) {
    Resizer = std::make_unique<shell::ClsResize>();
    Resizer->setSourceForm(this);
    Resizer->SizeFormToScreen(100, true);
  }
  const QDate oggi = shell::oggi();
  dtpDataTLX_->setDate(oggi);
  shell::eseguiProtetto([this] { caricaCombo(); });
  dtpMeseAnnoDA_->setDate(oggi.addMonths(2));
  dtpMeseAnnoA_->setDate(oggi.addYears(3));
  txtTresDa_->setText("0");
  txtTresA_->setText("10");
  txtLottoMinimo_->setText(text::formatNumber(500000, "#,##0"));
  txtRicercaDescr_->clear();
  chkSeleziona_0_->hide();
  chkSeleziona_1_->hide();
  impostaGriglia();
  pulisciGriglia();
  fraAttendi_->hide();
  SSC_Stampa_->setEnabled(false);
  fermaRicerca = false;
  SSC_Stop_->setEnabled(false);
}

verificaCalcolaTLX::~verificaCalcolaTLX() = default;

void verificaCalcolaTLX::Form_Activate() {
  setWindowTitle(forms::caption(" -- ", "VERIFICA CALCOLO REDDITO FISSO"));
  if (txtFlagForm_->text() == "ListePersonali") {
    chkSeleziona_0_->show();
    chkSeleziona_1_->show();
  }
}

void verificaCalcolaTLX::closeEvent(QCloseEvent* e) {
  if (inCorso_) {
    fermaRicerca = true;
    chiudiAllaFine_ = true;
    e->ignore();
    return;
  }
  forms::unload("IndiciCedole");
  Resizer.reset();
  e->accept();
}

void verificaCalcolaTLX::caricaCombo() {
  const db::Connection cn(shell::cnProdotti);
  cbTipologia_->clear();
  const auto tipi = cn.query("SELECT key, descr FROM ProdottiTipologia ORDER BY descr ASC");
  if (!tipi.empty()) {
    cbTipologia_->addItem("TUTTE", 0);
    for (const db::Row& r : tipi) {
      const qint64 k = r.integer("key");
      if (k > 10 && k != 24 && k != 26 && k != 27 && k != 28) cbTipologia_->addItem(r.text("descr"), k);
    }
    cbTipologia_->setCurrentIndex(0);
  }
  cbTipoCoupon_->clear();
  for (const db::Row& r : cn.query("SELECT key, descr FROM TipoCoupon ORDER BY key ASC"))
    cbTipoCoupon_->addItem(r.text("descr"), r.integer("key"));
  if (cbTipoCoupon_->count() > 0) cbTipoCoupon_->setCurrentIndex(0);
  cbValute_->clear();
  const auto valute = cn.query("SELECT DISTINCT valuta FROM ValoriValute ORDER BY valuta");
  if (!valute.empty()) {
    cbValute_->addItems({QString(), "EUR"});
    for (const db::Row& r : valute) cbValute_->addItem(r.text("valuta"));
    cbValute_->setCurrentIndex(0);
  }
  cbNrCedole_->clear();
  cbNrCedole_->addItems({" ", "0", "1", "2", "4"});
  cbNrCedole_->setCurrentIndex(0);
  cbTassoRif_->clear();
  cbTassoRif_->addItems(
      {"Euribor 1 mese (365)", "Euribor 2 mesi (365)", "Euribor 3 mesi (365)", "Euribor 6 mesi (365)"});
  cbTassoRif_->setCurrentIndex(0);
}

void verificaCalcolaTLX::impostaGriglia() {
  flxVerifica_->setFixedCols(1);
  flxVerifica_->setHeadings(intestazioniTLX());
}

void verificaCalcolaTLX::pulisciGriglia() { screening::pulisciGriglia(flxVerifica_); }

void verificaCalcolaTLX::cbTipoCoupon_Click() {
  if (cbTipoCoupon_->currentIndex() == 2) {
    cbNrCedole_->setCurrentIndex(1);
    cbNrCedole_->setEnabled(false);
  } else {
    cbNrCedole_->setEnabled(true);
  }
}

// ---- the search ------------------------------------------------------------------------------

void verificaCalcolaTLX::SSC_Avvia_Click() {
  if (inCorso_) return;
  const LimitiTLX l = leggiLimiti(dtpMeseAnnoDA_->date(), dtpMeseAnnoA_->date(), txtTresDa_->text(), txtTresA_->text());
  if (!l.messaggio.isEmpty()) {
    ui::msgBox(l.messaggio, ui::vbCritical);
    return;
  }
  SSC_Avvia_->setEnabled(false);
  SSC_Rientra_->setEnabled(false);
  SSC_Stop_->setEnabled(true);
  const QString testo = txtRicercaDescr_->text();
  QPointer<verificaCalcolaTLX> vivo(this);
  try {
    if (testo.isEmpty())
      ricercaPerFiltri();
    else if (testo.size() < 3)
      ui::msgBox("Inserire almeno 3 caratteri per la ricerca per stringa su descrizione", ui::vbInformation);
    else
      ricercaPerDescrizione(testo);
  } catch (const FinestraChiusa&) {
    return;  // the window went while the search let events run
  }
  if (!vivo) return;
  SSC_Avvia_->setEnabled(true);
  SSC_Rientra_->setEnabled(true);
  SSC_Stop_->setEnabled(false);
  SSC_Stampa_->setEnabled(true);
  if (chiudiAllaFine_) close();
}

void verificaCalcolaTLX::ricercaPerFiltri() { ricerca(QString()); }

void verificaCalcolaTLX::ricercaPerDescrizione(const QString& testo) { ricerca(testo); }

void verificaCalcolaTLX::ricerca(const QString& testo) {
  pulisciGriglia();
  CriteriTLX c;
  c.testo = testo;
  if (cbTipologia_->currentIndex() > 0) c.tipo = cbTipologia_->currentData().toLongLong();
  if (cbTipoCoupon_->currentIndex() > 0) c.tipoCoupon = cbTipoCoupon_->currentData().toLongLong();
  if (cbNrCedole_->currentIndex() > 0) c.numCedole = cbNrCedole_->currentText().toInt();
  const auto lotto = leggiLotto(txtLottoMinimo_->text());
  const LimitiTLX l = leggiLimiti(dtpMeseAnnoDA_->date(), dtpMeseAnnoA_->date(), txtTresDa_->text(), txtTresA_->text());
  c.tresDa = l.tresDa;
  c.tresA = l.tresA;
  c.meseDa = dtpMeseAnnoDA_->date();
  c.meseA = dtpMeseAnnoA_->date();
  c.valuta = cbValute_->currentIndex() > 0 ? cbValute_->currentText() : QString();
  c.dataValutazione = dtpDataTLX_->date();
  c.oggi = shell::oggi();

  EsitoTLX e;
  std::optional<QString> errore;
  fermaRicerca = false;  // a Stop pressed before this search does not end it
  if (lotto) {
    c.lottoMassimo = *lotto;
    inCorso_ = true;
    flxVerifica_->setRedraw(false);
    fraAttendi_->show();
    Progresso p = avanzamento(this, [this](int listati, int) { lblCont_->setText("Analizzati " + QString::number(listati)); });
    p.a.fermato = [this] { return fermaRicerca; };
    errore = eseguiRicerca([&] { e = ricercaTLX(c, p.a); });
    p.ultimo();
    inCorso_ = false;
    fraAttendi_->hide();
  }
  const int n = static_cast<int>(e.righe.size());
  if (n > 0) riempiGriglia(flxVerifica_, std::move(e.righe), kColorateTLX);
  flxVerifica_->setRedraw(true);
  if (e.fermato) {
    fermaRicerca = false;
    return;
  }
  if (errore) {
    ui::msgBox(*errore, ui::vbCritical);
    return;
  }
  if (n == 0) {
    ui::msgBox("Nessun prodotto trovato!", ui::vbInformation);
    lblCont_->setText("Analizzati 0");
  }
}

void verificaCalcolaTLX::SSC_Stop_Click() {
  fermaRicerca = true;
  SSC_Stop_->setEnabled(false);
}

void verificaCalcolaTLX::SSC_Rientra_Click() {
  hide();
  const QString flag = txtFlagForm_->text();
  if (flag == "ListePersonali") {
    forms::show("ListePersonali");
  } else if (flag == "TabelleGen") {
    forms::show("TabelleGen");
    forms::unload("verificaCalcolaTLX");
  }
}

// ---- picking and sorting ---------------------------------------------------------------------

void verificaCalcolaTLX::flxVerifica_Click() {
  const int riga = flxVerifica_->MouseRow();
  if (riga < 1 || riga >= flxVerifica_->Rows() || flxVerifica_->TextMatrix(riga, 1).isEmpty()) return;
  const qint64 key = flxVerifica_->TextMatrix(riga, 2).toLongLong();
  if (txtFlagForm_->text() == "ListePersonali") {
    if (aggiungiAListaPersonale(key)) {
      hide();
      forms::show("ListePersonali");
    }
  } else {
    const QString descr = flxVerifica_->TextMatrix(riga, 3);
    shell::eseguiProtetto([&] { products::mostraScheda(key, descr, false); });
  }
  flxVerifica_->setRedraw(true);
}

void verificaCalcolaTLX::flxVerifica_DblClick() {
  if (flxVerifica_->MouseRow() != 0 || inCorso_) return;
  const int col = flxVerifica_->MouseCol();
  bool numerica = false;
  const int chiave = colonnaOrdinamento(col, &numerica);
  flxVerifica_->setRedraw(false);
  if (numerica) {
    const bool discendente = tag_ == QString::number(chiave);
    flxVerifica_->Sort(chiave, !discendente, true);
    tag_ = discendente ? "0" : QString::number(chiave);
    numeraRighe();
  } else {
    flxVerifica_->sortByHeading(col, tag_);
  }
  flxVerifica_->setRedraw(true);
  fraAttendi_->hide();
}

void verificaCalcolaTLX::numeraRighe() {
  flxVerifica_->renumber();
  flxVerifica_->setRedraw(true);
  fraAttendi_->hide();
}

// ---- print and the rest ----------------------------------------------------------------------

void verificaCalcolaTLX::SSC_Stampa_Click() { stampaGriglia(); }

void verificaCalcolaTLX::stampaGriglia() {
  std::vector<QStringList> righe;
  righe.reserve(flxVerifica_->Rows());
  for (int r = 1; r < flxVerifica_->Rows(); ++r) {
    QStringList celle;
    celle.reserve(flxVerifica_->Cols());
    for (int c = 0; c < flxVerifica_->Cols(); ++c) celle << flxVerifica_->TextMatrix(r, c);
    righe.push_back(std::move(celle));
  }
  const QString sottotitolo =
      sottotitoloTLX(cbTipologia_->currentText(), dtpDataTLX_->date(), dtpMeseAnnoDA_->date(), dtpMeseAnnoA_->date());
  const QString intestazione = windowTitle();
  const auto errore = shell::stampa("verificaCalcolaTLX", [&] {
    stampaTLX(righe, intestazione, sottotitolo, shell::state().percorsoLogo);
  });
  if (errore) ui::msgBox("Errore " + errore->second + " - in stampaGriglia()", ui::vbOKOnly);
}

void verificaCalcolaTLX::cmdVediEuribor_Click() { forms::show("IndiciCedole"); }

void verificaCalcolaTLX::Command2_Click() { showMinimized(); }

}  // namespace screening
