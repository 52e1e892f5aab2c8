/*
 * Pairs each product stored at an update with its present master data and turns the pair into two
 * grid rows. `prodottiVariati` reads both sides through `leggi`, so they are trimmed and decoded
 * alike, and `rigaVariazioni` then compares the resulting texts. `dateVariazione` supplies the
 * dates that can be asked for.
 */
#include "products/values/Variati.h"

#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"

namespace products {
namespace {

DatiProdottoVariato leggi(const db::Row& r) {
  DatiProdottoVariato d;
  d.key = r.integer("key");
  d.isin = text::trim(r.text("isin"));
  d.descr = text::trim(r.text("descr"));
  d.valuta = text::trim(r.text("valuta"));
  // Codes may come as text in an older copy: read as numbers, an empty one as 0.
  const auto codice = [&](const char* colonna) { return static_cast<qint64>(text::val(text::trim(r.text(colonna)))); };
  d.gestore = codice("gestore");
  d.categoria = codice("categoria");
  d.tipo = codice("tipo");
  // Both sides take descriptions from the same present code tables, so a manager merely renamed
  // shows no variation; a changed code does, if the two descriptions differ.
  d.descrGestore = shell::descrProdottiGestori(d.gestore);
  d.descrCategoria = shell::descrProdottiCategoria(d.categoria);
  d.descrTipo = shell::descrProdottiTipologia(d.tipo);
  return d;
}

QString seDiverso(const QString& prima, const QString& ora) { return prima == ora ? QString() : ora; }

}  // namespace

std::array<QString, kColonneVariati> ProdottoVariato::rigaPrecedente(int n) const {
  const DatiProdottoVariato& p = precedente;
  return {QString::number(n), "Precedente", QString::number(p.key), p.isin, p.descr, p.valuta,
          QString::number(p.gestore), p.descrGestore, QString::number(p.categoria), p.descrCategoria,
          QString::number(p.tipo), p.descrTipo};
}

// Key and codes are written whether or not they changed; the other data cells are filled only when
// they differ. With gestore going from 4 to 7 the code cell reads 7, and the description cell
// holds the new name.
std::array<QString, kColonneVariati> ProdottoVariato::rigaVariazioni() const {
  const DatiProdottoVariato &p = precedente, &a = attuale;
  return {" ", "Variazioni", QString::number(a.key), seDiverso(p.isin, a.isin), seDiverso(p.descr, a.descr),
          seDiverso(p.valuta, a.valuta), QString::number(a.gestore), seDiverso(p.descrGestore, a.descrGestore),
          QString::number(a.categoria), seDiverso(p.descrCategoria, a.descrCategoria), QString::number(a.tipo),
          seDiverso(p.descrTipo, a.descrTipo)};
}

std::vector<QDate> dateVariazione() {
  std::vector<QDate> date;
  for (const db::Row& r : db::Connection(shell::cnDbBrixo)
                              .query("SELECT DISTINCT DataVariazione FROM ProdottiVariati "
                                     "WHERE DataVariazione IS NOT NULL ORDER BY DataVariazione DESC"))
    date.push_back(text::fromIso(r.value(0).toString()));
  return date;
}

std::vector<ProdottoVariato> prodottiVariati(const QDate& data, const std::function<void(int)>& avanzamento) {
  const db::Connection cn(shell::cnDbBrixo);
  std::vector<ProdottoVariato> elenco;
  // The date is matched as ISO text, the form from which `dateVariazione` read it.
  for (const db::Row& r : cn.query("SELECT key, isin, descr, valuta, gestore, categoria, tipo FROM ProdottiVariati "
                                   "WHERE DataVariazione = ? ORDER BY descr",
                                   {text::toIso(data)})) {
    ProdottoVariato v;
    v.precedente = leggi(r);
    const auto attuale =
        cn.first("SELECT key, isin, descr, valuta, gestore, categoria, tipo FROM Prodotti WHERE key = ?", {v.precedente.key});
    if (!attuale) continue;  // no longer in the copy of the catalogue: nothing to compare with
    v.attuale = leggi(*attuale);
    elenco.push_back(std::move(v));
    // The count covers kept products only, so the last call carries the size of the list returned.
    if (avanzamento) avanzamento(static_cast<int>(elenco.size()));
  }
  return elenco;
}

}  // namespace products
