/*
 * Screens the newest values of each product for jumps and sorts the products into report files by
 * the size of the jump, and separately fills missing Friday values of early 2019. The fill runs in
 * two steps that must keep their order: verificaValoriDal2019 passes each scanned row to
 * verificaValoriSettimanali, which collects rows in a RigheTMP map, and stores that map in
 * ValoriProdottiTMP; importaValoriTMP then copies the computed rows from there into
 * ValoriProdotti. The runs catch database errors themselves, show them and return false or -1.
 */
#include "products/maintenance/ControlloXRAY.h"

#include <QCoreApplication>
#include <array>
#include <cmath>

#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "products/maintenance/Comune.h"
#include "shell/Databases.h"

namespace products {

namespace {

db::Connection prodotti() { return db::Connection(shell::cnProdotti); }

// The panel's progress painted at the pace of window events, user input held.
void eventi() { db::processEventsAtPace(QEventLoop::ExcludeUserInputEvents); }

// Must stay in descending order, because fasciaSalto returns the first threshold exceeded. The
// last one matches the 20 that fasciaSalto tests first, so a change that passes that test finds a
// band.
constexpr std::array<int, 5> kFasce = {60, 50, 40, 30, 20};
QString nomeFile(int fascia) { return "XRAY" + QString::number(fascia) + ".txt"; }

// Bounds of the weekly fill.
const QDate kInizioScansione(2019, 4, 1);
// Both bounds are exclusive in the query: the window runs from 29/12/2018 to 23/05/2019.
const QDate kDopo(2018, 12, 28);
const QDate kPrima(2019, 5, 24);

}  // namespace

// The first pair over 20 decides, even when an older pair jumps more: {100, 70, 10} gives 30 from
// the change of 30, not of 85.7, and since 30 is not over 30 the band is 20.
int fasciaSalto(const std::vector<double>& v) {
  // Written as i + 1 < size() because size() is unsigned: size() - 1 would wrap around on an empty
  // list. Lists of zero or one value have no pair and give 0.
  for (size_t i = 0; i + 1 < v.size(); ++i) {
    if (v[i] == 0) continue;  // no relative change against a newer value of 0
    const double salto = std::fabs(100.0 * (v[i] - v[i + 1]) / v[i]);
    if (!(salto > 20)) continue;
    for (const int f : kFasce)
      if (salto > f) return f;
  }
  return 0;
}

bool controlloValoriXRAY(const AvanzamentoPannello& p) {
  std::map<int, QByteArray> blocchi;  // each band's file, its lines already in Latin-1 and CR LF
  try {
    // All five files are emptied before anything is read. Only bands that catch a product are
    // written again at the end, so without this a band with no product would keep the lines of the
    // previous run.
    for (const int f : kFasce) manutenzione::scriviReport(nomeFile(f), {});
    const db::Connection cn = prodotti();
    const db::ReadScope lettura({shell::cnProdotti});  // one read of each product's newest values
    // Every product with the texts of its header, read at once (the lookups by key give the same
    // texts: the catalogue's row and code tables).
    struct Prodotto {
      qint64 key;
      QString testata;
    };
    std::vector<Prodotto> chiavi;
    // The left joins keep products whose manager or category key has no row in the code table.
    cn.forEachValues("SELECT p.key, p.isin, p.descr, p.valuta, g.descr, c.descr FROM Prodotti p "
                     "LEFT JOIN ProdottiGestori g ON g.key = p.gestore "
                     "LEFT JOIN ProdottiCategoria c ON c.key = p.categoria ORDER BY p.key",
                     {}, [&](const QVariantList& v) {
                       QString gestore = text::trim(db::text(v[4])), categoria = text::trim(db::text(v[5]));
                       if (gestore.isEmpty()) gestore = QString(8, ' ');
                       if (categoria.isEmpty()) categoria = QString(6, ' ');
                       chiavi.push_back({v[0].toLongLong(), db::text(v[0]) + " - " + text::trim(db::text(v[1])) + " - " +
                                                                text::trim(db::text(v[2])) + " - " + gestore + " - " +
                                                                categoria + " - " + text::trim(db::text(v[3]))});
                       return true;
                     });
    const qint64 n = static_cast<qint64>(chiavi.size());
    // The newest values of one key, newest first: the stored date and the value.
    std::vector<std::pair<QString, double>> letti;
    std::vector<double> valori;
    for (qint64 k = 1; k <= n; ++k) {
      const Prodotto& prodotto = chiavi[static_cast<size_t>(k - 1)];
      // Both buffers are reused from product to product; left uncleared, the pairs would mix
      // values of different products.
      letti.clear();
      valori.clear();
      eventi();
      cn.forEachValues("SELECT data, valore FROM ValoriProdotti WHERE key = ? ORDER BY data DESC LIMIT 20",
                       {prodotto.key}, [&](const QVariantList& v) {
                         letti.emplace_back(v[0].toString(), v[1].toDouble());
                         valori.push_back(letti.back().second);
                         return true;
                       });
      // Band 0 means no jump and reads as false, so such a product leaves no trace in the files.
      if (const int f = fasciaSalto(valori)) {
        QByteArray& b = blocchi[f];
        manutenzione::aggiungiRiga(b, prodotto.testata);
        for (const auto& [data, valore] : letti) {
          b += '\t';
          manutenzione::aggiungiLatin1(b, text::displayFromIso(data));
          b += ' ';
          manutenzione::aggiungiRiga(b, text::numberToText(valore));
        }
        b += "\r\n";
      }
      if (p.info) p.Info("Avvio Controllo Valori - " + QString::number(k) + "/" + QString::number(n));
      // n is at least 1 inside the loop, so the division is defined. Under the default rounding
      // mode halves go to the even number: product 1 of 8 is 12.5 and shows 12.
      p.Avanza(static_cast<int>(std::nearbyint(static_cast<double>(k) * 100.0 / static_cast<double>(n))));
    }
    // Written only once every product has been read, so a database error during the scan leaves
    // the files empty rather than half filled.
    for (const auto& [f, testo] : blocchi) manutenzione::scriviTestoReport(nomeFile(f), testo);
    return true;
  } catch (const db::Error& e) {
    manutenzione::mostraErrore(e);
    return false;
  }
}

const std::vector<QDate>& venerdi2019() {
  static const std::vector<QDate> v = [] {
    std::vector<QDate> out;
    // 17/05/2019 is a Friday, and steps of seven days keep every date a Friday. Callers rely on
    // the newest-first order.
    for (QDate d(2019, 5, 17); d >= QDate(2019, 1, 11); d = d.addDays(-7)) out.push_back(d);
    return out;
  }();
  return v;
}

bool verificaValoriSettimanali(qint64 key, const QDate& d, double valoreD, const QDate& o, double valoreO, RigheTMP& righe) {
  if (!o.isValid()) return false;
  // The row is itself the first value of the window: there is nothing to fill before it, and it
  // does not count as a stop.
  if (o == d) return true;
  std::vector<QDate> tra;
  for (const QDate& f : venerdi2019())
    if (o < f && f < d) tra.push_back(f);
  if (!tra.empty()) {
    // The difference is divided by the number of Fridays strictly between the two dates, so the
    // oldest Friday lands on valoreO, up to the rounding of the step to 5 decimals. From 10 to 13
    // over three Fridays the step is 1 and the values are 12, 11 and 10, newest first.
    const double passo = text::roundHalfEven((valoreD - valoreO) / static_cast<double>(tra.size()), 5);
    for (size_t i = 0; i < tra.size(); ++i)
      righe[{key, tra[i]}] = {valoreD - static_cast<double>(i + 1) * passo, " "};
  }
  // The map holds one row per key and date, and a later write replaces an earlier one. As the scan
  // goes from newest to oldest, a scanned row dated on a Friday replaces the value computed there
  // from newer rows, and its "U" keeps it out of the import.
  righe[{key, o}] = {valoreO, "P"};
  righe[{key, d}] = {valoreD, "U"};
  return true;
}

int verificaValoriDal2019() {
  int numStop = 0;
  try {
    const db::Connection cn = prodotti();
    RigheTMP righe;
    // Looked up once per product and then reused. A product without a value in the window is
    // remembered too, with an invalid date, so its query is not repeated.
    std::map<qint64, std::pair<QDate, double>> primi;  // the first value of each product's window
    {
      db::ReadScope lettura({shell::cnProdotti});
      const auto scansione = cn.query("SELECT key, data, valore FROM ValoriProdotti WHERE data > ? ORDER BY key DESC, data DESC",
                                      {text::toIso(kInizioScansione)});
      for (const db::Row& r : scansione) {
        eventi();
        const qint64 key = r.integer("key");
        auto it = primi.find(key);
        if (it == primi.end()) {
          const auto o = cn.first("SELECT data, valore FROM ValoriProdotti WHERE key = ? AND data > ? AND data < ? "
                                  "ORDER BY data LIMIT 1",
                                  {key, text::toIso(kDopo), text::toIso(kPrima)});
          it = primi.emplace(key, o ? std::pair{text::fromIso(o->text("data")), o->number("valore")}
                                    : std::pair{QDate(), 0.0}).first;
        }
        // Counts rows, not products: a product whose values all begin on or after 24/05/2019 adds
        // one for each of its scanned rows.
        if (!verificaValoriSettimanali(key, text::fromIso(r.text("data")), r.number("valore"), it->second.first,
                                       it->second.second, righe))
          ++numStop;
      }
    }
    db::Transaction tx(cn);
    for (const auto& [kd, v] : righe) {
      const QVariantList dove = {kd.first, text::toIso(kd.second)};
      // An update that touches no row means the key and date are new, and only then is the row
      // inserted. Repeating the fill therefore overwrites its earlier rows instead of doubling
      // them.
      if (cn.exec("UPDATE ValoriProdottiTMP SET valore = ?, Flag = ? WHERE key = ? AND data = ?",
                  QVariantList{v.valore, v.flag} + dove) == 0)
        cn.exec("INSERT INTO ValoriProdottiTMP (key, data, valore, Flag) VALUES (?, ?, ?, ?)",
                dove + QVariantList{v.valore, v.flag});
    }
    tx.commit();
  } catch (const db::Error& e) {
    manutenzione::mostraErrore(e);
    return -1;
  }
  ui::msgBox("Operazione completata. num stop = " + QString::number(numStop), ui::vbOKOnly);
  return numStop;
}

int importaValoriTMP() {
  int aggiunti = 0;
  try {
    const db::Connection cn = prodotti();
    // Takes only the computed Fridays. Rows flagged "P" or "U" were read from ValoriProdotti in
    // the first place.
    const auto righe = cn.query("SELECT key, data, valore FROM ValoriProdottiTMP WHERE Flag IS NOT NULL AND TRIM(Flag) = ''");
    db::Transaction tx(cn);
    for (const db::Row& r : righe) {
      // The NOT EXISTS test keeps a value already stored for that date, and makes a second import
      // add nothing. Each statement reports 1 or 0 rows, so the sum is the number of values added.
      aggiunti += cn.exec("INSERT INTO ValoriProdotti (key, data, valore) SELECT ?, ?, ? WHERE NOT EXISTS "
                          "(SELECT 1 FROM ValoriProdotti WHERE key = ? AND data = ?)",
                          {r.integer("key"), r.text("data"), r.number("valore"), r.integer("key"), r.text("data")});
    }
    tx.commit();
  } catch (const db::Error& e) {
    manutenzione::mostraErrore(e);
    return -1;
  }
  ui::msgBox("Operazione completata", ui::vbOKOnly);
  return aggiunti;
}

}  // namespace products
