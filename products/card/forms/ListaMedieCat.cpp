/*
 * Shows the category averages in a grid and sorts them by a double-clicked heading. The
 * constructor builds the widgets, sets the headings and then loads the rows once. Each average
 * takes two neighbouring columns, a formatted one to read and a plain one to sort by, and the
 * loading and the sorting both depend on that pairing. After a sort the row numbers are written
 * anew.
 */
#include "products/card/forms/ListaMedieCat.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/db/Db.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "products/card/Variazioni.h"
#include "shell/Finestre.h"

namespace products {
namespace {

const QColor kVerdeScuro(0, 64, 0);
const QColor kRosso(255, 0, 0);
const QColor kRossoScuro(64, 0, 0);
constexpr int kColonne = 14;
constexpr int kPrimaMedia = 4;  // the visible averages stand in 4, 6, 8, 10, 12, their plain values beside

}  // namespace

ListaMedieCat::ListaMedieCat(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("ListaMedieCat");
  setWindowTitle("listaMedieCat");
  auto* colonna = new QVBoxLayout(this);
  // Heading double clicks are switched on because Grid1_DblClick acts on row 0 alone.
  Grid1_ = forms::make<grid::FlexGrid>(this, "Grid1");
  Grid1_->setHeadingDblClick(true);
  connect(Grid1_, &grid::FlexGrid::DblClick, this, &ListaMedieCat::Grid1_DblClick);
  colonna->addWidget(Grid1_, 1);
  auto* piede = new QHBoxLayout;
  lblCont_ = forms::makeProgressLabel(this, "lblCont", "Categorie trovate nr.0000 - Tot. Prod. trovati: 000000");
  lblCont_->setText(" ");
  piede->addWidget(lblCont_->parentWidget(), 1);
  auto* rientra = forms::make<QPushButton>(this, "cmannu", "Rientra");
  rientra->setToolTip("Rientra in Tabelle generali");
  rientra->setAutoDefault(false);
  // Queued, because cmannu_Click unloads the window that owns this button; it runs after the
  // button has finished handling its click.
  connect(rientra, &QPushButton::clicked, this, &ListaMedieCat::cmannu_Click, Qt::QueuedConnection);
  piede->addWidget(rientra);
  colonna->addLayout(piede);
  resize(1100, 600);
  forms::exitThrough(this, [this] { cmannu_Click(); });
  // The headings and column count come first, since the load writes only from row 1 down.
  impostaGrigliaMedie();
  shell::eseguiProtetto([this] { caricaMedieCategorie(); });
}

void ListaMedieCat::impostaGrigliaMedie() {
  Grid1_->setFixedCols(0);
  Grid1_->setCols(kColonne);
  Grid1_->setRows(2);
  const char* titoli[kColonne] = {"Nr.",       "CodCat",     "Denominazione", "Nr.Prod.",  "Med.Mese",
                                  "mediaMese", "Med.Trim",   "mediaTrim",     "Med.Sem",   "mediaSem",
                                  "Med.Anno",  "mediaAnno",  "Med.18Mesi",    "media18Mesi"};
  // Width 1 keeps the category code and the plain averages practically out of sight while their
  // text stays readable by the code.
  const int larghezze[kColonne] = {400, 1, 2500, 1000, 1000, 1, 1000, 1, 1000, 1, 1000, 1, 1000, 1};
  for (int c = 0; c < kColonne; ++c) {
    Grid1_->setTextMatrix(0, c, titoli[c]);
    Grid1_->setColWidth(c, larghezze[c]);
  }
}

void ListaMedieCat::caricaMedieCategorie() {
  // The namespace prefix is needed: the bare name would find this member function and not the
  // reader in Variazioni.
  const std::vector<MediaCategoria> medie = products::caricaMedieCategorie();
  qint64 prodotti = 0;
  const auto contatore = [&](int n) {
    lblCont_->setText("Categorie trovate nr." + QString::number(n) + " - Tot. Prod. trovati: " + QString::number(prodotti));
  };
  for (size_t i = 0; i < medie.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    const MediaCategoria& m = medie[i];
    Grid1_->setRows(n + 1);
    Grid1_->setTextMatrix(n, 0, QString::number(n));
    Grid1_->setTextMatrix(n, 1, QString::number(m.key));
    Grid1_->setTextMatrix(n, 2, m.descr);
    Grid1_->setTextMatrix(n, 3, text::formatNumber(static_cast<double>(m.prodotti), "#,##0"));
    Grid1_->setCellForeColor(n, 3, kRossoScuro);
    for (int k = 0; k < 5; ++k) {
      // The third average (k = 2) goes to column 8, its plain value to column 9.
      const int c = kPrimaMedia + 2 * k;
      Grid1_->setTextMatrix(n, c, text::formatNumber(m.medie[k], "#,##0.00"));
      Grid1_->setCellForeColor(n, c, m.medie[k] < 0 ? kRosso : kVerdeScuro);
      // Sorting on the plain value keeps apart averages that look alike: 1.231 and 1.234 both show
      // as 1,23.
      Grid1_->setTextMatrix(n, c + 1, text::numberToText(m.medie[k]));
    }
    prodotti += m.prodotti;
    forms::paintAtPace(lblCont_, [&] { contatore(n); });
  }
  if (!medie.empty()) contatore(static_cast<int>(medie.size()));  // the last figure, whatever the pace showed
}

void ListaMedieCat::Grid1_DblClick() {
  const int r = Grid1_->MouseRow(), c = Grid1_->MouseCol();
  if (Grid1_->TextMatrix(r, 0).isEmpty() || r != 0) return;
  if (Grid1_->TextMatrix(1, 1).isEmpty()) return;  // an empty list: its blank row stays blank
  // Painting stays off until the sort and the renumbering are done; a return between here and
  // setRedraw(true) would leave the grid frozen.
  Grid1_->setRedraw(false);
  db::processEventsAtPace();
  // A double click on column 6 sorts by column 7; one on column 2 or on a plain column sorts by
  // that column itself.
  const bool media = c >= kPrimaMedia && c < kColonne && (c - kPrimaMedia) % 2 == 0;
  const int colonna = media ? c + 1 : c;
  // The generic sort: numbers as numbers, other text as text.
  bool numerica = true;
  // One cell that is not a number makes the whole column sort as text.
  for (int riga = 1; riga < Grid1_->Rows() && numerica; ++riga) numerica = text::isNumeric(Grid1_->TextMatrix(riga, colonna));
  const QString numero = QString::number(colonna);
  // A double click on heading 4 sorts column 5 ascending and sets tag_ to "5"; the next finds "5",
  // sorts descending and sets "0"; a third ascends again.
  const bool discendente = tag_ == numero;
  Grid1_->Sort(colonna, !discendente, numerica);
  tag_ = discendente ? QString("0") : numero;
  // The numbers in column 0 moved with their rows, so they are rewritten as 1, 2, 3 from the top.
  rinumeraRighe();
  Grid1_->setRedraw(true);
  db::processEventsAtPace();
}

void ListaMedieCat::rinumeraRighe() {
  for (int r = 1; r < Grid1_->Rows(); ++r) Grid1_->setTextMatrix(r, 0, QString::number(r));
}

void ListaMedieCat::cmannu_Click() {
  // The hub is shown before this window goes, so that the user is not left without one in between.
  forms::show("TabelleGen");
  forms::unload("ListaMedieCat");
}

}  // namespace products
