// The archive's rules on real files: numbers, names, the stored path, filing in one piece,
// lock, copy out, deletion, and what the desktop may open.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <tuple>

#include "documents/Archivio.h"
#include "mandates/State.h"
#include "tests/documents/Supporto.h"

using namespace documents;
using documentstest::diritti;
using documentstest::Ufficio;

namespace {

EsitoArchiviazione archiviaDa(const QString& cnom, const QString& sorgente, const QString& titolo = QString()) {
  return archivia({.cnom = cnom, .titolo = titolo, .sorgente = sorgente, .data = documentstest::kOggi});
}

}  // namespace

TEST(Archivio, TitlesAndExtensionsOfASource) {
  const QString settanta(70, QChar('x'));
  struct Caso {
    QString sorgente, titolo, estensione;
  } casi[] = {
      {"/doc/Contratto.pdf", "Contratto", ".pdf"},
      {"/doc/Relazione.docx", "Relazione.", ".docx"},
      {"/doc/" + settanta + ".pdf", QString(50, QChar('x')), ".pdf"},
      // The suffix of the file name only: a dot in a folder's name is no extension.
      {"/doc.d/leggimi", "leg", ""},
      {"/doc/nome.estensionedipiudiventi", "nome.estensionedipiudiv", ""},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.sorgente.toStdString());
    EXPECT_EQ(titoloPredefinito(c.sorgente), c.titolo);
    EXPECT_EQ(estensione(c.sorgente), c.estensione);
  }
}

TEST(Archivio, FilingNumbersEachOwnerAndStoresUnderItsCode) {
  Ufficio u;
  const QString pdf = u.sorgente("Contratto.pdf", "PDF");
  auto e = archiviaDa("N00123", pdf);
  ASSERT_EQ(e.stato, EsitoArchiviazione::Archiviato);
  EXPECT_EQ(e.documento.prodoc, "00001");
  EXPECT_EQ(e.percorso, u.file("N00123A00001.pdf"));
  QFile f(e.percorso);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "PDF");
  EXPECT_EQ(diritti(e.percorso) & 0111, 0);  // never executable
  const auto r = u.cn().first("SELECT * FROM Documenti WHERE cnom = 'N00123'");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->text("desdoc"), "Contratto");
  EXPECT_EQ(r->text("datdoc"), "2024-03-05");
  EXPECT_EQ(r->text("exten"), ".pdf");
  EXPECT_EQ(r->text("patdoc"), u.archivio());
  EXPECT_EQ(r->integer("keyNome"), 123);

  for (int i = 2; i <= 4; ++i) EXPECT_EQ(archiviaDa("N00123", pdf).documento.prodoc, QString("0000%1").arg(i));
  ASSERT_TRUE(cancella("N00123", "00004", ".pdf").riuscita);
  EXPECT_EQ(archiviaDa("N00123", pdf).documento.prodoc, "00004");  // the highest number is given again
  EXPECT_EQ(archiviaDa("P00007", pdf).documento.prodoc, "00001");

  // A document type's code fills keyTipo alone; a mandate's leaves it the current mandate.
  mandates::state().keyIncaricoCorrente = 9;
  archiviaDa("V00004", pdf, "Tipo");
  auto v = u.cn().first("SELECT keyNome, keyPort, keyIncarico, keyTipo FROM Documenti WHERE cnom = 'V00004'");
  EXPECT_EQ(QList<qint64>({v->integer("keyNome"), v->integer("keyPort"), v->integer("keyIncarico"),
                           v->integer("keyTipo")}),
            QList<qint64>({0, 0, 0, 4}));
  EXPECT_EQ(mandates::state().keyIncaricoCorrente, 0);
  archiviaDa("I00012", pdf, "Mandato");
  EXPECT_EQ(u.cn().scalar("SELECT keyIncarico FROM Documenti WHERE cnom = 'I00012'").toInt(), 12);
  EXPECT_EQ(mandates::state().keyIncaricoCorrente, 12);
}

// Nothing is stored unless the whole filing succeeds: no row without its file, no file left.
TEST(Archivio, ARefusedOrFailedFilingLeavesNeitherRowNorFile) {
  Ufficio u;
  const QString pdf = u.sorgente("a.pdf");
  auto nienteLasciato = [&] {
    EXPECT_EQ(u.righe(), 0);
    EXPECT_EQ(QDir(u.archivio()).entryList(QDir::Files | QDir::Hidden), QStringList());
  };
  auto e = archiviaDa("N00001", u.sorgenti());  // a folder
  EXPECT_EQ(e.stato, EsitoArchiviazione::SorgenteNonTrovata);
  EXPECT_EQ(messaggioArchiviazione(e, u.sorgenti()),
            "File \"" + u.sorgenti() + "\" non trovato!\r\nMemorizzazione non possibile!");
  EXPECT_EQ(archiviaDa("N00001", u.sorgenti() + "/manca.pdf").stato, EsitoArchiviazione::SorgenteNonTrovata);
  nienteLasciato();

  // An archive that cannot receive the file (a file stands where its folder should be).
  QDir(u.archivio()).removeRecursively();
  QFile(u.archivio()).open(QIODevice::WriteOnly);
  EXPECT_EQ(archiviaDa("N00001", pdf).stato, EsitoArchiviazione::CopiaFallita);
  EXPECT_EQ(u.righe(), 0);
  QFile::remove(u.archivio());
  QDir().mkpath(u.archivio());
  // A file of the stored name that cannot be replaced: the row is rolled back, the copy removed.
  QDir().mkpath(u.file("N00001A00001.pdf") + "/dentro");
  EXPECT_EQ(archiviaDa("N00001", pdf).stato, EsitoArchiviazione::CopiaFallita);
  EXPECT_EQ(u.righe(), 0);
  EXPECT_EQ(QDir(u.archivio()).entryList(QDir::Files | QDir::Hidden), QStringList());
  QDir(u.file("N00001A00001.pdf")).removeRecursively();
  nienteLasciato();

  // Numbers run to 99999.
  u.documento("N00001", 99999, "2024-01-01", "Ultimo");
  QFile::remove(u.file("N00001A99999.pdf"));
  EXPECT_EQ(archiviaDa("N00001", pdf).stato, EsitoArchiviazione::NumeriEsauriti);
  EXPECT_EQ(u.righe(), 1);

  // An owner code whose key is not a number stops where the keys are taken.
  EXPECT_THROW(archiviaDa("Nabc", pdf), db::Error);
  EXPECT_EQ(u.righe(), 1);
}

TEST(Archivio, AStoredPathStaysInsideTheArchive) {
  Ufficio u;
  EXPECT_EQ(percorsoArchiviato("N00012", "00003", ".pdf"), u.file("N00012A00003.pdf"));
  EXPECT_EQ(percorsoArchiviato(" N00012 ", "00003", ""), u.file("N00012A00003"));
  for (const auto& [cnom, prodoc, exten] : std::vector<std::tuple<QString, QString, QString>>{
           {"N00012", "00003", "/../../x"}, {"N00012", "../..", ".pdf"}, {"../N01", "00001", ".pdf"},
           {"X00012", "00001", ".pdf"}, {"N00012", "00001", "pdf"}}) {
    SCOPED_TRACE((cnom + prodoc + exten).toStdString());
    EXPECT_EQ(percorsoArchiviato(cnom, prodoc, exten), QString());
  }
  // A row naming a file outside the archive is reported and nothing is touched.
  const QString fuori = QDir(u.inst.dataFolder()).filePath("x");
  QFile(fuori).open(QIODevice::WriteOnly);
  u.documento("N00012", 1, "2024-01-01", "Fuori", "/../../x", false);
  const auto e = cancella("N00012", "00001", "/../../x");
  EXPECT_FALSE(e.riuscita);
  EXPECT_TRUE(e.messaggio.startsWith("Documento non valido: N00012A00001/../../x"));
  EXPECT_TRUE(QFile::exists(fuori));
  EXPECT_EQ(u.righe(), 1);
  EXPECT_FALSE(blocca("N00012", "00001", "/../../x").riuscita);
}

TEST(Archivio, LockCopyAndDeletion) {
  Ufficio u;
  u.documento("N00001", 1, "2024-01-01", "Contratto");
  const QString f = u.file("N00001A00001.pdf");
  ASSERT_TRUE(blocca("N00001", "00001", ".pdf").riuscita);
  EXPECT_EQ(diritti(f), 0400);
  EXPECT_EQ(u.cn().scalar("SELECT blocco FROM Documenti").toString(), "X");

  // A copy of a locked document is read-only, named as asked, never executable.
  const QString fuori = QDir(u.inst.root()).filePath("copie");
  QDir().mkpath(fuori);
  ASSERT_TRUE(copiaFuori("N00001", "00001", ".pdf", true, fuori, "Mia copia").riuscita);
  EXPECT_EQ(diritti(fuori + "/Mia copia.pdf"), 0400);
  EXPECT_FALSE(copiaFuori("N00001", "00001", ".pdf", true, fuori, "../fuga").riuscita);
  EXPECT_FALSE(QFile::exists(u.inst.root() + "/fuga.pdf"));

  ASSERT_TRUE(sblocca("N00001", "00001", ".pdf").riuscita);
  EXPECT_EQ(diritti(f), 0600);
  EXPECT_EQ(u.cn().scalar("SELECT blocco FROM Documenti").toString(), "");
  // A file of that name is replaced only when asked.
  const EsitoOperazione esiste = copiaFuori("N00001", "00001", ".pdf", false, fuori, "Mia copia");
  EXPECT_FALSE(esiste.riuscita);
  EXPECT_EQ(esiste.messaggio, "Il file " + fuori + "/Mia copia.pdf esiste già");
  EXPECT_EQ(diritti(fuori + "/Mia copia.pdf"), 0400);
  ASSERT_TRUE(copiaFuori("N00001", "00001", ".pdf", false, fuori, "Mia copia", true).riuscita);
  EXPECT_EQ(diritti(fuori + "/Mia copia.pdf"), 0600);

  // A file that cannot be removed keeps its row; a missing one is reported and the row goes.
  QFile::remove(f);
  QDir().mkpath(f + "/dentro");
  auto e = cancella("N00001", "00001", ".pdf");
  EXPECT_FALSE(e.riuscita);
  EXPECT_EQ(e.messaggio, "Errore nr. 70 Autorizzazione negata");
  EXPECT_EQ(u.righe(), 1);
  QDir(f).removeRecursively();
  e = cancella("N00001", "00001", ".pdf");
  EXPECT_TRUE(e.riuscita);
  EXPECT_EQ(e.messaggio, "Errore nr. 53 File non trovato");
  EXPECT_EQ(e.righe, 1);
  EXPECT_EQ(u.righe(), 0);
  EXPECT_EQ(copiaFuori("N00001", "00001", ".pdf", false, fuori, "x").messaggio, "Manca il documento da copiare");
}

TEST(Archivio, TheDesktopOpensNoProgramScriptOrLauncher) {
  Ufficio u;
  const QString pdf = u.sorgente("a.pdf", "%PDF-1.4\n");
  const QString testo = u.sorgente("nota.txt", "appunti");
  const QString script = u.sorgente("avvio.txt", "#!/bin/sh\necho ciao\n");
  const QString lanciatore = u.sorgente("doc.desktop", "[Desktop Entry]\nType=Application\nExec=xterm\n");
  const QString elf = u.sorgente("programma", QByteArray("\x7f" "ELF\x02\x01\x01", 7) + QByteArray(64, '\0'));
  const QString eseguibile = u.sorgente("esegui.pdf", "%PDF-1.4\n");
  QFile::setPermissions(eseguibile, QFile::permissions(eseguibile) | QFileDevice::ExeOwner);
  EXPECT_TRUE(apribile(pdf));
  EXPECT_TRUE(apribile(testo));
  for (const QString& p : {script, lanciatore, elf, eseguibile, u.sorgenti() + "/manca.pdf", u.sorgenti()}) {
    SCOPED_TRACE(p.toStdString());
    EXPECT_FALSE(apribile(p));
  }
}

// The lists read by position and written with shared texts give, row for row, what the plain
// read of every column by name and celleDocumento give: empty columns, a date that is none, and
// texts repeated between rows and not; the documents of one owner stop at the limit, and a
// document beyond it counts among neither the rows nor the dates that are none.
TEST(Archivio, ListRowsAreThoseOfThePlainReadAndCells) {
  Ufficio u;
  const db::Connection cn = u.cn();
  cn.exec("INSERT INTO Documenti (cnom, prodoc, datdoc, desdoc, patdoc, exten, blocco) VALUES "
          "('N00007', '00001', '2024-01-10', '  Delega firmata ', '/a/Documenti', '.pdf', 'X'), "
          "('N00007', '00002', '2024-01-10', 'Estratto', '/a/Documenti', '.pdf', NULL), "
          "('N00007', '00003', 'non data', 'Senza data', '/b/Documenti', '.docx', ''), "
          "('N00007', '00004', '2023-12-31', NULL, NULL, NULL, 'x'), "
          "('N00007', NULL, '2024-02-29', 'Polizza', '/a/Documenti', '.pdf', 'X')");
  cn.exec("INSERT INTO Documenti (cnom, prodoc, datdoc, desdoc) VALUES (NULL, '00009', '2024-02-01', 'Senza codice')");
  // The plain read, and each row's cells on their own.
  const auto letti = [&](const QString& sql) {
    std::vector<Documento> out;
    cn.forEach(sql, {}, [&](const db::Row& r) {
      Documento d;
      d.cnom = r.text("cnom"), d.prodoc = r.text("prodoc"), d.datdoc = r.text("datdoc");
      d.desdoc = r.text("desdoc"), d.patdoc = r.text("patdoc"), d.exten = r.text("exten"), d.blocco = r.text("blocco");
      d.cnomNullo = r.isNull("cnom"), d.prodocNullo = r.isNull("prodoc"), d.desdocNullo = r.isNull("desdoc");
      d.patdocNullo = r.isNull("patdoc"), d.extenNullo = r.isNull("exten");
      out.push_back(d);
      return true;
    });
    return out;
  };
  const auto celle = [](const std::vector<Documento>& documenti, size_t n, QStringList& invalide) {
    std::vector<QStringList> out;
    for (size_t i = 0; i < n && i < documenti.size(); ++i)
      out.push_back(celleDocumento(documenti[i], static_cast<int>(i) + 1, documentstest::kOggi, &invalide));
    return out;
  };
  const std::vector<Documento> tutti = letti("SELECT * FROM Documenti ORDER BY datdoc, desdoc, exten");
  QStringList invalideAttese, invalide, invalideLista;
  const std::vector<QStringList> celleAttese = celle(tutti, tutti.size(), invalideAttese);
  EXPECT_EQ(righeCerca({}, documentstest::kOggi, invalide), celleAttese);
  EXPECT_EQ(celleDocumenti(tutti, documentstest::kOggi, invalideLista), celleAttese);
  EXPECT_EQ(invalide, QStringList{"Senza data"});
  EXPECT_EQ(invalide, invalideAttese);
  EXPECT_EQ(invalideLista, invalideAttese);
  EXPECT_EQ(celleAttese.back()[1], "05/03/2024");  // the row without a date shows today

  const std::vector<Documento> proprie = letti("SELECT * FROM Documenti WHERE cnom = 'N00007' ORDER BY prodoc");
  const struct {
    int limite;
    bool altri;
  } limiti[] = {{3, true}, {4, true}, {5, false}, {9, false}};
  for (const auto& l : limiti) {
    SCOPED_TRACE(l.limite);
    QStringList attese, date;
    bool altri = !l.altri;
    EXPECT_EQ(righeProprietario("N00007", l.limite, documentstest::kOggi, date, altri),
              celle(proprie, static_cast<size_t>(l.limite), attese));
    EXPECT_EQ(altri, l.altri);
    EXPECT_EQ(date, attese);
    EXPECT_EQ(date.size(), l.limite >= 4 ? 1 : 0);  // the fourth by number has no date
  }
  EXPECT_EQ(documentiProprietario("N00007", 2).size(), 3u);
}

// The refinement keeps the rows whose title holds the text as QString::contains finds it without
// regard to case, short titles and long, accented and beyond the first plane alike.
TEST(Archivio, RefinementKeepsTheRowsHoldingTheTextWhateverItsCase) {
  const QString lungo = QString(600, QChar('x')) + "Delega";
  const QStringList titoli = {"Delega firmata", "DELEGA", "una delega", "Dele ga", "", "Perché", "PERCHÉ",
                              "Città di Ürbino", QString::fromUtf8("\xF0\x90\x90\x80 antico"),
                              QString::fromUtf8("\xF0\x90\x90\xA8 ANTICO"), lungo, "ΣΟΦΙΑ σοφια", "Straße"};
  std::vector<QStringList> righe;
  for (const QString& t : titoli) righe.push_back({"1", "01/01/2024", t});
  righe.push_back({"senza titolo"});
  const QStringList cercati = {"delega", "  Delega ", "", "perchÉ", "ürb", QString::fromUtf8("\xF0\x90\x90\x80"),
                               "xdelega", "σοφ", "STRASSE", "a"};
  for (const QString& c : cercati) {
    SCOPED_TRACE(c.toStdString());
    std::vector<int> attese;
    for (int i = 0; i < static_cast<int>(righe.size()); ++i)
      if (righe[i].size() > 2 && righe[i][2].contains(c.trimmed(), Qt::CaseInsensitive)) attese.push_back(i);
    EXPECT_EQ(righeCheContengono(righe, c), attese);
  }
  EXPECT_EQ(righeCheContengono(righe, "delega"), (std::vector<int>{0, 1, 2, 10}));
}
