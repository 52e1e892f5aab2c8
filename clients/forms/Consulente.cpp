#include "clients/forms/Consulente.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "clients/Consulenti.h"
#include "clients/State.h"
#include "clients/forms/Didascalia.h"
#include "clients/forms/SequenzaGriglia.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "platform/screen/Screen.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "schema/Catalog.h"
#include "shell/State.h"

namespace clients {

namespace {
enum Colonna {
  kNr = 0, kCodice = 1, kNome = 2, kFunzione = 3, kCodAna = 4, kVuota = 5, kTarSede = 6, kTarEsterna = 7,
  kFattura = 8, kPortafogli = 9, kLettera = 10, kFirma = 11, kNotaAsset = 12, kNotaAltri = 13
};
const QColor kColonnaFissa(224, 224, 224);
}  // namespace

Consulente::Consulente(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("Consulente");
  setWindowTitle("Inserimento Modifica Cancellazione Consulente");
  auto* layout = new QVBoxLayout(this);
  auto* riga = new QHBoxLayout;
  layout->addLayout(riga);

  // "Dati Studio": the entry area.
  auto* studio = new QGroupBox("Dati Studio", this);
  auto* s = new QGridLayout(studio);
  auto box = [](QWidget* parent, QGridLayout* g, const char* name, const char* label, int row, int col,
                int span = 1) {
    if (label) g->addWidget(new QLabel(QString::fromUtf8(label), parent), row, col);
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    g->addWidget(e, row, col + 1, 1, span);
    return e;
  };
  codstu_ = box(studio, s, "codstu", nullptr, 0, 0);
  codstu_->setMaximumWidth(60);
  inmod1_ = new QRadioButton("Inserimento", studio);
  inmod1_->setObjectName("inmod_1");
  inmod2_ = new QRadioButton("Modifica", studio);
  inmod2_->setObjectName("inmod_2");
  s->addWidget(inmod1_, 0, 2);
  s->addWidget(inmod2_, 0, 3);
  costu_ = box(studio, s, "costu", "Nome", 1, 0, 3);
  costu_->setMaxLength(40);
  fustu_ = box(studio, s, "fustu", "Funzione", 2, 0, 3);
  fustu_->setMaxLength(20);
  agga_ = box(studio, s, "agga", "Cod. nome anagrafica", 3, 0, 3);
  auto* tariffe = new QGroupBox("Tariffa oraria", studio);
  auto* t = new QGridLayout(tariffe);
  tarstu_ = box(tariffe, t, "tarstu", "studio", 0, 0);
  tarfu_ = box(tariffe, t, "tarfu", "fuori studio", 0, 2);
  s->addWidget(tariffe, 4, 0, 1, 4);
  fattu_ = box(studio, s, "fattu", "Fatture", 5, 0);
  fattu_->setMaxLength(1);
  lettere_ = box(studio, s, "lettere", "Lettere", 5, 2);
  lettere_->setMaxLength(1);
  txtFirma_ = box(studio, s, "txtFirma", "Firma", 6, 0, 3);
  txtFirma_->setMaxLength(50);
  s->addWidget(new QLabel("Abilit. Portafogli", studio), 7, 0);
  prati_ = new QComboBox(studio);
  prati_->setObjectName("prati");
  prati_->addItems({"No", QString::fromUtf8("Sì")});
  s->addWidget(prati_, 7, 1);
  auto* note = new QGroupBox("Inserimento note", studio);
  auto* n = new QHBoxLayout(note);
  noteAsset_ = new QPushButton("Asset", note);
  noteAsset_->setObjectName("noteAsset");
  noteAsset_->setToolTip("Personalizza la nota per stampa Asset");
  SSC_NoteAltri_ = new QPushButton("Altri", note);
  SSC_NoteAltri_->setObjectName("SSC_NoteAltri");
  n->addWidget(noteAsset_);
  n->addWidget(SSC_NoteAltri_);
  s->addWidget(note, 8, 0, 1, 4);
  s->setColumnStretch(1, 1);
  s->setColumnStretch(3, 1);
  riga->addWidget(studio, 1);

  // "Dati anagrafici Consulente Titolare": the linked name, shown only.
  auto* anagrafica = new QGroupBox("Dati anagrafici Consulente Titolare", this);
  auto* a = new QGridLayout(anagrafica);
  a->addWidget(new QLabel("cod. nome", anagrafica), 0, 0);
  code_ = new QLabel(anagrafica);
  code_->setObjectName("code");
  a->addWidget(code_, 0, 1);
  Cogno_ = box(anagrafica, a, "Cogno", "Cognome e nome", 1, 0);
  nome_ = new QLineEdit(anagrafica);
  nome_->setObjectName("nome");
  a->addWidget(nome_, 1, 2);
  Cogno_->setReadOnly(true);
  nome_->setReadOnly(true);
  danas_ = box(anagrafica, a, "danas", "Data di nas.", 2, 0, 2);
  fisc_ = box(anagrafica, a, "fisc", "Codice fiscale", 3, 0, 2);
  piva_ = box(anagrafica, a, "piva", "Part. IVA", 4, 0, 2);
  indi_ = box(anagrafica, a, "indi", "Indirizzo", 5, 0, 2);
  citta_ = box(anagrafica, a, "citta", "Città", 6, 0, 2);
  cap_ = box(anagrafica, a, "cap", "C.A.P.", 7, 0, 2);
  tele_ = box(anagrafica, a, "tele", "Telefono", 8, 0, 2);
  fax_ = box(anagrafica, a, "fax", "Fax", 9, 0, 2);
  ACTI_ = box(anagrafica, a, "ACTI", "Attività", 10, 0, 2);
  a->setColumnStretch(1, 1);
  a->setColumnStretch(2, 1);
  forms::upperCaseTyping(fisc_);
  forms::upperCaseTyping(citta_);
  riga->addWidget(anagrafica, 1);

  // fraNote: the footer notes.
  fraNote_ = new QGroupBox(this);
  fraNote_->setObjectName("fraNote");
  auto* f = new QGridLayout(fraNote_);
  txtNotaAsset_ = new QPlainTextEdit(fraNote_);
  txtNotaAsset_->setObjectName("txtNotaAsset");
  txtNotaAltri_ = new QPlainTextEdit(fraNote_);
  txtNotaAltri_->setObjectName("txtNotaAltri");
  forms::limitLength(txtNotaAsset_, 5000);
  forms::limitLength(txtNotaAltri_, 5000);
  f->addWidget(txtNotaAsset_, 0, 0, 1, 2);
  f->addWidget(txtNotaAltri_, 1, 0, 1, 2);
  SSC_Nascondi_ = new QPushButton("Nascondi", fraNote_);
  SSC_Nascondi_->setObjectName("SSC_Nascondi");
  SSC_Nascondi_->setToolTip("Nascondi la finestra inserimento note pie' pagina");
  SSC_Ripristina_ = new QPushButton("Ripristina", fraNote_);
  SSC_Ripristina_->setObjectName("SSC_Ripristina");
  SSC_Ripristina_->setToolTip(QString::fromUtf8("Ripristina la nota piè' pagina di default"));
  f->addWidget(SSC_Nascondi_, 2, 0);
  f->addWidget(SSC_Ripristina_, 2, 1);
  riga->addWidget(fraNote_, 1);

  // The list.
  auto* lista = new QGroupBox(this);
  auto* l = new QVBoxLayout(lista);
  Grid1_ = new grid::FlexGrid(lista);
  Grid1_->setObjectName("Grid1");
  l->addWidget(Grid1_, 1);
  auto* bottoni = new QHBoxLayout;
  modifi_ = new QPushButton("Memorizza", lista);
  modifi_->setObjectName("modifi");
  modifi_->setToolTip("Accetta i dati nuovi o modificati");
  ric_ = new QPushButton("Lista/Rin.", lista);
  ric_->setObjectName("ric");
  ric_->setToolTip("Elenca/Rinumera sequenza lista Consulenti");
  SSCommand1_ = new QPushButton("Rientra", lista);
  SSCommand1_->setObjectName("SSCommand1");
  SSCommand1_->setToolTip("Rientra in Tabelle Generali");
  nure_ = new QLabel(lista);
  nure_->setObjectName("nure");
  bottoni->addWidget(modifi_);
  bottoni->addWidget(ric_);
  bottoni->addWidget(nure_, 1);
  bottoni->addWidget(SSCommand1_);
  l->addLayout(bottoni);
  layout->addWidget(lista, 1);

  connect(Grid1_, &grid::FlexGrid::Click, this, &Consulente::Grid1_Click);
  connect(Grid1_, &grid::FlexGrid::DblClick, this, &Consulente::Grid1_DblClick);
  connect(inmod1_, &QRadioButton::clicked, this, [this] { inmod_Click(1); });
  connect(inmod2_, &QRadioButton::clicked, this, [this] { inmod_Click(2); });
  connect(modifi_, &QPushButton::clicked, this, &Consulente::modifi_Click);
  connect(ric_, &QPushButton::clicked, this, &Consulente::ric_Click);
  connect(SSCommand1_, &QPushButton::clicked, this, &Consulente::SSCommand1_Click);
  connect(noteAsset_, &QPushButton::clicked, this, &Consulente::noteAsset_Click);
  connect(SSC_NoteAltri_, &QPushButton::clicked, this, &Consulente::SSC_NoteAltri_Click);
  connect(SSC_Nascondi_, &QPushButton::clicked, this, &Consulente::SSC_Nascondi_Click);
  connect(SSC_Ripristina_, &QPushButton::clicked, this, &Consulente::SSC_Ripristina_Click);
  for (QLineEdit* e : {fattu_, lettere_, tarstu_, tarfu_, danas_, Cogno_, nome_}) e->installEventFilter(this);
  sequenza_ = new SequenzaGriglia(Grid1_, kCodice, "Consulenti", "cod", false, this);
  sequenza_->collega([this](int k) { Grid1_KeyPress(k); }, [this] { Grid1_LostFocus(); });

  // Opening
  resize(1100, 720);
  if (shell::state().schermoPiccolo == 0) screen::sizeToWorkArea(this, 80, true);
  Grid1_->setCols(14);
  Grid1_->setRows(2);
  const char* titoli[] = {"Nr.",     "Cod.studio", "Cognome e Nome", "Funzione", "Cod.ana.", "",          "Tar.Sede",
                          "Tar.Esterna", "Ab.fat.", "Ab.port.",     "Ab.lett.", "Firma",    "noteAsset", "noteAltri"};
  const int larghezze[] = {500, 1, 3500, 2500, 1000, 1, 1200, 1200, 1, 1000, 1, 3500, 600, 600};
  for (int c = 0; c < 14; ++c) {
    Grid1_->setTextMatrix(0, c, titoli[c]);
    Grid1_->setColWidth(c, larghezze[c]);
  }
  inmod1_->setChecked(true);
  forms::setCaptionRed(inmod2_, true);
  caricaListaConsulenti();
  fraNote_->setVisible(false);
}

void Consulente::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  Form_Activate();
}

void Consulente::Form_Activate() {
  setWindowTitle(didascalia(kNoveSpazi, "Inserimento modifica e cancellazione record"));
  sequenza_->annulla();
}

// ---- the list ----------------------------------------------------------------

void Consulente::azzeraGriglia() {
  Grid1_->clearContents();
  Grid1_->setRows(2);
  Grid1_->setCellBackColor(1, kNr, kColonnaFissa);
}

void Consulente::caricaListaConsulenti() {
  pulisciCampiConsulente();
  azzeraGriglia();
  ElencoConsulenti elenco;
  try {
    elenco = clients::caricaListaConsulenti();
  } catch (const db::Error& e) {
    ui::msgBox("Errore nr. " + QString::number(e.number()) + " " + e.description());
    return;
  }
  if (elenco.righe.empty()) return;
  const int n = static_cast<int>(elenco.righe.size());
  Grid1_->setRows(n + 1);
  for (int i = 0; i < n; ++i) {
    const RigaConsulente& c = elenco.righe[i];
    const int r = i + 1;
    const QString celle[14] = {QString::number(r * 10), c.cod, c.nome, c.funz, c.aggnom, QString(),
                               c.tariint, c.tariest, c.fattu, c.pratica, c.lettera, c.firma, c.notaAsset, c.notaAltri};
    for (int col = 0; col < 14; ++col) Grid1_->setTextMatrix(r, col, celle[col]);
    Grid1_->setCellBackColor(r, kNr, kColonnaFissa);
  }
  if (elenco.troncato) ui::msgBox("Caricato il max consentito dalla griglia");
  nure_->setText("Record trovati n.ro  " + QString::number(n));
  Grid1_->setTopRow(1);
  Grid1_->setRow(1);
}

void Consulente::ric_Click() {
  caricaListaConsulenti();
  costu_->setFocus();
}

// ---- entry boxes -------------------------------------------------------------

void Consulente::pulisciCampiConsulente() {
  for (QLineEdit* e : {costu_, fustu_, agga_, txtFirma_, Cogno_, nome_, danas_, fisc_, piva_, indi_, citta_, cap_,
                       tele_, fax_, ACTI_})
    e->clear();
  code_->clear();
  codstu_->setText("0");
  tarstu_->setText("0,00");
  tarfu_->setText("0,00");
  prati_->setCurrentIndex(0);
  fattu_->setText("0");
  lettere_->setText("0");
  txtNotaAsset_->clear();
  txtNotaAltri_->clear();
  fraNote_->setVisible(false);
}

void Consulente::impostaModo(int index) {
  (index == 1 ? inmod1_ : inmod2_)->setChecked(true);
  inmod_Click(index);
}

void Consulente::inmod_Click(int index) {
  pulisciCampiConsulente();
  codstu_->setEnabled(index == 1);
  if (index == 1) costu_->setFocus();
  forms::setCaptionRed(inmod1_, index != 1);
  forms::setCaptionRed(inmod2_, index == 1);
}

void Consulente::Grid1_Click() {
  impostaModo(2);
  if (Grid1_->Col() == kNr) return;
  const int r = Grid1_->Row();
  pulisciCampiConsulente();
  if (r < 1 || Grid1_->TextMatrix(r, kCodice).isEmpty()) return;
  codstu_->setText(Grid1_->TextMatrix(r, kCodice));
  costu_->setText(Grid1_->TextMatrix(r, kNome));
  const QString funzione = text::trim(Grid1_->TextMatrix(r, kFunzione));
  fustu_->setText(funzione.isEmpty() ? QString(" ") : funzione);
  agga_->setText(Grid1_->TextMatrix(r, kCodAna));
  state().codNomeCorrente = static_cast<long>(text::val(Grid1_->TextMatrix(r, kCodAna)));
  tarstu_->setText(Grid1_->TextMatrix(r, kTarSede));
  tarfu_->setText(Grid1_->TextMatrix(r, kTarEsterna));
  for (int col : {kFattura, kLettera})
    if (!text::isNumeric(Grid1_->TextMatrix(r, col))) Grid1_->setTextMatrix(r, col, "0");
  fattu_->setText(Grid1_->TextMatrix(r, kFattura));
  lettere_->setText(Grid1_->TextMatrix(r, kLettera));
  const QString pratica = Grid1_->TextMatrix(r, kPortafogli);
  prati_->setCurrentIndex(pratica == "N" || pratica == " " || pratica.isEmpty() ? 0 : 1);
  txtFirma_->setText(Grid1_->TextMatrix(r, kFirma));
  mostraNomeAnagrafico(state().codNomeCorrente);
  try {
    const qint64 codice = qint64(text::val(codstu_->text()));
    txtNotaAsset_->setPlainText(noteConsulente(codice, 0));
    txtNotaAltri_->setPlainText(noteConsulente(codice, 1));
  } catch (const db::Error& e) {
    ui::msgBox("Errore nr. " + QString::number(e.number()) + " " + e.description());
  }
}

void Consulente::mostraNomeAnagrafico(long cnom) {
  std::optional<NomeAnagrafico> n;
  try {
    n = nomeAnagrafico(cnom);
  } catch (const db::Error& e) {
    ui::msgBox("Errore nr. " + QString::number(e.number()) + " " + e.description());
  }
  if (n) {
    code_->setText(n->code);
    nome_->setText(n->nome);
    Cogno_->setText(n->cogno);
    danas_->setText(n->danas);
    indi_->setText(n->indi);
    citta_->setText(n->citta);
    cap_->setText(n->cap);
    tele_->setText(n->tele);
    fax_->setText(n->fax);
    ACTI_->setText(n->acti);
    fisc_->setText(n->fisc);
    piva_->setText(n->piva);
  }
  costu_->setFocus();
}

DatiConsulente Consulente::datiImmessi() const {
  DatiConsulente d;
  d.codstu = codstu_->text();
  d.costu = costu_->text();
  d.fustu = fustu_->text();
  d.agga = agga_->text();
  d.tarstu = tarstu_->text();
  d.tarfu = tarfu_->text();
  d.fattu = fattu_->text();
  d.lettere = lettere_->text();
  d.prati = prati_->currentIndex() == 1;
  d.firma = txtFirma_->text();
  d.notaAsset = txtNotaAsset_->toPlainText();
  d.notaAltri = txtNotaAltri_->toPlainText();
  return d;
}

void Consulente::modifi_Click() {
  const DatiConsulente d = datiImmessi();
  const bool modifica = inmod2_->isChecked();
  try {
    if (modifica && d.codstu != "0" && !d.prati) {
      const qint64 portafogli = consulenteHaPortafogli(d.codstu);
      if (portafogli > 0) {
        ui::msgBox("Esistono " + QString::number(portafogli) +
                       " portafogli collegati a questo consulente!\r\nModifica non accettata.",
                   ui::vbExclamation);
        return;
      }
    }
    if (modifica) {
      if (modificaConsulente(d)) {
        pulisciCampiConsulente();
        caricaListaConsulenti();
      }
      caricaConsulenti();
      return;
    }
    const std::optional<qint64> codice = inserisciConsulente(d);
    if (codice) {
      codstu_->setText(QString::number(*codice));
      if (text::val(d.fattu) == 0) {
        ui::msgBox("Inserito nuovo Consulente");
      } else {
        ui::msgBox("Inserito Consulente abilitato ad emettere fatture\r\rVuoi inserire note in fatture ?", ui::vbYesNo);
        pulisciCampiConsulente();
      }
    }
    caricaConsulenti();
    caricaListaConsulenti();
  } catch (const db::Error& e) {
    ui::msgBox("Errore nr. " + QString::number(e.number()) + " " + e.description());
  }
}

void Consulente::SSCommand1_Click() {
  forms::show("TabelleGen");
  close();
}

// ---- deletion and order ------------------------------------------------------

void Consulente::Grid1_DblClick() {
  const int r = Grid1_->MouseRow();
  if (r < 1 || r >= Grid1_->Rows()) return;
  Grid1_->setRow(r);
  try {
    if (!cancellaConsulente(Grid1_->TextMatrix(r, kCodice), Grid1_->TextMatrix(r, kNome))) return;
    caricaListaConsulenti();
    caricaConsulenti();
  } catch (const db::Error& e) {
    ui::msgBox("Errore nr. " + QString::number(e.number()) + " " + e.description());
  }
}

void Consulente::Grid1_KeyPress(int keyAscii) { sequenza_->tasto(keyAscii); }

void Consulente::Grid1_LostFocus() { sequenza_->uscita(); }

// ---- notes -------------------------------------------------------------------

void Consulente::noteAsset_Click() {
  fraNote_->setTitle("Nota pie' pagina per stampa Asset");
  txtNotaAsset_->setVisible(true);
  txtNotaAltri_->setVisible(false);
  SSC_Ripristina_->setVisible(true);
  fraNote_->setVisible(true);
}

void Consulente::SSC_NoteAltri_Click() {
  fraNote_->setTitle("Nota pie' pagina per altre stampe");
  txtNotaAltri_->setVisible(true);
  txtNotaAsset_->setVisible(false);
  SSC_Ripristina_->setVisible(false);
  fraNote_->setVisible(true);
}

void Consulente::SSC_Nascondi_Click() { fraNote_->setVisible(false); }

void Consulente::SSC_Ripristina_Click() {
  if (ui::msgBox("Vuoi ripristinare la nota standard?", ui::vbYesNo | ui::vbDefaultButton2) == ui::vbYes)
    txtNotaAsset_->setPlainText(QString::fromUtf8(schema::catalog::clients::kNotaAssetStandard));
}

// ---- entry rules -------------------------------------------------------------

bool Consulente::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    if (watched == tarstu_ || watched == tarfu_) return tastoTariffa(static_cast<QLineEdit*>(watched), k);
    if ((watched == Cogno_ || watched == nome_) && (k->key() == Qt::Key_Delete || !k->text().isEmpty())) return true;
  } else if (event->type() == QEvent::FocusOut) {
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
      if (watched == fattu_) fattu_LostFocus();
      else if (watched == lettere_) lettere_Validate();
      else if (watched == tarstu_) tarstu_LostFocus();
      else if (watched == tarfu_) tarfu_LostFocus();
      else if (watched == danas_) danas_LostFocus();
      else if (watched == Cogno_) Cogno_LostFocus();
    }
  }
  return QWidget::eventFilter(watched, event);
}

bool Consulente::tastoTariffa(QLineEdit* box, QKeyEvent* k) {
  if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
    focusNextChild();
    return true;
  }
  if (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) return false;
  const QString t = k->text();
  if (t.isEmpty()) return false;  // arrows, Home, End ...
  if (t == ".") {
    box->insert(",");
    return true;
  }
  return !(t.size() == 1 && (t[0].isDigit() || t[0] == ','));
}

void Consulente::fattu_LostFocus() {
  if (!text::isNumeric(fattu_->text())) {
    ui::msgBox("Valore non numerico per abilitazione fatture");
    fattu_->setText("0");
  }
}

bool Consulente::lettere_Validate() {
  if (text::isNumeric(lettere_->text())) return true;
  ui::msgBox("Valore non numerico per abilitazione lettere");
  lettere_->setText("0");
  QTimer::singleShot(0, lettere_, [b = lettere_] { b->setFocus(); });
  return false;
}

void Consulente::tarstu_LostFocus() {
  if (text::isNumeric(tarstu_->text())) tarstu_->setText(text::formatMoney(text::parseNumber(tarstu_->text())));
}

void Consulente::tarfu_LostFocus() {
  if (text::isNumeric(tarfu_->text())) tarfu_->setText(text::formatMoney(text::parseNumber(tarfu_->text())));
}

void Consulente::danas_LostFocus() {
  const QDate d = text::parseDate(danas_->text());
  danas_->setText(d.isValid() ? text::toDisplay(d) : QString());
}

void Consulente::Cogno_LostFocus() {
  const QString t = Cogno_->text();
  if (!t.isEmpty()) Cogno_->setText(t.left(1).toUpper() + t.mid(1));
}

}  // namespace clients
