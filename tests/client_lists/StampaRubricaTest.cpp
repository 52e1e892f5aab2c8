// The phone book print: its lines and pages as rows of the staging table, from the list.
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <tuple>

#include "clients/lists/Rubrica.h"
#include "platform/report/Report.h"
#include "shell/Oggi.h"
#include "shell/Parametri.h"
#include "shell/Preview.h"
#include "shell/forms/Viewer.h"
#include "tests/client_lists/Fixture.h"
#include "tests/reports/Helpers.h"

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
QString riga1(const VoceRubrica& v) { return clients::lists::righeNome1(v).value(0); }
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
  const auto r = clients::lists::righeRubrica({"INTESTAZIONE"},
                                              {conTelefono("Abate Luca"), conTelefono("Alfa"), conTelefono("Azzi")}, true);
  ASSERT_EQ(r.size(), 8u);
  EXPECT_EQ(righe(r, 0), (QStringList{"INTESTAZIONE", titoloA, clients::lists::intestazioneColonne(), " ",
                                      riga1(conTelefono("Abate Luca")), riga1(conTelefono("Alfa")),
                                      riga1(conTelefono("Azzi")), " "}));
  for (size_t i = 0; i < r.size(); ++i) EXPECT_EQ(r[i].nuri, static_cast<int>(i));

  // Fields at fixed columns, each whole: what its column cannot hold goes on in the rows below,
  // broken at a blank where there is one; the second line from position 62 and 93.
  const VoceRubrica corta{"Sig.", "Abate Luca", "Roma", "06 1", " ", "333 1", "a@b.it"};
  EXPECT_EQ(clients::lists::righeNome1(corta),
            QStringList{"Sig.     Abate Luca" + QString(26, ' ') + "Roma" + QString(12, ' ') + "06 1" + QString(27, ' ') + " "});
  EXPECT_EQ(clients::lists::righeNome2(corta), QStringList{QString(61, ' ') + "333 1" + QString(26, ' ') + "a@b.it"});
  const VoceRubrica lunga{"Ingegnere", QString(40, 'n'), "Reggio Calabria e", QString(35, '1'), QString(35, '2'),
                          "333 1", QString(45, 'e')};
  const QStringList l1 = clients::lists::righeNome1(lunga);
  ASSERT_EQ(l1.size(), 2);
  EXPECT_EQ(l1[0], "Ingegner " + QString(35, 'n') + " Reggio Calabria " + QString(30, '1') + " " + QString(30, '2'));
  EXPECT_EQ(l1[0].size(), 122);
  EXPECT_EQ(l1[1], "e" + QString(8, ' ') + QString(5, 'n') + QString(31, ' ') + "e" + QString(15, ' ') +
                       QString(5, '1') + QString(26, ' ') + QString(5, '2'));
  EXPECT_EQ(clients::lists::righeNome2(lunga),
            (QStringList{QString(61, ' ') + "333 1" + QString(26, ' ') + QString(30, 'e'), QString(92, ' ') + QString(15, 'e')}));
  EXPECT_EQ(clients::lists::aCapo("Reggio Calabria e", 15), (QStringList{"Reggio Calabria", "e"}));
  EXPECT_EQ(clients::lists::aCapo("DE LA ROSA MARIA", 8), (QStringList{"DE LA", "ROSA", "MARIA"}));
  EXPECT_EQ(clients::lists::aCapo(" ", 8), QStringList{" "});
  // An e-mail only: both lines; no contact at all: no line, and no headings for its letter.
  const VoceRubrica email{" ", "Bruno Leo", "", " ", " ", " ", "b@c.it"};
  const VoceRubrica nessuno{" ", "Conti Eva", "", " ", " ", " ", " "};
  const auto r2 = clients::lists::righeRubrica({"I"}, {email, nessuno}, true);
  EXPECT_EQ(righe(r2, 0).mid(4), (QStringList{riga1(email), clients::lists::righeNome2(email).value(0), " "}));
  EXPECT_EQ(clients::lists::righeNome2(email).value(0).indexOf("b@c.it"), 92);
}

TEST(StampaRubrica, InContinuoAndSaltoPagina) {
  const std::vector<VoceRubrica> voci{conTelefono("Abate"), conTelefono("Bruno")};
  const auto continuo = clients::lists::righeRubrica({"I"}, voci, true);
  EXPECT_EQ(pagine(continuo), 1);
  EXPECT_EQ(continuo[5].rigo, " ");  // the blank line between A and B
  EXPECT_EQ(continuo[6].rigo, clients::lists::titoloLettera("B"));
  const auto salto = clients::lists::righeRubrica({"I"}, voci, false);
  ASSERT_EQ(pagine(salto), 2);
  EXPECT_EQ(righe(salto, 1).first(), clients::lists::titoloLettera("B"));
  EXPECT_EQ(righe(salto, 0).size(), 5);

  // A small letter is a letter of its own, and the capital starts again after it.
  const auto piccola = clients::lists::righeRubrica(
      {"I"}, {conTelefono("Abate"), conTelefono("abete"), conTelefono("Azzi")}, true);
  QStringList titoli;
  for (const auto& x : piccola)
    if (x.rigo.startsWith("---")) titoli << x.rigo.mid(60, 1);
  EXPECT_EQ(titoli, (QStringList{"A", "a", "A"}));
}

TEST(StampaRubrica, FiftyLinesAPage) {
  // 60 names: the row bringing the count to 50 ends page 0; page 1 repeats the headings.
  const auto r = clients::lists::righeRubrica({"I"}, molte("A", 60), true);
  EXPECT_EQ(righe(r, 0).size(), 50);
  EXPECT_EQ(righe(r, 0).last(), riga1(conTelefono("Anome 45")));
  EXPECT_EQ(righe(r, 1).mid(0, 4), (QStringList{clients::lists::titoloLettera("A"), clients::lists::intestazioneColonne(),
                                                " ", riga1(conTelefono("Anome 46"))}));
  // 45 names: the closing blank line is the 50th, and the list ends there: no page of headings.
  const auto esatta = clients::lists::righeRubrica({"I"}, molte("A", 45), true);
  ASSERT_EQ(pagine(esatta), 1);
  EXPECT_EQ(righe(esatta, 0).size(), 50);
  EXPECT_EQ(righe(esatta, 0).last(), " ");
  // 46 names fill page 0: the closing blank line has no room there, and takes no page of its own.
  const auto piena = clients::lists::righeRubrica({"I"}, molte("A", 46), true);
  ASSERT_EQ(pagine(piena), 1);
  EXPECT_EQ(righe(piena, 0).last(), riga1(conTelefono("Anome 45")));
  // "In continuo", a new letter whose headings and first name do not fit: they begin the next
  // page, once, without the blank line before them.
  std::vector<VoceRubrica> voci = molte("A", 45);
  voci.push_back(conTelefono("Bruno"));
  const auto doppia = clients::lists::righeRubrica({"I"}, voci, true);
  EXPECT_EQ(righe(doppia, 0).size(), 49);
  EXPECT_EQ(righe(doppia, 1), (QStringList{clients::lists::titoloLettera("B"), clients::lists::intestazioneColonne(),
                                           " ", riga1(conTelefono("Bruno")), " "}));
  // A name's rows over a page's end: the next page repeats the headings before its next row.
  voci = molte("A", 45);
  voci.push_back({"Sig.", "Anna", "Roma", "06 1", " ", " ", QString(45, 'e')});
  const auto spezzata = clients::lists::righeRubrica({"I"}, voci, true);
  EXPECT_EQ(righe(spezzata, 0).size(), 50);
  EXPECT_EQ(righe(spezzata, 1).mid(0, 4), (QStringList{clients::lists::titoloLettera("A"), clients::lists::intestazioneColonne(),
                                                       " ", QString(92, ' ') + QString(30, 'e')}));
  EXPECT_EQ(righe(spezzata, 1).value(4), QString(92, ' ') + QString(15, 'e'));
  // "Salto pagina", a letter whose names all lack contacts: no page for it.
  const auto salto = clients::lists::righeRubrica(
      {"I"}, {conTelefono("Abate"), {" ", "Bruno", "", " ", " ", " ", " "}, conTelefono("Conti")}, false);
  ASSERT_EQ(pagine(salto), 2);
  EXPECT_EQ(righe(salto, 1).first(), clients::lists::titoloLettera("C"));
  // An empty list: the letterhead and the closing blank line.
  const auto vuota = clients::lists::righeRubrica({"I"}, {}, true);
  ASSERT_EQ(vuota.size(), 2u);
  EXPECT_EQ(vuota[1].rigo, " ");
}

// The office's letterhead: the prints' heading lines, the date closing the first at column 122.
TEST(StampaRubrica, TheLetterhead) {
  const QDate d(2024, 3, 5);
  using clients::lists::intestazioneRubrica;
  EXPECT_EQ(intestazioneRubrica({"Studio Rossi", "", "Via Roma 1  "}, "Studio", d),
            (QStringList{"Studio Rossi" + QString(100, ' ') + "05/03/2024", "Via Roma 1"}));
  EXPECT_EQ(intestazioneRubrica({"", " ", ""}, "Studio Prova", d),
            QStringList{"Studio Prova" + QString(100, ' ') + "05/03/2024"});
  EXPECT_EQ(intestazioneRubrica({}, "", d), QStringList{QString(112, ' ') + "05/03/2024"});
  // A line that leaves no room for the date keeps it whole; the date goes on a line of its own.
  EXPECT_EQ(intestazioneRubrica({QString(115, 'x'), "Via Roma 1"}, "", d),
            (QStringList{QString(115, 'x'), QString(112, ' ') + "05/03/2024", "Via Roma 1"}));
  EXPECT_EQ(intestazioneRubrica({QString(111, 'x')}, "", d), QStringList{QString(111, 'x') + " 05/03/2024"});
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
  EXPECT_EQ(r[0].text("rigo"), "Studio Prova" + QString(100, ' ') + "05/03/2024");  // the office's name
  EXPECT_TRUE(r[4].text("rigo").contains("Bruno Leo"));
  const auto doc = shell::preparaReport("Car08n");
  ASSERT_TRUE(doc);
  const QString testo = report::toText(*doc);
  EXPECT_TRUE(testo.startsWith("=== Pagina 1 di 1 ===\n")) << testo.toStdString();
  EXPECT_TRUE(testo.contains("Studio Prova")) << testo.toStdString();
  EXPECT_TRUE(testo.contains("Lettera  B")) << testo.toStdString();
}

}  // namespace
// The print as the advisor gets it, its PDF read back by pdftotext: under the office's letterhead
// (the heading lines of the prints, as the other prints take them), an e-mail of 60 characters
// whole in its column, and only pages that hold names: a letter whose names all lack contacts
// gets no page of headings.
TEST_F(Stampa, ThePdfHasTheOfficesLetterheadEveryTextWholeAndNoPageWithoutNames) {
  shell::impostaOggi(QDate(2024, 3, 5));
  shell::RigheStampa righe = shell::righeStampa();
  righe[0] = "Studio Esempio di Consulenza Finanziaria";
  righe[1] = "Via Roma 1 - 20100 Milano";
  righe[2] = "";
  ASSERT_TRUE(shell::salvaRigheStampa(righe));
  const QString email = "luca.abate.consulenza.patrimoniale@studio-associato-roma.com";
  ASSERT_EQ(email.size(), 60);
  nome(1, "Abate", "Luca", [&](sample::Nome& n) {
    n.citta = "Roma";
    n.tel = "06 1234567";
    n.email = email;
  });
  nome(2, "Bruno", "Leo");  // no contact: listed, never printed
  nome(3, "Conti", "Eva", [](sample::Nome& n) { n.tel = "02 7654321"; });
  QWidget* f = forms::show("Rubrica");
  premi(f, "inst_1");  // "Tutti i nomi"
  testsupport::control<QLineEdit>(f, "par")->setText("A");
  testsupport::control<QLineEdit>(f, "arr")->setText("Z");
  premi(f, "SSCommand2");
  ASSERT_EQ(colonna(griglia(f, "Grid1"), 2).mid(0, 3), QStringList({"Abate Luca", "Bruno Leo", "Conti Eva"}));
  premi(f, "SSCommand3");  // "Salto pagina"
  const auto doc = shell::preparaReport("Car08n");
  ASSERT_TRUE(doc);
  EXPECT_TRUE(report::cutTexts(*doc).empty());
  const QString pdf = QDir(inst.root()).filePath("Car08n.pdf");
  ASSERT_TRUE(report::writePdf(*doc, pdf));
  EXPECT_EQ(reporttest::wordsOffPage(pdf), QStringList());
  QStringList pagine = reporttest::pdfText(pdf).split('\f');
  if (!pagine.isEmpty() && pagine.last().trimmed().isEmpty()) pagine.removeLast();
  EXPECT_EQ(pagine.size(), 2) << reporttest::pdfText(pdf).toStdString();
  ASSERT_GE(pagine.size(), 2);
  // pdftotext lays the fixed-pitch text out with blanks of its own: words are looked for apart.
  const auto lettera = [](const QString& l) { return QRegularExpression("Lettera\\s+" + l + "\\s"); };
  for (const QString& pagina : pagine) EXPECT_FALSE(pagina.contains(lettera("B")));
  const QStringList prima = pagine[0].split('\n');
  ASSERT_GE(prima.size(), 5);
  EXPECT_TRUE(prima[0].trimmed().startsWith("Studio Esempio di Consulenza Finanziaria ")) << prima[0].toStdString();
  EXPECT_TRUE(prima[0].trimmed().endsWith(" 05/03/2024")) << prima[0].toStdString();
  EXPECT_EQ(prima[1].trimmed(), "Via Roma 1 - 20100 Milano");
  EXPECT_FALSE(pagine[0].contains(QRegularExpression("Abate\\s+Luca\\s+Roma,")));  // the first client is no letterhead
  // The e-mail, over two lines of its column: its first 30 characters, the other 30 right under
  // them, both from position 93 of their rows.
  const qsizetype riga = prima.indexOf(QRegularExpression(".* " + QRegularExpression::escape(email.left(30)) + "$"));
  ASSERT_GE(riga, 0) << pagine[0].toStdString();
  ASSERT_LT(riga + 1, prima.size());
  EXPECT_EQ(prima[riga + 1].trimmed(), email.mid(30)) << pagine[0].toStdString();
  const auto scritte = rapporti().query("SELECT rigo FROM stagruppo ORDER BY nuri");
  QStringList conEmail;
  for (const db::Row& r : scritte)
    if (r.text("rigo").contains(email.left(30)) || r.text("rigo").contains(email.mid(30))) conEmail << r.text("rigo");
  ASSERT_EQ(conEmail.size(), 2);
  EXPECT_EQ(conEmail[0].mid(92), email.left(30));
  EXPECT_EQ(conEmail[1], QString(92, ' ') + email.mid(30));
  EXPECT_TRUE(pagine[0].contains(lettera("A")));
  EXPECT_TRUE(pagine.last().contains(lettera("C")));
  EXPECT_TRUE(pagine.last().contains(QRegularExpression("Conti\\s+Eva")));
}

// The preview, at the zoom it opens with, shows the page's whole width, drawn as the PDF draws it:
// its ink where poppler puts the PDF's, in the window as it opens (narrower than the page: at the
// page's width) and in one that holds the page (at 100%, where a font of whole screen pixels made
// the letterhead's date and the e-mail's line longer than on paper, cut at their box's end).
TEST_F(Stampa, ThePreviewShowsThePageWholeAtItsFirstZoom) {
  shell::impostaOggi(QDate(2024, 12, 30));
  shell::RigheStampa righe = shell::righeStampa();
  righe[0] = "Studio Esempio di Consulenza Finanziaria";
  ASSERT_TRUE(shell::salvaRigheStampa(righe));
  nome(1, "Esposito", "Chiara", [](sample::Nome& n) {
    n.tel = "06 1234567";
    n.email = "chiara.esposito.consulenze@example.it";
  });
  QWidget* f = forms::show("Rubrica");
  premi(f, "inst_1");
  testsupport::control<QLineEdit>(f, "par")->setText("A");
  testsupport::control<QLineEdit>(f, "arr")->setText("Z");
  premi(f, "SSCommand2");
  premi(f, "SSCommand3");
  auto* v = qobject_cast<shell::Viewer*>(forms::loaded("Viewer"));
  ASSERT_TRUE(v && v->CrViewer1()->document());
  const QString pdf = QDir(inst.root()).filePath("Car08n.pdf");
  ASSERT_TRUE(report::writePdf(*v->CrViewer1()->document(), pdf));
  auto* area = v->findChild<QScrollArea*>("scrPagina");
  auto* pagina = v->findChild<QLabel*>("imgPagina");
  ASSERT_TRUE(area && pagina);
  for (const QSize dimensione : {v->size(), QSize(1100, 900)}) {
    SCOPED_TRACE(dimensione.width());
    v->resize(dimensione);
    QCoreApplication::processEvents();
    const double zoom = v->CrViewer1()->zoom();
    if (dimensione.width() < 794) EXPECT_LT(zoom, 1.0);
    else EXPECT_EQ(zoom, 1.0);
    const QImage mostrata = pagina->pixmap().toImage();
    EXPECT_LE(mostrata.width(), area->viewport()->width());
    EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0);
    const QImage carta = reporttest::pdfPageImage(pdf, 96 * zoom);
    ASSERT_FALSE(carta.isNull());
    const QRect inchiostro = reporttest::inkBox(mostrata), atteso = reporttest::inkBox(carta);
    for (const auto& [lato, a, b] : {std::tuple{"sinistra", inchiostro.left(), atteso.left()},
                                     std::tuple{"destra", inchiostro.right(), atteso.right()},
                                     std::tuple{"alto", inchiostro.top(), atteso.top()},
                                     std::tuple{"basso", inchiostro.bottom(), atteso.bottom()}})
      EXPECT_NEAR(a, b, 2) << lato;
  }
}

}  // namespace listetest
