#pragma once
// The quick insert of a municipality, opened by the picker: it stores the new row under the
// next numeric code, leaves "0000" in valoreRitorno ("8888" after "Annulla") and writes the
// new name into the picker's search box.
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace clients {

class Comins : public QDialog {
  Q_OBJECT
 public:
  explicit Comins(QWidget* parent = nullptr);

 public slots:
  void modifi_Click();  // "Inserisci"
  void Cmprat_Click();  // "Annulla"

 private:
  QLineEdit* citta_;
  QLineEdit* prov_;
  QLineEdit* cap_;
  QLineEdit* codista_;
  QLineEdit* Codcomux_;
};

}  // namespace clients
