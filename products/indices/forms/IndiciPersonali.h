#pragma once
// The personal-index editor: the stored indices, the elements of the index being composed or
// changed (products picked in `Fondi`, market indices in `visualizzaIndici`) with their weights,
// the store, the deletion, and the hand-over of an index to the comparison view.
//
// Opened modeless by the general-tables hub (formChiamante "TabelleGen") or by the comparison
// view `analisiIndici` (formChiamante "GestioneGlobale"), which for a portfolio tied to an index
// calls `preparaModifica` (the index, its name and the portfolio code) before showing it.
// `ricercaIndiciPersDetail(key)` loads the elements of a stored index (0: nothing).
//
// The grid is edited in memory: elements are added and removed there, weights typed into the
// "Perc." column; "Inserimento"/"Modifica " stores the whole index in one transaction (see
// products/indices/Personali.h). "Seleziona" hands the grid as it stands (stored or not) to the
// comparison view through its member `riceviIndice(righe, key, nome)`, each row the texts of
// its columns 0 to 6 (number, key, keyMaster, description, currency, type, weight); the view
// computes and is shown; this window closes.
#include <QWidget>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace products::indices {

class IndiciPersonali : public QWidget {
  Q_OBJECT
 public:
  explicit IndiciPersonali(QWidget* parent = nullptr);

 public slots:
  void Form_Activate();
  void ricercaIndiciPersDetail(qint64 key);
  void preparaModifica(qint64 key, const QString& nome, qint64 codPort);
  void gridIndiciMaster_Click();
  void gridIndiciMaster_DblClick();
  void gridIndiciDetail_Click();
  void gridIndiciDetail_DblClick();
  void SSC_AggGrigliaProdotto_Click();
  void SSC_AggGrigliaIndice_Click();
  void SSC_InseriModifi_Click();
  void cmdPulisci_Click();
  void SSC_Seleziona_Click();
  void SSC_Esci_Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void impostaInserimento();
  void impostaModifica(qint64 key, const QString& nome);
  void pulisciGrigliaMaster();
  void pulisciGrigliaDetail();
  void ricercaIndiciPersMaster();
  void aggiungiElemento(const QString& tipo);
  bool controllaElementoGriglia(qint64 key, const QString& tipo) const;
  bool controllaIndicePers(std::vector<double>& pesi);
  void digitaPercentuale(QKeyEvent* k);
  int righeElementi() const;
  qint64 chiaveMaster() const;

  grid::FlexGrid *gridIndiciMaster_, *gridIndiciDetail_;
  QLabel *lbContIndiciPers_, *lbContIndiciDetail_;
  QGroupBox* fraInfo_;
  QLineEdit *txtDenominazione_, *codIndiceMaster_, *codIndiceDetail_, *codPort_;
  QPushButton *SSC_InseriModifi_, *SSC_Seleziona_;
  QFrame* fraAttendi_;
  int numElementi = 0;
};

}  // namespace products::indices
