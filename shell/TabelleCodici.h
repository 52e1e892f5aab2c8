#pragma once
// The small code tables the user keeps (banks, asset classes, product managers, activity types
// and codes) share one scheme:
// - a new row takes the lowest free code from 1 to 150, found and written in one write
//   transaction; with all 150 taken the insert is refused, never a second row with one code;
//     codes 1, 2, 4 taken -> 3;  1..150 taken -> nothing
// - the tables with a sequence column renumber it 10, 20, 30 ... in the current order at each
//   load (one transaction), and a new row gets the sequence 22222, so it comes last.
// Every function throws db::Error on a database failure (busy 3186-3189 included).
#include <QString>
#include <QVariant>
#include <optional>
#include <set>
#include <vector>

#include "platform/db/Db.h"
#include "platform/forms/TypedOrder.h"
#include "shell/Sequenza.h"

namespace shell {

inline constexpr int kCodiceMassimo = 150;
inline constexpr int kSequenzaNuova = 22222;
// The refusal of a new row when every code from 1 to 150 is taken.
inline constexpr const char* kTuttiICodiciUsati =
    "Tutti i codici da 1 a 150 sono già usati: nessun nuovo record inserito.";

// The codes a column of a table holds, read through `cn` (inside the caller's transaction).
std::set<qint64> codiciUsati(const db::Connection& cn, const QString& tabella, const QString& colonna);
// The lowest code from 1 to 150 not in `usati`; nullopt when all are taken.
std::optional<int> codiceLibero(const std::set<qint64>& usati);

// Where a code table lives; names come from the program, never from outside input.
struct TabellaCodici {
  QString connessione;  // shell::cnDbBrixo or shell::cnProdotti
  QString tabella;
  QString colCodice;
  QString colSequenza;  // empty: the table has none
};

// The rows ordered by sequence (by code without one), each with every column; with a sequence
// column it is renumbered 10, 20, 30 ... in that order and written back in one transaction.
// `dove` with its `valori` narrows the rows listed (and renumbered): "TipoAttivita = ?".
std::vector<db::Row> caricaTabella(const TabellaCodici& t, const QString& dove = {}, const QVariantList& valori = {});

// Adds a row with the lowest free code and `valori`; the sequence (when any) 22222. Codes
// in `riservati` count as taken too. Returns the new code, nullopt when all 150 are taken.
std::optional<int> inserisciCodice(const TabellaCodici& t, const QVariantMap& valori,
                                   const std::set<qint64>& riservati = {});
// The same inside the caller's write transaction on `cn` (two rows that go together).
std::optional<int> inserisciCodice(const db::Connection& cn, const TabellaCodici& t, const QVariantMap& valori,
                                   const std::set<qint64>& riservati = {});

// Where the table keeps its typed order, for shell::memorizzaSequenza.
ColonnaSequenza colonnaSequenza(const TabellaCodici& t);
// The store of the order typed into a code table's list.
forms::TypedOrder::Store ordineDigitato(const TabellaCodici& t);
// Whether the table has a row with that code.
bool esisteCodice(const TabellaCodici& t, qint64 cod);

}  // namespace shell
