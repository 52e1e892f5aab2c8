#include "clients/lists/Rubrica.h"

#include "clients/Nomi.h"
#include "clients/lists/Comune.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/Parametri.h"
#include "shell/Preview.h"
#include "shell/State.h"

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

QStringList intestazioneRubrica(const QStringList& righeUfficio, const QString& nomeUfficio, const QDate& oggi) {
  QStringList righe;
  for (const QString& r : righeUfficio)
    if (!vuoto(r)) righe << aCapo(text::rtrim(r), kLarghezzaRiga);
  if (righe.isEmpty() && !vuoto(nomeUfficio)) righe << aCapo(text::trim(nomeUfficio), kLarghezzaRiga);
  const QString data = oggi.toString("dd/MM/yyyy");
  constexpr int colonnaData = kLarghezzaRiga - 10;  // the date ends at the line's last column
  if (righe.isEmpty())
    righe << text::space(colonnaData) + data;
  else if (righe.front().size() < colonnaData)
    righe.front() = text::padRight(righe.front(), colonnaData) + data;
  else
    righe.insert(1, text::space(colonnaData) + data);
  return righe;
}

QStringList intestazioneRubrica(const QDate& oggi) {
  const shell::RigheStampa righe = shell::righeStampa();
  return intestazioneRubrica({righe[0], righe[1], righe[2]}, shell::state().nomeUfficio, oggi);
}

QString titoloLettera(const QString& lettera) {
  return QString(30, '-') + " Rubrica telefonica  Lettera  " + lettera + " " + QString(30, '-');
}

QString intestazioneColonne() {
  return "Prof." + text::space(12) + "Cognome e nome  " + text::space(7) + QString::fromUtf8("     Città") +
         text::space(14) + " Telefono/Cell." + text::space(14) + " Fax/E-mail";
}

QStringList aCapo(const QString& testo, int larghezza) {
  QStringList out;
  QString resto = testo;
  while (resto.size() > larghezza) {
    const qsizetype spazio = resto.lastIndexOf(' ', larghezza);  // a blank within the column, or just after it
    if (spazio > 0) {
      out << resto.left(spazio);
      resto = resto.mid(spazio + 1);
    } else {
      out << resto.left(larghezza);
      resto = resto.mid(larghezza);
    }
  }
  out << resto;
  return out;
}

namespace {

// One line of fields: each field's text in its column, the columns from `inizio` on (the
// columns' widths, the last one unpadded), over as many rows as the longest field needs.
QStringList colonne(int inizio, const std::vector<std::pair<QString, int>>& campi) {
  std::vector<QStringList> pezzi;
  qsizetype righe = 0;
  for (const auto& [testo, larghezza] : campi) {
    pezzi.push_back(aCapo(testo, larghezza - 1));
    righe = std::max(righe, pezzi.back().size());
  }
  QStringList out;
  for (qsizetype r = 0; r < righe; ++r) {
    QString riga = text::space(inizio);
    for (size_t c = 0; c < campi.size(); ++c) {
      const QString pezzo = r < pezzi[c].size() ? pezzi[c].at(r) : QString();
      riga += c + 1 < campi.size() ? text::padRight(pezzo, campi[c].second) : pezzo;
    }
    out << riga;
  }
  return out;
}

}  // namespace

QStringList righeNome1(const VoceRubrica& v) {
  return colonne(0, {{v.prof, 9}, {v.nome, 36}, {v.citta, 16}, {v.tel, 31}, {v.fax, 31}});
}

QStringList righeNome2(const VoceRubrica& v) { return colonne(61, {{v.cellulare, 31}, {v.email, 31}}); }

std::vector<RigaStagruppo> righeRubrica(const QStringList& intestazione, const std::vector<VoceRubrica>& voci,
                                        bool continuo) {
  std::vector<RigaStagruppo> out;
  int contatore = 0, pagina = 0;
  QString lettera;           // the letter of the names being printed
  QString intestata;         // the letter whose headings the page shows; empty: none yet
  bool separa = false;       // "In continuo": a blank line is due before the next letter's headings
  bool nuovaPagina = false;  // "Salto pagina": the next letter begins a page of its own
  const auto scrivi = [&](const QString& rigo) {
    out.push_back({rigo.isEmpty() ? QString(" ") : rigo, pagina, static_cast<int>(out.size())});
    ++contatore;
  };
  const auto pagine = [&] {
    contatore = 0;
    ++pagina;
    intestata.clear();
    separa = false;
  };
  // A line of a name: on the page of its letter's headings, a new page begun only for it, so that
  // no page holds headings without names.
  const auto riga = [&](const QString& rigo) {
    if (nuovaPagina) {
      pagine();
      nuovaPagina = false;
    }
    if (intestata == lettera && contatore >= kRighePagina) pagine();  // full: the next page's headings first
    if (intestata != lettera) {
      const int servono = (separa && contatore > 0 ? 1 : 0) + 3 + 1;  // the headings and this line
      if (contatore + servono > kRighePagina) pagine();
      if (separa && contatore > 0) scrivi(" ");
      separa = false;
      scrivi(titoloLettera(lettera));
      scrivi(intestazioneColonne());
      scrivi(" ");
      intestata = lettera;
    }
    scrivi(rigo);
  };
  for (const QString& r : intestazione) scrivi(r);
  QString precedente;
  for (const VoceRubrica& v : voci) {
    if (vuoto(v.tel) && vuoto(v.fax) && vuoto(v.cellulare) && vuoto(v.email)) continue;
    lettera = v.nome.left(1);
    if (lettera != precedente) {
      if (!precedente.isEmpty()) {
        if (continuo)
          separa = true;
        else
          nuovaPagina = true;
      }
      precedente = lettera;
    }
    for (const QString& r : righeNome1(v)) riga(r);
    if (vuoto(v.cellulare) && vuoto(v.email)) continue;
    for (const QString& r : righeNome2(v)) riga(r);
  }
  if (contatore < kRighePagina) scrivi(" ");  // the closing blank line, on a page that has room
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
