#pragma once
// The exchange window with the outside analysis program, opened by the services window, the
// portfolio composition and the products analysis with the products in
// engine::state().elencoCondiviso and their name in formChiamante. "Genera file XRAY" writes
// the list file, "Nuovo doc."/"Apri doc." the value file the user pastes into, "Verifica dati"
// reads it into the product and currency grids, "Memorizza dati" stores the values and
// returns to the opener, as "Rientra" and the close box do (imports/ScambioXray.h).
#include <QWidget>

class QGroupBox;
class QLabel;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace imports {

class ImportaXRAY : public QWidget {
  Q_OBJECT
 public:
  explicit ImportaXRAY(QWidget* parent = nullptr);

 public slots:
  void Command1_Click();
  void SSC_GeneraFileXRAY_Click();
  void SSC_Nuovo_Click();
  void SSC_ApriDoc_Click();
  void SSC_Verifica_Click();
  void SSC_Memorizza_Click();
  void SS_Rientro_Click();

  void impostaGrigliaEsporta();
  void impostaGrigliaValute();

 private:
  QString percorso(bool elenco) const;  // "" when the opener names no file
  void impostaComandi(bool attivi);

  QPushButton *Command1_, *SSC_GeneraFileXRAY_, *SSC_Nuovo_, *SSC_ApriDoc_, *SSC_Verifica_, *SSC_Memorizza_,
      *SS_Rientro_;
  grid::FlexGrid *gridEsporta_, *gridValute_;
  QGroupBox* fraValute_;
  QLabel* lblCont_;
};

}  // namespace imports
