#pragma once
// The web pages of a product (`ListaWEB`): the addresses stored with the product in the
// products database and those built on the three sites' base addresses, which are settings.
//
//   settings "Link/SitoSole" = "https://mercati.example"
//   a type 1 product with Item0 "AB":
//     https://mercati.example/azioni/pagine/dettaglioazioniquotazioni_od/dettaglioazioniquotazioni_od.php?QUOTE=!AB&Browser=&Profile=FinanzaMercatiUser
//   the bond market's page of ISIN IT0001234567: <SitoTLX>/home/popup.php?dd=I23456
//
// Built parts (the maker's code, the ISIN) are percent-encoded; only http and https addresses
// are ever opened.
#include <QString>
#include <optional>
#include <vector>

#include "platform/settings/Settings.h"

namespace products {

inline constexpr settings::Key kSitoBorsa{"Link/SitoBorsa", "https://www.borsaitaliana.it"};
inline constexpr settings::Key kSitoSole{"Link/SitoSole", "https://mercati.ilsole24ore.com"};
inline constexpr settings::Key kSitoTLX{"Link/SitoTLX", "https://www.eurotlx.com"};
inline constexpr settings::Key kNomeSecondoSito{"Link/NomeSecondoSito", "Borsa IT"};

struct LinkProdotto {
  int tipo = 0;        // 0 exchange, 1, 2, 3 newspaper, 4 bond market, 6 others, 7 the second site
  QString testo;       // the item text
  QString indirizzo;   // "" when none
};

// The links of a product in list order; none when the products database has no such key.
// Sets flagRedditoFisso through tipoProdotto.
std::optional<std::vector<LinkProdotto>> linkProdotto(qint64 key, const QString& isin);

// The newspaper's page of a type, "" for the types without one.
QString paginaSole(int tipo, const QString& item0);
// The bond market's page of an ISIN.
QString paginaTLX(const QString& isin);
// An address that may be opened: http or https with a host.
bool indirizzoApribile(const QString& indirizzo);

}  // namespace products
