/*
 * Looks up the maker's synonyms by title prefix, and lists or deletes the user's own. The two
 * sides use different connections. The user's list joins each stored title with product data
 * fetched one key at a time, its value passing through the shared engine state.
 */
#include "products/catalogue/Sinonimi.h"

#include "engine/State.h"
#include "engine/Valori.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"

namespace products {

QString prefissoTitolo(const QString& titolo) {
  const QString t = titolo.trimmed();
  return t.size() > 8 ? t.left(t.size() - 8) : QString();
}

namespace {
// The LIKE pattern of the titles that begin with `prefisso`, with "!" as escape character.
QString inizioCome(const QString& prefisso) {
  // The escape character itself is escaped too: "A!5%" becomes "A!!5!%%", where only the last "%"
  // is a wildcard. An empty prefix gives "%".
  QString p;
  for (const QChar c : prefisso) {
    if (c == '%' || c == '_' || c == '!') p += '!';
    p += c;
  }
  return p + '%';
}
}  // namespace

std::vector<SinonimoCatalogo> sinonimiDelTitolo(const QString& titolo) {
  std::vector<SinonimoCatalogo> out;
  for (const db::Row& r : db::Connection(shell::cnConverti)
                              .query("SELECT keyProd, Titolo, isin, Valuta, TitoloBrixo FROM CONVERTI "
                                     "WHERE Titolo LIKE ? ESCAPE '!'",
                                     {inizioCome(prefissoTitolo(titolo))}))
    out.push_back({r.integer("keyProd"), r.text("Titolo"), r.text("isin"), r.text("Valuta"), r.text("TitoloBrixo")});
  return out;
}

std::vector<SinonimoUtente> caricaSinonimiUtente(const QDate& oggi, const std::function<void(int)>& riga) {
  std::vector<SinonimoUtente> out;
  const QString data = text::toDisplay(oggi);
  for (const db::Row& r : db::Connection(shell::cnDbBrixo).query("SELECT KeyProd, TitoloF FROM myConverti")) {
    SinonimoUtente s;
    s.key = r.integer("KeyProd");
    s.titolo = r.text("TitoloF");
    s.isin = shell::isinProdotto(s.key);
    s.descrizione = shell::descrProdotto(s.key);
    s.gestore = shell::descrGestoreProdotto(s.key);
    engine::valoreProdottoAllaData(s.key, data, QString());
    // The call above leaves its result in the engine state, so it is copied at once, before the
    // next row overwrites it.
    s.valoreEuro = engine::state().valoreEuro;
    out.push_back(s);
    // Passes the number of rows done so far, starting from 1; an empty function is skipped.
    if (riga) riga(static_cast<int>(out.size()));
  }
  return out;
}

int cancellaSinonimoUtente(const QString& titolo) {
  const db::Connection cn(shell::cnDbBrixo);
  db::Transaction tx(cn);
  // Matches the whole title, not a prefix; 0 means no row had it.
  const int n = cn.exec("DELETE FROM myConverti WHERE TitoloF = ?", {titolo});
  tx.commit();
  return n;
}

}  // namespace products
