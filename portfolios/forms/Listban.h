#pragma once
// The portfolio picker: the modal list from which a portfolio view (and the document search,
// and a statement import) picks the portfolio it works on.
//
// The caller's side, by name:
//   1. load the picker (its load empties the hand-over box) and write the text of its own
//      title box into `Bancapar`: forms::setControlText(forms::load("Listban"), "Bancapar", t);
//   2. show it modally (forms::showModal("Listban")); its activation lists at once;
//   3. read codPortScelto as soon as it returns: not empty is the pick, with titoloPortScelto,
//      valoreRitorno (the opening date, dd/mm/yyyy), tipoGestionePortCorrente ("0", "1", "2"),
//      descrGestionePortCorrente (its letter "G", "P", "T") and descrTipologiaPortCorrente
//      (with codTipologiaPortCorrente). The picker never empties codPortScelto: a caller that
//      needs to tell a cancel from a pick empties it first.
// "Rientra" (`cmannu`, and the close box) changes none of them and sets flagNavigazione to 0.
//
// The list: the portfolios of the state chosen (the first state at first, or "TUTTI") whose
// title holds the text (three characters or more, trimmed) or begins with it (fewer: the
// untrimmed text, an empty text lists the whole state). "Aggiorna" searches again, with what
// the user typed in `txtPortafoglio` or, when he emptied it, the previous text.
#include <QDialog>
#include <QStringList>
#include <functional>

#include "portfolios/Ricerche.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace grid {
class FlexGrid;
}

namespace portfolios {

// What the two portfolio pickers share: the foot with the counter `lblCont` and "Rientra"
// (`cmannu`, running `rientra`), the headings and widths of columns 0 to 6, the texts of a row, and
// the pick of the current row (the variables Listban hands back; false on the heading or an
// empty row).
QLabel* piedeElenco(QWidget* finestra, QVBoxLayout* colonna, std::function<void()> rientra);
void intestaGriglia(grid::FlexGrid* griglia);
// The texts of columns 0 to 6 of a row, room made for `colonne` cells in all.
QStringList celleRiga(RigaListban&& l, int colonne = 7);
bool scegliRiga(const grid::FlexGrid* griglia);

class Listban : public QDialog {
  Q_OBJECT
 public:
  explicit Listban(QWidget* parent = nullptr);

 public slots:
  void gri1();
  void Form_Activate();
  void SSC_Aggiorna_Click();
  void Grid1_Click();
  void cmannu_Click();

 private:
  void svuotaGriglia();

  QLineEdit* Bancapar_;
  QLineEdit* txtPortafoglio_;
  QComboBox* cbStato_;
  grid::FlexGrid* Grid1_;
  QLabel* lblCont_;
};

}  // namespace portfolios
