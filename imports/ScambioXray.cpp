/*
 * Writes a product list for the analysis program and brings the values it gives back into the
 * databases. Going out, `generaElenco` takes the text that `preparaElenco` builds and puts it on
 * disk. Coming back, `leggiValori` cuts each line with `campiValore`, decides whether it is a
 * currency or a product, and lets `tipoValore` and `scegliValore` settle which value counts. Its
 * rows are plain texts laid out by the `esp` and `val` columns, and `memorizzaValori` reads them
 * by those same positions, so the two must change together. No state is kept between calls.
 */
#include "imports/ScambioXray.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>

#include "engine/Riferimenti.h"
#include "imports/Memorizzazione.h"
#include "platform/db/Db.h"
#include "platform/db/InsertRows.h"
#include "platform/files/Files.h"
#include "platform/text/Text.h"
#include "shell/Cartelle.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"
#include "shell/State.h"

namespace imports {
namespace {

// `preparaElenco` takes these by index: 0 to 15 open the file, 16 and 17 close it, and the items
// go between. Adding or removing a line means changing those indexes too. The texts are read as
// Latin-1, so a character beyond ASCII typed here in UTF-8 would come out wrong.
const char* const kRigheFisse[18] = {
    R"(<?xml version="1.0" encoding="UTF-8"?>)",
    R"(<personallistview title="ListaBrixo" mapper-id="Component_1">)",
    R"(<layout parent="personallist"/>)",
    R"(<itemlist_mask maskID="10051 [predefinita]" parent="10051 [predefinita]" version="1">)",
    R"(<column field="10015" label="NAV" width="86"/>)",
    R"(<column field="10080" label="NAV Prec." width="82"/>)",
    R"(<column field="10019" width="65"/>)",
    R"(<column field="20011" width="65"/>)",
    R"(<column field="20012" width="65"/>)",
    R"(<column field="20013" width="65"/>)",
    R"(<column field="20017" width="65"/>)",
    R"(<column field="0" width="65"/>)",
    R"(<column field="11501" hidden="true"/>)",
    R"(<sort index="10014" reverse="false"/>)",
    R"(</itemlist_mask>)",
    R"(<personallist_structure>)",
    R"(</personallist_structure>)",
    R"(</personallistview>)",
};

QString item(const QString& testo) { return "<item>" + testo.toHtmlEscaped() + "</item>"; }

// Trimming first makes the " " that `campiValore` puts in an empty date field count as no date.
bool dataValida(const QString& testo) { return text::parseDate(text::trim(testo)).isValid(); }

struct Valuta {
  QString codice, nome;
};

}  // namespace

// An opener other than these three gets no pair of files, so the caller has to test the result
// before using it.
std::optional<FileScambio> fileScambio(const QString& formChiamante) {
  if (formChiamante.compare("Ripristi", Qt::CaseInsensitive) == 0)
    return FileScambio{"BrixoUtilizzati.lpe", "importaBrixoUtilizzati.txt"};
  if (formChiamante.compare("Ricporta", Qt::CaseInsensitive) == 0)
    return FileScambio{"BrixoPortafoglio.lpe", "importaBrixoPortafoglio.txt"};
  if (formChiamante.compare("Anaprod", Qt::CaseInsensitive) == 0)
    return FileScambio{"BrixoAnalisi.lpe", "importaBrixoAnalisi.txt"};
  return std::nullopt;
}

QString cartellaScambio() { return shell::percorsoCartella(shell::Cartella::MarketPro); }

// `numero` may be smaller than the list, in which case the rows past it are ignored; a larger one
// is cut to the list's size, and zero or less gives the fixed lines alone.
ElencoXray preparaElenco(const std::vector<std::array<QVariant, 2>>& elenco, int numero) {
  ElencoXray out;
  QStringList righe;
  for (int i = 0; i < 16; ++i) righe << QString::fromLatin1(kRigheFisse[i]);
  QStringList valute;
  QSet<QString> viste;
  // An empty item is remembered as well, so a currency without one is looked up once however many
  // products have it.
  QHash<QString, QString> item0;  // by currency, without regard to case
  const int n = std::min(numero, static_cast<int>(elenco.size()));
  for (int r = 0; r < n; ++r) {
    const QString valuta = elenco[static_cast<size_t>(r)][1].toString();
    QString itemValuta;
    if (valuta.compare("EUR", Qt::CaseInsensitive) != 0) {
      const QString chiave = valuta.toCaseFolded();
      auto it = item0.constFind(chiave);
      if (it == item0.cend()) it = item0.insert(chiave, valuta.isEmpty() ? QString() : engine::item0DaValuta(valuta));
      // This comes before the product's code is looked up: a product whose currency has no item is
      // left out without entering `senzaCodice`, even when it has no code either.
      if (it->isEmpty()) continue;
      itemValuta = *it;
    }
    const qint64 codice = elenco[static_cast<size_t>(r)][0].toLongLong();
    const QString chiave = engine::chiaveDaItem0(codice);
    if (chiave.isEmpty()) {
      out.senzaCodice.push_back(codice);
      continue;
    }
    // Reached only once the product is known to have a key, so a currency met only on products
    // without their code gets no line. The lines wait in `valute` because they must follow all the
    // products.
    if (!itemValuta.isEmpty() && !viste.contains(itemValuta.toCaseFolded())) {
      viste.insert(itemValuta.toCaseFolded());
      valute << itemValuta;
    }
    righe << item(chiave);
    ++out.prodotti;
  }
  for (const QString& v : valute) righe << item(v);
  righe << QString::fromLatin1(kRigheFisse[16]) << QString::fromLatin1(kRigheFisse[17]);
  out.testo = (righe.join("\r\n") + "\r\n").toUtf8();
  return out;
}

QByteArray testoElenco(const std::vector<std::array<QVariant, 2>>& elenco, int numero) {
  return preparaElenco(elenco, numero).testo;
}

QString messaggioSenzaCodice(const std::vector<std::pair<qint64, QString>>& prodotti) {
  QString m = QString::fromUtf8("I prodotti seguenti non hanno il codice del produttore (Item0) e non sono nell'elenco:");
  for (const auto& [codice, descrizione] : prodotti)
    m += "\r\n- " + (descrizione.trimmed().isEmpty() ? "codice " + QString::number(codice)
                                                     : descrizione.trimmed() + " (codice " + QString::number(codice) + ")");
  return m;
}

ElencoXray generaElenco(const QString& percorso, const std::vector<std::array<QVariant, 2>>& elenco, int numero) {
  ElencoXray e = preparaElenco(elenco, numero);
  const QByteArray& testo = e.testo;
  // The earlier file goes before the test below, so when no list is written the old one does not
  // stay behind to be taken for the new one. A list with no products at all still gets its file,
  // made of the fixed lines.
  if (QFile::exists(percorso) && !QFile::remove(percorso))
    throw db::Error(75, "Impossibile cancellare il file " + percorso + ".");
  if (e.prodotti == 0 && !e.senzaCodice.empty()) return e;  // no list of the products handed over
  QFile f(percorso);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(testo) != testo.size())
    throw db::Error(75, "Impossibile scrivere il file " + percorso + ": " + f.errorString());
  return e;
}

std::array<QString, 8> campiValore(const QString& riga) {
  std::array<QString, 8> c;
  qsizetype inizio = 0;
  // After the last field `inizio` is set one past the end, which stops the loop; a line ending in
  // a tab leaves it exactly at the end and yields one more empty field. "1,5<TAB><TAB>null" gives
  // "1,5", "" and "null", which the second loop turns into "1,5", "0" and " ", with the five
  // fields never reached filled in the same way.
  for (int i = 0; i < 8; ++i) {
    if (inizio > riga.size()) break;
    const qsizetype tab = i < 7 ? riga.indexOf('\t', inizio) : -1;
    c[static_cast<size_t>(i)] = tab < 0 ? riga.mid(inizio) : riga.mid(inizio, tab - inizio);
    inizio = tab < 0 ? riga.size() + 1 : tab + 1;
  }
  for (int i = 0; i < 8; ++i) {
    QString& f = c[static_cast<size_t>(i)];
    if (f.isEmpty() || (f.size() == 4 && f.compare(QLatin1String("null"), Qt::CaseInsensitive) == 0))
      f = (i == 2 || i == 3 || i == 7) ? " " : "0";
  }
  return c;
}

int tipoValore(int codTipologia) {
  if (codTipologia >= 1 && codTipologia <= 10) return 1;
  if (codTipologia >= 11 && codTipologia <= 13) return 2;
  if ((codTipologia >= 14 && codTipologia <= 23) || codTipologia == 25) return 3;
  return 0;
}

ValoreScelto scegliValore(const QString& data1, const QString& data2, double valore1, double valore2) {
  const bool d1 = dataValida(data1), d2 = dataValida(data2);
  if (valore1 > 0 && valore2 > 0) {
    if (d1 && d2) {
      // The comparison is strict, so equal dates fall to value 2. `leggiValori` relies on this for
      // products valued today, whose two dates are the same.
      return {true, text::parseDate(text::trim(data1)) > text::parseDate(text::trim(data2)) ? 1 : 2};
    }
    if (d2) return {true, 2};
    if (d1) return {true, 1};
    return {};
  }
  // With a single positive value the other must be exactly zero, and the other's date is not
  // looked at: 10 on 01/03/2010 beside 0 on 05/03/2010 chooses value 1, although date 2 is later.
  // With -1 in place of the 0 nothing is chosen.
  if (d1 && valore1 > 0 && valore2 == 0) return {true, 1};
  if (d2 && valore1 == 0 && valore2 > 0) return {true, 2};
  return {};
}

namespace {

// A text as SQLite's NOCASE compares it: ASCII letters in small letters, the rest as it is.
QString minuscoleAscii(QString s) {
  for (QChar& c : s)
    if (c >= QChar('A') && c <= QChar('Z')) c = QChar(c.unicode() + ('a' - 'A'));
  return s;
}

// The catalogue key a line's field 8 names, when it is a whole number.
std::optional<qint64> chiaveDiRiga(const QString& campo) {
  bool intero = false;
  // The whole field has to be a number: "101" and " 101 " give 101, "101a" and a blank give none.
  const qint64 k = text::trim(campo).toLongLong(&intero);
  return intero ? std::optional<qint64>(k) : std::nullopt;
}

// The same of a line, its field 8 found without taking the others apart.
std::optional<qint64> chiaveDellaRiga(const QString& riga) {
  // Must find field 8 where `campiValore` does, right after the seventh tab, or the block would be
  // read for other keys than those looked up later.
  qsizetype inizio = 0;
  for (int i = 0; i < 7; ++i) {
    const qsizetype tab = riga.indexOf('\t', inizio);
    if (tab < 0) return std::nullopt;  // no field 8: a blank
    inizio = tab + 1;
  }
  return chiaveDiRiga(riga.mid(inizio));
}

}  // namespace

// Stops at the first failure with the rows gathered so far. `dopoRiga` runs after every line read
// without one, including lines that add no row, but not after the line that fails.
LetturaValori leggiValori(const QStringList& righe, const QDate& oggi,
                          const std::function<void(const LetturaValori&)>& dopoRiga) {
  LetturaValori out;
  // Keyed by field 8 exactly as written. A text that is no currency is kept too, as an empty
  // optional, so each distinct text is settled once.
  QHash<QString, std::optional<Valuta>> valute;
  // The items of the currencies (as NOCASE compares them): a field 8 that is none of them names
  // no currency, and needs no look-up.
  std::optional<QSet<QString>> itemValute;
  // The catalogue rows of the products the lines name, read a block of lines at a time: the row
  // of each key of field 8, then the row of each product code (their Item0) found.
  constexpr qsizetype kRigheBlocco = 1024;
  shell::BloccoProdotti catalogo;
  qsizetype fineBlocco = 0;
  // Works in two passes because the second set of keys comes out of the first: the rows of the
  // keys in field 8 give the Item0 codes, and those codes are themselves the keys of the product
  // rows needed next. Keys that are no number are skipped here; the main loop reports them when it
  // reaches their line.
  const auto leggiBlocco = [&](qsizetype da) {
    fineBlocco = std::min(righe.size(), da + kRigheBlocco);
    std::vector<qint64> chiavi, codici;
    for (qsizetype j = da; j < fineBlocco; ++j)
      if (const auto k = chiaveDellaRiga(righe.at(j))) chiavi.push_back(*k);
    catalogo.leggi(chiavi);
    for (qint64 k : chiavi) {
      const auto* r = catalogo.riga(k);
      if (const auto codice = r && *r ? chiaveDiRiga(db::text((**r)[shell::BloccoProdotti::Item0])) : std::nullopt)
        codici.push_back(*codice);
    }
    catalogo.leggi(codici);
  };
  const QString oggiTesto = text::toDisplay(oggi);
  for (qsizetype i = 0; i < righe.size(); ++i) {
    const int fisica = static_cast<int>(i) + 1;
    auto errore = [&](int numero, const QString& descrizione) {
      out.errore = ErroreLettura{numero, fisica, "riga " + QString::number(fisica) + ": " + descrizione};
    };
    const std::array<QString, 8> f = campiValore(righe.at(i));
    try {
      auto v = valute.constFind(f[7]);
      if (v == valute.cend()) {
        const db::Connection catalogoValute(shell::cnProdotti);
        // Filled at the first line and kept for the whole reading.
        if (!itemValute) {
          itemValute.emplace();
          catalogoValute.forEachValues("SELECT Item0 FROM DenomValute WHERE Item0 IS NOT NULL", {},
                                       [&](const QVariantList& c) {
                                         itemValute->insert(minuscoleAscii(c[0].toString()));
                                         return true;
                                       });
        }
        const auto r = itemValute->contains(minuscoleAscii(f[7]))
                           ? catalogoValute.first("SELECT CodValuta, nome FROM DenomValute WHERE Item0 = ? LIMIT 1",
                                                  {f[7]})
                           : std::nullopt;
        v = valute.insert(f[7], r ? std::optional<Valuta>(Valuta{r->text("CodValuta"), r->text("nome")})
                                  : std::optional<Valuta>());
      }
      if (*v) {
        // The currency row takes its date from field 3 and its rate from field 7, both as text;
        // whether they are usable is decided in `memorizzaValori`.
        out.valute.push_back({QString::number(out.valute.size() + 1), (*v)->codice, (*v)->nome, f[2], f[6]});
      } else if (!text::trim(f[7]).isEmpty()) {
        const std::optional<qint64> chiave = chiaveDiRiga(f[7]);
        if (!chiave) {
          errore(13, "l'elemento \"" + f[7] + "\" non è un numero intero.");
          return out;
        }
        // Only product lines start a new block, and it begins at the current line. If the first
        // block covers indexes 0 to 1023, index 1024 is a currency and 1025 a product, the next
        // block runs from 1025 to 2048.
        if (i >= fineBlocco || !catalogo.contiene(*chiave)) leggiBlocco(i);
        // The look-ups below are not handed the block as an argument; `uso` is held until the end
        // of this branch, so it must stay declared before them.
        const shell::BloccoProdotti::Uso uso(catalogo);
        const QString codice = engine::item0DaChiave(text::trim(f[7]));
        // An empty code means the key led to no product; the line is passed over without an error.
        if (!codice.isEmpty()) {
          bool ok = false;
          const qint64 key = codice.toLongLong(&ok);
          if (!ok) {
            errore(13, "il codice prodotto \"" + codice + "\" non è un numero intero.");
            return out;
          }
          const QString tipologia = shell::codTipologiaProdotto(key);
          if (tipologia.isEmpty()) {
            errore(94, "il prodotto " + codice + " non ha una tipologia.");
            return out;
          }
          const int tipo = tipoValore(static_cast<int>(text::val(tipologia)));
          QString data1 = f[2], data2 = f[3];
          double v1 = 0, v2 = 0;
          if (tipo != 0) {
            // Index of the first of the two value fields: 0 and 1 for kind 1, 4 and 5 for kinds 2
            // and 3.
            const int primo = tipo == 1 ? 0 : 4;
            bool ok1 = false, ok2 = false;
            v1 = text::parseNumber(f[static_cast<size_t>(primo)], &ok1);
            v2 = text::parseNumber(f[static_cast<size_t>(primo + 1)], &ok2);
            if (!ok1 || !ok2) {
              errore(13, "il valore \"" + (ok1 ? f[static_cast<size_t>(primo + 1)] : f[static_cast<size_t>(primo)]) +
                             "\" del prodotto " + codice + " non è un numero.");
              return out;
            }
            // Both dates become today, so two positive values always resolve to the second: 10 and
            // 12 give 12. With 10 and 0 the first is taken.
            if (tipo == 3) data1 = data2 = oggiTesto;
          }
          const ValoreScelto s = tipo == 0 ? ValoreScelto{} : scegliValore(data1, data2, v1, v2);
          // What a product without a chosen value keeps. The row is still shown in the grid, and
          // `memorizzaValori` later counts it as not imported because of this zero and blank.
          QString data = " ", valore = "0";
          if (s.scelto) {
            data = s.quale == 1 ? data1 : data2;
            valore = text::numberToText(s.quale == 1 ? v1 : v2);
          }
          // The order is that of the `esp` columns. `codice`, the product's own code, goes under
          // `kKey` and is the key its value is stored by; the key written in the file goes under
          // `kItem0`.
          out.prodotti.push_back({QString::number(out.prodotti.size() + 1), codice, f[7], shell::isinProdotto(key),
                                  shell::descrProdotto(key), shell::descrGestoreProdotto(key), data1,
                                  text::numberToText(v1), data2, text::numberToText(v2), data, valore,
                                  shell::valutaProdotto(key)});
        }
      }
    } catch (const db::Error& e) {
      // A failing look-up is reported like a malformed line, with its line number, and ends the
      // reading.
      errore(e.number(), e.description());
      return out;
    }
    if (dopoRiga) dopoRiga(out);
  }
  return out;
}

EsitoValori memorizzaValori(const std::vector<QStringList>& prodotti, const std::vector<QStringList>& valute) {
  EsitoValori esito;
  struct Valore {
    QString chiave;
    QDate data;
    double valore;
  };
  // All rows are checked into these two lists before a database is opened, so a product date that
  // cannot be read returns with nothing begun.
  std::vector<Valore> daProdotti, daValute;
  for (size_t i = 0; i < prodotti.size(); ++i) {
    const QStringList& r = prodotti[i];
    const double valore = text::parseNumber(r.value(esp::kValore));
    const QString data = text::trim(r.value(esp::kData));
    if (valore == 0 || data.isEmpty()) {
      ++esito.prodottiNonImportati;
      continue;
    }
    const QDate d = text::parseDate(data);
    // A product row whose date is filled in but is no date refuses the whole store, while a
    // currency row in the same state is only counted as not imported.
    if (!d.isValid()) {
      esito.errore = "riga " + QString::number(i + 1) + ": la data \"" + data + "\" non è una data.";
      return esito;
    }
    daProdotti.push_back({r.value(esp::kKey), d, valore});
  }
  for (const QStringList& r : valute) {
    // A row without a currency code is skipped and not counted.
    if (r.value(val::kValuta).isEmpty()) continue;
    bool ok = false;
    const double rate = text::parseNumber(r.value(val::kValore), &ok);
    const QDate d = text::parseDate(text::trim(r.value(val::kData)));
    if (!ok || rate == 0 || !d.isValid()) {
      ++esito.valuteNonImportate;
      continue;
    }
    daValute.push_back({r.value(val::kValuta), d, rate});
  }
  try {
    const db::Connection principale(shell::cnDbBrixo), catalogo(shell::cnProdotti);
    db::Transaction txPrincipale(principale);
    db::Transaction txCatalogo(catalogo);
    // The values stored already at the dates of the file, read once: a new one is only inserted.
    QSet<QPair<qint64, QString>> presenti;
    QSet<QDate> date;
    for (const Valore& v : daProdotti) date.insert(v.data);
    // One query for each distinct date rather than one for each row. Dates are kept as ISO text in
    // the set, the same form the pairs looked up below are built in.
    for (const QDate& d : date)
      for (const db::Row& r : principale.query("SELECT key FROM ValoriProdPers WHERE data = ?", {d}))
        presenti.insert({r.integer("key"), text::toIso(d)});
    std::vector<QVariantList> nuovi;
    QHash<QPair<qint64, QString>, size_t> inNuovi;  // a key and date met twice: the last value
    for (const Valore& v : daProdotti) {
      const qint64 key = static_cast<qint64>(text::val(v.chiave));
      const QPair<qint64, QString> chiave{key, text::toIso(v.data)};
      // Pairs already stored are written one by one; the others are gathered for a single insert.
      // Key 101 met twice on one new date, with 5 and then 6, leaves one row in `nuovi`, holding
      // 6, so the insert never carries the same pair twice.
      if (presenti.contains(chiave)) {
        scriviValorePersonale(principale, key, v.data, v.valore);
      } else if (const auto it = inNuovi.constFind(chiave); it != inNuovi.cend()) {
        nuovi[*it][2] = v.valore;
      } else {
        // The size is read before the row is added, so it is the index the row is about to take.
        // Swapping these two lines would make a later duplicate overwrite the wrong row.
        inNuovi.insert(chiave, nuovi.size());
        nuovi.push_back({key, chiave.second, v.valore});
      }
    }
    db::insertRows(principale, "ValoriProdPers", {"key", "data", "valore"}, nuovi);
    for (const Valore& v : daValute) {
      // The UPDATE's row count tells whether the rate exists already; only when it touched none is
      // a row inserted. A currency and date met twice therefore end with the last rate.
      if (catalogo.exec("UPDATE ValoriValute SET valore = ? WHERE valuta = ? AND data = ?", {v.valore, v.chiave, v.data}) ==
          0)
        catalogo.exec("INSERT INTO ValoriValute (valuta, data, valore) VALUES (?, ?, ?)", {v.chiave, v.data, v.valore});
    }
    txCatalogo.commit();
    txPrincipale.commit();
  } catch (const db::Error& e) {
    esito = EsitoValori{};
    esito.errore = e.description();
    return esito;
  }
  esito.riuscita = true;
  // These count the rows accepted, so a key and date met twice count as two although one value
  // remains.
  esito.prodotti = static_cast<int>(daProdotti.size());
  esito.valute = static_cast<int>(daValute.size());
  return esito;
}

}  // namespace imports
