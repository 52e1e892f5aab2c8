#pragma once
// The list of the categories with their average changes over a month, a quarter, a half year,
// a year and two years, opened from the general tables hub; a double click on a heading sorts
// by that column (ascending, then descending).
#include <QWidget>

class QLabel;

namespace grid {
class FlexGrid;
}

namespace products {

class ListaMedieCat : public QWidget {
  Q_OBJECT
 public:
  explicit ListaMedieCat(QWidget* parent = nullptr);

 public slots:
  void Grid1_DblClick();
  void cmannu_Click();  // "Rientra"

 private:
  void impostaGrigliaMedie();
  void caricaMedieCategorie();
  void rinumeraRighe();

  grid::FlexGrid* Grid1_;
  QLabel* lblCont_;
  QString tag_;  // the column of the last ascending sort
};

}  // namespace products
