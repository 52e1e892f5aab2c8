#pragma once
// The portfolio inquiry without its window: the filter lists, the selection of portfolios by
// initials, opening dates and the codes of the lists, and the rows of its two lists.
//
// Initials: only the first character of a title is compared, with the whole of each end of
// the range, without regard to case, both ends included:
//   intervalloIniziali("", "M")   -> "a" .. "zzzz"   (an empty start ignores the end)
//   intervalloIniziali("C", "F")  -> "C" .. "F"      ("Cedro", "delta", "Fiume" pass)
//   intervalloIniziali("CA", "")  -> "CA" .. "zzzz"  ("Cedro" does not: "C" sorts before "CA")
//   A title that begins with a digit or a blank sorts before "a" and is never in the default range.
//
// First list ("Lista portafogli"): 23 cells per portfolio (see RigaInquiry). The REG of the
// products is shown as a whole number, halves to the even one: 2.5 -> "2,00", 3.5 -> "4,00",
// -0.4 -> "0,00", -0.6 -> "-1,00".
// Second list (portfolios "Totale"): capital C (the cash account's invested balance from the
// opening date to D), charges O, C - |O|, the products' movements up to D and the cash at D:
//   C 10.000,00 and O -150,00 -> "Disp. per investimenti" 9.850,00.
// Every read is a bound query; a failing read throws db::Error to the window.
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Blocco.h"
#include "engine/BloccoPortafogli.h"
#include "engine/Comune.h"

namespace portfolios {

// ---- filter lists ------------------------------------------------------------------------------
struct VoceFiltro {
  QString testo;
  QVariant codice;  // Null for the first item ("TUTTI", "TUTTE")
};
struct ListeFiltri {
  std::vector<VoceFiltro> stati, consulenti, banche, tipologie;
};
// StatoPort by codStato, Consulenti and Banche and Tipologie by seque; each list led by its
// "TUTTI" ("TUTTE" for the banks), empty when its table has no row. A bank reads
// "Descr - ABI abi", or its name alone without an ABI.
ListeFiltri caricaFiltri();

// ---- the selection -----------------------------------------------------------------------------
struct Iniziali {
  QString da, a;
};
Iniziali intervalloIniziali(const QString& partenza, const QString& arrivo);

struct CriteriInquiry {
  Iniziali iniziali{"a", "zzzz"};
  std::optional<QDate> apertaDal, apertaAl;  // both, or no date range
  std::optional<qint64> stato, consulente, banca, tipologia;
  bool perData = false;     // order by opening date, else by title
  bool soloTotale = false;  // only management type 2 ("Totale")
};

struct PortafoglioInquiry {
  qint64 codPort = 0;
  QString titolo, oggetto;
  QDate apertura, dataStato;  // invalid when missing
  QString descrTipologia;     // empty when the typology has no row
  bool tipologiaTrovata = false;
  QString descrStato;         // empty when the state has no row
};
std::vector<PortafoglioInquiry> selezionaPortafogli(const CriteriInquiry& c);
// The number of portfolios in the archive.
int contaPortafogli();

// ---- first list ----------------------------------------------------------------------------------
enum class Mostra { Tutti, UltValGlobPositivo, ValAnalPositivo };

inline constexpr int kColonneInquiry = 23;
struct RigaInquiry {
  std::array<QString, kColonneInquiry> celle;  // column 0 left for the caller's numbering
  int reg = 0;                                 // the whole-number REG, for its colour
};
// The last global value (among the positive ones with "Ult. Val. Glob. > 0") and the last cash
// movement not after `oggi` of every portfolio, read once for a whole list.
struct UltimiDati {
  struct Ultimo {
    QDate data;
    double importo = 0;
  };
  // Each portfolio's last, found by its code; null for a portfolio without one.
  struct PerPortafoglio {
    const Ultimo* di(qint64 codPort) const;
    std::vector<std::pair<qint64, Ultimo>> righe;  // ascending by code, each code once
  };
  PerPortafoglio globali, movimenti;
};
UltimiDati ultimiDati(Mostra mostra, const QDate& oggi);
// What the rows of a whole list are valued from, held by the caller around its loop over them:
// one read state of the files for the list (renewed as the database layer renews a long read),
// the product movements of the listed portfolios up to the valuation date, read once for them
// all (engine::BloccoPortafogli: each portfolio's positions and the flows of its REG), and the
// newest value up to that date of every product they moved, each file read once for them all
// (engine::BloccoValori) rather than once per position. The figures are the ones each row would
// read by itself.
//   ValutazioneLista valutazione(scelti, data);
//   for (const PortafoglioInquiry& p : scelti) rigaInquiry(p, mostra, data, ultimi, &valutazione);
class ValutazioneLista {
 public:
  ValutazioneLista(const std::vector<PortafoglioInquiry>& scelti, const QDate& dataValorizzazione);

  // The texts the list shows of a date (its rows share a few dates), made once for each date.
  struct TestiData {
    QString breve;   // "dd/mm/yy", "" without a date
    QString giorno;  // its day number, "0" without a date
    QString intera;  // "dd/mm/yyyy", "" without a date
  };
  static TestiData testiData(const QDate& d);
  const TestiData& testi(const QDate& d);
  const QString& dataValorizzazione() const { return data_; }  // "dd/mm/yyyy"

  // The list's rows answer the engine's valuations while this lives.
  class Uso {
   public:
    explicit Uso(ValutazioneLista& l) : movimenti_(l.movimenti_), valori_(l.valori_) {}

   private:
    engine::BloccoPortafogli::Uso movimenti_;
    engine::BloccoValori::Uso valori_;
  };

 private:
  engine::detail::LettureComputo letture_;
  engine::BloccoPortafogli movimenti_;
  engine::BloccoValori valori_;
  QString data_;
  std::unordered_map<qint64, TestiData> testi_;  // by Julian day
};
// The row of a selected portfolio valued at `dataValorizzazione`, or nothing when the "Mostra"
// choice leaves it out; valued from `lista` when given (its date must be the same).
std::optional<RigaInquiry> rigaInquiry(const PortafoglioInquiry& p, Mostra mostra, const QDate& dataValorizzazione,
                                       const UltimiDati& ultimi, ValutazioneLista* lista = nullptr);
double regIntero(double reg);

// ---- second list ---------------------------------------------------------------------------------
inline constexpr int kColonneTotale = 10;
std::array<QString, kColonneTotale> rigaTotale(const PortafoglioInquiry& p, const QDate& dataValorizzazione);
// The five totals of columns 5 to 9, each summed from the texts as shown (two decimals).
std::array<double, 5> totaliLiquidita(const std::vector<std::array<QString, 5>>& mostrati);

}  // namespace portfolios
