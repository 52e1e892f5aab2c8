#pragma once
// The editor of the contract document types and their models (documents/ModelliContratto.h),
// opened by the general-tables hub. Types are listed, inserted (each with a first model "NON
// DEFINITO") and renamed; the models of the selected type are listed, inserted, renamed,
// given their file in the path frame `fraPath` and deleted when the edition, their type and
// the mandates' documents allow it. Both lists take a typed order in their "Sequ." column,
// stored by "Lista/Rin." and renumbered in tens by every load.
#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace forms {
class ListeFile;
}
namespace grid {
class FlexGrid;
}

namespace documents {

class TabDocContratto : public QWidget {
  Q_OBJECT
 public:
  explicit TabDocContratto(QWidget* parent = nullptr);

 public slots:
  void Form_Activate();
  void flxTipoDocumento_Click();
  void flxDocumento_Click();
  void flxDocumento_DblClick();
  void flxTipoDocumento_KeyPress(int keyAscii);
  void flxDocumento_KeyPress(int keyAscii);
  void SSC_InseriModifiTipoDoc_Click();
  void SSC_InseriModifiDoc_Click();
  void SSC_ListaRinTipoDoc_Click();
  void SSC_ListaRinDoc_Click();
  void SSC_PulisciTipoDoc_Click();
  void SSC_PulisciDoc_Click();
  void SSC_Path_Click();
  void cmdNascondi_Click();
  void cmannu_Click();

 public:
  bool flagModificaTipoDoc = false;
  bool flagModificaDoc = false;
  int rigaTipoDoc = 0, colTipoDoc = 0, rigaDoc = 0, colDoc = 0, numDocumenti = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void caricaTipiDocumento();
  void caricaModelliContratto();
  void pulisciCampiTipoDoc();
  void pulisciCampiDoc();
  void inserisciDoc(bool conMessaggio);
  void File1_Click(const QString& nome);
  grid::FlexGrid* flxTipoDocumento_;
  grid::FlexGrid* flxDocumento_;
  QLineEdit *txtCodTipoDoc_, *txtDescrTipoDoc_, *txtCodDoc_, *txtDescrDoc_, *txtNomefile_;
  QLabel* lbPath_;
  QGroupBox *fraTipoDoc_, *fraDocumenti_, *fraPath_;
  QPushButton *SSC_InseriModifiTipoDoc_, *SSC_InseriModifiDoc_;
  forms::ListeFile* liste_;
};

}  // namespace documents
