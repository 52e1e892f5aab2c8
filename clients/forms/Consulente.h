#pragma once
// The advisors editor: the list of advisors with their typed order, insertion and
// modification through "Memorizza", deletion by double click, the link to the advisor's own
// name of the registry and the two footer notes of the prints.
#include "platform/forms/CodeTableEditor.h"

class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;

namespace clients {

struct DatiConsulente;

class Consulente : public forms::CodeTableEditor {
  Q_OBJECT
 public:
  explicit Consulente(QWidget* parent = nullptr);

  void ric_Click() override;  // "Lista/Rin.": also puts the focus on the name

 public slots:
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
  bool eventFilter(QObject* watched, QEvent* event) override;
  void loadList() override;  // the order column drawn as a fixed one
  void clearEntry() override;
  void modeChosen(int index) override;
  void rowClicked(int row) override;
  void deleteRow(int row) override;
  void store(bool inserimento) override;

 private:
  bool modificaAccettata(const DatiConsulente& d);
  void inserisci(const DatiConsulente& d);
  void modifica(const DatiConsulente& d);
  void mostraNomeAnagrafico(long cnom);
  DatiConsulente datiImmessi() const;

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
};

}  // namespace clients
