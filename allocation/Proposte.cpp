/*
 * Lists, loads and saves the proposals of Asset with their rows in AssetElementi. A save builds
 * and checks its values before opening the transaction; inside it, riconferma recomputes the
 * figures if the database has changed since the db::Stato passed by the caller, and then the
 * header and the elements are written. Update and delete first look in ProdottiMovimenti within
 * the same transaction and leave without writing when a movement carries the proposal's key. A
 * missing execution date is an invalid QDate in memory and text::noDate() in the table.
 */
#include "allocation/Proposte.h"

#include <QHash>
#include <tuple>

#include "allocation/ListaProposte.h"
#include "allocation/Verifica.h"
#include "engine/Comune.h"
#include "engine/Movimenti.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "schema/Schema.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"

namespace allocation {
namespace {

db::Connection principale() { return db::Connection(shell::cnDbBrixo); }

QDate dataStorica(const QString& iso) {
  const QDate d = text::fromIso(iso);
  return d.isValid() && d != text::noDate() ? d : QDate();
}

QString isoOppureNessuna(const QDate& d) { return text::toIso(d.isValid() ? d : text::noDate()); }

}  // namespace

// ---- the list ----------------------------------------------------------------------------------

const std::vector<std::pair<QString, int>>& intestazioniProposte() {
  // The order must match the cells of celleProposta: both run through twelve columns from the row
  // number to flagFirma.
  static const std::vector<std::pair<QString, int>> h = {
      {"Nr.", 1},      {"key", 1},          {"Data Prop.", 1300}, {"Descrizione", 4000},
      {"N", 250},      {"codPort", 1},      {"Portafoglio", 3400}, {"Data Accett.", 1},
      {"Data Esec.", 1300}, {"Liquidità", 1200}, {"noteriga", 1}, {"flagFirma", 1}};
  return h;
}

QStringList celleProposta(const PropostaElencata& r, int nr) {
  return {QString::number(nr),
          QString::number(r.key),
          text::toDisplay(r.dataProposta),
          r.descrizione,
          r.note.isEmpty() ? QString() : QStringLiteral("*"),
          QString::number(r.codPort),
          r.titoloPortafoglio,
          text::toDisplay(r.dataAccettazione.isValid() ? r.dataAccettazione : text::noDate()),
          r.eseguita() ? text::toDisplay(r.dataEsecuzione) : QStringLiteral(" "),
          text::formatMoney(r.liquidita),
          r.note,
          QString::number(r.flagFirma)};
}

int numeroUltimi(const QString& typed) {
  const double n = text::val(text::trim(typed));
  // Checked before the cast, as a double beyond the range of int has no defined conversion. 32768
  // gives -1, the sign of a refused number; -5 gives 0, for which elencaProposte lists nothing;
  // 12.7 gives 12.
  if (n > 32767) return -1;
  return n < 0 ? 0 : static_cast<int>(n);
}

QString numeroUltimiRifiutato() {
  return QString::fromUtf8("Si possono elencare al massimo 32.767 proposte: scrivere in \"n°\" un numero da 1 a "
                           "32.767 e ripetere la ricerca.");
}

bool propostaCambiata(const Testata& caricata, const std::vector<Elemento>& elementiCaricati, const Testata& ora,
                      const std::vector<Elemento>& elementiOra) {
  // The description is trimmed as it is on saving, so outer blanks alone are no change; the
  // execution date counts only while eseguito is set.
  const auto testata = [](const Testata& t) {
    return std::tuple(t.codPort, t.dataProposta, text::trim(t.descrizione), t.note, t.eseguito,
                      t.eseguito ? t.dataEsecuzione : QDate());
  };
  // Product texts, id and volatilita are left out, so a difference in them alone does not count as
  // a change.
  const auto elemento = [](const Elemento& e) {
    return std::tuple(e.seq, e.codPort, e.codProd, e.quote, e.importo, e.flagAcqVend, e.nota);
  };
  // The size test has to precede the loop, which uses one index for both lists. Rows are compared
  // by position, so swapping two different elements is a change.
  if (testata(caricata) != testata(ora) || elementiCaricati.size() != elementiOra.size()) return true;
  for (size_t i = 0; i < elementiOra.size(); ++i)
    if (elemento(elementiCaricati[i]) != elemento(elementiOra[i])) return true;
  return false;
}

QDate dataEsecuzioneProposta(qint64 keyTestata) {
  const auto r = principale().first(
      "SELECT datope FROM ProdottiMovimenti WHERE keyTestata = ? ORDER BY datope, key LIMIT 1", {keyTestata});
  return r ? dataStorica(r->text("datope")) : QDate();
}

std::vector<PropostaElencata> elencaProposte(const CondizioniProposte& c, const std::function<void(int)>& aggiunta) {
  QString sql = "SELECT key, codPort, dataProposta, dataAccettazione, liquidita, Descrizione, note, flagFirma "
                "FROM Asset";
  QStringList dove;
  QVariantList valori;
  if (!c.ultimi) {
    dove << "dataProposta >= ? AND dataProposta <= ?";
    valori << text::toIso(c.da) << text::toIso(c.a);
  }
  if (c.codPort > 0) {
    dove << "codPort = ?";
    valori << c.codPort;
  }
  if (!c.ultimi && !text::trim(c.descrizione).isEmpty()) {
    // The typed text is matched literally: its own % and _ are no wildcards.
    QString testo = c.descrizione;
    // The backslash goes first; later it would double those just added for % and _. A typed 50%
    // becomes 50\% and the pattern %50\%%.
    testo.replace("\\", "\\\\").replace("%", "\\%").replace("_", "\\_");
    dove << "Descrizione LIKE ? ESCAPE '\\'";
    valori << "%" + testo + "%";
  }
  if (!dove.isEmpty()) sql += " WHERE " + dove.join(" AND ");
  // Newest first across portfolios, so that stopping after n kept rows leaves the n most recent.
  sql += " ORDER BY dataProposta DESC, codPort ASC";

  std::vector<PropostaElencata> righe;
  // The count is tested after a row is added, so without this exit n = 0 would list one proposal.
  if (c.ultimi && c.n <= 0) return righe;
  QHash<qint64, QString> titoli;
  const db::Connection cn = principale();
  cn.forEach(sql, valori, [&](const db::Row& row) {
    PropostaElencata r;
    r.key = row.integer("key");
    // Looked up before the other fields because both filters need it; a row they drop costs no
    // title lookup.
    r.dataEsecuzione = dataEsecuzioneProposta(r.key);
    if (c.filtro == FiltroEseguiti::Eseguiti && !r.eseguita()) return true;
    if (c.filtro == FiltroEseguiti::NonEseguiti && r.eseguita()) return true;
    r.codPort = row.integer("codPort");
    r.dataProposta = text::fromIso(row.text("dataProposta"));
    r.dataAccettazione = dataStorica(row.text("dataAccettazione"));
    r.liquidita = row.number("liquidita");
    r.descrizione = row.text("Descrizione");
    r.note = text::trim(row.text("note"));
    r.flagFirma = static_cast<int>(row.integer("flagFirma"));
    auto t = titoli.find(r.codPort);
    if (t == titoli.end()) t = titoli.insert(r.codPort, shell::titoloPortafoglio(r.codPort));
    r.titoloPortafoglio = *t;
    righe.push_back(std::move(r));
    if (aggiunta) aggiunta(static_cast<int>(righe.size()));
    // Counts only kept rows: with n = 2, the filter NonEseguiti and rows executed, open, open,
    // reading stops at the third.
    return !(c.ultimi && static_cast<int>(righe.size()) >= c.n);
  });
  return righe;
}

// ---- one proposal --------------------------------------------------------------------------------

std::vector<Elemento> elementiProposta(qint64 keyTestata) {
  std::vector<Elemento> elementi;
  for (const db::Row& row : principale().query(
           "SELECT nProg, codPort, codProd, quote, importo, note, flagAcqVend, volatilita FROM AssetElementi "
           "WHERE keyTestata = ? ORDER BY nProg, key",
           {keyTestata})) {
    Elemento e;
    // A number for the row within this list, from 1 in reading order, not the key stored in the
    // table.
    e.id = static_cast<qint64>(elementi.size()) + 1;
    e.seq = QString::number(row.integer("nProg"));
    e.codPort = row.integer("codPort");
    e.codProd = row.integer("codProd");
    e.gestore = shell::descrGestoreProdotto(e.codProd);
    e.titolo = shell::descrProdotto(e.codProd);
    e.isin = shell::isinProdotto(e.codProd);
    e.categoria = shell::descrCategoriaProdotto(e.codProd);
    e.codCategoria = shell::codCategoriaProdotto(e.codProd);
    e.codTipologia = shell::codTipologiaProdotto(e.codProd);
    e.tipologia = shell::descrTipologiaProdotto(e.codProd);
    e.quote = row.number("quote");
    e.importo = row.number("importo");
    e.nota = row.text("note");
    e.flagAcqVend = static_cast<int>(row.integer("flagAcqVend"));
    e.volatilita = row.number("volatilita");
    elementi.push_back(std::move(e));
  }
  return elementi;
}

namespace {

// Without eseguito the flag is 0 and the no-date value is written even if t still holds an
// execution date, so the two columns agree.
QVariantMap valoriTestata(const Testata& t) {
  return {{"codPort", t.codPort},
          {"dataProposta", text::toIso(t.dataProposta)},
          {"dataAccettazione", text::toIso(text::noDate())},
          {"liquidita", t.liquidita},
          {"Descrizione", text::trim(t.descrizione)},
          {"note", t.note},
          {"flagFirma", t.eseguito ? 1 : 0},
          {"dataEsecuzione", isoOppureNessuna(t.eseguito ? t.dataEsecuzione : QDate())}};
}

// The portfolio comes from the header and not from e.codPort, so that aggiornaProposta, which
// deletes by proposal key and header portfolio, finds the rows again. A product absent from prima
// gets a default ValoriPrima.
QVariantMap valoriElemento(qint64 keyTestata, qint64 codPort, const Elemento& e, const ValoriPrimaPerProdotto& prima) {
  const auto p = prima.find(e.codProd);
  const ValoriPrima v = p == prima.end() ? ValoriPrima{} : p->second;
  return {{"nProg", static_cast<qint64>(text::val(e.seq))},
          {"codPort", codPort},
          {"keyTestata", keyTestata},
          {"codProd", e.codProd},
          {"quote", e.quote},
          {"importo", e.importo},
          {"note", e.nota},
          {"flagAcqVend", e.flagAcqVend},
          {"volatilita", e.volatilita},
          {"valorePrec", v.valorePrec},
          {"CTVPrec", v.CTVPrec},
          {"variazionePrec", v.variazionePrec},
          {"REGPrec", v.REGPrec}};
}

// Every value is checked against the tables before the transaction opens.
std::vector<QVariantMap> controllaElementi(qint64 keyTestata, qint64 codPort, const std::vector<Elemento>& elementi,
                                          const ValoriPrimaPerProdotto& prima) {
  // For an insert keyTestata is 0 at this point, since the header has no key yet; scriviElementi
  // replaces it.
  std::vector<QVariantMap> righe;
  for (const Elemento& e : elementi) {
    righe.push_back(valoriElemento(keyTestata, codPort, e, prima));
    schema::checkValues(schema::DbFile::Main, "AssetElementi", righe.back());
  }
  return righe;
}

void scriviElementi(const db::Connection& cn, qint64 keyTestata, std::vector<QVariantMap>& righe) {
  for (QVariantMap& r : righe) {
    r["keyTestata"] = keyTestata;
    cn.insert("AssetElementi", r);
  }
}

// The figures before the proposal and the elements' volatilities as the write finds the
// database: when another workstation saved since `letto`, the composition and the volatilities
// are computed again inside the transaction (each volatility on one state of the products
// database).
void riconferma(const Testata& t, const std::vector<Elemento>& elementi, const db::Stato& letto,
                std::vector<QVariantMap>& righe) {
  if (letto.invariato()) return;
  const NuovaComposizione composizione = composizionePrimaDellaProposta(t.codPort, t.dataProposta);
  if (!composizione.errore.isEmpty()) db::refuse(composizione.errore);
  db::LettureInUnoStato unoStato(engine::detail::fileCondivisi());
  std::vector<Elemento> ora = elementi;
  ValoriPrimaPerProdotto prima;
  for (Elemento& e : ora) {
    e.volatilita = unoStato([&] { return volatilitaElemento(e.codProd, t.dataProposta); });
    prima[e.codProd] = valoriPrima(composizione, e.codProd);
  }
  // The rows are rebuilt and checked as a whole, with key 0 on an update too; scriviElementi sets
  // the right one.
  righe = controllaElementi(0, t.codPort, ora, prima);
}

}  // namespace

// To be taken before the composition and the volatilities handed to a save are computed; taken
// later, it would miss a change made in between and riconferma would keep the old figures.
db::Stato statoComposizione() { return db::Stato(engine::detail::fileCondivisi()); }

qint64 inserisciProposta(const Testata& t, const std::vector<Elemento>& elementi, const ValoriPrimaPerProdotto& prima,
                         const db::Stato& letto) {
  const QVariantMap testata = valoriTestata(t);
  schema::checkValues(schema::DbFile::Main, "Asset", testata);
  std::vector<QVariantMap> righe = controllaElementi(0, t.codPort, elementi, prima);
  const db::Connection cn = principale();
  // Declared before tx, so it is destroyed after it, when the transaction has ended.
  engine::detail::AvvisiDopoLaScrittura avvisi;  // the messages of a composition computed again come after
  db::Transaction tx(cn);
  riconferma(t, elementi, letto, righe);
  cn.insert("Asset", testata);
  // Read before the elements are written, because their inserts would replace the last id.
  const qint64 key = cn.lastInsertId();
  scriviElementi(cn, key, righe);
  tx.commit();
  return key;
}

EsitoAggiornamento aggiornaProposta(qint64 key, const Testata& t, const std::vector<Elemento>& elementi,
                                    const ValoriPrimaPerProdotto& prima, const db::Stato& letto) {
  const QVariantMap testata = valoriTestata(t);
  schema::checkValues(schema::DbFile::Main, "Asset", testata);
  std::vector<QVariantMap> righe = controllaElementi(key, t.codPort, elementi, prima);
  const db::Connection cn = principale();
  engine::detail::AvvisiDopoLaScrittura avvisi;
  db::Transaction tx(cn);
  // Checked again inside the transaction: another workstation may have deleted or executed it.
  if (!cn.first("SELECT key FROM Asset WHERE key = ? AND codPort = ?", {key, t.codPort}))
    return EsitoAggiornamento::TestataMancante;
  if (cn.first("SELECT key FROM ProdottiMovimenti WHERE keyTestata = ? LIMIT 1", {key}))
    return EsitoAggiornamento::Eseguita;
  riconferma(t, elementi, letto, righe);
  cn.update("Asset", testata, "key = ? AND codPort = ?", {key, t.codPort});
  // Elements are not matched one by one: the old rows go and the current list is inserted, which
  // covers added, removed and reordered rows. This has to precede scriviElementi, or the new rows
  // would be deleted too.
  cn.exec("DELETE FROM AssetElementi WHERE keyTestata = ? AND codPort = ?", {key, t.codPort});
  scriviElementi(cn, key, righe);
  tx.commit();
  return EsitoAggiornamento::Aggiornata;
}

EsitoCancellazione cancellaProposta(qint64 key) {
  const db::Connection cn = principale();
  db::Transaction tx(cn);
  // One movement is enough to refuse. A key that does not exist passes, deletes nothing and still
  // reports Cancellata.
  if (cn.first("SELECT key FROM ProdottiMovimenti WHERE keyTestata = ? LIMIT 1", {key}))
    return EsitoCancellazione::Eseguita;
  // Both deletes share one commit, so a header cannot vanish and leave its elements behind.
  cn.exec("DELETE FROM Asset WHERE key = ?", {key});
  cn.exec("DELETE FROM AssetElementi WHERE keyTestata = ?", {key});
  tx.commit();
  return EsitoCancellazione::Cancellata;
}

}  // namespace allocation
