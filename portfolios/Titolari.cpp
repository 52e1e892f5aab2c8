/*
 * Carries a portfolio's holders from the database to editable text rows and from there to typed
 * values. titolariPortafoglio loads the rows, controlloDati checks them and answers with the
 * message to show, and titolariDaRighe converts them. The check may rewrite a row, so the
 * conversion must receive the same vector after it. Bad input gives a message in the check but an
 * exception in the conversion.
 */
#include "portfolios/Titolari.h"

#include <cmath>

#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/Databases.h"

namespace portfolios {
namespace {

// A share counted in millionths of a percent: typed shares add up exactly.
constexpr double kScala = 1e6;

EsitoControllo rifiuto(const QString& messaggio, int stile = ui::vbOKOnly) { return {false, messaggio, stile, false}; }

// One error serves every field that does not convert, so it does not tell which field or row
// failed.
db::Error tipoNonCorrispondente() { return db::Error(13, "Tipo non corrispondente"); }

}  // namespace

std::vector<RigaTitolare> titolariPortafoglio(qint64 codPort) {
  std::vector<RigaTitolare> out;
  // The left joins keep a holder listed even when the client, qualification or kinship code has no
  // matching row; the description is then blank.
  const auto righe = db::Connection(shell::cnDbBrixo)
                         .query("SELECT p.cnom, p.perc, p.qualifica, p.parentela, p.datini, p.datfin, "
                                "n.cnom AS codiceNome, n.cog, n.nom, q.descriz AS descrQualifica, "
                                "r.descriz AS descrParentela "
                                "FROM portNom p LEFT JOIN nomi n ON n.cnom = p.cnom "
                                "LEFT JOIN Qualifiche q ON q.codQualifica = p.qualifica "
                                "LEFT JOIN Parentele r ON r.codParentela = p.parentela "
                                "WHERE p.codPort = ? ORDER BY p.cnom",
                                {codPort});
  for (const db::Row& r : righe) {
    RigaTitolare t;
    t.codnome = r.text("cnom");
    // The joined client code tells a missing client from one with empty names; without this test a
    // missing client would show as a single space.
    if (!r.isNull("codiceNome")) t.nome = text::trim(r.text("cog")) + " " + text::trim(r.text("nom"));
    // A null share stays an empty text instead of "0", so that controlloDati can report it as not
    // present.
    if (!r.isNull("perc")) t.perc = text::numberToText(r.number("perc"));
    t.codqualifica = r.text("qualifica");
    t.qualifica = text::trim(r.text("descrQualifica"));
    t.codparentela = r.text("parentela");
    t.parentela = text::trim(r.text("descrParentela"));
    t.datini = text::displayFromIso(r.text("datini"));
    t.datfin = text::displayFromIso(r.text("datfin"));
    out.push_back(t);
  }
  return out;
}

EsitoControllo controlloDati(const QString& titolo, std::vector<RigaTitolare>& righe, const QString& apertura) {
  if (titolo.isEmpty()) return {false, "Titolo obbligatorio", ui::vbOKOnly, true};

  // Points into the caller's vector, which is not resized here, so the pointer stays valid. After
  // the loop it is the last live row, and it is used only when that row is the only one.
  RigaTitolare* unico = nullptr;
  int vive = 0;
  for (RigaTitolare& r : righe)
    if (!r.annullata() && !text::trim(r.codnome).isEmpty()) {
      ++vive;
      unico = &r;
    }
  // A sole holder is completed before the checks below, which then see the new values; whatever
  // was typed in these fields is overwritten.
  if (vive == 1) {
    unico->perc = "100";
    unico->qualifica = "Intestatario";
    unico->codqualifica = "1";
    unico->parentela.clear();
    unico->codparentela.clear();
    unico->datini = apertura;
  }
  if (vive == 0) return rifiuto("Ci deve essere almeno un nome associato!", ui::vbExclamation);

  // Sums whole millionths, so 33,33 + 33,33 + 33,34 gives exactly 100000000 and is not refused
  // through a binary rounding error.
  qint64 somma = 0;
  for (const RigaTitolare& r : righe) {
    if (!r.perc.isEmpty()) {
      bool ok = false;
      const double quota = text::parseNumber(r.perc, &ok);
      if (!ok)
        return rifiuto("C'è un errore nella digitazione delle percentuali\r\nSi prega di ricontrollare",
                       ui::vbInformation);
      somma += std::llround(quota * kScala);
      // Tested after each row, so the message gives the sum so far: with 60, 50 and 20 it says
      // 110. Only a sum above 100 is refused; 60 and 30 pass.
      if (somma > std::llround(100 * kScala))
        return rifiuto("Errore nelle percentuali. Somma = " + text::numberToText(somma / kScala) +
                       "% \r\nSi prega ricontrollare.");
    } else if (!r.annullata()) {
      return rifiuto("Percentuale non presente per " + r.nome, ui::vbExclamation);
    }
  }

  int intestatari = 0;
  for (const RigaTitolare& r : righe) {
    if (r.codqualifica == "1") ++intestatari;
    else if (r.codqualifica.isEmpty() && !r.annullata())
      return rifiuto("Qualifica non presente per " + r.nome, ui::vbExclamation);
  }
  // Judged after the whole loop, so a missing qualification is reported ahead of a wrong number of
  // main holders.
  if (intestatari > 1) return rifiuto("Intestatario inserito più volte!", ui::vbExclamation);
  if (intestatari == 0) return rifiuto("Intestatario non presente!", ui::vbExclamation);

  for (const RigaTitolare& r : righe) {
    if (r.annullata()) continue;
    // For a sole holder this is the portfolio's opening date, so a blank or unreadable opening
    // date is reported here as a start date.
    if (r.datini.isEmpty()) return rifiuto("Data inizio non presente per " + r.nome, ui::vbExclamation);
    if (!text::isDate(r.datini)) return rifiuto("Data inizio errata per " + r.nome, ui::vbExclamation);
  }
  return {};
}

std::vector<Titolare> titolariDaRighe(const std::vector<RigaTitolare>& righe) {
  std::vector<Titolare> out;
  for (const RigaTitolare& r : righe) {
    // A row without a client code is skipped, not treated as an error. Any other row must convert
    // completely, since an exception discards the whole list.
    if (text::trim(r.codnome).isEmpty()) continue;
    Titolare t;
    bool ok = false;
    t.cnom = text::trim(r.codnome).toLongLong(&ok);
    if (!ok) throw tipoNonCorrispondente();
    t.perc = text::parseNumber(r.perc, &ok);
    if (!ok) throw tipoNonCorrispondente();
    t.qualifica = text::trim(r.codqualifica).toInt(&ok);
    if (!ok) throw tipoNonCorrispondente();
    // The kinship is optional: a blank code leaves the field at its default, as happens for a sole
    // holder, whose kinship the check clears.
    if (!text::trim(r.codparentela).isEmpty()) {
      t.parentela = text::trim(r.codparentela).toInt(&ok);
      if (!ok) throw tipoNonCorrispondente();
    }
    t.datini = text::parseDate(r.datini);
    if (!t.datini.isValid()) throw tipoNonCorrispondente();
    // An empty end date also keeps the default, but a text that is no date throws.
    if (!r.datfin.isEmpty()) {
      t.datfin = text::parseDate(r.datfin);
      if (!t.datfin.isValid()) throw tipoNonCorrispondente();
    }
    out.push_back(t);
  }
  return out;
}

}  // namespace portfolios
