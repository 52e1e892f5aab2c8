#pragma once
// The portfolio of a bank customer identifier (NDG), as the imports find it or create it.
// Matching follows portfolios::ndgCorrisponde: "00123" and " 123" are the portfolio of NDG
// 123; an NDG without a leading digit matches the same text only.
#include <QDate>
#include <QString>

namespace imports {

inline constexpr int kStatoInVita = 1;

int contaPortafogliNDG(const QString& ndg, int stato);
qint64 portafoglioDaNDG(const QString& ndg, int stato);  // the lowest code; -1 when none
// The typology whose description is `descr`, trimmed, without regard to case; 1 when none.
qint64 codTipologiaDaDescr(const QString& descr);
qint64 ultimoCodicePortafoglio();  // 0 when there is no portfolio

struct NuovoPortafoglio {
  QString ndg, titolo;
  QDate dataApertura;  // the earliest movement of the statement
  int tipoGestione = 2;  // 2 "Totale" for product movements, 0 for asset-management cash
  qint64 tipologia = 1;
};

// Inside the caller's write transaction. Code 0: a new live portfolio under the highest code
// + 1, with the bank data blank, advisor 1, no mandate. An existing code: only its management
// type changes; its title, bank data, advisor and mandate stay. Returns the code. Throws
// db::Error, its description ending in " nella generazione del portafoglio!": no opening
// date, a code past 32767, a title or NDG longer than its column, a failing write.
qint64 creaPortafoglioImportato(const NuovoPortafoglio& p, qint64 codPort);

// The portfolio of a verified statement, through creaPortafoglioImportato: its customer's NDG
// and title, the typology of its risk-profile word, opened at its earliest movement
// (dd/mm/yyyy as the statement writes it).
qint64 portafoglioTracciato(const QString& ndg, const QString& titolo, const QString& profilo,
                            const QString& dataPrimoMov, int tipoGestione, qint64 codPort);

}  // namespace imports
