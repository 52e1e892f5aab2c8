#include "engine/Periodo.h"

#include <algorithm>

#include "engine/Comune.h"
#include "platform/db/Db.h"
#include "shell/Databases.h"

namespace engine::detail {
namespace {

PeriodoPortafoglio* vivo = nullptr;

// The running totals of importo, in the order the database adds them up for
// "total(importo) ... WHERE codport = ? AND datope <= ?" (its (codport, datope) index: date, then row).
std::vector<std::pair<QString, double>> totaliProgressivi(const QString& tabella, qint64 codPort,
                                                          const QString& fine) {
  std::vector<std::pair<QString, double>> righe;
  double totale = 0;
  principale().forEachValues("SELECT datope, importo FROM " + tabella +
                                 " WHERE codport = ? AND datope <= ? ORDER BY datope, rowid",
                             {codPort, fine}, [&](const QVariantList& r) {
                               if (!r[1].isNull()) totale += r[1].toDouble();
                               righe.emplace_back(r[0].toString(), totale);
                               return true;
                             });
  return righe;
}

double totaleAlla(const std::vector<std::pair<QString, double>>& righe, const QString& iso) {
  const auto dopo = std::upper_bound(righe.begin(), righe.end(), iso,
                                     [](const QString& d, const auto& riga) { return d < riga.first; });
  return dopo == righe.begin() ? 0.0 : std::prev(dopo)->second;
}

}  // namespace

PeriodoPortafoglio::PeriodoPortafoglio(qint64 codPort, QString isoFine) : codPort_(codPort), fine_(std::move(isoFine)) {
  vivo = this;
}

PeriodoPortafoglio::~PeriodoPortafoglio() {
  if (vivo == this) vivo = nullptr;
}

PeriodoPortafoglio* PeriodoPortafoglio::di(qint64 codPort, const QString& iso) {
  return vivo && vivo->codPort_ == codPort && iso <= vivo->fine_ ? vivo : nullptr;
}

std::optional<double> PeriodoPortafoglio::valoreRegistrato(const QString& iso) {
  if (!registrati_) {
    registrati_.emplace();
    principale().forEachValues(
        "SELECT datadep, valore FROM Deptito WHERE codport = ? AND datadep <= ? ORDER BY datadep, rowid",
        {codPort_, fine_}, [&](const QVariantList& r) {
          const QString data = r[0].toString();
          if (!registrati_->contains(data)) registrati_->insert(data, r[1].toDouble());
          return true;
        });
  }
  const auto it = registrati_->constFind(iso);
  if (it == registrati_->constEnd()) return std::nullopt;
  return it.value();
}

void PeriodoPortafoglio::leggiMovimenti() {
  if (movimentiLetti_) return;
  // The columns by their places: codprod, datope, quoteDopoOp, valoreDopoOp, classe.
  principale().forEachValues(
      "SELECT m.codprod, m.datope, m.quoteDopoOp, m.valoreDopoOp, coalesce(i.codTipoCLI, 1) AS classe "
      "FROM ProdottiMovimenti m LEFT JOIN InfoProdotti i ON i.key = m.codprod "
      "WHERE m.codport = ? AND m.datope <= ? ORDER BY m.codprod, m.datope, m.key",
      {codPort_, fine_}, [&](const QVariantList& r) {
        MovimentoPosizione m{r[0].toLongLong(), db::text(r[1]), r[2].toDouble(), r[3].toDouble(), r[4].toLongLong()};
        if (inizio_.isEmpty() || m.datope < inizio_) inizio_ = m.datope;
        movimenti_[m.codprod].push_back(std::move(m));
        return true;
      });
  movimentiLetti_ = true;
}

std::vector<MovimentoPosizione> PeriodoPortafoglio::ultimiMovimenti(const QString& iso) {
  leggiMovimenti();
  std::vector<MovimentoPosizione> ultimi;
  for (const auto& [codprod, righe] : movimenti_) {
    const auto dopo = std::upper_bound(righe.begin(), righe.end(), iso,
                                       [](const QString& d, const MovimentoPosizione& m) { return d < m.datope; });
    if (dopo != righe.begin()) ultimi.push_back(*std::prev(dopo));
  }
  return ultimi;
}

double PeriodoPortafoglio::totale(Totali& t, const QString& tabella, const QString& iso) {
  // A single valuation lets the database add up; from the second on, the running totals.
  if (!t.righe && t.chiesti++ == 0)
    return principale()
        .scalar("SELECT total(importo) FROM " + tabella + " WHERE codport = ? AND datope <= ?", {codPort_, iso})
        .toDouble();
  if (!t.righe) t.righe = totaliProgressivi(tabella, codPort_, fine_);
  return totaleAlla(*t.righe, iso);
}

double PeriodoPortafoglio::totaleCassa(const QString& iso) { return totale(cassa_, "Movimenti", iso); }
double PeriodoPortafoglio::totaleProdotti(const QString& iso) { return totale(prodotti_, "ProdottiMovimenti", iso); }

const std::vector<ValoreDelFile>& PeriodoPortafoglio::valori(const QString& connessione, qint64 key) {
  auto file = std::find_if(valori_.begin(), valori_.end(), [&](const auto& f) { return f.first == connessione; });
  if (file == valori_.end()) file = valori_.insert(valori_.end(), {connessione, {}});
  auto it = file->second.find(key);
  if (it != file->second.end()) return it->second;
  std::vector<ValoreDelFile> righe;
  // Manual values may share a date: the database's newest of the date is the last row added.
  const QString sql = connessione.isEmpty()
                          ? "SELECT data, valore FROM ValoriProdPers WHERE key = ? AND data >= ? AND data <= ? "
                            "ORDER BY data, rowid"
                          : "SELECT data, valore FROM ValoriProdotti WHERE key = ? AND data >= ? AND data <= ? "
                            "ORDER BY data";
  db::Connection(connessione.isEmpty() ? shell::cnDbBrixo : connessione)
      .forEachValues(sql, {key, inizio_, fine_}, [&](const QVariantList& r) {
        righe.push_back({r[0].toString(), r[1].toDouble()});
        return true;
      });
  return file->second.emplace(key, std::move(righe)).first->second;
}

bool PeriodoPortafoglio::ultimoValore(const QString& connessione, qint64 key, const QString& lo, const QString& hi,
                                      std::optional<ValoreDelFile>* riga) {
  if (!vivo || hi > vivo->fine_) return false;
  vivo->leggiMovimenti();
  if (vivo->inizio_.isEmpty() || lo < vivo->inizio_) return false;
  const std::vector<ValoreDelFile>& righe = vivo->valori(connessione, key);
  const auto dopo = std::upper_bound(righe.begin(), righe.end(), hi,
                                     [](const QString& d, const ValoreDelFile& v) { return d < v.data; });
  riga->reset();
  if (dopo != righe.begin() && std::prev(dopo)->data >= lo) *riga = *std::prev(dopo);
  return true;
}

}  // namespace engine::detail
