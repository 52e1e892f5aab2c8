#pragma once
// The product swap: the origin and the destination chosen through the product picker ("R"),
// cleared ("P") or shown on the product card ("V"); the uses of the origin listed; "Avvia"
// asks, naming both products, and replaces the origin by the destination in the stored
// records, then tells whether it was done or nothing was written.
#include <QWidget>

class QLabel;
class QLineEdit;

namespace grid {
class FlexGrid;
}

namespace products {

class scambioProdotti : public QWidget {
  Q_OBJECT
 public:
  explicit scambioProdotti(QWidget* parent = nullptr);

 public slots:
  void Form_Activate();
  void gridRecord();
  void cmdTrovaFondiOrigine_Click();
  void cmdTrovaFondiDestinazione_Click();
  void cmdPulisciOrigine_Click();
  void cmdPulisciDestinazione_Click();
  void cmdValoriProdottiOrigine_Click();
  void cmdValoriProdottiDestinazione_Click();
  void SSC_Avvia_Click();
  void cmdRientra_Click();

 private:
  struct Lato {
    QLineEdit* codice;
    QLineEdit* descrizione;
  };
  void scegli(const Lato& lato, bool origine);
  void pulisci(const Lato& lato, bool origine);
  void scheda(const Lato& lato);
  void contaRecordOrigine();
  void pulisciGrigliaRecord();

  Lato origine_{}, destinazione_{};
  grid::FlexGrid* flxRecord_;
  QLabel* lbCont_;
};

}  // namespace products
