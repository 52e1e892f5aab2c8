/*
 * Holds the refresh tables and the small interpreter that runs them. aggiornaChiamante picks the
 * row of the caller's name and hands its steps to eseguiPassi, which finds each window and either
 * writes a control or calls a member. The tables are built once, at first use, and returned by
 * reference.
 */
#include "agenda/Richiami.h"

#include "platform/forms/Forms.h"

namespace agenda {
namespace {

using T = PassoRichiamo::Testo;

PassoRichiamo chiama(const QString& finestra, const QString& membro, bool conChiave) {
  return {finestra, membro, conChiave};
}
// The empty membro is what makes eseguiPassi write instead of call; testo stays Vuoto, so an empty
// string is written.
PassoRichiamo svuota(const QString& finestra, const QString& controllo) {
  PassoRichiamo p{finestra, QString()};
  p.controllo = controllo;
  return p;
}
// Without a mandate this step is skipped, so the label keeps the text it has.
PassoRichiamo incaricoSelezionato() {
  PassoRichiamo p{"AgendaAttivita", QString()};
  p.controllo = "lbInfoIncarico";
  p.testo = T::IncaricoSelezionato;
  p.soloConIncarico = true;
  return p;
}

}  // namespace

const std::vector<Richiamo>& chiusuraAgendaInsAppu() {
  static const std::vector<Richiamo> t = {
      {"IncarichiAgendaAttivita", {chiama("IncarichiAgendaAttivita", "ricercaAgenda", false)}},
      {"AgendaAttivita", {chiama("AgendaAttivita", "ricercaAgenda", true)}},
      {"Agenda", {svuota("Agenda", "txtKeyInca"), chiama("Agenda", "ricerca", false)}},
  };
  return t;
}

const std::vector<Richiamo>& memorizzazioneAgendaInsAppu() {
  static const std::vector<Richiamo> t = {
      {"AgendaAttivita",
       {incaricoSelezionato(), chiama("AgendaAttivita", "ricercaAgenda", true),
        chiama("AgendaAttivita", "ricercaAttivita", true)}},
      {"Agenda", {chiama("Agenda", "ricerca", false)}},
  };
  return t;
}

// A plain list of steps, not a table: it goes straight to eseguiPassi, with no caller name to look
// up.
const std::vector<PassoRichiamo>& eliminazioneAgendaInsAppu() {
  static const std::vector<PassoRichiamo> p = {chiama("AgendaAttivita", "ricercaAgenda", true),
                                               chiama("AgendaAttivita", "ricercaAttivita", true)};
  return p;
}

const std::vector<Richiamo>& memorizzazioneAttivitaIns() {
  static const std::vector<Richiamo> t = {
      {"AgendaAttivita",
       {incaricoSelezionato(), chiama("AgendaAttivita", "ricercaAgenda", true),
        chiama("AgendaAttivita", "ricercaAttivita", true)}},
      {"Attivita", {chiama("Attivita", "ricerca", false)}},
  };
  return t;
}

// The row named "" is matched like the others, by an empty caller name, and brings both lists of
// the sheet up to date.
const std::vector<Richiamo>& chiusuraAttivitaIns() {
  static const std::vector<Richiamo> t = {
      {"Agenda", {chiama("Agenda", "ricerca", false)}},
      {"AgendaAttivita", {chiama("AgendaAttivita", "ricercaAttivita", true)}},
      {"Attivita", {svuota("Attivita", "txtKeyInca"), chiama("Attivita", "ricerca", false)}},
      {"", {chiama("AgendaAttivita", "ricercaAttivita", true), chiama("AgendaAttivita", "ricercaAgenda", true)}},
  };
  return t;
}

// The caller is Agenda but the window reached is the sheet; the list itself searches again in
// Agenda::apriNota.
const std::vector<Richiamo>& chiusuraAgendaNote() {
  static const std::vector<Richiamo> t = {{"Agenda", {chiama("AgendaAttivita", "ricercaAgenda", true)}}};
  return t;
}

const std::vector<Richiamo>& chiusuraAttivitaNote() {
  static const std::vector<Richiamo> t = {{"Attivita", {chiama("AgendaAttivita", "ricercaAttivita", true)}}};
  return t;
}

// Steps run in order, and one that is skipped does not stop the next. With the AgendaAttivita row
// of memorizzazioneAgendaInsAppu and the sheet open, key 7 runs three steps and returns 3; key 0
// skips the label and returns 2.
int eseguiPassi(const std::vector<PassoRichiamo>& passi, const ContestoRichiamo& contesto) {
  int eseguiti = 0;
  for (const PassoRichiamo& p : passi) {
    if (p.soloConIncarico && contesto.keyIncarico == 0) continue;
    // Looked up again for each step, so no window pointer is kept from one step to the next.
    QWidget* w = forms::loaded(p.finestra);
    if (!w) continue;
    if (p.membro.isEmpty()) {
      const QString testo = p.testo == T::IncaricoSelezionato
                                ? "Incarico Selezionato: \"" + contesto.testoIncarico + "\""
                                : QString();
      forms::setControlText(w, p.controllo, testo);
    } else if (p.conChiave) {
      forms::call(w, p.membro, {contesto.keyIncarico});
    } else {
      forms::call(w, p.membro);
    }
    ++eseguiti;
  }
  return eseguiti;
}

// The first row with that name wins; 0 means either no such row or no step that reached a window.
int aggiornaChiamante(const std::vector<Richiamo>& tabella, const QString& nome, const ContestoRichiamo& contesto) {
  for (const Richiamo& r : tabella)
    if (r.nome == nome) return eseguiPassi(r.passi, contesto);
  return 0;
}

}  // namespace agenda
