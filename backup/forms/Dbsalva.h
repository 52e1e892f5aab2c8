#pragma once
// The saved copies of this workstation, offered when the start cannot open the main database:
// the user picks one and "Sostituisci" puts it in place of the main database, then the
// program ends for a fresh start on it. "RIENTRO" goes back to the start's choices.
#include <QDialog>
#include <QStringList>
#include <vector>

class QLineEdit;
class QTreeWidget;

namespace backup {

class Dbsalva : public QDialog {
  Q_OBJECT
 public:
  explicit Dbsalva(QWidget* parent = nullptr);

 public slots:
  void ListView1_Click();               // the row clicked: its path into persel
  void ListView1_ColumnClick(int col);  // sorts on the column as text, each click the other way
  void SSCommand1_Click();              // "Sostituisci"
  void Annulla_Click();                 // "RIENTRO"

 private:
  QTreeWidget* ListView1_ = nullptr;
  QLineEdit* persel_ = nullptr;
  std::vector<QStringList> righe_;
  bool crescente_ = true;  // the direction of the last sort (ascending before the first)
};

}  // namespace backup
