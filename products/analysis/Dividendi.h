#pragma once
// The dividends of the products database turned into dividend movements of the portfolios that
// held the product on the payment date (`dividendiElabora`): the search, the store and the
// staging rows of the print.
//
// A listed row has 17 cells (grid columns; "Nr." is column 0):
//   0 Nr.  1 CodProd  2 ISIN  3 Descrizione  4 codport  5 Portafoglio  6 Stato  7 Data div.
//   8 Importo Netto €  9 Eseg.  10 Quote  11 Val.Unit.  12 Valu.  13 Cambio  14 Importo Lordo €
//   15 Imposta €  16 datadbl (the payment date as a day number)
//
// Amounts of one holder, with the dividend per unit converted to euro (6 decimals):
//   gross = unit dividend in euro x units held (not rounded)
//   tax   = gross - gross x (100 - aliquota) / 100 with the tax option, else 0; net = gross - tax
//   0,50 EUR on 100 units paid on 15/06/2012 (aliquota 20): gross 50,00, tax 10,00, net 40,00;
//   paid on 15/06/2011 (12.5): tax 6,25, net 43,75.
// A row is "no" when a dividend movement (cedDiv 2) of the same portfolio and product is dated
// from 5 days before to 20 days after the payment date, else "SI".
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "platform/db/Stato.h"

namespace grid {
class RigheDaScrivere;
}

namespace products::analysis {

inline constexpr int kColonneDividendi = 17;

enum class Esecuzione { DaEseguire, GiaEsistenti, Tutti };

struct FiltroDividendi {
  QDate da, a;        // payment dates, both included
  int stato = 0;      // present state of the portfolio, 0 for every state
  bool ritenuta = true;
  Esecuzione esegui = Esecuzione::DaEseguire;
};

// The rows a search lists, held without a text of their own: each row names its dividend, its
// portfolio and its figures, whose texts are made once and shared by the rows that show them
// (a dividend reaches hundreds of holders, a portfolio holds many products, holders of as many
// units get the same figures). riga(i) gives the 17 cells of row i as the list shows them,
// numbered i + 1.
//   ElencoDividendi e;  cercaDividendi(filtro, e);
//   e.size()          // -> 3
//   e.riga(0)         // -> {"1", "101", "IT0000000101", "Titolo 101", "1", "Uno", "In Vita",
//                     //     "15/06/2012", "40,00", "SI", "100,00000", "0,50", "EUR", "1,00000",
//                     //     "50,00", "10,00", "41075"}
struct ElencoDividendi {
  struct Dividendo {
    QString chiave, isin, descrizione, data, valoreUnitario, valuta, cambio, dataNumero;
  };
  struct Portafoglio {
    QString codice, titolo, stato;
  };
  struct Importi {
    QString netto, quote, lordo, imposta;
  };
  struct Riga {
    qint32 dividendo, portafoglio, importi;
    bool vicino;  // "no": a dividend movement near the payment date
  };
  std::vector<Dividendo> dividendi;
  std::vector<Portafoglio> portafogli;
  std::vector<Importi> importi;
  std::vector<Riga> righe;

  size_t size() const { return righe.size(); }
  QStringList riga(size_t i) const;
  // The text of column `col` of row i, as riga(i) holds it.
  const QString& cella(size_t i, int col) const { return cella(i, col, static_cast<int>(i) + 1); }
  // Appends every row's cells to `out`, numbered on from out.size() + 1.
  void testi(std::vector<QStringList>& out) const;

 private:
  QStringList riga(size_t i, int numero) const;
  const QString& cella(size_t i, int col, int numero) const;
};

// The rows of a list as a grid's source (grid::FlexGrid::fillLazily): each row's cells are made
// when the grid needs them, exactly as ElencoDividendi::riga makes them.
std::shared_ptr<const grid::RigheDaScrivere> righeDividendi(ElencoDividendi&& elenco);

// Lists the rows found into `elenco` (emptied first) in the order of the search (ascending
// product key, later payment dates first, ascending portfolio code); `progresso` runs before
// each dividend and after each row listed (with the rows so far). A failure of the database
// throws db::Error and leaves the rows listed so far in `elenco`. `letto`, when given, receives
// the state of the files the search reads, taken before its first read.
void cercaDividendi(const FiltroDividendi& filtro, ElencoDividendi& elenco,
                    const std::function<void(int)>& progresso = {}, db::Stato* letto = nullptr);
// The same with the rows as texts, appended to `righe` and numbered from righe.size() + 1;
// after a failure `righe` holds the rows listed so far.
void cercaDividendi(const FiltroDividendi& filtro, std::vector<QStringList>& righe,
                    const std::function<void(int)>& progresso = {}, db::Stato* letto = nullptr);

// The search a list came from: its filter and the state of the files when it began.
struct RicercaDividendi {
  FiltroDividendi filtro;
  db::Stato letto;
};

// The refusal of a store whose list no longer stands on the database.
inline constexpr const char* kDividendiCambiati =
    "I movimenti dei portafogli sono cambiati dopo la ricerca: ripetere la ricerca dei dividendi prima di "
    "memorizzare.";

// Stores the rows reading exactly "SI" as dividend movements, from the figures as listed (net
// and tax with 2 decimals, units with 5), in one transaction: a row whose portfolio already has a
// dividend movement of the product on exactly the payment date is skipped. Returns how many were
// inserted. A failure throws db::Error and stores nothing.
//   a listed net of "1.234,56" is stored as importo -1234.56
// The list stands on one state of the database, the one the write holds: when another
// workstation saved since the search began (any save: the state of the files moved), or no
// state is given, the search runs again inside the write, and its rows to carry out must be the
// listed "SI" rows (in any order; product, portfolio, date, net, units and tax), those the store
// skips left out. Otherwise nothing is stored: db::refuse(kDividendiCambiati). A list read
// while holders' movements were saved (two states mixed) is refused the same way.
int memorizzaDividendi(const std::vector<QStringList>& righe, const RicercaDividendi& ricerca);

// The heading of the print: "Lista dividendi da 01/03/2012 al 31/05/2012".
QString intestazioneDividendi(const QDate& da, const QDate& a);
// Refills the staging table dividendiElabora with one row per listed row, in the order given.
// A cell that is no number where a number is due (the empty row of an empty list) throws
// db::Error 13 before anything is written.
void stagingDividendi(const std::vector<QStringList>& righe, const QString& intestazione, const QString& pathLogo);

}  // namespace products::analysis
