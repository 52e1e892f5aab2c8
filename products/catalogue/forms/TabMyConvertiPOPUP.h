#pragma once
// The popup of a synonym's product: its ISIN to the clipboard, its manual values
// (`tabValoriUnitari` in product mode), its value card, the portfolios that hold it
// (`Anaporta`). `TabMyConverti` fills its fields before it shows it.
#include <QWidget>

class QLabel;
class QLineEdit;

namespace products {

class TabMyConvertiPOPUP : public QWidget {
  Q_OBJECT
 public:
  explicit TabMyConvertiPOPUP(QWidget* parent = nullptr);

 public slots:
  void cmdPulisciData_Click();
  void cmdInsValoriMan_Click();
  void cmdValoriProdotti_Click();
  void cmdVediPortPrd_Click();
  void cmdEsci_Click();

 private:
  qint64 chiave() const;
  QString testo(const char* nome) const;
};

}  // namespace products
