#pragma once
// The editor of the activity types and codes: the hub "Attività" shows its shared instance
// (registered as "TabAttivita"); the activity-code button "I" of the entry dialogs opens one of
// its own, modal (apriPerScelta). When it closes, whatever closed it, it hands the last selected
// type and code back into the public variables id4 and id3 of the dialog named by
// formChiamante ("AgendaInsAppu" or "AttivitaIns"; 0 for nothing selected).
//
// The rules and the writes are agenda/Codici.h's; this window fills and reads its controls.
#include <QDialog>
#include <functional>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace agenda {

class TabAttivita : public QDialog {
  Q_OBJECT
 public:
  explicit TabAttivita(QWidget* parent = nullptr);
  // A new instance shown modally for the dialog named by formChiamante; returns once it closed.
  static void apriPerScelta();

  qint64 keyTipoSelezionato = 0;
  qint64 keyAttivitaSelezionata = 0;

 public slots:
  void gridTipoAttivita();
  void gridAttivita();
  void cmannu_Click();
  void SSC_InseriModifiTipoAtt_Click();
  void SSC_ListaRinTipoAtt_Click();
  void SSC_PulisciTipoAtt_Click();
  void SSC_InseriModifiAtt_Click();
  void SSC_ListaRinAtt_Click();
  void SSC_PulisciAtt_Click();
  void flxTipoAttivita_Click();
  void flxAttivita_Click();
  void flxTipoAttivita_DblClick();
  void flxAttivita_DblClick();

 protected:
  void done(int r) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Form_Activate();
  void riempiGrigliaTipi();
  void riempiGrigliaAttivita();
  void memorizzaSequenza(bool tipi);
  void inserisciTipo();
  void inserisciAttivita();
  void modificaTipo();
  void modificaAttivita();
  bool modifica(QLineEdit* chiave, const std::function<bool(qint64)>& scrivi);
  void pulisciTipo();
  void pulisciAttivita();
  void modoTipo(bool modifica);
  void modoAttivita(bool modifica);
  void restituisci();

  grid::FlexGrid *flxTipoAttivita_ = nullptr, *flxAttivita_ = nullptr;
  QLineEdit *txtCodTipoAtt_ = nullptr, *txtDescrTipoAtt_ = nullptr, *txtCodAtt_ = nullptr, *txtDescrAtt_ = nullptr;
  QPushButton *SSC_InseriModifiTipoAtt_ = nullptr, *SSC_InseriModifiAtt_ = nullptr;
  bool modificaTipo_ = false, modificaAtt_ = false;
  // Last click on each grid, and the rows of the last listing.
  int colTipi_ = 0, rigaTipi_ = 0, colAtt_ = 0, rigaAtt_ = 0;
  int numTipi_ = 0, numAtt_ = 0;
  bool restituito_ = false;
};

}  // namespace agenda
