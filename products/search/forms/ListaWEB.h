#pragma once
// The web pages of a product. The caller writes the product's description into the caption of
// `fraDati` and its ISIN into `txtIsin`, calls riempiListWEB with the key and shows the dialog
// modally; the marked pages open in the default browser.
#include <QDialog>
#include <array>

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace products {

class ListaWEB : public QDialog {
  Q_OBJECT
 public:
  explicit ListaWEB(QWidget* parent = nullptr);

 public slots:
  void riempiListWEB(qint64 key);
  void SSC_Vai_Click();
  void cmannu_Click();

 private:
  QGroupBox* fraDati_;
  QLineEdit* txtIsin_;
  QListWidget* lstWEB_;
  QPushButton *SSC_Vai_, *cmannu_;
  std::array<QString, 8> indirizzi_;  // by link kind; 5 is not used
};

}  // namespace products
