#include "clients/lists/Rubrica.h"

#include "clients/Nomi.h"
#include "clients/lists/Comune.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/Preview.h"

namespace clients::lists {

namespace {

const char* const kColonne =
    "SELECT n.cnom, n.cog, n.nom, n.citta, n.tel, n.fax, n.cellulare, n.email, p.Profrid FROM nomi n "
    "LEFT JOIN professioni p ON p.codpro = n.prof ";

QString contatto(const db::Row& r, const char* colonna) {
  if (r.isNull(colonna)) return " ";
  const QString v = r.text(colonna);
  return v.isEmpty() ? QString(" ") : text::trim(v);
}

bool vuoto(const QString& v) { return text::trim(v).isEmpty(); }

}  // namespace

EsitoRubrica cercaRubrica(RicercaRubrica ricerca, const QString& a, const QString& b, bool soloConContatti) {
  EsitoRubrica esito;
  QString dove;
  QVariantList parametri;
  switch (ricerca) {
    case RicercaRubrica::Lettera:
      dove = "WHERE n.cnom <> 99999 AND n.cog BETWEEN ? AND ?";
      parametri << a << a + "zzz";
      break;
    case RicercaRubrica::Iniziali:
      dove = "WHERE n.cnom <> 99999 AND n.cog BETWEEN ? AND ?";
      parametri << (a.isEmpty() ? QString("A") : a) << b + "ZZZ";
      break;
    case RicercaRubrica::Stringa:
      if (a.size() < 4) {
        esito.messaggio = "Almeno 4 caratteri !";
        return esito;
      }
      // A plain match ("%" and "_" are characters like the others), without regard to case as
      // the database compares text.
      dove = "WHERE instr(lower(coalesce(n.tel, '')), lower(?)) > 0 OR instr(lower(coalesce(n.fax, '')), lower(?)) > 0 "
             "OR instr(lower(coalesce(n.cellulare, '')), lower(?)) > 0 OR instr(lower(coalesce(n.email, '')), lower(?)) > 0";
      parametri << a << a << a << a;
      break;
  }
  const bool filtro = soloConContatti && ricerca != RicercaRubrica::Stringa;
  bool trovate = false;
  db::Connection(shell::cnDbBrixo).forEach(kColonne + dove + kOrdineNome, parametri, [&](const db::Row& r) {
    trovate = true;
    if (filtro && vuoto(r.text("tel")) && vuoto(r.text("fax")) && vuoto(r.text("cellulare")) && vuoto(r.text("email")))
      return true;
    if (ricerca == RicercaRubrica::Iniziali && static_cast<int>(esito.righe.size()) >= kMassimoRubrica) {
      esito.massimo = true;
      return false;
    }
    const QString prof = r.text("Profrid");
    esito.righe.push_back({QString::number(esito.righe.size() + 1), prof.isEmpty() ? QString(" ") : prof,
                           text::trim(r.text("cog")) + " " + r.text("nom"), text::trim(r.text("citta")),
                           contatto(r, "tel"), contatto(r, "fax"), contatto(r, "cellulare"), contatto(r, "email")});
    return true;
  });
  if (!trovate) {
    switch (ricerca) {
      case RicercaRubrica::Lettera: esito.messaggio = "Non esistono nomi con questa iniziale"; break;
      case RicercaRubrica::Iniziali: esito.messaggio = "Non esistono nomi con queste iniziali"; break;
      case RicercaRubrica::Stringa: esito.messaggio = "Non esistono nomi con questa stringa"; break;
    }
  }
  return esito;
}

// ---- the print ----------------------------------------------------------------------------------------

QString intestazioneRubrica(const QString& cog, const QString& nom, const QString& citta, const QDate& oggi) {
  QString nome = text::trim(cog);
  if (!nom.isEmpty()) nome += "  " + nom;
  return text::padRight(text::left(nome, 59), 60) + text::space(24) + citta + ",  " + oggi.toString("dd/MM/yyyy");
}

QString intestazioneRubrica(const QDate& oggi) {
  const auto r = db::Connection(shell::cnDbBrixo).first("SELECT cog, nom, citta FROM nomi ORDER BY cnom LIMIT 1");
  if (!r) return intestazioneRubrica(QString(), QString(), QString(), oggi);
  return intestazioneRubrica(r->text("cog"), r->text("nom"), r->text("citta"), oggi);
}

QString titoloLettera(const QString& lettera) {
  return QString(30, '-') + " Rubrica telefonica  Lettera  " + lettera + " " + QString(30, '-');
}

QString intestazioneColonne() {
  return "Prof." + text::space(12) + "Cognome e nome  " + text::space(7) + QString::fromUtf8("     Città") +
         text::space(14) + " Telefono/Cell." + text::space(14) + " Fax/E-mail";
}

namespace {
QString campo(const QString& v, int taglio, int colonnaFinale, int inizio) {
  return text::padRight(text::left(v, taglio), colonnaFinale - inizio + 1);
}
}  // namespace

QString rigaNome1(const VoceRubrica& v) {
  return campo(v.prof, 8, 9, 1) + campo(v.nome, 35, 45, 10) + campo(v.citta, 15, 61, 46) + campo(v.tel, 30, 92, 62) +
         text::left(v.fax, 30);
}

QString rigaNome2(const VoceRubrica& v) {
  return text::space(61) + campo(v.cellulare, 30, 92, 62) + text::left(v.email, 30);
}

std::vector<RigaStagruppo> righeRubrica(const QString& intestazione, const std::vector<VoceRubrica>& voci,
                                        bool continuo) {
  std::vector<RigaStagruppo> out;
  int contatore = 0, pagina = 0;
  QString lettera, precedente;
  const auto scrivi = [&](const QString& rigo) {
    out.push_back({rigo.isEmpty() ? QString(" ") : rigo, pagina, static_cast<int>(out.size())});
    ++contatore;
  };
  const auto intestazioni = [&] {
    scrivi(titoloLettera(lettera));
    scrivi(intestazioneColonne());
  };
  const auto conControllo = [&](const QString& rigo) {
    scrivi(rigo);
    while (contatore >= 50) {
      contatore = 0;
      ++pagina;
      intestazioni();
      scrivi(" ");
    }
  };
  conControllo(intestazione);
  for (const VoceRubrica& v : voci) {
    lettera = v.nome.left(1);
    if (lettera != precedente) {
      if (!precedente.isEmpty()) {
        if (continuo) {
          conControllo(" ");
        } else {
          contatore = 0;
          ++pagina;
        }
      }
      precedente = lettera;
      intestazioni();
      conControllo(" ");
    }
    if (vuoto(v.tel) && vuoto(v.fax) && vuoto(v.cellulare) && vuoto(v.email)) continue;
    conControllo(rigaNome1(v));
    if (vuoto(v.cellulare) && vuoto(v.email)) continue;
    conControllo(rigaNome2(v));
  }
  conControllo(" ");
  return out;
}

void scriviStagruppo(const std::vector<RigaStagruppo>& righe) {
  const db::Connection cn(shell::cnRapp2000);
  db::Transaction tx(cn);
  shell::svuotaStagruppo();
  for (const RigaStagruppo& r : righe)
    cn.exec("INSERT INTO stagruppo (rigo, nugru, nuri) VALUES (?, ?, ?)", {r.rigo, r.nugru, r.nuri});
  tx.commit();
}

}  // namespace clients::lists
