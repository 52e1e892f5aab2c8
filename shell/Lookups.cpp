/*
 * Turns codes and keys into the texts shown on screen, reading the main database, the products
 * database or both. A product is looked for first in the block in use, then in the products
 * database, and last in the main one. Two memories save queries: the catalogue kept per connection
 * serial in identitaProdotto, and BloccoProdotti, which reads many products at once and answers
 * while a Uso object is alive. In most lookups a missing row gives an empty text, while a Null in
 * a needed column raises error 94.
 */
#include "shell/Lookups.h"

#include <QHash>
#include <algorithm>
#include <optional>

#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/State.h"

namespace shell {
namespace {

// The names made once: the valuation looks products up at every value.
db::Connection principale() {
  static const db::Connection c(cnDbBrixo);
  return c;
}
db::Connection prodotti() {
  static const db::Connection c(cnProdotti);
  return c;
}

// Being marked noreturn, it lets the callers convert the value right after the test without
// another branch.
[[noreturn]] void nullNonValido() { throw db::Error(94, "Uso non valido di Null"); }

// Null is an error here, but an empty text is a valid value and is returned as it is.
QString testo(const db::Row& r, const QString& column) {
  const QVariant v = r.value(column);
  if (v.isNull()) nullNonValido();
  return v.toString();
}

// A Null is refused rather than read as 0, which could pass for a real code.
qint64 intero(const db::Row& r, const QString& column) {
  const QVariant v = r.value(column);
  if (v.isNull()) nullNonValido();
  return v.toLongLong();
}

// A date column as the forms show it; Null is not a date.
QString data(const db::Row& r, const QString& column) { return text::displayFromIso(testo(r, column)); }

// A code that comes as text is taken as the number it holds.
QVariant numeroDaTesto(const QString& codice) {
  bool ok = false;
  const double v = text::parseNumber(text::trim(codice), &ok);
  // Raised before any query runs: a code such as "abc" is an error, not a row that was not found.
  if (!ok) throw db::Error(13, "Tipo non corrispondente");
  return v;
}

// The row of `table` whose `column` holds `value`: its columns `read` ("*" every one; asking only
// for what is used spares the driver describing every column at each run).
std::optional<db::Row> riga(const db::Connection& cn, const QString& table, const QString& column,
                            const QVariant& value, const QString& read = "*") {
  // The "*" must stay outside the quoting, or it would be taken for the name of a column. The
  // value is bound, and one row at most is returned.
  return cn.first("SELECT " + (read == "*" ? read : db::quoteId(read)) + " FROM " + db::quoteId(table) + " WHERE " +
                      db::quoteId(column) + " = ?",
                  {value});
}

// The trimmed text of one column of the row found, or "" without the row.
QString descrizione(const db::Connection& cn, const QString& table, const QString& keyColumn, const QVariant& key,
                    const QString& column) {
  // A missing row gives "", a row whose column is Null raises error 94: callers can tell the two
  // apart.
  auto r = riga(cn, table, keyColumn, key, column);
  return r ? text::trim(testo(*r, column)) : QString();
}

// The columns that name a product: the maker's catalogue changes only when the products
// database is replaced (its connection is then opened again), so these are kept per key for
// as long as that connection stays the same; the valuation reads them for every value.
struct Identita {
  QVariant descr, isin, valuta, tipo;
};

std::optional<Identita> identitaDa(const db::Connection& cn, qint64 key) {
  auto r = cn.first("SELECT descr, isin, valuta, tipo FROM Prodotti WHERE key = ?", {key});
  if (!r) return std::nullopt;
  return Identita{r->value("descr"), r->value("isin"), r->value("valuta"), r->value("tipo")};
}

// Knows the four columns of Identita only; Item0, Gestore and Categoria would fall into the
// default and give the type, so they must go through valoreProdotto.
const QVariant& campo(const Identita& i, BloccoProdotti::Colonna c) {
  switch (c) {
    case BloccoProdotti::Descr: return i.descr;
    case BloccoProdotti::Isin: return i.isin;
    case BloccoProdotti::Valuta: return i.valuta;
    default: return i.tipo;
  }
}

// One column (Descr, Isin, Valuta or Tipo) of the product's identity, where it is kept (nothing
// copied: the valuation asks for every value); null without the product. Valid until the next
// lookup.
const QVariant* identitaProdotto(qint64 key, BloccoProdotti::Colonna c) {
  if (const BloccoProdotti* b = BloccoProdotti::perProdotto(key)) {
    // Dereferencing is sound because perProdotto returns a block only when it holds the key. An
    // empty entry means the product was found in neither database, so no query follows.
    const std::optional<BloccoProdotti::Riga>& r = *b->riga(key);
    return r ? &(*r)[c] : nullptr;
  }
  static quint64 serial = 0;
  static QHash<qint64, std::optional<Identita>> catalogo;
  // The serial tells one opening of the products database from another; when it changes, all that
  // was remembered from the earlier one is dropped.
  const quint64 now = db::openSerial(prodotti().name());
  if (now != serial) {
    catalogo.clear();
    serial = now;
  }
  auto it = catalogo.constFind(key);
  // Absence is remembered as well, so a product that lives in the main database costs the products
  // database one query, not one per lookup. With serial 0 no query is made; the empty entries
  // stored then are cleared as soon as the serial changes.
  if (it == catalogo.cend()) it = catalogo.insert(key, now ? identitaDa(prodotti(), key) : std::nullopt);
  if (it.value()) return &campo(*it.value(), c);
  static std::optional<Identita> personale;  // of the main database, read each time
  // Not kept between calls, so a change to the row shows at the next lookup. The one static slot
  // is overwritten each time, which is why the pointer returned must be used at once.
  personale = identitaDa(principale(), key);
  return personale ? &campo(*personale, c) : nullptr;
}

QString testoIdentita(const QVariant& v) {
  if (v.isNull()) nullNonValido();
  return text::trim(v.toString());
}

// The columns of a product's row that the lookups read, in the order of BloccoProdotti::Colonna.
const std::array<QString, BloccoProdotti::NumColonne>& colonneProdotto() {
  static const std::array<QString, BloccoProdotti::NumColonne> c = {"item0", "isin",    "descr",    "valuta",
                                                                    "tipo",  "gestore", "categoria"};
  return c;
}

// One column of the product's row, in the products database or else in the main one; none
// without the row.
std::optional<QVariant> valoreProdotto(qint64 key, BloccoProdotti::Colonna c) {
  // Works like identitaProdotto but for any of the seven columns, and without the kept catalogue:
  // outside a block, each call queries the databases.
  if (const BloccoProdotti* b = BloccoProdotti::perProdotto(key)) {
    const std::optional<BloccoProdotti::Riga>& r = *b->riga(key);
    return r ? std::optional<QVariant>((*r)[c]) : std::nullopt;
  }
  const QString& column = colonneProdotto()[c];
  auto r = riga(prodotti(), "Prodotti", "key", key, column);
  if (!r) r = riga(principale(), "Prodotti", "key", key, column);
  // An optional holding a Null value means the product exists with that column empty; an optional
  // holding nothing means there is no such product.
  return r ? std::optional<QVariant>(r->value(column)) : std::nullopt;
}

// Gives "" for an unknown product and error 94 for a product whose column is Null.
QString colonnaProdotto(qint64 key, BloccoProdotti::Colonna c) {
  const auto v = valoreProdotto(key, c);
  return v ? testoIdentita(*v) : QString();
}

// The description, in the code table of the products database, of the product's code in
// column c (each code column has its own table).
QString descrCodiceProdotto(qint64 key, BloccoProdotti::Colonna c, const QString& table) {
  // Goes in two steps, from product to code and from code to description. With code 7 in
  // Categoria, row 7 of the given table is read; the next product of the block with that category
  // gets the text from the block's memory.
  const auto v = valoreProdotto(key, c);
  if (!v) return QString();
  const QString codice = testoIdentita(*v);
  BloccoProdotti* b = BloccoProdotti::inUso();
  if (b)
    if (const auto ricordata = b->descrizione(c, codice)) return *ricordata;
  const QString d = descrizione(prodotti(), table, "key", numeroDaTesto(codice), "descr");
  // An empty description is remembered too, so a code without a row is not searched again for each
  // product.
  if (b) b->ricordaDescrizione(c, codice, d);
  return d;
}

// Adds up both databases: 3 products in one and 2 in the other give 5. If either count fails the
// result is 0, even when the other succeeded.
qint64 contaProdotti(const QString& column, qint64 value) {
  try {
    const QString sql = "SELECT count(*) FROM Prodotti WHERE " + db::quoteId(column) + " = ?";
    return prodotti().scalar(sql, {value}).toLongLong() + principale().scalar(sql, {value}).toLongLong();
  } catch (...) {
    return 0;
  }
}

}  // namespace

// ---- main database --------------------------------------------------------------------

QString cognomeNome(qint64 cnom) {
  // Surname first, then one space and the first name; both columns must be filled, or error 94 is
  // raised.
  auto r = riga(principale(), "nomi", "cnom", cnom);
  if (!r) return QString();
  return text::trim(testo(*r, "cog")) + " " + text::trim(testo(*r, "nom"));
}

QString descrAttivitaCod(int key) {
  auto r = riga(principale(), "AttivitaCod", "key", key);
  return r ? testo(*r, "descr") : QString();
}

// Mode 0 gives the name, mode 1 the signature, any other mode "". Code 0 means no adviser chosen
// and is answered before looking at the table, whatever the mode.
QString datiConsulente(int cod, int modo) {
  if (cod == 0) return "Nessuna scelta";
  auto r = riga(principale(), "Consulenti", "cod", cod);
  if (!r) return QString();
  if (modo == 0) return text::trim(testo(*r, "nome"));
  if (modo == 1) return text::trim(testo(*r, "firma"));
  return QString();
}

// Mode 0 reads the column stato, mode 1 the column descr; another mode gives "", as a missing row
// does.
QString descrStatoPortafoglio(int codStato, int modo) {
  auto r = riga(principale(), "StatoPort", "codStato", codStato);
  if (!r) return QString();
  if (modo == 0) return text::trim(testo(*r, "stato"));
  if (modo == 1) return text::trim(testo(*r, "descr"));
  return QString();
}

// The value -1 keeps a portfolio that does not exist apart from one whose state is 0.
int statoPortafoglio(qint64 codPort) {
  auto r = riga(principale(), "Portafogli", "codPort", codPort, "stato");
  return r ? static_cast<int>(intero(*r, "stato")) : -1;
}

QString titoloPortafoglio(qint64 codPort) { return descrizione(principale(), "Portafogli", "codPort", codPort, "titoloPort"); }

QString dataAperturaPortafoglio(qint64 codPort) {
  auto r = riga(principale(), "Portafogli", "codPort", codPort);
  return r ? data(*r, "datapertura") : QString();
}

// Besides returning the description it sets codTipologiaPortCorrente, so calling it for some other
// portfolio changes the current header. The code is zeroed first, and stays 0 when the text is no
// number or the row is missing.
QString descrTipologiaPortafoglio(const QString& codTipologia) {
  ShellState& s = state();
  s.codTipologiaPortCorrente = 0;
  auto r = riga(principale(), "Tipologie", "codTipologia", numeroDaTesto(codTipologia));
  if (!r) return "Non definito";
  s.codTipologiaPortCorrente = static_cast<int>(intero(*r, "codTipologia"));
  return testo(*r, "descr");
}

QString datiBanca(const QString& codBanca, int /*modo*/) {
  return descrizione(principale(), "Banche", "codBanca", numeroDaTesto(codBanca), "Descr");
}

QString descrMacroClasse(qint64 cod) { return descrizione(principale(), "TipologieUtenteMACRO", "cod", cod, "descrizione"); }

QString descrProfessione(int codpro) { return descrizione(principale(), "professioni", "codpro", codpro, "prof"); }

QString descrAttPer(const QString& cod) { return descrizione(principale(), "Attper", "cod", numeroDaTesto(cod), "descr"); }

// Puts the yield, the two dates and the description in one line: a purchase of 2024-03-01 repaid
// on 2024-06-01 shows "01.03.24 - 01.06.24". All four columns are needed; a Null in one of them
// raises error 94.
QString descrPCT(qint64 key) {
  auto r = riga(principale(), "PCT", "key", key);
  if (!r) return QString();
  const QVariant rendimento = r->value("rendimento");
  if (rendimento.isNull()) nullNonValido();
  return "PcT " + text::formatNumber(rendimento.toDouble(), "#,##0.00") + "% " +
         text::formatDateVb(text::fromIso(testo(*r, "dataAcq")), "dd.mm.yy") + " - " +
         text::formatDateVb(text::fromIso(testo(*r, "dataRimborso")), "dd.mm.yy") + "  " + testo(*r, "descr");
}

// This and the next four read the same two columns, key and descr, each from its own table.
QString descrFunzioneIncarico(int key) { return descrizione(principale(), "IncarichiFunzioni", "key", key, "descr"); }
QString descrQualificaIncarico(int key) { return descrizione(principale(), "IncarichiQualifiche", "key", key, "descr"); }
QString descrOggettoIncarico(int key) { return descrizione(principale(), "IncarichiOggetto", "key", key, "descr"); }
QString descrTipoIncarico(int key) { return descrizione(principale(), "IncarichiTipo", "key", key, "descr"); }
QString descrStatoIncarico(int key) { return descrizione(principale(), "IncarichiStato", "key", key, "descr"); }
QString descrParentela(int codParentela) {
  return descrizione(principale(), "Parentele", "codParentela", codParentela, "descriz");
}
QString descrQualifica(int codQualifica) {
  return descrizione(principale(), "Qualifiche", "codQualifica", codQualifica, "descriz");
}
QString descrCartellaDoc(int keyCartella) {
  return descrizione(principale(), "CartelleDoc", "keyCartella", keyCartella, "descartella");
}

// ---- products database only -------------------------------------------------------------

QString descrProdottiCategoria(qint64 key) { return descrizione(prodotti(), "ProdottiCategoria", "key", key, "descr"); }
// Takes the key of a row of ProdottiGestori itself; descrGestoreProdotto takes the key of a
// product and finds that code first.
QString descrProdottiGestori(qint64 key) { return descrizione(prodotti(), "ProdottiGestori", "key", key, "descr"); }
QString descrProdottiTipologia(qint64 key) { return descrizione(prodotti(), "ProdottiTipologia", "key", key, "descr"); }

// Goes from the text code Item0 back to the numeric key, with 0 for a code not found. Products of
// the main database are not searched.
qint64 chiaveProdottoSistema(const QString& item0) {
  auto r = riga(prodotti(), "Prodotti", "Item0", item0);
  return r ? intero(*r, "key") : 0;
}

// A Null date is a normal case here and gives "": the test must come before data(), which raises
// error 94 on Null.
QString dataUltValoreProdotto(qint64 key) {
  auto r = riga(prodotti(), "Prodotti", "key", key);
  return r && !r->isNull("DataUltValore") ? data(*r, "DataUltValore") : QString();
}

QString dataScadenzaTLX(qint64 key) {
  auto r = riga(prodotti(), "InfoTlxMot", "key", key);
  return r && !r->isNull("dataScadenza") ? data(*r, "dataScadenza") : QString();
}

// ---- a product --------------------------------------------------------------------------

QString descrProdotto(qint64 key) {
  // The pointer is turned into a text of its own straight away, since the next lookup may
  // overwrite what it points to.
  const QVariant* v = identitaProdotto(key, BloccoProdotti::Descr);
  return v ? testoIdentita(*v) : QString();
}
QString isinProdotto(qint64 key) {
  const QVariant* v = identitaProdotto(key, BloccoProdotti::Isin);
  return v ? testoIdentita(*v) : QString();
}
QString valutaProdotto(qint64 key) {
  const QVariant* v = identitaProdotto(key, BloccoProdotti::Valuta);
  return v ? testoIdentita(*v) : QString();
}
// The category is not among the columns of Identita, so it is read through valoreProdotto.
QString codCategoriaProdotto(qint64 key) { return colonnaProdotto(key, BloccoProdotti::Categoria); }
QString codTipologiaProdotto(qint64 key) { return colonnaProdotto(key, BloccoProdotti::Tipo); }

// True for types 11 to 23, 25, 29 and 30; types 24 and 26 to 28 lie between them but are excluded.
bool tipoRedditoFisso(qint64 tipo) { return (tipo >= 11 && tipo <= 23) || tipo == 25 || tipo == 29 || tipo == 30; }

qint64 tipoProdotto(qint64 key) {
  ShellState& s = state();
  // Reset before the lookup, so an unknown product or a Null type does not leave the flag of the
  // product asked for earlier. Type 25 then sets it to 1, type 24 leaves it at 0.
  s.flagRedditoFisso = 0;
  const QVariant* v = identitaProdotto(key, BloccoProdotti::Tipo);
  if (!v) return 0;
  if (v->isNull()) nullNonValido();
  const qint64 tipo = v->toLongLong();
  s.flagRedditoFisso = tipoRedditoFisso(tipo) ? 1 : 0;
  return tipo;
}

QString descrCategoriaProdotto(qint64 key) {
  // Static, so that the table name is not built again at each of the many calls.
  static const QString tabella = "ProdottiCategoria";
  return descrCodiceProdotto(key, BloccoProdotti::Categoria, tabella);
}
QString descrGestoreProdotto(qint64 key) {
  static const QString tabella = "ProdottiGestori";
  return descrCodiceProdotto(key, BloccoProdotti::Gestore, tabella);
}
QString descrTipologiaProdotto(qint64 key) {
  static const QString tabella = "ProdottiTipologia";
  return descrCodiceProdotto(key, BloccoProdotti::Tipo, tabella);
}

// ---- reverse lookups and counters ---------------------------------------------------------

QString codiceProfessione(const QString& prof) {
  // Searches by the description, which must match the stored one as the database compares texts;
  // kProfessioneNonTrovata stands for no match.
  auto r = riga(principale(), "professioni", "prof", prof);
  return r ? testo(*r, "Codpro") : QString::number(kProfessioneNonTrovata);
}

QString codiceAttPer(const QString& descr) {
  auto r = riga(principale(), "Attper", "descr", descr);
  return r ? testo(*r, "cod") : QString("0");
}

qint64 contaProdottiCategoria(qint64 categoria) { return contaProdotti("categoria", categoria); }
QString contaProdottiGestore(int gestore) { return QString::number(contaProdotti("gestore", gestore)); }
QString contaProdottiTipo(qint64 tipo) { return QString::number(contaProdotti("tipo", tipo)); }

// ---- the catalogue rows of a block of products ---------------------------------------------

namespace {

// The block the product lookups consult, or null. The pointer owns nothing: it is set and put back
// by Uso, and cleared when the block itself is destroyed.
BloccoProdotti* bloccoInUso = nullptr;

}  // namespace

BloccoProdotti::~BloccoProdotti() {
  // Without this the lookups would go on reading a block that no longer exists.
  if (bloccoInUso == this) bloccoInUso = nullptr;
}

// Can be called again with more keys: those already held are not read again, unless the products
// database was reopened in the meantime, when rows and descriptions are dropped together. With
// serial 0 it returns at once and leaves the block as it was.
void BloccoProdotti::leggi(const std::vector<qint64>& chiavi) {
  const quint64 serial = db::openSerial(prodotti().name());
  if (serial == 0) return;
  if (serial != serial_) {
    righe_.clear();
    for (auto& d : descrizioni_) d.clear();
    serial_ = serial;
  }
  std::vector<qint64> daLeggere;
  for (qint64 k : chiavi)
    if (!righe_.contains(k)) daLeggere.push_back(k);
  // Sorting is needed because unique drops only neighbouring duplicates.
  std::sort(daLeggere.begin(), daLeggere.end());
  daLeggere.erase(std::unique(daLeggere.begin(), daLeggere.end()), daLeggere.end());
  // A statement of one text for every read: a fixed number of keys, the last one repeated.
  constexpr int kPosti = 256;
  static const QString sql = [] {
    QString s = "SELECT key";
    for (const QString& c : colonneProdotto()) s += ", " + c;
    s += " FROM Prodotti WHERE key IN (?";
    for (int i = 1; i < kPosti; ++i) s += ",?";
    return s + ")";
  }();
  const auto leggiDa = [&](const db::Connection& cn, const std::vector<qint64>& keys) {
    // With 300 keys the statement runs twice: the second run carries the remaining 44 and repeats
    // the last one 212 times to fill the 256 places. Repeats inside IN bring no extra rows. An
    // empty list does not enter the loop, so size() - 1 cannot wrap around.
    for (size_t i = 0; i < keys.size(); i += kPosti) {
      QVariantList parametri;
      parametri.reserve(kPosti);
      for (size_t j = 0; j < kPosti; ++j) parametri << keys[std::min(i + j, keys.size() - 1)];
      cn.forEachValues(sql, parametri, [&](const QVariantList& v) {
        Riga r;
        // The first value is the key; the others follow the order of colonneProdotto, which must
        // match the Colonna enumeration because the row is later indexed with it.
        std::copy(v.begin() + 1, v.end(), r.begin());
        righe_.insert(v[0].toLongLong(), std::move(r));
        return true;
      });
    }
  };
  // The main database is asked only for the keys not found here, so when both hold a key the
  // products database wins, as in the single lookups.
  leggiDa(prodotti(), daLeggere);
  std::vector<qint64> mancanti;
  for (qint64 k : daLeggere)
    if (!righe_.contains(k)) mancanti.push_back(k);
  leggiDa(principale(), mancanti);
  // Keys found in neither database get an empty entry, which lets the block answer "no such
  // product" without a query.
  for (qint64 k : mancanti)
    if (!righe_.contains(k)) righe_.insert(k, std::nullopt);
}

// Has two levels of absence: a null pointer when the key was not read into this block, a pointer
// to an empty optional when it was read and no product exists.
const std::optional<BloccoProdotti::Riga>* BloccoProdotti::riga(qint64 key) const {
  const auto it = righe_.constFind(key);
  return it == righe_.cend() ? nullptr : &it.value();
}

// A block read from a products database since replaced answers nothing.
BloccoProdotti::Uso::Uso(BloccoProdotti& b) : prima_(bloccoInUso) {
  // A block that was not filled or is out of date puts null here, so an outer block is silenced as
  // well and the lookups go to the databases until this Uso ends.
  bloccoInUso = b.serial_ != 0 && b.serial_ == db::openSerial(prodotti().name()) ? &b : nullptr;
}
// Uses can be nested and must end in the reverse order of their start. An outer block has to
// outlive the inner Uso, because its address is put back here.
BloccoProdotti::Uso::~Uso() { bloccoInUso = prima_; }

BloccoProdotti* BloccoProdotti::inUso() { return bloccoInUso; }

// Null also when a block is in use but does not hold the key; the caller then takes the ordinary
// path through the databases.
const BloccoProdotti* BloccoProdotti::perProdotto(qint64 key) {
  const BloccoProdotti* b = inUso();
  return b && b->contiene(key) ? b : nullptr;
}

// No value means the code has not been looked up yet; an empty text is a remembered answer.
std::optional<QString> BloccoProdotti::descrizione(Colonna c, const QString& codice) const {
  const auto it = descrizioni_[c].constFind(codice);
  if (it == descrizioni_[c].cend()) return std::nullopt;
  return it.value();
}

void BloccoProdotti::ricordaDescrizione(Colonna c, const QString& codice, const QString& descrizione) {
  // Kept apart by column, since the same code, say 7, names different things in the tables of
  // categories and of types.
  descrizioni_[c].insert(codice, descrizione);
}

}  // namespace shell
