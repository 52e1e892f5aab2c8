#pragma once
// What sets apart the four copies of the agenda choosers (advisor, place, type and code lists,
// name and mandate pickers): the appointments list `Agenda`, the activities list `Attivita`,
// the appointment dialog `AgendaInsAppu` and the activity dialog `AttivitaIns`. The panel
// (agenda/forms/PannelloScelte.h) reads its behaviour from this table only.
//
// Shared by all four: a name picker closed without a pick leaves the form's name as it was
// (codNomeScelto and nomeScelto are emptied before the picker and given back after it).
#include <QString>
#include <QStringList>

namespace agenda {

enum class Modulo { Agenda, Attivita, AgendaInsAppu, AttivitaIns };

struct VarianteScelte {
  QString nome;                 // the form's name, written into formChiamante by its pickers
  bool lista = false;           // meeting-kind and row-filter lists, an empty first type and code
                                // entry, the name box txtRicercaPortNom with lblCodice
  bool nomeConIncaricoScheda = false;  // name "R" with a mandate set opens the mandate card
  bool nomeSenzaIncaricoScheda = false;  // name "R" without a mandate: NominsMin (else ListNom)
  bool nomePSvuotaCondivisi = false;     // name "P" also empties codNomeScelto and nomeScelto
  bool incaricoConNomeXNome = false;     // mandate "R" with a name set lists the name's mandates
  bool codiceETitolo = false;            // lbCodInca: code, two blanks, title (else the title)
  bool svuotaChiamante = false;          // formChiamante emptied after "R" of name or mandate
  bool opzioniIncontro = false;          // optIncontro follows the mandate
  bool bottoneI = false;                 // the activity-code button "I"
  QStringList senzaCanc;                 // lists whose Delete key is dropped
  QStringList senzaCaratteri;            // lists whose typed characters are dropped
  QString tipNomeR, tipNomeP;            // tooltips that differ
  QString etichettaTipo;                 // "Tipo Attività" / "Tipo di Attività"
};

const VarianteScelte& varianteScelte(Modulo m);

// The entries of the row filter, with item data 0 to 5, and of the meeting kind.
QStringList vociFiltro();
QStringList vociIncontri();

}  // namespace agenda
