#include "clients/forms/NominsMin.h"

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

#include "clients/State.h"
#include "clients/forms/Protetto.h"
#include "platform/db/Messaggi.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/State.h"

namespace clients {

namespace {

enum Colonna { kNr = 0, kCodice = 1, kNominativo = 2, kNascita = 3, kProfessione = 4, kClasse = 8 };

const char* const kTrovati = "nomi trovati n.ro  ";

}  // namespace

NominsMin::NominsMin(QWidget* parent) : SchedaNome(kNominsMin, parent) {
  setObjectName("NominsMin");
  setWindowTitle("Brixo -- Inserimento Modifica Cancellazione nome da Portafogli");
  auto* layout = new QVBoxLayout(this);

  auto* alto = new QHBoxLayout;
  alto->addWidget(Frame2_);
  alto->addWidget(Frame1_);
  auto* ricerca = new QGridLayout;
  sin_ = forms::make<QLabel>(this, "sin", " Ricerca del nominativo per");
  auto bottone = [&](const char* name, const char* caption, const char* tip) {
    auto* b = forms::make<QPushButton>(this, name, caption);
    b->setToolTip(tip);
    b->setAutoDefault(false);
    return b;
  };
  percod_ = bottone("percod", "Codice", "Ricerca nome per codice-nome");
  pernom_ = bottone("pernom", "Iniziale", "Ricerca nome per iniziale cognome");
  des_ = forms::make<QLabel>(this, "des", "Ricerca per stringa su");
  perstr_ = bottone("perstr", "nome", "Ricerca nome per gruppo caratteri consecutivi");
  ricerca->addWidget(sin_, 0, 0);
  ricerca->addWidget(percod_, 0, 1);
  ricerca->addWidget(pernom_, 0, 2);
  ricerca->addWidget(des_, 1, 0);
  ricerca->addWidget(perstr_, 1, 1);
  ricerca->addWidget(listanom_, 0, 3, 2, 1);
  alto->addLayout(ricerca, 1);
  layout->addLayout(alto);
  layout->addWidget(Frame3_);

  auto* Frame4 = forms::make<QGroupBox>(this, "Frame4");
  auto* f4 = new QVBoxLayout(Frame4);
  f4->addWidget(Grid1_, 1);
  auto* piede = new QHBoxLayout;
  nure_ = forms::make<QLabel>(Frame4, "nure");
  piede->addWidget(nure_, 1);
  modifi_ = forms::make<QPushButton>(Frame4, "modifi", "Mem./Scelta");
  modifi_->setToolTip("Memorizza la scelta e rientra");
  SS_Rientro_ = forms::make<QPushButton>(Frame4, "SS_Rientro", "Annulla");
  SS_Rientro_->setToolTip("Torna al quadro precedente senza scegliere");
  for (QPushButton* b : {modifi_, SS_Rientro_}) {
    b->setAutoDefault(false);
    piede->addWidget(b);
  }
  f4->addLayout(piede);
  layout->addWidget(Frame4, 1);

  collega(percod_, &QPushButton::clicked, this, &NominsMin::percod_Click);
  collega(pernom_, &QPushButton::clicked, this, &NominsMin::pernom_Click);
  collega(perstr_, &QPushButton::clicked, this, &NominsMin::perstr_Click);
  collega(modifi_, &QPushButton::clicked, this, &NominsMin::modifi_Click);
  collega(SS_Rientro_, &QPushButton::clicked, this, &NominsMin::SS_Rientro_Click);
  collega(Grid1_, &grid::FlexGrid::Click, this, &NominsMin::Grid1_Click);
  collega(Grid1_, &grid::FlexGrid::DblClick, this, &NominsMin::Grid1_DblClick);
  resize(1040, 760);

  // Load.
  protetto([this] {
    const char* titoli[] = {"Nr.", "Cod.", "Ditta / Cognome e Nome", "Data di nasc.", "Professione",
                            "Telefono", "Cellulare", "E mail", "codClass"};
    const int larghezze[] = {600, 400, 3600, 1300, 1200, 2500, 2500, 2500, 1};
    Grid1_->setCols(9);
    Grid1_->setRows(2);
    for (int c = 0; c < 9; ++c) {
      Grid1_->setTextMatrix(0, c, titoli[c]);
      Grid1_->setColWidth(c, larghezze[c]);
    }
    shell::state().codPortScelto.clear();
    profenintab();
    caricaClassificazioni();
    profe_->setCurrentIndex(profe_->count() > 0 ? 0 : -1);
    Sesso_->setCurrentIndex(0);
    ordina();
    dtpDataNascita_->hide();
  });
  forms::onShown(this, [this] { Form_Activate(); });
}

void NominsMin::Form_Activate() {
  ui::setHourglass(false);
  setWindowTitle(forms::caption(forms::kNoveSpazi, "Inserimento modifica e cancellazione nomi"));
  if (!inInserimento()) listanom_->setFocus();
}

// Escape does what the close box does: the card closes, handing nothing back.
void NominsMin::reject() {
  QDialog::reject();
  close();
}

// ---- the grid -----------------------------------------------------------------------
void NominsMin::riempiRiga(int riga, const RigaNome& r, bool conClasse) {
  const QString celle[] = {QString::number(riga), QString::number(r.cnom), r.nominativo, r.dataNascita,
                           r.professione,         r.tel,                   r.cellulare,  r.email};
  for (int c = 0; c < 8; ++c) Grid1_->setTextMatrix(riga, c, celle[c]);
  if (conClasse) Grid1_->setTextMatrix(riga, kClasse, r.tipoClass);
}

void NominsMin::righeTrovate(int conteggio) {
  nure_->setText(kTrovati + QString::number(conteggio));
  Grid1_->setTopRow(1);
  Grid1_->setRow(1);
}

void NominsMin::percod_Click() {
  if (inInserimento()) {
    ui::msgBox("Sei in inserimento");
    return;
  }
  if (listanom_->text().isEmpty() || !text::isNumeric(listanom_->text())) {
    ui::msgBox("Richiesto campo numerico ");
    return;
  }
  pulisciScheda();
  pulisciGriglia();
  const qint64 codice = static_cast<qint64>(text::parseNumber(listanom_->text()));
  const std::optional<RigaNome> r = cercaPerCodice(codice);
  if (!r) {
    ui::msgBox("Non esistono nomi con codice " + QString::number(codice), ui::vbOKOnly, "Ricerca per codice");
    return;
  }
  riempiRiga(1, *r);
  righeTrovate(1);
  Grid1_->setCol(kCodice);
  state().codNomeCorrente = static_cast<long>(text::val(Grid1_->TextMatrix(1, kCodice)));
  caricaNome(state().codNomeCorrente);
  profe_Click();
}

void NominsMin::pernom_Click() {
  if (inInserimento()) {
    ui::msgBox("Sei in inserimento");
    return;
  }
  pulisciScheda();
  pulisciGriglia();
  if (listanom_->text().isEmpty()) listanom_->setText("A");
  std::vector<RigaNome> righe;
  {
    ui::HourglassGuard clessidra;
    righe = cercaPerIniziale(listanom_->text());
  }
  if (righe.empty()) {
    ui::msgBox("Non esistono nomi con questa iniziale");
    return;
  }
  Grid1_->setRows(static_cast<int>(righe.size()) + 1);
  for (size_t i = 0; i < righe.size(); ++i) riempiRiga(static_cast<int>(i) + 1, righe[i]);
  righeTrovate(static_cast<int>(righe.size()));
}

void NominsMin::perstr_Click() {
  if (inInserimento()) {
    ui::msgBox("Sei in inserimento");
    return;
  }
  const QString testo = listanom_->text();
  if (testo.isEmpty() || testo.startsWith(' ')) {
    ui::msgBox("Stringa di ricerca  manca o ha spazio iniziale");
    return;
  }
  if (testo.size() < 3) {
    ui::msgBox(" Stringa di almeno tre caratteri");
    return;
  }
  pulisciScheda();
  pulisciGriglia();
  std::vector<RigaNome> righe;
  {
    ui::HourglassGuard clessidra;
    righe = cercaPerStringa(testo);
    if (righe.empty() && !esistonoNomi()) return;
  }
  if (!righe.empty()) Grid1_->setRows(static_cast<int>(righe.size()) + 1);
  for (size_t i = 0; i < righe.size(); ++i) riempiRiga(static_cast<int>(i) + 1, righe[i]);
  righeTrovate(static_cast<int>(righe.size()));
  if (righe.empty()) ui::msgBox("Non ci sono nomi con criterio dato");
}

void NominsMin::aggiornaGrid() {
  const QString testo = listanom_->text();
  std::vector<RigaNome> righe;
  try {
    if (!esistonoNomi()) return;
    if (testo.size() <= 2) {
      ui::msgBox("E' Necessario Inserire Una Stringa Di Almeno 3 Caratteri");
      if (!inInserimento()) listanom_->setFocus();
      return;
    }
    righe = cercaPerStringa(testo);
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
    return;
  }
  if (!righe.empty()) Grid1_->setRows(static_cast<int>(righe.size()) + 1);
  for (size_t i = 0; i < righe.size(); ++i) riempiRiga(static_cast<int>(i) + 1, righe[i], false);
  nure_->setText(kTrovati + QString::number(righe.size()));
}

void NominsMin::Grid1_Click() {
  const int riga = Grid1_->Row();
  Grid1_->setCol(kCodice);
  const QString codice = Grid1_->TextMatrix(riga, kCodice);
  if (codice.isEmpty() || riga < 1) {
    listanom_->clear();
    pulisciScheda();
    return;
  }
  pulisciScheda();
  rigagri = riga;
  state().codNomeCorrente = static_cast<long>(text::val(codice));
  caricaNome(state().codNomeCorrente);
  profe_Click();
}

void NominsMin::Grid1_DblClick() {
  const qint64 codice = static_cast<qint64>(text::val(code_->text()));
  if (codice == 0) return;
  switch (ostacoloCancellazione(codice)) {
    case OstacoloCancellazione::Collegato:
      ui::msgBox("Impossibile cancellare il nominativo \"" + Cogno_->text() + " " + nome_->text() + "\"\r\n\r\n" +
                     shell::state().collegamentiTrovati,
                 ui::vbInformation);
      return;
    case OstacoloCancellazione::Consulente:
      ui::msgBox(QString::fromUtf8("Nome non cancellabile : è un Consulente dello studio"));
      return;
    case OstacoloCancellazione::NonEsiste:
      ui::msgBox("Non esiste nome da cancellare", ui::vbOKOnly, "Canc. nome");
      return;
    case OstacoloCancellazione::Nessuno: break;
  }
  if (ui::msgBox("Sei sicuro di voler cancellare ?", ui::vbYesNo | ui::vbDefaultButton2, "Brixo") != ui::vbYes) return;
  if (!cancellaNome(codice)) {
    ui::msgBox("Non esiste nome da cancellare", ui::vbOKOnly, "Canc. nome");
    return;
  }
  pulisciScheda();
  if (rigagri < 1 || rigagri >= Grid1_->Rows()) return;
  Grid1_->setTextMatrix(rigagri, kNominativo, "A N N U L L A T O");
  for (int c : {1, 3, 4, 5, 6, 7}) Grid1_->setTextMatrix(rigagri, c, QString());
}

// ---- switches -----------------------------------------------------------------------
void NominsMin::inmod_Click(int index) {
  listanom_->clear();
  if (Vuoicanc == 1) Vuoicanc = 0;
  else pulisciScheda();
  coloraInmod();
  const bool modifica = index == 2;
  if (!modifica) {
    pulisciGriglia();
    nure_->clear();
    fuocoSulNome();
  }
  for (QWidget* w : std::initializer_list<QWidget*>{sin_, percod_, pernom_, des_, perstr_, listanom_})
    w->setVisible(modifica);
  if (modifica) listanom_->setFocus();
}

// ---- saving and handing back ----------------------------------------------------------
void NominsMin::modifi_Click() {
  if (inInserimento()) memorizzaNome();
  else modificaNome();
  if (code_->text().isEmpty()) return;
  restituisciNome();
  close();
}

void NominsMin::restituisciNome() {
  shell::ShellState& s = shell::state();
  const QString chiamante = s.formChiamante;
  if (chiamante == "Portafo" || chiamante == "Incarichi") {
    QWidget* form = forms::loaded(chiamante);
    if (!form) return;
    forms::setVariable(form, "codNome", code_->text());
    if (!Ditta_->isHidden()) {
      forms::setVariable(form, "nome", text::trim(Ditta_->text()));
      forms::setVariable(form, "cognome", QString());
    } else {
      forms::setVariable(form, "nome", text::trim(nome_->text()));
      forms::setVariable(form, "cognome", text::trim(Cogno_->text()));
    }
  } else if (chiamante == "AttivitaIns" || chiamante == "AgendaInsAppu") {
    s.codNomeScelto = code_->text();
    s.nomeScelto = dinom_[2]->isChecked() ? Cogno_->text() + " " + nome_->text() : Ditta_->text();
  }
}

void NominsMin::SS_Rientro_Click() {
  shell::state().codPortScelto = "99999";
  close();
}

}  // namespace clients
