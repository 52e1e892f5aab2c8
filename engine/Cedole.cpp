#include "engine/Cedole.h"

#include "engine/Comune.h"
#include "engine/Errore.h"
#include "engine/Obbligazioni.h"
#include "engine/State.h"
#include "engine/Valori.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"

namespace engine {
namespace {

using detail::dataIso;
using detail::testoData;

struct Movimento {
  QDate data;
  double importo = 0, quote = 0, quoteDopo = 0, valoreDopo = 0;
};

class Rigenerazione {
 public:
  Rigenerazione(qint64 codProd, qint64 codPort) : prod_(codProd), port_(codPort), cn_(shell::cnDbBrixo) {}

  void esegui() {
    EngineState& s = state();
    const CalcoloObbligazione inizio = s.CalcoloObbligazione;  // the bond at the start date
    valuta_ = shell::valutaProdotto(prod_);
    tipo_ = shell::tipoProdotto(prod_);
    scadenza_ = detail::eData(inizio.dataScadenza) ? detail::leggiData(inizio.dataScadenza) : QDate();
    numCedole_ = inizio.numCedole;
    cedola_ = inizio.cedola / 100;
    rimborso_ = inizio.prezzoRimborso / 100;

    // The messages of the values looked up meanwhile come once the transaction has ended.
    detail::AvvisiDopoLaScrittura avvisi;
    db::Transaction tx(cn_);
    cn_.exec("DELETE FROM ProdottiMovimenti WHERE codport = ? AND codprod = ? AND cedDiv = 1 AND blocco = 0",
             {port_, prod_});
    QDate d = detail::eData(inizio.dataProssimaCedola) ? detail::leggiData(inizio.dataProssimaCedola) : QDate();

    if (numCedole_ == 0 && !inizio.dataScadenza.isEmpty()) zeroCoupon();

    const int mesi = numCedole_ == 1 ? 12 : numCedole_ == 2 ? 6 : numCedole_ == 4 ? 3 : 0;
    if (cedola_ > 0 && numCedole_ > 0 && scadenza_.isValid()) {
      while (d.isValid() && d <= scadenza_) {
        if (!cedolaEsistente(d)) {
          if (const auto h = unitaAl(d)) {
            if (d == scadenza_)
              inserisci({d, -*h * (rimborsoAl(d) + nettoAl(d)), -*h, 0, 0});
            else
              inserisci({d, -*h * nettoAl(d), 0, *h, *h * valoreUnitarioAl(d)});
          }
        }
        if (mesi == 0) break;  // a coupon frequency the calendar does not know
        d = d.addMonths(mesi);
      }
    }

    // Redemption between two coupon dates, with the net coupon accrued since the last one.
    if (scadenza_.isValid()) {
      const double h = unitaAl(scadenza_).value_or(0);
      const int periodo = numCedole_ == 1 ? 365 : numCedole_ == 2 ? 182 : numCedole_ == 4 ? 91 : 0;
      const double e = d.isValid() ? periodo - scadenza_.daysTo(d) : 0;
      const double rateo = periodo > 0 ? text::roundHalfEven(e * nettoAl(scadenza_) / periodo, 6) : 0;
      const double importo = -h * (rimborsoAl(scadenza_) + rateo);
      if (importo != 0 && !cedolaEsistente(scadenza_)) inserisci({scadenza_, importo, -h, 0, 0});
    }

    // Rows written for dates on which nothing was held; only the regeneration's own rows.
    cn_.exec(
        "DELETE FROM ProdottiMovimenti WHERE codport = ? AND codprod = ? AND cedDiv = 1 AND blocco = 0 "
        "AND quote = 0 AND importo = 0",
        {port_, prod_});
    tx.commit();
    s.CalcoloObbligazione = inizio;
  }

 private:
  // A zero-coupon bond is redeemed at maturity. A movement already dated on maturity is the
  // user's own redemption (or a locked row) and stays as it is.
  void zeroCoupon() {
    const auto ultima = cn_.first(
        "SELECT datope, quoteDopoOp FROM ProdottiMovimenti "
        "WHERE codport = ? AND codprod = ? ORDER BY datope DESC, key DESC LIMIT 1",
        {port_, prod_});
    if (!ultima || !scadenza_.isValid() || dataIso(ultima->text("datope")) == scadenza_) return;
    const double h = ultima->number("quoteDopoOp");
    inserisci({scadenza_, -h * rimborsoAl(scadenza_), -h, 0, 0});
  }

  bool cedolaEsistente(const QDate& d) const {
    return cn_
        .first(
            "SELECT 1 FROM ProdottiMovimenti WHERE codport = ? AND codprod = ? AND cedDiv = 1 AND datope = ? LIMIT 1",
            {port_, prod_, d})
        .has_value();
  }

  // Units held at the end of the day, movements of that day included.
  std::optional<double> unitaAl(const QDate& d) const {
    const auto r = cn_.first(
        "SELECT quoteDopoOp FROM ProdottiMovimenti WHERE codport = ? AND codprod = ? AND datope <= ? "
        "ORDER BY datope DESC, key DESC LIMIT 1",
        {port_, prod_, d});
    if (!r) return std::nullopt;
    return r->number("quoteDopoOp");
  }

  // Units of the bond's currency per euro at the date; 0 when no rate can be chosen.
  double cambioAl(const QDate& d) {
    const double euro = convertiInEuro(valuta_, 1.0, testoData(d));
    return euro > 0 && state().cambioUsato > 0 ? state().cambioUsato : 0;
  }

  // Redemption per unit of nominal, in euro at the date.
  double rimborsoAl(const QDate& d) {
    const double cambio = cambioAl(d);
    return cambio > 0 ? text::roundHalfEven(rimborso_ / cambio, 5) : rimborso_;
  }

  // Net coupon per unit of nominal at the date (the tax rate of that date), in euro.
  double nettoAl(const QDate& d) {
    aliquotaFiscale(tipo_, testoData(d));
    const double netto = (100 - state().aliquota) * cedola_ / 100;
    const double cambio = cambioAl(d);
    return cambio > 0 ? netto / cambio : netto;
  }

  double valoreUnitarioAl(const QDate& d) {
    datiObbligazione(prod_, testoData(d), 0);
    return state().CalcoloObbligazione.valoreUnitario;
  }

  void inserisci(const Movimento& m) {
    cn_.exec(
        "INSERT INTO ProdottiMovimenti (datope, codport, codprod, importo, quote, cedDiv, quoteDopoOp, valoreDopoOp, "
        "codpac, codPCT, rappCambio) VALUES (?, ?, ?, ?, ?, 1, ?, ?, 0, 0, 0)",
        {m.data, port_, prod_, m.importo, m.quote, m.quoteDopo, m.valoreDopo});
  }

  qint64 prod_, port_;
  db::Connection cn_;
  QString valuta_;
  qint64 tipo_ = 0;
  QDate scadenza_;
  int numCedole_ = 0;
  double cedola_ = 0, rimborso_ = 0;
};

}  // namespace

bool calcolaRedditoFisso(qint64 codProd, qint64 codPort) {
  detail::rifiutaSeOccupato();
  if (!datiObbligazione(codProd, state().dataInizioRicalcolo, 0)) {
    detail::avviso("Errore in calcolaRedditoFisso()", ui::vbExclamation);
    return false;
  }
  Rigenerazione(codProd, codPort).esegui();
  return true;
}

}  // namespace engine
