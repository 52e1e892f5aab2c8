/*
 * Values a portfolio at a date as the worth of its product positions plus its cash, and answers
 * smaller questions on movements and management type. valorePortafoglioAllaData takes a recorded
 * value when there is one; otherwise it adds valoreProdottiPortafoglio to the liquidity that
 * saldoLiquidita leaves in the engine state. Reads go to the rows of a living PeriodoPortafoglio
 * when it covers portfolio and date, else to the database. The results in the state (valoreEuro,
 * matrice, numRigheMatrice, liquidita) are overwritten by the next valuation, so a caller must
 * read them before starting another.
 */
#include "engine/Portafoglio.h"

#include <QHash>
#include <algorithm>
#include <span>
#include <vector>

#include "engine/BloccoPortafogli.h"
#include "engine/Comune.h"
#include "engine/Errore.h"
#include "engine/Obbligazioni.h"
#include "engine/Periodo.h"
#include "engine/Riferimenti.h"
#include "engine/State.h"
#include "engine/Valori.h"
#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"
#include "shell/State.h"

namespace engine {
namespace {

using detail::principale;
using detail::isoRichiesta;
using detail::dataIso;
using detail::leggiData;

// The state of each portfolio met, looked up once per call.
class Stati {
 public:
  // A stato of 0 or less means no filter and returns before any lookup; otherwise the portfolio's
  // state must equal stato exactly.
  bool ammesso(qint64 codPort, int stato) {
    if (stato <= 0) return true;
    auto it = stati_.find(codPort);
    if (it == stati_.end()) it = stati_.insert(codPort, shell::statoPortafoglio(codPort));
    return it.value() == stato;
  }

 private:
  QHash<qint64, int> stati_;
};

// An open position worth more than zero, kept until the values are added up by asset class.
struct Posizione {
  qint64 key;
  double valore;
  qint64 classe;
};

constexpr int kMaxPosizioniClassi = 500;

}  // namespace

// Returns the worth of the open positions and fills matrice with the same worth split by user
// asset class. A 0 can mean no positions, an error already notified, or a busy engine; in the last
// case the state is left untouched.
double valoreProdottiPortafoglio(qint64 codPort, const QString& data) {
  if (detail::occupato()) return 0;
  detail::LettureComputo letture;
  EngineState& s = state();
  s.numRigheMatrice = 0;
  double totale = 0;
  int numero = 0;
  QString descrizione;
  const bool ok = detail::intercetta(
      [&] {
        const QString iso = isoRichiesta(data);
        std::vector<Posizione> posizioni;
        int valorizzati = 0;
        // Each product's latest movement with its user asset class (tipoClienteProdotto: 1
        // without a row), from the rows of a valuation period when one covers the date, or from
        // those of a list of portfolios valued at the date.
        std::vector<detail::MovimentoPosizione> letti;
        // A view only: the rows belong to letti or to the block of portfolios, so letti must
        // outlive the loop and must not grow once ultimi points at it.
        std::span<const detail::MovimentoPosizione> ultimi;
        if (detail::PeriodoPortafoglio* periodo = detail::PeriodoPortafoglio::di(codPort, iso)) {
          letti = periodo->ultimiMovimenti(iso);
          ultimi = letti;
        } else if (const auto blocco = BloccoPortafogli::ultimiMovimenti(codPort, iso)) {
          ultimi = *blocco;
        } else {
          // The sort puts each product's newest row first, the higher key winning within a day, so
          // the first row met for a codprod is the one to keep.
          qint64 precedente = -1;
          for (const db::Row& r : principale().query(
                   "SELECT m.codprod, m.datope, m.quoteDopoOp, m.valoreDopoOp, coalesce(i.codTipoCLI, 1) AS classe "
                   "FROM ProdottiMovimenti m LEFT JOIN InfoProdotti i ON i.key = m.codprod "
                   "WHERE m.codport = ? AND m.datope <= ? ORDER BY m.codprod, m.datope DESC, m.key DESC",
                   {codPort, iso})) {
            const qint64 key = r.integer("codprod");
            if (key == precedente) continue;  // only the latest movement of each product
            precedente = key;
            letti.push_back({key, r.text("datope"), r.number("quoteDopoOp"), r.number("valoreDopoOp"),
                             r.integer("classe")});
          }
          ultimi = letti;
        }
        posizioni.reserve(std::min<size_t>(ultimi.size(), kMaxPosizioniClassi));
        for (const detail::MovimentoPosizione& m : ultimi) {
          const qint64 key = m.codprod;
          const double quote = m.quoteDopoOp;
          if (quote == 0) continue;  // the position is closed
          const qint64 classe = m.classe;
          // The movement's date as stored (the value search reads ISO dates too); none when it
          // is no date.
          static thread_local detail::DataRicordata movimento(dataIso);
          // The unit value comes back through s.valoreEuro, so it has to be copied before another
          // call can overwrite it.
          valoreProdottoAllaData(key, data, movimento(m.datope).isValid() ? m.datope : QString());
          double unitario = s.valoreEuro;
          // The call's result is dropped and the flag is read from the shell state straight after,
          // so the two must stay together for each key.
          shell::tipoProdotto(key);
          if (shell::state().flagRedditoFisso == 1) {
            // Fixed income takes its unit value from the bond calculation instead, and valoreEuro
            // is set to match, so the state holds the price really used.
            datiObbligazione(key, data, 0);
            unitario = s.CalcoloObbligazione.valoreUnitario;
            s.valoreEuro = unitario;
          }
          double valore;
          // The PCT product is worth its open contracts, whatever the quote. Others are worth unit
          // value times quote: 12.5 with 100 quotes gives 1250. With no unit value, the amount
          // stored with the latest movement stands in.
          if (key == codProdPCT)
            valore = valorePCTAllaData(codPort, data);
          else if (unitario != 0)
            valore = unitario * quote;
          else
            valore = m.valoreDopoOp;
          totale += valore;
          // Zero and negative values count in totale but not in the classes. Positions past the
          // limit also stay in totale only, each with a warning, so the classes can add up to a
          // different figure than the total.
          if (valore > 0) {
            if (++valorizzati <= kMaxPosizioniClassi)
              posizioni.push_back({key, valore, classe});
            else
              detail::avviso("Raggiunto limite matrice per calcolo tipologia", ui::vbExclamation);
          }
        }
        if (ultimi.empty()) return;  // no movement: matrice keeps what it held
        std::vector<std::pair<qint64, double>> classi;
        // Classes keep the order in which they are first met: values 100 in class 1, 50 in class 2
        // and 25 in class 1 give the pairs (1, 125) and (2, 50).
        for (const Posizione& p : posizioni) {
          auto it = std::find_if(classi.begin(), classi.end(), [&](const auto& c) { return c.first == p.classe; });
          if (it != classi.end())
            it->second += p.valore;
          else
            classi.emplace_back(p.classe, p.valore);
        }
        // Rows and columns are used from 1, hence the extra row and the third column; index 0
        // stays empty.
        s.matrice.assign(classi.size() + 1, std::vector<QVariant>(3));
        for (size_t i = 0; i < classi.size(); ++i) {
          s.matrice[i + 1][1] = classi[i].first;
          s.matrice[i + 1][2] = classi[i].second;
        }
        s.numRigheMatrice = static_cast<int>(classi.size());
      },
      &numero, &descrizione);
  // The part of totale added before the error is discarded, and with no rows declared the classes
  // are not to be read.
  if (!ok) {
    s.numRigheMatrice = 0;
    detail::avviso(QString::number(numero) + " - " + descrizione);
    return 0;
  }
  return totale;
}

// Adds purchase amount plus accrued interest of each contract open at the date; 0 when none is. An
// unreadable date throws, which valoreProdottiPortafoglio intercepts.
double valorePCTAllaData(qint64 codPort, const QString& data) {
  const QDate alla = leggiData(data);
  if (!alla.isValid()) throw erroreTipo();
  double totale = 0;
  for (const db::Row& r : principale().query(
           "SELECT dataAcq, importoAcq, dataRimborso, importoRimborso FROM PCT WHERE codPort = ? ORDER BY dataAcq",
           {codPort})) {
    const QDate acquisto = dataIso(r.text("dataAcq")), rimborso = dataIso(r.text("dataRimborso"));
    if (!(acquisto < alla && rimborso > alla)) continue;  // open strictly between the two days
    const qint64 durata = acquisto.daysTo(rimborso);
    // The daily accrual is rounded to 4 decimals before it is multiplied: 10000 repaid at 10100
    // after 90 days accrues 1.1111 a day, so after 30 days the contract is worth 10033.333. An
    // invalid purchase date gives a duration of 0, and the contract then counts at its purchase
    // amount.
    const double rateo =
        durata > 0 ? text::roundHalfEven((r.number("importoRimborso") - r.number("importoAcq")) / durata, 4) : 0;
    totale += r.number("importoAcq") + acquisto.daysTo(alla) * rateo;
  }
  return totale;
}

// Totals the cash movements up to and including the date. A codPort whose key is 0 or less takes
// in every portfolio, and a positive stato keeps only the portfolios in that state.
double totaleMovimentiCassa(const QString& codPort, const QString& data, int stato) {
  const qint64 port = detail::chiave(codPort);
  const QString iso = isoRichiesta(data);
  if (port > 0 && stato <= 0) {  // no state to check: the database adds up
    if (detail::PeriodoPortafoglio* periodo = detail::PeriodoPortafoglio::di(port, iso))
      return periodo->totaleCassa(iso);
    // total() gives 0.0 rather than NULL when no row matches, so an empty portfolio needs no
    // special case.
    return principale()
        .scalar("SELECT total(importo) FROM Movimenti WHERE codport = ? AND datope <= ?", {port, iso})
        .toDouble();
  }
  // Added up in date order, then key, the rows streamed and read by position (codport, importo).
  Stati stati;
  double totale = 0;
  const auto somma = [&](const db::Row& r) {
    if (stati.ammesso(r.value(0).toLongLong(), stato)) totale += r.value(1).toDouble();
    return true;
  };
  if (port > 0)
    principale().forEach(
        "SELECT codport, importo FROM Movimenti WHERE codport = ? AND datope <= ? ORDER BY datope, keyMov", {port, iso},
        somma);
  else
    principale().forEach("SELECT codport, importo FROM Movimenti WHERE datope <= ? ORDER BY datope, keyMov", {iso},
                         somma);
  return totale;
}

// Unlike the cash total, a key of 0 is not a wildcard here: only rows with exactly that codport
// are added.
double totaleMovimentiProdotti(const QString& codPort, const QString& data) {
  const qint64 port = detail::chiave(codPort);
  const QString iso = isoRichiesta(data);
  if (detail::PeriodoPortafoglio* periodo = detail::PeriodoPortafoglio::di(port, iso)) return periodo->totaleProdotti(iso);
  return principale()
      .scalar("SELECT total(importo) FROM ProdottiMovimenti WHERE codport = ? AND datope <= ?", {port, iso})
      .toDouble();
}

// Liquidity is what the cash movements brought in less what went into products: 10000 paid in and
// 7000 invested leave 3000. It is zeroed first, so an error while adding up leaves 0 in the state
// and not the balance of an earlier call.
bool saldoLiquidita(const QString& codPort, const QString& data) {
  if (detail::occupato()) return false;
  EngineState& s = state();
  s.liquidita = 0;
  double saldo = 0;
  int numero = 0;
  QString descrizione;
  if (!detail::intercetta(
          [&] { saldo = totaleMovimentiCassa(codPort, data, 0) - totaleMovimentiProdotti(codPort, data); }, &numero,
          &descrizione))
    return false;
  s.liquidita = saldo;
  return true;
}

double valorePortafoglioAllaData(qint64 codPort, const QString& data) {
  if (detail::occupato()) return 0;
  detail::LettureComputo letture;
  const QString iso = isoRichiesta(data);
  if (detail::PeriodoPortafoglio* periodo = detail::PeriodoPortafoglio::di(codPort, iso)) {
    // The test is on presence, not on amount, so a recorded 0 is returned as the value. When the
    // period has no recorded value for the date, Deptito is not queried again.
    if (const auto registrato = periodo->valoreRegistrato(iso)) return *registrato;
  } else if (const auto r = principale().first("SELECT valore FROM Deptito WHERE codport = ? AND datadep = ?",
                                               {codPort, iso})) {
    return r->number("valore");
  }
  const double prodotti = valoreProdottiPortafoglio(codPort, data);
  saldoLiquidita(QString::number(codPort), data);
  return prodotti + state().liquidita;
}

// Adds up the movements that come before keyMov, by date and, within a day, from the highest key
// down: for movement 7 on the same day as 8 and 9, both of those are included. If the key is never
// met, the result is the total of all admitted rows.
double saldoCassaPrimaDelMovimento(const QString& codPort, qint64 keyMov, int stato) {
  const qint64 port = detail::chiave(codPort);
  const std::vector<db::Row> righe =
      port != 0 ? principale().query(
                      "SELECT keyMov, codport, importo FROM Movimenti WHERE codport = ? "
                      "ORDER BY datope ASC, keyMov DESC",
                      {port})
                : principale().query("SELECT keyMov, codport, importo FROM Movimenti ORDER BY datope ASC, keyMov DESC");
  Stati stati;
  double totale = 0;
  for (const db::Row& r : righe) {
    if (!stati.ammesso(r.integer("codport"), stato)) continue;
    if (r.integer("keyMov") == keyMov) break;
    totale += r.number("importo");
  }
  return totale;
}

// Ordinary movements (tipo 0) are left out, and no date limits the sum. Rounding is half to even:
// 0.125 becomes 0.12.
double totaleOneriPortafoglio(qint64 codPort) {
  const double totale =
      principale().scalar("SELECT total(importo) FROM Movimenti WHERE codport = ? AND tipo > 0", {codPort}).toDouble();
  return text::roundHalfEven(totale, 2);
}

// With lettera the codes 0, 1 and 2 become G, P and T, and other codes an empty string. A
// portfolio that is not found gives the number 0 in both modes.
QVariant tipoGestionePortafoglio(qint64 codPort, bool lettera) {
  const auto r = principale().first("SELECT tipoGestione FROM Portafogli WHERE codPort = ?", {codPort});
  if (!r) return 0;
  const qint64 tipo = r->integer("tipoGestione");
  if (!lettera) return tipo;
  switch (tipo) {
    case 0:
      return QString("G");
    case 1:
      return QString("P");
    case 2:
      return QString("T");
    default:
      return QString();
  }
}

// Writes the management type, while tipoGestionePortafoglio reads it. An error is turned into
// false, and its number and text are dropped.
bool tipoGestione(qint64 codPort, int tipo) {
  int numero = 0;
  QString descrizione;
  return detail::intercetta(
      [&] {
        principale().exec("UPDATE Portafogli SET tipoGestione = ? WHERE codPort = ?", {tipo, codPort});
      },
      &numero, &descrizione);
}

QString descrTipoMovimento(int tipo) {
  // Made once: the rows of a list share them.
  static const QString nomi[] = {"Normale", "Bolli", "Imposte", "Commissioni", "Spese", "Spese di consulenza"};
  // The upper bound must follow the length of nomi; a tipo outside it gives an empty string.
  return tipo >= 0 && tipo <= 5 ? nomi[tipo] : QString();
}

// cedDiv decides first: 1 and 2 have their own names, and higher codes give an empty string.
// Otherwise the sign of quote tells a purchase from a sale, a quote of 0 reading as a sale. A key
// without a row gives an empty string.
QString descrTipoMovimentoProdotto(const QString& key) {
  const auto r = principale().first("SELECT cedDiv, quote FROM ProdottiMovimenti WHERE key = ?", {detail::chiave(key)});
  if (!r) return QString();
  const qint64 cedDiv = r->integer("cedDiv");
  if (cedDiv == 1) return "Rimborso cedola";
  if (cedDiv == 2) return "Distrib. dividendi";
  if (cedDiv > 0) return QString();
  return r->number("quote") > 0 ? "Acquisto quote" : "Vendita quote";
}

bool formAperta(const QString& nome) {
  for (const QString& n : forms::loadedNames())
    if (n.compare(nome, Qt::CaseInsensitive) == 0) return true;
  return false;
}

}  // namespace engine
