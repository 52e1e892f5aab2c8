/*
 * Builds a plain Qt table that stands beside a FlexGrid and shows the same rows at the same size,
 * so that the two can be timed on equal terms. comeMostra takes the grid's looks into a Griglia,
 * Finestra lays out a QTableView from it, and a click on "Aggiorna" has Righe run the SELECT and
 * reset the model. Cell texts are made on demand from the stored values each time the view asks.
 * controlla then compares the peer with the grid, so it belongs after both have been shown and
 * filled. A failure or a difference ends the process.
 */
#include "bench/pari/Pari.h"

#include <QDate>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <cstdio>
#include <cstdlib>

#include "platform/grid/FlexGrid.h"

namespace pari {
namespace {

// Never returns, so code after a failed test can rely on what was tested.
[[noreturn]] void muori(const QString& messaggio) {
  std::fprintf(stderr, "pari: %s\n", qPrintable(messaggio));
  std::exit(1);
}

}  // namespace

// Call it with the grid on show and already filled: isVisible() is false for the scroll bars of a
// hidden window, and alignment and bold are read from row 0 and stand for the whole column. With
// no rows both fall back to left, centred vertically and not bold.
Griglia comeMostra(const grid::FlexGrid& griglia, const std::vector<Testo>& testi) {
  Griglia g;
  g.viewport = griglia.viewport()->size();
  g.altezzaRiga = griglia.verticalHeader()->defaultSectionSize();
  g.font = griglia.font();
  g.intestazioni = !griglia.horizontalHeader()->isHidden();
  g.barraVerticale = griglia.verticalScrollBar()->isVisible();
  g.barraOrizzontale = griglia.horizontalScrollBar()->isVisible();
  const int fisse = griglia.FixedCols();
  const auto testo = [&](int c) {
    if (c >= int(testi.size()) || !testi[size_t(c)])
      muori(QString("%1: no text for its visible column %2").arg(griglia.objectName()).arg(c));
    return testi[size_t(c)];
  };
  if (fisse > 0 && !griglia.verticalHeader()->isHidden()) {
    g.larghezzaFissa = griglia.verticalHeader()->width();
    g.fissa = testo(0);
  }
  const QAbstractItemModel* m = griglia.model();
  for (int v = 0; v < m->columnCount(); ++v) {
    if (griglia.isColumnHidden(v) || griglia.columnWidth(v) <= 0) continue;
    const QModelIndex prima = m->index(0, v);
    const QVariant a = prima.data(Qt::TextAlignmentRole), f = prima.data(Qt::FontRole);
    // `testi` counts the fixed columns while the model does not: with one fixed column, model
    // column 0 takes testi[1]. The model's own number is kept too, because hidden columns are
    // skipped and the peer's numbering closes up.
    g.colonne.push_back({m->headerData(v, Qt::Horizontal, Qt::DisplayRole).toString(), griglia.columnWidth(v),
                         a.isValid() ? Qt::Alignment(a.toInt()) : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter),
                         f.isValid() && f.value<QFont>().bold(), testo(v + fisse), v});
  }
  return g;
}

// Parameters are bound by position, in the order of the `?` marks. The query runs before the reset
// begins, and all its rows are copied, so nothing is left open on the connection afterwards.
void Righe::leggi(const QString& connessione, const QString& sql, const QVariantList& parametri) {
  QSqlQuery q(QSqlDatabase::database(connessione));
  q.setForwardOnly(true);
  if (!q.prepare(sql)) muori(sql + ": " + q.lastError().text());
  for (int k = 0; k < parametri.size(); ++k) q.bindValue(k, parametri[k]);
  if (!q.exec()) muori(sql + ": " + q.lastError().text());
  beginResetModel();
  righe_.clear();
  const int colonne = q.record().count();
  while (q.next()) {
    QVariantList riga;
    riga.reserve(colonne);
    for (int c = 0; c < colonne; ++c) riga.push_back(q.value(c));
    righe_.push_back(std::move(riga));
  }
  // next() returns false both at the end of the rows and on a read error; only lastError tells
  // them apart.
  if (q.lastError().isValid()) muori(sql + ": " + q.lastError().text());
  endResetModel();
}

// Rows count from 0 in the model but from 1 in the texts: row 0 asks for its text with n = 1.
QVariant Righe::data(const QModelIndex& i, int role) const {
  if (!i.isValid()) return {};
  const Colonna& c = griglia_.colonne[size_t(i.column())];
  if (role == Qt::DisplayRole) return c.testo(righe_[i.row()], i.row() + 1);
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(c.allineamento);
  if (role == Qt::FontRole && c.grassetto) return grassetto_;
  return {};
}

QVariant Righe::headerData(int section, Qt::Orientation o, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (o == Qt::Horizontal) return griglia_.colonne[size_t(section)].titolo;
  return griglia_.fissa ? griglia_.fissa(righe_[section], section + 1) : QVariant();
}

// The table starts empty: the SELECT runs only on a click. The connection's name holds the
// object's address, so two live windows never share one.
Finestra::Finestra(const QString& file, const QString& sql, const QVariantList& parametri, Griglia griglia,
                   const QSize& dimensione)
    : connessione_(QString("pari-%1").arg(quintptr(this))),
      sql_(sql),
      griglia_(std::move(griglia)),
      righe_(new Righe(griglia_, this)),
      vista_(new QTableView(this)) {
  setObjectName("pari");
  // Dates go in as ISO text, such as "2021-01-04", which compares in date order with dates stored
  // in that form.
  for (const QVariant& p : parametri)
    parametri_.push_back(p.metaType().id() == QMetaType::QDate ? QVariant(p.toDate().toString(Qt::ISODate)) : p);
  QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connessione_);
  db.setDatabaseName(file);
  if (!db.open()) muori(file + ": " + db.lastError().text());
  auto* aggiorna = new QPushButton("Aggiorna", this);
  aggiorna->setObjectName("aggiorna");
  aggiorna->move(0, 0);
  aggiorna->resize(aggiorna->sizeHint());
  vista_->setFont(griglia_.font);
  vista_->setModel(righe_);
  vista_->verticalHeader()->setMinimumSectionSize(1);
  vista_->verticalHeader()->setDefaultSectionSize(griglia_.altezzaRiga);
  vista_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  vista_->verticalHeader()->setVisible(griglia_.larghezzaFissa > 0);
  if (griglia_.larghezzaFissa > 0) vista_->verticalHeader()->setFixedWidth(griglia_.larghezzaFissa);
  vista_->horizontalHeader()->setVisible(griglia_.intestazioni);
  vista_->horizontalHeader()->setMinimumSectionSize(1);
  // Sections exist only once the model is set; resizeSection ignores a column the header does not
  // have yet.
  for (size_t c = 0; c < griglia_.colonne.size(); ++c)
    vista_->horizontalHeader()->resizeSection(int(c), griglia_.colonne[c].larghezza);
  // Bars are fixed on or off, never as needed, so rows coming in cannot change the viewport's
  // size.
  vista_->setVerticalScrollBarPolicy(griglia_.barraVerticale ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  vista_->setHorizontalScrollBarPolicy(griglia_.barraOrizzontale ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  vista_->move(0, aggiorna->height());
  vista_->resize(griglia_.viewport);
  connect(aggiorna, &QPushButton::clicked, this, [this] { righe_->leggi(connessione_, sql_, parametri_); });
  resize(dimensione);
}

// The view goes before the model it reads. The handle used to close is a temporary, gone by the
// next statement: removeDatabase needs no handle or query left on the connection.
Finestra::~Finestra() {
  delete vista_;
  delete righe_;
  QSqlDatabase::database(connessione_, false).close();
  QSqlDatabase::removeDatabase(connessione_);
}

// The view's frame, headers and scroll bars are laid out once it shows: its size is then set so
// that what is left of it for the viewport is the grid's.
void Finestra::adattaVista() {
  // Adds what the viewport lacks: if 800 x 400 is wanted and 780 x 380 is left, the view grows by
  // 20 each way. A resize can move the layout again, hence up to three tries; controlla reports a
  // size still off.
  for (int i = 0; i < 3 && vista_->viewport()->size() != griglia_.viewport; ++i)
    vista_->resize(vista_->size() + griglia_.viewport - vista_->viewport()->size());
}

void Finestra::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  adattaVista();
}

void Finestra::controlla(const grid::FlexGrid& griglia) const {
  const QSize v = vista_->viewport()->size();
  if (v != griglia.viewport()->size())
    muori(QString("the peer's viewport is %1 x %2, the grid's %3 x %4")
              .arg(v.width())
              .arg(v.height())
              .arg(griglia.viewport()->width())
              .arg(griglia.viewport()->height()));
  if (vista_->verticalHeader()->defaultSectionSize() != griglia.verticalHeader()->defaultSectionSize())
    muori(QString("the peer's rows are %1 px high, the grid's %2")
              .arg(vista_->verticalHeader()->defaultSectionSize())
              .arg(griglia.verticalHeader()->defaultSectionSize()));
  // Both widths are held against the one taken by comeMostra, so a grid column resized since then
  // is caught too.
  for (size_t c = 0; c < griglia_.colonne.size(); ++c)
    if (vista_->columnWidth(int(c)) != griglia_.colonne[c].larghezza ||
        griglia.columnWidth(griglia_.colonne[c].colonnaGriglia) != griglia_.colonne[c].larghezza)
      muori(QString("the peer's column %1 is %2 px wide, the grid's %3")
                .arg(c)
                .arg(vista_->columnWidth(int(c)))
                .arg(griglia.columnWidth(griglia_.colonne[c].colonnaGriglia)));
  // The texts of the rows on show, cell by cell.
  const QAbstractItemModel* m = griglia.model();
  // If either side is empty the check ends here, before the counts are compared; movprod_bench
  // compares them itself.
  if (righe() == 0 || m->rowCount() == 0) return;
  if (righe() != m->rowCount()) muori(QString("the peer has %1 rows, the grid %2").arg(righe()).arg(m->rowCount()));
  // The row at the viewport's lowest pixel is the last one compared: with rows of 20 px in 400 px,
  // unscrolled, pixel 399 falls in row 19. rowAt gives -1 when the rows end higher up, and then
  // all are compared.
  const int ultima = vista_->rowAt(vista_->viewport()->height() - 1);
  for (int r = 0; r <= (ultima < 0 ? righe() - 1 : ultima); ++r) {
    const auto diverso = [&](const QString& pari, const QString& griglia, const QString& dove) {
      // The three texts go in by a single arg call, so a "%4" inside a cell's text is not taken
      // for a place to fill.
      if (pari != griglia) muori(QString("row %1, %2: the peer shows \"%3\", the grid \"%4\"").arg(r + 1).arg(dove, pari, griglia));
    };
    if (griglia_.fissa)
      diverso(righe_->headerData(r, Qt::Vertical, Qt::DisplayRole).toString(),
              m->headerData(r, Qt::Vertical, Qt::DisplayRole).toString(), "the fixed column");
    for (size_t c = 0; c < griglia_.colonne.size(); ++c)
      diverso(righe_->index(r, int(c)).data().toString(),
              m->index(r, griglia_.colonne[c].colonnaGriglia).data().toString(), griglia_.colonne[c].titolo);
  }
}

}  // namespace pari
