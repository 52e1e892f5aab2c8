/*
 * Looks up, lists and maintains the municipalities in `comuni`, and reads birth data back out of a
 * tax code. Single lookups by name or province leave their result in the shared ClientsState,
 * while the lists and the decoding return theirs. caricaMesiProvince fills the month names and the
 * province table in that state, so it has to run before cercaCapoluogoProvincia and
 * decodificaCodiceFiscale. Database errors pass through to the caller except in codiceCatastale,
 * which shows them.
 */
#include "clients/Comuni.h"

#include "clients/State.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "schema/Schema.h"
#include "shell/Databases.h"

namespace clients {
namespace {

db::Connection cn() { return db::Connection(shell::cnDbBrixo); }

// The values are positional: their order must stay that of the fields of Comune.
Comune comuneDa(const db::Row& r) {
  return {r.text("codcomu"), r.text("descomu"), r.text("codprov"), r.text("codavpo"),
          r.text("codregi"), r.text("codista"), r.text("codcomx")};
}

// `where` becomes part of the SQL text, so it must be a fixed condition; what the user typed goes
// into `params`.
std::vector<Comune> elenco(const QString& where, const QVariantList& params) {
  std::vector<Comune> out;
  cn().forEach("SELECT * FROM comuni WHERE " + where + " ORDER BY descomu", params, [&](const db::Row& r) {
    out.push_back(comuneDa(r));
    return true;
  });
  return out;
}

// Abbreviation and chief-town code of each province, in the order of the built-in table.
const char* const kProvince[][2] = {
    {"AG", "A089"}, {"AL", "A182"}, {"AN", "A271"}, {"AO", "A326"}, {"AP", "A462"}, {"AQ", "A345"}, {"AR", "A390"},
    {"AT", "A479"}, {"AV", "A509"}, {"BA", "A662"}, {"BG", "A794"}, {"BI", "A859"}, {"BL", "A757"}, {"BN", "A783"},
    {"BO", "A944"}, {"BR", "B180"}, {"BS", "B157"}, {"BZ", "A952"}, {"CA", "B354"}, {"CB", "B519"}, {"CE", "B963"},
    {"CH", "C632"}, {"CL", "B429"}, {"CN", "D205"}, {"CO", "C933"}, {"CR", "D150"}, {"CS", "D086"}, {"CT", "C351"},
    {"CZ", "C352"}, {"EN", "C342"}, {"FC", "D704"}, {"FE", "D548"}, {"FG", "D643"}, {"FI", "D612"}, {"FR", "D810"},
    {"GE", "D969"}, {"GO", "E098"}, {"GR", "E202"}, {"IM", "E290"}, {"IS", "E335"}, {"KR", "D122"}, {"LC", "E507"},
    {"LE", "E506"}, {"LI", "E625"}, {"LO", "E648"}, {"LT", "E472"}, {"LU", "E715"}, {"MC", "E783"}, {"ME", "F158"},
    {"MI", "F205"}, {"MN", "E897"}, {"MO", "F257"}, {"MS", "F023"}, {"MT", "F052"}, {"NA", "F839"}, {"NO", "F952"},
    {"NU", "F979"}, {"OR", "G113"}, {"PA", "G273"}, {"PC", "G535"}, {"PD", "G224"}, {"PE", "G482"}, {"PG", "G478"},
    {"PI", "G702"}, {"PN", "G888"}, {"PO", "G999"}, {"PR", "G337"}, {"PT", "G713"}, {"PU", "G479"}, {"PV", "G388"},
    {"PZ", "G942"}, {"RA", "H199"}, {"RC", "H224"}, {"RE", "H223"}, {"RG", "H163"}, {"RI", "H282"}, {"RM", "H501"},
    {"RO", "H620"}, {"SA", "H703"}, {"SI", "I726"}, {"SO", "I829"}, {"SP", "E463"}, {"SR", "I754"}, {"SS", "I452"},
    {"SV", "I480"}, {"TA", "L049"}, {"TE", "L103"}, {"TN", "L378"}, {"TO", "L219"}, {"TP", "L331"}, {"TR", "L117"},
    {"TS", "L424"}, {"TV", "L407"}, {"UD", "L483"}, {"VA", "L682"}, {"VB", "L746"}, {"VC", "L750"}, {"VE", "L736"},
    {"VI", "L840"}, {"VR", "L781"}, {"VT", "M082"}, {"VV", "F537"}, {"RN", "H294"}};
// Index of the end row in tabellaProvince. The provinces must stay below it, at most 119 of them,
// or the end row would overwrite one.
constexpr int kRigaFine = 119;  // "99" "0000"

bool dueCifre(const QString& s) { return s.size() == 2 && s[0].isDigit() && s[1].isDigit(); }

}  // namespace

// All rows are blanked first, so those between the last province and the end row are empty. The
// thirteenth month name is left empty as well.
void caricaMesiProvince() {
  ClientsState& s = state();
  const char* mesi[] = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                        "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};
  for (int i = 0; i < 12; ++i) s.nomiMesi[i] = mesi[i];
  s.nomiMesi[12].clear();
  for (auto& riga : s.tabellaProvince) riga = {QString(), QString()};
  constexpr int n = sizeof(kProvince) / sizeof(kProvince[0]);
  for (int i = 0; i < n; ++i) s.tabellaProvince[i] = {kProvince[i][0], kProvince[i][1]};
  s.tabellaProvince[kRigaFine] = {"99", "0000"};
}

// The five fields are cleared before the search, so a name that is not found leaves them empty
// rather than showing the previous municipality. A match fills just the code, the postal code
// field and the province.
void datiComune(const QString& nome) {
  ClientsState& s = state();
  s.descrComuneTrovato.clear();
  s.codComuneTrovato.clear();
  s.capComuneTrovato.clear();
  s.provComuneTrovato.clear();
  s.codCittaTrovata.clear();
  const auto r = cn().first("SELECT * FROM comuni WHERE descomu = ?", {text::trim(nome)});
  if (!r) return;
  s.codComuneTrovato = r->text("codcomu");
  s.capComuneTrovato = r->text("codavpo");
  s.provComuneTrovato = r->text("codprov");
}

// Goes from the abbreviation, in any case, to the chief town's code in the table and from there to
// its row in `comuni`. Unlike datiComune it clears nothing beforehand: after either message the
// state still holds its earlier values.
void cercaCapoluogoProvincia(const QString& sigla) {
  ClientsState& s = state();
  QString capoluogo;
  for (int i = 0; i <= kRigaFine; ++i) {
    // The end row is tested before the comparison, so typing "99" is reported as unknown too
    // instead of matching it.
    if (s.tabellaProvince[i][0] == "99") {
      ui::msgBox("Sigla provincia inesistente !!\rRicerca nell'elenco dei comuni");
      return;
    }
    if (s.tabellaProvince[i][0].compare(sigla, Qt::CaseInsensitive) == 0) {
      capoluogo = s.tabellaProvince[i][1];
      break;
    }
  }
  const auto r = cn().first("SELECT * FROM comuni WHERE codcomu = ?", {capoluogo});
  if (!r) {
    ui::msgBox("Nessun comune trovato");
    return;
  }
  s.descrComuneTrovato = r->text("descomu");
  s.capComuneTrovato = r->text("codavpo");
  s.provComuneTrovato = r->text("codprov");
  s.codComuneTrovato = r->text("codcomu");
}

// An empty result covers three cases: no such municipality, a stored "0000", which counts as no
// code, and a database error already shown. The name is compared as given, without the trimming
// datiComune does.
QString codiceCatastale(const QString& nome) {
  QString codice;
  try {
    if (const auto r = cn().first("SELECT codcomx FROM comuni WHERE descomu = ?", {nome})) codice = r->text("codcomx");
  } catch (const db::Error& e) {
    ui::msgBox(e.description());
  }
  return codice == "0000" ? QString() : codice;
}

// Lists from the text onwards within its first letter: "MIL" gives the range "MIL" to "MZZZ", so
// later names in M appear too. comuniPerIniziali is the one that keeps to names beginning with the
// text.
std::vector<Comune> comuniDaTesto(const QString& testo) {
  return elenco("descomu BETWEEN ? AND ?", {testo, testo.left(1) + "ZZZ"});
}

// Comparing with substr instead of LIKE makes a % or _ in the text an ordinary character.
std::vector<Comune> comuniPerIniziali(const QString& iniziali) {
  // The first n characters equal the text (n its length), compared as the table compares text.
  return elenco("substr(descomu, 1, ?) = ? COLLATE NOCASE", {iniziali.size(), iniziali});
}

std::vector<Comune> comuniPerProvincia(const QString& sigla) { return elenco("codprov = ?", {sigla}); }

std::vector<Comune> comuniPerCodiceFiscale(const QString& codice) { return elenco("codcomx = ?", {codice}); }

// The highest code is sought as a number, because as text "999" would sort above "1000". Blank
// codes and those with a non-digit are left out: "0007", "0123" and "H501" give 124. A table
// without numeric codes gives 1. The code is only computed, not reserved.
qint64 nuovoCodiceComune() {
  const QVariant max = cn().scalar(
      "SELECT MAX(CAST(codcomu AS INTEGER)) FROM comuni WHERE codcomu <> '' AND codcomu NOT GLOB '*[^0-9]*'");
  return max.isNull() ? 1 : max.toLongLong() + 1;
}

// The column holds text, so 124 must be written and searched as "0124".
QString testoCodiceComune(qint64 codice) { return text::zeroPad(codice, 4); }

// Reads the region from one municipality of the province, which relies on all of them carrying the
// same one. nullopt means the province has no municipality, as distinct from one whose region is
// blank.
std::optional<QString> regioneDellaProvincia(const QString& sigla) {
  const auto r = cn().first("SELECT codregi FROM comuni WHERE codprov = ?", {sigla});
  if (!r) return std::nullopt;
  return r->text("codregi");
}

namespace {
// A municipality as stored: a blank name, or a text longer than its column, is refused.
void controllaComune(const Comune& c, const QString& codcomu) {
  if (text::trim(c.descomu).isEmpty()) throw db::Error(db::err::kZeroLength, "Manca il nome del comune");
  schema::checkValues(schema::DbFile::Main, "comuni",
                      {{"codcomu", codcomu}, {"descomu", c.descomu}, {"codprov", c.codprov}, {"codavpo", c.codavpo},
                       {"codregi", c.codregi}, {"codista", c.codista}, {"codcomx", c.codcomx}});
}
}  // namespace

// Any code in `c` is ignored. The new one is computed after the transaction has begun, and is
// returned as a number while the row holds its padded text.
qint64 inserisciComune(const Comune& c) {
  controllaComune(c, QString());
  db::Connection db = cn();
  db::Transaction tx(db);
  const qint64 codice = nuovoCodiceComune();
  db.exec("INSERT INTO comuni (codcomu, descomu, codprov, codavpo, codregi, codista, codcomx) VALUES (?, ?, ?, ?, ?, ?, ?)",
          {testoCodiceComune(codice), c.descomu, c.codprov, c.codavpo, c.codregi, c.codista, c.codcomx});
  tx.commit();
  return codice;
}

bool esisteComune(const QString& codcomu) {
  return cn().first("SELECT codcomu FROM comuni WHERE codcomu = ?", {codcomu}).has_value();
}

// codcomu only selects the row and is never changed. A code without a row updates nothing, which
// esisteComune can tell beforehand.
void modificaComune(const Comune& c) {
  controllaComune(c, c.codcomu);
  db::Connection db = cn();
  db::Transaction tx(db);
  db.exec("UPDATE comuni SET descomu = ?, codprov = ?, codavpo = ?, codregi = ?, codista = ?, codcomx = ? "
          "WHERE codcomu = ?",
          {c.descomu, c.codprov, c.codavpo, c.codregi, c.codista, c.codcomx, c.codcomu});
  tx.commit();
}

QString DecodificaCodiceFiscale::testo() const {
  return "Nato a : " + luogo + "\n\nIl : " + data + "\n\nSesso : " + sesso + "\n";
}

// `anno` holds characters 7 to 11 of the tax code, such as "80A41", and `luogo` characters 12 to
// 15. The two are decoded independently, so the place is still looked up when the date part is not
// valid.
DecodificaCodiceFiscale decodificaCodiceFiscale(const QString& anno, const QString& luogo, const QDate& oggi) {
  static const QString lettereMesi = "ABCDEHLMPRST";
  DecodificaCodiceFiscale d;
  const QString aa = anno.left(2);
  if (!dueCifre(aa)) {
    d.caratteri7_11Validi = false;
  } else {
    const int yy = aa.toInt();
    // Two digits cannot tell the century, so the latest year not after the current one is taken:
    // with `oggi` in 2024, 24 gives 2024 and 25 gives 1925.
    const int secolo = yy <= oggi.year() % 100 ? 2000 : 1900;
    const QString annoPieno = QString::number(secolo + yy);
    const int m = anno.size() >= 3 ? lettereMesi.indexOf(anno[2]) : -1;
    // An unknown month letter, lower case included, shows as "--" and does not mark the characters
    // as invalid.
    const QString mese = m >= 0 ? state().nomiMesi[m] : QString("--");
    const QString gg = text::mid(anno, 4, 2);
    if (!dueCifre(gg)) {
      // Women's days carry 40 more: "80A41" gives Femminile and 1/Gennaio/1980, while "80A01"
      // gives Maschile and 01/Gennaio/1980, the man's day keeping its zero.
      d.caratteri7_11Validi = false;
    } else if (gg.toInt() > 40) {
      d.sesso = "Femminile";
      d.data = QString::number(gg.toInt() - 40) + "/" + mese + "/" + annoPieno;
    } else {
      d.sesso = "Maschile";
      d.data = gg + "/" + mese + "/" + annoPieno;
    }
  }
  const QString codice = text::trim(luogo);
  if (!codice.isEmpty() && codice != "0000") {
    // Several rows may share a codcomx; the ordering makes the choice repeatable, taking the
    // lowest codcomu.
    if (const auto r = cn().first("SELECT descomu, codprov FROM comuni WHERE codcomx = ? ORDER BY codcomu", {codice})) {
      d.luogoTrovato = true;
      d.luogo = r->text("descomu") + " (" + r->text("codprov") + ")";
    }
  }
  return d;
}

}  // namespace clients
