#pragma once
// The office's advisors `Consulenti`. Code 1 is the office holder ("Titolare"), which the
// rest of the program requires and which is never deleted; new advisors take the first free
// code from 2 to 299. An advisor may be linked to its own name of the registry (`aggnom`).
//
// The store operations check, report (through the prompts) and write; they return whether a
// row was written so that the window knows what to reload. Every check, and its message,
// comes before the transaction that writes: no message waits on the user while the main
// database is held for writing.
#include <QString>
#include <optional>
#include <vector>

namespace clients {

inline constexpr int kMaxRigheConsulenti = 299;
inline constexpr qint64 kCodiceTitolare = 1;

// A row of the advisors' list, as the list shows it.
struct RigaConsulente {
  QString cod, nome, funz, aggnom, tariint, tariest, fattu, pratica, lettera, firma, notaAsset, notaAltri;
};
struct ElencoConsulenti {
  std::vector<RigaConsulente> righe;
  bool troncato = false;  // more than the list holds (299)
};
// Reads the advisors other than code 0 by `seque` and rewrites `seque` as 10, 20, 30 ...;
// at most 299 rows are read and renumbered. Rates read "###,##0.0#" (12,5), "0" when missing.
ElencoConsulenti caricaListaConsulenti();

// Reloads the in-memory advisor table of the state: every advisor by `seque`, then the
// closing row "9999" "XXXX".
void caricaConsulenti();
// The number of portfolios whose advisor is `cod`.
qint64 consulenteHaPortafogli(const QString& cod);
// Kind 0: the asset print's note, kind 1: the other prints' note; "" when it has no value,
// "0" when the advisor has no row or the kind is another number.
QString noteConsulente(qint64 cod, int tipo);

// What the entry boxes of the advisors editor hold.
struct DatiConsulente {
  QString codstu = "0";
  QString costu, fustu, agga;
  QString tarstu, tarfu;  // typed rates ("1.234,50")
  QString fattu = "0", lettere = "0";
  bool prati = false;  // "Abilit. Portafogli": "Sì"
  QString firma, notaAsset, notaAltri;
};

// The first free code from 2 to 299; nothing when all are taken.
std::optional<qint64> codiceLiberoConsulente();
// Stores a new advisor under the first free code, chosen inside the insert's transaction,
// with every check and message of the insertion; returns the code given, or nothing when
// nothing was stored. Texts longer than their column are refused with their own message.
std::optional<qint64> inserisciConsulente(const DatiConsulente& d);
// Stores the changes to advisor `codstu`; true when stored ("Eseguita modifica").
bool modificaConsulente(const DatiConsulente& d);
// Deletes an advisor that no portfolio, appointment or activity refers to, after the
// question "Vuoi veramente cancellare: <nome>?"; the office holder is refused. True when
// deleted.
bool cancellaConsulente(const QString& cod, const QString& nome);

// The advisor's name of the registry, as the advisors editor shows it.
struct NomeAnagrafico {
  QString code, nome, cogno, danas, indi, citta, cap, tele, fax, acti, fisc, piva;
};
std::optional<NomeAnagrafico> nomeAnagrafico(qint64 cnom);

}  // namespace clients
