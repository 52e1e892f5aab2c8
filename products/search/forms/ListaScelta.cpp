/*
 * Builds one pick-list dialog whose object name, texts and column width depend on the Elenco value
 * it is given. The constructor creates the widgets and writes the grid headings; each time the
 * dialog is shown, Form_Activate empties the grid and fills it again from riempi, using the filter
 * boxes the caller has written in the meantime. A click on a filled row stores key and description
 * in the shell state and closes, while the exit button closes without storing. Both end in chiudi,
 * which depends on the inAttivazione_ flag that Form_Activate keeps.
 */
#include "products/search/forms/ListaScelta.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/Finestre.h"
#include "shell/State.h"

namespace products {

namespace {

struct Aspetto {
  const char* nome;
  const char* titolo;
  const char* filtro;
  const char* intestazioneDescr;
  const char* intestazioneConteggio;
  int larghezzaDescr;
  const char* conteggio;
  const char* nessuno;
};

// Categories are the default branch, so a value added to Elenco without its own case would appear
// as the category list.
Aspetto aspetto(Elenco e) {
  switch (e) {
    case Elenco::Tipo:
      return {"ListTipo", "Lista Tipologie Prodotto", "codTipo", "Descrizione", "Nr. Pres.", 3500,
              "Tipologie trovate nr.", "Nessun Tipologia Prodotto trovata!"};
    case Elenco::Gestore:
      return {"ListGestore", "Lista Gestori Prodotti", "codGestore", "Descrizione", "N.Pres.", 3500,
              "Gestori trovati nr.", "Nessun Gestore Prodotto trovata!"};
    default:
      return {"ListCategoria", "Lista Categorie Prodotti", "codCategoria", "Denominazione", "N.Pres.", 4000,
              "Categorie trovate nr.", "Nessuna Categoria Prodotto trovata!"};
  }
}

}  // namespace

ListaScelta::ListaScelta(Elenco elenco, QWidget* parent) : QDialog(parent), elenco_(elenco) {
  const Aspetto a = aspetto(elenco);
  setObjectName(a.nome);
  auto* layout = new QVBoxLayout(this);
  auto* Frame1 = forms::make<QGroupBox>(this, "Frame1", a.titolo);
  auto* interno = new QVBoxLayout(Frame1);
  filtro_ = forms::make<QLineEdit>(Frame1, a.filtro);
  filtro_->hide();
  // The keys of the other two filters, with their hidden labels.
  auto chiave = [&](QLineEdit*& box, const char* nome, const char* etichetta, const char* nomeEtichetta) {
    box = forms::make<QLineEdit>(Frame1, nome);
    box->hide();
    forms::make<QLabel>(Frame1, nomeEtichetta, etichetta)->hide();
  };
  // A list gets boxes only for the two filters other than its own; its own pointer stays null,
  // which Form_Activate has to allow for.
  if (elenco != Elenco::Tipo) chiave(txtcodTipo_, "txtcodTipo", "tipo", "lbTipo");
  if (elenco == Elenco::Tipo) chiave(txtCodgestore_, "txtCodgestore", "Gestori", "lbGestore");
  if (elenco == Elenco::Categoria) chiave(txtCodgestore_, "txtCodgestore", "Gestore", "lbGestore");
  if (elenco == Elenco::Tipo) chiave(txtcodCategoria_, "txtcodCategoria", "categorie", "lbCategoria");
  if (elenco == Elenco::Gestore) chiave(txtcodCategoria_, "txtCodcategoria", "catogoria", "lbCategoria");
  Grid1_ = forms::make<grid::FlexGrid>(Frame1, "Grid1");
  Grid1_->setCols(4);
  Grid1_->setRows(2);
  lblCont_ = forms::makeProgressLabel(Frame1, "lblCont", "Tipologie trovate nr. 0000/0000 - Tot. Prod. trovati: 000000");
  cmannu_ = forms::make<QPushButton>(Frame1, "cmannu", "Rientra");
  cmannu_->setToolTip("Rientra senza scegliere");
  // In a QDialog a push button is auto-default, so without this Enter could press it and close the
  // list.
  cmannu_->setAutoDefault(false);
  interno->addWidget(Grid1_, 1);
  // The label sits in a holder widget, and it is the holder that goes into the layout.
  interno->addWidget(lblCont_->parentWidget());
  interno->addWidget(cmannu_, 0, Qt::AlignHCenter);
  layout->addWidget(Frame1);
  resize(560, 520);

  connect(Grid1_, &grid::FlexGrid::Click, this, &ListaScelta::Grid1_Click);
  connect(cmannu_, &QPushButton::clicked, this, &ListaScelta::cmannu_Click);
  forms::onShown(this, [this] { Form_Activate(); });
  forms::exitThrough(this, [this] { cmannu_Click(); });
  gri1();
}

void ListaScelta::gri1() {
  const Aspetto a = aspetto(elenco_);
  const char* titoli[4] = {"Nr.", "key", a.intestazioneDescr, a.intestazioneConteggio};
  // The key column is 1 wide, so it is practically invisible, yet Grid1_Click can still read the
  // key from it.
  const int larghezze[4] = {500, 1, a.larghezzaDescr, 1000};
  for (int c = 0; c < 4; ++c) {
    Grid1_->setTextMatrix(0, c, titoli[c]);
    Grid1_->setColWidth(c, larghezze[c]);
  }
}

// While Form_Activate is running the close is queued, so it happens back in the event loop, after
// the activation has finished. At other times it is immediate.
void ListaScelta::chiudi() {
  if (inAttivazione_) QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
  else close();
}

void ListaScelta::Form_Activate() {
  inAttivazione_ = true;
  const Aspetto a = aspetto(elenco_);
  // Row 1 survives the shrink and must be blanked by hand. Its empty first cell is also what makes
  // Grid1_Click ignore it.
  Grid1_->setRows(2);
  for (int c = 0; c < 4; ++c) Grid1_->setTextMatrix(1, c, QString());
  // A box this list doesn't have counts as empty text.
  auto testo = [](QLineEdit* b) { return b ? b->text() : QString(); };
  Riempimento r;
  shell::eseguiProtetto([&] {
    insiemeAmmesso(elenco_, testo(txtcodTipo_), testo(txtCodgestore_), testo(txtcodCategoria_));
    r = riempi(elenco_, filtro_->text());
  });
  // Here the dialog stays open on its blank row, unlike the empty result below, which closes it.
  // The flag must be reset before returning, or later closes would still be queued.
  if (r.nessunaIniziale) {
    ui::setHourglass(false);
    ui::msgBox("Non esistono Tipologie con iniziale ' " + filtro_->text() + " '");
    inAttivazione_ = false;
    return;
  }
  Grid1_->setRedraw(false);
  double totale = 0;
  // Reads totale by reference, so it shows the sum at the moment of the call: entries with 3 and 5
  // products give 3, then 8.
  const auto contatore = [&](int n) {
    lblCont_->setText(QString(a.conteggio) + QString::number(n) + "/" + QString::number(r.totale) +
                      " - Tot. Prod. trovati: " + text::numberToText(totale));
  };
  int n = 0;
  for (const Voce& v : r.voci) {
    ++n;
    // Entry n goes in row n, below the heading, so n + 1 rows are needed: entry 1 fits the initial
    // two, entry 2 makes it three.
    if (Grid1_->Rows() < n + 1) Grid1_->setRows(n + 1);
    Grid1_->setTextMatrix(n, 0, QString::number(n));
    Grid1_->setTextMatrix(n, 1, QString::number(v.key));
    Grid1_->setTextMatrix(n, 2, v.descr);
    Grid1_->setTextMatrix(n, 3, v.conteggio);
    totale += v.prodotti;
    forms::paintAtPace(lblCont_, [&] { contatore(n); });
  }
  if (n > 0) contatore(n);  // the last figure, whatever the pace showed

  // Redrawing is back on before the message box can open.
  Grid1_->setRedraw(true);
  if (n == 0) {
    ui::msgBox(a.nessuno, ui::vbExclamation);
    chiudi();
  }
  inAttivazione_ = false;
}

void ListaScelta::Grid1_Click() {
  const int riga = Grid1_->MouseRow();
  // Drops clicks on the heading, row 0, and on the blank row.
  if (riga < 1 || Grid1_->TextMatrix(riga, 0).isEmpty()) return;
  // The key picked, as listed: key 1 ("Non definita", "Non definito") is a key like any other.
  const QString chiave = QString::number(Grid1_->TextMatrix(riga, 1).toLongLong());
  const QString descr = Grid1_->TextMatrix(riga, 2);
  shell::ShellState& s = shell::state();
  // Only this list's pair is written, so choices made in the other two lists are kept.
  switch (elenco_) {
    case Elenco::Tipo:
      s.codTipoScelto = chiave;
      s.descrTipoScelto = descr;
      break;
    case Elenco::Gestore:
      s.codGestoreScelto = chiave;
      s.descrGestoreScelto = descr;
      break;
    default:
      s.codCategoriaScelta = chiave;
      s.descrCategoriaScelta = descr;
  }
  chiudi();
}

void ListaScelta::cmannu_Click() { chiudi(); }

}  // namespace products
