#include "imports/Anagrafiche.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QVariantMap>

#include "clients/Nomi.h"
#include "imports/Memorizzazione.h"
#include "imports/PaginaCliente.h"
#include "imports/Portafoglio.h"
#include "imports/Tracciato.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "schema/Schema.h"
#include "shell/Databases.h"

namespace imports {
namespace {

db::Connection principale() { return db::Connection(shell::cnDbBrixo); }

const QDate kInizioTitolarita(2000, 1, 1);

QString cella(const QStringList& r, int c) { return r.value(c); }
bool vuota(const QString& s) { return text::trim(s).isEmpty(); }

QString riga(size_t i) { return "riga " + QString::number(i + 1) + ": "; }

// The columns the page gives, each with the grid column it comes from.
struct DaCella {
  const char* colonna;
  int cella;
};
constexpr DaCella kDaPagina[] = {{"indi", nomi::kIndirizzoRes}, {"sesso", nomi::kSesso},    {"citta", nomi::kCittaRes},
                                 {"cap", nomi::kCapRes},        {"codfis", nomi::kCodFis},  {"iva", nomi::kIva},
                                 {"luna", nomi::kLuogoNasc},    {"tel", nomi::kTelRes},     {"prov", nomi::kProvRes},
                                 {"cellulare", nomi::kCellulare}, {"email", nomi::kEmail}};

// The columns of a new client.
QVariantMap colonneNuovo(const QStringList& r) {
  const CognomeNome cn = separaCognomeNome(cella(r, nomi::kDenominazione));
  const QString blank(" ");
  QVariantMap m{{"cog", cn.cognome}, {"nom", cn.nome},   {"codcomu", "0"}, {"codnas", "0"},     {"prof", 1},
                {"atto", blank},     {"stafis", blank},  {"attiv", 0},     {"prg", 0},          {"fax", blank},
                {"nodi", "N"},       {"indalt", blank},  {"TipoClass", 1}};
  for (const DaCella& c : kDaPagina) m.insert(c.colonna, cella(r, c.cella));
  const QString nascita = cella(r, nomi::kDataNasc);
  m.insert("dana", vuota(nascita) ? QVariant() : QVariant(text::parseDate(text::trim(nascita))));
  return m;
}

// The columns a client found takes: only what the page gives.
QVariantMap colonneTrovato(const QStringList& r) {
  const CognomeNome cn = separaCognomeNome(cella(r, nomi::kDenominazione));
  QVariantMap m;
  if (!vuota(cn.cognome)) m.insert("cog", cn.cognome);
  if (!vuota(cn.nome)) m.insert("nom", cn.nome);
  for (const DaCella& c : kDaPagina)
    if (!vuota(cella(r, c.cella))) m.insert(c.colonna, cella(r, c.cella));
  const QString nascita = cella(r, nomi::kDataNasc);
  if (!vuota(nascita)) m.insert("dana", text::parseDate(text::trim(nascita)));
  return m;
}

// The columns of a new client's row, in the order a QVariantMap keeps them (its keys sorted).
QStringList colonneNomi() {
  QVariantMap m = colonneNuovo(QStringList(nomi::kColonne));
  m.insert("cnom", 0);
  return m.keys();
}

bool daMemorizzare(const QStringList& r) { return !escluso(cella(r, nomi::kE)) && !vuota(cella(r, nomi::kNr)); }

// A holder without fiscal code is known again among its portfolio's holders by surname, first
// names and birth date, compared without regard to case or surrounding blanks; no birth date
// matches no birth date.
QString chiaveTitolare(const QString& cognome, const QString& nome, const QDate& nascita) {
  const QString data = nascita.isValid() && nascita != text::noDate() ? text::toIso(nascita) : QString();
  return QStringList{text::trim(cognome).toCaseFolded(), text::trim(nome).toCaseFolded(), data}.join(QChar('\n'));
}
QString chiaveTitolare(const QStringList& r) {
  const CognomeNome cn = separaCognomeNome(cella(r, nomi::kDenominazione));
  return chiaveTitolare(cn.cognome, cn.nome, text::parseDate(text::trim(cella(r, nomi::kDataNasc))));
}

// The holders of the portfolio, the lowest code of each surname, names and birth date.
QHash<QString, qint64> titolariPortafoglio(const db::Connection& cn, qint64 codPort) {
  QHash<QString, qint64> out;
  for (const db::Row& r : cn.query("SELECT n.cnom, n.cog, n.nom, n.dana FROM portNom p JOIN nomi n ON n.cnom = p.cnom "
                                   "WHERE p.codPort = ? ORDER BY n.cnom DESC",
                                   {codPort}))
    out.insert(chiaveTitolare(r.text("cog"), r.text("nom"), text::fromIso(r.text("dana"))), r.integer("cnom"));
  return out;
}

}  // namespace

qint64 nominativoDaCodFis(const QString& codfis) {
  if (vuota(codfis)) return 0;
  const auto r = principale().first("SELECT cnom FROM nomi WHERE codfis = ? ORDER BY cnom LIMIT 1", {codfis});
  return r ? r->integer("cnom") : 0;
}

int contaNominativiPortafoglio(qint64 codPort) {
  return principale().scalar("SELECT count(*) FROM portNom WHERE codPort = ?", {codPort}).toInt();
}

namespace {

// The checks of every row to store; the columns of each row as a new client, when asked.
std::optional<QString> controlla(const DatiAnagrafiche& d, std::vector<QVariantMap>* colonne) {
  if (colonne) colonne->assign(d.righe.size(), {});
  for (size_t i = 0; i < d.righe.size(); ++i) {
    const QStringList& r = d.righe[i];
    if (!daMemorizzare(r)) continue;
    const QString nascita = text::trim(cella(r, nomi::kDataNasc));
    if (!nascita.isEmpty() && !text::parseDate(nascita).isValid())
      return riga(i) + "la data di nascita \"" + nascita + "\" di " + cella(r, nomi::kDenominazione) +
             " non è una data.";
    if (vuota(cella(r, nomi::kDenominazione))) return riga(i) + "manca la denominazione.";
    QVariantMap m = colonneNuovo(r);
    // What may not fit comes from the page: the names and the texts of its cells.
    QVariantMap daPagina{{"cog", m.value("cog")}, {"nom", m.value("nom")}};
    for (const DaCella& c : kDaPagina) daPagina.insert(c.colonna, m.value(c.colonna));
    try {
      schema::checkValues(schema::DbFile::Main, "nomi", daPagina);
    } catch (const db::Error& e) {
      return riga(i) + cella(r, nomi::kDenominazione) + ": " + e.description();
    }
    if (colonne) (*colonne)[i] = std::move(m);
  }
  return std::nullopt;
}

}  // namespace

std::optional<QString> controllaAnagrafiche(const DatiAnagrafiche& d) { return controlla(d, nullptr); }

EsitoAnagrafiche memorizzaAnagrafiche(const DatiAnagrafiche& d, const PortafoglioAnagrafiche& p) {
  EsitoAnagrafiche esito;
  std::vector<QVariantMap> preparate;  // each row's columns as a new client
  if (p.collega) {
    if (const auto rifiuto = controlla(d, &preparate)) {
      esito.errore = *rifiuto;
      return esito;
    }
  }
  const db::Connection cn = principale();
  try {
    db::Transaction tx(cn);
    qint64 codPort = p.codPort;
    if (codPort <= 0) {
      NuovoPortafoglio np;
      np.ndg = d.ndg;
      np.titolo = p.titoloNuovo;
      np.dataApertura = kInizioTitolarita;
      np.tipoGestione = 2;
      np.tipologia = codTipologiaDaDescr(d.profilo);
      codPort = creaPortafoglioImportato(np, 0);
    }
    if (p.collega) {
      qint64 prossimo = 0;  // the code of the next new client: read once, then the one after
      // The clients by fiscal code (compared without regard to case), the lowest code of each,
      // read once; the clients this store creates join them.
      QHash<QString, qint64> perCodFis;
      for (const db::Row& r : cn.query("SELECT cnom, codfis FROM nomi WHERE trim(codfis) <> '' ORDER BY cnom DESC"))
        perCodFis.insert(r.text("codfis").toCaseFolded(), r.integer("cnom"));
      QHash<QString, qint64> titolari = titolariPortafoglio(cn, codPort);  // for the rows without fiscal code
      QSet<qint64> creati, collegati;  // by this store
      std::vector<QVariantList> nuoviNomi, nuoviLegami;
      for (size_t i = 0; i < d.righe.size(); ++i) {
        const QStringList& r = d.righe[i];
        if (!daMemorizzare(r)) continue;
        const QString codfis = cella(r, nomi::kCodFis);
        qint64 cnom = vuota(codfis) ? titolari.value(chiaveTitolare(r), 0) : perCodFis.value(codfis.toCaseFolded(), 0);
        if (cnom == 0) {
          cnom = prossimo = prossimo == 0 ? clients::nuovoCodiceNome(cn) : clients::codiceSuccessivo(prossimo);
          if (vuota(codfis)) titolari.insert(chiaveTitolare(r), cnom);
          else perCodFis.insert(codfis.toCaseFolded(), cnom);
          QVariantMap& m = preparate[i];
          m.insert("cnom", cnom);
          nuoviNomi.push_back(m.values());  // in the order of its keys, as colonneNomi()
          creati.insert(cnom);
          ++esito.nuovi;
        } else if (creati.contains(cnom)) {
          // The same fiscal code again on the page: the client made a few rows above takes what
          // this row gives.
          const QStringList colonne = colonneNomi();
          const qsizetype posizione = colonne.indexOf("cnom");
          for (QVariantList& riga : nuoviNomi) {
            if (riga.at(posizione).toLongLong() != cnom) continue;
            const QVariantMap pagina = colonneTrovato(r);
            for (auto c = pagina.cbegin(); c != pagina.cend(); ++c) riga[colonne.indexOf(c.key())] = c.value();
          }
          ++esito.riscritti;
        } else {
          const QVariantMap m = colonneTrovato(r);
          if (!m.isEmpty()) cn.update("nomi", m, "cnom = ?", {cnom});
          ++esito.riscritti;
        }
        if (collegati.contains(cnom)) continue;
        if (!creati.contains(cnom) && cn.first("SELECT 1 FROM portNom WHERE codPort = ? AND cnom = ?", {codPort, cnom}))
          continue;
        collegati.insert(cnom);
        nuoviLegami.push_back({codPort, cnom, 0.0, i == 0 ? 1 : 2, 0, text::toIso(kInizioTitolarita), QVariant()});
      }
      inserisciRighe(cn, "nomi", colonneNomi(), nuoviNomi);
      inserisciRighe(cn, "portNom", {"codPort", "cnom", "perc", "qualifica", "parentela", "datini", "datfin"},
                     nuoviLegami);
      esito.collegati = static_cast<int>(nuoviLegami.size());
    }
    tx.commit();
    esito.codPort = codPort;
    esito.riuscita = true;
  } catch (const db::Error& e) {
    esito = EsitoAnagrafiche{};
    esito.errore = e.description();
  }
  return esito;
}

}  // namespace imports
