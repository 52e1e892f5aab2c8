#pragma once
// The portfolio of a bank customer identifier (NDG), as the imports find it or create it.
// Matching follows portfolios::ndgCorrisponde: "00123" and " 123" are the portfolio of NDG
// 123; an NDG without a leading digit matches the same text only.
#include <QDate>
#include <QString>
#include <optional>

namespace imports {

inline constexpr int kStatoInVita = 1;

int contaPortafogliNDG(const QString& ndg, int stato);
qint64 portafoglioDaNDG(const QString& ndg, int stato);  // the lowest code; -1 when none
// The typology whose description is `descr`, trimmed, without regard to case; 1 when none.
qint64 codTipologiaDaDescr(const QString& descr);

// The typology of a risk profile, as codTipologiaDaDescr finds it, and whether one has that
// description; with the description of the typology given.
//   "dinamico" -> 3 "Dinamico", found   "Equilibrato" (no such typology) -> 1 "Prudente", not found
struct TipologiaProfilo {
  qint64 codice = 1;
  bool trovata = false;
  QString descrizione;  // empty when no typology has `codice`
};
TipologiaProfilo tipologiaDaProfilo(const QString& profilo);

// A new portfolio whose risk profile no typology has: the profile as the import gives it
// (trimmed), and the typology the portfolio was given. An empty profile is none.
struct ProfiloNonTrovato {
  QString profilo;
  qint64 codice = 1;
  QString tipologia;  // its description; empty when it has none
};

// What a closing message says of it, so that the advisor corrects the portfolio:
//   "Profilo di rischio non trovato fra le tipologie dei portafogli: \"Equilibrato\".\r\nIl
//    nuovo portafoglio è stato memorizzato con la tipologia \"Prudente\": correggerla dalla sua
//    scheda."
QString avvisoProfilo(const ProfiloNonTrovato& p);
qint64 ultimoCodicePortafoglio();  // 0 when there is no portfolio

struct NuovoPortafoglio {
  QString ndg, titolo;
  QDate dataApertura;  // the earliest movement of the statement
  int tipoGestione = 2;  // 2 "Totale" for product movements, 0 for asset-management cash
  qint64 tipologia = 1;
};

// Inside the caller's write transaction. Code 0: a new live portfolio under the highest code
// + 1, with the bank data blank, advisor 1, no mandate. An existing code: only its management
// type changes; its title, bank data, advisor and mandate stay. Returns the code; `nuovo`, when
// given, says whether a row was added. Throws db::Error, its description ending in " nella
// generazione del portafoglio!": no opening date, a code past 32767, a title or NDG longer than
// its column, a failing write.
qint64 creaPortafoglioImportato(const NuovoPortafoglio& p, qint64 codPort, bool* nuovo = nullptr);

// An imported portfolio: its code, and the risk profile no typology has when it was created so.
struct PortafoglioImportato {
  qint64 codPort = 0;
  std::optional<ProfiloNonTrovato> profiloNonTrovato;
};

// A new portfolio, or an existing one, through creaPortafoglioImportato, its typology that of
// the risk profile `profilo`.
PortafoglioImportato portafoglioImportato(NuovoPortafoglio p, const QString& profilo, qint64 codPort);

// The portfolio of a verified statement: its customer's NDG and title, the typology of its
// risk-profile word, opened at its earliest movement (dd/mm/yyyy as the statement writes it).
PortafoglioImportato portafoglioTracciato(const QString& ndg, const QString& titolo, const QString& profilo,
                                          const QString& dataPrimoMov, int tipoGestione, qint64 codPort);

}  // namespace imports
