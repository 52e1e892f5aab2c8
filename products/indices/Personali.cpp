/*
 * Loads, checks and stores personal indices and their weighted elements in the main database.
 * Weights arrive as editor texts, controllaPesi normalises them and adds them as integers, and the
 * doubles it returns are what the rows given to memorizzaIndice carry. memorizzaIndice does not
 * look at the weights again, so the check has to come first. No state is kept between calls: every
 * database function asks principale for its own connection, and the functions that write several
 * tables group the writes in one transaction.
 */
#include "products/indices/Personali.h"

#include <optional>

#include "engine/Riferimenti.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"

namespace products::indices {

namespace {

db::Connection principale() { return db::Connection(shell::cnDbBrixo); }

// Weights as whole billionths of a percent point: exact for every weight typed with up to nine
// decimals.
constexpr int kDecimali = 9;
constexpr qint64 kUnita = 1'000'000'000;

// Parses a weight into billionths: "33,3" gives 33 * kUnita + 300000000 = 33300000000. One side of
// the comma may be missing (",5" is 0,5), but not both. A sign, a point or a second comma fails
// the digit test and gives no value.
std::optional<qint64> decimale(const QString& testo) {
  const QString t = text::trim(testo);
  const int virgola = t.indexOf(',');
  const QString intera = virgola < 0 ? t : t.left(virgola);
  const QString frazione = virgola < 0 ? QString() : t.mid(virgola + 1);
  if (intera.isEmpty() && frazione.isEmpty()) return std::nullopt;
  // Six whole digits keep the result below 10^15, far inside qint64. A tenth decimal is refused
  // rather than rounded, so the total stays exact.
  if (intera.size() > 6 || frazione.size() > kDecimali) return std::nullopt;
  for (const QChar c : intera + frazione)
    if (!c.isDigit()) return std::nullopt;
  const qint64 i = intera.isEmpty() ? 0 : intera.toLongLong();
  // Zeros are added on the right because the digits are decimals: "3" becomes "300000000", not 3
  // billionths.
  const qint64 f = frazione.isEmpty() ? 0 : frazione.leftJustified(kDecimali, '0').toLongLong();
  return i * kUnita + f;
}

QString testoDecimale(qint64 v) {
  const bool negativo = v < 0;
  if (negativo) v = -v;
  QString t = QString::number(v / kUnita);
  // The remainder needs its leading zeros back: 0,05 leaves 50000000, padded to "050000000" and
  // cut to "05"; unpadded it would read as 0,5.
  QString f = QString::number(v % kUnita).rightJustified(kDecimali, '0');
  while (f.endsWith('0')) f.chop(1);
  if (!f.isEmpty()) t += "," + f;
  return negativo ? "-" + t : t;
}

}  // namespace

std::vector<IndicePersonale> indiciPersonali() {
  std::vector<IndicePersonale> v;
  for (const db::Row& r : principale().query("SELECT key, denominazione FROM IndiciPersonaliMaster"))
    v.push_back({r.integer("key"), text::trim(r.text("denominazione"))});
  return v;
}

QString descrizioneElemento(qint64 key, const QString& tipo) {
  if (tipo == "I") return engine::descrIndice(key);
  if (tipo == "P") return shell::descrProdotto(key);
  return {};
}

QString valutaElemento(qint64 key, const QString& tipo) {
  if (tipo == "I") return engine::valutaIndice(key);
  if (tipo == "P") return shell::valutaProdotto(key);
  return {};
}

std::vector<Elemento> elementiIndice(qint64 keyMaster) {
  std::vector<Elemento> v;
  for (const db::Row& r :
       principale().query("SELECT key, keyMaster, tipo, perc FROM IndiciPersonaliDetail WHERE keyMaster = ?",
                          {keyMaster})) {
    Elemento e;
    e.key = r.integer("key");
    e.keyMaster = r.integer("keyMaster");
    e.tipo = text::trim(r.text("tipo"));
    e.perc = text::numberToText(r.number("perc"));
    e.descr = descrizioneElemento(e.key, e.tipo);
    v.push_back(std::move(e));
  }
  return v;
}

QString messaggioPercentuali(const QString& totale) {
  return "Errore nelle percentuali. Somma = " + totale + "% \r\nSi prega ricontrollare.";
}

// Corrects `perc` in place, so the cells keep the corrections even when the total is refused.
// "60", "50", "0" become 60, 50, 1 and give two messages, with 110 and then 111. An empty list
// totals 0 and is refused.
ControlloPesi controllaPesi(std::vector<QString>& perc) {
  ControlloPesi c;
  if (perc.size() == 1) perc[0] = "100";
  qint64 totale = 0;
  bool oltre = false;
  for (size_t i = 0; i < perc.size(); ++i) {
    const QString t = text::trim(perc[i]);
    // Just a blank or a plain "0" is replaced; "0,0" parses as zero and stays a weight of zero.
    if (t.isEmpty() || t == "0") perc[i] = "1";
    const auto v = decimale(perc[i]);
    if (!v) {
      c.messaggi << "Percentuale non valida alla riga " + QString::number(i + 1) + ": \"" + perc[i] + "\"" +
                        "\r\nSi prega ricontrollare.";
      return c;
    }
    totale += *v;
    // The double is built from the whole and the fractional part for output; the total is compared
    // on the integers alone.
    c.valori.push_back(static_cast<double>(*v / kUnita) + static_cast<double>(*v % kUnita) / kUnita);
    if (totale > 100 * kUnita) {
      oltre = true;
      c.messaggi << messaggioPercentuali(testoDecimale(totale));
    }
  }
  if (!oltre && totale < 100 * kUnita) c.messaggi << messaggioPercentuali(testoDecimale(totale));
  // There is no tolerance: three times 33,3 makes 99,9 and is refused.
  c.accettato = totale == 100 * kUnita;
  if (!c.accettato) c.valori.clear();
  return c;
}

bool esisteIndice(qint64 key) {
  return principale().first("SELECT 1 FROM IndiciPersonaliMaster WHERE key = ?", {key}).has_value();
}

qint64 memorizzaIndice(qint64 key, const QString& denominazione, const std::vector<ElementoDaSalvare>& elementi) {
  const db::Connection cn = principale();
  db::Transaction tx(cn);
  const QString nome = text::trim(denominazione);
  if (key == 0) {
    key = cn.scalar("SELECT COALESCE(MAX(key), 0) + 1 FROM IndiciPersonaliMaster").toLongLong();
    cn.exec("INSERT INTO IndiciPersonaliMaster (key, denominazione) VALUES (?, ?)", {key, nome});
  } else {
    // The update of the name doubles as the test that the index exists; zero rows touched means
    // leaving before any element is deleted or inserted.
    if (cn.exec("UPDATE IndiciPersonaliMaster SET denominazione = ? WHERE key = ?", {nome, key}) == 0) return 0;
    cn.exec("DELETE FROM IndiciPersonaliDetail WHERE keyMaster = ?", {key});
  }
  // `e.key` is the key of the product or market index, while `key` is the personal index that owns
  // the row.
  for (const ElementoDaSalvare& e : elementi)
    cn.exec("INSERT INTO IndiciPersonaliDetail (key, keyMaster, tipo, perc) VALUES (?, ?, ?, ?)",
            {e.key, key, e.tipo, e.perc});
  tx.commit();
  return key;
}

void cancellaIndice(qint64 key) {
  const db::Connection cn = principale();
  db::Transaction tx(cn);
  cn.exec("DELETE FROM IndiciPersonaliMaster WHERE key = ?", {key});
  cn.exec("DELETE FROM IndiciPersonaliDetail WHERE keyMaster = ?", {key});
  // Clearing the ties matters because keys are reused: after deleting the highest key, say 7, the
  // next new index takes 7 again, and a tie left behind would attach the portfolio to it.
  cn.exec("UPDATE Portafogli SET keyIndicePers = 0 WHERE keyIndicePers = ?", {key});
  tx.commit();
}

// The key is not checked against the master table; 0 unties the portfolio.
bool legaIndicePortafoglio(qint64 codPort, qint64 key) {
  return principale().exec("UPDATE Portafogli SET keyIndicePers = ? WHERE codPort = ?", {key, codPort}) > 0;
}

}  // namespace products::indices
