#pragma once
// The compact client card: the name picker of the portfolio, mandate, activity and appointment
// forms, which can also store a new name or change one on the spot, and delete a name that
// nothing refers to (double click on the grid).
//
// The caller's side, for a form whose public properties codNome, nome and cognome take the
// name (Portafo, Incarichi):
//   shell::state().formChiamante = "Portafo";           // and its own codNome emptied
//   forms::showModal("NominsMin");
//   // "Mem./Scelta" wrote codNome, nome (company: its name), cognome (company: "")
// For AttivitaIns and AgendaInsAppu the card writes codNomeScelto and nomeScelto instead.
// "Annulla" hands nothing back and sets codPortScelto to "99999"; the close box hands nothing
// back and changes no shared variable.
#include "clients/forms/SchedaNome.h"

namespace clients {

class NominsMin : public SchedaNome {
  Q_OBJECT
 public:
  explicit NominsMin(QWidget* parent = nullptr);

 public slots:
  void Form_Activate();
  void aggiornaGrid();
  void Grid1_DblClick();
  void modifi_Click();      // "Mem./Scelta"
  void SS_Rientro_Click();  // "Annulla"

 protected:
  void reject() override;
  void nomeCaricato() override;

 private:
  void restituisciNome();

  QPushButton *modifi_, *SS_Rientro_;
};

}  // namespace clients
