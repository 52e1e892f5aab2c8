/*
 * Shows the appointments and activities of one name or of one mandate side by side, and opens the
 * entry dialogs for them. The settings in v_ choose between the two kinds of sheet; with diNome
 * there is also a grid of the name's mandates, and picking one narrows both lists. Hidden labels
 * hold the current name and mandate keys, and the searches read them. Clicks on a row fill a
 * dialog from the grid's columns by number, so column order matters throughout. A right-button
 * drag from the appointments to the activities starts a new activity from the appointment.
 */
#include "agenda/forms/SchedaAgenda.h"

#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QDropEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "agenda/Appuntamenti.h"
#include "agenda/AttivitaSvolte.h"
#include "mandates/Incarichi.h"
#include "mandates/State.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/forms/Protetto.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/Lookups.h"
#include "shell/State.h"

namespace agenda {
namespace {

// Drag source and drop target must use the same format name: the activity grid's filter accepts
// just drags that carry it and leaves others to the default handling.
const char* kMimeAppuntamento = "application/x-brixo-appuntamento";

// The flag reads backwards from setEnabled(): true, the default, disables the control and false
// enables it. A control the form doesn't have is skipped.
void spegni(QWidget* form, const char* nome, bool spento = true) {
  if (QWidget* w = forms::findControl(form, nome)) w->setEnabled(!spento);
}
void spunta(QWidget* form, const char* nome) {
  if (auto* o = qobject_cast<QRadioButton*>(forms::findControl(form, nome))) o->setChecked(true);
}
// The entry whose item data is `valore`; a value missing from the list leaves the first entry.
void scegli(QWidget* form, const char* lista, qint64 valore) {
  auto* cb = qobject_cast<QComboBox*>(forms::findControl(form, lista));
  if (!cb) return;
  for (int i = 0; i < cb->count(); ++i)
    if (cb->itemData(i).toLongLong() == valore) {
      cb->setCurrentIndex(i);
      return;
    }
  if (cb->count() > 0) cb->setCurrentIndex(0);
}

}  // namespace

// The values fill VarianteScheda by position, so a field added or moved there must be followed
// here and in schedaIncarico().
const VarianteScheda& schedaNome() {
  static const VarianteScheda v{"AgendaAttivita", true, " -- ATTIVITA' E AGENDA NOMINATIVO",
                                " -- INS. APPUNTAMENTO AGENDA", " -- INS. ATTIVITA'",
                                " - MOD./CANC. APPUNTAMENTO AGENDA", "INS. ATTIVITA'", "", "Descrizione", 1600,
                                "incontriAnno"};
  return v;
}

const VarianteScheda& schedaIncarico() {
  static const VarianteScheda v{"IncarichiAgendaAttivita", false, " -- ATTIVITA'/AGENDA INCARICO",
                                " -- INS. APPUNTAMENTO IN AGENDA", " -- INS. NELLE ATTIVITA'",
                                " -- INS. APPUNTAMENTI AGENDA", "INS. ATTIVITA'", " -- ", "Descr", 1300,
                                "incontroAnno"};
  return v;
}

// Returns the stored function by reference, so a caller can put another one in its place;
// premutoAgenda() calls whatever is stored.
std::function<void(SchedaAgenda*, const QString&)>& SchedaAgenda::trascina() {
  static std::function<void(SchedaAgenda*, const QString&)> f = [](SchedaAgenda* s, const QString& key) {
    auto* drag = new QDrag(s->Label3_);
    auto* mime = new QMimeData;
    mime->setData(kMimeAppuntamento, key.toUtf8());
    drag->setMimeData(mime);
    // exec() returns when the drag has ended, so a drop on the activity grid is handled in full
    // before premutoAgenda() goes on.
    drag->exec(Qt::CopyAction);
  };
  return f;
}

// The name labels, Grid1_, the notes box and lbcodIncarico_ are built just for the name's sheet,
// codIncarico_ just for the mandate's. Code that touches them has to check v_.diNome first or be
// reachable from one kind of sheet alone.
SchedaAgenda::SchedaAgenda(const VarianteScheda& v, QWidget* parent) : QWidget(parent, Qt::Window), v_(v) {
  setObjectName(v.nome);
  setWindowTitle(v.diNome ? "attività" : "IncarichiAgendaAttivita");
  auto* col = new QVBoxLayout(this);
  if (v.diNome) {
    auto* dati = new QHBoxLayout;
    auto etichetta = [&](const QString& testo, const char* nome) {
      dati->addWidget(new QLabel(testo, this));
      auto* l = forms::make<QLabel>(this, nome);
      l->setMinimumWidth(120);
      dati->addWidget(l);
      return l;
    };
    lbNome_ = etichetta("Nome", "lbNome");
    lbTelefono_ = etichetta("Tel.", "lbTelefono");
    lbCell_ = etichetta("Cell.", "lbCell");
    lbEmail_ = etichetta("email", "lbEmail");
    dati->addStretch();
    col->addLayout(dati);
    lblcodNome_ = forms::make<QLabel>(this, "lblcodNome");
    lblcodNome_->hide();
    lbcodIncarico_ = forms::make<QLabel>(this, "lbcodIncarico");
    lbcodIncarico_->hide();
    col->addWidget(new QLabel("Incarichi", this));
    auto* inc = new QHBoxLayout;
    Grid1_ = forms::make<grid::FlexGrid>(this, "Grid1");
    Grid1_->setMinimumHeight(110);
    inc->addWidget(Grid1_, 1);
    fraNote_ = forms::make<QGroupBox>(this, "fraNote");
    auto* fn = new QVBoxLayout(fraNote_);
    txtDescrizioneOggetto_ = forms::make<QPlainTextEdit>(fraNote_, "txtDescrizioneOggetto");
    txtDescrizioneOggetto_->installEventFilter(this);
    fn->addWidget(txtDescrizioneOggetto_);
    auto* x = forms::make<QPushButton>(fraNote_, "cmdNascondiNote", "X");
    fn->addWidget(x);
    forms::collega(x, &QPushButton::clicked, this, &SchedaAgenda::cmdNascondiNote_Click);
    inc->addWidget(fraNote_);
    col->addLayout(inc);
    forms::collega(Grid1_, &grid::FlexGrid::Click, this, &SchedaAgenda::Grid1_Click);
  } else {
    codIncarico_ = forms::make<QLabel>(this, "codIncarico");
    codIncarico_->hide();
  }
  auto* info = new QHBoxLayout;
  lbInfoIncarico_ = forms::make<QLabel>(this, "lbInfoIncarico");
  info->addWidget(lbInfoIncarico_, 1);
  if (v.diNome) {
    auto* p = forms::make<QPushButton>(this, "SSC_Pulisci", "P");
    info->addWidget(p);
    forms::collega(p, &QPushButton::clicked, this, &SchedaAgenda::SSC_Pulisci_Click);
  }
  col->addLayout(info);

  auto* liste = new QHBoxLayout;
  // The grid and label pointers come in by reference because the lambda creates the widgets and
  // stores them in the members.
  auto lista = [&](const char* griglia, const char* contatore, grid::FlexGrid*& g, QLabel*& c) {
    auto* l = new QVBoxLayout;
    g = forms::make<grid::FlexGrid>(this, griglia);
    l->addWidget(g, 1);
    c = forms::make<QLabel>(this, contatore);
    l->addWidget(c);
    liste->addLayout(l, 1);
  };
  lista("flxGridAgenda", "lblContAgenda", flxGridAgenda_, lblContAgenda_);
  lista("flxGridAtt", "lblContAttivita", flxGridAtt_, lblContAttivita_);
  col->addLayout(liste, 1);
  // Holds the key of the appointment or activity row last clicked or pressed.
  lblCodKey_ = forms::make<QLabel>(this, "lblCodKey");
  lblCodKey_->hide();
  Label3_ = forms::make<QLabel>(this, "Label3");
  Label3_->hide();

  auto* bottoni = new QHBoxLayout;
  auto bottone = [&](const char* nome, const QString& testo, void (SchedaAgenda::*membro)()) {
    auto* b = forms::make<QPushButton>(this, nome, testo);
    bottoni->addWidget(b);
    forms::collega(b, &QPushButton::clicked, this, membro);
  };
  bottone("SSC_InsAge", "Ins. Agenda", &SchedaAgenda::SSC_InsAge_Click);
  bottone("SSC_InsAttiv", "Ins. Attività", &SchedaAgenda::SSC_InsAttiv_Click);
  if (v.diNome) bottone("SSC_Scheda", "Scheda nominativo", &SchedaAgenda::SSC_Scheda_Click);
  bottoni->addStretch();
  bottone("SSCommand1", "Rientra", &SchedaAgenda::SSCommand1_Click);
  col->addLayout(bottoni);

  forms::collega(flxGridAgenda_, &grid::FlexGrid::Click, this, &SchedaAgenda::flxGridAgenda_Click);
  forms::collega(flxGridAtt_, &grid::FlexGrid::Click, this, &SchedaAgenda::flxGridAtt_Click);
  // Mouse and drop events of a scrolling view arrive at its viewport, so the filter and the drop
  // flag go there, not on the grid itself.
  flxGridAgenda_->viewport()->installEventFilter(this);
  flxGridAtt_->viewport()->setAcceptDrops(true);
  flxGridAtt_->viewport()->installEventFilter(this);

  // Load.
  resize(1100, 700);
  if (shell::state().schermoPiccolo == 0) forms::sizeToWorkArea(this, 80, true);
  // The headings must be in place before the searches below fill rows into these grids.
  predisponiGridAgenda();
  gridAttivita();
  if (v.diNome) {
    fraNote_->hide();
    // The name comes from the shared pick when there is one. Without it lblcodNome_ is empty, and
    // the three calls below return without loading; whoever opened the sheet then writes the label
    // and calls them.
    if (!shell::state().codNomeScelto.isEmpty()) lblcodNome_->setText(shell::state().codNomeScelto);
    lbInfoIncarico_->setText("Nessun Incarico selezionato");
    predisponiGridIncarichi();
    forms::protetto([this] {
      caricaIncarichi();
      ricercaAgenda(0);
      ricercaAttivita(0);
    });
  }
  forms::onShown(this, [this] { Form_Activate(); });
  forms::onActivated(this, [this] { Form_Activate(); });
}

void SchedaAgenda::Form_Activate() {
  setWindowTitle(forms::caption("", v_.titolo));
  // The mandate sheet searches again on each showing and activation, which picks up its key after
  // loading and brings in changes made in a dialog. The name's sheet just renews its title here,
  // so its lists change through explicit searches.
  if (!v_.diNome) forms::protetto([this] {
      ricercaAgenda();
      ricercaAttivita();
    });
}

// ---- the grids ---------------------------------------------------------------------------------------

void SchedaAgenda::predisponiGridAgenda() {
  flxGridAgenda_->setFixedRows(1);
  flxGridAgenda_->setFixedCols(1);
  // clickAgenda() reads these columns by number: 1 key, 3 date, 6 note mark, 10 advisor, 11
  // activity code, 13 type, 14 meeting flag. The columns of width 1 carry data the user isn't
  // meant to read. A new column in the middle shifts the numbers after it.
  flxGridAgenda_->setHeadings({{"Nr.", 500},         {"key", 1},          {"Giorno", 600},    {"Data", 1300},
                               {"Ora", 550},         {"Descr", 5000},     {"N", 250},         {"Dove", 1},
                               {"Attività", 2500},   {"CodNome", 1},      {"CodConsu", 1},    {"CodAttivita", 1},
                               {"Consulente", 2500}, {"tipoAtt", 1},      {v_.ultimaColonna, 1}});
  forms::svuotaGriglia(flxGridAgenda_);
}

void SchedaAgenda::gridAttivita() {
  flxGridAtt_->setFixedRows(1);
  flxGridAtt_->setFixedCols(1);
  // Other positions than in the appointment grid: 6 description, 7 note mark, 9 S/F, 13 advisor,
  // 15 activity code, 16 type, 17 meeting flag. clickAttivita() depends on them.
  flxGridAtt_->setHeadings({{"Nr.", 500},           {"key", 1},
                            {"Giorno", 600},        {"Data", 1300},
                            {"Ora Iniz.", 650},     {"Ora Fin.", 650},
                            {v_.descrizione, 5000}, {"N", 250},
                            {"Dove", 1},            {"S/F", 370},
                            {"Attività", 2500},     {"Spese senza IVA", v_.larghezzaSpese},
                            {"Spese con IVA", v_.larghezzaSpese}, {"CodConsulente", 1},
                            {"CodNome", 1},         {"codAttivita", 1},
                            {"tipoAtt", 1},         {v_.ultimaColonna, 1}});
  forms::svuotaGriglia(flxGridAtt_);
}

void SchedaAgenda::predisponiGridIncarichi() {
  Grid1_->setFixedRows(1);
  Grid1_->setFixedCols(0);
  // Grid1_Click() uses column 5 as the note mark and column 6 for the note's text, besides key,
  // code and title in columns 1 to 3.
  Grid1_->setHeadings({{"Nr.", 1},          {"key", 1},          {"Codice", 800},        {"Titolo", 3000},
                       {"Oggetto", 3000},   {"N", 250},          {"noteOggetto", 1},     {"tipoIncarico", 1},
                       {"Tipo Incarico", 1500}, {"Data Ap.", 1300}, {"codStato", 1},     {"Stato", 1200},
                       {"Data St.", 1300},  {"codConsulente", 1}, {"Consulente", 2000},  {"Inc.MIN", 600},
                       {"Inc.MAX", 650}});
  forms::svuotaGriglia(Grid1_);
}

// ---- the lists ---------------------------------------------------------------------------------------

qint64 SchedaAgenda::incaricoSelezionato() const {
  // An empty label gives 0, meaning no mandate is selected.
  return v_.diNome ? qint64(text::val(lbcodIncarico_->text())) : qint64(text::val(codIncarico_->text()));
}

qint64 SchedaAgenda::keyScheda() const { return incaricoSelezionato(); }

// Loads the appointments for mandate k. On the name's sheet the name is passed as well, and a
// missing name ends the call with the grid unchanged; on the mandate's sheet nome stays nullopt.
void SchedaAgenda::ricercaAgenda(qint64 k) {
  std::optional<qint64> nome;
  if (v_.diNome) {
    if (lblcodNome_->text().isEmpty()) return;
    // Key 0 also drops the selected mandate, so a later ricercaAgenda() without argument searches
    // with 0 too. Use that form to repeat the search with the current selection.
    if (k == 0) lbcodIncarico_->clear();
    nome = qint64(text::val(lblcodNome_->text()));
  }
  std::vector<QStringList> righe = righeAgendaScheda(nome, k);
  forms::svuotaGriglia(flxGridAgenda_);
  if (righe.empty()) {
    lblContAgenda_->setText("Nessun appuntamento trovato!");
    return;
  }
  // The count is taken before the rows are moved into the grid, because righe can't be relied on
  // afterwards.
  const int n = int(righe.size());
  flxGridAgenda_->fill(std::move(righe));
  flxGridAgenda_->setColumnBold(2, 1, n);
  // Row 0 is the heading, so n is the last record: with 5 appointments rows 1 to 5 are filled and
  // row 5 becomes current.
  flxGridAgenda_->setRow(n);
  lblContAgenda_->setText("Appuntamenti trovati nr. " + QString::number(n));
}

void SchedaAgenda::ricercaAttivita(qint64 k) {
  std::optional<qint64> nome;
  if (v_.diNome) {
    if (lblcodNome_->text().isEmpty()) return;
    if (k == 0) lbcodIncarico_->clear();
    nome = qint64(text::val(lblcodNome_->text()));
  }
  std::vector<QStringList> righe = righeAttivitaScheda(nome, k);
  forms::svuotaGriglia(flxGridAtt_);
  // strMessaggio names the selected mandate in the count text. It must be set or cleared before
  // this search; key 0 alone doesn't clear it, pulisciSelezione() does.
  const QString suffisso = v_.diNome ? " " + strMessaggio : QString();
  if (righe.empty()) {
    lblContAttivita_->setText(v_.diNome ? "Nessuna attività trovata " + strMessaggio : "Nessuna attività trovata");
    return;
  }
  const int n = int(righe.size());
  flxGridAtt_->fill(std::move(righe));
  flxGridAtt_->setColumnBold(2, 1, n);
  flxGridAtt_->setRow(n);
  lblContAttivita_->setText("Attività trovate nr. " + QString::number(n) + suffisso);
}

void SchedaAgenda::ricercaAgenda() { ricercaAgenda(keyScheda()); }
void SchedaAgenda::ricercaAttivita() { ricercaAttivita(keyScheda()); }

// ---- the mandates of the name ------------------------------------------------------------------------

void SchedaAgenda::pulisciSelezione() {
  // Resets the labels and the notes but doesn't search again, so the callers reload the lists
  // themselves.
  lbInfoIncarico_->setText("Nessun Incarico selezionato");
  lbcodIncarico_->clear();
  strMessaggio.clear();
  fraNote_->hide();
  txtDescrizioneOggetto_->clear();
}

void SchedaAgenda::caricaIncarichi() {
  if (!v_.diNome || lblcodNome_->text().isEmpty()) return;
  forms::svuotaGriglia(Grid1_);
  // The old selection may not belong to the name now loaded, so it is dropped before the new
  // mandates are read.
  pulisciSelezione();
  std::vector<QStringList> righe = righeIncarichiNome(qint64(text::val(lblcodNome_->text())));
  if (righe.empty()) {
    // The message goes into the title column of the blank row. The key column stays empty, and by
    // that Grid1_Click() and predisponiUnicoIncarico() know it is no mandate.
    Grid1_->setTextMatrix(1, 3, "NESSUN INCARICO ASSOCIATO");
    return;
  }
  Grid1_->fill(std::move(righe));
}

void SchedaAgenda::selezionaIncarico(const QString& key, const QString& codice, const QString& titolo) {
  // Label and message are written before the searches, since ricercaAttivita() puts strMessaggio
  // into its count text. For key "57" both lists are then loaded with 57 and the label still holds
  // it.
  lbcodIncarico_->setText(key);
  lbInfoIncarico_->setText("Incarico Selezionato: \"" + codice + "  " + titolo + "\"");
  strMessaggio = " per l'Incarico: \"" + codice + "  " + titolo + "\"";
  const qint64 k = qint64(text::val(key));
  ricercaAgenda(k);
  ricercaAttivita(k);
}

void SchedaAgenda::predisponiUnicoIncarico() {
  caricaIncarichi();
  if (!v_.diNome) return;
  // Two rows mean the heading and one more; the key test tells a single mandate from the blank row
  // that carries the message. A single mandate is selected at once.
  if (Grid1_->Rows() != 2 || Grid1_->TextMatrix(1, 1).isEmpty()) {
    // No mandate or several: the name's records without a mandate.
    ricercaAgenda(0);
    ricercaAttivita(0);
    return;
  }
  const qint64 key = qint64(text::val(Grid1_->TextMatrix(1, 1)));
  mandates::leggiIncarico(key);
  const auto& m = mandates::state();
  selezionaIncarico(QString::number(key), m.codiceIncaricoCorrente, m.titoloIncaricoCorrente);
}

void SchedaAgenda::Grid1_Click() {
  const int r = Grid1_->MouseRow();
  if (r < 1 || Grid1_->TextMatrix(r, 1).isEmpty()) return;
  // A click on the note mark shows or hides the note and leaves the selected mandate alone; a
  // click on another column selects the mandate and reloads both lists.
  if (Grid1_->MouseCol() == 5) {
    if (Grid1_->TextMatrix(r, 5).isEmpty()) {
      fraNote_->hide();
      txtDescrizioneOggetto_->clear();
    } else {
      fraNote_->setTitle("Note inc. \"" + Grid1_->TextMatrix(r, 3) + "\"");
      txtDescrizioneOggetto_->setPlainText(Grid1_->TextMatrix(r, 6));
      fraNote_->show();
    }
    return;
  }
  fraNote_->hide();
  txtDescrizioneOggetto_->clear();
  selezionaIncarico(Grid1_->TextMatrix(r, 1), Grid1_->TextMatrix(r, 2), Grid1_->TextMatrix(r, 3));
}

void SchedaAgenda::cmdNascondiNote_Click() { fraNote_->hide(); }

void SchedaAgenda::SSC_Pulisci_Click() {
  pulisciSelezione();
  ricercaAgenda(0);
  ricercaAttivita(0);
}

// ---- the dialogs -------------------------------------------------------------------------------------

void SchedaAgenda::passaIncarico(QWidget* d, bool daRiga) {
  // Writes the mandate into dialog d and locks its pickers. The mandate's sheet first passes its
  // own key and caption; with daRiga it goes on to load the mandate, make it current in the shared
  // state and replace the caption with code and title. The name's sheet goes straight to that
  // second part.
  if (!v_.diNome) {
    // The sheet's own mandate, fixed.
    forms::setControlText(d, "txtKeyInca", codIncarico_->text());
    forms::setControlText(d, "lbCodInca", lbInfoIncarico_->text());
    spegni(d, "cmdListaInca");
    spegni(d, "cmdPulisci2");
    if (!daRiga) return;
  }
  const qint64 key = incaricoSelezionato();
  // On the name's sheet with no mandate selected the dialog's pickers are left as they are, so a
  // mandate can still be chosen there.
  if (key == 0) return;
  mandates::leggiIncarico(key);
  mandates::state().keyIncaricoCorrente = key;
  forms::setControlText(d, "txtKeyInca", QString::number(key));
  forms::setControlText(d, "lbCodInca", text::trim(mandates::state().codiceIncaricoCorrente + " " +
                                                   mandates::state().titoloIncaricoCorrente));
  spegni(d, "cmdListaInca");
  spegni(d, "cmdPulisci2");
}

void SchedaAgenda::nomeNuovo(QWidget* d) {
  // The name's sheet fixes the name and disables its buttons. The mandate's sheet has no single
  // name, so it empties the fields and enables the search button.
  if (v_.diNome) {
    // The sheet's own name: a pick made elsewhere meanwhile may have changed codNomeScelto.
    shell::state().codNomeScelto = lblcodNome_->text();
    forms::setControlText(d, "lblCodNome", lblcodNome_->text());
    forms::setControlText(d, "lbNome", lbNome_->text());
    spegni(d, "cmdCercaNome");
    spegni(d, "cmdPulisciNome");
  } else {
    forms::setControlText(d, "lblCodNome", QString());
    forms::setControlText(d, "lbNome", QString());
    spegni(d, "cmdCercaNome", false);
  }
}

void SchedaAgenda::SSC_InsAge_Click() {
  shell::state().formChiamante = v_.nome;
  QWidget* d = forms::load("AgendaInsAppu");
  if (!d) return;
  // Name and mandate are written after the load and before the show, so the dialog appears already
  // filled; the meeting kind starts from No.
  nomeNuovo(d);
  spegni(d, "SSC_InsAtt");
  spegni(d, "SSC_Cancella", v_.diNome);
  d->setWindowTitle(forms::caption("", v_.titoloInsAge));
  passaIncarico(d, false);
  spunta(d, "optIncontro_1");
  forms::show("AgendaInsAppu");
}

void SchedaAgenda::SSC_InsAttiv_Click() {
  shell::state().formChiamante = v_.nome;
  // A window that can't be loaded ends the action here, before controls are written through the
  // pointer.
  QWidget* d = forms::load("AttivitaIns");
  if (!d) return;
  nomeNuovo(d);
  spegni(d, "SSC_Cancella", v_.diNome);
  d->setWindowTitle(forms::caption("", v_.titoloInsAtt));
  passaIncarico(d, false);
  spunta(d, "optIncontro_1");
  forms::show("AttivitaIns");
}

void SchedaAgenda::flxGridAgenda_Click() {
  const int r = flxGridAgenda_->MouseRow();
  // Row 0 is the heading, and a row without a key is the blank row of an empty grid; neither opens
  // a dialog.
  if (r < 1 || flxGridAgenda_->TextMatrix(r, 1).isEmpty()) return;
  clickAgenda(r, flxGridAgenda_->MouseCol());
}

void SchedaAgenda::flxGridAtt_Click() {
  const int r = flxGridAtt_->MouseRow();
  if (r < 1 || flxGridAtt_->TextMatrix(r, 1).isEmpty()) return;
  clickAttivita(r, flxGridAtt_->MouseCol());
}

void SchedaAgenda::apriNota(bool attivita, int riga) {
  grid::FlexGrid* g = attivita ? flxGridAtt_ : flxGridAgenda_;
  const qint64 key = qint64(text::val(g->TextMatrix(riga, 1)));
  // The optional separates a record that no longer exists, where nothing opens, from an existing
  // record with an empty note, which opens an empty window.
  std::optional<QString> nota;
  if (attivita) {
    // The note is read from the record by its key, since the grid holds just a mark for it.
    if (auto a = leggiAttivita(key)) nota = a->nota;
  } else if (auto a = leggiAppuntamento(key)) {
    nota = a->nota;
  }
  if (!nota) return;
  const QString nome = attivita ? "AttivitaNote" : "AgendaNote";
  QWidget* n = forms::load(nome);
  if (!n) return;
  forms::setControlText(n, "txtNote", *nota);
  shell::state().formChiamante = attivita ? "Attivita" : "Agenda";
  forms::setControlText(n, "lblcodKey", QString::number(key));
  forms::setControlText(n, "lbcodinca",
                        v_.diNome ? QString::number(incaricoSelezionato()) : codIncarico_->text());
  forms::show(nome);
}

void SchedaAgenda::clickAgenda(int riga, int col) {
  lblCodKey_->setText(flxGridAgenda_->TextMatrix(riga, 1));
  auto cella = [&](int c) { return flxGridAgenda_->TextMatrix(riga, c); };
  // Column 6 is the note mark; a click elsewhere in the row opens the appointment for changing.
  if (col == 6) {
    apriNota(false, riga);
  } else {
    shell::state().formChiamante = v_.nome;
    QWidget* d = forms::load("AgendaInsAppu");
    if (!d) return;
    spegni(d, "SSC_InsAtt", false);
    spegni(d, "cmdCercaNome", v_.diNome);
    forms::setControlText(d, "lblCodKey", cella(1));
    forms::setControlText(d, "dtpData", cella(3));
    // Column numbers follow predisponiGridAgenda(). A row with "3", "31" and "7" in columns 10, 11
    // and 13 gives id2 = 3, id3 = 31 and id4 = 7, the advisor, code and type for the dialog.
    forms::setVariable(d, "id2", qint64(text::val(cella(10))));
    forms::setVariable(d, "id3", qint64(text::val(cella(11))));
    forms::setVariable(d, "id4", qint64(text::val(cella(13))));
    forms::call(d, "visualizzaOrari");
    d->setWindowTitle(forms::caption("", v_.titoloModAppu));
    passaIncarico(d, true);
    // The last column counts as a flag: a nonzero number checks option 0, zero or empty text
    // checks option 1.
    spunta(d, text::val(cella(14)) != 0 ? "optIncontro_0" : "optIncontro_1");
    forms::show("AgendaInsAppu");
  }
  // forms::show() doesn't wait for the dialog, so this reload runs while it is still open. It
  // keeps the selected mandate but moves the current row to the last one.
  ricercaAgenda(keyScheda());
}

void SchedaAgenda::clickAttivita(int riga, int col) {
  lblCodKey_->setText(flxGridAtt_->TextMatrix(riga, 1));
  auto cella = [&](int c) { return flxGridAtt_->TextMatrix(riga, c); };
  if (col == 7) {
    apriNota(true, riga);
    // Unlike clickAgenda(), this handler doesn't reload its list, neither after a note nor after
    // the dialog.
    return;
  }
  shell::state().formChiamante = v_.nome;
  QWidget* d = forms::load("AttivitaIns");
  if (!d) return;
  d->setWindowTitle(forms::caption("", " -- MOD./CANC. ATTIVITA'"));
  forms::setControlText(d, "lblCodKey", cella(1));
  if (v_.diNome) {
    forms::setControlText(d, "lblCodNome", lblcodNome_->text());
    forms::setControlText(d, "lbNome", lbNome_->text());
  } else {
    forms::setControlText(d, "lblCodNome", QString());
    forms::setControlText(d, "lbNome", QString());
  }
  // The name can't be exchanged from the name's sheet; from the mandate's sheet both buttons are
  // enabled.
  spegni(d, "cmdCercaNome", v_.diNome);
  spegni(d, "cmdPulisciNome", v_.diNome);
  forms::setControlText(d, "dtpData", cella(3));
  forms::setVariable(d, "id2", qint64(text::val(cella(13))));
  forms::setVariable(d, "id3", qint64(text::val(cella(15))));
  forms::setVariable(d, "id4", qint64(text::val(cella(16))));
  // Just the exact text "S" counts as yes; an empty cell or another letter checks optNo.
  spunta(d, cella(9) == "S" ? "optSi" : "optNo");
  forms::setControlText(d, "txtDescrizione", cella(6));
  forms::call(d, "visualizzaOrari");
  passaIncarico(d, true);
  spunta(d, text::val(cella(17)) != 0 ? "optIncontro_0" : "optIncontro_1");
  forms::show("AttivitaIns");
}

// ---- drag and drop -----------------------------------------------------------------------------------

bool SchedaAgenda::eventFilter(QObject* watched, QEvent* event) {
  // The null test comes first because the mandate's sheet has no notes box.
  if (txtDescrizioneOggetto_ && watched == txtDescrizioneOggetto_ && event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    // The notes are read only: typed characters and the Delete key are dropped.
    if (!k->text().isEmpty() || k->key() == Qt::Key_Delete) return true;
  }
  if (watched == flxGridAgenda_->viewport() && event->type() == QEvent::MouseButtonPress) {
    auto* m = static_cast<QMouseEvent*>(event);
    // Left presses go on to the grid and arrive as its Click signal. Other buttons are handled
    // here and swallowed, so the grid doesn't act on them as well.
    if (m->button() != Qt::LeftButton) {
      forms::protetto([&] { premutoAgenda(m); });
      return true;
    }
  }
  if (watched == flxGridAtt_->viewport()) {
    // Qt asks for acceptance on entering and while moving, so both have to be accepted before a
    // drop can happen. The enter and move events derive from QDropEvent, which makes the one cast
    // fit both.
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
      auto* d = static_cast<QDropEvent*>(event);
      if (d->mimeData()->hasFormat(kMimeAppuntamento)) {
        d->acceptProposedAction();
        return true;
      }
    } else if (event->type() == QEvent::Drop) {
      auto* d = static_cast<QDropEvent*>(event);
      if (d->mimeData()->hasFormat(kMimeAppuntamento)) {
        d->acceptProposedAction();
        // The data is the appointment's key as UTF-8 text; the appointment itself is read again
        // from that key in flxGridAtt_DragDrop().
        const QString key = QString::fromUtf8(d->mimeData()->data(kMimeAppuntamento));
        forms::protetto([&] { flxGridAtt_DragDrop(key); });
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

void SchedaAgenda::premutoAgenda(QMouseEvent* e) {
  const QModelIndex i = flxGridAgenda_->indexAt(e->position().toPoint());
  // The model index doesn't count the heading, so the fixed rows are added: model row 0 becomes
  // grid row 1. A press outside the rows gives an invalid index and the current row is used
  // instead.
  if (i.isValid()) flxGridAgenda_->setRow(i.row() + flxGridAgenda_->FixedRows());
  const int r = flxGridAgenda_->Row();
  lblCodKey_->setText(flxGridAgenda_->TextMatrix(r, 1));
  // Records have a number in column 0, so an empty cell there marks the blank row, which has
  // nothing to drag or open.
  if (flxGridAgenda_->TextMatrix(r, 0).isEmpty()) {
    ui::msgBox("riga bianca");
    return;
  }
  if (e->button() == Qt::RightButton) {
    // Label3_ is the widget the drag starts from; it is put at the press point, offset by the
    // grid's place in the window. A grid at (20, 10) and a press at (100, 50) give (120, 60).
    Label3_->move(flxGridAgenda_->pos() + e->position().toPoint());
    trascina()(this, lblCodKey_->text());
    return;
  }
  // Any other button acts as a left click on the same row.
  const int c = i.isValid() ? i.column() + flxGridAgenda_->FixedCols() : 1;
  // With no cell under the pointer, c is 1, the key column, so the appointment opens and not its
  // note.
  if (r >= 1 && !flxGridAgenda_->TextMatrix(r, 1).isEmpty()) clickAgenda(r, c);
}

// Fills a new activity from the appointment with this key and leaves the appointment itself
// unchanged here. A key without a record does nothing.
void SchedaAgenda::flxGridAtt_DragDrop(const QString& key) {
  const std::optional<Appuntamento> a = leggiAppuntamento(qint64(text::val(key)));
  if (!a) return;
  QWidget* d = forms::load("AttivitaIns");
  if (!d) return;
  if (!v_.diNome) {
    // Shown first: its activation finds no mandate yet and leaves the meeting kind at "No",
    // both options disabled, which the mandate written afterwards does not change.
    forms::show("AttivitaIns");
    forms::call(d, "Form_Activate");
  }
  d->setWindowTitle(forms::caption(v_.separatoreDrop, v_.titoloDrop));
  // Tells the dialog which appointment the activity comes from.
  forms::setVariable(d, "keyAgenda", a->key);
  forms::setControlText(d, "dtpData", text::toDisplay(a->data));
  auto* da = qobject_cast<QTimeEdit*>(forms::findControl(d, "dtpOraDA"));
  auto* fine = qobject_cast<QTimeEdit*>(forms::findControl(d, "dtpOraA"));
  if (da && fine) {
    da->setTime(a->ora);
    // The activity is proposed with a length of five minutes: a start at 09:30 gives an end at
    // 09:35.
    fine->setTime(a->ora.addSecs(5 * 60));
  }
  // The dialog works out the length itself on the name's sheet, so this comes after both times are
  // set. On the mandate's sheet the text is written directly, from the same five minutes.
  if (v_.diNome) forms::call(d, "calcolaDurata");
  else forms::setControlText(d, "lbDurata", durata(a->ora, a->ora.addSecs(5 * 60)));
  spegni(d, "SSC_Cancella");
  forms::setControlText(d, "txtDescrizione", a->descr);
  forms::setControlText(d, "txtNote", a->nota);
  scegli(d, "cbTipoAttivita", a->tipoAtt);
  // Choosing the type from code doesn't fire activated, so the codes are refilled by this call. It
  // must stand between the two choices, or the code would be looked up among those of another
  // type.
  forms::call(d, "cbTipoAttivita_Click");
  scegli(d, "cbAttivita", a->codAttivita);
  if (v_.diNome) spunta(d, a->incontroAnno != 0 ? "optIncontro_0" : "optIncontro_1");
  shell::state().codNomeScelto = QString::number(a->codNome);
  forms::setControlText(d, "lblCodNome", QString::number(a->codNome));
  forms::setVariable(d, "id2", a->respo);
  scegli(d, "cbConsulenti", a->respo);
  forms::setControlText(d, "lbNome", shell::cognomeNome(a->codNome));
  if (v_.diNome) {
    // The mandate comes from the appointment, not from the one selected in the sheet, since the
    // list may show appointments of several mandates. A title that isn't found leaves the field
    // empty.
    forms::setControlText(d, "txtKeyInca", QString::number(a->codIncarico));
    forms::setControlText(d, "lbCodInca", mandates::titoloIncarico(a->codIncarico).value_or(QString()));
  } else {
    // The mandate's sheet writes its own key and caption and locks the mandate pickers.
    passaIncarico(d, false);
  }
  spegni(d, "cmdCercaNome");
  // On the name's sheet the dialog is shown once it is filled; on the mandate's sheet it has been
  // open since the start.
  if (v_.diNome) forms::show("AttivitaIns");
}

// ---- closing -----------------------------------------------------------------------------------------

void SchedaAgenda::SSC_Scheda_Click() {
  const qint64 cod = qint64(text::val(lblcodNome_->text()));
  // A missing or zero code creates no sheet.
  if (cod > 0) mandates::creaSchedaNominativo(cod);
}

void SchedaAgenda::SSCommand1_Click() {
  if (v_.diNome)
    for (const char* n : {"AttivitaIns", "AgendaInsAppu"})
      if (QWidget* w = forms::loaded(n)) w->close();
  close();
}

void SchedaAgenda::closeEvent(QCloseEvent* e) {
  QWidget::closeEvent(e);
  // When the shared caller name is "Agenda" and that list is still loaded, it repeats its search
  // so that it shows changes made from this sheet.
  if (shell::state().formChiamante == "Agenda")
    if (QWidget* lista = forms::loaded("Agenda")) forms::protetto([&] { forms::call(lista, "ricerca"); });
}

}  // namespace agenda
