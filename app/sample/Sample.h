#pragma once
// Sample data for a new installation and for tests: products of the maker's catalogue with
// daily values spread over the products database and the value packs by period, exchange rates,
// bond data and coupon indices; and, in the main database, the user's portfolios with their
// product, repurchase-agreement and cash movements, manual values and personal products.
//
//   sample::Catalogo cat(programFolder);
//   cat.periodoPacchetto(0, {2010,1,1}, {2010,12,31});     // Prodotti000.mdb holds 2010
//   cat.prodotto({101, "Fondo Azionario Europa", "IT0000000101", "EUR", 1});
//   cat.serie(101, {2010,1,1}, {2012,12,31}, 10.0, 0.05);  // weekday values, +0.05% a day
//   cat.cambio("USD", {2012,3,15}, 1.25);                  // 1.25 USD per euro
//   cat.scrivi();   // values before/after the pack periods go to Prodotti.mdb
//
//   sample::Ufficio uff(dataFolder);                       // dbBrixo.mdb
//   uff.portafoglio({1, "Rossi Mario - Dossier"});
//   uff.movimento({1, 101, {2012,1,10}, 1000.0, 100.0});   // 100 units bought for 1,000 euro
#include <QDate>
#include <QMap>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <tuple>
#include <vector>

namespace sample {

struct Prodotto {
  int key = 0;
  QString descr;
  QString isin;
  QString valuta = "EUR";
  int tipo = 1;
  int categoria = 1;
  int gestore = 1;
  int flagTlxMot = 0;
};

// Bond data (infoTlxMot): coupon days as "mmdd"; numbers in percent of nominal.
struct Obbligazione {
  int key = 0;
  QDate dataEmissione, dataScadenza;
  int numCedole = 1;
  double cedola = 0;  // coupon of one period
  double tasso = 0;   // annual rate
  QString data1 = "0000", data2 = "0000", data3 = "0000", data4 = "0000";
  double prezzoEmissione = 100, prezzoRimborso = 100;
  int tipoCalcCed = 0, tipoIndice = 0;
  double spread = 0, floor = 0, cap = 0, moltip = 0;
  int tipo = 0;        // products database only: the product type
  qint64 keyTLX = 0;   // products database only
  QString snp = {};    // products database only
  qint64 lottoMinimo = 0;
  int tipoCoupon = 1, calcoloRateo = 1;  // keys of TipoCoupon and CalcoloRateo
  QDate dataUltValore = {};  // products database only: the day of its last value (none: left empty)
};

// The five period changes of a product or the averages of a category, percent:
// month, quarter, half year, year, two years.
struct Variazioni {
  double mese = 0, trim = 0, sem = 0, anno = 0, dueAnni = 0;
};

class Catalogo {
 public:
  explicit Catalogo(QString programFolder);
  void periodoPacchetto(int n, const QDate& from, const QDate& to);
  // The period of Prodotti.mdb (by default: from its first to its last value).
  void periodoProdotti(const QDate& from, const QDate& to);
  void prodotto(const Prodotto& p);
  void valore(int key, const QDate& day, double value);
  // A value written into one file whatever the periods say (-1 Prodotti.mdb, 0..7 a pack): the
  // same date in two files when their periods overlap.
  void valoreNelFile(int file, int key, const QDate& day, double value);
  // One value per weekday from `from` to `to` of 100 times `value` (a value stored in the
  // wrong unit), the older weekdays down to `base` at `value`: the jump of a factor 100 falls
  // between `from` and the weekday before it, wherever the periods put the two.
  void salto(int key, const QDate& base, const QDate& from, const QDate& to, double value);
  // One value per weekday from `from` to `to`, starting at `first` and changing by
  // `dailyChangePct` percent a day (a small wave keeps it from being a straight line).
  void serie(int key, const QDate& from, const QDate& to, double first, double dailyChangePct);
  // The random walk of passeggiataCasuale from `first`, a weekday a step (1/261 of a year), from
  // `from` to `to`, as the maker's catalogue holds it: a value a week, on Fridays, and the value
  // of the last weekday (the last daily update).
  void serieCasuale(int key, const QDate& from, const QDate& to, double first, double drift, double volatility,
                    std::uint32_t seed);
  // Moves the value of `key` on `day` up by a hundredth of a percent at a time while its change
  // from the newest value on or before one of `inizi` rounds to 0,00 % as the period statistics
  // round it: a walk back where a period started still shows a change over that period.
  void scostaDa(int key, const QDate& day, const std::vector<QDate>& inizi);
  // The newest value of a product given so far on or before `day`; 0 without one.
  double valoreAl(int key, const QDate& day) const;
  // The newest rate of a currency given so far on or before `day` (units per euro); 0 without one.
  double cambioAl(const QString& valuta, const QDate& day) const;
  // A currency (DenomValute) and its rates (ValoriValute: units of the currency per euro).
  void valuta(const QString& codice, const QString& nome, const QString& item0 = QString());
  void cambio(const QString& valuta, const QDate& day, double unitsPerEuro);
  void obbligazione(const Obbligazione& o);          // the maker's bond data
  void indiceCedola(int key, const QDate& day, double value);  // IndiciCedole
  // Indici: of type `tipo`, listed when its flag is "x".
  void indice(int key, const QString& descr, const QString& valuta, int tipo = 0, const QString& flag = "x");
  void tipologiaIndice(int key, const QString& descr);  // IndiciTipologia
  void valoreIndice(int key, const QDate& day, double value);         // ValoriIndici
  // What the product card reads of the products database beside the values.
  void tipoCoupon(int key, const QString& descr);    // TipoCoupon: key 1 incomplete, key 3 admits a zero rate
  void calcoloRateo(int key, const QString& descr);  // CalcoloRateo
  void cedola(qint64 codProd, const QDate& inizio, const QDate& fine, double cedola);  // Cedole
  void dividendo(int key, const QDate& pagamento, double valore, const QString& valuta = "EUR");
  void variazioni(int key, const Variazioni& v);  // VarMese .. Var18Mesi of the product
  void categoria(int key, const QString& descr, const Variazioni& medie = {});  // ProdottiCategoria
  void tipologia(int key, const QString& descr);  // ProdottiTipologia
  void gestore(int key, const QString& descr);    // ProdottiGestori
  void item0(int key, const QString& codice);     // the maker's code of a product
  void ter(int key, double ter);                  // the automatic TER of a product
  void aggDay(const QDate& day);                   // a day of the daily updates (AggDay)
  // Writes the products into Prodotti.mdb and every value into the file of its period;
  // each file's UltDataAgg row gets its period (Prodotti.mdb: its first and last value).
  void scrivi();

 private:
  struct Periodo {
    QDate from, to;
  };
  QString folder_;
  QMap<int, Periodo> packs_;
  Periodo products_period_;
  std::vector<Prodotto> products_;
  std::vector<std::tuple<int, QDate, double>> values_;
  std::vector<std::tuple<int, int, QDate, double>> fileValues_;  // file, key, day, value
  std::vector<std::tuple<QString, QString, QString>> currencies_;
  std::vector<std::tuple<QString, QDate, double>> rates_;
  std::vector<Obbligazione> bonds_;
  std::vector<std::tuple<int, QDate, double>> couponIndices_;
  std::vector<std::tuple<int, QString, QString, int, QString>> indices_;
  std::vector<std::tuple<int, QDate, double>> indexValues_;
  std::vector<std::tuple<QString, int, QString>> codes_;  // table, key, descr
  std::vector<std::tuple<qint64, QDate, QDate, double>> coupons_;
  std::vector<std::tuple<int, QDate, double, QString>> dividends_;
  std::vector<std::pair<int, Variazioni>> changes_;
  std::vector<std::pair<int, Variazioni>> averages_;
  std::vector<std::tuple<int, QString, QVariant>> productColumns_;  // key, column, value
  std::vector<QDate> updateDays_;
};

struct Portafoglio {
  int codPort = 0;
  QString titoloPort;
  int stato = 1;
  int tipoGestione = 2;  // 0 Solo Globale, 1 Solo Prodotti, 2 Totale
  QDate datapertura = QDate(2010, 1, 1);
  int bancaIst = 1;
};

// A product movement: `importo` purchase minus sale, `quote` positive bought.
struct Movimento {
  int codPort = 0;
  int codProd = 0;
  QDate datope;
  double importo = 0;
  double quote = 0;
  double valUnit = 0;
  int cedDiv = 0;
  int blocco = 0;
  double quoteDopoOp = 0, valoreDopoOp = 0;
  double bolli = 0, imposte = 0, commissioni = 0, spese = 0;
  int keyTestata = 0, keyElemento = 0;
};

// An asset-allocation proposal header (Asset); its elements are rows of AssetElementi.
struct Proposta {
  int codPort = 0;
  QDate dataProposta;
  QString descrizione;
  double liquidita = 0;
  QString note;
  int flagFirma = 0;
};

// A reproducible random walk of market values: `n` values from `first`, each the one before moved
// by a lognormal step of `drift` and `volatility` a year (fractions: 0.06 is 6 %) over `step`
// years (1/261 for a weekday, 1/52 for a week), rounded to 4 decimals. The deviates come from
// std::mt19937 seeded with `seed`, whose sequence the C++ standard fixes, through a Box-Muller
// transform of our own (std::normal_distribution differs between libraries): the same seed
// gives the same series on every run and every system.
//   passeggiataCasuale(3, 10, 0, 0, 1.0 / 261, 7)  ->  10, 10, 10   (no drift, no volatility)
std::vector<double> passeggiataCasuale(int n, double first, double drift, double volatility, double step,
                                       std::uint32_t seed);

// A product movement with the units and value of the position after it.
Movimento movimento(int codPort, int codProd, const QDate& datope, double importo, double quote, double quoteDopoOp,
                    double valoreDopoOp);

// Rows of the main database (dbBrixo.mdb), written at once.
class Ufficio {
 public:
  explicit Ufficio(const QString& dataFolder);
  ~Ufficio();
  Ufficio(const Ufficio&) = delete;
  Ufficio& operator=(const Ufficio&) = delete;

  void portafoglio(const Portafoglio& p);
  void banca(int codBanca, const QString& descr, const QString& abi = {}, int seque = 0);
  void sinonimo(qint64 keyProd, const QString& titolo);  // myConverti
  // A product ("P") or market index ("I") element of a personal index.
  void elementoIndice(qint64 keyMaster, qint64 key, const QString& tipo = "P", double perc = 100);
  void elementoAsset(qint64 keyTestata, int codPort, qint64 codProd);  // AssetElementi
  qint64 proposta(const Proposta& p);  // Asset: the new header's key
  void elementoLista(qint64 keyMaster, qint64 key);                   // ListePersonaliDetail
  qint64 movimento(const Movimento& m);  // the new row's key
  // A repurchase agreement: its PCT row and its purchase and repayment movements of product
  // 3000000. Returns the agreement's key.
  qint64 pct(int codPort, const QDate& dataAcq, double importoAcq, const QDate& dataRimborso, double importoRimborso);
  qint64 movimentoCassa(int codPort, const QDate& day, double importo, int tipo = 0, const QString& descri = QString());
  void valoreManuale(int key, const QDate& day, double value);  // ValoriProdPers
  void prodottoPersonale(const Prodotto& p);                    // Prodotti of the main database
  void obbligazione(const Obbligazione& o);                     // the user's own bond data
  void valoreGlobale(int codPort, const QDate& day, double value);  // Deptito
  void classeProdotto(int key, int codTipoCLI);                 // InfoProdotti
  // A savings plan (pac) with its instalments of `importo` every `freq` months from `prima`,
  // as product movements without units of their own (codpac = the plan's key), each holding the
  // units held before it and their value. Returns the plan's key.
  qint64 pianoAccumulo(int codPort, int codProd, const QString& descr, const QDate& prima, int rate, int freq,
                       double importo);
  // A product of the catalogue changed at an update of the products database: its row of
  // ProdottiVariati (the data before the update, stamped with the update's date), and the
  // main database's copy of the catalogue row (`attuale`, key below 3000000) as it is now.
  void prodottoVariato(const QDate& dataVariazione, const Prodotto& prima);
  void copiaCatalogo(const Prodotto& attuale);
  QString connessione() const { return name_; }

 private:
  QString name_;
};

// Fills a new installation with a small office: a catalogue of funds, shares and bonds
// with ten years of values, exchange rates and coupon indices, and two portfolios with
// purchases, sales, a bond with its coupons, a repurchase agreement and cash movements.
void riempiUfficioEsempio(const QString& programFolder, const QString& dataFolder);

}  // namespace sample
