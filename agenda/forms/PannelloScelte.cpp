/*
 * Runs a panel of choosers used by several agenda forms: combo lists, a name picker, a mandate
 * picker and, by variant, filter lists, meeting options and the "I" button. The settings in v_
 * decide which controls exist, so pointers such as txtRicercaPortNom, lbNome or fraIncontro stay
 * null in variants without them. Choices live in the controls: item data for the combos, hidden
 * code and key fields for name and mandate. The R buttons open another window and, once it closes,
 * copy the result from shared state into those fields. riempiCombo() must fill the lists before
 * selections are set.
 */
#include "agenda/forms/PannelloScelte.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "agenda/Codici.h"
#include "agenda/forms/TabAttivita.h"
#include "mandates/Incarichi.h"
#include "mandates/State.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/State.h"

namespace agenda {
namespace {

QPushButton* bottone(QWidget* p, const QString& nome, const QString& testo, const QString& tip) {
  auto* b = forms::make<QPushButton>(p, nome, testo);
  b->setToolTip(tip);
  b->setFixedWidth(28);
  return b;
}

// Leaves the first entry current, or none when voci is empty. The blank entry with data 0 is added
// just in front of real entries, so dato() can tell "blank chosen" (0) from "nothing to choose"
// (nullopt). Two entries with vuotaPrima give three items, the blank at index 0.
void riempi(QComboBox* c, const std::vector<Voce>& voci, bool vuotaPrima) {
  // Signals are held back so that listeners don't react to half-filled states; whatever depends on
  // the new selection must be called by hand afterwards.
  c->blockSignals(true);
  c->clear();
  if (!voci.empty() && vuotaPrima) c->addItem(QString(), qint64(0));
  for (const Voce& v : voci) c->addItem(v.descr, v.key);
  c->setCurrentIndex(c->count() > 0 ? 0 : -1);
  c->blockSignals(false);
}

std::optional<qint64> dato(const QComboBox* c) {
  // Without this test an empty combo would give an invalid QVariant, which converts to 0 and would
  // look like the blank entry.
  if (c->currentIndex() < 0) return std::nullopt;
  return c->currentData().toLongLong();
}

// The entry whose item data is `cod`: the current one first, then from the first on.
bool seleziona(QComboBox* c, qint64 cod) {
  // When two entries carry the same data, this keeps the one already chosen instead of jumping to
  // the first match.
  if (c->currentIndex() >= 0 && c->currentData().toLongLong() == cod) return true;
  for (int i = 0; i < c->count(); ++i)
    if (c->itemData(i).toLongLong() == cod) {
      c->setCurrentIndex(i);
      return true;
    }
  return false;
}

qint64 numero(const QString& s) { return qint64(text::val(s)); }

}  // namespace

// The form is kept besides being the Qt parent, because cercaAttivita() reads its public
// variables. v_ is a reference, so the settings must outlive the panel.
PannelloScelte::PannelloScelte(QWidget* form, Modulo modulo) : QWidget(form), form_(form), v_(varianteScelte(modulo)) {
  setObjectName("PannelloScelte");
  costruisci();
}

void PannelloScelte::costruisci() {
  auto* g = new QGridLayout(this);
  g->setContentsMargins(0, 0, 0, 0);
  int riga = 0;
  auto lista = [&](const QString& nome, const QString& etichetta) {
    auto* c = forms::make<QComboBox>(this, nome);
    c->setMinimumWidth(220);
    g->addWidget(new QLabel(etichetta, this), riga, 0);
    g->addWidget(c, riga++, 1, 1, 5);
    if (v_.senzaCanc.contains(nome) || v_.senzaCaratteri.contains(nome)) forms::chooseOnly(c);
    return c;
  };
  cbConsulenti = lista("cbConsulenti", "Consulente");
  cbDove = lista("cbDove", "Dove");
  cbTipoAttivita = lista("cbTipoAttivita", v_.etichettaTipo);
  cbAttivita = lista("cbAttivita", "Attività");
  // activated fires for a choice made by the user, not for setCurrentIndex(), which is why
  // riempiTipi() and selezionaTipo() call the handler themselves.
  connect(cbTipoAttivita, qOverload<int>(&QComboBox::activated), this, [this] { cbTipoAttivita_Click(); });

  // The name.
  g->addWidget(new QLabel("Nome", this), riga, 0);
  if (v_.lista) {
    txtRicercaPortNom = forms::make<QLineEdit>(this, "txtRicercaPortNom");
    txtRicercaPortNom->installEventFilter(this);
    g->addWidget(txtRicercaPortNom, riga, 1, 1, 3);
    lblCodice = forms::make<QLabel>(this, "lblCodice");
    lblCodice->hide();
    cmdNome = bottone(this, "cmdTrovaNome", "R", v_.tipNomeR);
  } else {
    lbNome = forms::makeTextField(this, "lbNome");  // a long name never widens the panel
    lbNome->setFrameShape(QFrame::Panel);
    lbNome->setFrameShadow(QFrame::Sunken);
    g->addWidget(lbNome, riga, 1, 1, 3);
    lblCodNome = forms::make<QLabel>(this, "lblCodNome");
    lblCodNome->hide();
    cmdNome = bottone(this, "cmdCercaNome", "R", v_.tipNomeR);
  }
  cmdPulisciNome = bottone(this, "cmdPulisciNome", "P", v_.tipNomeP);
  g->addWidget(cmdNome, riga, 4);
  g->addWidget(cmdPulisciNome, riga++, 5);

  // The mandate.
  g->addWidget(new QLabel("Incarico", this), riga, 0);
  lbCodInca = forms::makeTextField(this, "lbCodInca");  // nor a long mandate title
  lbCodInca->setFrameShape(QFrame::Panel);
  lbCodInca->setFrameShadow(QFrame::Sunken);
  g->addWidget(lbCodInca, riga, 1, 1, 2);
  txtKeyInca = forms::make<QLineEdit>(this, "txtKeyInca");
  txtKeyInca->hide();
  cmdListaInca = bottone(this, "cmdListaInca", "R", "Ricerca/inserimento Incarico");
  cmdPulisci2 = bottone(this, "cmdPulisci2", "P", "Pulisci il criterio per la ricerca");
  cmdInfoInca = bottone(this, "cmdInfoInca", "V", "Visualizza i dati dell'Incarico selezionato");
  g->addWidget(cmdInfoInca, riga, 3);
  g->addWidget(cmdListaInca, riga, 4);
  g->addWidget(cmdPulisci2, riga++, 5);

  if (v_.lista) {
    cbIncontriObbl = lista("cbIncontriObbl", "Incontri");
    cbFiltro = lista("cbFiltro", "Filtro");
  }
  if (v_.opzioniIncontro) {
    fraIncontro = forms::make<QGroupBox>(this, "fraIncontro", "Da contratto");
    auto* h = new QHBoxLayout(fraIncontro);
    optIncontro[0] = forms::make<QRadioButton>(fraIncontro, "optIncontro_0", "Sì");
    optIncontro[1] = forms::make<QRadioButton>(fraIncontro, "optIncontro_1", "No");
    h->addWidget(optIncontro[0]);
    h->addWidget(optIncontro[1]);
    g->addWidget(fraIncontro, riga++, 1, 1, 3);
  }
  if (v_.bottoneI) {
    cmdCercaAttivita = bottone(this, "cmdCercaAttivita", "I", "Inserisce/modifica Tipo Attività e/o l'Attività");
    // Row 3 is the row of cbAttivita, since the four lists built first take rows 0 to 3. Adding or
    // moving a list before it means changing this number.
    g->addWidget(cmdCercaAttivita, 3, 6);
    connect(cmdCercaAttivita, &QPushButton::clicked, this, [this] { cercaAttivita(); });
  }
  connect(cmdNome, &QPushButton::clicked, this, [this] { nomeR(); });
  connect(cmdPulisciNome, &QPushButton::clicked, this, [this] { nomeP(); });
  connect(cmdListaInca, &QPushButton::clicked, this, [this] { incaricoR(); });
  connect(cmdPulisci2, &QPushButton::clicked, this, [this] { incaricoP(); });
  connect(cmdInfoInca, &QPushButton::clicked, this, [this] { infoIncarico(); });
}

bool PannelloScelte::eventFilter(QObject* watched, QEvent* event) {
  // The name box of the lists: Delete always dropped, every character while a name is picked.
  if (watched == txtRicercaPortNom && event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    if (k->key() == Qt::Key_Delete) return true;
    // A code in lblCodice means a picked name fills the box, so typing is blocked to keep text and
    // code in step until nomeP() clears both. Keys without text, such as the arrows, still pass.
    // In the dialogs txtRicercaPortNom is null, so the outer test fails and lblCodice is not
    // touched.
    if (!lblCodice->text().isEmpty() && !k->text().isEmpty()) return true;
  }
  return QWidget::eventFilter(watched, event);
}

// ---- lists ---------------------------------------------------------------------------------------

void PannelloScelte::riempiCombo() {
  riempi(cbDove, elencoUffici(), false);
  riempi(cbConsulenti, elencoConsulenti(), false);
  riempiTipi();
  if (v_.lista) {
    cbIncontriObbl->clear();
    cbIncontriObbl->addItems(vociIncontri());
    cbIncontriObbl->setCurrentIndex(0);
    cbFiltro->clear();
    const QStringList f = vociFiltro();
    for (int i = 0; i < f.size(); ++i) cbFiltro->addItem(f[i], i);
    cbFiltro->setCurrentIndex(0);
  }
}

void PannelloScelte::riempiTipi() {
  riempi(cbTipoAttivita, elencoTipi(), v_.lista);
  // The type list was filled with signals blocked, so without this call the codes would still
  // belong to the type chosen before.
  cbTipoAttivita_Click();
}

void PannelloScelte::cbTipoAttivita_Click() {
  const std::optional<qint64> t = tipo();
  // No current type empties the codes, and codice() then gives nullopt. The blank type of the
  // lists is a real entry, so it asks for the codes of type 0.
  riempi(cbAttivita, t ? elencoCodici(*t) : std::vector<Voce>{}, v_.lista);
}

std::optional<qint64> PannelloScelte::consulente() const { return dato(cbConsulenti); }
std::optional<qint64> PannelloScelte::luogo() const { return dato(cbDove); }
std::optional<qint64> PannelloScelte::tipo() const { return dato(cbTipoAttivita); }
std::optional<qint64> PannelloScelte::codice() const { return dato(cbAttivita); }
QString PannelloScelte::testoTipo() const { return cbTipoAttivita->currentText(); }
QString PannelloScelte::testoCodice() const { return cbAttivita->currentText(); }
qint64 PannelloScelte::codNome() const { return numero(etichettaCodiceNome()->text()); }
qint64 PannelloScelte::keyIncarico() const { return numero(txtKeyInca->text()); }
QString PannelloScelte::testoNome() const { return v_.lista ? txtRicercaPortNom->text() : lbNome->text(); }
QString PannelloScelte::codiceNomeTesto() const { return etichettaCodiceNome()->text(); }

void PannelloScelte::selezionaConsulente(qint64 cod) { seleziona(cbConsulenti, cod); }
void PannelloScelte::selezionaLuogo(qint64 cod) { seleziona(cbDove, cod); }
void PannelloScelte::selezionaTipo(qint64 key) {
  // Leaving early keeps the chosen code: cbTipoAttivita_Click() would refill the code list and put
  // it back on its first entry.
  if (cbTipoAttivita->currentIndex() >= 0 && cbTipoAttivita->currentData().toLongLong() == key) return;
  if (seleziona(cbTipoAttivita, key)) cbTipoAttivita_Click();
}
void PannelloScelte::selezionaCodice(qint64 key) { seleziona(cbAttivita, key); }

void PannelloScelte::impostaNome(const QString& codice, const QString& testo) {
  etichettaCodiceNome()->setText(codice);
  if (v_.lista) {
    txtRicercaPortNom->setText(testo);
    // The frame is drawn while the box is free for typing and dropped once a code is set, when
    // eventFilter() blocks the keys.
    txtRicercaPortNom->setFrame(codice.isEmpty());
  } else {
    lbNome->setText(testo);
  }
}

void PannelloScelte::impostaIncarico(const QString& key, const QString& testo) {
  txtKeyInca->setText(key);
  lbCodInca->setText(testo);
}

void PannelloScelte::opzioniSecondoIncarico(bool scegliNo) {
  if (!fraIncontro) return;
  const bool con = keyIncarico() != 0;
  optIncontro[0]->setEnabled(con);
  optIncontro[1]->setEnabled(con);
  if (scegliNo) optIncontro[1]->setChecked(true);
}

// The result is a flag, not a button index: button 0 gives 1 and button 1 gives 0.
// impostaIncontro() takes the index, so a value from here must be turned round before it is passed
// there.
int PannelloScelte::incontro() const {
  if (!fraIncontro) return -1;
  if (optIncontro[0]->isChecked()) return 1;
  if (optIncontro[1]->isChecked()) return 0;
  return -1;
}

void PannelloScelte::impostaIncontro(int indice) {
  if (!fraIncontro) return;
  if (indice < 0) {
    // neither chosen
    for (QRadioButton* o : optIncontro) {
      // A checked auto-exclusive radio button can't be unchecked with setChecked(false), so
      // exclusivity is lifted while clearing and then restored.
      o->setAutoExclusive(false);
      o->setChecked(false);
      o->setAutoExclusive(true);
    }
    return;
  }
  optIncontro[indice]->setChecked(true);
}

// ---- the name ------------------------------------------------------------------------------------

void PannelloScelte::nomeR() {
  if (!cmdNome->isEnabled()) return;
  shell::ShellState& s = shell::state();
  // A picker closed without a pick gives back nothing: the last pick made anywhere stays out.
  const QString codPrima = s.codNomeScelto, nomePrima = s.nomeScelto;
  s.codNomeScelto.clear();
  s.nomeScelto.clear();
  // With a mandate chosen, the variant may take the name from the mandate's card; otherwise it
  // opens NominsMin or ListNom. In the lists ListNom starts from the text in the box, in the
  // dialogs from an empty one.
  if (keyIncarico() != 0 && v_.nomeConIncaricoScheda) {
    mostraSchedaIncarico();
  } else if (v_.nomeSenzaIncaricoScheda) {
    s.formChiamante = v_.nome;
    forms::showModal("NominsMin");
  } else if (QWidget* lista = forms::load("ListNom")) {
    forms::setControlText(lista, "codnome", v_.lista ? txtRicercaPortNom->text() : QString());
    forms::showModal("ListNom");
  }
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  if (v_.svuotaChiamante) s.formChiamante.clear();
  // An empty code means no pick, so the saved values go back and the panel keeps its name. If the
  // shared code was 12 and the picker closes unused, it is 12 again; had the picker set 40,
  // impostaNome() would get 40.
  if (s.codNomeScelto.isEmpty()) {
    s.codNomeScelto = codPrima;
    s.nomeScelto = nomePrima;
    return;
  }
  impostaNome(s.codNomeScelto, s.nomeScelto);
}

void PannelloScelte::nomeP() {
  if (!cmdPulisciNome->isEnabled()) return;
  impostaNome(QString(), QString());
  if (v_.nomePSvuotaCondivisi) {
    shell::state().codNomeScelto.clear();
    shell::state().nomeScelto.clear();
  }
}

// ---- the mandate -----------------------------------------------------------------------------------

void PannelloScelte::incaricoR() {
  if (!cmdListaInca->isEnabled()) return;
  shell::ShellState& s = shell::state();
  mandates::MandatesState& m = mandates::state();
  if (codNome() != 0 && v_.incaricoConNomeXNome) {
    s.formChiamante = v_.nome;
    if (QWidget* w = forms::load("IncarichiXNome")) {
      forms::setControlText(w, "codNome", QString::number(codNome()));
      forms::setControlText(w, "lbNominativo", "Incarichi per: " + testoNome());
      if (QWidget* nuovo = forms::findControl(w, "SSC_NewInca")) nuovo->hide();
      forms::call(w, "ricercaIncarichi");
      forms::showModal("IncarichiXNome");
    }
  } else if (QWidget* w = forms::load("ListInca")) {
    forms::setControlText(w, "txtIncarico", lbCodInca->text());
    forms::call(w, "SSC_RicercaCod_Click");
    forms::showModal("ListInca");
  }
  // The key comes back through the shared state, and code and title are read after leggiIncarico()
  // has run for it. Key 0 writes "0", which keyIncarico() reads as no mandate, just like an empty
  // field.
  txtKeyInca->setText(QString::number(m.keyIncaricoCorrente));
  mandates::leggiIncarico(m.keyIncaricoCorrente);
  lbCodInca->setText(v_.codiceETitolo ? text::trim(m.codiceIncaricoCorrente + "  " + m.titoloIncaricoCorrente)
                                      : m.titoloIncaricoCorrente);
  if (v_.svuotaChiamante) s.formChiamante.clear();
  opzioniSecondoIncarico(false);
}

void PannelloScelte::incaricoP() {
  if (!cmdPulisci2->isEnabled()) return;
  impostaIncarico(QString(), QString());
  mandates::state().keyIncaricoCorrente = 0;
  mandates::state().codiceIncaricoCorrente.clear();
  // Comes last because it reads txtKeyInca, emptied above: both options end up disabled, with No
  // checked.
  opzioniSecondoIncarico(true);
}

void PannelloScelte::infoIncarico() {
  if (keyIncarico() == 0) return;
  mostraSchedaIncarico();
}

void PannelloScelte::mostraSchedaIncarico() {
  QWidget* w = forms::load("infoIncarico");
  if (!w) return;
  forms::setControlText(w, "SSCodIncarico", txtKeyInca->text());
  // caricaDati gets no argument, so the key must be in the shared state before the call; the title
  // for the frame is read after it.
  mandates::state().keyIncaricoCorrente = keyIncarico();
  forms::call(w, "caricaDati");
  forms::setControlText(w, "fraInfo", "Dati dell'Incarico: \"" + mandates::state().titoloIncaricoCorrente + "\"");
  forms::showModal("infoIncarico");
}

// ---- "I" -------------------------------------------------------------------------------------------

void PannelloScelte::cercaAttivita() {
  if (!cmdCercaAttivita || !cmdCercaAttivita->isEnabled()) return;
  shell::state().formChiamante = v_.nome;
  TabAttivita::apriPerScelta();
  riempiTipi();
  const qint64 id4 = forms::variable(form_, "id4").toLongLong();
  const qint64 id3 = forms::variable(form_, "id3").toLongLong();
  // Type before code, because selezionaTipo() refills the codes. With id4 = 7 and id3 = 31, type 7
  // is chosen, its codes are loaded and 31 is looked up among them. A 0 leaves that list where
  // riempiTipi() put it.
  if (id4 != 0) selezionaTipo(id4);
  if (id3 != 0) selezionaCodice(id3);
}

}  // namespace agenda
