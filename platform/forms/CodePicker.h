#pragma once
// The small modal list from which a card picks one code of a code table (the qualification or
// the kinship of a portfolio holder). The window holds, in a frame, a list without heading (a
// hidden code column and the description), the choice the caller had ("Precedente", the label
// `old` that the caller writes before it shows the window) and the choice made ("Attuale"),
// with "O K" (`SSC_OK`) and "Annulla" (`SSC_Annulla`).
//
// A click on a row with a description chooses it; one without says "Selezione non valida ".
// "O K" hands the chosen code to the window's hand-back and closes, or, before a choice, shows
// the window's own message and stays open. "Annulla" (and the close box) closes and hands
// nothing back. Every opening starts afresh, with nothing chosen.
//
//   class SelParentela : public forms::CodePicker { ... };   // fills the list in its constructor
#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

class QLabel;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace forms {

class CodePicker : public QDialog {
  Q_OBJECT
 public:
  struct Riga {
    QString codice;
    QString descrizione;
  };
  struct Impostazione {
    QString nome;         // the window's name
    QString cornice;      // the frame's caption: "Seleziona Parentela"
    QString attuale;      // the name of the label of the choice made: "SSC_Parentela"
    QString senzaScelta;  // the message of "O K" before a choice
    std::function<void(int codice)> consegna;  // hands the chosen code back
  };
  explicit CodePicker(Impostazione impostazione, QWidget* parent = nullptr);

  // Fills the list, one row per code (a single empty row when there is none).
  void riempi(const std::vector<Riga>& righe);

 public slots:
  void Grid1_Click();
  void SSC_OK_Click();
  void SSC_Annulla_Click();

 private:
  Impostazione impostazione_;
  grid::FlexGrid* Grid1_;
  QLabel* old_;
  QLabel* attuale_;
  QString scelta_;  // the code of the row chosen
};

}  // namespace forms
