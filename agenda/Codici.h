#pragma once
// The activity types (`TipoAttivita`) and the activity codes (`AttivitaCod`) that classify every
// appointment and activity, on the scheme of the shell's code tables (shell/TabelleCodici.h):
// keys 1 to 150, the lowest free one taken; code keys are shared by all types (a second type's
// first code is not 1 when type 1 already has code 1); listing renumbers `seque` 10, 20, 30 ...
//
//   inserisciTipo("Riunioni")   // types 1, 2 and codes 1..3 in use -> {tipo 3, codice 4 "NON DEFINITA"}
//   caricaCodici(3)             // the codes of type 3 only, their seque rewritten from 10
//
// The editor keeps the invariants: at least one type, at least one code per type, a type with
// its codes deleted together, nothing deleted that an appointment or activity uses. Each
// write is one transaction; every function throws db::Error on a database failure.
#include <QString>
#include <optional>
#include <vector>

#include "shell/TabelleCodici.h"

namespace agenda {

inline constexpr const char* kNonDefinita = "NON DEFINITA";

const shell::TabellaCodici& tabellaTipi();    // TipoAttivita: key, seque
const shell::TabellaCodici& tabellaCodici();  // AttivitaCod: key, seque

struct Voce {
  qint64 key = 0;
  QString descr;
  qint64 seque = 0;
  qint64 tipo = 0;  // the type of a code (TipoAttivita); 0 for a type
};

// The editor's listings: renumbered 10, 20, 30 ... in seque order and stored, then read back.
std::vector<Voce> caricaTipi();
std::vector<Voce> caricaCodici(qint64 tipo);  // that type's codes only; none for type 0

// The pickers' lists, in seque order, read only.
std::vector<Voce> elencoTipi();
std::vector<Voce> elencoCodici(qint64 tipo);

// The advisors (key cod, descr nome) and the offices (key coduff, descr descriz) of the choice
// lists, in seque order.
std::vector<Voce> elencoConsulenti();
std::vector<Voce> elencoUffici();

// A new type and its code "NON DEFINITA", both in one transaction. nullopt, with nothing
// written, when no type key or no code key from 1 to 150 is free (a type never stays without
// its code).
struct NuovoTipo {
  qint64 tipo = 0;
  qint64 codice = 0;
};
std::optional<NuovoTipo> inserisciTipo(const QString& descr);
// A new code of `tipo`; nullopt when all 150 code keys are in use.
std::optional<qint64> inserisciCodice(qint64 tipo, const QString& descr);
// Descriptions stored trimmed; false when the row does not exist (nothing written).
bool modificaTipo(qint64 key, const QString& descr);
bool modificaCodice(qint64 key, const QString& descr);

// What keeps a type or code from being deleted: the activities are looked at first.
enum class Uso { Libero, Attivita, Agenda };
// Deletes the type and all its codes in one transaction, unless an activity or an appointment
// uses the type: then nothing is written and the use is returned.
Uso cancellaTipo(qint64 tipo);
// Deletes the code of that key, unless an activity or appointment has that code with that type.
Uso cancellaCodice(qint64 codice, qint64 tipo);

}  // namespace agenda
