/*
 * Finds the names whose next birthday falls in a period and returns them as numbered display rows
 * in birthday order. The search takes the period's first day, derives the last one with
 * ultimoGiornoPeriodo, and tests prossimoCompleanno of each usable birth date against it.
 */
#include "clients/lists/Compleanni.h"

#include <algorithm>

#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"

namespace clients::lists {

QDate primoGiornoPeriodo(PeriodoCompleanni periodo, const QDate& mostrato, const QDate& oggi) {
  switch (periodo) {
    case PeriodoCompleanni::Oggi: return oggi;
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, so a Wednesday moves back 2 days and a
    // Monday stays.
    case PeriodoCompleanni::Settimana: return mostrato.addDays(1 - mostrato.dayOfWeek());
    default: return mostrato;
  }
}

QDate ultimoGiornoPeriodo(PeriodoCompleanni periodo, const QDate& da) {
  switch (periodo) {
    case PeriodoCompleanni::Oggi: return da;
    case PeriodoCompleanni::Prossimi30: return da.addDays(30);
    default: return da.addDays(7);
  }
}

namespace {
QDate nellAnno(const QDate& nascita, int anno) {
  // The day is capped at the month's length, since QDate would be invalid otherwise: 29/02/2000
  // gives 28/02/2023, but 29/02/2024.
  const int giorno = std::min(nascita.day(), QDate(anno, nascita.month(), 1).daysInMonth());
  return QDate(anno, nascita.month(), giorno);
}
}  // namespace

QDate prossimoCompleanno(const QDate& nascita, const QDate& da) {
  const QDate questo = nellAnno(nascita, da.year());
  return questo >= da ? questo : nellAnno(nascita, da.year() + 1);
}

std::vector<QStringList> cercaCompleanni(PeriodoCompleanni periodo, const QDate& da) {
  const QDate a = ultimoGiornoPeriodo(periodo, da);
  struct Trovato {
    QDate compleanno;
    QStringList riga;
  };
  std::vector<Trovato> trovati;
  db::Connection(shell::cnDbBrixo)
      .forEach(
          "SELECT n.cog, n.nom, n.codfis, n.iva, n.dana, n.luna, n.prov, n.tel, n.cellulare, n.email, p.prof AS descrProf "
          "FROM nomi n LEFT JOIN professioni p ON p.codpro = n.prof WHERE n.dana IS NOT NULL ORDER BY n.cnom",
          {}, [&](const db::Row& r) {
            const QDate nascita = text::fromIso(r.text("dana"));
            if (!nascita.isValid() || nascita == text::noDate()) return true;
            const QDate compleanno = prossimoCompleanno(nascita, da);
            // The next birthday is never before `da`, so only the upper end needs a test.
            if (compleanno > a) return true;
            trovati.push_back(
                {compleanno,
                 {QString(), QString(), text::trim(r.text("cog") + " " + r.text("nom")), r.text("codfis"),
                  r.text("iva"), text::trim(r.text("descrProf")), text::toDisplay(nascita),
                  QString::number(compleanno.year() - nascita.year()), r.text("luna"), r.text("prov"), r.text("tel"),
                  r.text("cellulare"), r.text("email"), compleanno.toString("yyyyMMdd")}});
            return true;
          });
  // Rows arrive in code order, and a stable sort keeps that order within one birthday.
  std::stable_sort(trovati.begin(), trovati.end(),
                   [](const Trovato& x, const Trovato& y) { return x.compleanno < y.compleanno; });
  std::vector<QStringList> out;
  out.reserve(trovati.size());
  for (Trovato& t : trovati) {
    // The number is known only after sorting; `out` holds the rows already numbered, so the first
    // gets 1.
    t.riga[0] = QString::number(out.size() + 1);
    out.push_back(std::move(t.riga));
  }
  return out;
}

}  // namespace clients::lists
