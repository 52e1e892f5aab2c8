// The contract PDFs: the holders' texts, the annex codes, the one staging row per model and
// the PDF itself, read back with pdftotext.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "documents/ContrattiPdf.h"
#include "platform/db/Db.h"
#include "shell/Databases.h"
#include "shell/State.h"
#include "tests/documents/SupportoContratti.h"

using namespace documentstest;

namespace {

// Builds an office with mandate 12 and four people, then checks the contract documents produced
// from them. A test adds holders to the mandate with titolare, then reads back the assembled
// texts, the staging tables that preparaDatiContratto fills, or the finished PDF. Holders come
// first, since the texts are built from the rows present at the call. Only person 1 has an
// address, birth date and e-mail. The others carry "F", "m" and an empty sex, so the tests also
// cover blank fields and the choice of title.
struct Pdf : ::testing::Test {
  UfficioContratti u;
  void SetUp() override {
    u.incarico(12, 4, "", "Gestione");
    sample::Nome rossi{1, "Rossi", "Mario"};
    rossi.sesso = "M";
    rossi.indi = "Via Roma 1";
    rossi.cap = "00100";
    rossi.citta = "Roma";
    rossi.prov = "RM";
    rossi.codfis = "RSSMRA61D12H501X";
    rossi.dana = QDate(1961, 4, 12);
    rossi.email = "mario@rossi.it";
    u.ana.nome(rossi);
    for (auto [cnom, cog, sesso] : {std::tuple{2, "Bianchi", "F"}, std::tuple{3, "Verdi", "m"}, std::tuple{4, "Neri", ""}}) {
      sample::Nome n{cnom, cog, "Anna"};
      n.sesso = sesso;
      n.codfis = QString(cog).toUpper();
      u.ana.nome(n);
    }
  }
  // Qualification 1 makes the person the principal holder, 2 a co-holder.
  void titolare(qint64 incarico, qint64 nome, int qualifica) { u.inc.cliente({incarico, nome, qualifica, 1, QDate(2019, 5, 2)}); }
  // The table name is joined into the SQL text, so pass only a known table name, such as
  // modelloPdf's tabella.
  int righeStaging(const QString& t) { return db::Connection(shell::cnRapp2000).scalar("SELECT COUNT(*) FROM " + t).toInt(); }
};

}  // namespace

TEST_F(Pdf, ContractSentenceAndHolderBlocks) {
  struct Caso {
    const char* nome;
    std::vector<std::pair<qint64, int>> titolari;  // name, qualification, in table order
    QString cliente;
  };
  // One holder takes the singular "il sottoscritto"; two take the plural, and so does none. The
  // second case stores the co-holder first, yet the principal must be named first.
  const std::vector<Caso> casi = {
      {"one", {{1, 1}}, "Con la presente il sottoscritto Rossi Mario,  (di seguito \"il Cliente\")"},
      {"two, co-holder first in the table", {{2, 2}, {1, 1}},
       "Con la presente i sottoscritti Rossi Mario, Bianchi Anna,  (di seguito \"il Cliente\")"},
      {"none", {}, "Con la presente i sottoscritti  (di seguito \"il Cliente\")"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    // All cases share mandate 12, so the previous case's holders must go first.
    u.cn().exec("DELETE FROM IncarichiNomi");
    for (auto [nome, q] : c.titolari) titolare(12, nome, q);
    const documents::TestiContratto t = documents::testiContratto(12);
    EXPECT_EQ(t.cliente, c.cliente);
    if (c.titolari.empty()) EXPECT_EQ(t.intestatari, "");
  }
  // The principal holder's block, then the co-holder's.
  EXPECT_EQ(documents::testiContratto(12).intestatari, QString());
  // The last case above left the mandate without holders, so these two are its only ones.
  titolare(12, 1, 1);
  titolare(12, 2, 2);
  // Blank fields keep their separators: Bianchi's four empty address parts leave a line of three
  // spaces, and her missing birth date leaves "Nata il " with nothing after it.
  EXPECT_EQ(documents::testiContratto(12).intestatari,
            "Cliente intestatario:\nRossi Mario\nVia Roma 1 00100 Roma RM\nRSSMRA61D12H501X Nato il 12/04/1961\n"
            "Impiegato mario@rossi.it\n\n"
            "Cliente Cointestatario:\nBianchi Anna\n   \nBIANCHI Nata il \nImpiegato \n\n");
}

TEST_F(Pdf, ReceiptAndAddressee) {
  // The co-holder goes in first on purpose: the receipt list keeps that order, while the addressee
  // must still be Rossi, the one with qualification 1.
  titolare(12, 3, 2);
  titolare(12, 1, 1);
  EXPECT_EQ(documents::elencoIntestatari(12), "- Verdi Anna, VERDI\n- Rossi Mario, RSSMRA61D12H501X\n");
  const documents::Destinatario d = documents::destinatarioCliente(12);
  EXPECT_EQ(d.intestatario, "Egr. Sig.\nRossi Mario\nVia Roma 1\n00100 - Roma");
  EXPECT_EQ(d.qualificaAssegnata, "Cliente al dettaglio");
  // Anything but exactly "M" is addressed as a woman; no principal holder gives nothing.
  for (auto [nome, atteso] : {std::pair{2, "Egr. Sig.ra"}, std::pair{3, "Egr. Sig.ra"}, std::pair{4, "Egr. Sig.ra"}}) {
    // Each person becomes principal holder of a separate mandate, 42, 43 and 44, so no earlier
    // holder can be picked instead.
    u.incarico(40 + nome);
    titolare(40 + nome, nome, 1);
    EXPECT_TRUE(documents::destinatarioCliente(40 + nome).intestatario.startsWith(QString(atteso) + "\n")) << nome;
  }
  u.incarico(50);
  // Rossi is only a co-holder here, so there is no principal to address.
  titolare(50, 1, 2);
  EXPECT_EQ(documents::destinatarioCliente(50).intestatario, "");
  EXPECT_EQ(documents::destinatarioCliente(50).qualificaAssegnata, "");
  EXPECT_EQ(documents::elencoIntestatari(51), "");
}

TEST_F(Pdf, AnnexAKeepsEightObjectCodes) {
  sample::Incarico i;
  i.key = 30;
  i.tipoIncarico = 2;
  // Eight different values, so a swapped or dropped code shows up. In the result the mandate type
  // is at index 0 and the codes follow at 1 to 8.
  i.oggetti = {1, 2, 3, 4, 5, 6, 7, 8};
  u.inc.incarico(i);
  EXPECT_EQ(documents::leggiTipoOggettiIncarico(30), (std::array<int, 9>{2, 1, 2, 3, 4, 5, 6, 7, 8}));
  // An unknown mandate gives nine zeros.
  EXPECT_EQ(documents::leggiTipoOggettiIncarico(99), (std::array<int, 9>{}));
  documents::preparaDatiContratto(8, 30);
  const auto r = db::Connection(shell::cnRapp2000).first("SELECT * FROM contrattoAllegatoA");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->integer("codoggetto8"), 8);
  EXPECT_EQ(r->integer("tipoIncarico"), 2);
}

TEST_F(Pdf, OneStagingRowPerModelAndTheKeysWithoutRows) {
  shell::state().stampaIntestaRiga1 = "Studio Prova";
  titolare(12, 1, 1);
  for (int k = 1; k <= 9; ++k) {
    documents::preparaDatiContratto(k, 12);
    // The second run must replace the first one's row; if it appended, the count below would be 2.
    documents::preparaDatiContratto(k, 12);
    EXPECT_EQ(righeStaging(documents::modelloPdf(k)->tabella), 1) << k;
  }
  EXPECT_EQ(db::Connection(shell::cnRapp2000).scalar("SELECT intestaRiga1 FROM contrattoPre1").toString(), "Studio Prova");
  // Model 10 writes nothing; its PDF still comes out.
  const documents::EsitoPdf dieci = documents::produceContractPdf(10, 12);
  // Stops the test here on failure, because the checks below need the file.
  ASSERT_EQ(dieci.messaggio, "") << dieci.messaggio.toStdString();
  ASSERT_TRUE(QFile::exists(dieci.percorso));
  EXPECT_TRUE(QFileInfo(dieci.percorso).fileName().startsWith("~tmpContrAllC"));
  EXPECT_TRUE(testoPdf(dieci.percorso).contains("Contratto allegato C"));
  QFile::remove(dieci.percorso);
  // A key without a report.
  const documents::EsitoPdf tredici = documents::produceContractPdf(13, 12);
  EXPECT_EQ(tredici.percorso, "");
  EXPECT_EQ(tredici.messaggio, "Report non disponibile");
  EXPECT_TRUE(tredici.informazione);
}

TEST_F(Pdf, TheContractPdfNamesTheHolders) {
  shell::state().stampaIntestaRiga1 = "Studio Prova";
  shell::state().stampaPiedeRiga1 = "Via del Corso 1 - Roma";
  titolare(12, 1, 1);
  titolare(12, 2, 2);
  const documents::EsitoPdf e = documents::produceContractPdf(7, 12);
  ASSERT_EQ(e.messaggio, "");
  const QString t = testoPdf(e.percorso);
  for (const char* atteso : {"Studio Prova", "Contratto", "Con la presente i sottoscritti Rossi Mario, Bianchi Anna,",
                             "Cliente intestatario:", "Cliente Cointestatario:", "Via del Corso 1 - Roma"})
    EXPECT_TRUE(t.contains(atteso)) << atteso << "\n" << t.toStdString();
  // Two productions, two files of their own.
  const documents::EsitoPdf secondo = documents::produceContractPdf(7, 12);
  // With a shared name the second production would overwrite the first PDF.
  EXPECT_NE(secondo.percorso, e.percorso);
  // The mask keeps just the read bits of group and others, and both must be off.
  EXPECT_EQ(QFile::permissions(e.percorso) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
  // For a look at the page (pdftoppm): BRIXO_PDF_IMMAGINE names where the PDF goes.
  if (qEnvironmentVariableIsSet("BRIXO_PDF_IMMAGINE")) {
    // QFile::copy does not overwrite, so a PDF left by an earlier run has to go first.
    QFile::remove(qEnvironmentVariable("BRIXO_PDF_IMMAGINE"));
    QFile::copy(e.percorso, qEnvironmentVariable("BRIXO_PDF_IMMAGINE"));
  }
  QFile::remove(e.percorso);
  QFile::remove(secondo.percorso);
}

// A mandate that does not exist gives empty texts and zeros, never a failure.
TEST_F(Pdf, MissingMandate) {
  // The sentence is the same as for a mandate without holders.
  EXPECT_EQ(documents::testiContratto(77).cliente, "Con la presente i sottoscritti  (di seguito \"il Cliente\")");
  const documents::EsitoPdf e = documents::produceContractPdf(8, 77);
  EXPECT_EQ(e.messaggio, "");
  QFile::remove(e.percorso);
}
