#pragma once
// The note editor of a proposal: the note of the header (formChiamante "TESTATA", notaTestata)
// or of an element ("ELEMENTO", notaElemento). It works on the shared variable only; the
// proposal view puts the note back into its grid and stores it with the proposal. Opened
// modally through the registry: the opener sets the variable, formChiamante and the caption.
#include <QDialog>

class QPlainTextEdit;

namespace allocation {

class AssetNote : public QDialog {
  Q_OBJECT
 public:
  explicit AssetNote(QWidget* parent = nullptr);

 public slots:
  void Form_Activate();
  void SSC_MemorizzaNota_Click();  // "Inserisci  Nota"
  void SSC_CancNota_Click();       // "Cancella Nota"
  void SSCommand1_Click();         // "Rientra"

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  QString* notaDelModo() const;  // the variable formChiamante names, nullptr for any other mode
  QPlainTextEdit* txtNote_;
};

}  // namespace allocation
