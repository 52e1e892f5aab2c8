#pragma once
// The screening of funds and shares on the statistics stored with each catalogue product
// (variations over one month to two years, volatility, variance), with no window: the searches
// return one row of plain values per product listed, the window turns them into the 30 texts of
// its grid (`celleFondo`) and fills it at once.
//
//   CriteriFondi c;                          // every type, every category, one-year variation
//   c.tipo = 3; c.variazioneDa = -100; c.variazioneA = 100;   // volatility mode "valid"
//   EsitoFondi e = ricercaProdotti(c, shell::oggi(), avanzamento);
//   // e.righe: products of type 3 without bond data, not excluded, volatility above 0 and
//   // within [volatilitaDa, volatilitaA], the four longer variations non-zero, the one-year
//   // variation within [-100, 100] (100 listed, 100,01 not); ascending key.
//   // e.esaminati: the rows the query returned (the "N" of "Analizzati i/N").
//
// Every value reaches the query bound; a bound typed by the user is read once as an Italian
// number (`leggiIntervalli`), so a pasted text can never change what the query does.
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "platform/grid/Elenco.h"

namespace screening {

inline constexpr int kColonneFondi = 30;
// The recent-value window of the volatility mode 1, in days.
inline constexpr int kGiorniValoreRecente = 40;
// Products whose last value is older than this many days are never listed.
inline constexpr int kMassimoGiorniUltValore = 30000;

enum class ModoVolatilita { Valida = 0, ValoreRecente = 1, Nessuno = 2 };

// The period of the variation range, as the items of `cbVariazione`.
enum class Periodo { Mese = 0, Trim = 1, Sem = 2, Anno = 3 };

struct CriteriFondi {
  std::optional<qint64> tipo;       // none: "TUTTE"
  std::optional<qint64> categoria;  // none: "TUTTE"
  Periodo periodo = Periodo::Anno;
  double variazioneDa = -100, variazioneA = 100;
  ModoVolatilita modo = ModoVolatilita::Valida;
  double volatilitaDa = 0, volatilitaA = 100;
};

// The four bounds as typed. On a refusal `messaggio` is the text to show and nothing is
// searched: a variation bound that is no number, or an upper bound below its lower one, gives
// "Errore nell'intervallo di ricerca Variazione!"; the same for the volatility gives
// "Errore nell'intervallo di ricerca Volatilità!". Equal bounds pass. "+100" reads as 100.
struct Intervalli {
  double variazioneDa = 0, variazioneA = 0, volatilitaDa = 0, volatilitaA = 0;
  QString messaggio;  // empty when both ranges are good
};
Intervalli leggiIntervalli(const QString& varDa, const QString& varA, const QString& volDa, const QString& volA);

// What a volatility box holds once left: an empty text or one that is no number becomes
// `predefinito` ("0" for the lower box, "100" for the upper); a magnitude that rounds to 0
// (half to even: 0,5 gives "0", 0,6 stays) becomes "0"; a negative number gives `negativo`
// true and the box takes `predefinito`; any other text stays.
struct VolatilitaLasciata {
  QString testo;
  bool negativo = false;
};
VolatilitaLasciata lasciaVolatilita(const QString& testo, const QString& predefinito);

// A listed product: the statistics of its row and the descriptions of its codes.
struct RigaFondo {
  qint64 key = 0;
  QString isin, descr, gestore, valuta, categoria, tipologia;
  qint64 codGestore = 0, codCategoria = 0, tipo = 0;
  qint64 ggUltValore = 0, ggMese = 0, ggTrim = 0, ggSem = 0, ggAnno = 0, gg18Mesi = 0;
  double varMese = 0, varTrim = 0, varSem = 0, varAnno = 0, var18Mesi = 0, volatilita = 0, varianza = 0;
};

// The 30 texts of a grid row numbered `numero`: variations and volatility "#,##0.00", their
// plain twins (columns 20..25) and the day counts as numbers written without grouping, column
// 19 empty.
QStringList celleFondo(const RigaFondo& r, int numero);
// The rows numbered 1, 2, 3 ... with the texts of celleFondo, the texts rows have in common made
// once, and the numbers of the columns of figures, day counts and codes (the five plain twins of
// the coloured columns among them), so that neither the colours nor a sort read a text back.
grid::Elenco elencoFondi(const std::vector<RigaFondo>& righe);
// The columns drawn dark green (0 or more) or red (below 0), each with its plain twin.
struct ColonnaColorata {
  int colonna, gemella;
};
inline constexpr ColonnaColorata kColonneColorate[] = {{8, 20}, {10, 21}, {12, 22}, {14, 23}, {16, 24}};

// What the window lets happen while a search runs: `eventi` before each record (the Stop button
// is served there), `conteggio` after each record with the rows listed so far and the total,
// `fermato` read after each record.
struct Avanzamento {
  std::function<void()> eventi;
  std::function<void(int listati, int totale)> conteggio;
  std::function<bool()> fermato;
};

struct EsitoFondi {
  std::vector<RigaFondo> righe;
  int esaminati = 0;      // rows of the query (type search) or used keys kept (products in use)
  bool fermato = false;   // ended by a stop, or by a failed value search in mode 1
};

// The search by type (or over every type). Throws db::Error when the query cannot be read.
EsitoFondi ricercaProdotti(const CriteriFondi& c, const QDate& oggi, const Avanzamento& a);
// What the search by type shows when it lists nothing, by mode.
QString messaggioNessunProdotto(ModoVolatilita modo);

// The keys used in product movements or proposal elements below 3000000 (each once, ascending),
// fixed-income types left out.
std::vector<qint64> chiaviUtilizzate();
// The catalogue products in use, narrowed to one category when given; no statistics filter.
// Throws db::Error when a query cannot be read.
EsitoFondi ricercaProdottiUtilizzati(std::optional<qint64> categoria, const Avanzamento& a);
inline const char* const kNessunUtilizzato = "Nessun prodotto utilizzato trovato!";

// The rows of `righe` (grid rows as texts) that pass the grid filter, by index: manager code
// (column 26) equal to `codGestore` unless it is 0 or less, currency (column 5) equal to
// `valuta` unless it is "TUTTE". A row whose manager code is empty or no number counts as 0.
std::vector<int> filtraRighe(const std::vector<QStringList>& righe, qint64 codGestore, const QString& valuta);

// The stored averages of a category; none when the category has no row.
struct MedieCategoria {
  qint64 numProdotti = 0;
  double mese = 0, trim = 0, sem = 0, anno = 0, dueAnni = 0;
};
std::optional<MedieCategoria> medieCategoria(qint64 key);

}  // namespace screening
