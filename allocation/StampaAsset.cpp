/*
 * Fills the print table of one proposal. The header, the adviser's texts and the elements are read
 * from one database and gathered in memory while purchases and sales are summed; the rows then
 * replace the table's content in another database. Header texts and totals are repeated on every
 * row, and the small functions ahead of the main one word the liquidity, the note and the holders.
 */
#include "allocation/StampaAsset.h"

#include <cmath>

#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"

namespace allocation {
namespace {

// The figure as the display format shows it, read back as a number.
double come(double v, int decimali) { return text::roundHalfAwayFromZero(v, decimali); }

}  // namespace

// Expects both totals as positive figures and returns the amount without sign, the text alone
// telling the direction: purchases 1500 and sales 1000 give 500 needed. An exact balance takes the
// second text with 0.
Liquidita liquiditaDopoOperazioni(double acquisti, double vendite) {
  const double resto = vendite - acquisti;
  if (resto > 0) return {"Liq. disponibile dopo op.  ", resto};
  return {QString::fromUtf8("Liquidità necessaria"), std::fabs(resto)};
}

// A blank note comes back as it is, so the introductory sentence never stands alone.
QString notaTestataStampa(const QString& note) {
  if (text::trim(note).isEmpty()) return note;
  return "Le modifiche suggerite derivano dalle seguenti considerazioni: \n\n" + note;
}

// Each holder ends with a line break, the last included; no holders give an empty text.
QString testoNominativi(const std::vector<NominativoStampa>& titolari) {
  QString t;
  for (const NominativoStampa& n : titolari) t += n.nome + ", " + n.qualifica + " al " + n.perc + "%\n";
  return t;
}

void riempiStampaAsset(qint64 keyTestata, const QString& consulente, const QString& nominativi,
                       const QString& pathLogo) {
  const db::Connection cn(shell::cnDbBrixo);
  QString nota, firma;
  // A blank or unknown adviser leaves both texts empty, while a null column becomes a single
  // space.
  if (!text::trim(consulente).isEmpty()) {
    if (auto r = cn.first("SELECT NotaAsset, firma FROM Consulenti WHERE cod = ?", {text::val(consulente)})) {
      nota = r->isNull("NotaAsset") ? QString(" ") : r->text("NotaAsset");
      firma = r->isNull("firma") ? QString(" ") : r->text("firma");
    }
  }
  QString portafoglio, dataProp, descr, noteTestata;
  // Without a header these fields stay empty, but the elements are still read and written.
  if (auto t = cn.first("SELECT codPort, dataProposta, Descrizione, note FROM Asset WHERE key = ?", {keyTestata})) {
    portafoglio = shell::titoloPortafoglio(t->integer("codPort"));
    dataProp = text::displayFromIso(t->text("dataProposta"));
    descr = t->text("Descrizione");
    noteTestata = notaTestataStampa(t->text("note"));
  }
  std::vector<QVariantMap> righe;
  double acquisti = 0, vendite = 0;
  int nAcquisti = 0, nVendite = 0;
  for (const db::Row& e : cn.query("SELECT * FROM AssetElementi WHERE keyTestata = ? ORDER BY nProg", {keyTestata})) {
    const qint64 prod = e.integer("codProd");
    const double importo = e.number("importo");
    // Positive units or a positive amount make a purchase; anything else, even zero for both,
    // counts as a sale. The sales sum therefore never rises above 0.
    const bool acquisto = e.number("quote") > 0 || importo > 0;
    (acquisto ? acquisti : vendite) += importo;
    const double ctv = come(e.number("CTVPrec"), 2);
    const double var = come(e.number("variazionePrec"), 2);
    // Purchases and sales are numbered separately, each from 1. The percentage uses the already
    // rounded figures, so it agrees with those printed: 50 on 1000 gives 5; a countervalue not
    // above 0 gives 0.
    righe.push_back({{"flag", acquisto ? "Acquisti" : "Vendite"},
                     {"numRec", QString::number(acquisto ? ++nAcquisti : ++nVendite) + ")"},
                     {"portafoglio", portafoglio},
                     {"dataprop", dataProp},
                     {"assetDescr", descr},
                     {"NoteTestata", noteTestata},
                     {"nominativi", nominativi},
                     {"isin", shell::isinProdotto(prod)},
                     {"Titolo", shell::descrProdotto(prod)},
                     {"gestore", shell::descrGestoreProdotto(prod)},
                     {"categoria", shell::descrCategoriaProdotto(prod)},
                     {"tipo", shell::descrTipologiaProdotto(prod)},
                     {"vol", come(e.number("volatilita"), 2)},
                     {"valAttuale", come(e.number("valorePrec"), 2)},
                     {"CTV", ctv},
                     {"var", var},
                     {"varPerc", ctv > 0 ? come(var / ctv * 100, 2) : 0.0},
                     {"reg", come(e.number("REGPrec"), 2)},
                     {"quote", come(e.number("quote"), 4)},
                     {"importo", come(importo, 2)},
                     {"noteriga", e.text("note")},
                     {"Firma", firma},
                     {"NotaPiePagina", nota},
                     {"pathLogo", pathLogo}});
  }
  // Must precede the liquidity: a sales sum of -1500 becomes 1500, which against purchases of 1000
  // leaves 500 available.
  vendite = std::fabs(vendite);
  const Liquidita liq = liquiditaDopoOperazioni(acquisti, vendite);

  const db::Connection rapp(shell::cnRapp2000);
  db::Transaction tx(rapp);
  // The table holds one proposal at a time; one without elements leaves it empty.
  rapp.exec("DELETE FROM stampaAsset");
  // The totals are known only once every element has been read, hence this second pass.
  for (QVariantMap& r : righe) {
    r.insert("totAcquisti", acquisti);
    r.insert("totVendite", vendite);
    r.insert("testoTotLiquidita", liq.testo);
    r.insert("totLiquidita", liq.importo);
    rapp.insert("stampaAsset", r);
  }
  tx.commit();
}

}  // namespace allocation
