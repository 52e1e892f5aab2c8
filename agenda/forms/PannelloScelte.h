#pragma once
// The choosers the agenda forms carry (advisor, place, type and code lists, the name and mandate
// pickers, and in the dialogs the meeting kind and the activity-code button "I"), one panel
// placed by the appointments list, the appointment dialog, and the activities' list and dialog.
// What sets the four copies apart is the table of agenda/Scelte.h.
//
//   auto* scelte = new agenda::PannelloScelte(this, agenda::Modulo::AgendaInsAppu);
//   layout->addWidget(scelte);
//   scelte->riempiCombo();            // at the form's load
//   scelte->consulente()              // the advisor chosen, nullopt when the list is empty
//
// The pickers are other subsystems' windows, opened by name (ListNom, NominsMin, ListInca,
// IncarichiXNome, infoIncarico); they hand their choice back through codNomeScelto/nomeScelto
// and keyIncaricoCorrente, which the panel copies into its own controls. "I" opens a modal
// editor of the types and codes of its own and selects the type `id4` and code `id3` it hands
// back into the form's public variables: a code that is not among the handed-back type's codes
// leaves the type's first code chosen.
#include <QWidget>
#include <optional>

#include "agenda/Scelte.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace agenda {

class PannelloScelte : public QWidget {
  Q_OBJECT
 public:
  PannelloScelte(QWidget* form, Modulo modulo);

  const VarianteScelte& variante() const { return v_; }

  void riempiCombo();
  void cbTipoAttivita_Click();  // the code list refilled for the type chosen

  // Name and mandate pickers ("R", "P", "V") and the activity-code button "I".
  void nomeR();
  void nomeP();
  void incaricoR();
  void incaricoP();
  void infoIncarico();
  void cercaAttivita();

  // What the form reads: the item data of the entry chosen (nullopt when none is chosen; the
  // empty entry of the lists is 0).
  std::optional<qint64> consulente() const;
  std::optional<qint64> luogo() const;
  std::optional<qint64> tipo() const;
  std::optional<qint64> codice() const;
  QString testoTipo() const;
  QString testoCodice() const;
  qint64 codNome() const;      // the number lblCodice / lblCodNome begins with, 0 for none
  qint64 keyIncarico() const;  // the number txtKeyInca begins with, 0 for none
  QString testoNome() const;   // txtRicercaPortNom / lbNome
  QString codiceNomeTesto() const;  // lblCodice / lblCodNome as it stands

  // Selections a form makes: the entry with that item data (the current one tested first).
  void selezionaConsulente(qint64 cod);
  void selezionaLuogo(qint64 cod);
  void selezionaTipo(qint64 key);  // refills the codes
  void selezionaCodice(qint64 key);
  void impostaNome(const QString& codice, const QString& testo);
  void impostaIncarico(const QString& key, const QString& testo);
  // Dialogs: the meeting-kind options enabled with a mandate; without one disabled and "No".
  void opzioniSecondoIncarico(bool scegliNo);
  // Which meeting kind is chosen: 1 "Sì", 0 "No", -1 neither.
  int incontro() const;
  void impostaIncontro(int indice);  // 0 "Sì", 1 "No"

  QComboBox *cbConsulenti = nullptr, *cbDove = nullptr, *cbTipoAttivita = nullptr, *cbAttivita = nullptr;
  QComboBox *cbIncontriObbl = nullptr, *cbFiltro = nullptr;
  QLineEdit* txtRicercaPortNom = nullptr;
  QLabel *lblCodice = nullptr, *lbNome = nullptr, *lblCodNome = nullptr;
  QLineEdit* txtKeyInca = nullptr;
  QLabel* lbCodInca = nullptr;
  QPushButton *cmdNome = nullptr, *cmdPulisciNome = nullptr, *cmdListaInca = nullptr, *cmdPulisci2 = nullptr;
  QPushButton *cmdInfoInca = nullptr, *cmdCercaAttivita = nullptr;
  QGroupBox* fraIncontro = nullptr;
  QRadioButton* optIncontro[2] = {nullptr, nullptr};

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void costruisci();
  void riempiTipi();
  void mostraSchedaIncarico();  // visualizzaInfoIncarico
  QLabel* etichettaCodiceNome() const { return v_.lista ? lblCodice : lblCodNome; }

  QWidget* form_;
  const VarianteScelte& v_;
};

}  // namespace agenda
