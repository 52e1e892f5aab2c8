#pragma once
// The stored asset-allocation proposals: a header in `Asset`, one row per element in
// `AssetElementi` (keyTestata = the header's key, the header's codPort).
//
// A proposal is executed when a product movement carries its key in `keyTestata`; the date of
// the earliest such movement is its execution date. An executed proposal is never rewritten
// nor deleted, so the element keys its movements refer to stay; any other proposal gets new
// element keys at every save (its elements are deleted and inserted again).
//
// Every save, copy and deletion is one write transaction: a failure half-way leaves the
// proposal as it was. The liquidity is stored with its sign (sales - purchases): a proposal
// that needs cash stores a negative figure.
#include <QDate>
#include <QString>
#include <functional>
#include <map>
#include <vector>

#include "allocation/Elementi.h"
#include "platform/db/Stato.h"

namespace allocation {

// ---- the list ----------------------------------------------------------------------------
enum class FiltroEseguiti { Tutti = 0, Eseguiti = 1, NonEseguiti = 2 };

struct CondizioniProposte {
  qint64 codPort = 0;    // 0: every portfolio
  bool ultimi = true;    // the n newest; otherwise the date range with the description text
  int n = 30;            // proposals listed, after the filter
  QDate da, a;           // both included
  QString descrizione;   // contained in the description (blanks only: no condition)
  FiltroEseguiti filtro = FiltroEseguiti::Tutti;
};

struct PropostaElencata {
  qint64 key = 0;
  qint64 codPort = 0;
  QDate dataProposta;
  QString descrizione;
  QString titoloPortafoglio;
  QDate dataAccettazione;  // invalid: none
  QDate dataEsecuzione;    // first movement's date; invalid: not executed
  double liquidita = 0;
  QString note;            // trimmed
  int flagFirma = 0;
  bool eseguita() const { return dataEsecuzione.isValid(); }
};

// The proposals, newest first (equal dates by ascending portfolio), each with its execution
// date; `aggiunta` runs after every listed row with the count so far.
std::vector<PropostaElencata> elencaProposte(const CondizioniProposte& c,
                                         const std::function<void(int)>& aggiunta = {});
// The 12 cells of the list's row `nr` (1-based).
QStringList celleProposta(const PropostaElencata& r, int nr);
const std::vector<std::pair<QString, int>>& intestazioniProposte();
// A typed count of "Ultimi": its whole-number value, at most 32767 (more is refused: -1).
int numeroUltimi(const QString& typed);
// The message that refuses a count above 32767.
QString numeroUltimiRifiutato();

// ---- one proposal ----------------------------------------------------------------------------
// The elements of a proposal in ascending nProg, with the product's descriptions.
std::vector<Elemento> elementiProposta(qint64 keyTestata);
// The first movement of the proposal's elements; invalid when none.
QDate dataEsecuzioneProposta(qint64 keyTestata);

struct Testata {
  qint64 codPort = 0;
  QDate dataProposta;
  QString descrizione;   // stored trimmed
  QString note;
  double liquidita = 0;  // signed: sales - purchases
  bool eseguito = false; // the user's own mark
  QDate dataEsecuzione;  // with the mark; none without it
};

// Whether a proposal differs from the one loaded in anything its save stores: the header (date,
// description without surrounding blanks, note, the executed mark and, with it, its date) or
// its elements in their order (sequence, product, units, amount, mode, note). The liquidity
// follows from the elements; figures computed on show (volatility, descriptions) play no part.
//   The loaded proposal with its description typed over and then typed back: unchanged.
bool propostaCambiata(const Testata& caricata, const std::vector<Elemento>& elementiCaricati, const Testata& ora,
                      const std::vector<Elemento>& elementiOra);

// The figures of a product's position in the portfolio before the proposal.
using ValoriPrimaPerProdotto = std::map<qint64, ValoriPrima>;  // missing product: all 0

// The state of the files the composition reads, taken before it is computed: the save checks
// that the figures before the proposal still stand on the database it writes into.
db::Stato statoComposizione();

// Inserts a new proposal with its elements; returns its key. The figures before the proposal
// and the elements' volatilities are stored as given when no other workstation saved since
// `letto` was taken; otherwise the composition and each volatility at the proposal date are
// computed again inside the write and stored (a failure of the composition refuses the save
// with its message, nothing written).
qint64 inserisciProposta(const Testata& t, const std::vector<Elemento>& elementi, const ValoriPrimaPerProdotto& prima,
                         const db::Stato& letto);

enum class EsitoAggiornamento { Aggiornata, TestataMancante, Eseguita };
// Rewrites the header `key` of t.codPort and replaces its elements, the figures before the
// proposal as inserisciProposta stores them. A header that is gone (deleted meanwhile) or an
// executed proposal writes nothing.
EsitoAggiornamento aggiornaProposta(qint64 key, const Testata& t, const std::vector<Elemento>& elementi,
                                    const ValoriPrimaPerProdotto& prima, const db::Stato& letto);

enum class EsitoCancellazione { Cancellata, Eseguita };
// Deletes the header and its elements, unless the proposal is executed.
EsitoCancellazione cancellaProposta(qint64 key);

}  // namespace allocation
