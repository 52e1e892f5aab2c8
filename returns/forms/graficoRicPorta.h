#pragma once
// The groups of a composition by product category and by typology: a grid and a pie each, from
// the engine's matrice (categories) and matrice2 (typologies) as the composition view's
// launcher leaves them (returns/AnalisiComposizione). The window builds when its caller writes
// its title, on its first loading as when it is still open; the grids open heaviest first, the
// slices follow the tables' order. A heading sorts a grid (categories: double click,
// typologies: single click) on the hidden full-precision twins of "Peso" and "Valore"; each grid
// prints in its shown order.
#include <QWidget>

class QGroupBox;
class QLineEdit;

namespace chart {
class Chart;
}
namespace grid {
class FlexGrid;
}

namespace returns {

class graficoRicPorta : public QWidget {
  Q_OBJECT
 public:
  graficoRicPorta();

 public slots:
  void costruisci();
  void flxCategoria_DblClick();
  void flxTipologia_Click(int col);
  void SSC_StampaCategoria_Click();
  void SSC_StampaTipologia_Click();
  void SSC_Rientra_Click();

 protected:
  void changeEvent(QEvent* e) override;

 private:
  struct Membro;
  void riempi(const Membro& m);
  void ordina(grid::FlexGrid* g, QString& tag, int col);
  void stampa(const Membro& m);
  const Membro& categorie() const;
  const Membro& tipologie() const;

  grid::FlexGrid *flxCategoria_ = nullptr, *flxTipologia_ = nullptr;
  chart::Chart *MSChart1_ = nullptr, *MSChart2_ = nullptr;
  QLineEdit *txtPortafoglio_ = nullptr, *txtData_ = nullptr;
  QString tagCategoria_ = "0", tagTipologia_ = "0";
};

}  // namespace returns
