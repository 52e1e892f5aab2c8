#include "products/search/forms/ListePersonali.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/State.h"
#include "platform/db/Db.h"
#include "platform/db/Messaggi.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "products/search/ListePersonali.h"
#include "shell/ClsResize.h"
#include "shell/Finestre.h"
#include "shell/Lookups.h"
#include "shell/State.h"

namespace products {

namespace {

// A database failure of a command: its message, and the window goes on.
bool protetto(const std::function<void()>& fn) {
  try {
    fn();
    return true;
  } catch (const db::Error& e) {
    ui::msgBox(e.isRefusedValue() ? e.description() : db::saveErrorText(e), ui::vbExclamation);
    return false;
  }
}

}  // namespace

ListePersonali::ListePersonali(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("ListePersonali");
  auto* layout = new QHBoxLayout(this);

  auto* sinistra = new QVBoxLayout;
  gridListeMaster_ = forms::make<grid::FlexGrid>(this, "gridListeMaster");
  gridListeMaster_->setCols(5);
  gridListeMaster_->setFixedCols(1);
  lbContListaPers_ = forms::make<QLabel>(this, "lbContListaPers");
  sinistra->addWidget(gridListeMaster_, 1);
  sinistra->addWidget(lbContListaPers_);

  fraInfo_ = forms::make<QGroupBox>(this, "fraInfo");
  auto* info = new QGridLayout(fraInfo_);
  info->addWidget(forms::make<QLabel>(fraInfo_, "lbTipoProd", "Tipo Prodotto"), 0, 0);
  cbTipoProd_ = forms::make<QComboBox>(fraInfo_, "cbTipoProd");
  forms::chooseOnly(cbTipoProd_);
  info->addWidget(cbTipoProd_, 0, 1);
  info->addWidget(forms::make<QLabel>(fraInfo_, "lbDenominazione", "Denominazione"), 1, 0);
  txtDenominazione_ = forms::make<QLineEdit>(fraInfo_, "txtDenominazione");
  txtDenominazione_->setMaxLength(60);
  info->addWidget(txtDenominazione_, 1, 1, 1, 3);
  SSC_InseriModifi_ = forms::make<QPushButton>(fraInfo_, "SSC_InseriModifi", "Inserimento");
  SSC_InseriModifi_->setToolTip("Memorizza");
  cmdPulisci_ = forms::make<QPushButton>(fraInfo_, "cmdPulisci", "P");
  cmdPulisci_->setToolTip("Pulisci il criterio per la ricerca");
  SSC_Esci_ = forms::make<QPushButton>(fraInfo_, "SSC_Esci", "Rientra");
  SSC_Esci_->setToolTip("Rientra al form precedente");
  info->addWidget(SSC_InseriModifi_, 2, 1);
  info->addWidget(cmdPulisci_, 2, 2);
  info->addWidget(SSC_Esci_, 2, 3);
  codListaMaster_ = forms::make<QLineEdit>(fraInfo_, "codListaMaster");
  codListaDetail_ = forms::make<QLineEdit>(fraInfo_, "codListaDetail");
  codListaMaster_->hide();
  codListaDetail_->hide();
  sinistra->addWidget(fraInfo_);
  layout->addLayout(sinistra, 1);

  auto* destra = new QVBoxLayout;
  gridListeDetail_ = forms::make<grid::FlexGrid>(this, "gridListeDetail");
  gridListeDetail_->setCols(4);
  gridListeDetail_->setFixedCols(0);
  gridListeDetail_->installEventFilter(this);
  lbContListaDetail_ = forms::make<QLabel>(this, "lbContListaDetail");
  destra->addWidget(gridListeDetail_, 1);
  destra->addWidget(lbContListaDetail_);
  auto* bottoni = new QHBoxLayout;
  SSC_AggGrigliaProdotto_ = forms::make<QPushButton>(this, "SSC_AggGrigliaProdotto", "Aggiungi da Ricerca Prod.");
  SSC_InseriDaAnalReddFisso_ = forms::make<QPushButton>(this, "SSC_InseriDaAnalReddFisso", "Aggiungi da Analisi Prodotti");
  for (QPushButton* b : {SSC_AggGrigliaProdotto_, SSC_InseriDaAnalReddFisso_})
    b->setToolTip("Aggiunge/modifica in griglia il prodotto selezionato");
  SSC_ListaRin_ = forms::make<QPushButton>(this, "SSC_ListaRin", "Lista/Rin.");
  for (QPushButton* b : {SSC_AggGrigliaProdotto_, SSC_InseriDaAnalReddFisso_, SSC_ListaRin_}) bottoni->addWidget(b);
  destra->addLayout(bottoni);
  layout->addLayout(destra, 1);

  connect(gridListeMaster_, &grid::FlexGrid::Click, this, &ListePersonali::gridListeMaster_Click);
  connect(gridListeMaster_, &grid::FlexGrid::DblClick, this, &ListePersonali::gridListeMaster_DblClick);
  connect(gridListeDetail_, &grid::FlexGrid::Click, this, &ListePersonali::gridListeDetail_Click);
  connect(gridListeDetail_, &grid::FlexGrid::DblClick, this, &ListePersonali::gridListeDetail_DblClick);
  connect(cbTipoProd_, &QComboBox::activated, this, &ListePersonali::cbTipoProd_Click);
  connect(SSC_InseriModifi_, &QPushButton::clicked, this, &ListePersonali::SSC_InseriModifi_Click);
  connect(cmdPulisci_, &QPushButton::clicked, this, &ListePersonali::cmdPulisci_Click);
  connect(SSC_Esci_, &QPushButton::clicked, this, &ListePersonali::SSC_Esci_Click);
  connect(SSC_AggGrigliaProdotto_, &QPushButton::clicked, this, &ListePersonali::SSC_AggGrigliaProdotto_Click);
  connect(SSC_InseriDaAnalReddFisso_, &QPushButton::clicked, this, &ListePersonali::SSC_InseriDaAnalReddFisso_Click);
  connect(SSC_ListaRin_, &QPushButton::clicked, this, &ListePersonali::SSC_ListaRin_Click);
  forms::onShown(this, [this] { Form_Activate(); });
  forms::onActivated(this, [this] { Form_Activate(); });
  forms::exitThrough(this, [this] { SSC_Esci_Click(); });
  resize(1000, 560);
  if (shell::state().schermoPiccolo == 0) {
    Resizer = std::make_unique<shell::ClsResize>();
    Resizer->setSourceForm(this);
    Resizer->SizeFormToScreen(80, true);
  }

  // Load
  righe_ = 0;
  const char* titoliListe[5] = {"Nr.", "key", "Denominazione", "Tipo", "codtipo"};
  const int larghezzeListe[5] = {400, 1, 4000, 1200, 1};
  for (int c = 0; c < 5; ++c) {
    gridListeMaster_->setTextMatrix(0, c, titoliListe[c]);
    gridListeMaster_->setColWidth(c, larghezzeListe[c]);
  }
  const char* titoliDettaglio[4] = {"key", "Seq", "keyMaster", "Descrizione"};
  const int larghezzeDettaglio[4] = {1, 400, 1, 4000};
  for (int c = 0; c < 4; ++c) {
    gridListeDetail_->setTextMatrix(0, c, titoliDettaglio[c]);
    gridListeDetail_->setColWidth(c, larghezzeDettaglio[c]);
  }
  pulisciGrigliaListe();
  pulisciGrigliaDettaglio();
  preparaInserimento();
  cbTipoProd_->addItem("Fondi/Azioni", 0);
  cbTipoProd_->addItem("Redd. Fisso", 1);
  cbTipoProd_->setCurrentIndex(0);
  tagTipo_ = 0;
  protetto([this] { caricaListe(); });
  fModifica = false;
}

ListePersonali::~ListePersonali() = default;

void ListePersonali::Form_Activate() {
  setWindowTitle(forms::caption(" -- ", QString(shell::state().formChiamante == "TabelleGen" ? "TABELLE GENERALI: " : "") +
                                            "Inserimento modifica e cancellazione Liste PERSONALI"));
}

void ListePersonali::closeEvent(QCloseEvent* e) {
  forms::unload("verificaCalcolaFondi");
  forms::unload("verificaCalcolaTLX");
  Resizer.reset();
  e->accept();
}

// ---- grids ---------------------------------------------------------------------------------

void ListePersonali::pulisciGrigliaListe() {
  gridListeMaster_->setRows(2);
  for (int c = 0; c < gridListeMaster_->Cols(); ++c) gridListeMaster_->setTextMatrix(1, c, QString());
  lbContListaPers_->setText("Nessun Indice personale presenti in archivio");
}

void ListePersonali::pulisciGrigliaDettaglio() {
  gridListeDetail_->setRows(2);
  for (int c = 0; c < gridListeDetail_->Cols(); ++c) gridListeDetail_->setTextMatrix(1, c, QString());
  lbContListaDetail_->setText("Nessun strumento finanziario trovato");
  righe_ = 0;
}

void ListePersonali::caricaListe() {
  pulisciGrigliaDettaglio();
  const std::vector<ListaPersonale> tutte = liste();
  if (tutte.empty()) return;
  gridListeMaster_->setRedraw(false);
  gridListeMaster_->setRows(static_cast<int>(tutte.size()) + 1);
  int i = 0;
  for (const ListaPersonale& l : tutte) {
    ++i;
    gridListeMaster_->setTextMatrix(i, 0, QString::number(i));
    gridListeMaster_->setTextMatrix(i, 1, QString::number(l.key));
    gridListeMaster_->setTextMatrix(i, 2, l.denominazione);
    gridListeMaster_->setTextMatrix(i, 3, descrTipoLista(l.tipoLista));
    gridListeMaster_->setTextMatrix(i, 4, QString::number(l.tipoLista));
  }
  gridListeMaster_->setRedraw(true);
  lbContListaPers_->setText("Presenti in archivio nr. " + QString::number(i) + " indici personali");
}

void ListePersonali::ricercaListePersDetail(qint64 k) {
  if (k == 0) return;
  pulisciGrigliaDettaglio();
  gridListeDetail_->setRedraw(false);
  const std::vector<ElementoLista> prodotti = elementi(k);
  int i = 0;
  for (const ElementoLista& e : prodotti) {
    ++i;
    if (gridListeDetail_->Rows() < i + 1) gridListeDetail_->setRows(i + 1);
    gridListeDetail_->setTextMatrix(i, 0, QString::number(e.key));
    gridListeDetail_->setTextMatrix(i, 1, QString::number(e.seq));
    gridListeDetail_->setTextMatrix(i, 2, QString::number(k));
    gridListeDetail_->setTextMatrix(i, 3, shell::descrProdotto(e.key));
  }
  gridListeDetail_->setRedraw(true);
  lbContListaDetail_->setText("Composto da nr. " + QString::number(i) + " strumenti finanziari");
  righe_ = i;
}

void ListePersonali::accodaProdotto(qint64 key) {
  const int riga = righe_ + 1;
  if (gridListeDetail_->Rows() < riga + 1) gridListeDetail_->setRows(riga + 1);
  gridListeDetail_->setTextMatrix(riga, 0, QString::number(key));
  gridListeDetail_->setTextMatrix(riga, 1, QString::number(riga * 10));
  gridListeDetail_->setTextMatrix(riga, 2, codListaMaster_->text());
  gridListeDetail_->setTextMatrix(riga, 3, shell::descrProdotto(key));
  righe_ = riga;
  gridListeDetail_->setRow(riga);
}

bool ListePersonali::controllaDetail(qint64 key, const QString& /*tipo*/) {
  for (int r = 1; r < gridListeDetail_->Rows(); ++r) {
    const double k = text::val(gridListeDetail_->TextMatrix(r, 0));
    if (k > 0 && static_cast<qint64>(k) == key) return false;
  }
  return true;
}

std::vector<std::pair<qint64, int>> ListePersonali::prodottiInGriglia() const {
  std::vector<std::pair<qint64, int>> out;
  for (int r = 1; r < gridListeDetail_->Rows(); ++r) {
    const QString k = text::trim(gridListeDetail_->TextMatrix(r, 0));
    if (!k.isEmpty()) out.emplace_back(k.toLongLong(), static_cast<int>(text::val(gridListeDetail_->TextMatrix(r, 1))));
  }
  return out;
}

void ListePersonali::rinumeraSeq() {
  if (righe_ == 0) return;
  gridListeDetail_->Sort(1, true, true);
  int i = 0;
  for (int r = 1; r < gridListeDetail_->Rows(); ++r)
    if (!text::trim(gridListeDetail_->TextMatrix(r, 0)).isEmpty()) gridListeDetail_->setTextMatrix(r, 1, QString::number(++i * 10));
}

// ---- the edit area -------------------------------------------------------------------------

int ListePersonali::tipoLista() const { return cbTipoProd_->currentData().toInt(); }

qint64 ListePersonali::listaCorrente() const { return static_cast<qint64>(text::val(codListaMaster_->text())); }

void ListePersonali::preparaInserimento() {
  SSC_InseriModifi_->setText("Inserimento");
  fraInfo_->setTitle("Inserimento Indice Personale");
  txtDenominazione_->clear();
  codListaMaster_->setText("0");
  codListaDetail_->setText("0");
  cbTipoProd_->setEnabled(true);
  fModifica = false;
}

bool ListePersonali::confermaAbbandonoModifiche() {
  if (!fModifica) return true;
  return ui::msgBox("Attenzione! Lista modificata!\rVuoi comunque procedere? (se continui perderai tutte le modifiche fatte) ",
                    ui::vbYesNo | ui::vbDefaultButton2) == ui::vbYes;
}

void ListePersonali::gridListeMaster_Click() {
  const int riga = gridListeMaster_->MouseRow();
  if (riga < 1) return;
  const qint64 k = gridListeMaster_->TextMatrix(riga, 1).toLongLong();
  if (k == 0) return;
  if (!confermaAbbandonoModifiche()) return;
  codListaMaster_->setText(QString::number(k));
  const QString nome = text::trim(gridListeMaster_->TextMatrix(riga, 2));
  txtDenominazione_->setText(nome);
  protetto([&] { ricercaListePersDetail(k); });
  SSC_InseriModifi_->setText("Modifica ");
  fraInfo_->setTitle("Modifica \"" + nome + "\"");
  cbTipoProd_->setEnabled(false);
  const int tipo = static_cast<int>(text::val(gridListeMaster_->TextMatrix(riga, 4)));
  cbTipoProd_->setCurrentIndex(cbTipoProd_->findData(tipo));
}

void ListePersonali::gridListeMaster_DblClick() {
  const int riga = gridListeMaster_->MouseRow();
  if (riga < 1) return;
  const qint64 k = gridListeMaster_->TextMatrix(riga, 1).toLongLong();
  if (k == 0) return;
  // The click before kept another list in the edit area (its pending changes were kept):
  // nothing is deleted.
  if (listaCorrente() != k) return;
  const QString nome = text::trim(gridListeMaster_->TextMatrix(riga, 2));
  // A list without a name is named by its code.
  if (!ui::confermaCancellazione({.prima = "Vuoi veramente cancellare la lista personale \"",
                                  .nome = nome,
                                  .dopo = "\"?",
                                  .senzaNome = "Vuoi veramente cancellare la lista personale con codice " +
                                               QString::number(k) + "?",
                                  .stile = ui::vbYesNo | ui::vbDefaultButton2 | ui::vbExclamation}))
    return;
  if (!protetto([&] { eliminaLista(k); })) return;
  pulisciGrigliaListe();
  pulisciGrigliaDettaglio();
  cmdPulisci_Click();
  protetto([this] { caricaListe(); });
}

void ListePersonali::gridListeDetail_Click() {
  const int riga = gridListeDetail_->MouseRow();
  if (riga < 1) return;
  gridListeDetail_->setRow(riga);
  gridListeDetail_->setCol(1);
}

bool ListePersonali::eventFilter(QObject* o, QEvent* e) {
  if (o == gridListeDetail_ && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down || k->key() == Qt::Key_Tab) return false;
    const int riga = gridListeDetail_->Row();
    if (gridListeDetail_->Col() != 1 || riga < 1) return true;
    QString cella = gridListeDetail_->TextMatrix(riga, 1);
    if (k->key() == Qt::Key_Backspace) cella.chop(1);
    else if (k->text() == "\\") cella.clear();
    else if (!k->text().isEmpty() && k->text().at(0).isPrint()) cella += k->text();
    else return true;
    gridListeDetail_->setTextMatrix(riga, 1, cella);
    return true;
  }
  return QWidget::eventFilter(o, e);
}

void ListePersonali::gridListeDetail_DblClick() {
  const qint64 k = listaCorrente();
  const int riga = gridListeDetail_->MouseRow();
  if (k == 0 || riga < 1) return;
  const qint64 prodotto = static_cast<qint64>(text::val(gridListeDetail_->TextMatrix(riga, 0)));
  if (prodotto == 0) return;
  codListaDetail_->setText(QString::number(prodotto));
  // The list keeps at least one stored product: the products appended and not saved yet do not count.
  int altriMemorizzati = 0;
  if (!protetto([&] {
        for (const ElementoLista& e : elementi(k))
          if (e.key != prodotto) ++altriMemorizzati;
      }))
    return;
  if (altriMemorizzati == 0) {
    ui::msgBox("Ci deve essere almeno un elemento associato!", ui::vbExclamation);
    return;
  }
  // The product double-clicked is named by its description, or by its code.
  if (!ui::confermaCancellazione({.prima = "Vuoi veramente cancellare l'elemento \"",
                                  .nome = text::trim(gridListeDetail_->TextMatrix(riga, 3)),
                                  .dopo = "\" dalla lista personale?",
                                  .senzaNome = "Vuoi veramente cancellare l'elemento con codice " +
                                               QString::number(prodotto) + " dalla lista personale?",
                                  .stile = ui::vbYesNo | ui::vbDefaultButton2 | ui::vbExclamation}))
    return;
  protetto([&] {
    rimuoviProdotto(k, prodotto, txtDenominazione_->text());
    ricercaListePersDetail(k);
  });
}

void ListePersonali::cbTipoProd_Click() {
  if (!cbTipoProd_->isEnabled() || righe_ == 0 || cbTipoProd_->currentIndex() == tagTipo_) return;
  if (ui::msgBox("Attenzione! Hai selezionato un tipo di prodotti non compatibile con quelli selezionati in griglia "
                 "dettaglio!\rPertanto la griglia del dettaglio sarà azzerata! Vuoi comunque procedere?",
                 ui::vbYesNo | ui::vbDefaultButton2) == ui::vbNo) {
    cbTipoProd_->setCurrentIndex(tagTipo_);
    return;
  }
  pulisciGrigliaDettaglio();
}

bool ListePersonali::controllaDati() {
  if (text::trim(txtDenominazione_->text()).isEmpty()) {
    ui::msgBox("Nessuna Denominazione indice inserita!", ui::vbCritical);
    txtDenominazione_->setFocus();
    return false;
  }
  if (prodottiInGriglia().empty()) {
    ui::msgBox("Ci deve essere almeno un elemento associato!", ui::vbCritical);
    return false;
  }
  return true;
}

void ListePersonali::SSC_InseriModifi_Click() {
  rinumeraSeq();
  if (!controllaDati()) return;
  std::vector<ElementoLista> prodotti;
  for (const auto& [key, seq] : prodottiInGriglia()) prodotti.push_back({key, seq});
  const qint64 k = listaCorrente();
  if (!protetto([&] {
        if (k == 0) inserisciLista(txtDenominazione_->text(), tipoLista(), prodotti);
        else aggiornaLista(k, txtDenominazione_->text(), prodotti);
      }))
    return;
  ui::msgBox("Memorizzazione completata!", ui::vbInformation);
  preparaInserimento();
  protetto([this] { caricaListe(); });
}

void ListePersonali::cmdPulisci_Click() {
  preparaInserimento();
  pulisciGrigliaDettaglio();
  cbTipoProd_->setCurrentIndex(0);
}

void ListePersonali::SSC_Esci_Click() {
  if (!confermaAbbandonoModifiche()) return;
  if (shell::state().formChiamante == "TabelleGen") forms::show("TabelleGen");
  close();
}

void ListePersonali::SSC_ListaRin_Click() {
  rinumeraSeq();
  const qint64 k = listaCorrente();
  if (k == 0) return;
  std::vector<ElementoLista> prodotti;
  for (const auto& [key, seq] : prodottiInGriglia()) prodotti.push_back({key, seq});
  protetto([&] { aggiornaLista(k, txtDenominazione_->text(), prodotti); });
}

void ListePersonali::SSC_AggGrigliaProdotto_Click() {
  tagTipo_ = cbTipoProd_->currentIndex();
  aggiungiDaRicerca();
}

void ListePersonali::aggiungiDaRicerca() {
  codListaDetail_->setText("0");
  shell::ShellState& s = shell::state();
  const QString chiamante = s.formChiamante;
  s.formChiamante = "ListePersonali";
  forms::showModal("Fondi");
  s.formChiamante = chiamante;
  const int tipo = tipoLista();
  qint64& corrente = engine::state().codProdCorrente;
  const qint64 key = corrente;
  if (key == 0) {
    ui::msgBox("Non hai selezionato nessun prodotto!", ui::vbCritical);
    fModifica = false;
  } else if (!controllaDetail(key, "P")) {
    ui::msgBox(QString::fromUtf8("Prodotto già presente in griglia!"), ui::vbCritical);
    fModifica = false;
  } else if (tipo != s.flagRedditoFisso) {
    ui::msgBox(QString::fromUtf8("Il tipo di prodotto non è compatibile con quello indicato!"), ui::vbCritical);
  } else {
    codListaDetail_->setText(QString::number(key));
    accodaProdotto(key);
    fModifica = true;
  }
  corrente = 0;
}

void ListePersonali::SSC_InseriDaAnalReddFisso_Click() {
  tagTipo_ = cbTipoProd_->currentIndex();
  apriAnalisiProdotti();
}

void ListePersonali::apriAnalisiProdotti() {
  const QString nome = tipoLista() == 0 ? "verificaCalcolaFondi" : "verificaCalcolaTLX";
  QWidget* w = forms::load(nome);
  if (!w) return;
  forms::setControlText(w, "txtFlagForm", "ListePersonali");
  forms::setControlText(w, "SSC_Rientra", "Nascondi");
  forms::show(nome);
}

}  // namespace products
