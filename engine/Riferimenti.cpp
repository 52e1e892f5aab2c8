/*
 * Resolves keys, codes and descriptions of products, classes and indices against the products
 * database and the main one, values indices in euro, and keeps the product references in the main
 * database consistent. Readers answer a missing row with a fixed fallback such as empty text, 0 or
 * -1 instead of failing. prodottoDaIsin relies on contaValoriRipetuti to choose between products
 * that share a code, and that count passes through the value list in the engine state. Writes to
 * InfoProdotti end with a clean-up that drops rows holding nothing but defaults, and a key change
 * runs its updates inside one transaction.
 */
#include "engine/Riferimenti.h"

#include <QSet>
#include <algorithm>
#include <optional>
#include <vector>

#include "engine/BloccoPortafoglio.h"
#include "engine/Comune.h"
#include "engine/Errore.h"
#include "engine/State.h"
#include "engine/Valori.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"
#include "shell/Oggi.h"

namespace engine {
namespace {

using detail::principale;
using detail::prodotti;

bool inElenco(const std::vector<qint64>& elenco, qint64 key) {
  return std::find(elenco.begin(), elenco.end(), key) != elenco.end();
}

// The first row of the products database, else of the main database.
std::optional<db::Row> primaRiga(const QString& sql, const QVariantList& parametri) {
  if (auto r = prodotti().first(sql, parametri)) return r;
  return principale().first(sql, parametri);
}

}  // namespace

// Movements and asset elements count as use; the second table is asked only when the first has no
// row.
bool prodottoUsato(const QString& key) {
  const qint64 k = detail::chiave(key);
  const db::Connection cn = principale();
  return cn.first("SELECT 1 FROM ProdottiMovimenti WHERE codprod = ? LIMIT 1", {k}) ||
         cn.first("SELECT 1 FROM AssetElementi WHERE codProd = ? LIMIT 1", {k});
}

bool esisteProdotto(qint64 key) {
  return principale().first("SELECT 1 FROM Prodotti WHERE key = ?", {key}).has_value();
}

bool inElencoTipi(qint64 key) { return inElenco(state().elencoTipiScelti, key); }
bool inElencoGestori(qint64 key) { return inElenco(state().elencoGestoriScelti, key); }
bool inElencoCategorie(qint64 key) { return inElenco(state().elencoCategorieScelte, key); }

QString chiaveDaItem0(qint64 item0) {
  const auto r = primaRiga("SELECT key FROM Prodotti WHERE item0 = ? LIMIT 1", {QString::number(item0)});
  return r ? text::trim(r->text("key")) : QString();
}

QString item0DaChiave(const QString& key) {
  const qint64 k = detail::chiave(key);
  // When a block covers the key, its answer is final: a row absent there gives empty text without
  // a query.
  if (const shell::BloccoProdotti* blocco = shell::BloccoProdotti::perProdotto(k)) {
    const auto& r = *blocco->riga(k);
    return r ? text::trim(db::text((*r)[shell::BloccoProdotti::Item0])) : QString();
  }
  const auto r = primaRiga("SELECT item0 FROM Prodotti WHERE key = ?", {k});
  return r ? text::trim(r->text("item0")) : QString();
}

QString item0DaValuta(const QString& valuta) {
  const auto r = prodotti().first("SELECT Item0 FROM DenomValute WHERE CodValuta = ?", {valuta});
  return r ? r->text("Item0") : QString();
}

QString descrMacroTipologia(qint64 cod) {
  const auto r = principale().first("SELECT descrizione FROM TipologieUtenteMACRO WHERE cod = ?", {cod});
  return r ? text::trim(r->text("descrizione")) : QString();
}

// An unknown class gives -1, while a row's own code is returned as stored.
qint64 macroDiTipologia(qint64 cod) {
  const auto r = principale().first("SELECT codMACRO FROM TipologieUtente WHERE cod = ?", {cod});
  return r ? r->integer("codMACRO") : -1;
}

// The fallback 1 is the class that scriviInfoProdotto gives to a new row, so a product without a
// row and one with an untouched row read the same.
qint64 tipoClienteProdotto(qint64 key) {
  const auto r = detail::infoProdotto(key);
  return r ? r->codTipoCLI.toLongLong() : 1;
}

QString descrTipologiaUtente(qint64 cod) {
  if (auto ricordata = detail::descrizioneClasse(cod)) return *ricordata;
  const auto r = principale().first("SELECT descrizione FROM TipologieUtente WHERE cod = ?", {cod});
  const QString d = r ? text::trim(r->text("descrizione")) : QString();
  // A class without a row is handed over as empty text too, so the missing description can also be
  // remembered.
  detail::ricordaClasse(cod, d);
  return d;
}

// The result is either a number or the text "Non definito", so callers have to look at the type
// before calculating. A stored 0 is a real value and comes back as 0; null, blank and -1 become
// the text. A fonte of 1 reads the catalogue, any other value the product's own info.
QVariant terProdotto(qint64 key, int fonte) {
  std::optional<QVariant> v;
  if (fonte == 1) {
    v = detail::terCatalogo(key);
  } else if (const auto info = detail::infoProdotto(key)) {
    v = info->ter;
  }
  if (!v || v->isNull() || text::trim(db::text(*v)).isEmpty()) return QString("Non definito");
  const double ter = v->toDouble();
  if (ter == -1) return QString("Non definito");  // -1: not set, in either database
  return ter;
}

qint64 ultimaChiaveProdotto() {
  const auto r = prodotti().first("SELECT key FROM Prodotti ORDER BY key DESC LIMIT 1");
  return r ? r->integer("key") : 0;
}

// Several products can carry the same code. A single match is returned without looking at its
// values; among several, the one with the most distinct values over the last year wins, so 210
// beats 40. On a tie the lowest rowid stays, because the comparison is strict. The result is 0
// when none of several matches has a value, as well as when the code is unknown.
qint64 prodottoDaIsin(const QString& isin) {
  const QString codice = text::trim(isin);
  if (codice.isEmpty()) return 0;
  std::vector<qint64> chiavi;
  for (const db::Row& r : prodotti().query("SELECT key FROM Prodotti WHERE isin = ? ORDER BY rowid", {codice}))
    chiavi.push_back(r.integer("key"));
  if (chiavi.size() == 1) return chiavi.front();
  qint64 scelta = 0;
  int migliore = 0;
  for (const qint64 k : chiavi) {
    const int conta = contaValoriRipetuti(k).distinti;
    if (conta > migliore) {
      migliore = conta;
      scelta = k;
    }
  }
  return scelta;
}

// Counts how many of the last year's values repeat one seen anywhere earlier in the list, not just
// the one next to it. With 250 values of which 60 are repeats, distinti is 190 and ripetuti is
// true. At most 1,000 values are examined. The search leaves its values in the engine state, so a
// caller's earlier list there is overwritten.
ValoriRipetuti contaValoriRipetuti(qint64 key) {
  constexpr int kMassimo = 1000;
  constexpr int kSoglia = 47;
  ValoriRipetuti esito;
  EngineState& s = state();
  s.numValoriTrovati = 0;
  const QDate oggi = shell::oggi();
  if (!cercavaloritutti(QString::number(key), text::toDisplay(oggi), text::toDisplay(oggi.addYears(-1)), 0, 0))
    return esito;
  const int trovati = std::min(s.numValoriTrovati, kMassimo);
  // Below 47 values no repeats are looked for and all of them count as distinct, even if they are
  // equal.
  if (trovati < kSoglia) {
    esito.distinti = trovati;
    return esito;
  }
  QSet<QString> visti;
  // The values found start at index 1. They are compared as text, so two numbers that print alike
  // count as the same value.
  for (int i = 1; i <= trovati; ++i) {
    const QString testo = text::numberToText(s.valoriTrovati[static_cast<size_t>(i)].valore);
    if (visti.contains(testo)) ++esito.ripetizioni;
    else visti.insert(testo);
  }
  esito.distinti = trovati - esito.ripetizioni;
  esito.ripetuti = esito.ripetizioni > 0;
  return esito;
}

qint64 ultimaChiaveIndicePers() {
  const auto r = principale().first("SELECT key FROM IndiciPersonaliMaster ORDER BY key DESC LIMIT 1");
  return r ? r->integer("key") : 0;
}

QString descrIndice(qint64 key) {
  const auto r = prodotti().first("SELECT descr FROM Indici WHERE key = ?", {key});
  return r ? r->text("descr") : QString("!!!Errore!!!");
}

QString valutaIndice(qint64 key) {
  const auto r = prodotti().first("SELECT valuta FROM Indici WHERE key = ?", {key});
  return r ? r->text("valuta") : QString();
}

// 0 stands for no personal index; azzeraKeyIndiceMasterInPortafogli writes the same value to
// detach one.
qint64 indicePersPortafoglio(qint64 codPort) {
  const auto r = principale().first("SELECT keyIndicePers FROM Portafogli WHERE codPort = ?", {codPort});
  return r ? r->integer("keyIndicePers") : 0;
}

QString nomeIndicePers(qint64 key) {
  const auto r = principale().first("SELECT denominazione FROM IndiciPersonaliMaster WHERE key = ?", {key});
  return r ? r->text("denominazione") : QString();
}

// A product that is not in the catalogue counts as not excluded.
bool prodottoEscluso(qint64 key) {
  const auto r = prodotti().first("SELECT escluso FROM Prodotti WHERE key = ?", {key});
  return r && r->text("escluso").compare("X", Qt::CaseInsensitive) == 0;
}

// Leaves its result in valoreEuroIndice, which is 0 when there is no usable value. It is set to 0
// before the date is checked, so an invalid date throws with the old value already gone.
void valoreIndiceEUR(qint64 key, const QString& data) {
  if (detail::occupato()) return;
  EngineState& s = state();
  s.valoreEuroIndice = 0;
  const QDate alla = detail::leggiData(data);
  if (!alla.isValid()) throw erroreTipo();
  const auto r =
      prodotti().first("SELECT valore FROM ValoriIndici WHERE key = ? AND data <= ? ORDER BY data DESC LIMIT 1",
                       {key, text::toIso(alla)});
  // If the newest row is 0 or negative the result stays 0; the search does not go back to an older
  // row.
  if (!r || r->number("valore") <= 0) return;
  const double valore = r->number("valore");
  QString valuta = valutaIndice(key);
  // With no valid currency the value is taken as euro and left unconverted.
  if (valuta.isEmpty() || !valutaValida(valuta)) valuta = "EUR";
  s.valoreEuroIndice = valuta.compare("EUR", Qt::CaseInsensitive) == 0 ? valore : convertiInEuro(valuta, valore, data);
}

// Does the work of valoreIndiceEUR for many dates with one read of the values, and returns them
// instead of using the state. The result has one entry per input date, in the input's order, with
// 0 where no usable value exists. Duplicate and unsorted dates are accepted; one invalid date
// throws for the whole list.
std::vector<double> valoriIndiceEUR(qint64 key, const std::vector<QDate>& date) {
  std::vector<double> v(date.size(), 0);
  if (date.empty() || detail::occupato()) return v;
  if (std::any_of(date.begin(), date.end(), [](const QDate& d) { return !d.isValid(); })) throw erroreTipo();
  const QDate ultima = *std::max_element(date.begin(), date.end());
  // In the order of the look-up's comparison: a date stored as a number before every text, the
  // texts by their bytes.
  struct Riga {
    bool numero;
    QByteArray data;
    double valore;
  };
  std::vector<Riga> righe;
  prodotti().forEachView(
      "SELECT typeof(data) <> 'text', data, valore FROM ValoriIndici WHERE key = ? AND data <= ? ORDER BY data",
      {key, text::toIso(ultima)}, [&](const db::RowView& r) {
        righe.push_back({r.integer(0) != 0, r.utf8(1).toByteArray(), r.number(2)});
        return true;
      });
  if (righe.empty()) return v;
  QString valuta = valutaIndice(key);
  if (valuta.isEmpty() || !valutaValida(valuta)) valuta = "EUR";
  const bool euro = valuta.compare("EUR", Qt::CaseInsensitive) == 0;
  std::optional<CambiPeriodo> cambi;
  // Created only for a foreign currency and for the span between the earliest and latest date; the
  // loop below uses it only in that case.
  if (!euro) cambi.emplace(valuta, *std::min_element(date.begin(), date.end()), ultima);
  // The dates in their order, each row passed once: the newest row on or before each date.
  std::vector<size_t> ordine(date.size());
  // Positions are sorted, not the dates, so each result can be written back to its caller's place:
  // 31/03, 31/01, 28/02 are visited as 1, 2, 0.
  for (size_t i = 0; i < ordine.size(); ++i) ordine[i] = i;
  std::stable_sort(ordine.begin(), ordine.end(), [&](size_t a, size_t b) { return date[a] < date[b]; });
  size_t dopo = 0;  // the first row after the date
  QDate ultimaData;
  QByteArray iso;
  for (size_t i : ordine) {
    // A repeated date reuses the position already found.
    if (date[i] != ultimaData) {
      ultimaData = date[i];
      QByteArray prossima = text::toIso(ultimaData).toUtf8();
      if (prossima < iso) dopo = 0;  // a year past four digits, whose text sorts apart
      iso = std::move(prossima);
      while (dopo < righe.size() && (righe[dopo].numero || righe[dopo].data <= iso)) ++dopo;
    }
    // dopo counts the rows on or before the date, so the newest of them is at dopo - 1. With rows
    // of 2024-01-10 and 2024-02-15, the date 2024-02-01 gives dopo 1 and row 0; a date before both
    // gives 0 and no value.
    if (dopo == 0) continue;
    const double valore = righe[dopo - 1].valore;
    if (valore <= 0) continue;
    v[i] = euro ? valore : cambi->convertiInEuro(valore, date[i]);
  }
  return v;
}

// An existing key returns false and its row stays as it was, so this never updates a product.
bool inserisciProdotto(qint64 key, const QString& item0, const QString& isin, const QString& tipo, const QString& descr,
                       const QString& valuta, qint64 gestore, const QString& descrGestore, qint64 categoria,
                       const QString& descrCategoria, qint64 flagElab, qint64 flagTLXMOT, const QString& escluso) {
  const db::Connection cn = principale();
  if (cn.first("SELECT 1 FROM Prodotti WHERE key = ?", {key})) return false;
  cn.exec(
      "INSERT INTO Prodotti (key, item0, isin, tipo, descr, valuta, gestore, descrGestore, categoria, descrCategoria, "
      "flagElab, flagTLXMOT, escluso) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
      {key, item0, isin, detail::chiave(tipo), descr, valuta, gestore, descrGestore, categoria, descrCategoria,
       flagElab, flagTLXMOT, escluso});
  return true;
}

// campo 0 writes the TER and campo 1 the class; another number saves nothing and returns false. A
// value that does not convert throws inside intercetta, so the caller sees false without a
// message.
bool scriviInfoProdotto(qint64 key, const QVariant& valore, int campo) {
  bool salvato = false;
  int numero = 0;
  QString descrizione;
  detail::intercetta(
      [&] {
        const db::Connection cn = principale();
        // The updates below need a row to act on, so one with the defaults is created first.
        if (!cn.first("SELECT 1 FROM InfoProdotti WHERE key = ?", {key}))
          cn.exec("INSERT INTO InfoProdotti (key, TER, codTipoCLI) VALUES (?, -1, 1)", {key});
        if (campo == 0) {
          bool ok = false;
          const double ter = valore.toDouble(&ok);
          if (!ok) throw erroreTipo();
          cn.exec("UPDATE InfoProdotti SET TER = ? WHERE key = ?", {ter, key});
          salvato = true;
        } else if (campo == 1) {
          bool ok = false;
          const int classe = valore.toInt(&ok);
          if (!ok) throw erroreTipo();
          cn.exec("UPDATE InfoProdotti SET codTipoCLI = ? WHERE key = ?", {classe, key});
          salvato = true;
        }
      },
      &numero, &descrizione);
  // Runs after failures too, so a row just created with defaults does not stay behind. Setting a
  // TER of -1 on a product of class 1 therefore deletes the row and still returns true.
  pulisciInfoProdotto(key);
  return salvato;
}

void pulisciInfoProdotto(qint64 key) {
  int numero = 0;
  QString descrizione;
  detail::intercetta(
      [&] { principale().exec("DELETE FROM InfoProdotti WHERE key = ? AND TER = -1 AND codTipoCLI = 1", {key}); },
      &numero, &descrizione);
}

bool sostituisciChiaveProdotto(qint64 vecchia, qint64 nuova) {
  int numero = 0;
  QString descrizione;
  return detail::intercetta(
      [&] {
        const db::Connection cn = principale();
        // The commit is reached only when all the updates have succeeded, so the uses are not left
        // split between two keys.
        db::Transaction tx(cn);
        spostaUsiProdotto(cn, vecchia, nuova);
        tx.commit();
      },
      &numero, &descrizione);
}

// Works on the caller's connection and opens no transaction, so the caller decides what else
// belongs to the same unit of work.
void spostaUsiProdotto(const db::Connection& cn, qint64 vecchia, qint64 nuova) {
  if (vecchia == nuova) return;
  cn.exec("UPDATE pac SET codProd = ? WHERE codProd = ?", {nuova, vecchia});
  cn.exec("UPDATE ProdottiMovimenti SET codprod = ? WHERE codprod = ?", {nuova, vecchia});
  // The key column here is shared with entries of other types, whose equal numbers must not
  // change.
  cn.exec("UPDATE IndiciPersonaliDetail SET key = ? WHERE key = ? AND tipo = 'P'", {nuova, vecchia});
  cn.exec("UPDATE AssetElementi SET codProd = ? WHERE codProd = ?", {nuova, vecchia});
  cn.exec("UPDATE ListePersonaliDetail SET key = ? WHERE key = ?", {nuova, vecchia});
  cn.exec("UPDATE infoTlxMot SET key = ? WHERE key = ?", {nuova, vecchia});
}

// Detects the case in which moving one key onto the other would bring two infoTlxMot rows under
// the same key. DISTINCT keeps several rows of one key from counting as two, and equal keys give
// false.
bool datiObbligazionariInEntrambi(const db::Connection& cn, qint64 a, qint64 b) {
  return a != b && cn.scalar("SELECT COUNT(DISTINCT key) FROM infoTlxMot WHERE key IN (?, ?)", {a, b}).toInt() == 2;
}

bool azzeraKeyIndiceMasterInPortafogli(qint64 codPort) {
  int numero = 0;
  QString descrizione;
  if (detail::intercetta(
          [&] { principale().exec("UPDATE Portafogli SET keyIndicePers = 0 WHERE codPort = ?", {codPort}); }, &numero,
          &descrizione))
    return true;
  detail::avviso("errore in azzeraKeyIndiceMasterInPortafogli()\r\n" + QString::number(numero) + "\r\n" + descrizione);
  return false;
}

}  // namespace engine
