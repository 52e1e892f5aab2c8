/*
 * Stores, reads and searches the appointments of Agenda. Full records are read through one joined
 * SELECT and mapped by appuntamentoDa, while the insert and the update share the column map of
 * colonne, so both store the same fields in the same form. Times go through testoOra on the way in
 * and oraDa on the way out. The list search builds its own statement and turns rows straight into
 * display text. Each function opens its own connection, and a write that leaves before commit is
 * rolled back.
 */
#include "agenda/Appuntamenti.h"

#include "agenda/Periodo.h"
#include "agenda/TestiRighe.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"

namespace agenda {
namespace {

db::Connection cn() { return db::Connection(shell::cnDbBrixo); }

// Two Nulls mean that the join found no usable name, and the result is then empty instead of a
// lone space. Otherwise "Rossi " and "Anna" give "Rossi Anna".
QString nomeDa(const db::Row& r) {
  if (r.isNull("cog") && r.isNull("nom")) return QString();
  return text::trim(r.text("cog")) + " " + text::trim(r.text("nom"));
}

// The LEFT JOIN keeps appointments whose codNome matches no name, such as 0. The trailing space
// matters, because callers append their WHERE directly.
const char* kSelezione =
    "SELECT a.*, n.cog AS cog, n.nom AS nom FROM Agenda a LEFT JOIN nomi n ON n.cnom = a.codNome ";

Appuntamento appuntamentoDa(const db::Row& r) {
  Appuntamento a;
  a.key = r.integer("key");
  a.data = text::fromIso(r.text("data"));
  a.ora = oraDa(r.text("ora"));
  a.respo = r.integer("respo");
  a.codNome = r.integer("codNome");
  a.codAttivita = r.integer("codattivita");
  a.tipoAtt = r.integer("TipoAtt");
  a.luogo = r.integer("luogo");
  a.descr = r.text("descr");
  a.nota = r.text("nota");
  a.codIncarico = r.integer("codIncarico");
  a.incontroAnno = int(r.integer("IncontroAnno"));
  a.nome = nomeDa(r);
  return a;
}

// The key is left out because the database gives it and the update uses it only to find the row.
// nome is left out too, since it comes from the joined table.
QVariantMap colonne(const Appuntamento& a) {
  return {{"respo", a.respo},
          {"data", a.data},
          {"ora", testoOra(a.ora)},
          {"codNome", a.codNome},
          {"codattivita", a.codAttivita},
          {"TipoAtt", a.tipoAtt},
          {"luogo", a.luogo},
          {"descr", text::trim(a.descr)},
          {"nota", a.nota},
          {"codIncarico", a.codIncarico},
          {"IncontroAnno", a.incontroAnno}};
}

}  // namespace

// Rebuilding the time from hour and minute drops the seconds: 09:30:45 becomes "09:30:00". An
// invalid time gives an empty text.
QString testoOra(const QTime& t) { return QTime(t.hour(), t.minute()).toString("HH:mm:ss"); }

QTime oraDa(const QString& stored) {
  // "HH:MM:SS", or a date and time of an older store.
  const QString s = stored.size() > 8 ? stored.right(8) : stored;
  // The last eight characters of "2001-05-07 09:30:00" are "09:30:00". A short "09:30" fails this
  // format and is read by the next one; a text that fits neither comes back as an invalid time.
  QTime t = QTime::fromString(s, "HH:mm:ss");
  if (!t.isValid()) t = QTime::fromString(s, "HH:mm");
  return t;
}

std::vector<Appuntamento> appuntamentiDelGiorno(const QDate& data, std::optional<qint64> respo) {
  QString sql = QString(kSelezione) + "WHERE a.data = ?";
  QVariantList v{data};
  // The condition and its value are added together, so the placeholders and the values stay in
  // step. An advisor of 0 is a real filter here; only an empty optional means everyone.
  if (respo) {
    sql += " AND a.respo = ?";
    v << *respo;
  }
  sql += " ORDER BY a.ora ASC";
  std::vector<Appuntamento> out;
  for (const db::Row& r : cn().query(sql, v)) out.push_back(appuntamentoDa(r));
  return out;
}

std::optional<Appuntamento> leggiAppuntamento(qint64 key) {
  const std::optional<db::Row> r = cn().first(QString(kSelezione) + "WHERE a.key = ?", {key});
  if (!r) return std::nullopt;
  return appuntamentoDa(*r);
}

// The match is on equal text, so the time must pass through testoOra as it does when stored: a
// request for 09:30:45 finds an appointment stored as "09:30:00".
std::optional<QTime> appuntamentoGiaFissato(const QDate& data, qint64 respo, const QTime& ora) {
  const std::optional<db::Row> r =
      cn().first("SELECT ora FROM Agenda WHERE data = ? AND respo = ? AND ora = ?", {data, respo, testoOra(ora)});
  if (!r) return std::nullopt;
  return oraDa(r->text("ora"));
}

qint64 inserisciAppuntamento(const Appuntamento& a) {
  const db::Connection c = cn();
  db::Transaction tx(c);
  c.insert("Agenda", colonne(a));
  // The key is asked of the same connection that made the insert, before anything else runs on it.
  const qint64 key = c.lastInsertId();
  tx.commit();
  return key;
}

bool aggiornaAppuntamento(const Appuntamento& a) {
  const db::Connection c = cn();
  db::Transaction tx(c);
  const QVariantMap v = colonne(a);
  QStringList assegna;
  QVariantList valori;
  // Names and values are collected in one pass over the map, so the nth placeholder gets the nth
  // value. The key goes in last, because the WHERE placeholder follows all the assignments.
  for (auto it = v.cbegin(); it != v.cend(); ++it) {
    assegna << db::quoteId(it.key()) + " = ?";
    valori << it.value();
  }
  valori << a.key;
  const int n = c.exec("UPDATE Agenda SET " + assegna.join(", ") + " WHERE key = ?", valori);
  // Leaving here skips the commit, and tx ends the transaction without storing anything.
  if (n == 0) return false;
  tx.commit();
  return true;
}

bool eliminaAppuntamento(qint64 key) {
  const db::Connection c = cn();
  db::Transaction tx(c);
  const int n = c.exec("DELETE FROM Agenda WHERE key = ?", {key});
  tx.commit();
  return n > 0;
}

EsitoRicerca cercaAppuntamenti(const FiltriAgenda& f) {
  QString sql =
      "SELECT a.key, a.data, a.ora, a.respo, a.codNome, a.codattivita, a.TipoAtt, a.luogo, a.descr, a.nota, "
      "a.codIncarico, a.IncontroAnno, n.cog AS cog, n.nom AS nom, i.Titolo AS titolo, c.descr AS descrCod "
      "FROM Agenda a LEFT JOIN nomi n ON n.cnom = a.codNome LEFT JOIN Incarichi i ON i.key = a.codIncarico "
      "LEFT JOIN AttivitaCod c ON c.key = a.codattivita "
      "WHERE a.data BETWEEN ? AND ? AND a.respo = ?";
  // Both dates belong to the period, and respo is always applied: 0 finds only the rows whose
  // respo is 0. For codNome and codIncarico a 0 instead switches the filter off, while tipo and
  // codice can filter on 0 because they are optional.
  QVariantList v{f.da, f.a, f.respo};
  if (f.codNome != 0) {
    sql += " AND a.codNome = ?";
    v << f.codNome;
  }
  if (f.tipo) {
    sql += " AND a.TipoAtt = ?";
    v << *f.tipo;
  }
  if (f.codice) {
    sql += " AND a.codattivita = ?";
    v << *f.codice;
  }
  if (f.codIncarico != 0) {
    sql += " AND a.codIncarico = ?";
    v << f.codIncarico;
  }
  if (f.incontri == 1) sql += " AND a.IncontroAnno <> 0";
  else if (f.incontri == 2) sql += " AND a.IncontroAnno = 0";
  sql += " ORDER BY a.data, a.ora";

  EsitoRicerca out;
  qint64 precedente = -1;
  // The columns by their place in the statement above: read once per row, by index.
  enum { kKey, kData, kOra, kRespo, kCodNome, kCodAtt, kTipoAtt, kLuogo, kDescr, kNota, kIncarico, kIncontro, kCog, kNom,
         kTitolo, kDescrCod };
  cn().forEachView(sql, v, [&](const db::RowView& r) {
    ++out.letti;
    const qint64 n = r.integer(kCodNome);
    const qint64 m = r.integer(kIncarico);
    // The previous name is that of the last record read, even if the filter hid it, so it must be
    // updated before the filter can return. For names 5, 5, 7 the filter receives -1, 5, 5 as the
    // previous name.
    const qint64 p = precedente;
    precedente = n;
    if (!mostraRiga(f.filtro, n, m, p)) return true;
    const QDate data = dataDa(r.utf8(kData));
    const QString codAtt = QString::number(r.integer(kCodAtt));
    const bool conNome = !r.isNull(kCog) || !r.isNull(kNom);
    // The number comes from the rows already kept, so hidden records leave no gaps: if the second
    // of three records is hidden, the third is numbered 2. The order of the values is the column
    // order declared in the header, in which the activity code appears twice.
    out.righe.push_back({QString::number(out.righe.size() + 1),
                         QString::number(r.integer(kKey)),
                         giorno(data),
                         dataBreve(data),
                         oraBreve(r.text(kOra)),
                         conNome ? text::trim(r.text(kCog)) + " " + text::trim(r.text(kNom))
                                 : QString(),
                         r.text(kDescr),
                         nota(r.text(kNota)),
                         QString::number(r.integer(kLuogo)),
                         codAtt,
                         QString::number(r.integer(kTipoAtt)),
                         QString::number(m),
                         QString::number(r.integer(kRespo)),
                         r.text(kTitolo),
                         QString::number(r.integer(kIncontro)),
                         QString::number(n),
                         codAtt,
                         r.text(kDescrCod)});
    return true;
  });
  return out;
}

bool memorizzaNota(TabellaNote tabella, qint64 key, const QString& nota) {
  const db::Connection c = cn();
  db::Transaction tx(c);
  // A table name cannot be a bound value, so it is picked from two fixed literals; the note and
  // the key are bound.
  const QString t = tabella == TabellaNote::Agenda ? "Agenda" : "Attivita";
  const int n = c.exec("UPDATE " + t + " SET nota = ? WHERE key = ?", {nota, key});
  tx.commit();
  return n > 0;
}

}  // namespace agenda
