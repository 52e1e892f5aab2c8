#pragma once
// The municipalities editor: searches by initials, province or tax-code code, insertion and
// modification of municipalities, and the decoder of a tax code's characters 7-15.
#include <QWidget>
#include <vector>

#include "clients/Comuni.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace grid {
class FlexGrid;
}

namespace clients {

class Comuni : public QWidget {
  Q_OBJECT
 public:
  explicit Comuni(QWidget* parent = nullptr);

 public slots:
  void Form_Activate();
  void gri1();                  // widths and headings of the list
  void dinom_Click(int index);  // mode: 1 "Inserimento", 2 "Modifica"
  void inmod_Click(int index);  // search: 1 "Iniziali", 2 "Provincia", 3 "Codice"
  void ric_Click();             // "Ricerca"
  void modifi_Click();          // "Memorizza"
  void SSCommand2_Click();      // "Rientro"
  void SSCommand1_Click();      // the decoder's "Ricerca"
  void Grid1_Click();

 private:
  void pulisciCampi();
  void pulisciGriglia();
  void cercaPerIniziali();
  void cercaPerProvincia();
  void cercaPerCodice();
  void mostraElenco(const std::vector<Comune>& elenco, const QString& messaggioVuoto);
  void inserisciComune();
  void modificaComune();
  QString codiceRegione();
  void coloraRicerca();

  QLineEdit* codi_;
  QLineEdit* Comune_;
  QLineEdit* prv_;
  QLineEdit* cap_;
  QLineEdit* codista_;
  QLineEdit* Codcomux_;
  QLineEdit* listanom_;
  QRadioButton* dinom_[3] = {};
  QRadioButton* inmod_[4] = {};
  QGroupBox* fraTipoRicerca_;
  grid::FlexGrid* Grid1_;
  QPushButton* ric_;
  QPushButton* modifi_;
  QPushButton* SSCommand2_;
  QPushButton* SSCommand1_;
  QLineEdit* anno_;
  QLineEdit* luogo_;
  QLabel* lblSfondo_;
};

}  // namespace clients
