#include "app/sample/Sample.h"

#include <QDir>
#include <algorithm>
#include <array>
#include <cmath>
#include <random>

#include "platform/db/Db.h"
#include "products/maintenance/Statistiche.h"
#include "shell/Oggi.h"

namespace sample {

Movimento movimento(int codPort, int codProd, const QDate& datope, double importo, double quote, double quoteDopoOp,
                    double valoreDopoOp) {
  Movimento m;
  m.codPort = codPort;
  m.codProd = codProd;
  m.datope = datope;
  m.importo = importo;
  m.quote = quote;
  m.quoteDopoOp = quoteDopoOp;
  m.valoreDopoOp = valoreDopoOp;
  return m;
}

namespace {

// `isin`: the catalogue's row carries the product's ISIN, which the bond screening lists and opens
// the product card by; the user's own rows have no such column.
void scriviObbligazione(const db::Connection& cn, const Obbligazione& o, bool catalogo, const QString& isin = {}) {
  QStringList cols = {"key", "dataEmissione", "dataScadenza", "numCedole", "cedola", "tasso", "data1", "data2", "data3",
                      "data4", "prezzoEmissione", "prezzoRimborso", "rendEffettivo", "tipocoupon", "calcoloRateo",
                      "tipoCalcCed", "tipoIndice", "spread", "floor", "cap", "moltip"};
  QVariantList values = {o.key, o.dataEmissione, o.dataScadenza, o.numCedole, o.cedola, o.tasso, o.data1, o.data2, o.data3,
                         o.data4, o.prezzoEmissione, o.prezzoRimborso, o.tasso, o.tipoCoupon, o.calcoloRateo,
                         o.tipoCalcCed, o.tipoIndice,
                         o.spread, o.floor, o.cap, o.moltip};
  if (catalogo) {
    cols << "isin" << "tipo" << "keyTLX" << "SnP" << "lottoMinimo";
    values << (isin.isEmpty() ? QVariant() : QVariant(isin)) << o.tipo << o.keyTLX << o.snp << o.lottoMinimo;
    if (o.dataUltValore.isValid()) {
      cols << "DataUltValore";
      values << o.dataUltValore;
    }
  } else {
    cols << "custom";
    values << 1;
  }
  QStringList marks;
  for (int i = 0; i < cols.size(); ++i) marks << "?";
  cn.exec("DELETE FROM infoTlxMot WHERE key = ?", {o.key});
  cn.exec("INSERT INTO infoTlxMot (" + cols.join(", ") + ") VALUES (" + marks.join(", ") + ")", values);
}

// The weekdays from `from` to `to`: the steps of a sample walk, a weekday each.
std::vector<QDate> giorniFeriali(const QDate& from, const QDate& to) {
  std::vector<QDate> giorni;
  for (QDate d = from; d <= to; d = d.addDays(1))
    if (d.dayOfWeek() < Qt::Saturday) giorni.push_back(d);
  return giorni;
}

// Which of those weekdays the catalogue holds a value of: the maker's history comes a week apart,
// on Fridays (the spacing the volatility's weekly returns count on), and the last weekday has the
// value of the last daily update.
bool giornoConValore(const std::vector<QDate>& giorni, size_t i) {
  return giorni[i].dayOfWeek() == Qt::Friday || i + 1 == giorni.size();
}

}  // namespace

Catalogo::Catalogo(QString programFolder) : folder_(std::move(programFolder)) {}

void Catalogo::periodoPacchetto(int n, const QDate& from, const QDate& to) { packs_[n] = {from, to}; }
void Catalogo::periodoProdotti(const QDate& from, const QDate& to) { products_period_ = {from, to}; }
void Catalogo::valuta(const QString& codice, const QString& nome, const QString& item0) {
  currencies_.emplace_back(codice, nome, item0);
}
void Catalogo::cambio(const QString& valuta, const QDate& day, double unitsPerEuro) { rates_.emplace_back(valuta, day, unitsPerEuro); }
void Catalogo::obbligazione(const Obbligazione& o) { bonds_.push_back(o); }
void Catalogo::indiceCedola(int key, const QDate& day, double value) { couponIndices_.emplace_back(key, day, value); }
void Catalogo::indice(int key, const QString& descr, const QString& valuta, int tipo, const QString& flag) {
  indices_.emplace_back(key, descr, valuta, tipo, flag);
}
void Catalogo::tipologiaIndice(int key, const QString& descr) { codes_.emplace_back("IndiciTipologia", key, descr); }
void Catalogo::valoreIndice(int key, const QDate& day, double value) { indexValues_.emplace_back(key, day, value); }
void Catalogo::prodotto(const Prodotto& p) { products_.push_back(p); }
void Catalogo::tipoCoupon(int key, const QString& descr) { codes_.emplace_back("TipoCoupon", key, descr); }
void Catalogo::calcoloRateo(int key, const QString& descr) { codes_.emplace_back("CalcoloRateo", key, descr); }
void Catalogo::tipologia(int key, const QString& descr) { codes_.emplace_back("ProdottiTipologia", key, descr); }
void Catalogo::gestore(int key, const QString& descr) { codes_.emplace_back("ProdottiGestori", key, descr); }
void Catalogo::categoria(int key, const QString& descr, const Variazioni& medie) {
  codes_.emplace_back("ProdottiCategoria", key, descr);
  averages_.emplace_back(key, medie);
}
void Catalogo::cedola(qint64 codProd, const QDate& inizio, const QDate& fine, double cedola) {
  coupons_.emplace_back(codProd, inizio, fine, cedola);
}
void Catalogo::dividendo(int key, const QDate& pagamento, double valore, const QString& valuta) {
  dividends_.emplace_back(key, pagamento, valore, valuta);
}
void Catalogo::variazioni(int key, const Variazioni& v) { changes_.emplace_back(key, v); }
void Catalogo::item0(int key, const QString& codice) { productColumns_.emplace_back(key, "item0", codice); }
void Catalogo::ter(int key, double ter) { productColumns_.emplace_back(key, "TER", ter); }
void Catalogo::valore(int key, const QDate& day, double value) { values_.emplace_back(key, day, value); }
void Catalogo::aggDay(const QDate& day) { updateDays_.push_back(day); }

void Catalogo::serie(int key, const QDate& from, const QDate& to, double first, double dailyChangePct) {
  double v = first;
  int i = 0;
  for (QDate d = from; d <= to; d = d.addDays(1)) {
    if (d.dayOfWeek() >= Qt::Saturday) continue;
    const double wave = 1.0 + 0.002 * std::sin(i / 7.0 + key);
    values_.emplace_back(key, d, std::round(v * wave * 10000.0) / 10000.0);
    v *= 1.0 + dailyChangePct / 100.0;
    ++i;
  }
}

std::vector<double> passeggiataCasuale(int n, double first, double drift, double volatility, double step,
                                       std::uint32_t seed) {
  std::mt19937 gen(seed);
  constexpr double k2Pow32 = 4294967296.0;
  constexpr double kPi = 3.14159265358979323846;
  bool tenuto = false;
  double secondo = 0;
  const auto normale = [&] {  // Box-Muller: two deviates from two draws
    if (tenuto) {
      tenuto = false;
      return secondo;
    }
    const double u1 = (static_cast<double>(gen()) + 1.0) / k2Pow32;  // (0, 1]: its logarithm is finite
    const double u2 = static_cast<double>(gen()) / k2Pow32;
    const double r = std::sqrt(-2.0 * std::log(u1));
    secondo = r * std::sin(2.0 * kPi * u2);
    tenuto = true;
    return r * std::cos(2.0 * kPi * u2);
  };
  std::vector<double> out;
  out.reserve(static_cast<size_t>(std::max(n, 0)));
  const double media = (drift - volatility * volatility / 2) * step;
  const double scarto = volatility * std::sqrt(step);
  double v = first;
  for (int i = 0; i < n; ++i) {
    if (i > 0) v *= std::exp(media + scarto * normale());
    out.push_back(std::round(v * 10000.0) / 10000.0);
  }
  return out;
}

void Catalogo::serieCasuale(int key, const QDate& from, const QDate& to, double first, double drift,
                            double volatility, std::uint32_t seed) {
  const std::vector<QDate> giorni = giorniFeriali(from, to);
  const std::vector<double> v =
      passeggiataCasuale(static_cast<int>(giorni.size()), first, drift, volatility, 1.0 / 261, seed);
  for (size_t i = 0; i < giorni.size(); ++i)
    if (giornoConValore(giorni, i)) values_.emplace_back(key, giorni[i], v[i]);
}

namespace {

// The newest figure of `chiave` on or before `day` among rows (key, day, figure); 0 without one.
template <class Chiave>
double ultimoAl(const std::vector<std::tuple<Chiave, QDate, double>>& righe, const Chiave& chiave, const QDate& day) {
  QDate trovato;
  double valore = 0;
  for (const auto& [k, d, v] : righe)
    if (k == chiave && d <= day && (!trovato.isValid() || d > trovato)) {
      trovato = d;
      valore = v;
    }
  return valore;
}

}  // namespace

double Catalogo::valoreAl(int key, const QDate& day) const { return ultimoAl(values_, key, day); }

void Catalogo::scostaDa(int key, const QDate& day, const std::vector<QDate>& inizi) {
  const auto it = std::find_if(values_.begin(), values_.end(), [&](const auto& v) {
    return std::get<0>(v) == key && std::get<1>(v) == day;
  });
  if (it == values_.end()) return;
  double& valore = std::get<2>(*it);
  const auto fermo = [&] {
    return std::any_of(inizi.cbegin(), inizi.cend(), [&](const QDate& inizio) {
      const double prima = valoreAl(key, inizio);
      return prima > 0 && products::variazionePerc(valore, prima) == 0;
    });
  };
  while (fermo()) valore = std::round(valore * 1.0001 * 10000.0) / 10000.0;
}

double Catalogo::cambioAl(const QString& valuta, const QDate& day) const { return ultimoAl(rates_, valuta, day); }

void Catalogo::valoreNelFile(int file, int key, const QDate& day, double value) {
  fileValues_.emplace_back(file, key, day, value);
}

void Catalogo::salto(int key, const QDate& base, const QDate& from, const QDate& to, double value) {
  for (QDate d = base; d <= to; d = d.addDays(1))
    if (d.dayOfWeek() <= 5) valore(key, d, d < from ? value : value * 100);
}

void Catalogo::scrivi() {
  const QDir dir(folder_);
  auto fileOf = [&](const QDate& d) -> int {
    for (auto it = packs_.cbegin(); it != packs_.cend(); ++it)
      if (d >= it.value().from && d <= it.value().to) return it.key();
    return -1;
  };
  QMap<int, QString> names;
  names[-1] = "sample-prodotti";
  db::open(names[-1], dir.filePath("Prodotti.mdb"));
  for (auto it = packs_.cbegin(); it != packs_.cend(); ++it) {
    names[it.key()] = QString("sample-pack%1").arg(it.key());
    db::open(names[it.key()], dir.filePath(QString("Prodotti%1.mdb").arg(it.key(), 3, 10, QChar('0'))));
  }
  QMap<int, QDate> first, last;
  {
    db::Connection prod(names[-1]);
    std::vector<std::unique_ptr<db::Transaction>> txs;
    for (const QString& n : names) txs.push_back(std::make_unique<db::Transaction>(db::Connection(n)));
    for (const Prodotto& p : products_)
      prod.exec("INSERT OR REPLACE INTO Prodotti (key, item0, isin, descr, valuta, tipo, gestore, descrGestore, categoria, "
                "descrCategoria, flagTlxMot, flagElab) VALUES (?, ' ', ?, ?, ?, ?, ?, ' ', ?, ' ', ?, 0)",
                {p.key, p.isin.isEmpty() ? QString(" ") : p.isin, p.descr, p.valuta, p.tipo, p.gestore, p.categoria,
                 p.flagTlxMot});
    for (const auto& [key, column, value] : productColumns_)
      prod.exec("UPDATE Prodotti SET " + db::quoteId(column) + " = ? WHERE key = ?", {value, key});
    for (const auto& [key, day, value] : values_) {
      const int f = fileOf(day);
      db::Connection(names[f]).exec("INSERT OR REPLACE INTO ValoriProdotti (data, valore, key) VALUES (?, ?, ?)",
                                    {day, value, key});
      if (!first.contains(f) || day < first[f]) first[f] = day;
      if (!last.contains(f) || day > last[f]) last[f] = day;
    }
    for (const auto& [f, key, day, value] : fileValues_) {
      if (!names.contains(f)) continue;
      db::Connection(names[f]).exec("INSERT OR REPLACE INTO ValoriProdotti (data, valore, key) VALUES (?, ?, ?)",
                                    {day, value, key});
      if (!first.contains(f) || day < first[f]) first[f] = day;
      if (!last.contains(f) || day > last[f]) last[f] = day;
    }
    for (const auto& [codice, nome, item0] : currencies_)
      prod.exec("INSERT OR REPLACE INTO DenomValute (CodValuta, nome, Item0) VALUES (?, ?, ?)", {codice, nome, item0});
    for (const auto& [valuta, day, value] : rates_)
      prod.exec("INSERT OR REPLACE INTO ValoriValute (valuta, data, valore) VALUES (?, ?, ?)", {valuta, day, value});
    for (const Obbligazione& o : bonds_) {
      const auto p = std::find_if(products_.cbegin(), products_.cend(), [&o](const Prodotto& p) { return p.key == o.key; });
      scriviObbligazione(prod, o, true, p != products_.cend() ? p->isin : QString());
    }
    for (const auto& [key, day, value] : couponIndices_)
      prod.exec("INSERT INTO IndiciCedole (key, data, valore) VALUES (?, ?, ?)", {key, day, value});
    for (const auto& [key, descr, valuta, tipo, flag] : indices_)
      prod.exec("INSERT OR REPLACE INTO Indici (key, descr, valuta, tipo, flag) VALUES (?, ?, ?, ?, ?)",
                {key, descr, valuta.isEmpty() ? QVariant() : QVariant(valuta), tipo, flag});
    for (const auto& [key, day, value] : indexValues_)
      prod.exec("INSERT OR REPLACE INTO ValoriIndici (key, data, valore) VALUES (?, ?, ?)", {key, day, value});
    for (const auto& [table, key, descr] : codes_)
      prod.exec("INSERT OR REPLACE INTO " + db::quoteId(table) + " (key, descr) VALUES (?, ?)", {key, descr});
    for (const auto& [key, m] : averages_)
      prod.exec("UPDATE ProdottiCategoria SET MVarMese = ?, MVarTrim = ?, MVarSem = ?, MVarAnno = ?, MVar18Mesi = ? "
                "WHERE key = ?",
                {m.mese, m.trim, m.sem, m.anno, m.dueAnni, key});
    for (const auto& [key, v] : changes_)
      prod.exec("UPDATE Prodotti SET VarMese = ?, VarTrim = ?, VarSem = ?, VarAnno = ?, Var18Mesi = ? WHERE key = ?",
                {v.mese, v.trim, v.sem, v.anno, v.dueAnni, key});
    for (const auto& [codProd, inizio, fine, cedola] : coupons_)
      prod.exec("INSERT OR REPLACE INTO Cedole (codProd, dataInizio, DataFine, cedola) VALUES (?, ?, ?, ?)",
                {codProd, inizio, fine, cedola});
    for (const auto& [key, pagamento, valore, valuta] : dividends_)
      prod.exec("INSERT INTO Dividendi (key, dataPagamento, valore, valuta) VALUES (?, ?, ?, ?)",
                {key, pagamento, valore, valuta});
    for (const QDate& day : updateDays_) prod.exec("INSERT INTO AggDay (data) VALUES (?)", {day});
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
      db::Connection cn(it.value());
      cn.exec("DELETE FROM UltDataAgg");
      QDate from = it.key() >= 0 ? packs_[it.key()].from
                                 : (products_period_.from.isValid() ? products_period_.from : first.value(-1));
      QDate to = it.key() >= 0 ? packs_[it.key()].to : (products_period_.to.isValid() ? products_period_.to : last.value(-1));
      if (from.isValid() && to.isValid()) cn.exec("INSERT INTO UltDataAgg (data, dataInizio) VALUES (?, ?)", {to, from});
    }
    for (auto& tx : txs) tx->commit();
  }
  for (const QString& n : names) db::close(n);
}

Ufficio::Ufficio(const QString& dataFolder) : name_("sample-ufficio") {
  db::open(name_, QDir(dataFolder).filePath("dbBrixo.mdb"));
}

Ufficio::~Ufficio() { db::close(name_); }

void Ufficio::portafoglio(const Portafoglio& p) {
  db::Connection(name_).exec(
      "INSERT OR REPLACE INTO Portafogli (codPort, titoloPort, oggetto, stato, dataStato, datapertura, tipoGestione, tipologia, "
      "consuTitolare, bancaIst, paese, cineur, cin, NDG) VALUES (?, ?, ' ', ?, ?, ?, ?, 1, 1, ?, ' ', ' ', ' ', ' ')",
      {p.codPort, p.titoloPort, p.stato, p.datapertura, p.datapertura, p.tipoGestione, p.bancaIst});
}

void Ufficio::banca(int codBanca, const QString& descr, const QString& abi, int seque) {
  db::Connection(name_).exec("INSERT OR REPLACE INTO Banche (codBanca, Descr, abi, seque) VALUES (?, ?, ?, ?)",
                             {codBanca, descr, abi, seque});
}

void Ufficio::sinonimo(qint64 keyProd, const QString& titolo) {
  db::Connection(name_).exec("INSERT INTO myConverti (KeyProd, TitoloF) VALUES (?, ?)", {keyProd, titolo});
}

void Ufficio::elementoIndice(qint64 keyMaster, qint64 key, const QString& tipo, double perc) {
  db::Connection(name_).exec("INSERT INTO IndiciPersonaliDetail (key, keyMaster, tipo, perc) VALUES (?, ?, ?, ?)",
                             {key, keyMaster, tipo, perc});
}

void Ufficio::elementoAsset(qint64 keyTestata, int codPort, qint64 codProd) {
  db::Connection(name_).exec("INSERT INTO AssetElementi (keyTestata, codPort, codProd) VALUES (?, ?, ?)",
                             {keyTestata, codPort, codProd});
}

qint64 Ufficio::proposta(const Proposta& p) {
  const db::Connection cn(name_);
  cn.exec("INSERT INTO Asset (codPort, dataProposta, dataAccettazione, liquidita, Descrizione, note, flagFirma, "
          "dataEsecuzione) VALUES (?, ?, '1899-01-01', ?, ?, ?, ?, '1899-01-01')",
          {p.codPort, p.dataProposta.toString(Qt::ISODate), p.liquidita, p.descrizione, p.note, p.flagFirma});
  return cn.lastInsertId();
}

void Ufficio::elementoLista(qint64 keyMaster, qint64 key) {
  db::Connection(name_).exec("INSERT INTO ListePersonaliDetail (key, seq, keyMaster) VALUES (?, 1, ?)", {key, keyMaster});
}

qint64 Ufficio::movimento(const Movimento& m) {
  db::Connection cn(name_);
  cn.exec("INSERT INTO ProdottiMovimenti (codport, codprod, datope, importo, quote, valUnit, cedDiv, blocco, quoteDopoOp, "
          "valoreDopoOp, Bolli, Imposte, Commissioni, Spese, keyTestata, keyElemento) "
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
          {m.codPort, m.codProd, m.datope, m.importo, m.quote, m.valUnit, m.cedDiv, m.blocco, m.quoteDopoOp, m.valoreDopoOp,
           m.bolli, m.imposte, m.commissioni, m.spese, m.keyTestata, m.keyElemento});
  return cn.lastInsertId();
}

qint64 Ufficio::pct(int codPort, const QDate& dataAcq, double importoAcq, const QDate& dataRimborso, double importoRimborso) {
  db::Connection cn(name_);
  db::Transaction tx(cn);
  const int giorni = static_cast<int>(dataAcq.daysTo(dataRimborso));
  const double rendimento =
      giorni > 0 ? std::round((importoRimborso - importoAcq) / importoAcq * 36500.0 / giorni * 100.0) / 100.0 : 0;
  cn.exec("INSERT INTO PCT (codPort, descr, dataAcq, importoAcq, dataRimborso, importoRimborso, rendimento) "
          "VALUES (?, ' ', ?, ?, ?, ?, ?)",
          {codPort, dataAcq, importoAcq, dataRimborso, importoRimborso, rendimento});
  const qint64 key = cn.lastInsertId();
  cn.exec("INSERT INTO ProdottiMovimenti (codport, codprod, datope, importo, quote, codPCT, quoteDopoOp, valoreDopoOp) "
          "VALUES (?, 3000000, ?, ?, ?, ?, ?, ?)",
          {codPort, dataAcq, importoAcq, importoAcq / 100, key, std::round(importoAcq / 100 * 10000) / 10000, importoAcq});
  const qint64 acquisto = cn.lastInsertId();
  cn.exec("INSERT INTO ProdottiMovimenti (codport, codprod, datope, importo, quote, codPCT, quoteDopoOp, valoreDopoOp) "
          "VALUES (?, 3000000, ?, ?, ?, ?, 0, 0)",
          {codPort, dataRimborso, -importoRimborso, -importoAcq / 100, key});
  const qint64 rimborso = cn.lastInsertId();
  cn.exec("UPDATE PCT SET codMovAcquisto = ?, codMovRimborso = ? WHERE key = ?", {acquisto, rimborso, key});
  tx.commit();
  return key;
}

qint64 Ufficio::movimentoCassa(int codPort, const QDate& day, double importo, int tipo, const QString& descri) {
  db::Connection cn(name_);
  cn.exec("INSERT INTO Movimenti (codport, datope, importo, tipo, descri) VALUES (?, ?, ?, ?, ?)",
          {codPort, day, importo, tipo, descri.isEmpty() ? QString(" ") : descri});
  return cn.lastInsertId();
}

void Ufficio::valoreManuale(int key, const QDate& day, double value) {
  db::Connection(name_).exec("INSERT INTO ValoriProdPers (key, data, valore) VALUES (?, ?, ?)", {key, day, value});
}

void Ufficio::prodottoPersonale(const Prodotto& p) {
  db::Connection(name_).exec(
      "INSERT OR REPLACE INTO Prodotti (key, item0, isin, tipo, descr, valuta, gestore, descrGestore, categoria, descrCategoria, "
      "flagElab, flagTlxMot, escluso) VALUES (?, ' ', ?, ?, ?, ?, ?, ' ', ?, ' ', 1, ?, ' ')",
      {p.key, p.isin.isEmpty() ? QString(" ") : p.isin, p.tipo, p.descr, p.valuta, p.gestore, p.categoria, p.flagTlxMot});
}

void Ufficio::obbligazione(const Obbligazione& o) { scriviObbligazione(db::Connection(name_), o, false); }

void Ufficio::valoreGlobale(int codPort, const QDate& day, double value) {
  db::Connection(name_).exec("INSERT INTO Deptito (codport, datadep, valore) VALUES (?, ?, ?)", {codPort, day, value});
}

void Ufficio::prodottoVariato(const QDate& dataVariazione, const Prodotto& p) {
  db::Connection(name_).exec(
      "INSERT INTO ProdottiVariati (DataVariazione, key, item0, isin, tipo, descr, valuta, gestore, descrGestore, "
      "categoria, descrCategoria) VALUES (?, ?, ' ', ?, ?, ?, ?, ?, ' ', ?, ' ')",
      {dataVariazione, p.key, p.isin, p.tipo, p.descr, p.valuta, p.gestore, p.categoria});
}

void Ufficio::copiaCatalogo(const Prodotto& p) {
  db::Connection(name_).exec(
      "INSERT OR REPLACE INTO Prodotti (key, item0, isin, tipo, descr, valuta, gestore, descrGestore, categoria, descrCategoria, "
      "flagElab, flagTlxMot, escluso) VALUES (?, ' ', ?, ?, ?, ?, ?, ' ', ?, ' ', 0, ?, ' ')",
      {p.key, p.isin, p.tipo, p.descr, p.valuta, p.gestore, p.categoria, p.flagTlxMot});
}

void Ufficio::classeProdotto(int key, int codTipoCLI) {
  db::Connection(name_).exec("INSERT OR REPLACE INTO InfoProdotti (key, TER, codTipoCLI) VALUES (?, -1, ?)", {key, codTipoCLI});
}

qint64 Ufficio::pianoAccumulo(int codPort, int codProd, const QString& descr, const QDate& prima, int rate, int freq,
                              double importo) {
  db::Connection cn(name_);
  db::Transaction tx(cn);
  cn.exec("INSERT INTO pac (codport, descr, datarata, numra, freq, importo, importoPrerata, codProd) "
          "VALUES (?, ?, ?, ?, ?, ?, 0, ?)",
          {codPort, descr, prima, rate, freq, importo, codProd});
  const qint64 cod = cn.lastInsertId();
  for (int i = 0; i < rate; ++i) {
    // No units of its own: the units held before it and their value, as the program leaves them.
    const QDate giorno = prima.addMonths(i * freq);
    const auto precedente = cn.first("SELECT quoteDopoOp, valoreDopoOp FROM ProdottiMovimenti WHERE codport = ? AND "
                                "codprod = ? AND datope <= ? ORDER BY datope DESC, key DESC LIMIT 1",
                                {codPort, codProd, giorno});
    cn.exec("INSERT INTO ProdottiMovimenti (datope, codport, codprod, importo, valoreDopoOp, quoteDopoOp, codpac) "
            "VALUES (?, ?, ?, ?, ?, ?, ?)",
            {giorno, codPort, codProd, importo, precedente ? precedente->value(1) : QVariant(0),
             precedente ? precedente->value(0) : QVariant(0), cod});
  }
  tx.commit();
  return cod;
}

namespace {

// The coupon types of the sample catalogue (TipoCoupon). Key 1 stands for a type not given yet:
// the first entry of a new bond, "any" in the bond search, and incomplete bond data; key 3 is
// the zero coupon, which admits a rate of 0.
constexpr int kCouponNonDefinito = 1, kCouponFisso = 2, kCouponZero = 3, kCouponVariabile = 4;

// How the value of each fund and share of the sample catalogue (101 to 106) moves: its first
// value, and the drift and volatility a year of its class (money market 0.4 %, short-term bonds
// 1.2 %, a prudent balanced fund 2.2 %, inside the band of the "Prudente" profile, equities 18 to
// 20 %). Each walk's seed is fixed; each was picked, among a few tried, for a history that ends
// near what its drift makes likely and falls no further than its class does.
struct Andamento {
  double primo, deriva, volatilita;
  std::uint32_t seme;
};
constexpr Andamento kAndamenti[] = {
    {10.0, 0.06, 0.20, 101322},   // equities, Europe
    {5.2, 0.015, 0.012, 102032},  // short-term euro bonds
    {7.5, 0.035, 0.022, 103012},  // prudent balanced
    {12.0, 0.07, 0.18, 104276},   // equities, America (in dollars)
    {5.0, 0.015, 0.004, 105003},  // money market
    {3.4, 0.05, 0.20, 106168},    // a bank's shares
};

// The clean price per 100 of nominal, on `giorno`, of a bond paying `cedola` once a year on the
// day and month of its maturity, at the yield `rendimento` a year: its coupons and redemption
// still to come discounted, less the coupon accrued since the last coupon day (days / 365).
//   a 4 % bond a year before maturity at 4 %: 104 / 1.04 = 100
double prezzoSecco(const QDate& giorno, const QDate& scadenza, double cedola, double rendimento) {
  double tel = 0;
  QDate ultima = scadenza;
  for (QDate c = scadenza; c > giorno; c = c.addYears(-1)) {
    const double anni = static_cast<double>(giorno.daysTo(c)) / 365;
    tel += (cedola + (c == scadenza ? 100 : 0)) / std::pow(1 + rendimento, anni);
    ultima = c.addYears(-1);
  }
  return tel - cedola * static_cast<double>(ultima.daysTo(giorno)) / 365;
}

// A yearly-coupon bond's prices from `from` to `to`, a week apart as serieCasuale's, from a
// random walk of the yield (passeggiataCasuale from `rendimento`, `volatilita` of it a year, no
// drift).
void valoriObbligazione(Catalogo& cat, const Obbligazione& o, const QDate& from, const QDate& to, double rendimento,
                        double volatilita, std::uint32_t seed) {
  const std::vector<QDate> giorni = giorniFeriali(from, to);
  const std::vector<double> y =
      passeggiataCasuale(static_cast<int>(giorni.size()), rendimento, 0, volatilita, 1.0 / 261, seed);
  for (size_t i = 0; i < giorni.size(); ++i)
    if (giornoConValore(giorni, i))
      cat.valore(o.key, giorni[i], std::round(prezzoSecco(giorni[i], o.dataScadenza, o.tasso, y[i]) * 10000.0) / 10000.0);
}

// The sample office's movements of one product, with the units held and their value after
// each one (the program recomputes them whenever a movement is entered).
struct Operazione {
  QDate data;
  double importo, quote;
  int cedDiv = 0;
};

void registraProdotto(Ufficio& uff, int codPort, int codProd, const std::vector<Operazione>& ops) {
  double quote = 0;
  for (const Operazione& op : ops) {
    quote = std::round((quote + op.quote) * 10000.0) / 10000.0;
    const double prezzo = op.quote != 0 ? std::fabs(op.importo / op.quote) : 0;
    Movimento m;
    m.codPort = codPort;
    m.codProd = codProd;
    m.datope = op.data;
    m.importo = op.importo;
    m.quote = op.quote;
    m.cedDiv = op.cedDiv;
    m.quoteDopoOp = quote;
    m.valoreDopoOp = prezzo * quote;
    m.commissioni = op.quote > 0 && op.cedDiv == 0 ? std::round(op.importo * 0.0015 * 100.0) / 100.0 : 0;
    uff.movimento(m);
  }
}

// What the product card shows beside the values: the code tables of the products and of the
// bonds, dividends, coupon histories, period changes and category averages, and an indexed bond
// valued up to `ultimoValore`. Returns the delivered data of the floating-rate bond.
Obbligazione esempioScheda(Catalogo& cat, int first, const QDate& today, const QDate& ultimoValore) {
  const char* tipologie[] = {"Fondi azionari", "Fondi obbligazionari", "Fondi bilanciati", "Fondi monetari", "Azioni"};
  for (int k = 1; k <= 5; ++k) cat.tipologia(k, tipologie[k - 1]);
  cat.tipologia(25, "Titoli di Stato");
  const char* gestori[] = {"Gestioni Alfa SGR", "Beta Asset Management", "Gamma Investimenti", "Banca Esempio",
                           "Tesoro"};
  for (int k = 1; k <= 5; ++k) cat.gestore(k, gestori[k - 1]);
  cat.categoria(1, "Azionari Europa", {0.85, 2.10, 4.35, 7.90, 12.40});
  cat.categoria(2, "Obbligazionari Euro breve termine", {0.05, -0.12, 0.40, 1.15, 1.80});
  cat.categoria(3, "Bilanciati prudenti", {0.30, 0.95, 1.70, 3.20, 5.05});
  cat.categoria(4, "Azionari America", {1.20, -1.35, 3.10, 9.75, 15.60});
  cat.categoria(5, "Monetari Euro", {0.02, 0.07, 0.15, 0.31, 0.58});
  cat.categoria(6, "Azioni Italia", {-0.75, 1.40, -2.30, 4.10, 6.95});
  cat.categoria(7, "Titoli di Stato", {0.10, 0.45, 0.80, 1.60, 2.40});
  cat.variazioni(101, {0.92, 2.35, 4.10, 8.05, 13.10});
  cat.variazioni(102, {0.04, -0.18, 0.35, 1.05, 1.62});
  cat.variazioni(104, {1.50, -1.10, 3.45, 10.20, 16.35});
  cat.variazioni(107, {0.12, 0.40, 0.75, 1.45, 2.20});
  cat.tipoCoupon(kCouponNonDefinito, "Non definito");
  cat.tipoCoupon(kCouponFisso, "Fisso");
  cat.tipoCoupon(kCouponZero, "Zero coupon");
  cat.tipoCoupon(kCouponVariabile, "Variabile");
  cat.calcoloRateo(1, "Giorni effettivi/365");
  cat.calcoloRateo(2, "Giorni effettivi/effettivi");
  cat.calcoloRateo(3, "30/360");
  for (int y = first + 1; y < today.year(); ++y) {
    cat.dividendo(101, QDate(y, 5, 20), 0.18 + 0.01 * (y - first));
    cat.dividendo(102, QDate(y, 11, 15), 0.09);
  }
  // The coupon history of the ten-year bond and of a floating-rate one.
  for (int y = first + 1; y <= first + 10 && QDate(y, 6, 14) < today; ++y)
    cat.cedola(107, QDate(y - 1, 6, 15), QDate(y, 6, 14), 4);
  Prodotto cct{108, "CCT Euribor 6 mesi + 0,80", "IT0000000108", "EUR", 25, 7, 5, 1};
  cat.prodotto(cct);
  cat.serieCasuale(108, QDate(first, 1, 1), today, 99.5, 0, 0.01, 108004);  // a floater stays near par
  Obbligazione o;
  o.key = 108;
  o.tipo = 25;
  // Ten years from 1 March, ending the year after next: inside the maturities the bond screening
  // offers by default (today plus two months to today plus three years) on every day of the
  // year. Ending three years on, it would fall after that range in January and February.
  o.dataEmissione = QDate(today.year() - 8, 3, 1);
  o.dataScadenza = o.dataEmissione.addYears(10);
  o.numCedole = 2;
  o.cedola = 1.2;
  o.tasso = 2.4;
  o.data1 = "0301";
  o.data2 = "0901";
  o.tipoCoupon = kCouponVariabile;
  o.tipoCalcCed = 1;
  o.tipoIndice = 4;
  o.spread = 0.8;
  o.floor = 0.5;
  o.cap = 5;
  o.moltip = 1;
  o.lottoMinimo = 1000;
  o.snp = "BBB+";
  o.dataUltValore = ultimoValore;
  cat.obbligazione(o);
  for (QDate c = o.dataEmissione.addMonths(6); c < today; c = c.addMonths(6))
    cat.cedola(108, c.addMonths(-6), c.addDays(-1), 1.1 + 0.05 * (c.year() - first));
  return o;
}

// The user's own bond data of the floating-rate bond, beside the delivered ones: a corrected
// coupon and the coupon indexed on the 3-month Euribor.
void esempioObbligazioneUtente(Ufficio& uff, Obbligazione o) {
  o.cedola = 1.25;
  o.tasso = 2.5;
  o.tipoIndice = 3;
  o.spread = 0.9;
  o.cap = 4.5;
  uff.obbligazione(o);
}

// The user's own products: a policy valued by hand every quarter and a local bank's bond with
// its bond data, beside a few manual values of a catalogue fund.
void esempioProdottiPersonali(Ufficio& uff, const Catalogo& cat, const QDate& today) {
  uff.prodottoPersonale({3000001, "Polizza Vita Rivalutabile Serena", "", "EUR", 3, 3, 4, 0});
  uff.prodottoPersonale({3000002, "Obbligazione Banca Locale 3% 2030", "IT0000300002", "EUR", 25, 7, 4, 1});
  uff.classeProdotto(3000001, 10);
  uff.classeProdotto(3000002, 7);
  Obbligazione locale;
  locale.key = 3000002;
  locale.dataEmissione = QDate(2020, 4, 1);
  locale.dataScadenza = QDate(2030, 4, 1);
  locale.numCedole = 2;
  locale.cedola = 1.5;
  locale.tasso = 3;
  locale.data1 = "0401";
  locale.data2 = "1001";
  locale.tipoCoupon = kCouponFisso;
  uff.obbligazione(locale);
  const QDate trimestre(today.year() - 2, 1, 1);
  for (int i = 0; i < 8; ++i) {
    uff.valoreManuale(3000001, trimestre.addMonths(3 * i), 100 + 0.85 * i);
    uff.valoreManuale(3000002, trimestre.addMonths(3 * i), 99.2 + 0.15 * i);
  }
  // The office's own values of the money-market fund lie a little above the catalogue's, each in
  // place of a weekly value of the catalogue (the Friday on or before 20 and 5 days ago): the
  // volatility counts the change between two values as a week's, and a value between two
  // Fridays would count a few days' change as a week's, the fund's figure tripled.
  for (int giorni : {20, 5}) {
    QDate giorno = today.addDays(-giorni);
    while (giorno.dayOfWeek() != Qt::Friday) giorno = giorno.addDays(-1);
    uff.valoreManuale(105, giorno, std::round(cat.valoreAl(105, giorno) * 1.0005 * 10000.0) / 10000.0);
  }
}

}  // namespace

void riempiUfficioEsempio(const QString& programFolder, const QString& dataFolder) {
  Catalogo cat(programFolder);
  const QDate today = shell::oggi();
  const int lastYear = today.year() - 1;
  const int first = lastYear - 8;
  // The values end on the last weekday up to today: the bonds' last value, which the screening of
  // bonds looks for among the recent ones.
  QDate ultimo = today;
  while (ultimo.dayOfWeek() >= Qt::Saturday) ultimo = ultimo.addDays(-1);
  // Packs 000..007 hold one year each, the eight years before last year; Prodotti.mdb the rest.
  for (int n = 0; n < 8; ++n) cat.periodoPacchetto(n, QDate(first + n, 1, 1), QDate(first + n, 12, 31));
  const Prodotto products[] = {
      {101, "Fondo Azionario Europa", "IT0000000101", "EUR", 1, 1, 1, 0},
      {102, "Fondo Obbligazionario Euro Breve Termine", "IT0000000102", "EUR", 2, 2, 1, 0},
      {103, "Fondo Bilanciato Prudente", "IT0000000103", "EUR", 3, 3, 2, 0},
      {104, "Fondo Azionario America", "LU0000000104", "USD", 1, 4, 2, 0},
      {105, "Fondo Monetario Euro", "IT0000000105", "EUR", 4, 5, 3, 0},
      {106, "Azioni Banca Esempio", "IT0000000106", "EUR", 5, 6, 4, 0},
      {107, "BTP 4% scadenza dieci anni", "IT0000000107", "EUR", 25, 7, 5, 1},
  };
  for (int i = 0; i < 7; ++i) cat.prodotto(products[i]);
  // The maker's code of each catalogue product, by which the analysis program knows it: its key.
  for (int key = 101; key <= 108; ++key) cat.item0(key, QString::number(key));
  const std::array<QDate, 5> inizi = products::iniziPeriodi(ultimo);
  for (int i = 0; i < 6; ++i) {
    const Andamento& a = kAndamenti[i];
    cat.serieCasuale(products[i].key, QDate(first, 1, 1), today, a.primo, a.deriva, a.volatilita, a.seme);
    // The screening takes a variation of 0,00 for no figure and would leave the product out.
    cat.scostaDa(products[i].key, ultimo, {inizi.cbegin(), inizi.cend()});
  }
  // A ten-year government bond, one coupon a year on 15 June.
  Obbligazione btp;
  btp.key = 107;
  btp.tipo = 25;
  btp.dataEmissione = QDate(first, 6, 15);
  btp.dataScadenza = QDate(first + 10, 6, 15);
  btp.numCedole = 1;
  btp.cedola = 4;
  btp.tasso = 4;
  btp.data1 = "0615";
  btp.tipoCoupon = kCouponFisso;
  btp.lottoMinimo = 1000;
  btp.snp = "BBB";
  btp.dataUltValore = ultimo;
  cat.obbligazione(btp);
  // Its price follows the market's yield, a walk from 3.5 % (a quarter of it a year), and comes
  // back to 100 as it nears maturity: some 4 % a year at first, less and less later.
  valoriObbligazione(cat, btp, QDate(first, 1, 1), today, 0.035, 0.25, 107015);
  cat.valuta("USD", "Dollaro USA", "2");
  cat.valuta("GBP", "Sterlina inglese", "3");
  int i = 0;
  for (QDate d(first, 1, 1); d <= today; d = d.addDays(1), ++i) {
    if (d.dayOfWeek() >= Qt::Saturday) continue;
    cat.cambio("USD", d, std::round((1.20 + 0.1 * std::sin(i / 200.0)) * 10000.0) / 10000.0);
    cat.cambio("GBP", d, std::round((0.85 + 0.03 * std::sin(i / 300.0)) * 10000.0) / 10000.0);
  }
  const double euribor[] = {0.55, 0.10, 0.25, 0.45, 2.95, 3.10, 3.20, 3.25, 3.15, 3.05};
  for (int k = 1; k <= 10; ++k) cat.indiceCedola(k, today.addDays(-1), euribor[k - 1]);
  // Two market indices of the types the indices list offers, each with a value a week: random
  // walks of an equity and of a bond market.
  cat.tipologiaIndice(1, "Azionari");
  cat.tipologiaIndice(2, "Obbligazionari");
  cat.indice(1, "Indice Azionario Europa", "EUR", 1);
  cat.indice(2, "Indice Obbligazionario Euro", "EUR", 2);
  const QDate inizioIndici(today.year() - 3, 1, 1);
  const int settimane = static_cast<int>(inizioIndici.daysTo(today) / 7) + 1;
  const std::vector<double> azionario = passeggiataCasuale(settimane, 3000, 0.06, 0.16, 1.0 / 52, 1049);
  const std::vector<double> obbligazionario = passeggiataCasuale(settimane, 210, 0.02, 0.04, 1.0 / 52, 2018);
  for (int w = 0; w < settimane; ++w) {
    const QDate d = inizioIndici.addDays(7 * w);
    cat.valoreIndice(1, d, std::round(azionario[w] * 100.0) / 100.0);
    cat.valoreIndice(2, d, std::round(obbligazionario[w] * 100.0) / 100.0);
  }
  const Obbligazione cct = esempioScheda(cat, first, today, ultimo);
  // The last daily update, of the last weekday, merged its values, as the daily update records it.
  cat.aggDay(ultimo);
  cat.scrivi();

  Ufficio uff(dataFolder);
  esempioObbligazioneUtente(uff, cct);
  uff.classeProdotto(101, 9);
  uff.classeProdotto(104, 9);
  uff.classeProdotto(102, 5);
  uff.classeProdotto(107, 6);
  uff.banca(1, "Banca Esempio", "03069", 10);
  uff.banca(2, "Cassa di Risparmio", "06230", 20);
  uff.banca(3, "Banca Online", "", 30);
  uff.portafoglio({1, "Rossi Mario - Dossier titoli", 1, 2, QDate(first + 4, 2, 1), 1});
  uff.portafoglio({2, "Bianchi Anna - Gestione prudente", 1, 2, QDate(first + 6, 3, 1), 2});
  // The titles a bank's statements give two of the funds, known to the imports.
  uff.sinonimo(101, "FDO AZ EUROPA CL A");
  uff.sinonimo(102, "FDO OBBL EURO BT");
  // Purchases and sales at the day's value in the catalogue: the units bought or sold for the amount.
  const auto alValore = [&cat](int codProd, const QDate& giorno, double importo, const QString& valuta = "EUR") {
    const double cambio = valuta == "EUR" ? 1 : cat.cambioAl(valuta, giorno);
    const double quote = std::round(importo * cambio / cat.valoreAl(codProd, giorno) * 1000.0) / 1000.0;
    return Operazione{giorno, importo, quote};
  };
  const QDate a(first + 4, 2, 3);
  uff.movimentoCassa(1, a, 100000, 0, "Apertura conto");
  registraProdotto(uff, 1, 101,
                   {alValore(101, a.addDays(1), 20000), alValore(101, a.addDays(400), 10000),
                    alValore(101, a.addDays(900), -8000)});
  registraProdotto(uff, 1, 104, {alValore(104, a.addDays(30), 15000, "USD")});
  registraProdotto(uff, 1, 106, {alValore(106, a.addDays(60), 6000), {a.addDays(700), 0, 0, 2}});
  uff.movimentoCassa(1, a.addDays(365), -34.20, 1, "Imposta di bollo");
  uff.movimentoCassa(1, a.addDays(730), -34.20, 1, "Imposta di bollo");
  uff.movimentoCassa(1, a.addDays(800), -250, 5, "Consulenza");
  // The bond: 20,000 nominal bought at the day's price, with its yearly coupons, net of tax (12.5%
  // for government bonds).
  const QDate acquistoBtp(first + 4, 3, 1);
  std::vector<Operazione> btpOps = {
      {acquistoBtp, std::round(20000 * cat.valoreAl(107, acquistoBtp)) / 100.0, 20000}};
  for (QDate c(first + 4, 6, 15); c < today && c < btp.dataScadenza; c = c.addYears(1)) btpOps.push_back({c, -700, 0, 1});
  registraProdotto(uff, 1, 107, btpOps);
  uff.pct(1, a.addDays(200), 10000, a.addDays(290), 10100);

  const QDate b(first + 6, 3, 2);
  uff.movimentoCassa(2, b, 50000, 0, "Apertura conto");
  registraProdotto(uff, 2, 102, {alValore(102, b.addDays(1), 25000), alValore(102, b.addDays(500), -5000)});
  registraProdotto(uff, 2, 103, {alValore(103, b.addDays(1), 15000)});
  registraProdotto(uff, 2, 105, {alValore(105, b.addDays(200), 5000)});
  uff.movimentoCassa(2, b.addDays(365), -20, 3, "Commissioni");
  // The office's own value of the balanced fund before it was bought, a little above the catalogue's.
  uff.valoreManuale(103, b.addDays(-10), std::round(cat.valoreAl(103, b.addDays(-10)) * 1.002 * 10000.0) / 10000.0);
  // A monthly savings plan in the money-market fund, started two months ago: its next
  // instalments fall due in the weeks ahead.
  const QDate primaRata = QDate(today.year(), today.month(), 1).addMonths(-2).addDays(4);
  uff.pianoAccumulo(2, 105, "PAC mensile Monetario", primaRata, 12, 1, 200);
  esempioProdottiPersonali(uff, cat, today);
}

}  // namespace sample
