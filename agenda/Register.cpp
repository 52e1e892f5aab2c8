/*
 * Makes the agenda's windows known to the form registry by name and lists, as data, the controls
 * and members that they reach in other windows by name. The list starts from fixed rows, grows by
 * loops over name lists, and ends with rows taken from the refresh tables of Richiami.cpp. A
 * control or method renamed in a target window must be renamed here as well as in the code that
 * uses it, because these links are plain strings that no compiler checks.
 */
#include "agenda/Register.h"

#include "agenda/Richiami.h"
#include "agenda/forms/Agenda.h"
#include "agenda/forms/AgendaInsAppu.h"
#include "agenda/forms/AttivitaIns.h"
#include "agenda/forms/ElencoAttivita.h"
#include "agenda/forms/RigaPopup.h"
#include "agenda/forms/SchedaAgenda.h"
#include "agenda/forms/NotaForm.h"
#include "agenda/forms/TabAttivita.h"

namespace agenda {

// Registration stores only factories; a window is built when its factory runs. The names are the
// ones that forms::load, forms::show and forms::loaded are given elsewhere, so they must match
// exactly.
void registerForms() {
  forms::registerForm("Agenda", [] { return new Agenda; });
  forms::registerForm("AgendaInsAppu", [] { return new AgendaInsAppu; });
  forms::registerForm("TabAttivita", [] { return new TabAttivita; });
  // One class serves both note windows. What differs comes from the argument, which is evaluated
  // when the factory runs, not at registration.
  forms::registerForm("AgendaNote", [] { return new NotaForm(notaAppuntamento()); });
  forms::registerForm("AttivitaNote", [] { return new NotaForm(notaAttivita()); });
  // The activities, the agenda sheets and the row pop-up.
  forms::registerForm("AttivitaIns", [] { return new AttivitaIns; });
  forms::registerForm("Attivita", [] { return new ElencoAttivita; });
  // Again one class under two names: the sheet of a name and the sheet of a mandate are told apart
  // by their argument alone.
  forms::registerForm("AgendaAttivita", [] { return new SchedaAgenda(schedaNome()); });
  forms::registerForm("IncarichiAgendaAttivita", [] { return new SchedaAgenda(schedaIncarico()); });
  forms::registerForm("AgendaAttivitaPOPUP", [] { return new AgendaAttivitaPOPUP; });
}

// Each row gives the window that reaches out, the window reached and the control or member used. A
// true in fourth place marks a member that is called, such as InizializzaForm, and the number
// after it is its count of arguments: 1 for a refresh that takes the mandate key.
std::vector<forms::Seam> cuciture() {
  std::vector<forms::Seam> t = {
      // The pickers of the choosers.
      {"PannelloScelte", "ListNom", "codnome"},
      {"PannelloScelte", "ListInca", "txtIncarico"},
      {"PannelloScelte", "ListInca", "SSC_RicercaCod_Click", true},
      {"PannelloScelte", "IncarichiXNome", "codNome"},
      {"PannelloScelte", "IncarichiXNome", "lbNominativo"},
      {"PannelloScelte", "IncarichiXNome", "SSC_NewInca"},
      {"PannelloScelte", "IncarichiXNome", "ricercaIncarichi", true},
      {"PannelloScelte", "infoIncarico", "SSCodIncarico"},
      {"PannelloScelte", "infoIncarico", "caricaDati", true},
      {"PannelloScelte", "infoIncarico", "fraInfo"},
      {"TabAttivita", "AgendaInsAppu", "id3", false, 0, true},
      {"TabAttivita", "AgendaInsAppu", "id4", false, 0, true},
      {"TabAttivita", "AttivitaIns", "id3", false, 0, true},
      {"TabAttivita", "AttivitaIns", "id4", false, 0, true},
      // The list opens the dialog, the note and the row pop-up.
      {"Agenda", "AgendaInsAppu", "InizializzaForm", true},
      {"Agenda", "AgendaInsAppu", "lblCodNome"},
      {"Agenda", "AgendaInsAppu", "lbNome"},
      {"Agenda", "AgendaInsAppu", "txtKeyInca"},
      {"Agenda", "AgendaInsAppu", "lbCodInca"},
      {"Agenda", "AgendaInsAppu", "lblCodKey"},
      {"Agenda", "AgendaInsAppu", "visualizzaOrari", true},
      {"Agenda", "AgendaInsAppu", "optIncontro_1"},
      {"Agenda", "AgendaNote", "lblcodKey"},
      {"Agenda", "AgendaNote", "txtNote"},
      {"Agenda", "AgendaNote", "fraNote"},
      // The hand-over of an appointment to the activity dialog.
      {"AgendaInsAppu", "AttivitaIns", "keyAgenda", false, 0, true},
      {"AgendaInsAppu", "AttivitaIns", "id2", false, 0, true},
      {"AgendaInsAppu", "AttivitaIns", "txtDescrizione"},
      {"AgendaInsAppu", "AttivitaIns", "dtpData"},
      {"AgendaInsAppu", "AttivitaIns", "dtpOraDA"},
      {"AgendaInsAppu", "AttivitaIns", "dtpOraA"},
      {"AgendaInsAppu", "AttivitaIns", "lbDurata"},
      {"AgendaInsAppu", "AttivitaIns", "cbConsulenti"},
      {"AgendaInsAppu", "AttivitaIns", "lblCodNome"},
      {"AgendaInsAppu", "AttivitaIns", "lbNome"},
      {"AgendaInsAppu", "AttivitaIns", "txtKeyInca"},
      {"AgendaInsAppu", "AttivitaIns", "lbCodInca"},
      {"AgendaInsAppu", "AttivitaIns", "txtNote"},
      {"AgendaInsAppu", "AttivitaIns", "visualizzaOrari", true},
  };
  // These rows differ only in the control, so the loop needs just the names; a further control of
  // the pop-up that the list writes to is added here.
  for (const char* c : {"cmdModificaAttivitaAgenda", "txtFlagAttApp", "txtCodAppuAtt", "fraDescrizione", "txtDD",
                        "lbDescr", "txtCodAttivita", "txtCodTipoAtt", "txtCodInca", "cmdAnagraficaIncarico",
                        "txtIncontro", "txtCodNom", "cmdAnagraficaNome", "txtScheda", "cmdSchedaAgendaAttivita",
                        "txtCodConsu"})
    t.push_back({"Agenda", "AgendaAttivitaPOPUP", c});
  // The pop-up opens the entry dialogs, the cards and the sheets.
  for (const char* d : {"AgendaInsAppu", "AttivitaIns"}) {
    // Both entry dialogs must offer the same controls and members to the pop-up: six controls and
    // two calls for each dialog, 16 rows in all.
    for (const char* c : {"lblCodKey", "dtpData", "txtKeyInca", "lbCodInca", "optIncontro_0", "optIncontro_1"})
      t.push_back({"AgendaAttivitaPOPUP", d, c});
    for (const char* m : {"InizializzaForm", "visualizzaOrari"}) t.push_back({"AgendaAttivitaPOPUP", d, m, true});
  }
  t.push_back({"AgendaAttivitaPOPUP", "AgendaInsAppu", "SSC_InsAtt"});
  t.push_back({"AgendaAttivitaPOPUP", "AttivitaIns", "optSi"});
  t.push_back({"AgendaAttivitaPOPUP", "Nomins", "listanom"});
  t.push_back({"AgendaAttivitaPOPUP", "Nomins", "percod_Click", true});
  for (const char* c : {"lblcodNome", "lbNome", "lbTelefono", "lbCell", "lbEmail"})
    t.push_back({"AgendaAttivitaPOPUP", "AgendaAttivita", c});
  t.push_back({"AgendaAttivitaPOPUP", "AgendaAttivita", "caricaIncarichi", true});
  t.push_back({"AgendaAttivitaPOPUP", "IncarichiAgendaAttivita", "lbInfoIncarico"});
  t.push_back({"AgendaAttivitaPOPUP", "IncarichiAgendaAttivita", "codIncarico"});
  // The refreshes of the dialogs and notes.
  for (const auto* tabella : {&chiusuraAgendaInsAppu(), &memorizzazioneAgendaInsAppu(), &memorizzazioneAttivitaIns(), &chiusuraAttivitaIns(),
                              &chiusuraAgendaNote(), &chiusuraAttivitaNote()})
    for (const Richiamo& r : *tabella)
      for (const PassoRichiamo& p : r.passi)
        t.push_back(p.membro.isEmpty() ? forms::Seam{"richiamo", p.finestra, p.controllo}
                                       : forms::Seam{"richiamo", p.finestra, p.membro, true, p.conChiave ? 1 : 0});
  // The rows of the last loop have "richiamo" as their source instead of a window. An emptied
  // txtKeyInca of Agenda becomes {"richiamo", "Agenda", "txtKeyInca"}, and ricercaAgenda with its
  // key becomes {"richiamo", "AgendaAttivita", "ricercaAgenda", true, 1}. Steps shared by several
  // tables appear more than once. The deletion steps are not walked, as the AgendaAttivita row of
  // memorizzazioneAgendaInsAppu already brings in the same two calls.
  return t;
}

}  // namespace agenda
