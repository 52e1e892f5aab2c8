#pragma once
// The advisors editor: the list of advisors with their typed order, insertion and
// modification through "Memorizza", deletion by double click, the link to the advisor's own
// name of the registry and the two footer notes of the prints.
#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace grid {
class FlexGrid;
}

namespace clients {

class SequenzaGriglia;
struct DatiConsulente;

class Consulente : public QWidget {
  Q_OBJECT
 public:
  explicit Consulente(QWidget* parent = nullptr);

 public slots:
  void Form_Activate();
  void Grid1_Click();
  void Grid1_DblClick();
  void Grid1_KeyPress(int keyAscii);
  void Grid1_LostFocus();
  void inmod_Click(int index);  // 1 "Inserimento", 2 "Modifica"
  void modifi_Click();          // "Memorizza"
  void ric_Click();             // "Lista/Rin."
  void SSCommand1_Click();      // "Rientra"
  void noteAsset_Click();       // "Asset"
  void SSC_NoteAltri_Click();   // "Altri"
  void SSC_Nascondi_Click();    // "Nascondi"
  void SSC_Ripristina_Click();  // "Ripristina"
  // Entry rules of the boxes.
  void fattu_LostFocus();
  bool lettere_Validate();  // false: the box keeps the focus
  void tarstu_LostFocus();
  void tarfu_LostFocus();
  void danas_LostFocus();
  void Cogno_LostFocus();

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void caricaListaConsulenti();
  void pulisciCampiConsulente();
  void azzeraGriglia();
  void mostraNomeAnagrafico(long cnom);
  void impostaModo(int index);
  DatiConsulente datiImmessi() const;
  bool tastoTariffa(QLineEdit* box, QKeyEvent* k);

  grid::FlexGrid* Grid1_;
  QLineEdit* codstu_;
  QLineEdit* costu_;
  QLineEdit* fustu_;
  QLineEdit* agga_;
  QLineEdit* tarstu_;
  QLineEdit* tarfu_;
  QLineEdit* fattu_;
  QLineEdit* lettere_;
  QLineEdit* txtFirma_;
  QComboBox* prati_;
  QRadioButton* inmod1_;
  QRadioButton* inmod2_;
  QPushButton* noteAsset_;
  QPushButton* SSC_NoteAltri_;
  QLabel* code_;
  QLineEdit* Cogno_;
  QLineEdit* nome_;
  QLineEdit* danas_;
  QLineEdit* fisc_;
  QLineEdit* piva_;
  QLineEdit* indi_;
  QLineEdit* citta_;
  QLineEdit* cap_;
  QLineEdit* tele_;
  QLineEdit* fax_;
  QLineEdit* ACTI_;
  QGroupBox* fraNote_;
  QPlainTextEdit* txtNotaAsset_;
  QPlainTextEdit* txtNotaAltri_;
  QPushButton* SSC_Nascondi_;
  QPushButton* SSC_Ripristina_;
  QPushButton* modifi_;
  QPushButton* ric_;
  QPushButton* SSCommand1_;
  QLabel* nure_;
  SequenzaGriglia* sequenza_;
};

}  // namespace clients
