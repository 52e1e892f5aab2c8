/*
 * Shows one investor profile as a questionnaire, checks the answers, saves and prints it, and can
 * cancel its signature or delete it. The opener writes client and profile keys into hidden fields;
 * the caller name in the shared state decides which buttons show and what is locked. The answers
 * live in three places that must agree: the check boxes, a state per question that tells which box
 * to clear, and the array of chosen indices that is judged and saved. Saving runs from the check
 * through the judgement and the confirmations to the archive, then prints, refreshes the list and
 * closes.
 */
#include "allocation/forms/Profili.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "allocation/Appropriatezza.h"
#include "allocation/ArchivioProfili.h"
#include "allocation/StampaProfilo.h"
#include "clients/Nomi.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/forms/Protetto.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/Intestazione.h"
#include "shell/Lookups.h"
#include "shell/Oggi.h"
#include "shell/Preview.h"
#include "shell/State.h"

namespace allocation {

namespace {

const QColor kRosso(255, 0, 0);
const QColor kVerdeScuro(0, 64, 0);

QLabel* etichetta(QWidget* parent, const QString& testo, bool grassetto = false) {
  auto* l = new QLabel(testo, parent);
  l->setWordWrap(true);
  if (grassetto) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  return l;
}

// The column headings of the product rows: the knowledge levels and the experience counts.
void intestazioni(QGridLayout* g, int riga, QWidget* parent, const QString& seconda, const QStringList& colonne) {
  // Each side takes five grid columns, four for the boxes and one for the mark: 1 to 5 for
  // knowledge, 6 to 10 for the second side. The headings fill two grid lines, so the caller moves
  // on by 2.
  g->addWidget(etichetta(parent, "Livello di conoscenza", true), riga, 1, 1, 5, Qt::AlignCenter);
  g->addWidget(etichetta(parent, seconda, true), riga, 6, 1, 5, Qt::AlignCenter);
  const QStringList livelli = {"N", "B", "M", "A"};
  for (int i = 0; i < 4; ++i) {
    g->addWidget(etichetta(parent, livelli[i]), riga + 1, 1 + i, Qt::AlignCenter);
    g->addWidget(etichetta(parent, colonne[i]), riga + 1, 6 + i, Qt::AlignCenter);
  }
}

}  // namespace

Profili::Profili(QWidget* parent) : QWidget(parent) {
  setObjectName("Profili");
  // The states need the number of boxes of each question and must be ready before the first box
  // can be ticked.
  for (int g = 0; g < kNumGruppi; ++g) stati_[g] = StatoGruppo(gruppo(g).caselle);
  // Read while the form is being built, so the caller name has to be set before the form is
  // loaded.
  const QString chiamante = shell::state().formChiamante;

  auto* radice = new QVBoxLayout(this);
  auto* testata = forms::make<QGroupBox>(this, "fraTestata");
  auto* t = new QGridLayout(testata);
  lblNome_ = forms::make<QLabel>(testata, "lblNome");
  QFont grande = lblNome_->font();
  grande.setBold(true);
  grande.setPointSize(grande.pointSize() + 2);
  lblNome_->setFont(grande);
  t->addWidget(lblNome_, 0, 0, 1, 4);
  t->addWidget(etichetta(testata, "Data Compilazione Profilo"), 1, 0);
  dtpData_ = forms::makeDateBox(testata, "dtpData");
  t->addWidget(dtpData_, 1, 1);
  t->addWidget(etichetta(testata, "Adeguatezza"), 1, 2);
  cbAdeguatezza_ = forms::make<QComboBox>(testata, "cbAdeguatezza");
  cbAdeguatezza_->setMinimumWidth(160);
  forms::chooseOnly(cbAdeguatezza_);
  t->addWidget(cbAdeguatezza_, 1, 3);
  auto* fraFirma = forms::make<QGroupBox>(testata, "fraFirma", "Firma");
  auto* ff = new QHBoxLayout(fraFirma);
  chkFirmato_ = forms::make<QCheckBox>(fraFirma, "chkFirmato", "Sì");
  ff->addWidget(chkFirmato_);
  ff->addWidget(etichetta(fraFirma, "Al"));
  dtpDataFirma_ = forms::makeDateBox(fraFirma, "dtpDataFirma");
  ff->addWidget(dtpDataFirma_);
  t->addWidget(fraFirma, 0, 4, 2, 1);
  cmdNote_ = forms::make<QPushButton>(testata, "cmdNote", "Visualizza Note");
  t->addWidget(cmdNote_, 0, 5, 2, 1);
  auto bottone = [&](const char* nome, const char* testo, const char* suggerimento) {
    auto* b = forms::make<QPushButton>(testata, nome, testo);
    b->setToolTip(suggerimento);
    return b;
  };
  SSC_Modifica_ = bottone("SSC_Modifica", "Memorizza", "Memorizza e ritorna al form precedente");
  SSC_Stampa_ = bottone("SSC_Stampa", "Stampa", "Stampa il profilo");
  SSC_Elimina_ = bottone("SSC_Elimina", "Elimina Prof.", "Elimina questo profilo");
  SSC_Rientra_ = bottone("SSC_Rientra", "Rientra", "Rientra al form precedente senza memorizzare");
  // Disabled until the opener knows that a stored profile is shown; the profile list enables it by
  // its object name.
  SSC_Elimina_->setEnabled(false);
  int colonna = 6;
  for (QPushButton* b : {SSC_Modifica_, SSC_Stampa_, SSC_Elimina_, SSC_Rientra_}) t->addWidget(b, 0, colonna++, 2, 1);
  // Hidden fields for the keys of client and profile, written by the opener through their object
  // names.
  txtCodNom_ = forms::make<QLineEdit>(testata, "txtCodNom");
  codProfilo_ = forms::make<QLineEdit>(testata, "codProfilo");
  txtCodNom_->hide();
  codProfilo_->hide();
  radice->addWidget(testata);

  fraNote_ = forms::make<QGroupBox>(this, "fraNote", "Note del profilo");
  auto* fn = new QVBoxLayout(fraNote_);
  txtNote_ = forms::make<QPlainTextEdit>(fraNote_, "txtNote");
  txtNote_->setMaximumHeight(90);
  fn->addWidget(txtNote_);
  radice->addWidget(fraNote_);

  auto* pannelli = new QHBoxLayout;
  // The panels create the boxes, the marks and the text of the declaration, so the load steps
  // further down must stay after them.
  pannelli->addWidget(pannelloSinistro(), 55);
  pannelli->addWidget(pannelloDestro(), 45);
  radice->addLayout(pannelli, 1);

  // toggled also fires when the code ticks the box, so whoever loads a stored signature has to
  // block it.
  connect(chkFirmato_, &QCheckBox::toggled, this, [this] { chkFirmato_Click(); });
  forms::collega(cmdNote_, &QPushButton::clicked, this, &Profili::cmdNote_Click);
  forms::collega(SSC_Modifica_, &QPushButton::clicked, this, &Profili::SSC_Modifica_Click);
  forms::collega(SSC_Stampa_, &QPushButton::clicked, this, &Profili::SSC_Stampa_Click);
  forms::collega(SSC_Elimina_, &QPushButton::clicked, this, &Profili::SSC_Elimina_Click);
  forms::collega(SSC_Rientra_, &QPushButton::clicked, this, &Profili::SSC_Rientra_Click);
  forms::onShown(this, [this] { forms::protetto([this] { Form_Activate(); }); });
  forms::exitThrough(this, [this] { SSC_Rientra_Click(); });

  // The load: buttons by caller, dates, declaration, notes and the level list.
  if (chiamante == "Nomi") {
    // A caller that is neither of the two leaves the buttons as they were built.
    for (QPushButton* b : {SSC_Modifica_, SSC_Stampa_, SSC_Elimina_}) b->setVisible(true);
  } else if (chiamante == "AssetProfili") {
    for (QPushButton* b : {SSC_Modifica_, SSC_Stampa_, SSC_Elimina_}) b->setVisible(false);
  }
  dtpDataFirma_->setVisible(false);
  {
    const QSignalBlocker b(chkFirmato_);
    chkFirmato_->setChecked(false);
  }
  // A new profile starts with today in both dates; a stored one overwrites them in
  // ricerca_e_mostra.
  impostaDateIniziali();
  txtInformazioni_->setPlainText(dichiarazioneRifiuto());
  fraNote_->setVisible(false);
  txtNote_->clear();
  forms::protetto([this] { caricaAdeguatezza(); });
  resize(1180, 760);
}

QWidget* Profili::pannelloSinistro() {
  auto* area = forms::make<QScrollArea>(this, "panConoscenze");
  area->verticalScrollBar()->setObjectName("VScroll2");
  area->setWidgetResizable(true);
  area->setMinimumWidth(523);
  auto* interno = forms::make<QWidget>(area, "fraInterno2");
  auto* v = new QVBoxLayout(interno);

  auto* istruzione = forms::make<QGroupBox>(interno, "fraIstruzione", "Livello di istruzione - professione");
  auto* vi = new QVBoxLayout(istruzione);
  for (int g : {gLivIstr, gAttEcon}) vi->addWidget(gruppoInRiga(g));
  v->addWidget(istruzione);

  auto* conoscenze =
      forms::make<QGroupBox>(interno, "fraConoscenze", "Conoscenze ed esperienze in materia di investimenti");
  auto* g = new QGridLayout(conoscenze);
  g->setHorizontalSpacing(4);
  g->setColumnStretch(0, 1);
  righeProdotti(g);
  v->addWidget(conoscenze);
  v->addStretch(1);
  // The scroll area takes ownership of the inner widget, which is handed over when its layout is
  // complete.
  area->setWidget(interno);
  return area;
}

void Profili::righeProdotti(QGridLayout* g) {
  // This works because the layout was already installed on its group box; a loose layout would
  // give a null parent here.
  QWidget* parent = g->parentWidget();
  // riga counts grid lines, headings included, while r counts product rows from 1; the two drift
  // apart with every heading.
  int riga = 0;
  intestazioni(g, riga, parent, "Operazioni ultimi 5 anni", {"0", "1-3", "4-6", ">6"});
  riga += 2;
  QString famiglia;
  for (int r = 1; r <= kRigheProdotto; ++r) {
    const RigaProdotto& rp = righeProdotto()[r - 1];
    // The last product row is asked about duration and not about the number of operations, so it
    // gets its own column headings and no family title.
    if (r == kRigheProdotto) {
      intestazioni(g, riga, parent, "Durata", {"0", "1-3", "3-5", ">5"});
      riga += 2;
    } else if (rp.tipologia != famiglia) {
      // A title is written whenever the family changes from one row to the next, so the rows of a
      // family must stand together in the table or its title would appear again.
      famiglia = rp.tipologia;
      g->addWidget(etichetta(parent, famiglia, true), riga++, 0, 1, 11);
    }
    g->addWidget(etichetta(parent, rp.didascalia), riga, 0);
    for (int lato = 0; lato < 2; ++lato) {
      const int gr = lato == 0 ? gruppoConoscenza(r) : gruppoEsperienza(r);
      for (int i = 0; i < 4; ++i) {
        creaCasella(gr, i, parent);
        // For the experience side, lato 1, the third box (i = 2) lands in column 1 + 5 + 2 = 8,
        // and the mark of that side in 10.
        g->addWidget(caselle_[gr][i], riga, 1 + 5 * lato + i, Qt::AlignCenter);
      }
      g->addWidget(creaSegno(gr, parent), riga, 5 + 5 * lato);
    }
    ++riga;
  }
}

QWidget* Profili::pannelloDestro() {
  auto* area = forms::make<QScrollArea>(this, "panObiettivi");
  area->verticalScrollBar()->setObjectName("VScroll1");
  area->setWidgetResizable(true);
  area->setMinimumWidth(423);
  auto* interno = forms::make<QWidget>(area, "fraInterno1");
  auto* v = new QVBoxLayout(interno);
  auto sezione = [&](const char* nome, const char* titolo, std::initializer_list<QWidget*> contenuto) {
    auto* f = forms::make<QGroupBox>(interno, nome, titolo);
    auto* l = new QVBoxLayout(f);
    for (QWidget* w : contenuto) {
      // The question widgets are first made with the form as parent and move into their section
      // here; the order of the calls below is the order on the screen.
      w->setParent(f);
      l->addWidget(w);
    }
    v->addWidget(f);
    return f;
  };
  sezione("fraObiettivi", "Obiettivi di investimento", {gruppoInColonna(gOrizzTemp)});
  sezione("fraRischio", "Propensione al rischio", {gruppoInColonna(gPropRischio)});
  sezione("fraSituazione", "Situazione finanziaria", {gruppoInColonna(gAffermazione), gruppoInColonna(gProventi)});
  sezione("fraImmobili", "Immobili di proprietà", {gruppoInColonna(gProprietario)});
  sezione("fraImpegni", "Impegni finanziari regolari", {gruppoInColonna(gImpFinanziari)});
  auto* consenso = forms::make<QWidget>(interno, "fraConsenso");
  auto* c = new QVBoxLayout(consenso);
  c->setContentsMargins(0, 0, 0, 0);
  // In this question box 0 stands for consent and box 1 for refusal; loading and saving test them
  // by these positions.
  c->addWidget(gruppoInRiga(gInformazioni));
  c->addWidget(etichetta(consenso, "Conseguenze del Rifiuto"));
  txtInformazioni_ = forms::make<QPlainTextEdit>(consenso, "txtInformazioni");
  txtInformazioni_->setReadOnly(true);
  txtInformazioni_->setMinimumHeight(200);
  c->addWidget(txtInformazioni_);
  sezione("fraInformazioni", "Accettazione/Rifiuto di rilasciare informazioni - conseguenze", {consenso});
  v->addStretch(1);
  area->setWidget(interno);
  return area;
}

// A yes/no question: the question, then its captioned boxes on one line and the mark.
QWidget* Profili::gruppoInRiga(int g) {
  auto* w = new QWidget(this);
  auto* v = new QVBoxLayout(w);
  v->setContentsMargins(0, 0, 0, 0);
  v->addWidget(etichetta(w, domanda(g)));
  auto* h = new QHBoxLayout;
  for (int i = 0; i < gruppo(g).caselle; ++i) {
    creaCasella(g, i, w, gruppo(g).testi[i]);
    h->addWidget(caselle_[g][i]);
  }
  h->addWidget(creaSegno(g, w));
  h->addStretch(1);
  v->addLayout(h);
  return w;
}

// A question answered by sentences: one box per line, index 0 at the top ("No" above "Sì"
// for the two yes/no questions of properties and commitments).
QWidget* Profili::gruppoInColonna(int g) {
  auto* w = new QWidget(this);
  auto* l = new QGridLayout(w);
  l->setContentsMargins(0, 0, 0, 0);
  l->setColumnStretch(1, 1);
  int riga = 0;
  // The question beside the column of the mark, never under it.
  if (!domanda(g).isEmpty()) l->addWidget(etichetta(w, domanda(g)), riga++, 0, 1, 2);
  // The yes/no questions carry their caption on the box itself. The others have whole sentences,
  // which go into a separate label because the caption of a QCheckBox does not wrap.
  const bool siNo = g == gProprietario || g == gImpFinanziari;
  for (int i = 0; i < gruppo(g).caselle; ++i) {
    creaCasella(g, i, w, siNo ? gruppo(g).testi[i] : QString());
    l->addWidget(caselle_[g][i], riga, 0, Qt::AlignTop);
    if (!siNo) l->addWidget(etichetta(w, gruppo(g).testi[i]), riga, 1);
    ++riga;
  }
  l->addWidget(creaSegno(g, w), 0, 2, Qt::AlignTop | Qt::AlignRight);
  return w;
}

// The box gets its name from question and index, and the same pair goes by value into the click
// handler. The handler runs for changes made by code too, so code that sets a box must block its
// signals.
void Profili::creaCasella(int g, int i, QWidget* parent, const QString& testo) {
  auto* c = forms::make<QCheckBox>(parent, nomeCasella(g, i), testo);
  caselle_[g][i] = c;
  connect(c, &QCheckBox::toggled, this, [this, g, i](bool spuntata) { casellaCliccata(g, i, spuntata); });
}

QLabel* Profili::creaSegno(int g, QWidget* parent) {
  auto* l = forms::make<QLabel>(parent, gruppo(g).etichetta, "!!!");
  int larghezza = 22;  // the widest of the texts a mark shows
  // The width is fixed once for the widest text, with 6 pixels to spare and never below 22: a text
  // 18 pixels wide gives 24.
  for (const char* t : {"!!!", "A", "N"}) larghezza = std::max(larghezza, l->fontMetrics().horizontalAdvance(t) + 6);
  l->setFixedWidth(larghezza);
  forms::setTextColour(l, kRosso);
  // Shown or hidden, the mark keeps its place: the boxes never move under the pointer.
  QSizePolicy tiene = l->sizePolicy();
  tiene.setRetainSizeWhenHidden(true);
  l->setSizePolicy(tiene);
  l->setVisible(false);
  segni_[g] = l;
  return l;
}

// ---- the questionnaire ------------------------------------------------------------------------

void Profili::casellaCliccata(int g, int i, bool spuntata) {
  // The first click on a question takes away its error mark, even before the answer is checked
  // again; the "A" and "N" marks stay.
  if (segni_[g]->isVisible() && segni_[g]->text() == "!!!") segni_[g]->setVisible(false);
  // The state answers with the index of the box that has to give way, or a negative number when
  // none does.
  const int j = stati_[g].clic(i, spuntata);
  if (j >= 0) {
    // Without the blocker the clearing would come back into this handler as a click of its own and
    // change the state a second time.
    const QSignalBlocker b(caselle_[g][j]);
    caselle_[g][j]->setChecked(false);
  }
}

void Profili::mostraSegno(int g, const QString& testo, bool rosso) {
  segni_[g]->setText(testo);
  forms::setTextColour(segni_[g], rosso ? kRosso : kVerdeScuro);
  segni_[g]->setVisible(true);
}

// Reads the answers from the boxes into risposte_, which the judgement and the saving use, so it
// has to run before them. All questions are gone through even after an error, so every faulty one
// gets its mark and the count is complete.
void Profili::validateAnswers() {
  errori_ = 0;
  for (int g = 0; g < kNumGruppi; ++g) {
    // Questions with fewer than four boxes leave the rest at 0; the third box alone gives 0, 0, 1,
    // 0.
    long v[4] = {0, 0, 0, 0};
    for (int i = 0; i < gruppo(g).caselle; ++i) v[i] = caselle_[g][i]->isChecked() ? 1 : 0;
    const Decodifica d = decodeAnswer(v[0], v[1], v[2], v[3]);
    if (d.valida) {
      segni_[g]->setVisible(false);
    } else {
      mostraSegno(g, "!!!", true);
      ++errori_;
    }
    // The index is stored for an invalid answer too, so risposte_ may be used for saving just when
    // errori_ is 0.
    risposte_[g] = d.indice;
  }
}

void Profili::verificaAppropriatezza() {
  // Judges risposte_, not the boxes, so the array must be up to date. The qualifier picks the free
  // function, which the method of the same name hides.
  const EsitoAppropriatezza esito = allocation::verificaAppropriatezza(risposte_);
  for (int r = 1; r <= kRigheProdotto; ++r) {
    // Product rows count from 1 and the result from 0. The mark goes beside the knowledge boxes
    // and replaces whatever stood there.
    const bool no = esito.nonAdeguato[r - 1];
    mostraSegno(gruppoConoscenza(r), no ? "N" : "A", no);
  }
  // From here on errori_ no longer counts faulty answers but unsuitable products.
  errori_ = esito.nonAdeguati;
}

// ---- load ---------------------------------------------------------------------------------------

QDate Profili::dataApertura() const { return text::parseDate(dtpData_->property("Tag").toString()); }

qint64 Profili::codNome() const { return static_cast<qint64>(text::val(txtCodNom_->text())); }

// Runs when the form is shown, so the client's code must be in its hidden field by then for title
// and name to be right.
void Profili::Form_Activate() {
  const QString nome = shell::cognomeNome(codNome());
  setWindowTitle("BRIXO - Profilo di : " + nome);
  lblNome_->setText(nome);
}

void Profili::impostaDateIniziali() {
  dtpData_->setDate(shell::oggi());
  dtpDataFirma_->setDate(shell::oggi());
  errori_ = 0;
}

void Profili::caricaAdeguatezza() {
  cbAdeguatezza_->clear();
  // The code goes along as item data: loading looks the level up by it and saving reads it back,
  // so the order and wording of the list are free.
  for (const LivelloAdeguatezza& l : livelliAdeguatezza()) cbAdeguatezza_->addItem(l.descr, l.codice);
  cbAdeguatezza_->setCurrentIndex(0);
}

// The signature box is switched with the answers, and memorizzaProfilo takes its enabled state as
// the sign that the profile may be saved.
void Profili::abilitaCaselle(bool abilitate) {
  for (int g = 0; g < kNumGruppi; ++g)
    for (int i = 0; i < gruppo(g).caselle; ++i) caselle_[g][i]->setEnabled(abilitate);
  chkFirmato_->setEnabled(abilitate);
}

void Profili::ricerca_e_mostra() {
  const qint64 key = static_cast<qint64>(text::val(codProfilo_->text()));
  // If no profile has the key, the fields stay as they are, but the locking below is still worked
  // out from them.
  if (const std::optional<Profilo> p = leggiProfilo(key)) {
    for (int g = 0; g < kNumGruppi; ++g) {
      const int v = p->risposte[g];
      // The state must be given the same answer as the boxes, or the next click would clear the
      // wrong one.
      stati_[g].carica(v);
      for (int i = 0; i < gruppo(g).caselle; ++i) {
        // These are stored answers and not clicks, so the click handler must not run for them.
        const QSignalBlocker b(caselle_[g][i]);
        // An answer of 2 ticks the third box alone; -1 matches no box and leaves the question
        // blank.
        caselle_[g][i]->setChecked(i == v);
      }
      risposte_[g] = v;
    }
    {
      // Left unblocked, the tick would run chkFirmato_Click, which puts today in place of the
      // signature date.
      const QSignalBlocker b(chkFirmato_);
      chkFirmato_->setChecked(p->firmato());
    }
    if (p->firmato()) {
      dtpDataFirma_->setDate(p->dataFirma);
      dtpDataFirma_->setVisible(true);
    } else {
      dtpDataFirma_->setVisible(false);
    }
    abilitaCaselle(!p->firmato());
    // A level that is no longer in the list falls back to the first one.
    const int livello = cbAdeguatezza_->findData(p->codTipologia);
    cbAdeguatezza_->setCurrentIndex(livello >= 0 ? livello : 0);
    txtNote_->setPlainText(p->note);
    dtpData_->setDate(p->dataComp);
    // The date at opening is kept apart from the field, which the user can change; dataApertura
    // hands it to modificaProfilo together with the new date.
    dtpData_->setProperty("Tag", text::toDisplay(p->dataComp));
  }
  // A signed profile is locked this way when opened from the client's list; for the holders panel
  // the block further down locks everything.
  const bool bloccato = shell::state().formChiamante == "Nomi" && chkFirmato_->isChecked();
  if (bloccato) ui::msgBox("Attenzione! Scelto un profilo già firmato!", ui::vbCritical);
  // This can enable the signature box again after abilitaCaselle has disabled it, so the stricter
  // locking for "AssetProfili" has to come later.
  for (QWidget* w : std::initializer_list<QWidget*>{dtpData_, chkFirmato_, dtpDataFirma_}) w->setEnabled(!bloccato);
  // The caption is also the switch: SSC_Modifica_Click compares it to choose between saving and
  // cancelling the signature, so a change of wording must be made in both places.
  SSC_Modifica_->setText(bloccato ? "Annulla Firma" : "Memorizza");
  txtNote_->setReadOnly(bloccato);
  if (shell::state().formChiamante == "AssetProfili") {
    // Shown from the holders panel to be read: nothing can be changed, nor saved.
    abilitaCaselle(false);
    for (QWidget* w : std::initializer_list<QWidget*>{dtpData_, dtpDataFirma_, cbAdeguatezza_}) w->setEnabled(false);
    txtNote_->setReadOnly(true);
  }
  // Products are judged just when consent was given; after a refusal there are no answers to
  // judge.
  if (caselle_[gInformazioni][0]->isChecked()) verificaAppropriatezza();
}

// ---- events ----------------------------------------------------------------------------------

void Profili::chkFirmato_Click() {
  if (chkFirmato_->isChecked()) {
    dtpDataFirma_->setVisible(true);
    // Each new tick proposes today, also over a date entered before.
    dtpDataFirma_->setDate(shell::oggi());
  } else {
    dtpDataFirma_->setVisible(false);
  }
}

void Profili::cmdNote_Click() {
  const bool mostra = !fraNote_->isVisible();
  fraNote_->setVisible(mostra);
  cmdNote_->setText(mostra ? "Nascondi Note" : "Visualizza Note");
}

void Profili::SSC_Modifica_Click() {
  if (SSC_Modifica_->text() == "Memorizza") {
    memorizzaProfilo();
    return;
  }
  annullaFirma();
  // Reloads the profile so that the boxes are unlocked from the stored data. It also runs after a
  // "No" to the cancelling, and then warns and locks again.
  ricerca_e_mostra();
}

// Printing goes the same way as saving, so an open profile is checked and stored before it is
// printed, and the form closes after it.
void Profili::SSC_Stampa_Click() { memorizzaProfilo(); }

void Profili::SSC_Rientra_Click() {
  // The caller name is tested before close(), because closeEvent clears it.
  if (shell::state().formChiamante == "Nomi") {
    if (QWidget* scheda = forms::loaded("Nomins")) {
      scheda->show();
      forms::call(scheda, "SSC_Profili_Click");
    }
  }
  close();
}

void Profili::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // Cleared when the form really closes; if the closing is refused the form goes on under the same
  // caller.
  if (event->isAccepted()) shell::state().formChiamante.clear();
}

void Profili::tornaAllaLista() {
  // Asks the client card to open its profile list again, which then reads the changed data;
  // without a loaded card nothing happens.
  if (QWidget* scheda = forms::loaded("Nomins")) forms::call(scheda, "SSC_Profili_Click");
}

// ---- save -------------------------------------------------------------------------------------

bool Profili::controllaRisposte() {
  // Two checks in a row share errori_: first missing or ambiguous answers, which stop the saving,
  // then unsuitable products, which the user may accept.
  validateAnswers();
  if (errori_ > 0) {
    ui::msgBox("Attenzione! " + QString::number(errori_) + " risposte date sono ambigue o assenti! " +
                   "Controllare i dati inseriti.",
               ui::vbCritical);
    return false;
  }
  verificaAppropriatezza();
  if (errori_ == 0) return true;
  // "No" is the default button here and in the next question, so pressing Enter by habit does not
  // accept an unsuitable profile.
  if (ui::msgBox("Attenzione! " + QString::number(errori_) + " risposte date non risultano appropriate! " +
                     "\r\nVuoi continuare?",
                 ui::vbYesNo | ui::vbDefaultButton2) == ui::vbNo)
    return false;
  if (ui::msgBox("Attenzione! Hai selezionato il livello di adeguatezza \"" + cbAdeguatezza_->currentText() +
                     "\"\r\nConfermi il livello selezionato?",
                 ui::vbYesNo | ui::vbDefaultButton2) == ui::vbNo)
    return false;
  // The user has accepted the unsuitable products, so they no longer count as errors.
  errori_ = 0;
  return true;
}

void Profili::registraRifiuto() {
  // stop_ is the return value of this method: memorizzaProfilo gives up when it is 1.
  stop_ = 0;
  if (ui::msgBox("E' stato espresso il rifiuto a rilasciare le informazioni richieste.\r\n"
                 "Questa scelta annullerà tutte le eventuali risposte inserite.\r\nVuoi continuare?",
                 ui::vbYesNo | ui::vbDefaultButton2) == ui::vbNo) {
    stop_ = 1;
    return;
  }
  for (int g = 0; g < kNumGruppi; ++g) {
    // The consent question is spared, since it holds the refusal itself.
    if (g == gInformazioni) continue;
    // State, boxes and array are cleared together, so that they keep agreeing; -1 in the array
    // stands for no answer.
    stati_[g].azzera();
    for (int i = 0; i < gruppo(g).caselle; ++i) {
      const QSignalBlocker b(caselle_[g][i]);
      caselle_[g][i]->setChecked(false);
    }
    risposte_[g] = -1;
  }
  // Set by hand to the index of the refusal box, because validateAnswers does not run on this
  // path.
  risposte_[gInformazioni] = 1;
}

void Profili::memorizzaProfilo() {
  // A disabled signature box means a locked profile: checks and saving are skipped and it is just
  // printed, then the form closes.
  if (chkFirmato_->isEnabled()) {
    // Box 1 is the refusal, which replaces the check of the answers; a refused questionnaire is
    // allowed to be blank.
    if (caselle_[gInformazioni][1]->isChecked()) {
      registraRifiuto();
      if (stop_) return;
    } else {
      errori_ = 0;
      if (!controllaRisposte()) return;
    }
    const QString conferma = chkFirmato_->isChecked()
                                 ? "Il documento verrà memorizzato come firmato. Confermi?"
                                 : "Attenzione il documento non è stato ancora firmato. Vuoi salvare senza firma?";
    if (ui::msgBox(conferma, ui::vbYesNo | ui::vbDefaultButton2) == ui::vbNo) return;

    stop_ = 0;
    Profilo p;
    p.codNom = codNome();
    p.dataComp = dtpData_->date();
    // Without the tick the date is left as a new Profilo has it, whatever the hidden date field
    // contains.
    if (chkFirmato_->isChecked()) p.dataFirma = dtpDataFirma_->date();
    p.codTipologia = cbAdeguatezza_->currentData().toInt();
    p.note = txtNote_->toPlainText();
    // Filled just before, by validateAnswers or by registraRifiuto.
    p.risposte = risposte_;
    const qint64 key = static_cast<qint64>(text::val(codProfilo_->text()));
    const bool nuovo = key == 0;
    // A key of 0 is a new profile. A change passes the date at opening as well as the new one in
    // p.
    const EsitoProfilo esito = nuovo ? inserisciProfilo(p) : modificaProfilo(key, p, dataApertura());
    // The form stays open with its answers, so the user can choose another date and try again.
    if (esito == EsitoProfilo::EsisteGia) {
      ui::msgBox("Esiste già un profilo compilato alla data " + text::toDisplay(dtpData_->date()) + "\r\n" +
                     (nuovo ? "Memorizzazione non possibile!" : "Modifica record non possibile!"),
                 ui::vbExclamation);
      return;
    }
    if (esito == EsitoProfilo::Mancante) {
      ui::msgBox("Il profilo non esiste più in archivio: è stato cancellato da un'altra postazione.\r\n"
                 "Modifica record non possibile!",
                 ui::vbExclamation);
      return;
    }
  }
  printProfile();
  // Comes after the saving, so that the list is read with the new data in it.
  tornaAllaLista();
  close();
}

void Profili::printProfile() {
  SchermoProfilo s;
  // The print takes the boxes as they stand on the screen, so it also works for a locked profile
  // that went through no check.
  for (int g = 0; g < kNumGruppi; ++g)
    for (int i = 0; i < gruppo(g).caselle; ++i) s.caselle[g][i] = caselle_[g][i]->isChecked();
  const qint64 cod = codNome();
  s.nome = lblNome_->text();
  // If the client is not found the tax code is left unset and the print goes on.
  if (const auto nome = clients::leggiNome(cod)) s.codiceFiscale = nome->fisc;
  s.dataFirma = text::toDisplay(dtpDataFirma_->date());
  s.firmaConsulente = shell::firmaConsulenteNome(cod);
  s.livello = cbAdeguatezza_->currentText();
  s.note = txtNote_->toPlainText();
  s.pathLogo = shell::state().percorsoLogo;
  const QVariantMap colonne = colonneStampaProfilo(s);
  // The lambda holds the columns by reference, so it has to run before this method returns.
  shell::stampaConErrore("Profili", [&colonne] { scriviStampaProfilo(colonne); }, true);
}

// ---- signature and delete ---------------------------------------------------------------------

void Profili::annullaFirma() {
  if (ui::msgBox("Hai scelto di annullare la firma del nominativo dal dbase! Vuoi continuare?",
                 ui::vbYesNo | ui::vbDefaultButton2) == ui::vbNo)
    return;
  // The archive is changed first and the screen after it; the caller then reloads the profile from
  // there.
  annullaFirmaProfilo(static_cast<qint64>(text::val(codProfilo_->text())));
  SSC_Modifica_->setText("Memorizza");
  dtpData_->setEnabled(true);
  // Not blocked on purpose of effect: the handler runs and hides the signature date.
  chkFirmato_->setChecked(false);
  chkFirmato_->setEnabled(true);
  dtpDataFirma_->setEnabled(true);
}

void Profili::SSC_Elimina_Click() {
  // A signed profile is asked about twice, an unsigned one once, and "No" is the default each
  // time.
  if (chkFirmato_->isChecked() &&
      ui::msgBox("Il documento è firmato. Vuoi cancellare?", ui::vbYesNo | ui::vbDefaultButton2) == ui::vbNo)
    return;
  if (ui::msgBox("Sei proprio sicuro di cancellare questo profilo?", ui::vbYesNo | ui::vbDefaultButton2) == ui::vbNo)
    return;
  eliminaProfilo(static_cast<qint64>(text::val(codProfilo_->text())));
  // The list is asked for after the deletion, so that the profile no longer appears in it.
  tornaAllaLista();
  close();
}

}  // namespace allocation
