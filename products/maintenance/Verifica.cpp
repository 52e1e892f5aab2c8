#include "products/maintenance/Verifica.h"

#include <QHash>
#include <QSet>
#include <vector>

#include "engine/Comune.h"
#include "engine/Movimenti.h"
#include "engine/Riferimenti.h"
#include "platform/db/Db.h"
#include "platform/db/InsertRows.h"
#include "platform/db/Stato.h"
#include "products/maintenance/Comune.h"
#include "shell/Databases.h"

namespace products {
namespace {

using namespace manutenzione;

const char* kScaduti = "ProdottiScaduti.txt";
const char* kDisallineati = "ProdottiDisallineati.txt";
const char* kNuovi = "ProdottiNuovi.txt";

// A maker's code as the database compares it: without regard to case; a Null code equals none.
QString codice(const QString& item0) { return item0.toLower(); }
QString codice(const db::Row& r, const QString& colonna) { return codice(r.text(colonna)); }

QString rigaDisallineata(const QString& item0, qint64 inBrixo, qint64 inProdotti) {
  return "- item0 = " + item0 + " -- key in dbbrixo = " + QString::number(inBrixo) +
         " key in ProdottiMDB = " + QString::number(inProdotti);
}

void avanza(const Avanzamento& a, const QString& testo, long i, long n) {
  if (a.info) a.Info(testo + QString::number(i) + "/" + QString::number(n));
  a.Percentuale(i, n);
}

struct Spostamento {
  qint64 da = 0, a = 0;
};

struct Personale {
  qint64 da = 0, a = 0;
  std::vector<std::pair<QVariant, QVariant>> valori;  // the catalogue's dates and values of `da`
};

// The user's bond data, at most one row per key, as the planned moves leave them: a move that
// would give a key a second row is left out, whole (its product stays as it is, as one without a
// replacement does), so that the run never fails on it.
class DatiObbligazionari {
 public:
  explicit DatiObbligazionari(const db::Connection& cn) {
    for (const db::Row& r : cn.query("SELECT key FROM infoTlxMot")) chiavi_.insert(r.integer("key"));
  }
  bool sposta(qint64 da, qint64 a) {
    if (!chiavi_.contains(da)) return true;
    if (chiavi_.contains(a)) return false;
    chiavi_.remove(da);
    chiavi_.insert(a);
    return true;
  }

 private:
  QSet<qint64> chiavi_;
};

// Moves every reference of `da` to `a` (engine::spostaUsiProdotto, with the manual values) and
// deletes the copy; the running units of the portfolios where the moved movements join others of
// `a` are computed again.
void riallineaChiaviProdotti(const db::Connection& cn, const Spostamento& s) {
  QSet<qint64> giaPresenti;
  for (const db::Row& r : cn.query("SELECT DISTINCT codPort FROM ProdottiMovimenti WHERE codprod = ?", {s.a}))
    giaPresenti.insert(r.integer("codPort"));
  std::vector<qint64> daRicalcolare;
  for (const db::Row& r : cn.query("SELECT DISTINCT codPort FROM ProdottiMovimenti WHERE codprod = ? ORDER BY codPort", {s.da}))
    if (giaPresenti.contains(r.integer("codPort"))) daRicalcolare.push_back(r.integer("codPort"));
  cn.exec("UPDATE ValoriProdPers SET key = ? WHERE key = ?", {s.a, s.da});
  engine::spostaUsiProdotto(cn, s.da, s.a);
  cn.exec("DELETE FROM Prodotti WHERE key = ?", {s.da});
  for (qint64 port : daRicalcolare) engine::ricalcolaQuoteProdotto(port, s.a, true);
}

// The copy becomes personal product `a` with its manual values, its TER and asset class and every
// use of it; the catalogue's values follow as manual values where the product holds none at that
// date.
void copiaValoriInPersonali(const db::Connection& cn, const Personale& p) {
  cn.exec("UPDATE Prodotti SET key = ? WHERE key = ?", {p.a, p.da});
  cn.exec("UPDATE ValoriProdPers SET key = ? WHERE key = ?", {p.a, p.da});
  if (!cn.first("SELECT 1 FROM InfoProdotti WHERE key = ?", {p.a}))
    cn.exec("UPDATE InfoProdotti SET key = ? WHERE key = ?", {p.a, p.da});
  engine::spostaUsiProdotto(cn, p.da, p.a);
  QSet<QString> date;
  for (const db::Row& r : cn.query("SELECT data FROM ValoriProdPers WHERE key = ?", {p.a})) date.insert(r.text("data"));
  for (const auto& [data, valore] : p.valori) {
    if (date.contains(data.toString())) continue;
    date.insert(data.toString());
    cn.exec("INSERT INTO ValoriProdPers (key, data, valore) VALUES (?, ?, ?)", {p.a, data, valore});
  }
}

// What step 1 decides: the report lines and the moves.
struct PianoScaduti {
  QStringList scaduti, disallineati;
  std::vector<Spostamento> spostamenti;
  std::vector<Personale> personali;
};

std::vector<db::Row> copieCatalogo() {
  return db::Connection(shell::cnDbBrixo)
      .query("SELECT key, Item0 FROM Prodotti WHERE key < ? ORDER BY key", {kPrimaChiavePersonale});
}

PianoScaduti pianoScaduti(const std::vector<db::Row>& copie, const Avanzamento& a) {
  const db::Connection principale(shell::cnDbBrixo), prodotti(shell::cnProdotti);
  QHash<QString, qint64> chiaveDi;
  prodotti.forEach("SELECT key, Item0 FROM Prodotti ORDER BY key", {}, [&](const db::Row& r) {
    if (!r.isNull("Item0") && !chiaveDi.contains(codice(r, "Item0"))) chiaveDi.insert(codice(r, "Item0"), r.integer("key"));
    return true;
  });
  qint64 personale =
      principale.scalar("SELECT MAX(key) FROM Prodotti WHERE key >= ?", {kPrimaChiavePersonale}).toLongLong();
  if (personale < kPrimaChiavePersonale) personale = kPrimaChiavePersonale;

  PianoScaduti piano;
  DatiObbligazionari obbligazionari(principale);
  const long n = static_cast<long>(copie.size());
  long i = 0;
  for (const db::Row& r : copie) {
    a.Eventi();
    const qint64 k = r.integer("key");
    const QString item0 = r.text("Item0");
    const auto trovato = r.isNull("Item0") ? chiaveDi.constEnd() : chiaveDi.constFind(codice(r, "Item0"));
    if (trovato != chiaveDi.constEnd()) {
      if (trovato.value() != k) piano.disallineati << rigaDisallineata(item0, k, trovato.value());
    } else {
      if (engine::prodottoUsato(QString::number(k))) {
        const auto nuovo =
            prodotti.first("SELECT oldKey FROM ProdottiNEW WHERE key = ? AND oldKey > 0 ORDER BY key, rowid", {k});
        if (nuovo && obbligazionari.sposta(k, nuovo->integer("oldKey")))
          piano.spostamenti.push_back({k, nuovo->integer("oldKey")});
      } else if (obbligazionari.sposta(k, personale + 1)) {
        Personale p{k, ++personale, {}};
        for (const db::Row& v : prodotti.query("SELECT data, valore FROM ValoriProdotti WHERE key = ? ORDER BY data", {k}))
          p.valori.emplace_back(v.value("data"), v.value("valore"));
        piano.personali.push_back(std::move(p));
      }
      piano.scaduti << "key = " + QString::number(k) + " -- item0 = " + item0;
    }
    avanza(a, "Verifica prodotti non presenti nel file settimanale ", ++i, n);
  }
  return piano;
}

// The catalogue's columns copied for a new product; the key and the maker's code come first.
const QStringList kColonneNuovi = {"key",   "Item0",   "isin",         "tipo",      "descr",          "valuta",
                                   "gestore", "descrGestore", "categoria", "descrCategoria", "flagElab"};
constexpr int kColKey = 0, kColItem0 = 1;

// What step 2 decides: the rows to add (the catalogue's, in kColonneNuovi's order), the lines of
// the report of new products and of those left out.
struct PianoNuovi {
  std::vector<QVariantList> righe;
  QByteArray nuovi;  // the report's text, its lines made as the rows are chosen
  QStringList esclusi;
};

PianoNuovi pianoNuovi(const std::vector<QVariantList>& catalogo, const Avanzamento& a) {
  QSet<QString> codici;
  QSet<qint64> chiavi;
  db::Connection(shell::cnDbBrixo).forEachValues("SELECT key, Item0 FROM Prodotti", {}, [&](const QVariantList& r) {
    if (!r[1].isNull()) codici.insert(codice(r[1].toString()));
    chiavi.insert(r[0].toLongLong());
    return true;
  });

  PianoNuovi piano;
  const long n = static_cast<long>(catalogo.size());
  long i = 0;
  for (const QVariantList& r : catalogo) {
    a.Eventi();
    const QVariant& item0 = r[kColItem0];
    const bool nullo = item0.isNull();
    const QString testo = nullo ? QString() : item0.toString();
    const QString cod = codice(testo);
    const bool presente = !nullo && codici.contains(cod);
    if (!presente) {
      const qint64 k = r[kColKey].toLongLong();
      if (chiavi.contains(k)) {
        piano.esclusi << rigaDisallineata(testo, k, k);
      } else {
        chiavi.insert(k);
        if (!nullo) codici.insert(cod);
        aggiungiRiga(piano.nuovi, QString("key = " + QString::number(k) + " -- item0 = " + testo));
        piano.righe.push_back(r);
      }
    }
    avanza(a, "Verifica presenza nuovi nel file settimanale ", ++i, n);
  }
  return piano;
}

}  // namespace

// Each step decides on the main database as its write finds it: when another workstation saved
// meanwhile (a first movement of a copy, a personal product taking the next key, another run),
// the step decides again inside its write, without progress.
void verificaProdottiScaduti(const Avanzamento& a, EsitoVerifica& esito) {
  const db::Stato letto(engine::detail::fileCondivisi());
  const auto copie = copieCatalogo();
  if (copie.empty()) return;
  a.Mostra();
  esito.mostrato = true;
  PianoScaduti piano = pianoScaduti(copie, a);

  const db::Connection principale(shell::cnDbBrixo);
  db::Transaction tx(principale);
  if (!letto.invariato()) piano = pianoScaduti(copieCatalogo(), senzaAvanzamento());
  for (const Spostamento& s : piano.spostamenti) riallineaChiaviProdotti(principale, s);
  for (const Personale& p : piano.personali) copiaValoriInPersonali(principale, p);
  tx.commit();

  scriviReport(kScaduti, piano.scaduti);
  scriviReport(kDisallineati, piano.disallineati);
  esito.scaduti = static_cast<int>(piano.scaduti.size());
  esito.disallineati = static_cast<int>(piano.disallineati.size());
  esito.riallineati = static_cast<int>(piano.spostamenti.size());
  esito.personali = static_cast<int>(piano.personali.size());
}

void aggiungiProdottiNuovi(const Avanzamento& a, EsitoVerifica& esito) {
  const db::Stato letto(engine::detail::fileCondivisi());
  const db::Connection principale(shell::cnDbBrixo), prodotti(shell::cnProdotti);
  // The catalogue's rows as plain values (kColonneNuovi's order), kept for the INSERT.
  std::vector<QVariantList> catalogo;
  prodotti.forEachValues("SELECT " + kColonneNuovi.join(", ") + " FROM Prodotti ORDER BY key", {},
                         [&](const QVariantList& valori) {
                           catalogo.push_back(valori);
                           return true;
                         });
  if (catalogo.empty()) return;
  a.Mostra();
  esito.mostrato = true;
  PianoNuovi piano = pianoNuovi(catalogo, a);

  db::Transaction tx(principale);
  if (!letto.invariato()) piano = pianoNuovi(catalogo, senzaAvanzamento());
  db::insertRows(principale, "Prodotti", kColonneNuovi, piano.righe);
  tx.commit();

  scriviTestoReport(kNuovi, piano.nuovi);
  if (!piano.esclusi.isEmpty()) aggiungiReport(kDisallineati, piano.esclusi);
  esito.nuovi = static_cast<int>(piano.righe.size());
  esito.esclusi = static_cast<int>(piano.esclusi.size());
}

bool nuovoAllineamentoProdotti(const Avanzamento& a, EsitoVerifica* esito) {
  EsitoVerifica e;
  bool ok = true;
  try {
    verificaProdottiScaduti(a, e);
    aggiungiProdottiNuovi(a, e);
  } catch (const db::Error& err) {
    mostraErrore(err);
    ok = false;
  }
  if (e.mostrato) a.Fine();
  if (esito) *esito = e;
  return ok;
}

}  // namespace products
