#pragma once
// The latest quote of a catalogue product, fetched by the outside quote program BrixoQuote, and
// the address of a product's information sheet on the web.
//
// The exchange goes through the settings file of clsRegSettings (folder "BRIXO", section = the
// first folder of the program folder's path): the card writes `key` and empties `data`, `ora`,
// `valore` and `valuta`, starts BrixoQuote of the program folder with the argument "2", waits
// for its end and reads back what it left. The value may have a decimal point or comma:
//   valore "12.5" or "12,5", data "15/03/2024" -> 12,5 on 15 March 2024
//   valore "", "0", "1.234,5", "abc", or data "", "31/02/2024" -> no usable answer
#include <QDate>
#include <QString>

#include "platform/settings/Settings.h"

namespace products {

// The sites of the product sheets (http or https; none set: no sheet can be opened).
inline constexpr settings::Key kSitoSchedeObbligazioni{"Sito/SchedeObbligazioni", ""};
inline constexpr settings::Key kSitoSchedeFondi{"Sito/SchedeFondi", ""};

// The section of the exchange: the first folder of the program folder's path
// ("/opt/Brixo/" -> "opt"); "" for a program folder at the root.
QString sezioneRegistro(const QString& percorsoProgramma);

struct RispostaQuotazione {
  enum Esito {
    Nulla,              // not a catalogue product, or no section: nothing was exchanged
    ProgrammaMancante,  // BrixoQuote is not in the program folder
    NessunValore,       // no value above 0 with a date
    Valore,
  } esito = Nulla;
  double valore = 0;
  QDate data;
  QString dataTesto, ora;  // as the quote program wrote them
  QString valuta;          // the quote's currency, else the product's own
  bool valutaDelProdotto = false;  // the answer named no currency
};

// The whole exchange for product `key`; shows nothing. The quote program is awaited without a
// time limit. Throws engine::Errore when it exists but cannot be started.
RispostaQuotazione chiediQuotazione(qint64 key);

// The value as the question shows it: comma decimals, no grouping ("12,5").
QString testoQuotazione(double valore);

// The address of the product's sheet: a fixed-income product's PDF on the bond exchange's site
// (by ISIN), the fund pages of the newspaper's site for the types 7, 8 and 9 (by maker code);
// the codes percent-encoded. `previsto` false for any other product; an empty address when the
// site setting is not an http(s) address.
struct IndirizzoScheda {
  bool previsto = false;
  QString url;
};
IndirizzoScheda indirizzoScheda(qint64 key);

}  // namespace products
