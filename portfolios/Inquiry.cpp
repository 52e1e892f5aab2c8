#include "portfolios/Inquiry.h"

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

std::vector<PortafoglioInquiry> selezionaPortafogli(const CriteriInquiry& c) {
  QString sql =
      "SELECT p.codPort, p.titoloPort, p.oggetto, p.datapertura, p.dataStato, t.descr AS descrTipologia, "
      "t.codTipologia AS trovata, s.descr AS descrStato "
      "FROM Portafogli p LEFT JOIN Tipologie t ON t.codTipologia = p.tipologia "
      "LEFT JOIN StatoPort s ON s.codStato = p.stato "
      "WHERE substr(coalesce(p.titoloPort, ''), 1, 1) COLLATE NOCASE BETWEEN ? AND ?";
  QVariantList par{c.iniziali.da, c.iniziali.a};
  if (c.apertaDal && c.apertaAl) {
    sql += " AND p.datapertura BETWEEN ? AND ?";
    par << text::toIso(*c.apertaDal) << text::toIso(*c.apertaAl);
  }
  const std::pair<const char*, const std::optional<qint64>*> codici[] = {
      {"stato", &c.stato}, {"consuTitolare", &c.consulente}, {"bancaIst", &c.banca}, {"tipologia", &c.tipologia}};
  for (const auto& [colonna, valore] : codici) {
    if (!*valore) continue;
    sql += QString(" AND p.") + colonna + " = ?";
    par << **valore;
  }
  if (c.soloTotale) sql += " AND p.tipoGestione = 2";
  sql += c.perData ? " ORDER BY p.datapertura, p.codPort" : " ORDER BY p.titoloPort, p.codPort";

  std::vector<PortafoglioInquiry> out;
  // The columns by their places; the texts that repeat from portfolio to portfolio made once.
  db::SharedTexts oggetti, tipologie, stati;
  principale().forEachView(sql, par, [&](const db::RowView& r) {
    PortafoglioInquiry& p = out.emplace_back();
    p.codPort = r.integer(0);
    p.titolo = r.text(1);
    p.oggetto = oggetti(r, 2);
    p.apertura = text::fromIsoUtf8(r.utf8(3));
    p.dataStato = text::fromIsoUtf8(r.utf8(4));
    p.descrTipologia = tipologie(r, 5);
    p.tipologiaTrovata = !r.isNull(6);
    p.descrStato = stati(r, 7);
    return true;
  });
  return out;
}

int contaPortafogli() { return static_cast<int>(principale().scalar("SELECT count(*) FROM Portafogli").toLongLong()); }

double regIntero(double reg) { return text::roundHalfEven(reg, 0) + 0.0; }  // -0.4 gives 0, not -0

UltimiDati ultimiDati(Mostra mostra, const QDate& oggi) {
  UltimiDati u;
  const db::Connection cn = principale();
  // Newest first within each portfolio: the first row met is the last one; the rows after it, of
  // the same portfolio, are passed over by their first column.
  const auto primi = [](QHash<qint64, UltimiDati::Ultimo>& ultimi) {
    return [&ultimi, precedente = std::optional<qint64>()](const db::RowView& r) mutable {
      const qint64 c = r.integer(0);
      if (c == precedente) return true;
      precedente = c;
      if (!ultimi.contains(c)) ultimi.insert(c, {text::fromIsoUtf8(r.utf8(1)), r.number(2)});
      return true;
    };
  };
  const QString positivo = mostra == Mostra::UltValGlobPositivo ? " WHERE valore > 0" : "";
  cn.forEachView("SELECT codport, datadep, valore FROM Deptito" + positivo +
                     " ORDER BY codport, datadep DESC, keydep DESC",
                 {}, primi(u.globali));
  cn.forEachView(
      "SELECT codport, datope, importo FROM Movimenti WHERE datope <= ? ORDER BY codport, datope DESC, keyMov DESC",
      {text::toIso(oggi)}, primi(u.movimenti));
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
    : movimenti_(codici(scelti), dataValorizzazione), valori_(movimenti_.prodotti(), dataValorizzazione) {}

std::optional<RigaInquiry> rigaInquiry(const PortafoglioInquiry& p, Mostra mostra, const QDate& dataValorizzazione,
                                       const UltimiDati& ultimi, ValutazioneLista* lista) {
  const auto globale = ultimi.globali.constFind(p.codPort);
  const bool conGlobale = globale != ultimi.globali.cend();
  if (mostra == Mostra::UltValGlobPositivo && !conGlobale) return std::nullopt;

  const QString data = text::toDisplay(dataValorizzazione);
  engine::EngineState& e = engine::state();
  double v = 0, reg = 0;
  {
    // The list's values for this row's valuation only, not for what runs after it.
    std::optional<ValutazioneLista::Uso> uso;
    if (lista) uso.emplace(*lista);
    v = engine::valoreProdottiPortafoglio(p.codPort, data);
    if (mostra == Mostra::ValAnalPositivo && v == 0) return std::nullopt;
    if (v != 0) {
      e.RisultatiRendimento.numeriRendimento = 0;
      reg = regIntero(engine::regProdottiPortafoglio(v, p.codPort, data));
    }
  }
  const auto movimento = ultimi.movimenti.constFind(p.codPort);

  RigaInquiry r;
  auto& c = r.celle;
  c[1] = QString::number(p.codPort);
  c[2] = p.titolo;
  c[3] = breve(p.apertura);
  c[4] = p.descrTipologia;
  c[15] = giorno(p.apertura);
  c[16] = QStringLiteral("0");
  if (conGlobale) {
    const QDate d = globale->data;
    const double valore = globale->importo;
    c[5] = text::formatMoney(valore);
    c[6] = breve(d);
    c[16] = giorno(d);
    c[19] = text::numberToText(valore);
  }
  if (movimento != ultimi.movimenti.cend()) {
    const QDate d = movimento->data;
    const double importo = movimento->importo;
    c[8] = text::formatMoney(importo);
    c[9] = breve(d);
    c[17] = giorno(d);
    c[20] = text::numberToText(importo);
  }
  c[10] = text::formatMoney(v);
  c[11] = text::formatMoney(reg);
  c[12] = p.descrStato;
  c[13] = breve(p.dataStato);
  c[14] = p.oggetto;
  c[18] = giorno(p.dataStato);
  c[21] = text::numberToText(v);
  c[22] = text::toDisplay(p.apertura);
  r.reg = static_cast<int>(reg);
  return r;
}

std::array<QString, kColonneTotale> rigaTotale(const PortafoglioInquiry& p, const QDate& dataValorizzazione) {
  engine::EngineState& e = engine::state();
  const QString codice = QString::number(p.codPort);
  const QString d = text::toDisplay(dataValorizzazione);
  engine::saldoLiquidita(codice, d);
  const double liquidita = e.liquidita;
  const double oneri = engine::totaleOneriPortafoglio(p.codPort);
  const double prodotti = engine::totaleMovimentiProdotti(codice, d);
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
  c[7] = text::formatMoney(capitale - std::fabs(oneri));
  c[8] = text::formatMoney(prodotti);
  c[9] = text::formatMoney(liquidita);
  return c;
}

std::array<double, 5> totaliLiquidita(const std::vector<std::array<QString, 5>>& mostrati) {
  std::array<double, 5> t{};
  for (const auto& riga : mostrati)
    for (size_t i = 0; i < t.size(); ++i) t[i] += text::parseNumber(riga[i]);
  for (double& x : t) x = text::roundHalfEven(x, 2);
  return t;
}

}  // namespace portfolios
