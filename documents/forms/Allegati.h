#pragma once
// The documents of one owner: the client, portfolio and mandate cards write the heading
// `nunome`, the owner's title `propri` and the owner code `cnom`, then show the window; every
// activation lists that owner's documents by number (998 at most). The operations are the
// family's (FinestraDocumenti): a click outside the date and title opens the document.
#include "documents/forms/FinestraDocumenti.h"

class QLabel;

namespace documents {

inline constexpr int kMaxAllegati = 998;

class Allegati : public FinestraDocumenti {
  Q_OBJECT
 public:
  explicit Allegati(QWidget* parent = nullptr);

 public slots:
  void Form_Activate();
  void SSCommand1_Click();  // "Rientra"

 protected:
  QString codiceProprietario() const override;
  void clickColonna(int riga, int colonna) override;

 private:
  void caricaAllegati();
  QLabel* nunome_;
  QLabel* propri_;
  QLineEdit* cnom_;
};

}  // namespace documents
