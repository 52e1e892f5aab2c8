/*
 * Checks the tax code in both directions: from a person's data to the sixteen characters, and from
 * characters 7 to 15 back to birth date, sex and birthplace. The letter rules and the check
 * character are tested alone first, then a table of people goes through calculation and decoding
 * in one pass. The tests that look up a birthplace need the database of municipalities, so they
 * create the office fixture before calling the decoder. Today's date is passed in as a fixed
 * value, because the century of a two-digit year depends on it.
 */
#include <gtest/gtest.h>

#include "clients/CodiceFiscale.h"
#include "clients/Comuni.h"
#include "clients/State.h"
#include "tests/clients/Fixture.h"

using namespace clients;

namespace {

struct Persona {
  const char* cognome;
  const char* nome;
  const char* sesso;
  QDate nascita;
  const char* luogo;      // the birthplace's code of the tax code
  const char* codice;     // worked out by hand from the published rule
  const char* comune;     // what the decoder shows for the birthplace
};

// Men and women, short and long names, every month letter, born in Italy and abroad.
const Persona kPersone[] = {
    {"ROSSI", "MARIO", "M", {1980, 1, 1}, "H501", "RSSMRA80A01H501U", "Roma (RM)"},
    {"ROSSI", "MARIA", "F", {1980, 1, 1}, "H501", "RSSMRA80A41H501Y", "Roma (RM)"},
    {"BIANCHI", "GIANFRANCO", "M", {1975, 2, 15}, "F205", "BNCGFR75B15F205J", "Milano (MI)"},
    {"D'ANGELO", "ANNA", "F", {1962, 3, 5}, "F839", "DNGNNA62C45F839Z", "Napoli (NA)"},
    {"FO", "EA", "M", {1990, 4, 30}, "L219", "FOXEAX90D30L219U", "Torino (TO)"},
    {"O", "WX", "f", {2005, 5, 9}, "D612", "OXXWXX05E49D612L", "Firenze (FI)"},
    {"NICCOLAI", "NICCOL\xc3\x92", "M", {1948, 6, 12}, "G273", "NCCNCL48H12G273R", "Palermo (PA)"},
    {"DE LUCA", "GIULIA MARIA", "F", {1999, 7, 31}, "A944", "DLCGMR99L71A944J", "Bologna (BO)"},
    {"XU", "AI", "F", {2010, 8, 15}, "Z210", "XUXAIX10M55Z210Y", "CINA (EE)"},
    {"M\xc3\x9cLLER", "HANS", "M", {1971, 9, 1}, "Z112", "MLLHNS71P01Z112A", "GERMANIA (EE)"},
    {"LI", "YU", "m", {1955, 10, 10}, "h501", "LIXYUX55R10H501S", "Roma (RM)"},
    {"ZANZI", "KEVIN", "X", {2001, 11, 20}, "L736", "ZNZKVN01S20L736Z", "Venezia (VE)"},
    {"AI", "O", "F", {1966, 12, 29}, "C351", "AIXOXX66T69C351Q", "Catania (CT)"},
};

// Foreign states are rows a user adds with their code of the tax code.
void aggiungiStatiEsteri() {
  // The empty first field lets the insertion assign a numeric code. The last field is the one the
  // decoder searches, so without these rows the people born under Z210 and Z112 would have no
  // birthplace.
  inserisciComune({QString(), "CINA", "EE", QString(), "00", "000000", "Z210"});
  inserisciComune({QString(), "GERMANIA", "EE", QString(), "00", "000000", "Z112"});
}

}  // namespace

// The flag matters only from four consonants up: GIANFRANCO as a name takes the first, third and
// fourth (GFR), as a surname the first three (GNF). Vowels follow when consonants run out, then X,
// as in FO to FOX. Small letters count as nothing, so "rossi" gives XXX and capitals have to be
// made before this call.
TEST(CodiceFiscale, LettersOfSurnamesAndNames) {
  struct Caso {
    const char* testo;
    bool nome;
    const char* attese;
  } casi[] = {
      {"GIANFRANCO", true, "GFR"}, {"GIANFRANCO", false, "GNF"}, {"ANNA", true, "NNA"},   {"FO", false, "FOX"},
      {"EA", true, "EAX"},         {"AIA", false, "AIA"},        {"O", false, "OXX"},     {"WX", true, "WXX"},
      {" ' '", false, "XXX"},      {"D'ANGELO", false, "DNG"},   {"MARCO", true, "MRC"},  {"rossi", false, "XXX"},
      {"JACKY", false, "JCK"},     {"KEVIN", true, "KVN"},       {"BUONOCORE", false, "BNC"},
  };
  for (const Caso& c : casi)
    EXPECT_EQ(letterePersona(QString::fromUtf8(c.testo), c.nome), c.attese) << c.testo << (c.nome ? " (nome)" : "");
}

TEST(CodiceFiscale, CheckCharacter) {
  EXPECT_EQ(carattereControllo("RSSMRA80A01H501"), "U");
  EXPECT_EQ(carattereControllo("RSSMRA80A41H501"), "Y");
  EXPECT_EQ(carattereControllo("BNCGFR75B15F205"), "J");
  // Characters other than digits and capitals add nothing, as "B" in an odd position does.
  EXPECT_EQ(carattereControllo("AAAAAAAAAAAAAA-"), carattereControllo("AAAAAAAAAAAAAAB"));
  EXPECT_NE(carattereControllo("AAAAAAAAAAAAAA-"), carattereControllo("AAAAAAAAAAAAAAA"));
}

TEST(CodiceFiscale, TableOfPeopleAndTheDecoderRoundTrip) {
  clientstest::Ufficio u;
  aggiungiStatiEsteri();
  for (const Persona& p : kPersone) {
    const QString cf = calcolaCodiceFiscale(p.cognome, QString::fromUtf8(p.nome), p.sesso, p.nascita, p.luogo);
    EXPECT_EQ(cf, p.codice) << p.cognome << " " << p.nome;

    // Characters 7 to 11 hold year, month letter and day, 12 to 15 the birthplace.
    // RSSMRA80A41H501Y splits into "80A41" and "H501", where day 41 means a woman born on the 1st.
    const auto d = decodificaCodiceFiscale(cf.mid(6, 5), cf.mid(11, 4), QDate(2025, 6, 1));
    // Anything but F or f counts as a man, including the "X" in the table.
    const bool donna = QString(p.sesso).toUpper() == "F";
    // The decoder shows a man's day with two digits as it stands in the code, and a woman's as the
    // plain number left after taking away 40: "01/Gennaio/1980" for Mario, "1/Gennaio/1980" for
    // Maria.
    const QString giorno = donna ? QString::number(p.nascita.day()) : QString("%1").arg(p.nascita.day(), 2, 10, QChar('0'));
    EXPECT_TRUE(d.caratteri7_11Validi);
    EXPECT_TRUE(d.luogoTrovato) << p.codice;
    EXPECT_EQ(d.luogo, p.comune);
    EXPECT_EQ(d.data, giorno + "/" + state().nomiMesi[p.nascita.month() - 1] + "/" + QString::number(p.nascita.year()));
    EXPECT_EQ(d.sesso, donna ? "Femminile" : "Maschile");
  }
}

TEST(CodiceFiscale, UnknownBirthplaceGivesFifteenCharactersWithoutCheck) {
  clientstest::Ufficio u;
  // Four blanks stand where the birthplace would be, so the result has 11 + 4 = 15 characters and
  // callers can tell it from a complete code by its length.
  EXPECT_EQ(calcolaCodiceFiscale("ROSSI", "MARIO", "M", {1980, 1, 1}, "Z999"), "RSSMRA80A01    ");
  // A municipality whose code of the tax code is "0000" has none.
  inserisciComune({QString(), "BORGO NUOVO", "RM", QString(), "12", "000000", "0000"});
  // "0000" is read back as an empty code, which the calculation then treats like the unknown Z999
  // above.
  EXPECT_EQ(codiceCatastale("BORGO NUOVO"), "");
  EXPECT_EQ(calcolaCodiceFiscale("ROSSI", "MARIO", "M", {1980, 1, 1}, codiceCatastale("BORGO NUOVO")),
            "RSSMRA80A01    ");
}

TEST(CodiceFiscale, DecoderReadsTheYearAgainstTodayAndTheBirthplaceByItsTaxCode) {
  clientstest::Ufficio u;
  // Only the year is compared with today. "25T31" becomes 31 December 2025 although that day is
  // still to come, while 26 is past the current year and becomes 1926.
  const QDate oggi(2025, 6, 1);
  struct Caso {
    const char* anno;
    const char* data;
    const char* sesso;
  } casi[] = {
      {"85A05", "05/Gennaio/1985", "Maschile"}, {"85A45", "5/Gennaio/1985", "Femminile"},
      {"07M41", "1/Agosto/2007", "Femminile"},  {"08M41", "1/Agosto/2008", "Femminile"},
      {"25T31", "31/Dicembre/2025", "Maschile"}, {"26T31", "31/Dicembre/1926", "Maschile"},
      {"85X05", "05/--/1985", "Maschile"},
  };
  for (const Caso& c : casi) {
    // In the "85X05" case an unknown month letter leaves "--" in the date, but day, year and sex
    // are still read.
    const auto d = decodificaCodiceFiscale(c.anno, "H501", oggi);
    EXPECT_EQ(d.data, c.data) << c.anno;
    EXPECT_EQ(d.sesso, c.sesso) << c.anno;
    EXPECT_EQ(d.luogo, "Roma (RM)");
  }
  const auto x = decodificaCodiceFiscale("XXXXX", "XXXX", oggi);
  EXPECT_FALSE(x.caratteri7_11Validi);
  EXPECT_FALSE(x.luogoTrovato);
  // Each part that can't be read has its own dashes, so the text keeps its three lines even when
  // nothing is valid.
  EXPECT_EQ(x.testo(), "Nato a : ----\n\nIl : --\n\nSesso : --\n");
  EXPECT_FALSE(decodificaCodiceFiscale("85AX5", "H501", oggi).caratteri7_11Validi);

  // A municipality added by a user has a numeric codcomu: it is found by the code of its tax code.
  inserisciComune({QString(), "VILLAGGIO", "RM", QString(), "12", "000000", "M999"});
  EXPECT_EQ(decodificaCodiceFiscale("85A05", "M999", oggi).luogo, "VILLAGGIO (RM)");
  // "0001" is the numeric code this row was given on insertion. The decoder must not find it by
  // that number, only by M999.
  EXPECT_FALSE(decodificaCodiceFiscale("85A05", "0001", oggi).luogoTrovato);
}
