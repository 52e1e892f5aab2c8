#pragma once
// One mandate shown read-only (`infoIncarico`), with its clients; a click on a client hands
// it back in codNomeScelto and nomeScelto and closes the view.
//
// The callers (the "V" buttons of the portfolio, appointment and activity forms, and their name
// search buttons while a mandate is set): the view loaded, the key written into
// `SSCodIncarico`, keyIncaricoCorrente set to it, `caricaDati` called, the frame `fraInfo`
// titled "Dati dell'Incarico: " with the title in double quotes, then shown modally. Leaving
// by "Rientra" (`cmannu`) or the close box leaves the picked name as it was.
#include <QDialog>

class QGroupBox;
class QLabel;
class QPlainTextEdit;

namespace grid {
class FlexGrid;
}

namespace mandates {

class InfoIncarico : public QDialog {
  Q_OBJECT
 public:
  explicit InfoIncarico(QWidget* parent = nullptr);

 public slots:
  void caricaDati();
  void Form_Activate();  // lists the clients of the mandate in SSCodIncarico
  void gridNomi_Click();
  void cmdVediNote_Click();
  void cmdNascondiNote_Click();
  void cmannu_Click();

 private:
  QLabel* valore(const char* nome);

  QGroupBox *fraInfo_, *fraNote_;
  QLabel* SSCodIncarico_;
  QPlainTextEdit* txtDescrizioneOggetto_;
  grid::FlexGrid* gridNomi_;
  QLabel* lblNomiCont_;
};

}  // namespace mandates
