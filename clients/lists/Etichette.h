#pragma once
// The address labels of the names inquiry: 70 x 37 mm labels, three across and eight down.
// Each name gives four lines; the lines go three labels to a row into the staging table
// `etiche` of rapp2000.mdb (report "Rptetiche").
//
// The lines of a name, from its alternative address when it has one (the `nomiindr` row of kind
// "I": rig1..rig4 as stored, a blank or empty line as " ", a Null line left empty), else from
// the registry:
//   line 1  "Spett.le" for a company (nodi "D"), else "Egr. " + Profrid (the profession's short
//           title; nothing after "Egr. " when the profession has no row)
//   line 2  company: trim(cog) + " " + nom; person: trim(first 16 of nom) + " " + first 18 of
//           cog; cut to 40
//   line 3  indi cut to 40, or " "
//   line 4  " ", then cap + " - " when there is a cap, then trim(citta), then " (" + trim(prov)
//           + ")"; cut to 40
//   Rossi Mario, Medico (Dott.), Via Roma 10, 00184 Roma (RM) ->
//     "Egr. Dott." / "Mario Rossi" / "Via Roma 10" / "00184 - Roma (RM)"
//
// The rows of `etiche`: nuri 1, 2, ... each with three labels (a place without a name holds " "
// in its four lines), then one closing row that carries only its nuri. Four names give rows 1
// (names 1-3), 2 (name 4, " " in the other places) and the closing row 3; none gives the
// closing row 1 alone.
#include <QString>
#include <QVariant>
#include <array>
#include <optional>
#include <vector>

namespace clients::lists {

using Etichetta = std::array<QString, 4>;

// A name as the label reads it (Null texts as "", except where noted).
struct NomeEtichetta {
  QString nodi, cog, nom, indi, cap, citta, prov, profrid;
};
Etichetta righeEtichetta(const NomeEtichetta& n);
// The four lines of an alternative address (rig1..rig4 as read: Null stays an empty line).
Etichetta righeIndirizzoAlternativo(const std::array<QVariant, 4>& righe);

struct RigaEtiche {
  qint64 nuri = 0;
  std::array<Etichetta, 3> posti;  // left, middle, right
  bool chiusura = false;           // the closing row: only nuri is written
};
// The rows of three labels and the closing row.
std::vector<RigaEtiche> righeEtiche(const std::vector<Etichetta>& etichette);

// The labels of the names in order. A code that finds neither an alternative address nor a name
// stops the composition: `mancante` holds it, and `etichette` the labels before it.
struct EtichetteComposte {
  std::vector<Etichetta> etichette;
  std::optional<qint64> mancante;
};
EtichetteComposte componiEtichette(const std::vector<qint64>& codici);

// Empties `etiche` and writes the rows, in one transaction. For a composition stopped by a
// missing name, only the complete rows of three before it are written (no closing row), as a
// print stopped at that name leaves them.
void scriviEtiche(const EtichetteComposte& composte);

// Empty the staging tables of the labels and of the names list.
void pulieti();
void puliinnomi();

}  // namespace clients::lists
