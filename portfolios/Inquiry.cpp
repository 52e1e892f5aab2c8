/*
 * Turns the inquiry's criteria into one bound query and each selected portfolio into a row of
 * ready-made texts. For the first list, ultimiDati and a ValutazioneLista are read once for the
 * whole selection, then rigaInquiry looks up each code in them; rigaTotale asks the engine
 * directly for every portfolio. Both row builders exchange figures with the engine through the
 * shared engine::state(), which they reset before a computation and read after it, so rows are
 * built one after the other. totaliLiquidita works on the texts already shown, not on the figures
 * behind them.
 */
#include "portfolios/Inquiry.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/Capitale.h"
#include "engine/Portafoglio.h"
#include "engine/Rendimenti.h"
#include "engine/State.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"

namespace portfolios {
namespace {

db::Connection principale() { return db::Connection(shell::cnDbBrixo); }

QString breve(const QDate& d) { return text::toDisplayShort(d); }  // "" without a date
QString giorno(const QDate& d) { return d.isValid() ? QString::number(text::dateNumber(d)) : QStringLiteral("0"); }

std::vector<VoceFiltro> lista(const QString& primo, const QString& sql,
                              const std::function<VoceFiltro(const db::Row&)>& voce) {
  std::vector<VoceFiltro> out;
  for (const db::Row& r : principale().query(sql)) out.push_back(voce(r));
  if (!out.empty()) out.insert(out.begin(), VoceFiltro{primo, QVariant()});
  return out;
}

}  // namespace

ListeFiltri caricaFiltri() {
  ListeFiltri f;
  f.stati = lista("TUTTI", "SELECT codStato, descr FROM StatoPort ORDER BY codStato",
                  [](const db::Row& r) { return VoceFiltro{r.text("descr"), r.integer("codStato")}; });
  f.consulenti = lista("TUTTI", "SELECT cod, nome FROM Consulenti ORDER BY seque",
                       [](const db::Row& r) { return VoceFiltro{r.text("nome"), r.integer("cod")}; });
  f.banche = lista("TUTTE", "SELECT codBanca, Descr, abi FROM Banche ORDER BY seque", [](const db::Row& r) {
    const QString nome = r.text("Descr");
    return VoceFiltro{r.isNull("abi") ? nome : nome + " - ABI " + r.text("abi"), r.integer("codBanca")};
  });
  f.tipologie = lista("TUTTI", "SELECT codTipologia, descr FROM Tipologie ORDER BY seque",
                      [](const db::Row& r) { return VoceFiltro{r.text("descr"), r.integer("codTipologia")}; });
  return f;
}

Iniziali intervalloIniziali(const QString& partenza, const QString& arrivo) {
  if (partenza.isEmpty()) return {"a", "zzzz"};
  return {partenza, arrivo.isEmpty() ? QStringLiteral("zzzz") : arrivo};
}

// The SQL text and its parameters grow together: each "?" added has its value pushed in the same
// step, so the order of the conditions is the order of binding. State 2 with bank 5 adds " AND
// p.stato = ? AND p.bancaIst = ?" and leaves par as {da, a, 2, 5}. The left joins keep a portfolio
// whose typology or state has no row.
std::vector<PortafoglioInquiry> selezionaPortafogli(const CriteriInquiry& c) {
  QString sql =
      "SELECT p.codPort, p.titoloPort, p.oggetto, p.datapertura, p.dataStato, t.descr AS descrTipologia, "
      "t.codTipologia AS trovata, s.descr AS descrStato "
      "FROM Portafogli p LEFT JOIN Tipologie t ON t.codTipologia = p.tipologia "
      "LEFT JOIN StatoPort s ON s.codStato = p.stato "
      "WHERE substr(coalesce(p.titoloPort, ''), 1, 1) COLLATE NOCASE BETWEEN ? AND ?";
  QVariantList par{c.iniziali.da, c.iniziali.a};
  // ISO texts sort as their dates do, so BETWEEN compares them as text, both ends included. A Null
  // opening date never passes it.
  if (c.apertaDal && c.apertaAl) {
    sql += " AND p.datapertura BETWEEN ? AND ?";
    par << text::toIso(*c.apertaDal) << text::toIso(*c.apertaAl);
  }
  const std::pair<const char*, const std::optional<qint64>*> codici[] = {
      {"stato", &c.stato}, {"consuTitolare", &c.consulente}, {"bancaIst", &c.banca}, {"tipologia", &c.tipologia}};
  // The test is on the optional being set, not on its value: a code 0 still filters. Column names
  // come from the fixed table above; only the values are bound.
  for (const auto& [colonna, valore] : codici) {
    if (!*valore) continue;
    sql += QString(" AND p.") + colonna + " = ?";
    par << **valore;
  }
  if (c.soloTotale) sql += " AND p.tipoGestione = 2";
  // The code settles ties, so portfolios with the same title or opening date keep one order from
  // one reading to the next.
  sql += c.perData ? " ORDER BY p.datapertura, p.codPort" : " ORDER BY p.titoloPort, p.codPort";

  std::vector<PortafoglioInquiry> out;
  // The columns by their places; the texts that repeat from portfolio to portfolio made once.
  db::SharedTexts oggetti, tipologie, stati;
  // The numbers are positions in the SELECT list above. A column added there goes at the end, or
  // the numbers after it have to move too.
  principale().forEachView(sql, par, [&](const db::RowView& r) {
    PortafoglioInquiry& p = out.emplace_back();
    p.codPort = r.integer(0);
    p.titolo = r.text(1);
    p.oggetto = oggetti(r, 2);
    p.apertura = text::fromIsoUtf8(r.utf8(3));
    p.dataStato = text::fromIsoUtf8(r.utf8(4));
    p.descrTipologia = tipologie(r, 5);
    // The joined key, not the description, tells whether the typology has a row: an existing row
    // may have a Null description.
    p.tipologiaTrovata = !r.isNull(6);
    p.descrStato = stati(r, 7);
    return true;
  });
  return out;
}

int contaPortafogli() { return static_cast<int>(principale().scalar("SELECT count(*) FROM Portafogli").toLongLong()); }

double regIntero(double reg) { return text::roundHalfEven(reg, 0) + 0.0; }  // -0.4 gives 0, not -0

// The binary search relies on the order that ultimiDati gives the rows. With codes 3, 7, 9 a
// search for 8 stops at 9, which is not equal, and gives null. The pointer leads into `righe` and
// holds only while that vector is unchanged.
const UltimiDati::Ultimo* UltimiDati::PerPortafoglio::di(qint64 codPort) const {
  const auto it = std::lower_bound(righe.begin(), righe.end(), codPort,
                                   [](const std::pair<qint64, Ultimo>& r, qint64 c) { return r.first < c; });
  return it != righe.end() && it->first == codPort ? &it->second : nullptr;
}

UltimiDati ultimiDati(Mostra mostra, const QDate& oggi) {
  UltimiDati u;
  const db::Connection cn = principale();
  // Newest first within each portfolio: the first row met is the last one; the rows after it, of
  // the same portfolio, are passed over by their first column. The codes come in the order the
  // database sorts them: put in ascending order, the first met of each code kept.
  const auto primi = [](UltimiDati::PerPortafoglio& ultimi) {
    // `precedente` lives in the closure, so each call of primi starts afresh and the two readings
    // share nothing. Being empty at first, it lets the first row in whatever its code. Rows 4, 4,
    // 7 leave the first 4 and the 7.
    return [&ultimi, precedente = std::optional<qint64>()](const db::RowView& r) mutable {
      const qint64 c = r.integer(0);
      if (c == precedente) return true;
      precedente = c;
      ultimi.righe.push_back({c, {text::fromIsoUtf8(r.utf8(1)), r.number(2)}});
      return true;
    };
  };
  const auto ordina = [](UltimiDati::PerPortafoglio& ultimi) {
    auto& v = ultimi.righe;
    const auto perCodice = [](const auto& a, const auto& b) { return a.first < b.first; };
    // is_sorted accepts equal neighbours, hence the second test for duplicates. Rows already
    // ascending and unique skip the sort.
    if (!std::is_sorted(v.begin(), v.end(), perCodice) ||
        std::adjacent_find(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.first == b.first; }) !=
            v.end()) {
      // The sort must be stable: among equal codes the first met stays in front, and unique keeps
      // that one. Codes 4, 12, 4 become 4, 4, 12 and then 4, 12.
      std::stable_sort(v.begin(), v.end(), perCodice);
      v.erase(std::unique(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
              v.end());
    }
  };
  // The condition acts before the newest is chosen: with 500 in March and 0 in April the portfolio
  // keeps 500 here, and 0 under the other choices.
  const QString positivo = mostra == Mostra::UltValGlobPositivo ? " WHERE valore > 0" : "";
  cn.forEachView("SELECT codport, datadep, valore FROM Deptito" + positivo +
                     " ORDER BY codport, datadep DESC, keydep DESC",
                 {}, primi(u.globali));
  cn.forEachView(
      "SELECT codport, datope, importo FROM Movimenti WHERE datope <= ? ORDER BY codport, datope DESC, keyMov DESC",
      {text::toIso(oggi)}, primi(u.movimenti));
  ordina(u.globali);
  ordina(u.movimenti);
  return u;
}

namespace {

std::vector<qint64> codici(const std::vector<PortafoglioInquiry>& scelti) {
  std::vector<qint64> c;
  c.reserve(scelti.size());
  for (const PortafoglioInquiry& p : scelti) c.push_back(p.codPort);
  return c;
}

}  // namespace

// The movements are read first: the products they moved make the block of values.
ValutazioneLista::ValutazioneLista(const std::vector<PortafoglioInquiry>& scelti, const QDate& dataValorizzazione)
    : movimenti_(codici(scelti), dataValorizzazione),
      valori_(movimenti_.prodotti(), dataValorizzazione),
      data_(text::toDisplay(dataValorizzazione)) {}

ValutazioneLista::TestiData ValutazioneLista::testiData(const QDate& d) {
  return {breve(d), giorno(d), text::toDisplay(d)};
}

// The reference survives later insertions, since an unordered_map does not move its elements when
// it grows. Missing dates share the one Julian number Qt gives a null date, so their texts are
// cached too.
const ValutazioneLista::TestiData& ValutazioneLista::testi(const QDate& d) {
  const auto it = testi_.find(d.toJulianDay());
  if (it != testi_.end()) return it->second;
  return testi_.emplace(d.toJulianDay(), testiData(d)).first->second;
}

// The cheaper exclusion comes first, before the engine is asked for anything. `ultimi` has to be
// read with the same `mostra`: the first test only looks for a missing global value and counts on
// ultimiDati having dropped those not above 0.
std::optional<RigaInquiry> rigaInquiry(const PortafoglioInquiry& p, Mostra mostra, const QDate& dataValorizzazione,
                                       const UltimiDati& ultimi, ValutazioneLista* lista) {
  const UltimiDati::Ultimo* globale = ultimi.globali.di(p.codPort);
  if (mostra == Mostra::UltValGlobPositivo && !globale) return std::nullopt;

  const QString data = lista ? lista->dataValorizzazione() : text::toDisplay(dataValorizzazione);
  engine::EngineState& e = engine::state();
  double v = 0, reg = 0;
  {
    // The list's values for this row's valuation only, not for what runs after it.
    std::optional<ValutazioneLista::Uso> uso;
    if (lista) uso.emplace(*lista);
    v = engine::valoreProdottiPortafoglio(p.codPort, data);
    // The comparison is with the unrounded value, and only exactly 0 leaves the row out. Returning
    // from inside the block also ends `uso`.
    if (mostra == Mostra::ValAnalPositivo && v == 0) return std::nullopt;
    if (v != 0) {
      // Cleared for each row so that the REG does not start from what the preceding portfolio left
      // in the shared state. With a value of 0 the REG is not computed and stays 0.
      e.RisultatiRendimento.numeriRendimento = 0;
      reg = regIntero(engine::regProdottiPortafoglio(v, p.codPort, data));
    }
  }
  const UltimiDati::Ultimo* movimento = ultimi.movimenti.di(p.codPort);
  // The texts of a date: the list's, made once for each of its dates.
  std::optional<ValutazioneLista::TestiData> propri;
  // Without a list there is a single slot, `propri`, which each call overwrites. A returned
  // reference is therefore good only until the next call, and each block below uses up its texts
  // before another date is asked for.
  const auto testi = [&](const QDate& d) -> const ValutazioneLista::TestiData& {
    if (lista) return lista->testi(d);
    return *(propri = ValutazioneLista::testiData(d));
  };

  RigaInquiry r;
  auto& c = r.celle;
  c[1] = QString::number(p.codPort);
  c[2] = p.titolo;
  {
    const ValutazioneLista::TestiData& apertura = testi(p.apertura);
    c[3] = apertura.breve;
    c[15] = apertura.giorno;
    c[22] = apertura.intera;
  }
  c[4] = p.descrTipologia;
  c[16] = QStringLiteral("0");
  if (globale) {
    const ValutazioneLista::TestiData& d = testi(globale->data);
    const double valore = globale->importo;
    c[5] = text::formatMoney(valore);
    c[6] = d.breve;
    c[16] = d.giorno;
    c[19] = text::numberToText(valore);
  }
  if (movimento) {
    const ValutazioneLista::TestiData& d = testi(movimento->data);
    const double importo = movimento->importo;
    c[8] = text::formatMoney(importo);
    c[9] = d.breve;
    c[17] = d.giorno;
    c[20] = text::numberToText(importo);
  }
  c[10] = text::formatMoney(v);
  c[11] = text::formatMoney(reg);
  c[12] = p.descrStato;
  {
    const ValutazioneLista::TestiData& stato = testi(p.dataStato);
    c[13] = stato.breve;
    c[18] = stato.giorno;
  }
  c[14] = p.oggetto;
  c[21] = text::numberToText(v);
  // regIntero has already made it whole, so the cast drops no decimals.
  r.reg = static_cast<int>(reg);
  return r;
}

std::array<QString, kColonneTotale> rigaTotale(const PortafoglioInquiry& p, const QDate& dataValorizzazione) {
  engine::EngineState& e = engine::state();
  const QString codice = QString::number(p.codPort);
  const QString d = text::toDisplay(dataValorizzazione);
  engine::saldoLiquidita(codice, d);
  // Copied at once, because the engine calls that follow work on the same shared state.
  const double liquidita = e.liquidita;
  const double oneri = engine::totaleOneriPortafoglio(p.codPort);
  const double prodotti = engine::totaleMovimentiProdotti(codice, d);
  // The balance is read back after calcolaNumeriPeriodo, so the three figures are cleared first to
  // keep the preceding portfolio's out of it.
  e.saldoCapitale = e.numeriCapitale = e.numeriCapitaleNegativo = 0;
  // A portfolio without an opening date counts its capital from the first movement on.
  const QDate apertura = p.apertura.isValid() ? p.apertura : text::noDate();
  engine::calcolaNumeriPeriodo(codice, text::toDisplay(apertura), d);
  const double capitale = e.saldoCapitale;

  std::array<QString, kColonneTotale> c;
  c[1] = codice;
  c[2] = p.titolo;
  c[3] = text::toDisplay(p.apertura);
  c[4] = p.tipologiaTrovata ? p.descrTipologia : QStringLiteral("Non definito");
  c[5] = text::formatMoney(capitale);
  c[6] = text::formatMoney(oneri);
  // Charges reduce the capital whichever sign they carry: 10.000,00 gives 9.850,00 with 150 as
  // with -150.
  c[7] = text::formatMoney(capitale - std::fabs(oneri));
  c[8] = text::formatMoney(prodotti);
  c[9] = text::formatMoney(liquidita);
  return c;
}

// Text i of a row adds to total i, and no rows give five zeros.
std::array<double, 5> totaliLiquidita(const std::vector<std::array<QString, 5>>& mostrati) {
  std::array<double, 5> t{};
  for (const auto& riga : mostrati)
    for (size_t i = 0; i < t.size(); ++i) t[i] += text::parseNumber(riga[i]);
  // Sums of binary fractions carry a residue, 0.1 + 0.2 being slightly above 0.3; rounding to two
  // decimals removes it.
  for (double& x : t) x = text::roundHalfEven(x, 2);
  return t;
}

}  // namespace portfolios
