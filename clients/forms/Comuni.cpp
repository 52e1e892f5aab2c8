/*
 * Lets the user search, insert and modify municipalities in one window, with a separate panel that
 * decodes part of a tax code. The chosen search fills the grid through mostraElenco, a click on a
 * row copies it into the entry boxes, and modifi_Click stores those boxes as a new or a changed
 * row depending on the mode buttons. The radio buttons themselves hold the mode and the kind of
 * search, so each handler reads them when it runs. Storing doesn't reload the grid, which shows
 * the change after the next search.
 */
#include "clients/forms/Comuni.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "clients/Comuni.h"
#include "platform/db/Messaggi.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"

namespace clients {

namespace {
// The values are grid positions: gri1 lists its headings and widths in this same order,
// mostraElenco writes by them and Grid1_Click reads back by them, so a new column has to be added
// in all these places.
enum Colonna { kNr = 0, kCodice = 1, kNome = 2, kProv = 3, kCap = 4, kCodFis = 5, kIstat = 6 };
}

Comuni::Comuni(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("Comuni");
  setWindowTitle("Inserimento Modifica comuni");
  auto* layout = new QHBoxLayout(this);
  auto* sinistra = new QVBoxLayout;
  layout->addLayout(sinistra, 3);

  Grid1_ = forms::make<grid::FlexGrid>(this, "Grid1");
  sinistra->addWidget(Grid1_, 1);

  auto* destra = new QVBoxLayout;
  layout->addLayout(destra, 2);

  // Mode, search and entry boxes.
  auto* dati = new QGroupBox(this);
  auto* g = new QGridLayout(dati);
  auto* modo = new QHBoxLayout;
  auto* gruppoModo = new QButtonGroup(this);
  // The empty entry 0 lets the loop index serve at once as label index, button id, array index and
  // handler argument, all starting from 1.
  const char* modi[] = {"", "Inserimento", "Modifica"};
  for (int i = 1; i <= 2; ++i) {
    dinom_[i] = forms::make<QRadioButton>(dati, QString("dinom_%1").arg(i), modi[i]);
    gruppoModo->addButton(dinom_[i], i);
    modo->addWidget(dinom_[i]);
    connect(dinom_[i], &QRadioButton::clicked, this, [this, i] { dinom_Click(i); });
  }
  modo->addStretch();
  g->addLayout(modo, 0, 0, 1, 2);

  listanom_ = forms::make<QLineEdit>(dati, "listanom");
  forms::upperCaseTyping(listanom_);
  g->addWidget(listanom_, 1, 0);
  ric_ = forms::make<QPushButton>(dati, "ric", "Ricerca");
  ric_->setToolTip("Elenco dei comuni ");
  g->addWidget(ric_, 1, 1);

  fraTipoRicerca_ = forms::make<QGroupBox>(dati, "fraTipoRicerca", "Tipo ricerca");
  auto* tipi = new QHBoxLayout(fraTipoRicerca_);
  auto* gruppoTipo = new QButtonGroup(this);
  const char* ricerche[] = {"", "Iniziali", "Provincia", "Codice"};
  for (int i = 1; i <= 3; ++i) {
    inmod_[i] = forms::make<QRadioButton>(fraTipoRicerca_, QString("inmod_%1").arg(i), ricerche[i]);
    gruppoTipo->addButton(inmod_[i], i);
    tipi->addWidget(inmod_[i]);
    connect(inmod_[i], &QRadioButton::clicked, this, [this, i] { inmod_Click(i); });
  }
  g->addWidget(fraTipoRicerca_, 2, 0, 1, 2);

  auto box = [&](const char* name, const char* label, int limit, int row) {
    g->addWidget(new QLabel(QString::fromUtf8(label), dati), row, 0);
    auto* e = forms::make<QLineEdit>(dati, name);
    // QLineEdit applies this limit to setText as well as to typing, so a value copied from the
    // grid is also cut to it.
    e->setMaxLength(limit);
    g->addWidget(e, row, 1);
    return e;
  };
  codi_ = box("codi", "Codice", 5, 3);
  codi_->setReadOnly(true);
  // Tab skips the code box, but a click still enters it, so the code can be selected and copied.
  // Its text comes only from a clicked row or from an insertion.
  codi_->setFocusPolicy(Qt::ClickFocus);
  Comune_ = box("Comune", "Comune", 40, 4);
  prv_ = box("prv", "Provincia", 2, 5);
  cap_ = box("cap", "C.A.P.", 5, 6);
  codista_ = box("codista", "Cod . ISTAT", 6, 7);
  Codcomux_ = box("Codcomux", "Cod . Comune per calcolo C.F.", 4, 8);
  forms::upperCaseTyping(prv_);
  forms::upperCaseTyping(Codcomux_);
  modifi_ = forms::make<QPushButton>(dati, "modifi", "Memorizza");
  modifi_->setToolTip("Memorizza nuovi dati");
  g->addWidget(modifi_, 9, 1);
  destra->addWidget(dati);

  // The decoder.
  auto* decodifica = new QGroupBox("Decodifica C.F.", this);
  auto* d = new QGridLayout(decodifica);
  d->addWidget(new QLabel("Codice fiscale :", decodifica), 0, 0, 1, 2);
  d->addWidget(new QLabel("caratteri 7-11", decodifica), 1, 0);
  anno_ = forms::make<QLineEdit>(decodifica, "anno", "XXXXX");
  anno_->setMaxLength(5);
  d->addWidget(anno_, 2, 0);
  d->addWidget(new QLabel("caratteri 12-15", decodifica), 1, 1);
  luogo_ = forms::make<QLineEdit>(decodifica, "luogo", "XXXX");
  luogo_->setMaxLength(4);
  d->addWidget(luogo_, 2, 1);
  forms::upperCaseTyping(anno_);
  forms::upperCaseTyping(luogo_);
  SSCommand1_ = forms::make<QPushButton>(decodifica, "SSCommand1", "Ricerca");
  SSCommand1_->setToolTip("Decodifica il C.F.");
  d->addWidget(SSCommand1_, 2, 2);
  lblSfondo_ = forms::make<QLabel>(decodifica, "lblSfondo");
  lblSfondo_->setMinimumHeight(90);
  lblSfondo_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  d->addWidget(lblSfondo_, 3, 0, 1, 3);
  destra->addWidget(decodifica);
  destra->addStretch();

  SSCommand2_ = forms::make<QPushButton>(this, "SSCommand2", "Rientro");
  SSCommand2_->setToolTip("Rientra in Tabelle Generali");
  destra->addWidget(SSCommand2_);

  connect(ric_, &QPushButton::clicked, this, &Comuni::ric_Click);
  connect(modifi_, &QPushButton::clicked, this, &Comuni::modifi_Click);
  connect(SSCommand2_, &QPushButton::clicked, this, &Comuni::SSCommand2_Click);
  connect(SSCommand1_, &QPushButton::clicked, this, &Comuni::SSCommand1_Click);
  connect(Grid1_, &grid::FlexGrid::Click, this, &Comuni::Grid1_Click);
  forms::onShown(this, [this] { Form_Activate(); });
  forms::exitThrough(this, [this] { SSCommand2_Click(); });
  resize(1000, 620);

  // Load
  gri1();
  // Puts the default zeros in the boxes, which were created empty, so that the first insertion
  // starts from the same values as after a search.
  pulisciCampi();
  pulisciGriglia();
  // setChecked doesn't emit clicked, so dinom_Click and inmod_Click don't run here; that is why
  // the captions are coloured by hand. The window opens in "Modifica" with the search by province.
  dinom_[2]->setChecked(true);
  forms::setCaptionRed(dinom_[1], true);
  inmod_[2]->setChecked(true);
  forms::setCaptionRed(inmod_[1], true);
  forms::setCaptionRed(inmod_[3], true);
}

void Comuni::Form_Activate() { setWindowTitle(forms::caption(forms::kNoveSpazi, "Inserimento Modifica comuni")); }

void Comuni::gri1() {
  Grid1_->setCols(7);
  // Row 0 holds the headings, so the grid keeps at least one row below them.
  if (Grid1_->Rows() < 2) Grid1_->setRows(2);
  const char* titoli[] = {"Nr.", "Cod.com.", "Comune", "Prov.", "CAP", "Cod fis.", "Istat"};
  const int larghezze[] = {500, 700, 3200, 400, 800, 700, 800};
  for (int c = 0; c < 7; ++c) {
    Grid1_->setTextMatrix(0, c, titoli[c]);
    Grid1_->setColWidth(c, larghezze[c]);
  }
}

void Comuni::pulisciCampi() {
  codi_->clear();
  Comune_->clear();
  prv_->clear();
  cap_->setText("00000");
  codista_->setText("000000");
  Codcomux_->setText("0000");
}

// Leaves the headings and one blank row. Grid1_Click recognises that row by its empty code and
// ignores it.
void Comuni::pulisciGriglia() {
  Grid1_->fill({});
  Grid1_->setRows(2);
}

// The search controls are shown only in "Modifica", where a row must be picked first. The entry
// boxes aren't cleared, so a municipality loaded from the list can be turned into a new one by
// switching to "Inserimento", changing it and storing it.
void Comuni::dinom_Click(int index) {
  const bool inserimento = index == 1;
  listanom_->setVisible(!inserimento);
  fraTipoRicerca_->setVisible(!inserimento);
  ric_->setVisible(!inserimento);
  forms::setCaptionRed(dinom_[1], inserimento);
  forms::setCaptionRed(dinom_[2], !inserimento);
}

// The argument isn't needed because the exclusive button group has already moved the check mark
// when clicked arrives. The search text is dropped with the old results, since each kind of search
// has its own rule for it: two characters for a province, four for a code, any length for
// initials.
void Comuni::inmod_Click(int /*index*/) {
  listanom_->clear();
  pulisciCampi();
  pulisciGriglia();
  if (!inmod_[1]->isChecked() && !inmod_[2]->isChecked()) inmod_[3]->setChecked(true);
  coloraRicerca();
  listanom_->setFocus();
}

void Comuni::coloraRicerca() {
  for (int i = 1; i <= 3; ++i) forms::setCaptionRed(inmod_[i], !inmod_[i]->isChecked());
}

void Comuni::ric_Click() {
  if (inmod_[1]->isChecked()) cercaPerIniziali();
  else if (inmod_[2]->isChecked()) cercaPerProvincia();
  else cercaPerCodice();
}

// Expects the hourglass to be on and turns it off on both paths, before the message when the list
// is empty. If the query throws, this method is never entered, so each search turns the hourglass
// off in its own catch block.
void Comuni::mostraElenco(const std::vector<Comune>& elenco, const QString& messaggioVuoto) {
  if (elenco.empty()) {
    ui::setHourglass(false);
    ui::msgBox(messaggioVuoto);
    pulisciGriglia();
    return;
  }
  const int n = static_cast<int>(elenco.size());
  // One more row than the results, for the headings: 3 municipalities give 4 rows, with the data
  // in rows 1 to 3.
  Grid1_->setRows(n + 1);
  for (int i = 0; i < n; ++i) {
    const Comune& c = elenco[i];
    const int r = i + 1;
    Grid1_->setTextMatrix(r, kNr, QString::number(r));
    Grid1_->setTextMatrix(r, kCodice, c.codcomu);
    Grid1_->setTextMatrix(r, kNome, text::trim(c.descomu));
    Grid1_->setTextMatrix(r, kProv, c.codprov);
    Grid1_->setTextMatrix(r, kCap, text::trim(c.codavpo));
    Grid1_->setTextMatrix(r, kCodFis, text::trim(c.codcomx));
    Grid1_->setTextMatrix(r, kIstat, c.codista);
    Grid1_->setCellBackColor(r, kNr, QColor(224, 224, 224));  // drawn as the fixed column
  }
  Grid1_->setTopRow(1);
  // The first result becomes the current row, but the entry boxes stay cleared until a row is
  // clicked.
  Grid1_->setRow(1);
  ui::setHourglass(false);
}

void Comuni::cercaPerIniziali() {
  // An empty box searches for "A", and the letter is written into the box so that the user sees
  // what the list was made from.
  if (listanom_->text().isEmpty()) listanom_->setText("A");
  pulisciCampi();
  pulisciGriglia();
  ui::setHourglass(true);
  try {
    mostraElenco(comuniPerIniziali(listanom_->text()), "Non esistono comuni con questa iniziale");
  } catch (const db::Error& e) {
    ui::setHourglass(false);
    ui::msgBox(db::saveErrorText(e));
  }
}

void Comuni::cercaPerProvincia() {
  // The length is checked before anything is cleared, so a wrong entry leaves the previous list
  // and the loaded municipality on screen. cercaPerCodice works the same way with four characters.
  if (listanom_->text().size() != 2) {
    ui::msgBox("La sigla della provincia è composta da due lettere");
    return;
  }
  pulisciCampi();
  pulisciGriglia();
  ui::setHourglass(true);
  try {
    mostraElenco(comuniPerProvincia(listanom_->text()), "Non esistono comuni con i criteri dati");
  } catch (const db::Error& e) {
    ui::setHourglass(false);
    ui::msgBox(db::saveErrorText(e));
  }
}

void Comuni::cercaPerCodice() {
  if (listanom_->text().size() != 4) {
    ui::msgBox("Il codice per il C.F. è composto da quattro lettere");
    return;
  }
  pulisciCampi();
  pulisciGriglia();
  ui::setHourglass(true);
  try {
    mostraElenco(comuniPerCodiceFiscale(listanom_->text()), "Non esistono comuni con i criteri dati");
  } catch (const db::Error& e) {
    ui::setHourglass(false);
    ui::msgBox(db::saveErrorText(e));
  }
}

void Comuni::Grid1_Click() {
  const int r = Grid1_->Row();
  // Skips the heading row and the blank row of an empty grid. This comes before the mode check, so
  // a click on an empty grid gives no message even in "Inserimento".
  if (r < 1 || Grid1_->TextMatrix(r, kCodice).isEmpty()) return;
  // In "Inserimento" a click must not overwrite what the user is typing.
  if (dinom_[1]->isChecked()) {
    ui::msgBox("Sei in inserimento");
    return;
  }
  codi_->setText(Grid1_->TextMatrix(r, kCodice));
  Comune_->setText(Grid1_->TextMatrix(r, kNome));
  prv_->setText(Grid1_->TextMatrix(r, kProv));
  cap_->setText(Grid1_->TextMatrix(r, kCap));
  Codcomux_->setText(Grid1_->TextMatrix(r, kCodFis));
  codista_->setText(Grid1_->TextMatrix(r, kIstat));
}

void Comuni::modifi_Click() {
  if (dinom_[1]->isChecked()) inserisciComune();
  else modificaComune();
}

// Doesn't catch database errors itself, so both callers call it inside their try block. A province
// without a region gives "00".
QString Comuni::codiceRegione() {
  const std::optional<QString> regione = regioneDellaProvincia(prv_->text());
  return regione ? *regione : QString("00");
}

void Comuni::inserisciComune() {
  try {
    Comune c;
    c.descomu = text::trim(Comune_->text());
    c.codprov = prv_->text();
    c.codista = codista_->text();
    c.codavpo = cap_->text();
    c.codcomx = Codcomux_->text();
    c.codregi = codiceRegione();
    // The clients:: prefix is required: inside the class the plain name finds the member function
    // without parameters, which hides the free function. The returned code is shown in codi_, so
    // the new row can be corrected at once by switching to "Modifica"; modificaComune relies on
    // the same prefix.
    codi_->setText(QString::number(clients::inserisciComune(c)));
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
    return;
  }
  ui::msgBox("Inserito nuovo comune");
}

void Comuni::modificaComune() {
  // codi_ is empty until a row has been clicked or inserted, and each new search empties it again,
  // so a change can't be stored against a municipality no longer listed.
  if (codi_->text().isEmpty()) {
    ui::msgBox("Manca comune da modificare");
    return;
  }
  try {
    // The region is derived again at each change, so correcting the province also corrects the
    // region stored with it.
    const QString regione = codiceRegione();
    // The row may have gone since the list was read, so its code is looked up again before the
    // update.
    if (!esisteComune(codi_->text())) {
      ui::msgBox("Non esiste il comune da modificare", ui::vbOKOnly, "Ricerca per codice");
      return;
    }
    Comune c;
    c.codcomu = text::trim(codi_->text());
    c.descomu = text::trim(Comune_->text());
    c.codprov = prv_->text();
    c.codista = codista_->text();
    c.codavpo = cap_->text();
    c.codcomx = Codcomux_->text();
    c.codregi = regione;
    clients::modificaComune(c);
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
    return;
  }
  ui::msgBox("Eseguita modifica comuni");
}

void Comuni::SSCommand2_Click() {
  forms::show("TabelleGen");
  close();
}

void Comuni::SSCommand1_Click() {
  // The two halves are judged separately: valid characters 7-11 with an unknown place give only
  // the second message, and the decoded text is shown in either case.
  const DecodificaCodiceFiscale d = decodificaCodiceFiscale(anno_->text(), luogo_->text());
  if (!d.caratteri7_11Validi) ui::msgBox("Caratteri 7-11 non hanno valori validi");
  if (!d.luogoTrovato) ui::msgBox("Caratteri 12-15 non hanno valore valido");
  lblSfondo_->setStyleSheet("color: rgb(255, 0, 0);");
  lblSfondo_->setText(d.testo());
}

}  // namespace clients
