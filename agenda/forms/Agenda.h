#pragma once
// The appointments list: an advisor's appointments of a period, filtered by name, mandate,
// type, code, meeting kind and the row filter (agenda/Periodo.h, agenda/Appuntamenti.h). Its
// public `ricerca` is the refresh the entry dialogs and sheets call by name.
#include <QWidget>

class QDateEdit;
class QLabel;
class QRadioButton;
class QWidget;

namespace grid {
class FlexGrid;
}
namespace shell {
class MenuNavigazione;
}

namespace agenda {

class PannelloScelte;
enum class TipoPeriodo;

class Agenda : public QWidget {
  Q_OBJECT
 public:
  explicit Agenda(QWidget* parent = nullptr);

 public slots:
  void gridAgenda();
  void cambio_data();
  void ricerca();
  void riempiCombo();
  void opt_Tempi_Click(int indice);
  void UpDown1_Click(int verso);
  void UpDown2_Click(int verso);
  void UpDown3_Click(int verso);
  void SSC_InseriAppu_Click();
  void flxGridAgenda_Click();
  void help_Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void costruisci();
  void dtpDataDA_LostFocus();
  TipoPeriodo tipoPeriodo() const;
  void giorni();
  void apriNota(int riga);
  void apriPopup(int riga);

  shell::MenuNavigazione* menu_ = nullptr;
  PannelloScelte* scelte_ = nullptr;
  QDateEdit *dtpDataDA_ = nullptr, *dtpDataA_ = nullptr;
  QLabel *gioda_ = nullptr, *gioa_ = nullptr, *lblCodKey_ = nullptr, *lblCont_ = nullptr;
  QRadioButton* opt_Tempi_[5] = {};
  QWidget *UpDown2_ = nullptr, *UpDown3_ = nullptr;
  grid::FlexGrid* flxGridAgenda_ = nullptr;
  bool inCambio_ = false;
};

}  // namespace agenda
