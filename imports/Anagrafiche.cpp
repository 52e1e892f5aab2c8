#include "imports/Anagrafiche.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QVariantMap>
#include <algorithm>

#include "clients/Nomi.h"
#include "imports/Memorizzazione.h"
#include "imports/PaginaCliente.h"
#include "imports/Portafoglio.h"
#include "imports/Tracciato.h"
#include "platform/db/Db.h"
#include "platform/db/InsertRows.h"
#include "platform/text/Text.h"
#include "schema/Schema.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"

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

// The columns of a new client's row, in this order.
const QStringList& colonneNomi() {
  static const QStringList c{"cnom", "cog",   "nom",  "dana", "indi", "sesso", "citta",  "codcomu",   "cap",
                             "codfis", "iva", "codnas", "luna", "tel", "prof", "atto",  "stafis",   "attiv",
                             "prg",  "fax",   "nodi", "indalt", "prov", "cellulare", "email", "TipoClass"};
  return c;
}
constexpr int kPosCnom = 0;
constexpr int kPosProf = 14;

// A new client's row, in the order of colonneNomi(), its code left 0: the page's texts as they
// stand and the fixed values.
QVariantList colonneNuovo(const QStringList& r, const CognomeNome& cn, const QVariant& nascita) {
  const QString blank(" ");
  return {0,
          cn.cognome,
          cn.nome,
          nascita,
          cella(r, nomi::kIndirizzoRes),
          cella(r, nomi::kSesso),
          cella(r, nomi::kCittaRes),
          "0",
          cella(r, nomi::kCapRes),
          cella(r, nomi::kCodFis),
          cella(r, nomi::kIva),
          "0",
          cella(r, nomi::kLuogoNasc),
          cella(r, nomi::kTelRes),
          shell::kProfessioneNonTrovata,  // until the professions are read: memorizzaAnagrafiche
          blank,
          blank,
          0,
          0,
          blank,
          "N",
          blank,
          cella(r, nomi::kProvRes),
          cella(r, nomi::kCellulare),
          cella(r, nomi::kEmail),
          1};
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

bool daMemorizzare(const QStringList& r) { return !escluso(cella(r, nomi::kE)) && !vuota(cella(r, nomi::kNr)); }

// A holder without fiscal code is known again among its portfolio's holders by surname, first
// names and birth date, compared without regard to case or surrounding blanks; no birth date
// matches no birth date.
QString chiaveTitolare(const QString& cognome, const QString& nome, const QDate& nascita) {
  const QString data = nascita.isValid() && nascita != text::noDate() ? text::toIso(nascita) : QString();
  return QStringList{text::trim(cognome).toCaseFolded(), text::trim(nome).toCaseFolded(), data}.join(QChar('\n'));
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

// A profession's description as the page's is compared with it: without regard to case or to
// the blanks around and between its words.
QString chiaveProfessione(const QString& descrizione) { return descrizione.simplified().toCaseFolded(); }

// The professions by description, the lowest code of each, and their descriptions by code.
struct Professioni {
  QHash<QString, qint64> perDescrizione;
  QHash<qint64, QString> descrizioni;
};
Professioni leggiProfessioni(const db::Connection& cn) {
  Professioni out;
  for (const db::Row& r : cn.query("SELECT codpro, prof FROM professioni ORDER BY codpro DESC")) {
    out.perDescrizione.insert(chiaveProfessione(r.text("prof")), r.integer("codpro"));
    out.descrizioni.insert(r.integer("codpro"), text::trim(r.text("prof")));
  }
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

// A row to store, as its checks left it.
struct Preparata {
  CognomeNome cn;
  QDate nascita;        // invalid when the page gives none
  QVariantList nuovo;   // its columns as a new client (colonneNomi())
};

// The limits of the columns the page fills, in the order of their names (the order the schema
// check would meet them in): the column, the grid column it comes from (-1: the surname, -2: the
// first names), its size in characters (0: a column of another kind, left to the schema check).
struct Limite {
  QString colonna;
  int cella;
  int caratteri;
};
std::vector<Limite> limitiPagina() {
  std::vector<Limite> out{{"cog", -1, 0}, {"nom", -2, 0}};
  for (const DaCella& c : kDaPagina) out.push_back({c.colonna, c.cella, 0});
  std::sort(out.begin(), out.end(), [](const Limite& a, const Limite& b) { return a.colonna < b.colonna; });
  const schema::Table* t = schema::findTable(schema::DbFile::Main, "nomi");
  for (Limite& l : out) {
    const schema::Column* c = t ? schema::findColumn(*t, l.colonna) : nullptr;
    l.caratteri = c && c->type == schema::Type::Text && c->size > 0 ? c->size : 0;
  }
  return out;
}

// The checks of every row to store; each row's columns as a new client, when asked.
std::optional<QString> controlla(const DatiAnagrafiche& d, std::vector<Preparata>* preparate) {
  if (preparate) preparate->assign(d.righe.size(), {});
  const std::vector<Limite> limiti = limitiPagina();
  for (size_t i = 0; i < d.righe.size(); ++i) {
    const QStringList& r = d.righe[i];
    if (!daMemorizzare(r)) continue;
    const QString nascita = text::trim(cella(r, nomi::kDataNasc));
    const QDate data = nascita.isEmpty() ? QDate() : text::parseDate(nascita);
    if (!nascita.isEmpty() && !data.isValid())
      return riga(i) + "la data di nascita \"" + nascita + "\" di " + cella(r, nomi::kDenominazione) +
             " non è una data.";
    if (vuota(cella(r, nomi::kDenominazione))) return riga(i) + "manca la denominazione.";
    const CognomeNome cn = separaCognomeNome(cella(r, nomi::kDenominazione));
    // What may not fit comes from the page: the names and the texts of its cells. A text that is
    // too long, or a column of another kind, goes through the schema check for its message.
    for (const Limite& l : limiti) {
      const QString v = l.cella == -1 ? cn.cognome : l.cella == -2 ? cn.nome : cella(r, l.cella);
      if (l.caratteri > 0 && v.size() <= l.caratteri) continue;
      try {
        schema::checkValues(schema::DbFile::Main, "nomi", {{l.colonna, v}});
      } catch (const db::Error& e) {
        return riga(i) + cella(r, nomi::kDenominazione) + ": " + e.description();
      }
    }
    if (preparate) {
      Preparata& p = (*preparate)[i];
      p.nuovo = colonneNuovo(r, cn, data.isValid() ? QVariant(text::toIso(data)) : QVariant());
      p.cn = cn;
      p.nascita = data;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<QString> controllaAnagrafiche(const DatiAnagrafiche& d) { return controlla(d, nullptr); }

EsitoAnagrafiche memorizzaAnagrafiche(const DatiAnagrafiche& d, const PortafoglioAnagrafiche& p) {
  EsitoAnagrafiche esito;
  std::vector<Preparata> preparate;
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
      const PortafoglioImportato nuovo = portafoglioImportato(np, d.profilo, 0);
      codPort = nuovo.codPort;
      esito.profiloNonTrovato = nuovo.profiloNonTrovato;
    }
    if (p.collega) {
      qint64 prossimo = 0;  // the code of the next new client: read once, then the one after
      // The clients by fiscal code (compared without regard to case), the lowest code of each,
      // read once; the clients this store creates join them.
      QHash<QString, qint64> perCodFis;
      for (const db::Row& r : cn.query("SELECT cnom, codfis FROM nomi WHERE trim(codfis) <> '' ORDER BY cnom DESC"))
        perCodFis.insert(r.text("codfis").toCaseFolded(), r.integer("cnom"));
      QHash<QString, qint64> titolari = titolariPortafoglio(cn, codPort);  // for the rows without fiscal code
      // The portfolio's links before this store, read once.
      QSet<qint64> giaCollegati;
      for (const db::Row& r : cn.query("SELECT cnom FROM portNom WHERE codPort = ?", {codPort}))
        giaCollegati.insert(r.integer("cnom"));
      const Professioni professioni = leggiProfessioni(cn);
      QSet<QString> nonTrovate;      // chiaveProfessione of those named in the outcome
      QHash<qint64, size_t> creati;  // by this store: the position of each one's row
      QSet<qint64> collegati;        // by this store
      std::vector<QVariantList> nuoviNomi, nuoviLegami;
      const QString inizio = text::toIso(kInizioTitolarita);
      for (size_t i = 0; i < d.righe.size(); ++i) {
        const QStringList& r = d.righe[i];
        if (!daMemorizzare(r)) continue;
        Preparata& pr = preparate[i];
        const QString codfis = cella(r, nomi::kCodFis);
        const QString chiave = vuota(codfis) ? chiaveTitolare(pr.cn.cognome, pr.cn.nome, pr.nascita)
                                             : codfis.toCaseFolded();
        qint64 cnom = vuota(codfis) ? titolari.value(chiave, 0) : perCodFis.value(chiave, 0);
        if (cnom == 0) {
          cnom = prossimo = prossimo == 0 ? clients::nuovoCodiceNome(cn) : clients::codiceSuccessivo(prossimo);
          (vuota(codfis) ? titolari : perCodFis).insert(chiave, cnom);
          pr.nuovo[kPosCnom] = cnom;
          const QString professione = text::trim(cella(r, nomi::kProfessione));
          const QString chiaveProf = chiaveProfessione(professione);
          if (const auto p = professioni.perDescrizione.constFind(chiaveProf); p != professioni.perDescrizione.cend())
            pr.nuovo[kPosProf] = *p;
          else if (!professione.isEmpty() && !nonTrovate.contains(chiaveProf)) {
            nonTrovate.insert(chiaveProf);
            esito.professioniNonTrovate << professione;
          }
          creati.insert(cnom, nuoviNomi.size());
          nuoviNomi.push_back(std::move(pr.nuovo));
          ++esito.nuovi;
        } else if (const auto c = creati.constFind(cnom); c != creati.cend()) {
          // The same client again on the page: the row made a few rows above takes what this
          // row gives.
          QVariantList& riga = nuoviNomi[*c];
          const QVariantMap pagina = colonneTrovato(r);
          for (auto v = pagina.cbegin(); v != pagina.cend(); ++v) riga[colonneNomi().indexOf(v.key())] = v.value();
          ++esito.riscritti;
        } else {
          const QVariantMap m = colonneTrovato(r);
          if (!m.isEmpty()) cn.update("nomi", m, "cnom = ?", {cnom});
          ++esito.riscritti;
        }
        if (collegati.contains(cnom) || (!creati.contains(cnom) && giaCollegati.contains(cnom))) continue;
        collegati.insert(cnom);
        nuoviLegami.push_back({codPort, cnom, 0.0, i == 0 ? 1 : 2, 0, inizio, QVariant()});
      }
      db::insertRows(cn, "nomi", colonneNomi(), nuoviNomi);
      db::insertRows(cn, "portNom", {"codPort", "cnom", "perc", "qualifica", "parentela", "datini", "datfin"},
                     nuoviLegami);
      esito.collegati = static_cast<int>(nuoviLegami.size());
      esito.professioneAssegnata = professioni.descrizioni.value(shell::kProfessioneNonTrovata);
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
