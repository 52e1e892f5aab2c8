#pragma once
// The names inquiry: four searches of the registry (`nomi`) with the same filters, giving the
// rows of the inquiry's grid as texts. Nothing is written.
//
// The searches and what they read (the text is always a bound parameter):
//   Codice    cnom >= the number typed, in code order                  ("0" -> every name)
//   Iniziale  cog >= the text, in the order of trim(cog) + " " + trim(nom)   ("" -> "A")
//   Iniziali  the first n characters of cog equal to the n typed, without regard to case
//             (never LIKE: "A_" finds "A_B" only), same order              ("" -> "A")
//   NelNome   the text anywhere in cog joined directly to nom, without regard to case
//             ("ROSSIMARIO" finds Rossi Mario; "%" and "_" are plain characters), code order
// Every search leaves out the reserved row 99999, lists at most 1,199 names (the 1,199th
// ends the search and reports the cap, even when no name was left over), and applies every
// filter of FiltriInquiry, the mandate/portfolio condition included. Columns 14 and 15 (number
// of mandates and of portfolios, counted by mandates::contaIncarichiNominativo and
// contaPortafogliNominativo) are filled by Codice and Iniziale only.
//
// A row of the grid (16 texts): 0 running number, 1 exclusion mark (""), 2 cnom, 3 trim(cog)
// + " " + nom, 4 "", 5 dana "dd/mm/yyyy" ("" when none), 6 the profession's description ("" when
// its code has no row), 7 "", 8 indi, 9 citta, 10 "", 11 "", 12 tel, 13 email, 14 mandates,
// 15 portfolios.
//
// A failing read throws db::Error: never a shorter list.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace clients::lists {

inline constexpr int kColonneInquiry = 16;
inline constexpr int kMassimoInquiry = 1199;

enum class RicercaInquiry { Codice, Iniziale, Iniziali, NelNome };

// The filter "Filtra per" / "Condizione": which names the counts let through.
enum class CondizioneInquiry { Tutti, ConIncarico, SenzaIncarico, ConPortafoglio, SenzaPortafoglio };

struct FiltriInquiry {
  std::optional<QString> citta;       // equal to this text, case counting; a name without city never passes
  std::optional<int> attivita;        // attiv equal to this code
  std::optional<int> professione;     // prof equal to this code
  std::optional<int> classificazione; // TipoClass equal to this key (none: the first item, every name)
  CondizioneInquiry condizione = CondizioneInquiry::Tutti;
  int clienti = 0;                    // 1: names with a portfolio, 2: names without; 0: every name
};

// The check of the typed text before a search: the message to show when it fails, nothing when
// the search may go on. Iniziale and Iniziali turn an empty text into "A" (written back).
std::optional<QString> controllaTestoInquiry(RicercaInquiry ricerca, QString& testo);

struct EsitoInquiry {
  std::vector<QStringList> righe;  // the names listed, numbered from 1
  bool massimo = false;            // the search stopped at 1,199 names
  int letti = 0;                   // rows examined
};

// Rows the search's query returns (the progress bar's range).
int righeDaEsaminare(RicercaInquiry ricerca, const QString& testo);

// The search on a text already checked. `avanza` (may be empty) gets the rows examined so far.
EsitoInquiry cercaNomiInquiry(RicercaInquiry ricerca, const QString& testo, const FiltriInquiry& filtri,
                              const std::function<void(int)>& avanza = {});

// The lists of the filters.
struct ListeInquiry {
  QStringList professioni;  // prof, in seque order
  QStringList citta;        // distinct non-null citta, alphabetical
  QStringList attivita;     // descr of Attper, in seque order
  std::vector<std::pair<QString, int>> classificazioni;  // descr and key, in key order
};
ListeInquiry listeInquiry();

// The rows of `nomi` less the reserved one; nothing when the table is empty.
std::optional<int> nomiInArchivio();

}  // namespace clients::lists
