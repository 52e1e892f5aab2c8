/*
 * Applies the time, duration and fee rules to activities, stores them in Attivita and builds the
 * rows of several lists. Writes check the duration first, then run in one transaction that is
 * rolled back unless it reaches commit. The valued list streams one joined statement, passes each
 * record through the row filter, and computes fee and totals with the same rule functions that are
 * offered to callers. The sheet lists follow the same pattern without totals, except the mandates
 * of a name, which are looked up link by link.
 */
#include "agenda/AttivitaSvolte.h"

#include <QRegularExpression>
#include <array>

#include "agenda/Appuntamenti.h"
#include "agenda/Periodo.h"
#include "agenda/TestiRighe.h"
#include "mandates/Incarichi.h"
#include "platform/db/Db.h"
#include "platform/grid/Elenco.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"

namespace agenda {
namespace {

db::Connection cn() { return db::Connection(shell::cnDbBrixo); }

// The minutes are padded to two digits: 65 gives 1 and 5, written "1:05".
QString oreMinuti(int minuti) { return QString::number(minuti / 60) + ":" + QString("%1").arg(minuti % 60, 2, 10, QChar('0')); }

// At least one digit is required, so an empty text fails, as do "ERR", "-5" and " 90" with its
// space. Both writes and minutiDurata rely on this test.
bool soloCifre(const QString& s) {
  static const QRegularExpression cifre("^[0-9]+$");
  return cifre.match(s).hasMatch();
}

// ncnom is the key on the joined side: it is Null exactly when no name matched, which attivitaDa
// uses to tell a missing name from one with empty parts.
const char* kSelezione =
    "SELECT a.*, n.cnom AS ncnom, n.cog AS cog, n.nom AS nom FROM Attivita a LEFT JOIN nomi n ON n.cnom = a.codNome ";

Attivita attivitaDa(const db::Row& r) {
  Attivita a;
  a.key = r.integer("key");
  a.respo = r.integer("respo");
  a.data = text::fromIso(r.text("data"));
  a.orainiz = oraDa(r.text("orainiz"));
  a.orafine = oraDa(r.text("orafine"));
  a.codNome = r.integer("codNome");
  a.tipoAtt = r.integer("TipoAtt");
  a.codAttivita = r.integer("codattivita");
  a.durata = r.text("durata");
  a.sf = r.text("SF");
  a.anticipazioni = r.number("Anticipazioni");
  a.spese = r.number("Spese");
  a.luogo = r.integer("luogo");
  a.descr = r.text("descr");
  a.nota = r.text("nota");
  a.codIncarico = r.integer("codIncarico");
  a.incontroAnno = int(r.integer("IncontroAnno"));
  // Without a matching name, nome keeps its empty default instead of becoming a single space.
  if (!r.isNull("ncnom")) a.nome = text::trim(r.text("cog")) + " " + text::trim(r.text("nom"));
  return a;
}

// The key and the joined nome are not written. The duration goes in as it stands, so a caller must
// have checked that it is digits, as both writes do.
QVariantMap colonne(const Attivita& a) {
  return {{"respo", a.respo},
          {"data", a.data},
          {"orainiz", testoOra(a.orainiz)},
          {"orafine", testoOra(a.orafine)},
          {"codNome", a.codNome},
          {"TipoAtt", a.tipoAtt},
          {"codattivita", a.codAttivita},
          {"durata", a.durata},
          {"SF", a.sf},
          {"Anticipazioni", a.anticipazioni},
          {"Spese", a.spese},
          {"luogo", a.luogo},
          {"descr", text::trim(a.descr)},
          {"nota", a.nota},
          {"codIncarico", a.codIncarico},
          {"IncontroAnno", a.incontroAnno}};
}

// "#,##0.00"; the frequent zero without the format's parse.
QString importo(double v) { return v == 0.0 ? QStringLiteral("0,00") : text::formatMoney(v); }


}  // namespace

// ---- rules -------------------------------------------------------------------------------------

QString durata(const QTime& da, const QTime& a) {
  // Both times are cut to the minute before subtracting, so seconds cannot shift the result:
  // 10:00:50 to 10:30:10 is 30. An end past midnight counts as earlier: 23:45 to 00:15 is 15 -
  // 1425 = -1410, hence the error text.
  const int minuti = (QTime(a.hour(), a.minute()).msecsSinceStartOfDay() -
                      QTime(da.hour(), da.minute()).msecsSinceStartOfDay()) / 60000;
  return minuti <= 0 ? QString(kDurataErrata) : QString::number(minuti);
}

// addSecs wraps at midnight, so the result can lie before the start. A caller must not assume that
// applying the rule always leaves a valid interval.
QTime fineRegola(const QTime& inizio) { return QTime(inizio.hour(), inizio.minute()).addSecs(30 * 60); }

// This uses the same cut to the minute as durata, so for valid times it is true exactly when
// durata gives the error text.
bool fineDaCorreggere(const QTime& da, const QTime& a) {
  return QTime(da.hour(), da.minute()) >= QTime(a.hour(), a.minute());
}

// The limit differs by one minute from testoTempoTotale: 60 is already written in hours here, but
// still in minutes there.
QString testoDurata(int minuti) { return minuti < 60 ? QString::number(minuti) : oreMinuti(minuti); }

QString testoTempoTotale(int minuti) {
  return minuti <= 60 ? QString::number(minuti) + "m" : oreMinuti(minuti) + "h";
}

double onorario(const QString& sf, std::optional<double> tariint, std::optional<double> tariest, int minuti) {
  const double tariffa = (sf == "S" ? tariint : tariest).value_or(0.0);
  // The rate is for one hour, and dividing by 60.0 keeps the fractions: 100 for 45 minutes gives
  // 75. A missing rate makes the fee 0 and does not drop the activity from a list.
  return tariffa / 60.0 * minuti;
}

std::optional<double> leggiImporto(const QString& testo) {
  const QString t = text::trim(testo);
  // Signs and a second comma are turned away before parsing, so the result does not depend on how
  // the parser treats them. Returning none, not 0, lets a caller tell an unusable text from an
  // amount of zero.
  if (t.isEmpty() || t.contains('-') || t.contains('+') || t.count(',') > 1) return std::nullopt;
  bool ok = false;
  const double v = text::parseNumber(t, &ok);
  if (!ok) return std::nullopt;
  return v;
}

int minutiDurata(const QString& d) {
  const QString t = text::trim(d);
  // Surrounding spaces are accepted when reading, so " 90 " counts 90, although the writes would
  // refuse that text. Digits too large for an int also count 0, because toInt gives 0 on overflow.
  return soloCifre(t) ? t.toInt() : 0;
}

// ---- the record ------------------------------------------------------------------------------

std::optional<Attivita> leggiAttivita(qint64 key) {
  const std::optional<db::Row> r = cn().first(QString(kSelezione) + "WHERE a.key = ?", {key});
  if (!r) return std::nullopt;
  return attivitaDa(*r);
}

std::vector<Attivita> attivitaDelGiorno(const QDate& data, std::optional<qint64> respo) {
  QString sql = QString(kSelezione) + "WHERE a.data = ?";
  QVariantList v{data};
  // ORDER BY must follow every condition, so each branch adds its own: key order for one advisor,
  // start time for all of them.
  if (respo) {
    sql += " AND a.respo = ? ORDER BY a.key";
    v << *respo;
  } else {
    sql += " ORDER BY a.orainiz ASC";
  }
  std::vector<Attivita> out;
  for (const db::Row& r : cn().query(sql, v)) out.push_back(attivitaDa(r));
  return out;
}

// Start and end must both be equal to the stored ones to the minute. A stored 10:00 to 10:30 is
// not matched by 10:00 to 11:00, so this finds repeated entries, not overlapping ones.
bool attivitaGiaMemorizzata(const QDate& data, qint64 respo, const QTime& da, const QTime& a, qint64 codNome) {
  QString sql = "SELECT COUNT(*) FROM Attivita WHERE data = ? AND respo = ? AND orainiz = ? AND orafine = ?";
  QVariantList v{data, respo, testoOra(da), testoOra(a)};
  if (codNome != 0) {
    sql += " AND codNome = ?";
    v << codNome;
  }
  return cn().scalar(sql, v).toLongLong() > 0;
}

EsitoScrittura inserisciAttivita(const Attivita& a, qint64 keyAgenda, qint64* key) {
  // The check comes before the transaction opens, so a refused duration touches neither the
  // activity table nor the appointment.
  if (!soloCifre(a.durata)) return EsitoScrittura::DurataErrata;
  const db::Connection c = cn();
  db::Transaction tx(c);
  c.insert("Attivita", colonne(a));
  // Taken right after the insert, before the DELETE runs on the same connection.
  const qint64 nuova = c.lastInsertId();
  // The appointment the activity is made from leaves the agenda with it, or neither changes.
  if (keyAgenda != 0) c.exec("DELETE FROM Agenda WHERE key = ?", {keyAgenda});
  tx.commit();
  // The caller's variable is set only after the commit, so it never receives the key of an
  // activity that was rolled back.
  if (key) *key = nuova;
  return EsitoScrittura::Fatto;
}

EsitoScrittura aggiornaAttivita(const Attivita& a) {
  if (!soloCifre(a.durata)) return EsitoScrittura::DurataErrata;
  const db::Connection c = cn();
  db::Transaction tx(c);
  // Zero rows changed means that the key is not there; returning before the commit lets tx end
  // without storing anything.
  if (c.update("Attivita", colonne(a), "key = ?", {a.key}) == 0) return EsitoScrittura::NonTrovata;
  tx.commit();
  return EsitoScrittura::Fatto;
}

bool eliminaAttivita(qint64 key) {
  const db::Connection c = cn();
  db::Transaction tx(c);
  // The row count is kept because the commit runs in either case; deleting a key that is not there
  // commits an empty transaction and returns false.
  const int n = c.exec("DELETE FROM Attivita WHERE key = ?", {key});
  tx.commit();
  return n > 0;
}

// ---- the valued list -------------------------------------------------------------------------

EsitoAttivita cercaAttivita(const FiltriAttivita& f) {
  // The joins are all LEFT, so an activity stays in the list when its name, mandate, code or
  // advisor has no matching row; the code below handles the Nulls that result.
  QString sql =
      "SELECT a.key, a.data, a.orainiz, a.orafine, a.durata, a.codNome, a.descr, a.nota, a.luogo, a.SF, "
      "a.codattivita, a.Anticipazioni, a.Spese, a.respo, a.TipoAtt, a.codIncarico, a.IncontroAnno, "
      "n.cnom, n.cog, n.nom, i.Titolo, c.descr, k.cod, k.nome, k.tariint, k.tariest "
      "FROM Attivita a LEFT JOIN nomi n ON n.cnom = a.codNome LEFT JOIN Incarichi i ON i.key = a.codIncarico "
      "LEFT JOIN AttivitaCod c ON c.key = a.codattivita LEFT JOIN Consulenti k ON k.cod = a.respo "
      "WHERE a.data BETWEEN ? AND ? AND a.respo = ?";
  QVariantList v{f.da, f.a, f.respo};
  // Adds a condition together with its value, or neither, so the values keep the order of the
  // placeholders. Only an empty optional skips the filter: a codIncarico of 0 is bound and finds
  // the activities without a mandate, unlike in cercaAppuntamenti, where 0 means any.
  auto e = [&](const char* condizione, const std::optional<qint64>& valore) {
    if (!valore) return;
    sql += condizione;
    v << *valore;
  };
  e(" AND a.codNome = ?", f.codNome);
  e(" AND a.TipoAtt = ?", f.tipo);
  e(" AND a.codattivita = ?", f.codice);
  e(" AND a.codIncarico = ?", f.codIncarico);
  if (f.incontri == 1) sql += " AND a.IncontroAnno <> 0";
  else if (f.incontri == 2) sql += " AND a.IncontroAnno = 0";
  // Sorting by name first puts the activities of one name next to each other, which gives meaning
  // to the previous name handed to the row filter.
  sql += " ORDER BY a.codNome, a.data, a.orainiz";

  // These positions must follow the SELECT list one for one: a column inserted there without its
  // entry here shifts every later value. Reading by position also keeps a.descr and c.descr apart,
  // which share a name.
  enum { kKey, kData, kIniz, kFine, kDurata, kCodNome, kDescr, kNota, kLuogo, kSF, kCodAtt, kAnt, kSpese, kRespo,
         kTipo, kInca, kIncontro, kCnom, kCog, kNom, kTitolo, kDescrCod, kCod, kNomeCons, kTariint, kTariest };
  EsitoAttivita out;
  qint64 precedente = -1;
  cn().forEachView(sql, v, [&](const db::RowView& r) {
    const qint64 n = r.integer(kCodNome);
    const qint64 m = r.integer(kInca);
    // The previous name is taken and replaced before the filter can return, so hidden records
    // count as previous too.
    const qint64 p = precedente;
    precedente = n;
    ++out.trovate;
    if (!mostraRiga(f.filtro, n, m, p)) return true;
    const QDate data = dataDa(r.utf8(kData));
    // A stored duration that is not digits gives 0 minutes, hence a fee of 0, but the row is still
    // listed.
    const int minuti = minutiDurata(r.text(kDurata));
    const QString sf = r.text(kSF);
    // A Null rate, which is also what an advisor without a row in Consulenti yields, becomes none,
    // and onorario counts it as 0.
    auto tariffa = [&](int i) { return r.isNull(i) ? std::nullopt : std::optional<double>(r.number(i)); };
    const double fee = onorario(sf, tariffa(kTariint), tariffa(kTariest), minuti);
    const double ant = r.number(kAnt), spese = r.number(kSpese);
    const qint64 respo = r.integer(kRespo);
    // There are three cases: 0 is the explicit absence of a choice and has its own text, a number
    // with no advisor row gives an empty cell, and otherwise the trimmed name is shown.
    const QString consulente = respo == 0 ? QStringLiteral("Nessuna scelta")
                               : r.isNull(kCod) ? QString()
                                                        : text::trim(r.text(kNomeCons));
    const QString codNome = QString::number(n);
    const QString codAtt = QString::number(r.integer(kCodAtt));
    // The order of the values is the column layout that the grid receives, so a change here moves
    // cells for every user of the list. The name code fills two columns. Numbering counts only the
    // rows kept.
    out.righe.push_back({QString::number(out.righe.size() + 1),
                         QString::number(r.integer(kKey)),
                         giorno(data),
                         dataBreve(data),
                         oraBreve(r.text(kIniz)),
                         oraBreve(r.text(kFine)),
                         testoDurata(minuti),
                         r.isNull(kCnom) ? QString()
                                                 : text::trim(r.text(kCog)) + " " +
                                                       text::trim(r.text(kNom)),
                         r.text(kDescr),
                         nota(r.text(kNota)),
                         QString::number(r.integer(kLuogo)),
                         sf,
                         r.text(kTitolo),
                         r.text(kDescrCod),
                         importo(ant),
                         importo(spese),
                         QString::number(respo),
                         codNome,
                         codAtt,
                         codNome,
                         QString::number(r.integer(kTipo)),
                         consulente,
                         importo(fee),
                         QString::number(m),
                         QString::number(r.integer(kIncontro))});
    // The totals cover only the rows shown, whereas trovate also counts the hidden ones. They add
    // unrounded values: three activities of 20 minutes at a rate of 100 show 33,33 each, yet their
    // fees total 100,00.
    out.minuti += minuti;
    out.onorari += fee;
    out.anticipazioni += ant;
    out.spese += spese;
    return true;
  });
  return out;
}

// ---- the lists of the sheets -----------------------------------------------------------------

std::vector<QStringList> righeAgendaScheda(std::optional<qint64> codNome, qint64 codIncarico) {
  // The mandate condition is always applied, so a codIncarico of 0 lists the appointments without
  // a mandate. The rows below are read by bare position, counted from 0 in this SELECT list: 8 is
  // respo, 11 the activity description, 12 and 13 the advisor's code and name.
  QString sql =
      "SELECT a.key, a.data, a.ora, a.descr, a.nota, a.luogo, a.codattivita, a.codNome, a.respo, a.TipoAtt, "
      "a.IncontroAnno, c.descr, k.cod, k.nome FROM Agenda a LEFT JOIN AttivitaCod c ON c.key = a.codattivita "
      "LEFT JOIN Consulenti k ON k.cod = a.respo WHERE a.codIncarico = ?";
  QVariantList v{codIncarico};
  if (codNome) {
    sql += " AND a.codNome = ?";
    v << *codNome;
  }
  sql += " ORDER BY a.data, a.ora";
  std::vector<QStringList> out;
  cn().forEachView(sql, v, [&](const db::RowView& r) {
    const QDate data = dataDa(r.utf8(1));
    const qint64 respo = r.integer(8);
    // The cells follow the sheet's column order, not that of the SELECT. Position 12 is Null when
    // no advisor matches respo, and the name cell is then empty.
    out.push_back({grid::testoNumero(int(out.size()) + 1), QString::number(r.integer(0)),
                   giorno(data), dataLunga(data), oraBreve(r.text(2)), r.text(3), nota(r.text(4)),
                   QString::number(r.integer(5)), r.text(11),
                   QString::number(r.integer(7)), QString::number(respo),
                   QString::number(r.integer(6)),
                   respo == 0 ? QStringLiteral("Nessuna scelta")
                   : r.isNull(12) ? QString()
                                          : text::trim(r.text(13)),
                   QString::number(r.integer(9)), QString::number(r.integer(10))});
    return true;
  });
  return out;
}

std::vector<QStringList> righeAttivitaScheda(std::optional<qint64> codNome, qint64 codIncarico) {
  // Works like righeAgendaScheda, but does not join the advisors: the sheet gets respo only as a
  // number. The activity description is the last column, position 15, so new columns are best
  // added after it to keep the other positions valid.
  QString sql =
      "SELECT a.key, a.data, a.orainiz, a.orafine, a.descr, a.nota, a.luogo, a.SF, a.codattivita, "
      "a.Anticipazioni, a.Spese, a.respo, a.codNome, a.TipoAtt, a.IncontroAnno, c.descr "
      "FROM Attivita a LEFT JOIN AttivitaCod c ON c.key = a.codattivita WHERE a.codIncarico = ?";
  QVariantList v{codIncarico};
  if (codNome) {
    sql += " AND a.codNome = ?";
    v << *codNome;
  }
  sql += " ORDER BY a.data, a.orainiz";
  std::vector<QStringList> out;
  cn().forEachView(sql, v, [&](const db::RowView& r) {
    const QDate data = dataDa(r.utf8(1));
    out.push_back({grid::testoNumero(int(out.size()) + 1), QString::number(r.integer(0)),
                   giorno(data), dataLunga(data), oraBreve(r.text(2)), oraBreve(r.text(3)),
                   r.text(4), nota(r.text(5)), QString::number(r.integer(6)),
                   r.text(7), r.text(15), importo(r.number(9)),
                   importo(r.number(10)), QString::number(r.integer(11)),
                   QString::number(r.integer(12)), QString::number(r.integer(8)),
                   QString::number(r.integer(13)), QString::number(r.integer(14))});
    return true;
  });
  return out;
}

std::vector<QStringList> righeIncarichiNome(qint64 codNome) {
  const db::Connection c = cn();
  std::vector<QStringList> out;
  // The links are read first, then each mandate is fetched by its own statement on the same
  // connection, so the number of statements grows with the number of links.
  for (const db::Row& l : c.query("SELECT keyIncarico FROM IncarichiNomi WHERE keyNome = ? ORDER BY keyNome ASC",
                                  {codNome})) {
    const qint64 key = l.integer("keyIncarico");
    const std::optional<db::Row> r = c.first("SELECT * FROM Incarichi WHERE key = ?", {key});
    // The running number comes from the rows already kept, so a skipped link leaves no gap.
    if (!r) continue;
    const QString note = r->text("noteOggetto");
    // A note fills two cells, a star that marks its presence and then its full text. The dates are
    // cut to ten characters, so "2001-05-07 00:00:00" is converted from "2001-05-07".
    out.push_back({QString::number(out.size() + 1), QString::number(key), r->text("Codice"), r->text("Titolo"),
                   mandates::oggettiIncarico(key), note.isEmpty() ? QString() : QStringLiteral("*"), note,
                   QString::number(r->integer("tipoIncarico")),
                   shell::descrTipoIncarico(int(r->integer("tipoIncarico"))),
                   text::displayFromIso(r->text("dataApertura").left(10)), QString::number(r->integer("codStato")),
                   shell::descrStatoIncarico(int(r->integer("codStato"))),
                   text::displayFromIso(r->text("dataStato").left(10)), QString::number(r->integer("codConsulente")),
                   shell::datiConsulente(int(r->integer("codConsulente")), 0),
                   QString::number(r->integer("incontriAnnoMIN")), QString::number(r->integer("incontriAnnoMAX"))});
  }
  return out;
}

}  // namespace agenda
