/*
 * Holds the fixed table of differences between the four choosers and the entries of two of their
 * lists.
 */
#include "agenda/Scelte.h"

namespace agenda {

// The values are given by position, in the order of the fields of VarianteScelte. A bool added in
// the middle of the struct would shift the ones after it and still compile, so the four rows must
// change together with it. The rows are static, so the reference returned stays valid.
const VarianteScelte& varianteScelte(Modulo m) {
  static const QStringList listeTutte = {"cbConsulenti", "cbTipoAttivita", "cbAttivita", "cbIncontriObbl", "cbFiltro"};
  static const VarianteScelte agenda = {
      "Agenda", true, true, false, true, true, false, true, false, false,
      listeTutte + QStringList{"txtRicercaPortNom"}, listeTutte + QStringList{"cbDove"},
      "Ricerca", "Pulisci", "Tipo Attività"};
  static const VarianteScelte attivita = {
      "Attivita", true, false, false, true, false, true, false, false, false,
      listeTutte + QStringList{"txtRicercaPortNom"}, listeTutte + QStringList{"cbDove"},
      "Avvia Ricerca", "Pulisci il criterio di ricerca", "Tipo Attività"};
  static const VarianteScelte appu = {
      "AgendaInsAppu", false, true, true, false, true, false, true, true, true,
      {"cbConsulenti", "cbAttivita"}, {"cbConsulenti", "cbTipoAttivita", "cbAttivita"},
      "Inserisce/modifica il nominativo", "Pulisci il criterio per la ricerca", "Tipo di Attività"};
  static const VarianteScelte ins = {
      "AttivitaIns", false, true, true, false, true, false, false, true, true,
      {"cbConsulenti", "cbTipoAttivita", "cbAttivita"}, {"cbConsulenti", "cbTipoAttivita", "cbAttivita"},
      "Inserisci/modifica il nominativo", "Pulisci il criterio per la ricerca", "Tipo di Attività"};
  switch (m) {
    case Modulo::Agenda: return agenda;
    case Modulo::Attivita: return attivita;
    case Modulo::AgendaInsAppu: return appu;
    case Modulo::AttivitaIns: return ins;
  }
  return agenda;
}

// The position is the filter value: Agenda::ricerca passes the current index on, so "NOMI
// SINGOLI", at index 5, must stay equal to kNomiSingoli.
QStringList vociFiltro() {
  return {"TUTTE", "NOMI SENZA INCARICHI", "INCARICHI SENZA NOMI", "NOMI CON INCARICHI", "NOMI e/o INCARICHI",
          "NOMI SINGOLI"};
}

QStringList vociIncontri() { return {"TUTTE", "Da contratto", "Libera"}; }

}  // namespace agenda
