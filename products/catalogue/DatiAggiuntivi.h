#pragma once
// The additional data of a bond (issue and maturity, prices, rate, coupons, coupon days of the
// year, coupon type and accrual method) as the bond data editor shows, checks and stores them.
// The user's row lives in `infoTlxMot` of the main database (one row per product key) and
// takes the place of the maker's row of the products database in every bond computation.
//
// Coupon days are stored as "mmdd" and shown as "dd/mm" ("0000" / "00/00": none):
//   giornoMeseDaMmdd("0315") -> "15/03"      mmddDaGiornoMese("15/03") -> "0315"
//   dataCedolaAccettata("1503") -> "15/03";  "5", "153", "31/04", "29/02" -> refused
//
// Numbers are the texts of the fields, Italian ("1.234,5000"); the number of coupons is the
// number at the start of its text (0 when blank).
#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace products {

// ---- coupon days and the number of coupons ---------------------------------------------
QString giornoMeseDaMmdd(const QString& mmdd);
QString mmddDaGiornoMese(const QString& giornoMese);
// The coupon date rule of a field being left (its text not blank): the text rewritten as its
// first two characters, "/" and its last two, when that is "00/00" or a day and month of a
// year of 365 days (29/02 refused); nullopt when refused.
std::optional<QString> dataCedolaAccettata(const QString& testo);
// 0, 1, 2 or 4 coupons a year.
bool numeroCedoleValido(const QString& testo);
int numeroCedole(const QString& testo);  // the number at the start of the text, 0 when blank

// ---- the code tables of the lists -------------------------------------------------------
struct VoceCodice {
  qint64 key = 0;
  QString descr;  // "" when Null
};
std::vector<VoceCodice> tipiCoupon();     // TipoCoupon of the products database, by key
std::vector<VoceCodice> calcoliRateo();   // CalcoloRateo, by key
// The coupon type that admits a zero rate.
inline constexpr qint64 kCouponTassoZero = 3;

// ---- a bond row as the fields show it ------------------------------------------------------
struct DatiTlx {
  QString dataEmissione, dataScadenza;  // "dd/mm/yyyy", "" when none
  QString numCedole;                    // the stored number as text
  QString cedola, prezzoEmissione, prezzoRimborso, tasso;  // "#,##0.0000"
  std::array<QString, 4> date;  // "dd/mm"; "" for a Null or blank column (the field keeps its text)
  qint64 tipoCoupon = 0, calcoloRateo = 0;
  // The coupon-calculation settings of an indexed bond.
  int tipoCalcCed = 0, tipoIndice = 0;
  double spread = 0, floor = 0, cap = 0, moltip = 0;
};
// The row of `infoTlxMot` of the product on the connection, nullopt without one. A required
// number that is Null throws engine::Errore 94.
std::optional<DatiTlx> leggiDatiTlx(const db::Connection& cn, qint64 key);
std::optional<DatiTlx> datiTlxUtente(qint64 key);  // main database

// ---- validation and store -------------------------------------------------------------------
struct CampiDatiAggiuntivi {
  QDate emissione, scadenza;
  QString prezzoEmissione, prezzoRimborso, tasso, cedola, numCedole;
  std::array<QString, 4> date;  // "dd/mm"
  qint64 tipoCoupon = 0;        // key of the selected entry, 0 when none
  QString tipoCouponTesto;
  qint64 calcoloRateo = 0;
  QString calcoloRateoTesto;
};

// Where the editor stands: the personal products editor, or the user's column of the product
// card beside the maker's data.
enum class CopiaEditor { Personale, Scheda };

// The texts of the column "Dati originari" of the card, compared with the fields.
struct ValoriOriginali {
  QString prezzoEmissione, prezzoRimborso, tasso, tipoCoupon, numCedole, cedola, calcoloRateo;
  std::array<QString, 4> date;
};

// The reason the data are refused, "" when they pass. The checks run in order: a decimal
// field that holds no number; (personal copy) maturity before issue; issue price; redemption
// price; rate (any coupon type but 3); with coupons: the coupon, a coupon date, the dates the
// number of coupons needs; the accrual method; (card copy) every field equal to the maker's.
QString motivoRifiuto(const CampiDatiAggiuntivi& c, CopiaEditor copia, const ValoriOriginali* originali = nullptr);

// Writes the fields into the product's row (a new row when there is none), `custom` 1, in one
// transaction. Throws db::Error.
void memorizzaDatiAggiuntivi(qint64 key, const CampiDatiAggiuntivi& c);

}  // namespace products
