// The period rule and the row filter of the agenda lists, as plain values.
#include <gtest/gtest.h>

#include "agenda/Periodo.h"

namespace agenda {
namespace {

// Checks the date and filter rules as plain functions, without forms or database. applicaPeriodo
// turns a kind and two dates into a whole period, and passoPeriodo moves only a start date, so a
// step is complete once its result goes through applicaPeriodo. mostraRiga decides row by row
// whether a record shows, and the caller hands it the name of the record before.
TEST(Periodo, EachKindFromItsStartDate) {
  struct Caso {
    const char* nome;
    TipoPeriodo tipo;
    QDate da, a, attesoDa, attesoA;
  } casi[] = {
      {"week from a Sunday", TipoPeriodo::Settimane, {2024, 5, 19}, {2024, 5, 19}, {2024, 5, 13}, {2024, 5, 19}},
      {"week from a Monday", TipoPeriodo::Settimane, {2024, 5, 13}, {2024, 1, 1}, {2024, 5, 13}, {2024, 5, 19}},
      {"week across the year", TipoPeriodo::Settimane, {2025, 1, 1}, {2025, 1, 1}, {2024, 12, 30}, {2025, 1, 5}},
      {"seven days across the year", TipoPeriodo::SetteGiorni, {2023, 12, 28}, {2023, 12, 28}, {2023, 12, 28},
       {2024, 1, 3}},
      {"February of a leap year", TipoPeriodo::Mese, {2024, 2, 17}, {2024, 2, 17}, {2024, 2, 1}, {2024, 2, 29}},
      {"February 2100, no leap year", TipoPeriodo::Mese, {2100, 2, 3}, {2100, 2, 3}, {2100, 2, 1}, {2100, 2, 28}},
      {"April", TipoPeriodo::Mese, {2024, 4, 30}, {2024, 4, 30}, {2024, 4, 1}, {2024, 4, 30}},
      {"days keep both dates, an end before the start too", TipoPeriodo::Giorni, {2024, 5, 20}, {2024, 5, 16},
       {2024, 5, 20}, {2024, 5, 16}},
      {"an end typed in a week snaps back", TipoPeriodo::Settimane, {2024, 5, 16}, {2024, 6, 30}, {2024, 5, 13},
       {2024, 5, 19}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    // The given end counts only for Giorni. For the week of Wednesday 01/01/2025 the start goes
    // back two days to 30/12/2024 and the end is six days later, 05/01/2025.
    const std::optional<Periodo> p = applicaPeriodo(c.tipo, c.da, c.a);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->da, c.attesoDa);
    EXPECT_EQ(p->a, c.attesoA);
    // Applied a second time it changes nothing.
    const std::optional<Periodo> ancora = applicaPeriodo(c.tipo, p->da, p->a);
    EXPECT_EQ(ancora->da, p->da);
    EXPECT_EQ(ancora->a, p->a);
  }
}

TEST(Periodo, AnInvalidStartGivesNothing) {
  // A valid end does not help: without a start there is no period, and the caller gets an empty
  // optional that it must test before use.
  EXPECT_FALSE(applicaPeriodo(TipoPeriodo::Settimane, QDate(), QDate(2024, 5, 16)));
  EXPECT_STREQ(kDataInizialeErrata, "Data iniziale errata");
}

TEST(Periodo, StepsMoveTheWholePeriod) {
  // A month forward from 01/01 and back from 01/03 both give the whole of February.
  for (const QDate& da : {QDate(2024, 1, 1), QDate(2024, 3, 1)}) {
    // January steps forward and March back, so both land in February. The end is passed as an
    // invalid date, which a month ignores.
    const int verso = da.month() == 1 ? 1 : -1;
    const std::optional<Periodo> p =
        applicaPeriodo(TipoPeriodo::Mese, passoPeriodo(TipoPeriodo::Mese, da, verso), QDate());
    EXPECT_EQ(p->da, QDate(2024, 2, 1));
    EXPECT_EQ(p->a, QDate(2024, 2, 29));
  }
  EXPECT_EQ(passoPeriodo(TipoPeriodo::Settimane, QDate(2024, 5, 13), -1), QDate(2024, 5, 6));
  EXPECT_EQ(passoPeriodo(TipoPeriodo::SetteGiorni, QDate(2024, 5, 16), 1), QDate(2024, 5, 23));
  // Giorni moves by one day, here over the year's end, while the two seven-day kinds above move by
  // seven.
  EXPECT_EQ(passoPeriodo(TipoPeriodo::Giorni, QDate(2024, 12, 31), 1), QDate(2025, 1, 1));
}

TEST(Periodo, RowFilterByNameAndMandate) {
  // n, m of four records: name only, mandate only, both, neither.
  const qint64 righe[4][2] = {{7, 0}, {0, 5}, {7, 5}, {0, 0}};
  // One string per filter, one digit per record in the order of righe: "0100" for filter 2 shows
  // the mandate-only record alone. Filter 6, past the known ones, shows nothing.
  const char* attesi[] = {"1111", "1000", "0100", "0010", "1110", "1110", "0000"};
  for (int filtro = 0; filtro <= 6; ++filtro) {
    QString visto;
    // The previous name is fixed at -1, which no record has, so no row is hidden here as a repeat.
    for (const auto& r : righe) visto += mostraRiga(filtro, r[0], r[1], -1) ? "1" : "0";
    EXPECT_EQ(visto, attesi[filtro]) << "filter " << filtro;
  }
}

TEST(Periodo, SingleNamesOverAABA) {
  const qint64 nomi[] = {7, 7, 8, 7, 0};
  QList<qint64> visti;
  qint64 p = -1;
  for (qint64 n : nomi) {
    if (mostraRiga(kNomiSingoli, n, 0, p)) visti << n;
    // Updated for hidden records too, so each name is compared with its direct neighbour: the
    // second 7 is dropped, the one after 8 shows again. The last record differs from 7 but has
    // neither name nor mandate, so it stays out.
    p = n;
  }
  EXPECT_EQ(visti, (QList<qint64>{7, 8, 7}));
}

TEST(Periodo, NoAppointmentTexts) {
  // Equal dates give the single-day wording, different ones the range.
  EXPECT_EQ(testoNessunAppuntamento({2024, 5, 16}, {2024, 5, 16}), "Nessun appuntamento memorizzato in data 16/05/2024");
  EXPECT_EQ(testoNessunAppuntamento({2024, 5, 13}, {2024, 5, 19}),
            "Nessun appuntamento memorizzato dal 13/05/2024 al 19/05/2024");
}

}  // namespace
}  // namespace agenda
