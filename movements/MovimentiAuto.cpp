/*
 * Nets a portfolio's product movements by date into proposed cash movements and stores them in
 * place of the ones it holds. Database rows and ready-made pairs go through the same accumulator,
 * so both follow the same rules for closing a date, dropping a zero net and rounding. The save
 * runs the reading again inside its own transaction and writes only when the result equals the
 * proposals it was given. The questions on the management type are a separate step that comes
 * before the generation.
 */
#include "movements/MovimentiAuto.h"

#include <algorithm>
#include <cmath>

#include "engine/Portafoglio.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/Databases.h"

namespace movements {
namespace {

db::Connection principale() { return db::Connection(shell::cnDbBrixo); }

const char* const kAnnullata = "Elaborazione movimenti bancari automatici annullata.";

// Adds up the product movements of each date, in date order, closing a date at the first
// movement of the next one.
class NettiGiornalieri {
 public:
  // Equal dates must arrive next to each other: a date that comes back after another one would
  // produce a second entry.
  void aggiungi(const QDate& data, double importo) {
    if (corrente_.isValid() && data != corrente_) chiudi();
    corrente_ = data;
    netto_ += importo;
  }
  std::vector<MovimentoAuto> fine() {
    if (corrente_.isValid()) chiudi();
    return std::move(fatte_);
  }
  int fatte() const { return static_cast<int>(fatte_.size()); }

 private:
  // Leaves corrente_ as it is: aggiungi sets it right after, and fine() is the last call.
  void chiudi() {
    if (netto_ != 0) fatte_.push_back({corrente_, text::roundHalfEven(netto_, 4)});
    netto_ = 0;
  }
  QDate corrente_;
  double netto_ = 0;
  std::vector<MovimentoAuto> fatte_;
};

// No is the default button, so a plain Enter declines.
bool si(const QString& domanda) {
  return ui::msgBox(domanda, ui::vbYesNo | ui::vbDefaultButton2) == ui::vbYes;
}

}  // namespace

QString MovimentoAuto::descrizione() const {
  return versamento() ? "Versamento per acquisto titoli" : "Prelievo da vendita titoli";
}

// Rounding the absolute value treats deposits and withdrawals alike; importo() puts the sign back,
// so -250 is shown as 250 and stored as -250.
double MovimentoAuto::importoMostrato() const { return text::roundHalfAwayFromZero(std::fabs(netto), 2); }

double MovimentoAuto::importo() const { return versamento() ? importoMostrato() : -importoMostrato(); }

std::vector<MovimentoAuto> nettiPerData(const std::vector<std::pair<QDate, double>>& movimenti) {
  NettiGiornalieri netti;
  for (const auto& [data, importo] : movimenti) netti.aggiungi(data, importo);
  return netti.fine();
}

std::vector<MovimentoAuto> elaboraMovimentiAuto(qint64 codPort, const QDate& fino,
                                                const std::function<void(int)>& letti) {
  NettiGiornalieri netti;
  principale().forEach(
      "SELECT datope, importo FROM ProdottiMovimenti WHERE codport = ? AND datope <= ? ORDER BY datope, key",
      {codPort, text::toIso(fino)}, [&](const db::Row& r) {
        netti.aggiungi(text::fromIso(r.text("datope")), r.number("importo"));
        // Counts closed dates only: the date being read is missing from the number until a later
        // date begins, and the last one until fine().
        if (letti) letti(netti.fatte());
        return true;
      });
  std::vector<MovimentoAuto> out = netti.fine();
  std::reverse(out.begin(), out.end());
  return out;
}

EsitoMovimentiAuto memorizzaMovimentiAuto(qint64 codPort, const QDate& fino,
                                          const std::vector<MovimentoAuto>& proposte) {
  for (const MovimentoAuto& m : proposte)
    if (m.importoMostrato() == 0) return EsitoMovimentiAuto::ImportoNullo;
  const db::Connection cn = principale();
  db::Transaction tx(cn);
  const std::vector<MovimentoAuto> ora = elaboraMovimentiAuto(codPort, fino);
  // Exact equality of doubles works here because both lists come from the same ordered sums and
  // the same rounding. The order counts too: proposals must be passed newest first, as
  // elaboraMovimentiAuto returns them.
  const auto uguali = [](const MovimentoAuto& a, const MovimentoAuto& b) {
    return a.datope == b.datope && a.netto == b.netto;
  };
  if (!std::equal(ora.begin(), ora.end(), proposte.begin(), proposte.end(), uguali)) db::refuse(kMovimentiAutoCambiati);
  cn.exec("DELETE FROM Movimenti WHERE codport = ?", {codPort});
  for (const MovimentoAuto& m : proposte)
    cn.exec("INSERT INTO Movimenti (codport, datope, importo, descri, tipo) VALUES (?, ?, ?, ?, 0)",
            {codPort, m.datope, m.importo(), m.descrizione()});
  tx.commit();
  return EsitoMovimentiAuto::Memorizzati;
}

bool preparaGestioneMovimentiAuto(qint64 codPort, const QString& titolo, int tipoGestione,
                                  const std::function<bool(qint64)>& datiProdotti) {
  if (tipoGestione != 1) return true;
  if (!si("Il portafoglio \"" + titolo + "\" è a gestione solo prodotti!\r\n"
          "Vuoi cambiare direttamente lo stato di gestione di questo portafoglio in Totale di modo da poter "
          "continuare a generare i movimenti bancari automatici?")) {
    ui::msgBox(kAnnullata, ui::vbInformation);
    return false;
  }
  int tipo = 2;
  if (!si("Vuoi cambiare lo stato di gestione di questo portafoglio da Solo prodotti a Totale?")) {
    // A portfolio that holds product data cannot become "Solo Globale".
    if (datiProdotti(codPort) ||
        !si("Vuoi cambiare lo stato di gestione di questo portafoglio da Solo prodotti a Solo Globale?")) {
      ui::msgBox(kAnnullata, ui::vbInformation);
      return false;
    }
    tipo = 0;
  }
  if (!engine::tipoGestione(codPort, tipo)) {
    ui::msgBox(QString("Impossibile cambiare il tipo di gestione.\r\n") + kAnnullata, ui::vbExclamation);
    return false;
  }
  return true;
}

}  // namespace movements
