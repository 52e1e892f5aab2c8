#pragma once
// The summary of a client's portfolios at a date: for each portfolio its invested capital C,
// value V, products P, cash L, gain G = V - C, capital-days N, REG R, days D, average capital M,
// gain on average capital and compounded return; then the totals and the asset classes of the
// "T" and "P" portfolios. Window-free: the summary views fill their grids from these figures.
//
// By management letter:
//   "T": P = products at the date, C = every cash movement up to the date, L = cash balance,
//        V = L + P, N = capital-days of the cash account from the opening date, R = G x 36500 / N.
//   "P": P = products, C = product movement amounts, L = 0, V = P, N and R from the products' REG.
//   "G": P = 0, C as "T", L = 0, V = newest stored total value (Deptito) up to the date, N and R
//        as "T". Any other letter gives a row of zeros.
//
// Worked example ("T", opened 01/01/2020, 10.000 paid in on that day, products worth 10.500 and
// cash 0 at 31/12/2020): C = 10.000, V = 10.500, G = 500, N = 10.000 x 365, R = 5,00, D = 365,
// M = 10.000, Var.% = 5,00.
//
// Totals: Rt = ΣG x 36500 / ΣN; Mt = ΣN / Dmax; Vt = ΣG x 100 / Mt (Mt > 0). The mandate
// variant (today's date) takes D = N / C rounded half to even to whole days, E = G / C and
// Vt = ΣG / ΣC instead.
#include <QDate>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

namespace portfolios {

enum class VarianteSintesi { AllaData, Incarico, Periodo };

struct PortafoglioSintesi {
  qint64 codPort = 0;
  QDate apertura;   // opening date of the portfolio
  QString lettera;  // "G", "P" or "T"
};

struct RigaSintesi {
  qint64 codPort = 0;
  double capitale = 0, valore = 0, prodotti = 0, liquidita = 0, guadagno = 0;
  double numeri = 0, reg = 0, capitaleMedio = 0, guadagnoPerc = 0, regCapitalizzato = 0;
  long giorni = 0;
};

struct ClasseAsset {
  QVariant codice;
  double valore = 0;
};

struct TotaliSintesi {
  double capitale = 0, valore = 0, prodotti = 0, liquidita = 0, guadagno = 0, numeri = 0;
  long giorniMax = 0;
  double reg = 0, capitaleMedio = 0, variazione = 0, regCapitalizzato = 0;
};

struct Sintesi {
  std::vector<RigaSintesi> righe;  // one per portfolio, in the order given
  TotaliSintesi totali;
  std::vector<ClasseAsset> classi;  // asset classes of the "T" and "P" portfolios, merged by code
};

// At most this many asset classes fit; one more ends the computation with an engine error.
inline constexpr int kMaxClassiAsset = 500;

// Computes one portfolio at the date t0 through the engine. Database failures reach the caller.
RigaSintesi calcolaRiga(const PortafoglioSintesi& p, const QDate& t0,
                        VarianteSintesi variante = VarianteSintesi::AllaData);

// Totals of rows already computed (a pure function of the figures).
TotaliSintesi calcolaTotali(const std::vector<RigaSintesi>& righe,
                            VarianteSintesi variante = VarianteSintesi::AllaData);

// The whole summary: each portfolio, its asset classes, the totals. `progresso`, when given, is
// called with the row number (1, 2, ...) before each portfolio, `fatta` with the index and the
// figures of each portfolio as soon as they are computed (so that a failure further on leaves
// the rows done shown).
Sintesi calcolaSintesi(const std::vector<PortafoglioSintesi>& portafogli, const QDate& t0,
                       VarianteSintesi variante = VarianteSintesi::AllaData,
                       const std::function<void(int)>& progresso = {},
                       const std::function<void(size_t, const RigaSintesi&)>& fatta = {});

// Adds the engine's `matrice` (rows 1..numRigheMatrice: code, value) into `classi`.
void aggiungiClassi(std::vector<ClasseAsset>& classi);

// Weight of a row's shown value in the total value, percent (0 when the total is 0).
double peso(double valoreMostrato, double valoreTotale);

// The date the summaries take as today (the mandate summary computes at it); tests fix it.

// ---- the lists of the summaries ------------------------------------------------------------

// A portfolio listed by a summary, with the texts of its grid row.
struct PortafoglioElencato {
  qint64 codPort = 0;
  QString titolo;
  QString perc;       // the holder's share "#,##0.00"; "0" in the mandate list
  QString qualifica;  // the holder's qualification; "0" in the mandate list
  QString stato;      // the short code of the portfolio's state
  QDate apertura;     // invalid when the portfolio has no opening date
  QString fine;       // the holder's end date "dd/mm/yy"; empty in the mandate list
  QString lettera;    // "G", "P", "T"
};

struct ElencoSintesi {
  std::vector<PortafoglioElencato> righe;
  // The earliest opening date of the listed portfolios ("dd/mm/yyyy"), "01/01/3000" when rows
  // were read but none passed the filter; empty when there was no row at all.
  QString dataMinima;
};

// The portfolios client `cnom` holds (portNom, by start date), in state `stato` (0: any).
ElencoSintesi portafogliCliente(qint64 cnom, int stato);
// The portfolios of mandate `keyIncarico` (Portafogli.keyIncarico, by title), in state `stato`.
ElencoSintesi portafogliIncarico(qint64 keyIncarico, int stato);

// "cog nom" of a client, trimmed surname; nullopt when the client is not in nomi.
std::optional<QString> nomeCliente(qint64 cnom);
// The trimmed title of a mandate; nullopt when the mandate is not in Incarichi.
std::optional<QString> titoloIncarico(qint64 key);

// ---- the period summary ----------------------------------------------------------------------

// The last Friday before `d` (1 to 7 days earlier): the default start of a period ending on d.
QDate venerdiPrecedente(const QDate& d);
// A start date typed by the user: a Friday stays, any other day goes back to the last Friday.
QDate allineaAVenerdi(const QDate& d);

// The results of a period from its start and end figures: the gains G1 and G2 as the views show
// them (two decimals) and the capital-days summed at either end.
//   d = days from start to end; Cp = (N2 - N1) / d (0 when d <= 0);
//   MWRR = (G2 - G1) x 36500 / (d x Cp), RCI = (G2 - G1) x 36500 / (d x (G1 + Cp)), each 0 when
//   its denominator is not positive, both rounded half to even to 2 decimals.
// Example: 7 days, G1 = 100, G2 = 170, N1 = 70.000, N2 = 140.000: Cp = 10.000, MWRR = 36,50,
// RCI = 70 x 36500 / (7 x 10.100) = 36,14.
struct RisultatiPeriodo {
  long giorni = 0;
  double guadagno = 0, capitaleMedio = 0, mwrr = 0, rci = 0, capitaleMedioFine = 0;
};
RisultatiPeriodo risultatiPeriodo(const QDate& inizio, const QDate& fine, double g1, double g2, double n1, double n2);

}  // namespace portfolios
