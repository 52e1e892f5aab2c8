// The phone book print: its lines and pages as rows of the staging table, from the list.
#include "clients/lists/Rubrica.h"
#include "platform/report/Report.h"
#include "shell/Oggi.h"
#include "shell/Preview.h"
#include "tests/client_lists/Fixture.h"

namespace listetest {
namespace {

using clients::lists::RigaStagruppo;
using clients::lists::VoceRubrica;

VoceRubrica conTelefono(const QString& nome) { return {"Sig.", nome, "Roma", "06 1", " ", " ", " "}; }
std::vector<VoceRubrica> molte(const QString& lettera, int quante) {
  std::vector<VoceRubrica> v;
  for (int i = 0; i < quante; ++i) v.push_back(conTelefono(lettera + QString("nome %1").arg(i)));
  return v;
}
QStringList righe(const std::vector<RigaStagruppo>& r, int pagina) {
  QStringList out;
  for (const RigaStagruppo& x : r)
    if (x.nugru == pagina) out << x.rigo;
  return out;
}
int pagine(const std::vector<RigaStagruppo>& r) { return r.empty() ? 0 : r.back().nugru + 1; }

TEST(StampaRubrica, LettersHeadingsAndNameLines) {
  const QString titoloA = clients::lists::titoloLettera("A");
  EXPECT_EQ(titoloA, QString(30, '-') + " Rubrica telefonica  Lettera  A " + QString(30, '-'));
  EXPECT_EQ(titoloA.size(), 92);
  EXPECT_EQ(clients::lists::intestazioneColonne().size(), 104);
  EXPECT_TRUE(clients::lists::intestazioneColonne().startsWith("Prof.            Cognome e nome         "));

  // Three names under A, a telephone each: rows 0 to 7, all on page 0.
  const auto r = clients::lists::righeRubrica("INTESTAZIONE",
                                              {conTelefono("Abate Luca"), conTelefono("Alfa"), conTelefono("Azzi")}, true);
  ASSERT_EQ(r.size(), 8u);
  EXPECT_EQ(righe(r, 0), (QStringList{"INTESTAZIONE", titoloA, clients::lists::intestazioneColonne(), " ",
                                      clients::lists::rigaNome1(conTelefono("Abate Luca")),
                                      clients::lists::rigaNome1(conTelefono("Alfa")),
                                      clients::lists::rigaNome1(conTelefono("Azzi")), " "}));
  for (size_t i = 0; i < r.size(); ++i) EXPECT_EQ(r[i].nuri, static_cast<int>(i));

  // Fields cut and placed at fixed columns; the second line from position 62 and 93.
  const VoceRubrica lunga{"Ingegnere", QString(40, 'n'), "Reggio Calabria e", QString(35, '1'), QString(35, '2'),
                          "333 1", "a@b.it"};
  const QString l1 = clients::lists::rigaNome1(lunga);
  EXPECT_EQ(l1.size(), 122);
  EXPECT_EQ(l1.mid(0, 9), "Ingegner ");
  EXPECT_EQ(l1.mid(9, 36), QString(35, 'n') + " ");
  EXPECT_EQ(l1.mid(45, 16), "Reggio Calabria ");
  EXPECT_EQ(l1.mid(61, 31), QString(30, '1') + " ");
  EXPECT_EQ(l1.mid(92), QString(30, '2'));
  EXPECT_EQ(clients::lists::rigaNome2(lunga), QString(61, ' ') + "333 1" + QString(26, ' ') + "a@b.it");
  // An e-mail only: both lines; no contact at all: no line, the letter's headings all the same.
  const VoceRubrica email{" ", "Bruno Leo", "", " ", " ", " ", "b@c.it"};
  const VoceRubrica nessuno{" ", "Conti Eva", "", " ", " ", " ", " "};
  const auto r2 = clients::lists::righeRubrica("I", {email, nessuno}, true);
  EXPECT_EQ(righe(r2, 0).mid(4), (QStringList{clients::lists::rigaNome1(email), clients::lists::rigaNome2(email), " ",
                                              clients::lists::titoloLettera("C"), clients::lists::intestazioneColonne(),
                                              " ", " "}));
  EXPECT_EQ(clients::lists::rigaNome2(email).indexOf("b@c.it"), 92);
}

TEST(StampaRubrica, InContinuoAndSaltoPagina) {
  const std::vector<VoceRubrica> voci{conTelefono("Abate"), conTelefono("Bruno")};
  const auto continuo = clients::lists::righeRubrica("I", voci, true);
  EXPECT_EQ(pagine(continuo), 1);
  EXPECT_EQ(continuo[5].rigo, " ");  // the blank line between A and B
  EXPECT_EQ(continuo[6].rigo, clients::lists::titoloLettera("B"));
  const auto salto = clients::lists::righeRubrica("I", voci, false);
  ASSERT_EQ(pagine(salto), 2);
  EXPECT_EQ(righe(salto, 1).first(), clients::lists::titoloLettera("B"));
  EXPECT_EQ(righe(salto, 0).size(), 5);

  // A small letter is a letter of its own, and the capital starts again after it.
  const auto piccola = clients::lists::righeRubrica(
      "I", {conTelefono("Abate"), conTelefono("abete"), conTelefono("Azzi")}, true);
  QStringList titoli;
  for (const auto& x : piccola)
    if (x.rigo.startsWith("---")) titoli << x.rigo.mid(60, 1);
  EXPECT_EQ(titoli, (QStringList{"A", "a", "A"}));
}

TEST(StampaRubrica, FiftyLinesAPage) {
  // 60 names: the row bringing the count to 50 ends page 0; page 1 repeats the headings.
  const auto r = clients::lists::righeRubrica("I", molte("A", 60), true);
  EXPECT_EQ(righe(r, 0).size(), 50);
  EXPECT_EQ(righe(r, 0).last(), clients::lists::rigaNome1(conTelefono("Anome 45")));
  EXPECT_EQ(righe(r, 1).mid(0, 4), (QStringList{clients::lists::titoloLettera("A"), clients::lists::intestazioneColonne(),
                                                " ", clients::lists::rigaNome1(conTelefono("Anome 46"))}));
  // 45 names: the closing blank line is the 50th: one more page with the headings alone.
  const auto esatta = clients::lists::righeRubrica("I", molte("A", 45), true);
  ASSERT_EQ(pagine(esatta), 2);
  EXPECT_EQ(righe(esatta, 0).last(), " ");
  EXPECT_EQ(righe(esatta, 1), (QStringList{clients::lists::titoloLettera("A"), clients::lists::intestazioneColonne(), " "}));
  // "In continuo", the blank line before a new letter as the 50th: the next page opens with
  // the headings twice, both of the new letter.
  std::vector<VoceRubrica> voci = molte("A", 45);
  voci.push_back(conTelefono("Bruno"));
  const auto doppia = clients::lists::righeRubrica("I", voci, true);
  EXPECT_EQ(righe(doppia, 1).mid(0, 6),
            (QStringList{clients::lists::titoloLettera("B"), clients::lists::intestazioneColonne(), " ",
                         clients::lists::titoloLettera("B"), clients::lists::intestazioneColonne(), " "}));
  // An empty list: the letterhead and the closing blank line.
  const auto vuota = clients::lists::righeRubrica("I", {}, true);
  ASSERT_EQ(vuota.size(), 2u);
  EXPECT_EQ(vuota[1].rigo, " ");
}

TEST(StampaRubrica, TheLetterhead) {
  const QDate d(2024, 3, 5);
  EXPECT_EQ(clients::lists::intestazioneRubrica(" Rossi ", "", "Roma", d),
            "Rossi" + QString(55, ' ') + QString(24, ' ') + "Roma,  05/03/2024");
  EXPECT_EQ(clients::lists::intestazioneRubrica("Rossi", "Mario", "", d).left(13), "Rossi  Mario ");
  const QString lungo = clients::lists::intestazioneRubrica(QString(60, 'x'), "", "Pisa", d);
  EXPECT_EQ(lungo.left(60), QString(59, 'x') + " ");
  EXPECT_EQ(lungo.size(), 97 + 4);
}

class Stampa : public Liste {};

TEST_F(Stampa, TwoPrintsFromThePhoneBook) {
  shell::impostaOggi(QDate(2024, 3, 5));
  nome(1, "Abate", "Luca", [](sample::Nome& n) {
    n.tel = "06 1";
    n.citta = "Roma";
  });
  nome(2, "Bruno", "Leo", [](sample::Nome& n) { n.tel = "06 2"; });
  QWidget* f = forms::show("Rubrica");
  premi(f, "a");
  premi(f, "SSCommand3");  // "Salto pagina"
  ASSERT_TRUE(forms::loaded("Viewer"));
  EXPECT_EQ(rapporti().scalar("SELECT count(*) FROM stagruppo").toInt(), 6);
  premi(f, "b");
  testsupport::control<QAbstractButton>(f, "tista_1")->click();
  premi(f, "SSCommand3");
  const auto r = rapporti().query("SELECT rigo, nugru, nuri FROM stagruppo ORDER BY nuri");
  ASSERT_EQ(r.size(), 6u);
  EXPECT_EQ(r[0].integer("nuri"), 0);
  EXPECT_EQ(r[0].text("rigo"), clients::lists::intestazioneRubrica("Abate", "Luca", "Roma", QDate(2024, 3, 5)));
  EXPECT_TRUE(r[4].text("rigo").contains("Bruno Leo"));
  const auto doc = shell::preparaReport("Car08n");
  ASSERT_TRUE(doc);
  const QString testo = report::toText(*doc);
  EXPECT_TRUE(testo.startsWith("=== Pagina 1 di 1 ===\n")) << testo.toStdString();
  EXPECT_TRUE(testo.contains("Abate  Luca")) << testo.toStdString();
  EXPECT_TRUE(testo.contains("Lettera  B")) << testo.toStdString();
}

}  // namespace
}  // namespace listetest
