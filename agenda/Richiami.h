#pragma once
// The caller refresh of the entry dialogs and note forms of appointments and activities, as
// data: each table maps the name of the form that opened the dialog (registered when it opened,
// or read from formChiamante when the dialog stores or a note closes) to the steps that bring
// that form's lists up to date. A step reaches a window only while it is open
// (forms::loaded): a window that is not open is neither created nor shown, and the step is
// skipped. Names match exactly, case included; a name without a row refreshes nothing.
//
//   aggiornaChiamante(chiusuraAgendaInsAppu(), "Agenda", {})   // the list's txtKeyInca emptied, then ricerca
//   aggiornaChiamante(chiusuraAgendaInsAppu(), "AgendaAttivita", {7})  // the sheet's ricercaAgenda(7)
//
// Window-free: the windows are reached by name through the form registry only.
#include <QString>
#include <vector>

namespace agenda {

struct PassoRichiamo {
  QString finestra;         // the window reached
  QString membro;           // a public member called, or "" for a control written
  bool conChiave = false;   // the member takes the mandate key
  QString controllo = {};   // a control emptied (membro "") or written (with `testo`)
  enum class Testo { Vuoto, IncaricoSelezionato } testo = Testo::Vuoto;
  bool soloConIncarico = false;  // the step runs only with a mandate key other than 0
};

struct Richiamo {
  QString nome;  // the registered (or current) caller name
  std::vector<PassoRichiamo> passi;
};

// What the dialog knows when it refreshes.
struct ContestoRichiamo {
  qint64 keyIncarico = 0;  // numeric value of the dialog's txtKeyInca (lbcodinca for a note)
  QString testoIncarico;   // the dialog's lbCodInca
};

// AgendaInsAppu when it closes (by the registered caller) and when it stores (by formChiamante).
const std::vector<Richiamo>& chiusuraAgendaInsAppu();
const std::vector<Richiamo>& memorizzazioneAgendaInsAppu();
// The steps of a deletion, whoever opened the dialog: the sheet of a name.
const std::vector<PassoRichiamo>& eliminazioneAgendaInsAppu();
// AttivitaIns when it stores, by formChiamante at that moment.
const std::vector<Richiamo>& memorizzazioneAttivitaIns();
// AttivitaIns when it closes, by the registered caller ("" for an opening that did not register).
const std::vector<Richiamo>& chiusuraAttivitaIns();
// The note forms when they close, by formChiamante at that moment.
const std::vector<Richiamo>& chiusuraAgendaNote();
const std::vector<Richiamo>& chiusuraAttivitaNote();

// Runs the steps of the row named `nome`; returns how many steps reached an open window.
int aggiornaChiamante(const std::vector<Richiamo>& tabella, const QString& nome, const ContestoRichiamo& contesto);
int eseguiPassi(const std::vector<PassoRichiamo>& passi, const ContestoRichiamo& contesto);

}  // namespace agenda
