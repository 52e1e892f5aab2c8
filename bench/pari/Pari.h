#pragma once
// An idiomatic Qt peer of a list window, drawn like for like: what a program of a few dozen lines
// written straight on Qt shows for the same rows, in the same place. A window of one button,
// "Aggiorna" (control name "aggiorna"), over a QTableView on a table model with the view's
// default delegate; the click reads the rows of one SELECT through a connection of its own to the
// same database file (QSqlQuery, forward only, each value taken by position) and resets the
// model, and the view lays out and paints the rows as Qt does. Nothing of the program's grid is
// in it: no texts made beforehand, no column fitted, no progress.
//
// Like for like: the view shows what the window's grid shows (`Griglia`, taken from the grid
// once its rows are on show): a viewport of the grid's own size, the grid's row height (20 px),
// its visible columns at their widths and alignments, with their headings, in the grid's font,
// the fixed column (where the grid has one) in the view's vertical header at its width, the
// scroll bars the grid shows. Each text is made by the model when the view asks for it
// (Qt::DisplayRole), from the row's values, the way the window makes that column's text: the
// benchmark hands each column's text as a function of the row, written with the window's own
// helpers (platform/text and the list's own, as the window calls them).
//
// A benchmark shows it at its window's size and clicks it the same way as the window
// (bench/engine/Vista.h), in turns with it:
//   pavimento::clicca(lista, "SSC_Ricerca");                       // the grid shows its rows
//   pari::Finestra peer(file, sql, {p.da, p.a, 3}, pari::comeMostra(*griglia, testi), lista->size());
//   pavimento::gesto([&] { peer.show(); });
//   ... [&] { pavimento::clicca(&peer, "aggiorna"); } ...
//   peer.controlla(*griglia);                                      // ends the program unless alike
// A read that fails ends the program (a short list would time less than the window).
#include <QAbstractTableModel>
#include <QFont>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QWidget>
#include <functional>
#include <vector>

class QTableView;

namespace grid {
class FlexGrid;
}

namespace pari {

// The text of a column for a row read (its values by position) and its number in the list (from 1).
using Testo = std::function<QString(const QVariantList& riga, int numero)>;

struct Colonna {
  QString titolo;
  int larghezza = 0;  // pixels
  Qt::Alignment allineamento;
  bool grassetto = false;
  Testo testo;
  int colonnaGriglia = -1;  // the grid view's column it shows
};

// What the window's grid shows of its rows.
struct Griglia {
  QSize viewport;
  int altezzaRiga = 20;
  QFont font;
  bool intestazioni = true;  // the heading row
  int larghezzaFissa = 0;    // the fixed column in the vertical header, pixels; 0: none
  Testo fissa;               // its text
  bool barraVerticale = false, barraOrizzontale = false;
  std::vector<Colonna> colonne;  // the visible ones, in order
};

// What `griglia` shows now: its viewport, row height, font, heading row, fixed column, scroll
// bars and visible columns (width, alignment, bold or not as its first row, heading). `testi[c]` makes the text of the grid's
// column c (0 the fixed column, when it has one), as its window makes it; a hidden column needs
// none. Ends the program when a visible column has no text.
Griglia comeMostra(const grid::FlexGrid& griglia, const std::vector<Testo>& testi);

// The rows of the last read, values as the driver gives them; each text made when asked.
class Righe : public QAbstractTableModel {
 public:
  Righe(const Griglia& griglia, QObject* parent) : QAbstractTableModel(parent), griglia_(griglia) {
    grassetto_.setBold(true);
  }
  void leggi(const QString& connessione, const QString& sql, const QVariantList& parametri);
  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(righe_.size()); }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : int(griglia_.colonne.size());
  }
  QVariant data(const QModelIndex& i, int role) const override;
  QVariant headerData(int section, Qt::Orientation o, int role) const override;

 private:
  const Griglia& griglia_;
  QFont grassetto_{griglia_.font};
  QList<QVariantList> righe_;
};

class Finestra : public QWidget {
 public:
  // Reads nothing yet: the rows come at the first click. A date among `parametri` is bound as its
  // ISO text, as the program stores dates.
  Finestra(const QString& file, const QString& sql, const QVariantList& parametri, Griglia griglia,
           const QSize& dimensione);
  ~Finestra() override;
  int righe() const { return righe_->rowCount(); }
  // Ends the program unless the view, shown, has the grid's viewport, row height and column
  // widths, and, once both show rows, the same texts in the cells on show (the fixed column's too).
  void controlla(const grid::FlexGrid& griglia) const;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void adattaVista();
  QString connessione_, sql_;
  QVariantList parametri_;
  Griglia griglia_;
  Righe* righe_;
  QTableView* vista_;
};

}  // namespace pari
