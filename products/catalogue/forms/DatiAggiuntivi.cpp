/*
 * Runs the entry fields for a bond's additional data and the column of original values shown
 * beside them. A row is loaded into the fields, each field is tidied or refused as the user leaves
 * it, and a save takes a snapshot of all the fields, which the card copy validates first, and
 * writes it. A map of remembered texts, keyed by widget, follows the loads and saves and supplies
 * what a refused entry or a restore puts back. The lists must be filled before a row is shown,
 * because a row's codes are looked up among their entries. The original column can be copied into
 * the fields, which stores nothing.
 */
#include "products/catalogue/forms/DatiAggiuntivi.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include "engine/Errore.h"
#include "engine/Obbligazioni.h"
#include "engine/State.h"
#include "platform/db/Messaggi.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Kit.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "products/catalogue/forms/Comune.h"
#include "shell/Oggi.h"

namespace products {
namespace {

const QString kNumero = "#,##0.0000";

// A list code that no entry carries: the load stops there.
engine::Errore codiceSenzaVoce() { return engine::Errore(380, "Valore di proprietà non valido"); }

// An empty or unreadable date ends the filling of the fields by exception. caricaDatiAggiuntivi
// catches it; another caller of mostraRiga has to do so itself.
QDate dataRichiesta(const QString& testo) {
  const QDate d = text::parseDate(testo);
  if (!d.isValid()) throw engine::erroreNull();
  return d;
}

}  // namespace

// The host is both the QObject parent of the editor and the parent given to the fields, so the
// handlers that capture `this` rely on the editor living as long as the host's fields.
EditorDatiAggiuntivi::EditorDatiAggiuntivi(QWidget* host, CopiaEditor copia) : QObject(host), host_(host), copia_(copia) {
  dtpDataEmissione = campoData(host, "dtpDataEmissione");
  dtpDataScadenza = campoData(host, "dtpDataScadenza");
  txtPrezzoEmissione = forms::makeNumberBox(host, "txtPrezzoEmissione");
  txtPrezzoRimborso = forms::makeNumberBox(host, "txtPrezzoRimborso");
  txtTasso = forms::makeNumberBox(host, "txtTasso");
  txtCedola = forms::makeNumberBox(host, "txtCedola");
  txtNrCedole = forms::makeNumberBox(host, "txtNrCedole", forms::Cifre::Intere);
  // The array counts from 0 and the widget names from 1: txtData[0] is "txtData1".
  for (int i = 0; i < 4; ++i) txtData[i] = forms::makeNumberBox(host, QString("txtData%1").arg(i + 1), forms::Cifre::Intere);
  cbTipoCoupon = forms::make<QComboBox>(host, "cbTipoCoupon");
  cbCalcoloRateo = forms::make<QComboBox>(host, "cbCalcoloRateo");

  for (QLineEdit* c : {txtPrezzoEmissione, txtPrezzoRimborso, txtTasso, txtCedola}) {
    c->setAlignment(Qt::AlignRight);
    forms::whenLeft(c, [this, c] { lasciaDecimale(c); });
  }
  forms::whenLeft(txtNrCedole, [this] { lasciaNumeroCedole(); });
  for (QLineEdit* c : txtData) {
    // Five characters hold a day and month such as "00/00".
    c->setMaxLength(5);
    forms::whenLeft(c, [this, c] { lasciaDataCedola(c); });
  }
  for (QComboBox* l : {cbTipoCoupon, cbCalcoloRateo}) {
    forms::chooseOnly(l);
    // Only the card copy remembers a list's choice as soon as the list is left. In the other copy
    // the remembered text changes through the load and save methods or setRicordato.
    if (copia_ == CopiaEditor::Scheda) forms::whenLeft(l, [this, l] { ricordati_[l] = l->currentText(); });
  }
}

// A picker gives its date in display form, which ripristinaRicordati parses back, and a list gives
// its description, not its code. A widget of another type gives an empty text.
QString EditorDatiAggiuntivi::testo(const QWidget* campo) const {
  if (auto* e = qobject_cast<const QLineEdit*>(campo)) return e->text();
  if (auto* d = qobject_cast<const QDateEdit*>(campo)) return text::toDisplay(d->date());
  if (auto* l = qobject_cast<const QComboBox*>(campo)) return l->currentText();
  return QString();
}

QString EditorDatiAggiuntivi::ricordato(const QWidget* campo) const {
  const auto it = ricordati_.find(campo);
  return it == ricordati_.end() ? QString() : it->second;
}

void EditorDatiAggiuntivi::setRicordato(const QWidget* campo, const QString& t) { ricordati_[campo] = t; }

// The code goes in as item data, where selezionaCodice and codiceScelto find it. Call this before
// mostraRiga: in an empty list any code other than 0 counts as unknown and throws.
void EditorDatiAggiuntivi::caricaTabelleCedola() {
  const std::pair<QComboBox*, std::vector<VoceCodice>> liste[] = {{cbTipoCoupon, tipiCoupon()},
                                                                  {cbCalcoloRateo, calcoliRateo()}};
  for (const auto& [lista, voci] : liste) {
    lista->clear();
    for (const VoceCodice& v : voci) lista->addItem(v.descr, v.key);
    if (lista->count() > 0) lista->setCurrentIndex(0);
  }
}

void EditorDatiAggiuntivi::impostaApertura() {
  for (QLineEdit* c : {txtPrezzoEmissione, txtPrezzoRimborso, txtTasso, txtCedola}) {
    c->setText("0,0000");
    ricordati_[c] = "0,0000";
  }
  // Has to follow the loop, which has just remembered "0,0000" for this field too. The box shows
  // four decimals, while its remembered text has two.
  ricordati_[txtTasso] = "0,00";
  txtNrCedole->setText("0");
  ricordati_[txtNrCedole] = "0";
  for (QLineEdit* c : txtData) {
    c->setText("00/00");
    ricordati_[c] = "00/00";
  }
  // An empty remembered date parses as invalid, so ripristinaRicordati leaves the picker on the
  // date it shows.
  ricordati_[dtpDataEmissione] = QString();
  ricordati_[dtpDataScadenza] = QString();
  // Takes the entry the list is on, so the lists should be filled and set before this method runs.
  ricordati_[cbTipoCoupon] = cbTipoCoupon->currentText();
  ricordati_[cbCalcoloRateo] = "0,00";
}

bool EditorDatiAggiuntivi::selezionaCodice(QComboBox* lista, qint64 codice) {
  const int i = lista->findData(codice);
  if (i < 0) return false;
  lista->setCurrentIndex(i);
  return true;
}

qint64 EditorDatiAggiuntivi::codiceScelto(const QComboBox* lista) {
  return lista->currentIndex() < 0 ? 0 : lista->currentData().toLongLong();
}

void EditorDatiAggiuntivi::mostraRiga(const DatiTlx& r) {
  // Code 0 means no code and leaves the list on its first entry. Any other code must belong to an
  // entry, or the exception stops the load at this field.
  const auto posiziona = [](QComboBox* lista, qint64 codice) {
    if (lista->count() > 0) lista->setCurrentIndex(0);
    if (codice != 0 && !selezionaCodice(lista, codice)) throw codiceSenzaVoce();
  };
  dtpDataEmissione->setDate(dataRichiesta(r.dataEmissione));
  txtPrezzoEmissione->setText(r.prezzoEmissione);
  txtPrezzoRimborso->setText(r.prezzoRimborso);
  txtTasso->setText(r.tasso);
  // The engine's shared calculation state gets both codes before the lists are set, so it holds
  // the new ones even when a list then refuses its code.
  engine::state().CalcoloObbligazione.tipoCoupon = static_cast<int>(r.tipoCoupon);
  engine::state().CalcoloObbligazione.calcoloRateo = static_cast<int>(r.calcoloRateo);
  posiziona(cbTipoCoupon, r.tipoCoupon);
  txtNrCedole->setText(r.numCedole);
  dtpDataScadenza->setDate(dataRichiesta(r.dataScadenza));
  txtCedola->setText(r.cedola);
  posiziona(cbCalcoloRateo, r.calcoloRateo);
  // An empty coupon day leaves the field's text alone; after caricaDatiAggiuntivi has reset the
  // fields that is "00/00".
  for (int i = 0; i < 4; ++i)
    if (!r.date[i].isEmpty()) txtData[i]->setText(r.date[i]);
}

// Prices, rate and the two lists are left out, so after a load they still remember what they did
// before it. ricordaTutti adds them.
void EditorDatiAggiuntivi::ricordaCaricati() {
  for (QWidget* c : {static_cast<QWidget*>(dtpDataEmissione), static_cast<QWidget*>(dtpDataScadenza),
                     static_cast<QWidget*>(txtNrCedole), static_cast<QWidget*>(txtCedola)})
    ricordati_[c] = testo(c);
  for (QLineEdit* c : txtData) ricordati_[c] = c->text();
}

void EditorDatiAggiuntivi::ricordaTutti() {
  ricordaCaricati();
  for (QWidget* c : {static_cast<QWidget*>(txtPrezzoEmissione), static_cast<QWidget*>(txtPrezzoRimborso),
                     static_cast<QWidget*>(txtTasso), static_cast<QWidget*>(cbTipoCoupon),
                     static_cast<QWidget*>(cbCalcoloRateo)})
    ricordati_[c] = testo(c);
}

void EditorDatiAggiuntivi::ripristinaRicordati() {
  for (QDateEdit* d : {dtpDataEmissione, dtpDataScadenza}) {
    const QDate data = text::parseDate(ricordato(d));
    if (data.isValid()) d->setDate(data);
  }
  for (QLineEdit* c : {txtPrezzoEmissione, txtPrezzoRimborso, txtTasso, txtCedola, txtNrCedole}) c->setText(ricordato(c));
  for (QLineEdit* c : txtData) c->setText(ricordato(c));
}

void EditorDatiAggiuntivi::caricaDatiAggiuntivi(qint64 key) {
  // Another product's data never stay in the fields: a product without a row shows the
  // opening texts.
  azzeraCampi();
  // Comes after azzeraCampi because it remembers the current entry of cbTipoCoupon, which must
  // already be back on the first one.
  impostaApertura();
  for (QDateEdit* d : {dtpDataEmissione, dtpDataScadenza}) d->setDate(shell::oggi());
  try {
    if (const auto riga = datiTlxUtente(key)) mostraRiga(*riga);
  } catch (const engine::Errore& e) {
    // Returns before ricordaCaricati: the fields filled so far stay on show, while the remembered
    // texts are still the opening ones.
    ui::msgBox(QString::number(e.numero()) + " " + e.descrizione());
    return;
  } catch (const db::Error& e) {
    ui::msgBox(QString::number(e.number()) + " " + e.description());
    return;
  }
  ricordaCaricati();
}

// Numbers and coupon days are passed on as typed, without parsing. Each list gives both its code
// and its description, with code 0 when nothing is selected.
CampiDatiAggiuntivi EditorDatiAggiuntivi::campi() const {
  CampiDatiAggiuntivi c;
  c.emissione = dtpDataEmissione->date();
  c.scadenza = dtpDataScadenza->date();
  c.prezzoEmissione = txtPrezzoEmissione->text();
  c.prezzoRimborso = txtPrezzoRimborso->text();
  c.tasso = txtTasso->text();
  c.cedola = txtCedola->text();
  c.numCedole = txtNrCedole->text();
  for (int i = 0; i < 4; ++i) c.date[i] = txtData[i]->text();
  c.tipoCoupon = codiceScelto(cbTipoCoupon);
  c.tipoCouponTesto = cbTipoCoupon->currentText();
  c.calcoloRateo = codiceScelto(cbCalcoloRateo);
  c.calcoloRateoTesto = cbCalcoloRateo->currentText();
  return c;
}

// An empty reason means the fields are accepted. The personal copy adds here that nothing can be
// stored; the card copy says so in a second box from memorizzaDatiAggiuntivi.
bool EditorDatiAggiuntivi::controllaDatiAggiuntivi(const ValoriOriginali* originali) {
  rifiuto_ = 0;
  const QString motivo = motivoRifiuto(campi(), copia_, originali);
  if (motivo.isEmpty()) return false;
  rifiuto_ = 1;
  ui::msgBox(copia_ == CopiaEditor::Personale ? motivo + "\r\nMemorizzazione non possibile!" : motivo, ui::vbExclamation);
  return true;
}

bool EditorDatiAggiuntivi::memorizzaDatiAggiuntivi(qint64 key, const ValoriOriginali* originali) {
  if (copia_ == CopiaEditor::Scheda) {
    if (controllaDatiAggiuntivi(originali)) {
      ui::msgBox("Memorizzazione non possibile!", ui::vbExclamation);
      return false;
    }
    // "No" is the default button, so pressing Enter at once stores nothing.
    if (ui::msgBox("Sono corretti tutti i dati?", ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2) != ui::vbYes) return false;
  }
  try {
    // The qualifier is needed: inside the class the plain name finds this method, which hides the
    // function of the namespace.
    products::memorizzaDatiAggiuntivi(key, campi());
  } catch (const db::Error& e) {
    // A refused value brings its own explanation in the error; other database errors go through
    // the general save text.
    ui::msgBox(e.isRefusedValue() ? e.description() : db::saveErrorText(e), ui::vbExclamation);
    return false;
  }
  memorizzati();
  return true;
}

// Annullato stands only for a "No" to this question. A failed validation, a "No" to the card
// copy's own question or a database error all give NonMemorizzato.
EditorDatiAggiuntivi::Salvataggio EditorDatiAggiuntivi::salvaConConferma(qint64 key, const ValoriOriginali& originali) {
  if (ui::msgBox("I dati salvati saranno presi in considerazione in tutte le elaborazioni di questo prodotto.\r\n"
                 "Vuoi veramente salvare?",
                 ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2) != ui::vbYes)
    return Salvataggio::Annullato;
  return memorizzaDatiAggiuntivi(key, &originali) ? Salvataggio::Memorizzato : Salvataggio::NonMemorizzato;
}

void EditorDatiAggiuntivi::memorizzati() {
  ricordaTutti();
  ui::msgBox("Memorizzazione completata", ui::vbExclamation);
}

void EditorDatiAggiuntivi::azzeraCampi() {
  for (QLineEdit* c : {txtPrezzoEmissione, txtPrezzoRimborso, txtTasso, txtCedola}) c->setText("0,0000");
  txtNrCedole->setText("0");
  for (QLineEdit* c : txtData) c->setText("00/00");
  for (QComboBox* lista : {cbTipoCoupon, cbCalcoloRateo})
    if (lista->count() > 0) lista->setCurrentIndex(0);
}

// The zero timer moves the focus once control is back in the event loop, after the focus change
// now in progress has finished. With the field as context, the call is dropped if the field is
// destroyed first.
void EditorDatiAggiuntivi::riprendiFuoco(QWidget* campo) {
  QTimer::singleShot(0, campo, [campo] { campo->setFocus(Qt::OtherFocusReason); });
}

// An empty field becomes zero and a number is rewritten with four decimals, so 3.5 shows as
// 3,5000. The signal comes last, so whoever receives it reads the coupon's final text; it is sent
// for unreadable text as well.
void EditorDatiAggiuntivi::lasciaDecimale(QLineEdit* campo) {
  const QString t = text::trim(campo->text());
  bool numero = false;
  const double v = text::parseNumber(t, &numero);
  if (t.isEmpty()) campo->setText("0,0000");
  else if (numero) campo->setText(text::formatNumber(v, kNumero));
  // Text that is no number stays as typed: the validation names it.
  if (campo == txtCedola) emit cedolaLasciata();
}

void EditorDatiAggiuntivi::lasciaNumeroCedole() {
  // The flag is up while a refusal is on show, so leaving a field because of the message box
  // doesn't start a second refusal.
  if (!inVerifica_ && !numeroCedoleValido(txtNrCedole->text())) rifiuta(txtNrCedole, "Le cedole possono essere 0, 1, 2, o 4!");
}

void EditorDatiAggiuntivi::lasciaDataCedola(QLineEdit* campo) {
  if (inVerifica_) return;
  // An emptied day is no error: the remembered text returns without a message. Other text is
  // either replaced by the accepted form or refused.
  if (text::trim(campo->text()).isEmpty()) {
    campo->setText(ricordato(campo));
    return;
  }
  if (const auto accettata = dataCedolaAccettata(campo->text())) campo->setText(*accettata);
  else rifiuta(campo, "Data non corretta!");
}

// A refused entry: the reason, then the field's remembered text back and the focus in it.
void EditorDatiAggiuntivi::rifiuta(QLineEdit* campo, const QString& motivo) {
  inVerifica_ = true;
  // The message box runs its own event loop, in which the field can be destroyed. The pointer is
  // then null and the field is left alone.
  QPointer<QLineEdit> vivo(campo);
  ui::msgBox(motivo, ui::vbInformation);
  if (vivo) {
    vivo->setText(ricordato(vivo));
    riprendiFuoco(vivo);
  }
  inVerifica_ = false;
}

// ---- the maker's column ----------------------------------------------------------------------

ColonnaOriginali::ColonnaOriginali(QWidget* host) {
  // The labels and boxes are created on the host and this object only keeps pointers to them, so
  // it can be used only while the host's widgets exist.
  const auto etichetta = [host](const QString& nome) {
    auto* l = forms::make<QLabel>(host, nome);
    l->setMinimumWidth(50);
    return l;
  };
  lblDataEmissione = etichetta("lblDataEmissione");
  lblDataScadenza = etichetta("lblDataScadenza");
  lblNrCedole = etichetta("lblNrCedole");
  lblCedola = etichetta("lblCedola");
  lblPrezzoEmissione = etichetta("lblPrezzoEmissione");
  lblPrezzoRimborso = etichetta("lblPrezzoRimborso");
  lblTipoCoupon = etichetta("lblTipoCoupon");
  lblCalcoloRateo = etichetta("lblCalcoloRateo");
  lblTasso = etichetta("lblTasso");
  for (int i = 0; i < 4; ++i) lblData[i] = forms::make<QLabel>(host, QString("lblData%1").arg(i + 1));
  codTipoCoupon = forms::make<QLineEdit>(host, "codTipoCoupon");
  codCalcoloRateo = forms::make<QLineEdit>(host, "codCalcoloRateo");
  codTipoCoupon->hide();
  codCalcoloRateo->hide();
}

// Emptying the two codes matters for the lists as well: copiaIn then selects nothing, while
// posizionaListe goes to the first entry.
void ColonnaOriginali::azzera() {
  for (QLabel* l : {lblDataEmissione, lblDataScadenza, lblPrezzoEmissione, lblPrezzoRimborso, lblTasso, lblTipoCoupon,
                    lblCalcoloRateo})
    l->clear();
  lblNrCedole->setText("0");
  lblCedola->setText("0,00");
  for (QLabel* l : lblData) l->setText("00/00");
  codTipoCoupon->clear();
  codCalcoloRateo->clear();
}

// Call azzera first when another product was on show, or its coupon days stay wherever this row
// has none.
void ColonnaOriginali::mostra(const DatiTlx& d) {
  lblDataEmissione->setText(d.dataEmissione);
  lblDataScadenza->setText(d.dataScadenza);
  lblNrCedole->setText(d.numCedole);
  lblCedola->setText(d.cedola);
  for (int i = 0; i < 4; ++i)
    if (!d.date[i].isEmpty()) lblData[i]->setText(d.date[i]);
  lblPrezzoEmissione->setText(d.prezzoEmissione);
  lblPrezzoRimborso->setText(d.prezzoRimborso);
  // The codes are written before the descriptions because those are looked up from the text of
  // these boxes.
  codTipoCoupon->setText(QString::number(d.tipoCoupon));
  codCalcoloRateo->setText(QString::number(d.calcoloRateo));
  lblTipoCoupon->setText(engine::descrTipoCoupon(codTipoCoupon->text()));
  lblCalcoloRateo->setText(engine::descrCalcoloRateo(codCalcoloRateo->text()));
  lblTasso->setText(d.tasso);
}

// Collects the labels' texts for the validation to compare with. The coupon type and the accrual
// method go in as descriptions; their codes stay in the hidden boxes.
ValoriOriginali ColonnaOriginali::originali() const {
  ValoriOriginali o;
  o.prezzoEmissione = lblPrezzoEmissione->text();
  o.prezzoRimborso = lblPrezzoRimborso->text();
  o.tasso = lblTasso->text();
  o.tipoCoupon = lblTipoCoupon->text();
  o.numCedole = lblNrCedole->text();
  o.cedola = lblCedola->text();
  o.calcoloRateo = lblCalcoloRateo->text();
  for (int i = 0; i < 4; ++i) o.date[i] = lblData[i]->text();
  return o;
}

QDate ColonnaOriginali::dataOAltrimenti(const QLabel* l, const QDate& altrimenti) {
  const QDate d = text::parseDate(l->text());
  return d.isValid() ? d : altrimenti;
}

// Remembered texts are not touched, so until the next load or save a restore can still bring back
// the fields it covers.
void ColonnaOriginali::copiaIn(EditorDatiAggiuntivi* editor) const {
  const QDate inizio2000(2000, 1, 1);
  editor->dtpDataEmissione->setDate(dataOAltrimenti(lblDataEmissione, inizio2000));
  editor->dtpDataScadenza->setDate(dataOAltrimenti(lblDataScadenza, inizio2000));
  editor->txtPrezzoEmissione->setText(lblPrezzoEmissione->text());
  editor->txtPrezzoRimborso->setText(lblPrezzoRimborso->text());
  editor->txtTasso->setText(lblTasso->text());
  editor->txtNrCedole->setText(lblNrCedole->text());
  editor->txtCedola->setText(lblCedola->text());
  for (int i = 0; i < 4; ++i) editor->txtData[i]->setText(lblData[i]->text());
  // The entry at the code's position less one; none for a code of 0 or past the list.
  const auto posizione = [](QComboBox* lista, const QLineEdit* codice) {
    // Code 3 selects index 2; in a list of two entries that is past the end, so nothing is
    // selected and codiceScelto returns 0.
    const int i = static_cast<int>(text::val(codice->text())) - 1;
    lista->setCurrentIndex(i >= 0 && i < lista->count() ? i : -1);
  };
  posizione(editor->cbTipoCoupon, codTipoCoupon);
  posizione(editor->cbCalcoloRateo, codCalcoloRateo);
}

void ColonnaOriginali::posizionaListe(EditorDatiAggiuntivi* editor) const {
  const std::pair<QComboBox*, const QLineEdit*> liste[] = {{editor->cbTipoCoupon, codTipoCoupon},
                                                           {editor->cbCalcoloRateo, codCalcoloRateo}};
  for (const auto& [lista, codice] : liste) {
    // Going to the first entry beforehand gives the fallback, since selezionaCodice changes
    // nothing for an unknown code. Unlike copiaIn, this looks for the code an entry carries, not
    // for its position.
    if (lista->count() > 0) lista->setCurrentIndex(0);
    EditorDatiAggiuntivi::selezionaCodice(lista, static_cast<qint64>(text::val(codice->text())));
  }
}

}  // namespace products
