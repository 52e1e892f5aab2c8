// The address labels: the lines of a name, rows of three, and the print from the inquiry.
#include <QCoreApplication>
#include <QDialog>
#include <cmath>

#include "clients/lists/Etichette.h"
#include "platform/report/Report.h"
#include "shell/Preview.h"
#include "tests/client_lists/Fixture.h"

namespace listetest {
namespace {

using clients::lists::Etichetta;

TEST(RigheEtichetta, LinesOfAPersonAndOfACompany) {
  struct Caso {
    clients::lists::NomeEtichetta n;
    Etichetta attese;
  } casi[] = {
      {{"N", "Rossi", "Mario", "Via Roma 10", "00184", "Roma", "RM", "Dott."},
       {"Egr. Dott.", "Mario Rossi", "Via Roma 10", "00184 - Roma (RM)"}},
      // A company: "Spett.le", its trimmed name, a blank and nom as stored.
      {{"D", " Alfa Srl ", "Sistemi", "", "", "Milano", "", ""}, {"Spett.le", "Alfa Srl Sistemi", " ", " Milano"}},
      // 16 characters of a 20-letter first name, trimmed; 18 of the surname; no title.
      {{"N", "Bartolomucci-Stefanelli", "Bartolomeo Franc o", "", "", "", "", ""},
       {"Egr. ", "Bartolomeo Franc Bartolomucci-Stefa", " ", " "}},
      // Line 3 and line 4 cut to 40.
      {{"N", "Neri", "Ugo", QString(45, 'x'), "", QString(45, 'c'), "TO", "Sig."},
       {"Egr. Sig.", "Ugo Neri", QString(40, 'x'), " " + QString(39, 'c')}},
  };
  for (const Caso& c : casi) EXPECT_EQ(clients::lists::righeEtichetta(c.n), c.attese) << c.n.cog.toStdString();
}

TEST(RigheEtichetta, AnAlternativeAddressAsStored) {
  EXPECT_EQ(clients::lists::righeIndirizzoAlternativo({QVariant("Presso Neri"), QVariant("  Via Po 3"), QVariant("   "),
                                                       QVariant(QMetaType(QMetaType::QString))}),
            (Etichetta{"Presso Neri", "  Via Po 3", " ", ""}));
}

TEST(RigheEtiche, RowsOfThreeAndTheClosingRow) {
  const Etichetta e{"1", "2", "3", "4"};
  const Etichetta vuota{" ", " ", " ", " "};
  for (int quante : {0, 3, 4}) {
    SCOPED_TRACE(quante);
    const auto righe = clients::lists::righeEtiche(std::vector<Etichetta>(static_cast<size_t>(quante), e));
    const size_t attese = quante == 0 ? 1 : quante == 3 ? 2 : 3;
    ASSERT_EQ(righe.size(), attese);
    for (size_t i = 0; i < righe.size(); ++i) EXPECT_EQ(righe[i].nuri, static_cast<qint64>(i) + 1);
    EXPECT_TRUE(righe.back().chiusura);
    if (quante == 4) {
      EXPECT_EQ(righe[1].posti[0], e);
      EXPECT_EQ(righe[1].posti[1], vuota);
      EXPECT_EQ(righe[1].posti[2], vuota);
    }
  }
}

class Etichette : public Liste {
 protected:
  Etichette() {
    nome(1, "Rossi", "Mario", [](sample::Nome& n) {
      n.prof = 2;
      n.indi = "Via Roma 10";
      n.cap = "00184";
      n.citta = "Roma";
      n.prov = "RM";
    });
    nome(2, "Alfa Srl", "Sistemi", [](sample::Nome& n) {
      n.nodi = "D";
      n.prof = 5;
    });
    nome(3, "Verdi", "Bartolomeo Francesco");  // 20 letters
    nome(4, "Neri", "Ugo", [](sample::Nome& n) { n.indi = "Via Lunga 1"; });
    ana->righe(4, "I", {"Presso Studio Neri", "Via Po 3", "   ", "10100 Torino"});
    nome(5, "Bruni", "Eva", [](sample::Nome& n) { n.citta = "Pisa"; });
    ana->righe(5, "N", {"Solo una nota"});
    nome(6, "Gialli", "Ivo", [](sample::Nome& n) { n.prof = 7; });  // a profession without its row
    f = forms::show("Inqunom");
    forms::setControlText(f, "listint", "0");
    premi(f, "intcod");
  }
  // The labels printed, the modal preview closed as soon as it shows.
  void stampa() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the preview closed before
    testsupport::whenShown("Viewer", [this](QWidget* w) {
      modale = w->isModal() || w->windowModality() != Qt::NonModal;
      w->close();
    });
    premi(f, "SSCommand1");
  }
  std::vector<QStringList> etiche() {
    std::vector<QStringList> out;
    for (const db::Row& r : rapporti().query("SELECT * FROM etiche ORDER BY nuri")) {
      QStringList riga{r.text("nuri")};
      for (int l = 1; l <= 4; ++l)
        for (int p = 1; p <= 3; ++p) riga << r.text(QString("riga%1%2").arg(l).arg(p));
      out.push_back(riga);
    }
    return out;
  }
  QWidget* f = nullptr;
  bool modale = false;
};

TEST_F(Etichette, SixNamesInTwoRowsWithTheirLines) {
  stampa();
  EXPECT_TRUE(modale);
  const auto righe = etiche();
  ASSERT_EQ(righe.size(), 3u);
  // nuri, then line 1 of the three places, line 2, line 3, line 4.
  EXPECT_EQ(righe[0], (QStringList{"1", "Egr. Dott.", "Spett.le", "Egr. Sig.",          //
                                   "Mario Rossi", "Alfa Srl Sistemi", "Bartolomeo Franc Verdi",  //
                                   "Via Roma 10", " ", " ",                                  //
                                   "00184 - Roma (RM)", " ", " "}));
  // The alternative address (its blank line a blank, the registry's street unused), the
  // registry address of a name with notes only, and a name whose profession has no row.
  EXPECT_EQ(righe[1], (QStringList{"2", "Presso Studio Neri", "Egr. Sig.", "Egr. ",  //
                                   "Via Po 3", "Eva Bruni", "Ivo Gialli",              //
                                   " ", " ", " ",                                       //
                                   "10100 Torino", " Pisa", " "}));
  EXPECT_EQ(righe[2], (QStringList{"3", "", "", "", "", "", "", "", "", "", "", "", ""}));

  const auto doc = shell::preparaReport("Rptetiche");
  ASSERT_TRUE(doc);
  const QString testo = report::toText(*doc);
  EXPECT_TRUE(testo.startsWith("=== Pagina 1 di 1 ===\n")) << testo.toStdString();
  for (const char* atteso : {"Egr. Dott.", "Presso Studio Neri", "00184 - Roma (RM)", "Ivo Gialli"})
    EXPECT_TRUE(testo.contains(atteso)) << atteso;
  // Each line stands inside its own 70 x 37 mm label of the sheet, 5 mm or more from its edges
  // (the paper's edge lies inside every printer's margin).
  int righeScritte = 0;
  for (const report::Op& op : doc->pages[0].ops) {
    if (op.kind != report::Op::Text || op.text.trimmed().isEmpty()) continue;
    ++righeScritte;
    const double sinistra = 70 * std::floor(op.rect.left() / 70), alto = 37 * std::floor(op.rect.top() / 37);
    EXPECT_GE(op.rect.left(), sinistra + 5) << op.text.toStdString();
    EXPECT_LE(op.rect.right(), sinistra + 65) << op.text.toStdString();
    EXPECT_GE(op.rect.top(), alto + 4) << op.text.toStdString();
    EXPECT_LE(op.rect.bottom(), alto + 33) << op.text.toStdString();
  }
  EXPECT_EQ(righeScritte, 16);  // the lines of the six names that are not blank
}

TEST_F(Etichette, MarkedNamesUseNoPlace) {
  auto* g = griglia(f, "grid2");
  testsupport::clickCell(g, 2, 1);  // the company between two persons
  stampa();
  auto righe = etiche();
  ASSERT_EQ(righe.size(), 3u);
  EXPECT_EQ(righe[0].mid(1, 3), (QStringList{"Egr. Dott.", "Egr. Sig.", "Presso Studio Neri"}));
  EXPECT_EQ(righe[1].mid(1, 3), (QStringList{"Egr. Sig.", "Egr. ", " "}));
  EXPECT_EQ(righe[2][0], "3");

  // Every name marked: the closing row alone, and the preview all the same.
  for (int r : {1, 3, 4, 5, 6}) testsupport::clickCell(g, r, 1);
  stampa();
  righe = etiche();
  ASSERT_EQ(righe.size(), 1u);
  EXPECT_EQ(righe[0][0], "1");
}

TEST_F(Etichette, ANameNoLongerStoredStopsThePrint) {
  cn().exec("DELETE FROM nomi WHERE cnom = 5");
  prompter.expectMsgBox("Non esiste nome con codice 5");
  premi(f, "SSCommand1");
  EXPECT_EQ(forms::loaded("Viewer"), nullptr);
  // The complete row before it stays; no closing row.
  const auto righe = etiche();
  ASSERT_EQ(righe.size(), 1u);
  EXPECT_EQ(righe[0][0], "1");
}


// The names read all at once for the labels give the labels composed one name at a time: over
// more than a thousand codes in no order, with alternative addresses, a code met twice and,
// last, a code that finds nothing (which stops the composition there).
TEST_F(Etichette, TheNamesReadAtOnceAreTheNamesReadOneByOne) {
  molti(1100, 100, "Massa");
  for (qint64 c : {150, 777, 1150}) ana->righe(c, "I", {"Presso " + QString::number(c), "Via Po", "", "Torino"});
  std::vector<qint64> codici;
  for (qint64 c = 1199; c >= 100; --c) codici.push_back(c);
  for (qint64 c : {1, 2, 3, 4, 5, 6, 150, 777, 1150, 150}) codici.push_back(c);
  std::vector<clients::lists::Etichetta> unaAllaVolta;
  for (qint64 c : codici) unaAllaVolta.push_back(clients::lists::componiEtichette({c}).etichette.at(0));
  const clients::lists::EtichetteComposte insieme = clients::lists::componiEtichette(codici);
  EXPECT_FALSE(insieme.mancante);
  EXPECT_EQ(insieme.etichette, unaAllaVolta);

  codici.push_back(99999);
  codici.push_back(1);
  const clients::lists::EtichetteComposte fermata = clients::lists::componiEtichette(codici);
  EXPECT_EQ(fermata.mancante, 99999);
  EXPECT_EQ(fermata.etichette, unaAllaVolta);
  EXPECT_TRUE(clients::lists::componiEtichette({}).etichette.empty());
}

}  // namespace
}  // namespace listetest
