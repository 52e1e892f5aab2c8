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
// called with the row number (1, 2, ...) before each portfolio.
Sintesi calcolaSintesi(const std::vector<PortafoglioSintesi>& portafogli, const QDate& t0,
                       VarianteSintesi variante = VarianteSintesi::AllaData,
                       const std::function<void(int)>& progresso = {});

// Adds the engine's `matrice` (rows 1..numRigheMatrice: code, value) into `classi`.
void aggiungiClassi(std::vector<ClasseAsset>& classi);

// Weight of a row's shown value in the total value, percent (0 when the total is 0).
double peso(double valoreMostrato, double valoreTotale);

}  // namespace portfolios
