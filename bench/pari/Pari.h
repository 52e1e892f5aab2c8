#pragma once
// An idiomatic Qt peer of a list window: what a program of a few dozen lines written straight on
// Qt shows for the same rows. A window of one button, "Aggiorna" (control name "aggiorna"), over
// a QTableView on a table model with the view's default delegate; the click reads the rows of
// one SELECT through a connection of its own to the same database file (QSqlQuery, forward only,
// each value taken by position) and resets the model, and the view lays out and paints the rows
// on show as Qt does. Nothing of the program is in it: no grid of its own, no texts made, no
// column fitted, no progress.
//
// A benchmark shows it at its window's size and clicks it the same way as the window
// (bench/engine/Vista.h), in turns with it:
//   pari::Finestra peer(file, sql, {p.da, p.a, 3}, lista->size());
//   pavimento::gesto([&] { peer.show(); });
//   ... [&] { pavimento::clicca(&peer, "aggiorna"); } ...
// A read that fails ends the program (a short list would time less than the window).
#include <QAbstractTableModel>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QWidget>

class QTableView;

namespace pari {

// The rows of the last read, values as the driver gives them.
class Righe : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;
  void leggi(const QString& connessione, const QString& sql, const QVariantList& parametri);
  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(righe_.size()); }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(colonne_.size()); }
  QVariant data(const QModelIndex& i, int role) const override;
  QVariant headerData(int section, Qt::Orientation o, int role) const override;

 private:
  QStringList colonne_;
  QList<QVariantList> righe_;
};

class Finestra : public QWidget {
 public:
  // Reads nothing yet: the rows come at the first click. A date among `parametri` is bound as its
  // ISO text, as the program stores dates.
  Finestra(const QString& file, const QString& sql, const QVariantList& parametri, const QSize& dimensione);
  ~Finestra() override;
  int righe() const { return righe_->rowCount(); }

 private:
  QString connessione_, sql_;
  QVariantList parametri_;
  Righe* righe_;
  QTableView* vista_;
};

}  // namespace pari
