/*
 * Reads, checks and stores the additional bond data that infoTlxMot keeps for a product.
 * leggiDatiTlx turns a row into display text, motivoRifiuto judges the edited fields, and
 * memorizzaDatiAggiuntivi parses them back into numbers and writes them. Coupon dates are stored
 * month first and shown day first, so the two small converters have to stay inverses of each
 * other. The saving step does not run motivoRifiuto itself, so a caller has to do that beforehand.
 */
#include "products/catalogue/DatiAggiuntivi.h"

#include "engine/Errore.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "schema/Schema.h"
#include "shell/Databases.h"

namespace products {
namespace {

const QString kNumero = "#,##0.0000";

// Empty text gives false, so a missing day or month fails here before toInt could turn it into 0.
bool soloCifre(const QString& s) {
  if (s.isEmpty()) return false;
  for (QChar c : s)
    if (!c.isDigit()) return false;
  return true;
}

// The day part of a coupon date ("15/03" -> 15, "00/00" -> 0).
int giornoDi(const QString& giornoMese) { return static_cast<int>(text::val(giornoMese.section('/', 0, 0))); }

// A table name cannot be bound as a query parameter, so it is quoted as an identifier and placed
// in the text.
std::vector<VoceCodice> voci(const char* tabella) {
  std::vector<VoceCodice> out;
  for (const db::Row& r : db::Connection(shell::cnProdotti)
                              .query(QString("SELECT key, descr FROM %1 ORDER BY key").arg(db::quoteId(tabella))))
    out.push_back({r.integer("key"), r.text("descr")});
  return out;
}

// A null in a required column ends the whole read with an exception instead of passing for 0.
double numeroRichiesto(const db::Row& r, const char* colonna) {
  if (r.isNull(colonna)) throw engine::erroreNull();
  return r.number(colonna);
}

// Only the first ten characters count, so a time after the ISO date is dropped. A null date
// becomes an empty string.
QString dataDi(const db::Row& r, const char* colonna) {
  return r.isNull(colonna) ? QString() : text::displayFromIso(text::left(r.text(colonna), 10));
}

}  // namespace

// Stored "0315" becomes "15/03".
QString giornoMeseDaMmdd(const QString& mmdd) { return text::right(mmdd, 2) + "/" + text::left(mmdd, 2); }

// The separator is ignored: "15/03" gives "0315". Empty text stays empty, which leggiDatiTlx reads
// back as no date.
QString mmddDaGiornoMese(const QString& giornoMese) {
  const QString t = text::trim(giornoMese);
  return text::right(t, 2) + text::left(t, 2);
}

// Only the first two and last two characters are used, so "1503" and "15-03" both come back as
// "15/03". "5/3" is refused, because its halves "5/" and "/3" are not digits, and so is "31/04".
// "00/00" is accepted ahead of the calendar test, as the entry for no date.
std::optional<QString> dataCedolaAccettata(const QString& testo) {
  const QString t = text::trim(testo);
  const QString giorno = text::left(t, 2), mese = text::right(t, 2);
  const QString riscritto = giorno + "/" + mese;
  if (riscritto == "00/00") return riscritto;
  if (!soloCifre(giorno) || !soloCifre(mese) || giorno.size() != 2 || mese.size() != 2) return std::nullopt;
  const int g = giorno.toInt(), m = mese.toInt();
  // A year of 365 days: 29 February is no coupon day.
  if (m < 1 || m > 12 || g < 1 || g > QDate(2001, m, 1).daysInMonth()) return std::nullopt;
  return riscritto;
}

int numeroCedole(const QString& testo) { return static_cast<int>(text::val(testo)); }

// motivoRifiuto has date rules for 1, 2 and 4 coupons only, so other positive counts need to be
// stopped by this test.
bool numeroCedoleValido(const QString& testo) {
  const int n = numeroCedole(testo);
  return n == 0 || n == 1 || n == 2 || n == 4;
}

std::vector<VoceCodice> tipiCoupon() { return voci("TipoCoupon"); }
std::vector<VoceCodice> calcoliRateo() { return voci("CalcoloRateo"); }

// The connection is a parameter, so the reader is not tied to one database. No row gives nullopt,
// while a row with a null in a required column throws.
std::optional<DatiTlx> leggiDatiTlx(const db::Connection& cn, qint64 key) {
  const auto r = cn.first("SELECT * FROM infoTlxMot WHERE key = ?", {key});
  if (!r) return std::nullopt;
  DatiTlx d;
  d.dataEmissione = dataDi(*r, "dataEmissione");
  d.dataScadenza = dataDi(*r, "dataScadenza");
  d.numCedole = QString::number(static_cast<qint64>(numeroRichiesto(*r, "numCedole")));
  d.cedola = text::formatNumber(numeroRichiesto(*r, "cedola"), kNumero);
  d.prezzoEmissione = text::formatNumber(numeroRichiesto(*r, "prezzoEmissione"), kNumero);
  d.prezzoRimborso = text::formatNumber(numeroRichiesto(*r, "prezzoRimborso"), kNumero);
  d.tasso = text::formatNumber(numeroRichiesto(*r, "tasso"), kNumero);
  const char* colonne[] = {"data1", "data2", "data3", "data4"};
  for (int i = 0; i < 4; ++i) {
    const QString mmdd = text::trim(r->text(colonne[i]));
    // Without the empty test a missing date would be shown as a lone "/".
    d.date[i] = mmdd.isEmpty() ? QString() : giornoMeseDaMmdd(mmdd);
  }
  d.tipoCoupon = static_cast<qint64>(numeroRichiesto(*r, "tipocoupon"));
  d.calcoloRateo = static_cast<qint64>(numeroRichiesto(*r, "calcoloRateo"));
  // From here on the columns skip numeroRichiesto, so its null error does not apply to them.
  d.tipoCalcCed = static_cast<int>(r->number("tipoCalcCed"));
  d.tipoIndice = static_cast<int>(r->number("tipoIndice"));
  d.spread = r->number("spread");
  d.floor = r->number("floor");
  d.cap = r->number("cap");
  d.moltip = r->number("moltip");
  return d;
}

// Uses the same database that memorizzaDatiAggiuntivi writes to, so it returns what was saved
// there.
std::optional<DatiTlx> datiTlxUtente(qint64 key) { return leggiDatiTlx(db::Connection(shell::cnDbBrixo), key); }

// Returns the message of the first rule broken, or an empty string when the fields are accepted.
// The order of the tests therefore decides which message the user sees.
QString motivoRifiuto(const CampiDatiAggiuntivi& c, CopiaEditor copia, const ValoriOriginali* originali) {
  const std::pair<const QString*, const char*> decimali[] = {{&c.prezzoEmissione, "Prz. Emis."},
                                                            {&c.prezzoRimborso, "Prz. Rimb."},
                                                            {&c.tasso, "Tasso"},
                                                            {&c.cedola, "Cedola"}};
  // Blank fields pass here; the later tests handle missing values with their own messages.
  for (const auto& [testo, nome] : decimali)
    if (!text::trim(*testo).isEmpty() && !text::isNumeric(*testo))
      return QString("Valore numerico \"%1\" errato (%2)").arg(*testo, QString::fromUtf8(nome));
  // Equal dates are accepted, and the other kind of editor skips this test.
  if (copia == CopiaEditor::Personale && c.scadenza < c.emissione)
    return "Data di emissione maggiore di quella di scadenza!";
  if (text::parseNumber(c.prezzoEmissione) == 0) return "Prezzo di emissione non presente!";
  if (text::parseNumber(c.prezzoRimborso) == 0) return "Prezzo di rimborso non presente!";
  // A zero-coupon bond may have no rate.
  if (text::parseNumber(c.tasso) == 0 && c.tipoCoupon != kCouponTassoZero) return "Tasso rendimento non presente!";
  const int n = numeroCedole(c.numCedole);
  // With 0 coupons, neither the coupon value nor the dates are examined.
  if (n > 0) {
    std::array<bool, 4> presente{};
    // A date is present when its day is above 0, so "00/00" counts as absent.
    for (int i = 0; i < 4; ++i) presente[i] = giornoDi(c.date[i]) > 0;
    if (text::parseNumber(c.cedola) == 0) return "Nessun valore di cedola inserito!";
    if (!presente[0] && !presente[1] && !presente[2] && !presente[3]) return "Nessuna data cedole inserita!";
    if (n == 1 && presente[0] && (presente[1] || presente[2] || presente[3]))
      return QString::fromUtf8("Non è possibile inserire più di una data cedola!");
    if (n == 2 && !(presente[0] && presente[1] && (!presente[2] || !presente[3]))) return "Errata sequenza date cedole!";
    if (n == 4 && !(presente[0] && presente[1] && presente[2] && presente[3])) return "Errata sequenza date cedole!";
  }
  if (text::trim(c.calcoloRateoTesto).isEmpty()) return "Calcolo rateo non presente!";
  // The comparison is on text, not on numbers: "5" against an original "5,0000" counts as a
  // change.
  if (copia == CopiaEditor::Scheda && originali) {
    const auto uguale = [](const QString& campo, const QString& originale) { return text::trim(campo) == originale; };
    bool tutti = uguale(c.prezzoEmissione, originali->prezzoEmissione) &&
                 uguale(c.prezzoRimborso, originali->prezzoRimborso) && uguale(c.tasso, originali->tasso) &&
                 uguale(c.tipoCouponTesto, originali->tipoCoupon) && uguale(c.numCedole, originali->numCedole) &&
                 uguale(c.cedola, originali->cedola) && uguale(c.calcoloRateoTesto, originali->calcoloRateo);
    for (int i = 0; i < 4; ++i) tutti = tutti && uguale(c.date[i], originali->date[i]);
    if (tutti) return "I valori modificati sono uguali a quelli originali!";
  }
  return QString();
}

// Creates the row if needed and then updates it, so new and existing products share one statement.
// Columns not named in the update, such as spread and floor, keep their values.
void memorizzaDatiAggiuntivi(qint64 key, const CampiDatiAggiuntivi& c) {
  schema::checkValues(schema::DbFile::Main, "infoTlxMot",
                      {{"numCedole", numeroCedole(c.numCedole)}, {"tipocoupon", c.tipoCoupon},
                       {"calcoloRateo", c.calcoloRateo}});
  const db::Connection cn(shell::cnDbBrixo);
  // The insert and the update share one transaction, so a row holding only its key is never
  // committed alone.
  db::Transaction tx(cn);
  if (!cn.first("SELECT 1 FROM infoTlxMot WHERE key = ?", {key}))
    cn.exec("INSERT INTO infoTlxMot (key) VALUES (?)", {key});
  cn.exec("UPDATE infoTlxMot SET dataEmissione = ?, dataScadenza = ?, prezzoEmissione = ?, prezzoRimborso = ?, "
          "tasso = ?, cedola = ?, tipocoupon = ?, calcoloRateo = ?, numCedole = ?, data1 = ?, data2 = ?, data3 = ?, "
          "data4 = ?, custom = 1 WHERE key = ?",
          {c.emissione, c.scadenza, text::parseNumber(c.prezzoEmissione), text::parseNumber(c.prezzoRimborso),
           text::parseNumber(c.tasso), text::parseNumber(c.cedola), c.tipoCoupon, c.calcoloRateo,
           numeroCedole(c.numCedole), mmddDaGiornoMese(c.date[0]), mmddDaGiornoMese(c.date[1]),
           mmddDaGiornoMese(c.date[2]), mmddDaGiornoMese(c.date[3]), key});
  tx.commit();
}

}  // namespace products
