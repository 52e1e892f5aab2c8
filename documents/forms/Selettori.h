#pragma once
// The file picker `Altralle` (the file to attach; mode "D" documents, "M" models, each
// remembering its last folder in shell::state().ultimoPercorso / ultimoModello) and the folder
// picker `Copydoc` (the folder and name of a copy taken out of the archive). Both stand on
// forms::ListeFile, show their choice in `LabPath` and hand it back in documents::state():
// `percorsoScelto` (empty: nothing chosen, emptied when the picker is made) and, for the folder
// picker, `nomeFileScelto`, the text of `Nocopy`.
//
//   QWidget* p = forms::load("Altralle");
//   forms::setControlText(p, "Prove", "D");
//   forms::showModal("Altralle");
//   if (!documents::state().percorsoScelto.isEmpty()) ...
#include <QDialog>

class QLabel;
class QLineEdit;

namespace forms {
class ListeFile;
}

namespace documents {

class Altralle : public QDialog {
  Q_OBJECT
 public:
  explicit Altralle(QWidget* parent = nullptr);

 public slots:
  void Form_Activate();     // the start folder of the mode
  void SSCommand2_Click();  // "Memorizza"
  void SSCommand1_Click();  // "Annulla"

 private:
  forms::ListeFile* liste_;
  QLineEdit* Prove_;
  QLabel* LabPath_;
  bool avviato_ = false;
};

class Copydoc : public QDialog {
  Q_OBJECT
 public:
  explicit Copydoc(QWidget* parent = nullptr);

 public slots:
  void SSCommand2_Click();  // "Memorizza"
  void SSCommand1_Click();  // "Annulla"
  void men_Click();         // "&Menu": the main menu, nothing chosen

 private:
  forms::ListeFile* liste_;
  QLineEdit* Nocopy_;
  QLabel* LabPath_;
};

}  // namespace documents
