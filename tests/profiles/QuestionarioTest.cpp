// The questionnaire's rules as plain functions: decoding a group, the one-ticked rule and the
// appropriateness test with the figures worked out by hand.
#include <gtest/gtest.h>

#include "allocation/Appropriatezza.h"
#include "allocation/Questionario.h"

using namespace allocation;

TEST(Questionario, GroupsBoxesAndMarksAreNamedAsTheFormNamesThem) {
  EXPECT_EQ(gruppi().size(), 39u);
  EXPECT_EQ(nomeCasella(0, 0), "chkTip1TS_A_0");
  EXPECT_EQ(gruppo(gruppoEsperienza(15)).nome, "Conoscenza_B");
  EXPECT_EQ(gruppo(gAffermazione).etichetta, "lblErrSituazFin_A");
  EXPECT_EQ(gruppo(gProventi).etichetta, "lblErrSituazFin_B");
  EXPECT_EQ(gruppo(gOrizzTemp).caselle, 3);
  EXPECT_EQ(gruppo(gProprietario).testi, QStringList({"No", "Sì"}));
  EXPECT_EQ(gruppo(gLivIstr).testi, QStringList({"Sì", "No"}));
  EXPECT_EQ(indiceGruppo("informazioni"), gInformazioni);
  EXPECT_EQ(dichiarazioneRifiuto().size(), 1500);
  EXPECT_TRUE(dichiarazioneRifiuto().startsWith("Dichiaro di non voler fornire le informazioni richieste"));
}

TEST(Questionario, DecodeAnswerIsValidOnlyWithExactlyOneTickedBox) {
  struct Caso {
    long b[4];
    bool valida;
    int indice;
  } casi[] = {
      {{0, 0, 0, 0}, false, 0}, {{1, 0, 0, 0}, true, 0}, {{0, 1, 0, 0}, true, 1}, {{0, 0, 1, 0}, true, 2},
      {{0, 0, 0, 1}, true, 3},  {{1, 1, 0, 0}, false, 0}, {{0, 1, 1, 1}, false, 0},
  };
  for (const Caso& c : casi) {
    const Decodifica d = decodeAnswer(c.b[0], c.b[1], c.b[2], c.b[3]);
    EXPECT_EQ(d.valida, c.valida) << c.b[0] << c.b[1] << c.b[2] << c.b[3];
    EXPECT_EQ(d.indice, c.indice) << c.b[0] << c.b[1] << c.b[2] << c.b[3];
  }
}

TEST(Questionario, OneTickedBoxPerGroup) {
  StatoGruppo g(4);
  EXPECT_EQ(g.clic(0, true), -1);
  EXPECT_EQ(g.clic(2, true), 0);  // box 0 must be unticked
  EXPECT_EQ(g.stato(), std::vector<int>({0, 0, 1, 0}));
  EXPECT_EQ(g.clic(2, false), -1);  // the ticked box clicked: no answer left
  EXPECT_EQ(g.stato(), std::vector<int>({0, 0, 0, 0}));
  g.carica(3);                       // a loaded answer: ticking its box again changes nothing
  EXPECT_EQ(g.clic(3, true), -1);
  EXPECT_EQ(g.stato(), std::vector<int>({0, 0, 0, 1}));
  g.carica(-1);
  EXPECT_EQ(g.stato(), std::vector<int>({0, 0, 0, 0}));
}

namespace {

Risposte ogniRiga(int conoscenza, int esperienza, int livIstr, int attEcon, int affermazione) {
  Risposte r = risposteVuote();
  for (int riga = 1; riga <= kRigheProdotto; ++riga) {
    r[gruppoConoscenza(riga)] = conoscenza;
    r[gruppoEsperienza(riga)] = esperienza;
  }
  r[gLivIstr] = livIstr;
  r[gAttEcon] = attEcon;
  r[gAffermazione] = affermazione;
  return r;
}

QString segni(const EsitoAppropriatezza& e) {
  QString s;
  for (bool no : e.nonAdeguato) s += no ? 'N' : 'A';
  return s;
}

}  // namespace

TEST(Appropriatezza, ScoresAndThresholdsOfEveryRow) {
  struct Caso {
    const char* nome;
    Risposte risposte;
    const char* segni;
    int nonAdeguati;
  } casi[] = {
      // 3 + 4.5 + 0.25 + 0.5 = 8.25
      {"8.25", ogniRiga(3, 3, 0, 1, 0), "AAAAAAAAAAAAAAA", 0},
      // 0: only the first three rows
      {"0", ogniRiga(0, 0, 1, 1, 1), "AAANNNNNNNNNNNN", 12},
      // 2 + 1.5 + 0.25 = 3.75: rows 11 (4), 12 (6) and 13 (6.5) not appropriate
      {"3.75", ogniRiga(2, 1, 0, 1, 1), "AAAAAAAAAANNNAA", 3},
      // a refused profile: every answer -1, every score -2.5
      {"rifiuto", risposteVuote(), "NNNNNNNNNNNNNNN", 15},
      // 1.5 + 0.5 + 0.5 = 2.5: rows 5 and 6 just appropriate, row 7 not
      {"2.5", ogniRiga(0, 1, 0, 0, 0), "AAAAAANNNNNNNNA", 8},
  };
  for (const Caso& c : casi) {
    const EsitoAppropriatezza e = verificaAppropriatezza(c.risposte);
    EXPECT_EQ(segni(e).toStdString(), c.segni) << c.nome;
    EXPECT_EQ(e.nonAdeguati, c.nonAdeguati) << c.nome;
  }
}

TEST(Appropriatezza, SharesAndTypesOutsideTheTable) {
  // Knowledge "A" with experience "0" and no extras scores 3: "Azioni" (10) is not appropriate.
  InputAppropriatezza azioni{3, 0, 0, 0, 10};
  EXPECT_DOUBLE_EQ(punteggioAppropriatezza(azioni), 3.0);
  EXPECT_TRUE(tipoProdottoNonAdeguato(azioni));
  // The weight 1.5 is the experience's: knowledge "N" and experience ">6" is 4.5.
  EXPECT_DOUBLE_EQ(punteggioAppropriatezza({0, 3, 0, 0, 1}), 4.5);
  // Hedge funds take the threshold of types 7 to 10.
  EXPECT_FALSE(tipoProdottoNonAdeguato({2, 1, 0, 0, 14}));  // 3.5
  EXPECT_TRUE(tipoProdottoNonAdeguato({2, 1, 0, 0, 11}));   // 3.5 <= 3.99
  for (int tipo : {0, 16, -1}) EXPECT_TRUE(tipoProdottoNonAdeguato({3, 3, 0.5, 0.5, tipo})) << tipo;
}
