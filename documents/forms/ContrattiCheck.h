#pragma once
// The mandatory contract documents of one mandate. The mandate card writes the key into
// `txtkeyInca`, its heading into the frame `fraTipoDoc` and the opening date into
// `txtDataApertura`, then shows the window modally. Every activation lists the models still to
// file ("Non compilati") or all of them ("Tutti"), the contract documents filed, and the
// indicator `lbCheck` blinks every 500 ms: green when the set is complete, red otherwise.
// "Ins. Documento" files a document for the selected model (its model file, a picked file, or
// its PDF); the family's operations (FinestraDocumenti) work on the filed documents, the
// deletion with the mandate's state step (documents/Contratti.h).
#include "documents/forms/FinestraDocumenti.h"

class QGroupBox;
class QLabel;
class QRadioButton;
class QTimer;

namespace documents {

inline constexpr int kMaxContratti = 998;
inline const QString kStampaPdf = "Stampa direttamente in formato PDF";

class ContrattiCheck : public FinestraDocumenti {
  Q_OBJECT
 public:
  explicit ContrattiCheck(QWidget* parent = nullptr);

 public slots:
  void Form_Activate();
  void optFiltro_Click();
  void flxDocumento_Click();
  void Timer1_Timer();
  void SSCommand1_Click();  // "Rientra"
  void Cmalle_Click() override;
  void ceralle() override;
  void cancedoc() override;
  void caricaModelliObbligatori();
  void caricaDocumentiCompilati();
  void pulisciModelloScelto();

 public:
  int flagCompleto = 0;

 protected:
  QString codiceProprietario() const override;
  void clickColonna(int riga, int colonna) override;

 private:
  qint64 chiaveIncarico() const;
  void intestaGrigliaModelli();
  QLineEdit* txtkeyInca_;
  QLineEdit* txtDataApertura_;
  QLineEdit* cnom_;
  QLineEdit* txtKeyDoc_;
  QLineEdit* txtTipoDoc_;
  QLineEdit* nomeap_;
  QGroupBox* fraTipoDoc_;
  QRadioButton* optFiltro_[2];
  grid::FlexGrid* flxDocumento_;
  QLabel* lbContDoc_;
  QLabel* lbCheck_;
  QLabel* lbContAllegati_;
  QLabel* propri_;
  QTimer* Timer1_;
  QString prodocDocModello_;  // the number of the model's document being replaced
};

}  // namespace documents
