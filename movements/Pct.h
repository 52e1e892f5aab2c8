#pragma once
// Repurchase agreements ("PRONTI CONTRO TERMINE"): one row of `PCT` and two movements of the
// pseudo-product 3000000, the purchase (+importoAcq, units importoAcq / 100) and the
// repayment (-importoRimborso, units -importoAcq / 100). After every insert, change or
// deletion the running values of the portfolio's agreement rows are recomputed
// (engine::ricalcolaQuotePCT). Each of the three writes is one transaction: a failure leaves
// no orphan row. The insert and the change refuse, before anything is written, what the store
// button refuses (a repayment before the purchase, an amount below 1 or negative) and an
// agreement without its portfolio or dates, or with a description longer than its column:
// db::Error::isRefusedValue, its description the message to show.
//
// Yield, percent a year: (rimborso - acquisto) x 365 x 100 / (acquisto x days), 2 decimals.
// 10.000,00 paid on 01/03, 10.100,00 repaid on 01/04 (31 days): 11,77. Equal dates: 0.
#include <QDate>
#include <QString>
#include <optional>

namespace movements {

struct DatiPCT {
  qint64 codPort = 0;
  QString descr;  // as typed; stored trimmed, a single blank when empty
  QDate dataAcq, dataRimborso;
  double importoAcq = 0, importoRimborso = 0;
  double rendimento = 0;
};

std::optional<DatiPCT> leggiPCT(qint64 key);
qint64 inserisciPCT(const DatiPCT& d);  // the new agreement's key
enum class EsitoModificaPCT {
  Modificata,
  Mancante,         // the agreement's row is gone: nothing written
  CambiatoAltrove,  // another workstation changed the agreement since it was loaded: nothing written
};
// Rewrites the agreement and its two movements. It first compares `comeCaricato`, the agreement
// as the window loaded it (leggiPCT), inside the write with the row as stored now (portfolio,
// description, dates, amounts, yield): changed meanwhile, nothing is written. A change is made
// only against a loaded copy: a window that has none refuses the change itself.
//   loaded 10.000,00 -> 10.100,00; another workstation stores 12.000,00; this one's change of
//   the description is CambiatoAltrove and the row keeps 12.000,00.
// The message of a change refused because the agreement changed meanwhile.
inline constexpr const char* kPCTCambiatoAltrove =
    "Il PcT è stato modificato da un'altra postazione: ricaricarlo prima di salvare.";
EsitoModificaPCT modificaPCT(qint64 key, const DatiPCT& d, const DatiPCT& comeCaricato);
// The message of a change refused because no agreement was loaded into the window.
inline constexpr const char* kPCTNonCaricato =
    "Il PcT da modificare non è stato caricato: selezionarlo di nuovo dall'elenco.\r\nModifica non possibile!";
// Deletes the agreement and every movement of it; a missing agreement row is skipped.
void cancellaPCT(qint64 key, qint64 codPort);

double rendimentoPCT(double importoAcq, double importoRimborso, const QDate& dataAcq, const QDate& dataRimborso);
// An amount counts as zero when the digits before its decimal comma read as 0 ("0,50", "").
bool importoNulloPCT(const QString& testo);

}  // namespace movements
