#pragma once
// The activities list (registered as "Attivita"): an advisor's activities of a period, filtered
// by name, type, code, mandate, meeting kind and the row filter, each valued at the advisor's
// hourly rate, with the totals of time, fees and expenses (agenda/AttivitaSvolte.h). Its public
// `ricerca` is the refresh the activity dialog calls by name.
#include <QWidget>

class QDateEdit;
class QLabel;
class QLineEdit;

namespace grid {
class FlexGrid;
}
namespace shell {
class MenuNavigazione;
}

namespace agenda {

class PannelloScelte;

class ElencoAttivita : public QWidget {
  Q_OBJECT
 public:
  explicit ElencoAttivita(QWidget* parent = nullptr);

 public slots:
  void cambio_data();
  void cambio_data2();
  void ricerca();
  void riempiCombo();
  void impostaGrigliaAttivita();
  void UpDown1_Click(int verso);
  void UpDown3_Click(int verso);
  void SSC_InseriAtt_Click();
  void flxGridAtt_Click();
  void help_Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void apriNota(int riga);
  void apriPopup(int riga);

  shell::MenuNavigazione* menu_ = nullptr;
  PannelloScelte* scelte_ = nullptr;
  QDateEdit *dtpDataDA_ = nullptr, *dtpDataA_ = nullptr;
  QLabel *gioda_ = nullptr, *gioa_ = nullptr, *lblCodKey_ = nullptr, *lblContAttivita_ = nullptr;
  QLineEdit *txtTotMin_ = nullptr, *txtValorizzazioneTot_ = nullptr, *txtAnticipazioniTot_ = nullptr,
            *txtSpeseTot_ = nullptr, *txtTotale_ = nullptr;
  grid::FlexGrid* flxGridAtt_ = nullptr;
  bool inCambio_ = false;
};

}  // namespace agenda
