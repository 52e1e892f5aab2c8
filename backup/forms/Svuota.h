#pragma once
// "Creazione file vuoto di partenza": empties the main database for a fresh start (the work is
// backup/Svuotamento.h) and ends the program. The four boxes choose the user's products, the
// document files, the bank table and the personal activity codes.
#include <QWidget>

class QCheckBox;
class QLabel;
class QRadioButton;

namespace backup {

class Svuota : public QWidget {
  Q_OBJECT
 public:
  explicit Svuota(QWidget* parent = nullptr);

 public slots:
  void via_Click();
  void CheckTabelle_Click(int indice);
  void opt_SelTutti_Click();
  void opt_deselTutti_Click();

 private:
  void impostaTutte(bool spunta);
  QCheckBox* CheckTabelle_[4] = {};
  QLabel* filco_ = nullptr;
};

}  // namespace backup
