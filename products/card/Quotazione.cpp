/*
 * Obtains a product's quote from an external program through the registry, and builds the web
 * address of a product's information sheet. For a quote, the product key is written and the answer
 * fields are blanked, the program is run and waited for, then its answers are read and checked.
 * The address part is independent of this exchange and combines a site from the settings with a
 * path chosen by product type.
 */
#include "products/card/Quotazione.h"

#include <QRegularExpression>
#include <QUrl>

#include "engine/Esegui.h"
#include "engine/Riferimenti.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"
#include "shell/RegSettings.h"
#include "shell/State.h"

namespace products {
namespace {

const char* const kProgramma = "BrixoQuote";

// The quote: "." and "," both decimal separators, no grouping; 0 when empty, nullopt when garbled.
std::optional<double> leggiValore(QString testo) {
  testo = text::trim(testo);
  if (testo.isEmpty()) return 0.0;
  // With one separator left, "1.234" becomes "1,234" and is read as a little over one, while
  // "1.234,5" ends up with two commas and is rejected by the pattern below.
  testo.replace('.', ',');
  static const QRegularExpression numero("^[+-]?\\d+(,\\d*)?$|^[+-]?,\\d+$");
  if (!numero.match(testo).hasMatch()) return std::nullopt;
  return text::parseNumber(testo);
}

// A date in day/month/year form, with or without a time after it.
QDate leggiData(const QString& testo) {
  // The form is checked before parsing: "15/03/12 17:30" passes, while a year-first "2012-03-15"
  // or a three-digit year gives a null date.
  static const QRegularExpression forma("^\\s*\\d{1,2}[/.\\-]\\d{1,2}[/.\\-](\\d{2}|\\d{4})(\\s.*)?$");
  if (!forma.match(testo).hasMatch()) return QDate();
  return text::parseDate(testo);
}

// Reserved characters are escaped, so an "&" inside a value becomes "%26" and cannot begin another
// query parameter.
QString codifica(const QString& s) { return QString::fromLatin1(QUrl::toPercentEncoding(s)); }

// The site of a setting without its trailing "/", or "" when it is no http(s) address.
QString sito(const settings::Key& chiave) {
  QString base = text::trim(settings::text(chiave));
  while (base.endsWith('/')) base.chop(1);
  const QUrl u(base, QUrl::StrictMode);
  const QString schema = u.scheme().toLower();
  // A query or fragment is refused because the callers append a path, which would otherwise become
  // part of it.
  if (!u.isValid() || (schema != "http" && schema != "https") || u.host().isEmpty() || u.hasQuery() ||
      u.hasFragment())
    return QString();
  return base;
}

}  // namespace

QString sezioneRegistro(const QString& percorsoProgramma) {
  QString p = percorsoProgramma;
  p.replace('\\', '/');
  const QStringList parti = p.split('/');
  // The section is the second path segment: "C:\Uno\Due" gives "Uno". A path without separators
  // gives "", and chiediQuotazione then stops before touching the registry.
  return parti.size() > 1 ? parti[1] : QString();
}

RispostaQuotazione chiediQuotazione(qint64 key) {
  RispostaQuotazione r;
  const auto prodotto = db::Connection(shell::cnProdotti).first("SELECT key FROM Prodotti WHERE key = ?", {key});
  if (!prodotto) return r;
  const QString sezione = sezioneRegistro(shell::state().percorsoProgramma);
  if (sezione.isEmpty()) return r;
  shell::clsRegSettings reg;
  reg.setFolder("BRIXO");
  reg.SaveSetting(sezione, "key", QString::number(prodotto->integer("key")));
  // Blanked before the run, so that answers left by an earlier request cannot be taken for this
  // one.
  for (const char* nome : {"data", "ora", "valore", "valuta"}) reg.SaveSetting(sezione, nome, QString());
  if (!engine::eseguiEAttendi(kProgramma, "2")) {
    r.esito = RispostaQuotazione::ProgrammaMancante;
    return r;
  }
  r.dataTesto = reg.GetSetting(sezione, "data", QString());
  r.ora = reg.GetSetting(sezione, "ora", QString());
  const std::optional<double> valore = leggiValore(reg.GetSetting(sezione, "valore", QString()));
  r.valuta = text::trim(reg.GetSetting(sezione, "valuta", QString()));
  r.data = leggiData(r.dataTesto);
  r.valore = valore.value_or(0);
  // Garbled text, an empty field, a value of zero or below and an unreadable date all end here, as
  // does a program that wrote nothing.
  if (!valore || r.valore <= 0 || !r.data.isValid()) {
    r.esito = RispostaQuotazione::NessunValore;
    return r;
  }
  if (r.valuta.isEmpty()) {
    r.valuta = shell::valutaProdotto(key);
    // The flag tells the caller that the currency is the product's own and did not come with the
    // quote.
    r.valutaDelProdotto = true;
  }
  r.esito = RispostaQuotazione::Valore;
  return r;
}

QString testoQuotazione(double valore) { return text::numberToText(valore); }

IndirizzoScheda indirizzoScheda(qint64 key) {
  IndirizzoScheda s;
  const QString isin = text::trim(shell::isinProdotto(key));
  const QString item0 = engine::item0DaChiave(QString::number(key));
  const qint64 tipo = shell::tipoProdotto(key);
  QString base, percorso;
  if (shell::state().flagRedditoFisso == 1) {
    base = sito(kSitoSchedeObbligazioni);
    percorso = "/schedeprod/" + codifica(isin) + ".pdf";
  } else if (tipo == 7 || tipo == 8 || tipo == 9) {
    const char* pagine[] = {"dettagliofondipenspag", "dettagliofondiunitpag", "dettagliofondiindexpag"};
    // The condition above limits tipo to 7, 8 or 9, so the index stays within 0 to 2; type 8 takes
    // the second page name.
    const QString pagina = QString::fromLatin1(pagine[tipo - 7]);
    base = sito(kSitoSchedeFondi);
    percorso = "/fondi-ed-etf/pagine/" + pagina + "/" + pagina + ".php?QUOTE=" + codifica(item0) +
               "&Profile=FinanzaMercatiUser";
  } else {
    return s;
  }
  // previsto with an empty url means that this product has a sheet but the configured site is not
  // usable.
  s.previsto = true;
  if (!base.isEmpty()) s.url = base + percorso;
  return s;
}

}  // namespace products
