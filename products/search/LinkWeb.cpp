/*
 * Builds the list of web pages offered for one product and the tests on such addresses.
 * linkProdotto reads the addresses stored in the product's row, then adds the pages composed from
 * the base addresses in the settings, so a changed setting takes effect at the next call. An entry
 * is added only when its source has something to show, and the fixed number in it tells the sites
 * apart. Opening is not done here: indirizzoApribile is a separate test, which linkProdotto does
 * not apply to what it returns.
 */
#include "products/search/LinkWeb.h"

#include <QUrl>

#include "engine/Riferimenti.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"
#include "shell/State.h"

namespace products {

namespace {

QString base(const settings::Key& k) {
  QString b = text::trim(settings::text(k));
  while (b.endsWith('/')) b.chop(1);
  return b;
}

// Separators are encoded too, so a value stays one query value: "A&B" becomes "A%26B".
QString codifica(const QString& parte) { return QString::fromLatin1(QUrl::toPercentEncoding(parte)); }

// A stored path and query after a base address: what may not stand in an address is encoded,
// its separators stay.
QString codificaPercorso(const QString& parte) {
  // "%" is among the characters kept, so a path stored already encoded is not encoded twice: "a
  // b%20c" becomes "a%20b%20c".
  return QString::fromLatin1(QUrl::toPercentEncoding(parte, "/?&=:;,+!*'()~%@#"));
}

}  // namespace

QString paginaSole(int tipo, const QString& item0) {
  QString percorso, fine;
  switch (tipo) {
    case 1:
      percorso = "/azioni/pagine/dettaglioazioniquotazioni_od/dettaglioazioniquotazioni_od.php?QUOTE=!";
      fine = "&Browser=&Profile=FinanzaMercatiUser";
      break;
    case 2:
      percorso = "/fondi-ed-etf/pagine/dettagliomtf/dettagliomtf.php?QUOTE=!";
      fine = "&Profile=FinanzaMercatiUser";
      break;
    case 3:
    case 4:
    case 6:
      percorso = "/fondi-ed-etf/pagine/dettagliofondigeneralepag/dettagliofondigeneralepag.php?QUOTE=";
      fine = "&Profile=FinanzaMercatiUser";
      break;
    case 5: percorso = "/fondi-ed-etf/pagine/dettagliofondiestpag/dettagliofondiestpag.php?QUOTE="; break;
    case 7: percorso = "/fondi-ed-etf/pagine/dettagliofondipenspag/dettagliofondipenspag.php?QUOTE="; break;
    case 10:
      percorso = "/fondi-ed-etf/pagine/dettagliofondigenerale/dettagliofondigenerale.php?QUOTE=";
      fine = "&Browser=&Profile=FinanzaMercatiUser";
      break;
    default: return QString();
  }
  return base(kSitoSole) + percorso + codifica(item0) + fine;
}

QString paginaTLX(const QString& isin) {
  // Characters 1 and 7 to 11 of the ISIN; an ISIN of six characters or fewer leaves just its first
  // one.
  return base(kSitoTLX) + "/home/popup.php?dd=" + codifica(isin.left(1) + isin.mid(6, 5));
}

bool indirizzoApribile(const QString& indirizzo) {
  const QUrl u(text::trim(indirizzo), QUrl::TolerantMode);
  if (!u.isValid() || u.host().isEmpty()) return false;
  const QString schema = u.scheme().toLower();
  return schema == "http" || schema == "https";
}

std::optional<std::vector<LinkProdotto>> linkProdotto(qint64 key, const QString& isin) {
  std::vector<LinkProdotto> out;
  const auto r = db::Connection(shell::cnProdotti)
                     .first("SELECT TKLinkBorsa, TKLinkMFinanza, TKLinkMStar, TKLinkAltri, LinkBorsaIT FROM Prodotti "
                            "WHERE key = ?",
                            {key});
  if (!r) return std::nullopt;
  const QString item0 = engine::item0DaChiave(QString::number(key));
  // Must run before the flagRedditoFisso test below, since this call sets the flag for this
  // product.
  const int tipo = static_cast<int>(shell::tipoProdotto(key));
  auto campo = [&](const char* c) { return text::trim(r->text(c)); };
  // This column holds a path to join to the exchange's base address; the other stored columns are
  // taken as whole addresses, trimmed but not encoded.
  if (!campo("TKLinkBorsa").isEmpty())
    out.push_back({0, "Borsa Italiana", base(kSitoBorsa) + codificaPercorso(campo("TKLinkBorsa"))});
  if (!campo("TKLinkMFinanza").isEmpty()) out.push_back({1, "Milano Finanza", campo("TKLinkMFinanza")});
  if (!campo("TKLinkMStar").isEmpty()) out.push_back({2, "Morningstar", campo("TKLinkMStar")});
  if (item0.size() >= 2) {
    const QString sole = paginaSole(tipo, item0);
    if (!sole.isEmpty()) out.push_back({3, "Sole24Ore", sole});
  }
  if (shell::state().flagRedditoFisso > 0) out.push_back({4, "EuroTLX", paginaTLX(isin)});
  if (!campo("TKLinkAltri").isEmpty()) out.push_back({6, "Altri", campo("TKLinkAltri")});
  if (!campo("LinkBorsaIT").isEmpty())
    out.push_back({7, text::trim(settings::text(kNomeSecondoSito)), campo("LinkBorsaIT")});
  return out;
}

}  // namespace products
