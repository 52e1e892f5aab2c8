/*
 * Reads investor profiles, portfolio holders and document expiries with SELECTs, maps the rows to
 * plain structs, and turns a struct into the texts of a grid row in separate functions. Small
 * helpers decide how a missing date, either an invalid QDate or text::noDate(), is kept and shown.
 * The holder list of a portfolio reuses the client query, capped at three, for its nested
 * profiles. Nothing is cached here, so a repeated call runs its queries again.
 */
#include "allocation/ElencoProfili.h"

#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"

namespace allocation {
namespace {

db::Connection principale() { return db::Connection(shell::cnDbBrixo); }

// A stored date; a null column is the "no date" value.
QDate data(const db::Row& r, const QString& colonna) {
  // Text that does not parse ends as text::noDate() just like a null, so callers get a valid date
  // and cannot tell the two cases apart.
  const QDate d = text::fromIso(r.text(colonna));
  return d.isValid() ? d : text::noDate();
}

// Both forms count as no date: the invalid QDate of a struct left at its defaults and the stored
// 01/01/1899.
bool senzaData(const QDate& d) { return !d.isValid() || d == text::noDate(); }
QString dataOBianco(const QDate& d) { return senzaData(d) ? QString(" ") : text::toDisplay(d); }
QString numeroGiorno(const QDate& d) { return QString::number(text::dateNumber(d)); }

QString nomeDi(const db::Row& r) { return text::trim(r.text("cog")) + " " + text::trim(r.text("nom")); }

ProfiloElencato profilo(const db::Row& r) {
  ProfiloElencato p;
  p.key = r.integer("key");
  p.codNom = r.integer("codNom");
  p.dataComp = data(r, "dataComp");
  p.firmato = r.integer("firmato") != 0;
  p.dataFirma = data(r, "dataFirma");
  p.codTipologia = static_cast<int>(r.integer("codTipologia"));
  return p;
}

}  // namespace

std::vector<ProfiloElencato> profiliCliente(qint64 codNom, int limite) {
  // key breaks ties between profiles compiled on the same day, so the order, and with it what
  // LIMIT keeps, is fixed.
  QString sql =
      "SELECT key, codNom, dataComp, firmato, dataFirma, codTipologia FROM Profili WHERE codNom = ? "
      "ORDER BY dataComp DESC, key DESC";
  QVariantList parametri{codNom};
  if (limite > 0) {
    sql += " LIMIT ?";
    parametri << limite;
  }
  std::vector<ProfiloElencato> profili;
  for (const db::Row& r : principale().query(sql, parametri)) profili.push_back(profilo(r));
  return profili;
}

QStringList testiProfiloCliente(const ProfiloElencato& p, int nr) {
  return {QString::number(nr),
          QString::number(p.key),
          text::toDisplay(p.dataComp),
          p.firmato ? "S" : "N",
          dataOBianco(p.dataFirma),
          shell::descrTipologiaPortafoglio(QString::number(p.codTipologia))};
}

QStringList celleProfilo(const ProfiloElencato* p) {
  if (!p) return {QString(), QString(), QString(), QString()};
  return {QString::number(p->key), text::toDisplay(p->dataComp), p->firmato ? "S" : "N", dataOBianco(p->dataFirma)};
}

std::vector<TitolareProfili> titolariConProfili(qint64 codPort) {
  const db::Connection cn = principale();
  std::vector<TitolareProfili> titolari;
  for (const db::Row& r : cn.query("SELECT h.cnom, h.perc, h.qualifica, h.parentela, h.datini, h.datfin, n.cog, n.nom "
                                   "FROM portNom h LEFT JOIN nomi n ON n.cnom = h.cnom WHERE h.codPort = ? "
                                   "ORDER BY h.cnom",
                                   {codPort})) {
    TitolareProfili t;
    t.cnom = r.integer("cnom");
    t.nome = r.isNull("cog") && r.isNull("nom") ? QString() : nomeDi(r);
    t.perc = r.isNull("perc") ? QString() : text::numberToText(r.number("perc"));
    t.qualifica = static_cast<int>(r.integer("qualifica"));
    t.parentela = static_cast<int>(r.integer("parentela"));
    // Read without data(), so a missing start or end stays an invalid date rather than turning
    // into 01/01/1899.
    t.datini = text::fromIso(r.text("datini"));
    t.datfin = text::fromIso(r.text("datfin"));
    titolari.push_back(std::move(t));
  }
  // One more query per holder row; a client with two rows in the portfolio has his profiles read
  // and attached twice.
  for (TitolareProfili& t : titolari) t.profili = profiliCliente(t.cnom, 3);
  return titolari;
}

EsitoDocumenti cercaDocumenti(RicercaDocumenti tipo, const QDate& da, const QDate& a) {
  QString condizione;
  QVariantList parametri;
  switch (tipo) {
    case RicercaDocumenti::SenzaDocumento:
      condizione = "date(a.datascad) = ?";
      parametri << text::noDate();
      break;
    case RicercaDocumenti::Scaduti:
      // The no-date value is excluded explicitly because 01/01/1899 <= 15/03/2012 holds: without
      // the first test a row that stores it would count as expired.
      condizione = "date(a.datascad) <> ? AND date(a.datascad) <= ?";
      parametri << text::noDate() << da;
      break;
    case RicercaDocumenti::InScadenza:
      condizione = "date(a.datascad) BETWEEN ? AND ?";
      parametri << da << a;
      break;
  }
  EsitoDocumenti esito;
  // EXISTS yields a 0/1 flag per nomiagg row; a join on portNom would repeat the row for each
  // portfolio the client holds.
  const QString sql =
      "SELECT a.codnom, a.datascad, a.desnota, n.cog, n.nom, "
      "EXISTS (SELECT 1 FROM portNom p WHERE p.cnom = a.codnom) AS titolare "
      "FROM nomiagg a LEFT JOIN nomi n ON n.cnom = a.codnom WHERE " +
      condizione + " ORDER BY date(a.datascad), a.codnom, a.tiponota";
  for (const db::Row& r : principale().query(sql, parametri)) {
    // Counted before the holder test: five matching rows, two of them of holders, give candidati 5
    // and two righe.
    ++esito.candidati;
    if (r.integer("titolare") == 0) continue;
    esito.righe.push_back({r.integer("codnom"), r.isNull("cog") && r.isNull("nom") ? QString() : nomeDi(r),
                           data(r, "datascad"), r.text("desnota")});
  }
  return esito;
}

QStringList testiDocumento(const DocumentoTitolare& d, int nr) {
  const bool senza = senzaData(d.datascad);
  return {QString::number(nr), senza ? QString(" ") : text::toDisplay(d.datascad), QString::number(d.codnom), d.nome,
          d.desnota, senza ? QString() : numeroGiorno(d.datascad)};
}

EsitoProfiliTitolari cercaTitolariProfilo(bool conProfilo) {
  // Each holder once, with the dates of his newest profile (SQLite takes the other columns of
  // an aggregate query with max() from the row that holds the maximum).
  const QString sql =
      "SELECT h.cnom, n.cog, n.nom, p.dataComp, p.dataFirma FROM (SELECT DISTINCT cnom FROM portNom) h "
      "LEFT JOIN nomi n ON n.cnom = h.cnom "
      "LEFT JOIN (SELECT codNom, max(dataComp) AS dataComp, dataFirma FROM Profili GROUP BY codNom) p "
      "ON p.codNom = h.cnom ORDER BY h.cnom";
  EsitoProfiliTitolari esito;
  for (const db::Row& r : principale().query(sql)) {
    ++esito.titolari;
    const bool haProfilo = !r.isNull("dataComp");
    // The query returns holders of both kinds and the choice is made here, after the count, so
    // titolari does not depend on conProfilo.
    if (haProfilo != conProfilo) continue;
    ProfiloTitolare p;
    p.cnom = r.integer("cnom");
    p.nome = r.isNull("cog") && r.isNull("nom") ? QString() : nomeDi(r);
    // Without a profile the dates stay invalid, which is what testiProfiloTitolare tests; with
    // one, data() makes both valid even if the signature is null.
    if (haProfilo) {
      p.dataComp = data(r, "dataComp");
      p.dataFirma = data(r, "dataFirma");
    }
    esito.righe.push_back(p);
  }
  return esito;
}

QStringList testiProfiloTitolare(const ProfiloTitolare& p, int nr) {
  if (!p.dataComp.isValid()) return {QString::number(nr), QString(), QString::number(p.cnom), p.nome, QString(), QString(), QString()};
  // An unsigned profile shows a blank but still carries the day number of 01/01/1899, so the sort
  // column holds a number in each row with a profile.
  return {QString::number(nr),
          text::toDisplay(p.dataComp),
          QString::number(p.cnom),
          p.nome,
          dataOBianco(p.dataFirma),
          numeroGiorno(p.dataComp),
          numeroGiorno(senzaData(p.dataFirma) ? text::noDate() : p.dataFirma)};
}

}  // namespace allocation
