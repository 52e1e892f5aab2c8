#pragma once
// A data-matrix chart over Qt Charts, with the vocabulary the forms use: each row of the data
// is a category (its label first) with one value per series; a two-dimensional line chart draws
// one line per series over the categories, evenly spaced, and a pie chart draws the first
// series, one slice per category. Title, footnote, legend, value-axis scale and label format,
// the pen of each series, the pens of each axis's grid lines, the font of the axis labels, and
// the part under the pointer.
//
//   auto* c = new chart::Chart(this);
//   c->setDati({{"02/01/12", {10.5}}, {"03/01/12", {10.7}}});
//   c->setScalaValori(false, 10.0, 10.7);   // manual scale: 10,0 .. 10,7
//   c->setFormatoValori("0,00");            // labels with two decimals, Italian separators
//   connect(c, &chart::Chart::Click, [](const chart::Parte& p) { if (p.tipo == chart::Parte::Punto) ... });
//
// A click hits a data point only when it falls within a few pixels of the point itself: on the
// line between two points, on an axis, on the title or on the background it hits nothing. A line
// of more points than are marked (a few years of daily values) shows no points: there a click
// within a few pixels of the line hits the nearer end of the stretch under it.
#include <QColor>
#include <QFont>
#include <QHash>
#include <QString>
#include <QWidget>
#include <vector>

class QLabel;

namespace chart {

class Vista;

struct Riga {
  QString etichetta;
  std::vector<double> valori;  // one per series
};

// The two axes of a line chart: the categories (X) and the values (Y).
enum Asse { AsseX, AsseY };

// The pen styles of an axis's major and minor grid lines; Qt::NoPen draws no line. The major
// lines run across the plot from the axis's labels, the minor ones between two of them.
//   {Qt::SolidLine, Qt::NoPen}  solid lines at the labels, none between (the default)
//   {Qt::NoPen, Qt::NoPen}      no grid lines across that axis
struct PenneGriglia {
  Qt::PenStyle principali = Qt::SolidLine;
  Qt::PenStyle secondarie = Qt::NoPen;
  bool operator==(const PenneGriglia&) const = default;
};

// What lies under a point of the chart. Series and points count from 1, as the rows of the data.
struct Parte {
  enum Tipo { Nessuna, Punto } tipo = Nessuna;
  int serie = 0;
  int punto = 0;
};

class Chart : public QWidget {
  Q_OBJECT
 public:
  enum Tipo { Linea2D, Torta2D };

  explicit Chart(QWidget* parent = nullptr);

  void setTipo(Tipo tipo);
  Tipo tipo() const { return tipo_; }
  void setDati(const std::vector<Riga>& righe);
  const std::vector<Riga>& dati() const { return righe_; }
  int righe() const { return static_cast<int>(righe_.size()); }
  double valore(int riga, int serie = 1) const;  // 1-based; 0 outside the data

  void setTitolo(const QString& testo);
  QString titolo() const;
  void setNota(const QString& testo);  // the footnote below the plot
  QString nota() const;
  void setLegendaVisibile(bool visibile);
  // Automatic scaling, or the value axis from `minimo` to `massimo`.
  void setScalaValori(bool automatica, double minimo = 0, double massimo = 0);
  double minimoValori() const;
  double massimoValori() const;
  // The number format of the value-axis labels: "0", "0,0", "0,00" ... (Italian separators).
  void setFormatoValori(const QString& formato);
  // Pen of a series (1-based): colour, width in twips, line style; automatic colouring off.
  void setPennaSerie(int serie, const QColor& colore, double larghezzaTwips, Qt::PenStyle stile = Qt::SolidLine);
  // The grid-line pens of an axis; the chart keeps them from draw to draw.
  void setPenneGriglia(Asse asse, const PenneGriglia& penne);
  PenneGriglia penneGriglia(Asse asse) const;
  void setFontEtichette(const QFont& font);  // the labels of both axes
  // A pie's slices labelled outside with their value (in the value format), in `font`.
  void setEtichetteTorta(bool visibili, const QFont& font = QFont());
  // The label of a pie's slice (1-based) as drawn; empty when none.
  QString etichettaFetta(int fetta) const;

  // The part of the chart under a point of this widget.
  Parte parteSotto(const QPoint& posizione) const;
  // Where a data point is drawn, in this widget's coordinates (for tests and tools).
  QPoint posizionePunto(int riga, int serie = 1) const;

  // Draws again from the data and settings.
  void ridisegna();

 protected:
  void resizeEvent(QResizeEvent* e) override;

 signals:
  // A click of the left button, with the part it hit (Nessuna for anything but a data point).
  void Click(const chart::Parte& parte);

 private:
  friend class Vista;
  void cliccato(const QPoint& posizioneVista);
  // The category labels under the horizontal axis, as many as the plot's width holds whole.
  void etichetteAsse();

  Vista* vista_;
  QLabel* nota_;
  Tipo tipo_ = Linea2D;
  std::vector<Riga> righe_;
  bool scalaAutomatica_ = true;
  double minimo_ = 0, massimo_ = 0;
  int decimali_ = 2;
  struct Penna {
    QColor colore;
    double larghezza = 0;
    Qt::PenStyle stile = Qt::SolidLine;
  };
  std::vector<Penna> penne_;
  PenneGriglia griglia_[2];
  QFont fontEtichette_;
  bool fontImpostato_ = false;
  bool legenda_ = true;
  // The widths of the category labels measured, in the font they were measured in.
  QHash<QString, int> larghezze_;
  QFont fontLarghezze_;
  double pianoEtichette_ = 0;  // the plot width the labels were chosen for
  bool etichetteTorta_ = false;
  QFont fontTorta_;
};

}  // namespace chart
