#pragma once
// The prints of the portfolio summaries: each empties and refills its staging table of the
// report database in one transaction (a failure leaves the table as it was and reaches the
// caller as db::Error); the view then opens its report.
//
//   portXNome         "portXnome"         the client summary and the mandate summary
//   portXNomePeriodi  "portXnomePeriodi"  the period summary
//
// Every staging row repeats the totals of the view as it shows them; only the portfolio's own
// columns (title, share, qualification, opening date, total value, typology) differ.
#include <QDate>
#include <QString>
#include <vector>

namespace portfolios {

// The charges of the product movements of some portfolios, from `da` to `a` both included (an
// invalid date leaves that end open).
struct OneriSintesi {
  double bolli = 0, commissioni = 0, imposte = 0, spese = 0;
  double totale() const { return commissioni + bolli + imposte + spese; }
};
OneriSintesi oneriPortafogli(const std::vector<qint64>& codPort, const QDate& da = QDate(), const QDate& a = QDate());

// A printed portfolio: the texts of its grid row.
struct PortafoglioStampato {
  qint64 codPort = 0;
  QString titolo, perc, qualifica, dataAp;
  QString valoreTotale;  // the "Val. totale" cell: a blank cell prints 0
};

// The totals boxes of a summary as they read ("1.234,56 €", "5,00 %", "365").
struct TotaliMostrati {
  QString saldo, valoreTotale, valoreProdotti, liquidita, guadagno, capitaleMedio, giorni;
  QString variazione, reg, regCapitalizzato;
};

// The client summary: the charges of every movement of the printed portfolios, whatever its
// date; `totGG` "Periodo: dal <dataMinima> al <dataRif>    giorni: <giorni>".
void scriviStampaCliente(const QString& nomeCliente, const std::vector<PortafoglioStampato>& righe,
                         const TotaliMostrati& t, const QString& dataMinima, const QString& dataRif,
                         const QString& pathLogo);

// The mandate summary: no charges and no logo; `varzCap` = ΣG x 100 / Mt as shown (5 decimals,
// half to even), `totGG` "Dal <dataMinima>            giorni: <giorni>".
void scriviStampaIncarico(const QString& titoloIncarico, const QDate& oggi, const std::vector<PortafoglioStampato>& righe,
                          const TotaliMostrati& t, const QString& dataMinima);

// The period summary, its figures as the view shows them (the average capital of the period at
// full precision).
struct FigurePeriodo {
  QDate inizio, fine;
  double saldoInizio = 0, saldoFine = 0, capitaleMedioPeriodo = 0, valoreTotale = 0, valoreProdotti = 0, liquidita = 0;
  long giorni = 0;
  double deltaInizio = 0, deltaFine = 0, delta = 0, mwrr = 0, capitaleMedioFine = 0, rci = 0;
};
void scriviStampaPeriodo(const QString& nomeCliente, const std::vector<PortafoglioStampato>& righe,
                         const FigurePeriodo& f, const QString& pathLogo);

// The number a shown figure reads as: thousands points, decimal comma, a trailing " €" or " %"
// ("1.234,56 €" -> 1234.56); 0 for a blank.
double numeroMostrato(const QString& testo);

}  // namespace portfolios
