/*
 * Builds and runs the bond part of a product card: the delivered data beside the user's own, the
 * price and yield figures, the coupon grid, and a frame laid over the card for the
 * coupon-calculation settings. The product key is asked of chiave_ at each use and not stored.
 * caricaDatiTLX fills both columns from the stored rows and renews the remembered values that the
 * restore buttons and the exit question rely on. Saving or deleting the settings goes back through
 * it, so that screen and remembered values follow the database. ricalcolaObbligazione refreshes
 * the figures after changes to date, price or bond data.
 */
#include "products/card/forms/PannelloObbligazione.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/Errore.h"
#include "engine/Obbligazioni.h"
#include "engine/State.h"
#include "platform/db/Messaggi.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "products/catalogue/forms/DatiAggiuntivi.h"
#include "shell/Finestre.h"
#include "shell/Oggi.h"

namespace products {
namespace {

const QColor kVerdeScuro(0, 64, 0);
const QColor kRosso(255, 0, 0);
const QColor kRossoScuro(64, 0, 0);
const QString kNumero = "#,##0.0000";

QString importo(double v) { return text::formatNumber(v, "#,##0.00"); }

QLabel* etichetta(QWidget* padre, const QString& nome, const QString& testo = QString()) {
  auto* l = forms::make<QLabel>(padre, nome, testo);
  l->setMinimumWidth(50);
  return l;
}

// Zero counts as positive and is shown in green.
void coloraSegno(QWidget* w, double v) { forms::setTextColour(w, v < 0 ? kRosso : kVerdeScuro); }

void mostraErrore(int numero, const QString& descrizione) { ui::msgBox(QString::number(numero) + " " + descrizione); }

}  // namespace

// The order matters: creaPannello makes the editor, whose lists can be filled only afterwards, and
// statoIniziale touches widgets of both frames and selects entries in the lists just filled.
PannelloObbligazione::PannelloObbligazione(QWidget* scheda, std::function<qint64()> chiave)
    : QObject(scheda), chiave_(std::move(chiave)) {
  creaPannello(scheda);
  creaCalcoloCedola(scheda);
  editor_->caricaTabelleCedola();
  connect(editor_, &EditorDatiAggiuntivi::cedolaLasciata, this, &PannelloObbligazione::ricalcolaObbligazione);
  intestaGrigliaCedole();
  statoIniziale();
}

// Defined here because deleting orig_ through its unique_ptr needs the complete type
// ColonnaOriginali.
PannelloObbligazione::~PannelloObbligazione() = default;

void PannelloObbligazione::creaPannello(QWidget* scheda) {
  fraInfoTLXMOT_ = forms::make<QGroupBox>(scheda, "fraInfoTLXMOT", "Dati aggiuntivi per il prodotto selezionato");
  auto* colonne = new QHBoxLayout(fraInfoTLXMOT_);
  colonne->setSpacing(4);
  auto* sinistra = new QVBoxLayout;
  auto* g = new QGridLayout;
  editor_ = new EditorDatiAggiuntivi(fraInfoTLXMOT_, CopiaEditor::Scheda);
  g->addWidget(new QLabel("Dati originari", fraInfoTLXMOT_), 0, 1);
  g->addWidget(new QLabel("Dati  mod. utente", fraInfoTLXMOT_), 0, 2);
  int riga = 1;
  // Places one row of caption, delivered value and user field. The calls below thus fix the order
  // on screen, and the caption is returned for a caller that wants to adjust it.
  const auto aggiungi = [&](const char* didascalia, QWidget* originale, QWidget* utente) {
    auto* l = new QLabel(QString::fromUtf8(didascalia), fraInfoTLXMOT_);
    g->addWidget(l, riga, 0);
    g->addWidget(originale, riga, 1);
    g->addWidget(utente, riga, 2);
    ++riga;
    return l;
  };
  orig_ = std::make_unique<ColonnaOriginali>(fraInfoTLXMOT_);
  ColonnaOriginali& o = *orig_;
  aggiungi("Data Emis.", o.lblDataEmissione, editor_->dtpDataEmissione);
  aggiungi("Data Scad.", o.lblDataScadenza, editor_->dtpDataScadenza);
  aggiungi("Nr.Ced./An.", o.lblNrCedole, editor_->txtNrCedole);
  aggiungi("Cedola", o.lblCedola, editor_->txtCedola);
  auto* dateOrig = new QWidget(fraInfoTLXMOT_);
  auto* dateUte = new QWidget(fraInfoTLXMOT_);
  auto* lo = new QHBoxLayout(dateOrig);
  auto* lu = new QHBoxLayout(dateUte);
  lo->setContentsMargins(0, 0, 0, 0);
  lu->setContentsMargins(0, 0, 0, 0);
  lu->setSpacing(2);
  lo->setSpacing(4);
  for (int i = 0; i < 4; ++i) {
    // The four coupon dates move into a container of their own, so that together they fill one
    // cell of the grid.
    o.lblData[i]->setParent(dateOrig);
    lo->addWidget(o.lblData[i]);
    editor_->txtData[i]->setParent(dateUte);
    auto* data = editor_->txtData[i];
    // Room for a day and month in the field's own font, plus 10 pixels for the frame around the
    // text.
    data->setFixedWidth(data->fontMetrics().horizontalAdvance("00/00") + 10);
    lu->addWidget(editor_->txtData[i]);
  }
  aggiungi("Data Ced.   (gg/mm)", dateOrig, dateUte)->setWordWrap(true);
  aggiungi("Prz. Emis.", o.lblPrezzoEmissione, editor_->txtPrezzoEmissione);
  aggiungi("Prz. Rimb.", o.lblPrezzoRimborso, editor_->txtPrezzoRimborso);
  aggiungi("Tipo Coupon", o.lblTipoCoupon, editor_->cbTipoCoupon);
  aggiungi("Calcolo Rateo", o.lblCalcoloRateo, editor_->cbCalcoloRateo);
  aggiungi("Tasso", o.lblTasso, editor_->txtTasso);
  sinistra->addLayout(g);
  auto* bottoni = new QGridLayout;
  // Makes a button and ties it to a member function of the panel, not of the card, since the panel
  // is the QObject that holds the data.
  const auto bottone = [&](const char* nome, const char* testo, int r, int c, void (PannelloObbligazione::*azione)()) {
    auto* b = forms::make<QPushButton>(fraInfoTLXMOT_, nome, QString::fromUtf8(testo));
    b->setAutoDefault(false);
    bottoni->addWidget(b, r, c);
    connect(b, &QPushButton::clicked, this, azione);
    return b;
  };
  SSC_CopiaDati_ = bottone("SSC_CopiaDati", "Copia", 0, 0, &PannelloObbligazione::SSC_CopiaDati_Click);
  SSC_Pulisci_ = bottone("SSC_Pulisci", "Pulisci", 0, 1, &PannelloObbligazione::SSC_Pulisci_Click);
  SSC_Ripristina_ = bottone("SSC_Ripristina", "Ripristina", 0, 2, &PannelloObbligazione::SSC_Ripristina_Click);
  SSC_CancellaRecord_ = bottone("SSC_CancellaRecord", "Elimina", 1, 0, &PannelloObbligazione::SSC_CancellaRecord_Click);
  SSC_SalvaTLXMOT_ = bottone("SSC_SalvaTLXMOT", "Salva", 1, 1, &PannelloObbligazione::SSC_SalvaTLXMOT_Click);
  SSC_CalcCed_ = bottone("SSC_CalcCed", "Calc. CED", 1, 2, &PannelloObbligazione::SSC_CalcCed_Click);
  sinistra->addLayout(bottoni);
  sinistra->addStretch();
  colonne->addLayout(sinistra);

  auto* destra = new QVBoxLayout;
  auto* valori = forms::make<QGroupBox>(fraInfoTLXMOT_, "fraDataValori", QString::fromUtf8("Tutti i valori sono espressi in Euro (€)"));
  auto* v = new QGridLayout(valori);
  v->setHorizontalSpacing(4);
  dptDataTLX_ = forms::makeDateBox(valori, "dptDataTLX");
  txtCorsoSecco_ = forms::makeNumberBox(valori, "txtCorsoSecco", forms::Cifre::Decimali, {},
                                       [this] { ricalcolaObbligazione(); });
  txtCorsoSecco_->setAlignment(Qt::AlignRight);
  txtCorsoSecco_->setMinimumWidth(60);
  // This handler only tidies the text: 98,5 becomes 98,50. Text that is no number stays as typed,
  // and no figure is recalculated here.
  forms::whenLeft(txtCorsoSecco_, [this] {
    bool numero = false;
    const double p = text::parseNumber(txtCorsoSecco_->text(), &numero);
    if (numero) txtCorsoSecco_->setText(importo(p));
  });
  auto* c = forms::make<QPushButton>(valori, "cmdCalcolaCSecco", "C");
  c->setToolTip("Avvia Ricerca");
  c->setAutoDefault(false);
  c->setMaximumWidth(28);
  connect(c, &QPushButton::clicked, this, &PannelloObbligazione::cmdCalcolaCSecco_Click);
  auto* corso = new QHBoxLayout;
  corso->addWidget(txtCorsoSecco_);
  corso->addWidget(c);
  // A pair takes two grid columns, caption and value: `col` 1 means columns 2 and 3.
  const auto cella = [&](int r, int col, const char* didascalia, QWidget* w) {
    v->addWidget(new QLabel(QString::fromUtf8(didascalia), valori), r, col * 2);
    v->addWidget(w, r, col * 2 + 1);
  };
  // Two pairs a row keep the bond card within a 1280-pixel screen.
  cella(0, 0, "Al", dptDataTLX_);
  v->addWidget(new QLabel("Corso Secco", valori), 0, 2);
  v->addLayout(corso, 0, 3);
  cella(1, 0, "C. Tel Quel", lblPrezzoAcquisto_ = etichetta(valori, "lblPrezzoAcquisto"));
  cella(1, 1, "Rateo Lordo ", lblRateoLordo_ = etichetta(valori, "lblRateoLordo"));
  cella(2, 0, "Prz. Acquisto", lblValEffettivo_ = etichetta(valori, "lblValEffettivo"));
  cella(2, 1, "Rateo Netto ", lblRateoNetto_ = etichetta(valori, "lblRateoNetto"));
  cella(3, 0, "TRES", lbTRES_ = etichetta(valori, "lbTRES"));
  cella(3, 1, "TRImm", lbTRImm_ = etichetta(valori, "lbTRImm"));
  cella(4, 0, "Duration", lbDuration_ = etichetta(valori, "lbDuration"));
  cella(4, 1, "TRIst", lbTRIst_ = etichetta(valori, "lbTRIst"));
  // Any change of date recalculates, also one made by code; statoIniziale therefore blocks the
  // signals while it sets the date.
  connect(dptDataTLX_, &QDateEdit::dateChanged, this, [this] { ricalcolaObbligazione(); });
  destra->addWidget(valori);
  auto* frame3 = forms::make<QGroupBox>(fraInfoTLXMOT_, "Frame3", "Cedole");
  auto* f3 = new QVBoxLayout(frame3);
  gridCedola_ = forms::make<grid::FlexGrid>(frame3, "gridCedola");
  f3->addWidget(gridCedola_);
  destra->addWidget(frame3, 1);
  colonne->addLayout(destra, 1);
}

// The frame is a child of the card but joins none of the layouts here; SSC_CalcCed_Click places it
// by hand.
void PannelloObbligazione::creaCalcoloCedola(QWidget* scheda) {
  fraCalcCED_ = forms::make<QGroupBox>(scheda, "fraCalcCED", "Calcolo cedola");
  // Without a background of its own the card's widgets beneath would show through.
  fraCalcCED_->setAutoFillBackground(true);
  auto* l = new QVBoxLayout(fraCalcCED_);
  auto* lati = new QHBoxLayout;
  auto* frame6 = forms::make<QGroupBox>(fraCalcCED_, "Frame6", "Dati Originari Calcolo Cedola");
  auto* frame1 = forms::make<QGroupBox>(fraCalcCED_, "Frame1", "Dati mod. Utente Calcolo Cedola");
  auto* g6 = new QGridLayout(frame6);
  auto* g1 = new QGridLayout(frame1);
  // The blank third caption belongs to the value of the index chosen in the row above.
  const char* didascalie[] = {"Tipo Calcolo", "Indice", "", "Spread", "Floor", "CAP", "Moltiplicatore"};
  for (int r = 0; r < 7; ++r) {
    g6->addWidget(new QLabel(didascalie[r], frame6), r, 0);
    g1->addWidget(new QLabel(didascalie[r], frame1), r, 0);
  }
  // Addresses of the label members, so that one loop can both create a label and store it. The
  // captions, these addresses, the names below and the user fields further down must keep the same
  // order, or a value ends up beside the wrong caption.
  QLabel** orig[] = {&lbTipoCalcoloCedOrig_, &lbIndiciOrig_, &lbValIndiceOrig_, &lbSpreadOrig_,
                     &lbFloorOrig_,          &lbCAPOrig_,    &lbMoltipOrig_};
  const char* nomiOrig[] = {"lbTipoCalcoloCedOrig", "lbIndiciOrig", "lbValIndiceOrig", "lbSpreadOrig",
                            "lbFloorOrig",          "lbCAPOrig",    "lbMoltipOrig"};
  for (int r = 0; r < 7; ++r) g6->addWidget(*orig[r] = etichetta(frame6, nomiOrig[r]), r, 1);
  cbTipoCalcoloCedUte_ = forms::make<QComboBox>(frame1, "cbTipoCalcoloCedUte");
  cbIndiciUte_ = forms::make<QComboBox>(frame1, "cbIndiciUte");
  lbValIndiceUte_ = etichetta(frame1, "lbValIndiceUte");
  // The spread is the one field made with a sign, as it may lie below zero.
  txtSpreadUte_ = forms::makeNumberBox(frame1, "txtSpreadUte", forms::Cifre::ConSegno);
  txtFloorUte_ = forms::makeNumberBox(frame1, "txtFloorUte", forms::Cifre::Decimali);
  txtCAPUte_ = forms::makeNumberBox(frame1, "txtCAPUte", forms::Cifre::Decimali);
  txtMoltipUte_ = forms::makeNumberBox(frame1, "txtMoltipUte", forms::Cifre::Decimali);
  QWidget* utente[] = {cbTipoCalcoloCedUte_, cbIndiciUte_, lbValIndiceUte_, txtSpreadUte_,
                       txtFloorUte_,         txtCAPUte_,   txtMoltipUte_};
  for (int r = 0; r < 7; ++r) g1->addWidget(utente[r], r, 1);
  for (QComboBox* lista : {cbTipoCalcoloCedUte_, cbIndiciUte_}) forms::chooseOnly(lista);
  // The code is stored with the entry, so that the rest of the class works with codes and not with
  // list positions.
  for (int t = 0; t <= 2; ++t) cbTipoCalcoloCedUte_->addItem(nomeTipoCalcolo(t), t);
  for (int i : kIndiciUtente) cbIndiciUte_->addItem(nomeIndice(i), i);
  // Connected after the filling, because adding the first entry already changes the current index
  // and would run the handler.
  connect(cbIndiciUte_, &QComboBox::currentIndexChanged, this, &PannelloObbligazione::cbIndiciUte_Click);
  for (QLineEdit* campo : {txtSpreadUte_, txtFloorUte_, txtCAPUte_, txtMoltipUte_}) {
    campo->setAlignment(Qt::AlignRight);
    forms::whenLeft(campo, [this, campo] { lasciaNumeroCalcolo(campo); });
  }
  lati->addWidget(frame6);
  lati->addWidget(frame1);
  l->addLayout(lati);
  auto* bottoni = new QHBoxLayout;
  const std::pair<const char*, const char*> nomi[] = {{"SSC_SalvaTipoCed", "Salva"},     {"SSC_PulisciTipoCed", "Pulisci"},
                                                      {"SSC_EliminaTipoCed", "Elimina"}, {"SSC_CopiaTipoCed", "Copia"},
                                                      {"SSC_RipristiTipoCed", "Ripristina"}, {"SSC_Rientra", "Rientra"}};
  // Handlers and buttons are paired by position: the entry at index i here serves the name at
  // index i above.
  void (PannelloObbligazione::*azioni[])() = {
      &PannelloObbligazione::SSC_SalvaTipoCed_Click,   &PannelloObbligazione::SSC_PulisciTipoCed_Click,
      &PannelloObbligazione::SSC_EliminaTipoCed_Click, &PannelloObbligazione::SSC_CopiaTipoCed_Click,
      &PannelloObbligazione::SSC_RipristiTipoCed_Click, &PannelloObbligazione::SSC_Rientra_Click};
  for (int i = 0; i < 6; ++i) {
    auto* b = forms::make<QPushButton>(fraCalcCED_, nomi[i].first, nomi[i].second);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, azioni[i]);
    bottoni->addWidget(b);
  }
  l->addLayout(bottoni);
  fraCalcCED_->adjustSize();
}

void PannelloObbligazione::intestaGrigliaCedole() {
  gridCedola_->setFixedCols(0);
  gridCedola_->setCols(5);
  const char* titoli[] = {"Nr.", "key", "Data Inizio", "Data Fine", "Cedola"};
  // Width 1 keeps the product key practically out of sight.
  const int larghezze[] = {500, 1, 1300, 1300, 1200};
  for (int c = 0; c < 5; ++c) {
    gridCedola_->setTextMatrix(0, c, titoli[c]);
    gridCedola_->setColWidth(c, larghezze[c]);
  }
  svuotaGrigliaCedole();
}

// An empty list is the heading and one blank row; the cells of that row are cleared explicitly so
// that no earlier coupon stays in it.
void PannelloObbligazione::svuotaGrigliaCedole() {
  gridCedola_->setRows(2);
  for (int c = 0; c < 5; ++c) gridCedola_->setTextMatrix(1, c, QString());
}

// Brings both frames to the state without a product. The constructor ends with it, and
// caricaDatiTLX builds on it: a load that finds no delivered row does not clear the delivered
// column itself.
void PannelloObbligazione::statoIniziale() {
  orig_->azzera();
  for (QComboBox* lista : {editor_->cbTipoCoupon, editor_->cbCalcoloRateo})
    if (lista->count() > 0) lista->setCurrentIndex(0);
  editor_->impostaApertura();
  // Setting the date would otherwise run ricalcolaObbligazione, which asks for the product key and
  // overwrites the figures about to be cleared.
  dptDataTLX_->blockSignals(true);
  dptDataTLX_->setDate(shell::oggi());
  dptDataTLX_->blockSignals(false);
  txtCorsoSecco_->clear();
  for (QLabel* l : {lblPrezzoAcquisto_, lblRateoNetto_, lblValEffettivo_, lbTRIst_, lbDuration_}) l->clear();
  lblRateoLordo_->setText("0,00");
  lbTRImm_->setText("0,00");
  lbTRES_->setText("00,00");
  svuotaGrigliaCedole();
  // The coupon-calculation settings at rest.
  for (QLabel* l : {lbTipoCalcoloCedOrig_, lbIndiciOrig_, lbValIndiceOrig_}) l->clear();
  for (QLabel* l : {lbSpreadOrig_, lbFloorOrig_, lbCAPOrig_, lbMoltipOrig_}) l->setText("0,0000");
  for (QLabel* l : {lbTipoCalcoloCedOrig_, lbIndiciOrig_, lbSpreadOrig_, lbFloorOrig_, lbCAPOrig_, lbMoltipOrig_})
    forms::setTextColour(l, kVerdeScuro);
  // Empty codes tell SSC_CopiaTipoCed_Click that there are no delivered settings to copy; a code
  // of 0 would be a real one.
  tipoOrig_.reset();
  indiceOrig_.reset();
  cbTipoCalcoloCedUte_->setCurrentIndex(0);
  cbIndiciUte_->setCurrentIndex(0);
  // Called directly because setCurrentIndex(0) sends no signal when the list already stands on its
  // first entry, and the index value would not be refreshed.
  cbIndiciUte_Click();
  for (QLineEdit* campo : {txtSpreadUte_, txtFloorUte_, txtCAPUte_, txtMoltipUte_}) campo->setText("0,0000");
  forms::setTextColour(txtSpreadUte_, kVerdeScuro);
  tipoRicordato_ = indiceRicordato_ = 0;
  // These match the texts just put in the fields, so SSC_Rientra_Click sees no change in them.
  spreadRicordato_ = floorRicordato_ = capRicordato_ = "0,0000";
  forms::setTextColour(SSC_CalcCed_, kRossoScuro);
  fraCalcCED_->hide();
  rifiuto_ = 0;
}

// ---- load and figures -------------------------------------------------------------------------

void PannelloObbligazione::dateSenzaRigaUtente() {
  // Without delivered dates, on 15/03/2024 the fields get 15/03/2024 and 16/03/2024, so that the
  // maturity falls after the issue. Each date falls back on its own.
  const QDate oggi = shell::oggi();
  editor_->dtpDataEmissione->setDate(ColonnaOriginali::dataOAltrimenti(orig_->lblDataEmissione, oggi));
  editor_->dtpDataScadenza->setDate(ColonnaOriginali::dataOAltrimenti(orig_->lblDataScadenza, oggi.addDays(1)));
}

// Loads the delivered row, then the user's row, and after that renews what the editor remembers
// and the colour of the button. An exception ends the load at that point: what was shown so far
// stays, the later steps are left out and the message appears.
void PannelloObbligazione::caricaDatiTLX() {
  const qint64 key = chiave_();
  try {
    // Keys from primaChiavePersonale on are the user's own products, for which no delivered row is
    // looked up.
    if (key < engine::primaChiavePersonale) {
      if (const auto consegnati = datiTlxConsegnati(key)) {
        orig_->mostra(*consegnati);
        mostraCalcoloOriginale(*consegnati);
      } else {
        fraInfoTLXMOT_->setTitle("Nessun Dato aggiuntivo per il prodotto selezionato");
        SSC_CopiaDati_->setEnabled(false);
      }
    }
    if (const auto utente = datiTlxUtente(key)) {
      editor_->mostraRiga(*utente);
      mostraCalcoloUtente(*utente);
    } else {
      // With no user row the dates alone are set; the other user fields keep what they hold.
      dateSenzaRigaUtente();
    }
    fraInfoTLXMOT_->setVisible(true);
    // Must follow the filling, since it takes the current contents of the fields as the values to
    // return to.
    editor_->ricordaCaricati();
    coloraCalcCed();
  } catch (const engine::Errore& e) {
    mostraErrore(e.numero(), e.descrizione());
  } catch (const db::Error& e) {
    mostraErrore(e.number(), e.description());
  }
}

// Hands date and price to the engine's figures and writes the answer over the fields, the price
// included: the clean price shown afterwards is the one the calculation used, which need not be
// the one typed.
void PannelloObbligazione::ricalcolaObbligazione() {
  const QString corso = text::trim(txtCorsoSecco_->text());
  // An empty field is passed on as 0, not as an error.
  const double prezzo = corso.isEmpty() ? 0 : text::parseNumber(corso);
  // Declared outside the guarded call: if that ends before assigning it, the fields show the
  // initial figures and not those of the previous calculation.
  FigureObbligazione f;
  shell::eseguiProtetto([&] { f = figureObbligazione(chiave_(), dptDataTLX_->date(), prezzo); });
  txtCorsoSecco_->setText(importo(f.corsoSecco));
  // The label names do not match the captions: lblValEffettivo_ stands beside "Prz. Acquisto", and
  // lblPrezzoAcquisto_ beside "C. Tel Quel". Go by the caption when changing either.
  lblValEffettivo_->setText(importo(f.prezzoAcquisto));
  lblPrezzoAcquisto_->setText(importo(f.telQuelLordo));
  lblRateoLordo_->setText(importo(f.rateoLordo));
  lblRateoNetto_->setText(importo(f.rateoNetto));
  lbTRES_->setText(importo(f.tres));
  lbTRImm_->setText(importo(f.trImm));
  lbTRIst_->setText(importo(f.trIst));
  lbDuration_->setText(f.duration);
}

void PannelloObbligazione::caricaCedole() {
  // Cleared before the guarded read, so that a failed read does not leave the coupons of another
  // product on screen.
  svuotaGrigliaCedole();
  shell::eseguiProtetto([&] {
    const std::vector<RigaCedola> cedole = cedoleProdotto(chiave_());
    // Leaves the lambda with the blank row in place.
    if (cedole.empty()) return;
    // One row more than the coupons, for the heading: 4 coupons need 5 rows.
    gridCedola_->setRows(static_cast<int>(cedole.size()) + 1);
    for (size_t i = 0; i < cedole.size(); ++i) {
      const int r = static_cast<int>(i) + 1;
      const RigaCedola& c = cedole[i];
      gridCedola_->setTextMatrix(r, 0, QString::number(r));
      gridCedola_->setTextMatrix(r, 1, QString::number(c.codProd));
      gridCedola_->setTextMatrix(r, 2, text::toDisplay(c.inizio));
      gridCedola_->setTextMatrix(r, 3, text::toDisplay(c.fine));
      gridCedola_->setTextMatrix(r, 4, text::formatNumber(c.cedola, "#,##0.00000"));
    }
  });
}

void PannelloObbligazione::cmdCalcolaCSecco_Click() { ricalcolaObbligazione(); }

// ---- the buttons of the bond data -------------------------------------------------------------

void PannelloObbligazione::SSC_CalcCed_Click() {
  // The settings are read again before the frame opens, so it starts from what is stored and not
  // from entries abandoned earlier. This is the whole load, bond fields included.
  caricaDatiTLX();
  // The size must be settled first, because the centring uses it: on a card 1200 wide a frame of
  // 800 starts at 200.
  fraCalcCED_->adjustSize();
  auto* scheda = fraCalcCED_->parentWidget();
  fraCalcCED_->move((scheda->width() - fraCalcCED_->width()) / 2, (scheda->height() - fraCalcCED_->height()) / 2);
  // Lifts the frame above the panel, which would otherwise be able to cover it.
  fraCalcCED_->raise();
  fraCalcCED_->show();
}

void PannelloObbligazione::SSC_CopiaDati_Click() { orig_->copiaIn(editor_); }

void PannelloObbligazione::SSC_Pulisci_Click() {
  // Starts like SSC_Ripristina_Click and differs in the lists, which go to their first entry here
  // and to the delivered codes there.
  editor_->ripristinaRicordati();
  for (QComboBox* lista : {editor_->cbTipoCoupon, editor_->cbCalcoloRateo})
    if (lista->count() > 0) lista->setCurrentIndex(0);
}

void PannelloObbligazione::SSC_Ripristina_Click() {
  editor_->ripristinaRicordati();
  // The lists as the load places them, on the maker's codes (blank: the first entry).
  orig_->posizionaListe(editor_);
}

void PannelloObbligazione::SSC_CancellaRecord_Click() {
  // "No" is the default button, so a hasty Enter deletes nothing.
  if (ui::msgBox("Vuoi veramente cancellare?", ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2) != ui::vbYes) return;
  bool cancellata = false;
  try {
    cancellata = cancellaDatiTlxUtente(chiave_());
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e), ui::vbExclamation);
    // After a database error the fields stay as they are, since the row may still exist.
    return;
  }
  if (!cancellata) ui::msgBox("Non esistono dati aggiuntivi TLX personali da cancellare!", ui::vbExclamation);
  // The fields are reset also when there was no row to delete; the dates go back to the delivered
  // ones, or to today and tomorrow.
  dateSenzaRigaUtente();
  for (QLineEdit* c : {editor_->txtPrezzoEmissione, editor_->txtPrezzoRimborso, editor_->txtTasso, editor_->txtCedola})
    c->setText("0,0000");
  editor_->txtNrCedole->setText("0");
  for (QLineEdit* c : editor_->txtData) c->setText("00/00");
  for (QComboBox* lista : {editor_->cbTipoCoupon, editor_->cbCalcoloRateo})
    if (lista->count() > 0) lista->setCurrentIndex(0);
  // Remembered after the reset, so that restoring does not bring back the values of the deleted
  // row.
  editor_->ricordaTutti();
  // The figures may have used the deleted data and are worked out again.
  ricalcolaObbligazione();
  forms::setTextColour(SSC_CalcCed_, kRossoScuro);
}

void PannelloObbligazione::SSC_SalvaTLXMOT_Click() {
  const qint64 key = chiave_();
  const auto esito = editor_->salvaConConferma(key, orig_->originali());
  // A cancelled save leaves rifiuto_ and the figures untouched.
  if (esito == EditorDatiAggiuntivi::Salvataggio::Annullato) return;
  rifiuto_ = editor_->rifiuto();
  // The coupon-calculation settings are written after the bond data because they need the user's
  // row to exist; other outcomes skip them.
  if (esito == EditorDatiAggiuntivi::Salvataggio::Memorizzato) salvaImpostazioniDopoDati(key);
  ricalcolaObbligazione();
}

// Stores the settings as part of saving the bond data, with no question of its own. Settings at
// rest skip the check but are still written. A refusal here concerns the settings alone: the bond
// data has been stored by then.
void PannelloObbligazione::salvaImpostazioniDopoDati(qint64 key) {
  const ImpostazioniCedola s = impostazioniUtente();
  if (!utenteARiposo()) {
    const QString motivo = controllaTipoCedola(s);
    if (!motivo.isEmpty()) {
      rifiuto_ = 1;
      ui::msgBox(motivo + "\r\nMemorizzazione non possibile!", ui::vbExclamation);
      return;
    }
  }
  try {
    // False means that there was no row to hold the settings; here that ends the save without a
    // message.
    if (!salvaTipoCedola(key, s)) return;
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e), ui::vbExclamation);
    return;
  }
  ui::msgBox("Memorizzazione dati tipo cedola completata", ui::vbExclamation);
  caricaDatiTLX();
}

// ---- the coupon-calculation settings ------------------------------------------------------------

void PannelloObbligazione::mostraCalcoloOriginale(const DatiTlx& d) {
  // The codes are kept next to the texts because copying to the user's lists selects by code,
  // which the labels do not hold.
  tipoOrig_ = d.tipoCalcCed;
  indiceOrig_ = d.tipoIndice;
  lbTipoCalcoloCedOrig_->setText(nomeTipoCalcolo(d.tipoCalcCed));
  lbIndiciOrig_->setText(nomeIndice(d.tipoIndice));
  lbValIndiceOrig_->setText(importo(valoreIndice(d.tipoIndice)));
  forms::setTextColour(lbValIndiceOrig_, kVerdeScuro);
  lbSpreadOrig_->setText(text::formatNumber(d.spread, kNumero));
  coloraSegno(lbSpreadOrig_, d.spread);
  lbFloorOrig_->setText(text::formatNumber(d.floor, kNumero));
  lbCAPOrig_->setText(text::formatNumber(d.cap, kNumero));
  lbMoltipOrig_->setText(text::formatNumber(d.moltip, kNumero));
}

void PannelloObbligazione::mostraCalcoloUtente(const DatiTlx& d) {
  // The first entry is the fallback when the list does not offer the stored code.
  cbTipoCalcoloCedUte_->setCurrentIndex(0);
  EditorDatiAggiuntivi::selezionaCodice(cbTipoCalcoloCedUte_, d.tipoCalcCed);
  cbIndiciUte_->setCurrentIndex(0);
  EditorDatiAggiuntivi::selezionaCodice(cbIndiciUte_, d.tipoIndice);
  // Taken from the stored row and not from the lists, so they keep the code even where the list
  // cannot show it.
  tipoRicordato_ = d.tipoCalcCed;
  indiceRicordato_ = d.tipoIndice;
  coloraSegno(txtSpreadUte_, d.spread);
  txtSpreadUte_->setText(text::formatNumber(d.spread, kNumero));
  txtFloorUte_->setText(text::formatNumber(d.floor, kNumero));
  txtCAPUte_->setText(text::formatNumber(d.cap, kNumero));
  txtMoltipUte_->setText(text::formatNumber(d.moltip, kNumero));
  // Remembered after formatting, because the exit question compares texts: a stored 0.5 is
  // remembered as "0,5000", just as the field shows it.
  spreadRicordato_ = txtSpreadUte_->text();
  floorRicordato_ = txtFloorUte_->text();
  capRicordato_ = txtCAPUte_->text();
}

void PannelloObbligazione::cbIndiciUte_Click() {
  // The handler works from the selected code and can therefore be called without a signal, as
  // statoIniziale does.
  lbValIndiceUte_->setText(importo(valoreIndice(static_cast<int>(EditorDatiAggiuntivi::codiceScelto(cbIndiciUte_)))));
  forms::setTextColour(lbValIndiceUte_, kVerdeScuro);
}

// Collects the settings as they stand on screen, saved or not. It does not report a field that
// holds no number; utenteARiposo looks for that beforehand.
ImpostazioniCedola PannelloObbligazione::impostazioniUtente() const {
  ImpostazioniCedola s;
  s.tipo = static_cast<int>(EditorDatiAggiuntivi::codiceScelto(cbTipoCalcoloCedUte_));
  s.indice = static_cast<int>(EditorDatiAggiuntivi::codiceScelto(cbIndiciUte_));
  s.spread = text::parseNumber(txtSpreadUte_->text());
  s.floor = text::parseNumber(txtFloorUte_->text());
  s.cap = text::parseNumber(txtCAPUte_->text());
  s.moltip = text::parseNumber(txtMoltipUte_->text());
  return s;
}

// A number field holding text that is no number counts as data, not as 0.
bool PannelloObbligazione::utenteARiposo() const {
  for (const QLineEdit* c : {txtSpreadUte_, txtFloorUte_, txtCAPUte_, txtMoltipUte_})
    if (!text::isNumeric(c->text())) return false;
  return aRiposo(impostazioniUtente());
}

// Red tells, without opening the frame, that the user's settings differ from the resting ones.
void PannelloObbligazione::coloraCalcCed() { forms::setTextColour(SSC_CalcCed_, utenteARiposo() ? kRossoScuro : kRosso); }

// Blank becomes "0,0000" and 1,5 becomes "1,5000", the same form the remembered texts have, so
// that retyping an unchanged value does not look like a change. Text that is no number stays as
// typed, with a message for the spread alone.
void PannelloObbligazione::lasciaNumeroCalcolo(QLineEdit* campo) {
  if (text::trim(campo->text()).isEmpty()) campo->setText("0");
  bool numero = false;
  const double v = text::parseNumber(campo->text(), &numero);
  if (!numero) {
    if (campo == txtSpreadUte_) ui::msgBox("Valore numerico \"" + campo->text() + "\" errato", ui::vbCritical);
    return;
  }
  campo->setText(text::formatNumber(v, kNumero));
  // A spread of -0,25 becomes "-0,2500" and turns red.
  if (campo == txtSpreadUte_) coloraSegno(campo, v);
}

void PannelloObbligazione::SSC_SalvaTipoCed_Click() {
  // The mark of an earlier refusal is cleared at the start, so that it speaks of this attempt.
  rifiuto_ = 0;
  const ImpostazioniCedola s = impostazioniUtente();
  // Checked before the question, so the user is not asked to confirm settings that would then be
  // refused.
  const QString motivo = controllaTipoCedola(s);
  if (!motivo.isEmpty()) {
    rifiuto_ = 1;
    ui::msgBox(motivo + "\r\nMemorizzazione non possibile!", ui::vbExclamation);
    return;
  }
  if (ui::msgBox("I dati salvati saranno presi in considerazione in tutte le ELABORAZIONI DELLE CEDOLE di questo "
                 "prodotto.\r\nVuoi veramente salvare?",
                 ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2) != ui::vbYes)
    return;
  bool salvata = false;
  try {
    salvata = salvaTipoCedola(chiave_(), s);
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e), ui::vbExclamation);
    return;
  }
  // The settings live in the user's row of bond data, so that row must be saved first.
  if (!salvata) {
    ui::msgBox("Impostare prima i dati utente per il prodotto selezionato!\r\nMemorizzazione non possibile",
               ui::vbCritical);
    return;
  }
  ui::msgBox("Memorizzazione dati tipo cedola completata", ui::vbExclamation);
  // The reload makes the stored settings the remembered ones; leaving the frame afterwards raises
  // no question.
  caricaDatiTLX();
}

// Clears the fields on screen alone. The stored row and the remembered values stay, so leaving now
// asks for confirmation if those differ.
void PannelloObbligazione::SSC_PulisciTipoCed_Click() {
  cbTipoCalcoloCedUte_->setCurrentIndex(0);
  cbIndiciUte_->setCurrentIndex(0);
  for (QLineEdit* campo : {txtSpreadUte_, txtFloorUte_, txtCAPUte_, txtMoltipUte_}) campo->setText("0,0000");
}

void PannelloObbligazione::SSC_EliminaTipoCed_Click() {
  // Judged by the fields on screen, not by the stored row.
  if (utenteARiposo()) {
    rifiuto_ = 1;
    ui::msgBox("Nessun dato significativo presente!\r\nCancellazione dati non possibile!", ui::vbExclamation);
    return;
  }
  if (ui::msgBox("Vuoi veramente eliminare i dati utente per il tipo calcolo utente?",
                 ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2) != ui::vbYes)
    return;
  try {
    azzeraTipoCedolaUtente(chiave_());
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e), ui::vbExclamation);
    return;
  }
  // Brings fields, remembered values and button colour in line with the emptied settings.
  caricaDatiTLX();
}

void PannelloObbligazione::SSC_CopiaTipoCed_Click() {
  // Without the maker's settings the lists stay; a code the user's list does not offer too.
  if (tipoOrig_) {
    cbTipoCalcoloCedUte_->setCurrentIndex(0);
    EditorDatiAggiuntivi::selezionaCodice(cbTipoCalcoloCedUte_, *tipoOrig_);
  }
  if (indiceOrig_) {
    // The position is noted because the list moves to its first entry before the search: a user on
    // entry 3 returns to entry 3 when the delivered index is not offered. The calculation type
    // above has no such return and stays on the first entry.
    const int prima = cbIndiciUte_->currentIndex();
    cbIndiciUte_->setCurrentIndex(0);
    if (!EditorDatiAggiuntivi::selezionaCodice(cbIndiciUte_, *indiceOrig_)) cbIndiciUte_->setCurrentIndex(prima);
  }
  // The labels already hold the four-decimal text the fields use. Nothing is stored and the
  // remembered values do not change, so a copy still has to be saved.
  txtSpreadUte_->setText(lbSpreadOrig_->text());
  coloraSegno(txtSpreadUte_, text::parseNumber(lbSpreadOrig_->text()));
  txtFloorUte_->setText(lbFloorOrig_->text());
  txtCAPUte_->setText(lbCAPOrig_->text());
  txtMoltipUte_->setText(lbMoltipOrig_->text());
}

void PannelloObbligazione::SSC_RipristiTipoCed_Click() {
  EditorDatiAggiuntivi::selezionaCodice(cbTipoCalcoloCedUte_, tipoRicordato_);
  EditorDatiAggiuntivi::selezionaCodice(cbIndiciUte_, indiceRicordato_);
  txtSpreadUte_->setText(spreadRicordato_);
  // The colour follows the sign, which has to be read back from the text, since the spread is
  // remembered as shown.
  coloraSegno(txtSpreadUte_, text::parseNumber(spreadRicordato_));
  txtFloorUte_->setText(floorRicordato_);
  txtCAPUte_->setText(capRicordato_);
}

void PannelloObbligazione::SSC_Rientra_Click() {
  // Lists are compared by code and numbers by their text, which works because both sides carry the
  // same four-decimal format.
  const bool cambiati = EditorDatiAggiuntivi::codiceScelto(cbTipoCalcoloCedUte_) != tipoRicordato_ ||
                        EditorDatiAggiuntivi::codiceScelto(cbIndiciUte_) != indiceRicordato_ ||
                        txtSpreadUte_->text() != spreadRicordato_ || txtFloorUte_->text() != floorRicordato_ ||
                        txtCAPUte_->text() != capRicordato_;
  // The question comes up only after a change; any answer but yes keeps the frame open with the
  // entries intact.
  if (cambiati && ui::msgBox("Hai modificato alcuni dati tipo cedola. Vuoi uscire senza salvare?",
                             ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2) != ui::vbYes)
    return;
  // The frame is hidden, not destroyed, and its fields keep their entries until the next load
  // replaces them.
  fraCalcCED_->hide();
}

}  // namespace products
