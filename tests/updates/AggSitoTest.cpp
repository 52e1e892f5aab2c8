// The update window: its three steps against a local update site and update folder, the
// recovery that ends the run, the program update handed to a stand-in AggBX and the daily
// values handed to a stand-in Velodrin; and the main menu's offer that opens it.
#include <QCloseEvent>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/db/Db.h"
#include "platform/files/Files.h"
#include "platform/forms/Forms.h"
#include "products/updates/Aggiornamento.h"
#include "products/updates/Archivi.h"
#include "shell/Databases.h"
#include "shell/MenuGenerale.h"
#include "shell/Program.h"
#include "shell/State.h"
#include "tests/support/Widgets.h"
#include "tests/updates/Fixture.h"

namespace {

using namespace updatestest;
using testsupport::Contains;

// The date of the installed products database at the start of a test. Archive names carry a date
// as yymmdd, so against it PRBX230415 is newer, PRBX230401 equal and PRBX230301 older.
const QDate kDataProdotti(2023, 4, 1);

const char* kNuovoLocale =
    "E' disponibile un nuovo database dei Prodotti Finanziari \r\nnella cartella Aggiorna! \r\nVuoi procedere "
    "all'aggiornamento?";
const char* kNuovoSulSito = "E' disponibile un nuovo database dei Prodotti Finanziari!\r\nVuoi procedere allo scarico ?";
const char* kGiornalieroLocale =
    "E' disponibile un nuovo database dei Prodotti Finanziari quotidiani\r\nnella cartella Aggiorna! \r\nVuoi "
    "procedere all'aggiornamento?";
const char* kGiornalieroSulSito =
    "E' disponibile un nuovo database dei Prodotti Finanziari quotidiani!\r\nVuoi procedere allo scarico ?";

// Runs the real window against the fixture's folders and site, with shell scripts in place of the
// two outside programs. A test first queues the message boxes it expects with their answers, then
// calls esegui, which comes back when the run has ended.
struct AggSito : Aggiornamenti {
  QPointer<QWidget> finestra;

  void SetUp() override {
    Aggiornamenti::SetUp();
    dataProdotti(kDataProdotti);
    apri();
    // "S" leaves the daily values step out, so a test about products or the program needs no
    // answer for it; the daily tests set "N".
    shell::state().flagEscludiAggQuot = "S";
    standIn("AggBX", "cat tmp.dat > AggBX.log");
    // Written under a temporary name and then renamed: a test that waits for Velodrin.log finds it
    // complete. It holds two lines, the working folder and the value of BRIXO_HIDDEN.
    standIn("Velodrin", "pwd > Velodrin.tmp; echo \"$BRIXO_HIDDEN\" >> Velodrin.tmp; mv Velodrin.tmp Velodrin.log");
  }
  void TearDown() override {
    // The mark that the program has ended outlives the window, and a test that hands over to the
    // updater leaves it set. Without this the next test would start with the program already
    // ended.
    shell::clearProgramEnded();
    Aggiornamenti::TearDown();
  }
  // Runs the steps as the main menu does; the log is kept before the window goes.
  void esegui() {
    // A closed window can still be loaded, with the old log in it. Unloading it gives a test that
    // runs several times a fresh log for each run; a window the test has already shown is visible
    // and is kept.
    if (forms::loaded("AggSito") && !forms::loaded("AggSito")->isVisible()) forms::unload("AggSito");  // the last run's
    finestra = forms::show("AggSito");
    // A failure here leaves esegui, not the test that called it.
    ASSERT_TRUE(finestra);
    // The run hides the window without necessarily deleting it, so the log can be read afterwards.
    // The pointer turns null if the window is deleted, and registro then returns an empty list.
    log_ = finestra->findChild<QPlainTextEdit*>("txtLOG");
    forms::call(finestra, "SSC_Aggiornamento_Click");
  }
  // The log's lines without their time of day.
  QStringList registro() const {
    QStringList righe;
    if (!log_) return righe;
    // The time takes the first eight characters: "10:15:30 - Riapro" becomes " - Riapro", with its
    // leading space. The expected lines in the tests therefore start with a space.
    for (const QString& r : log_->toPlainText().split('\n', Qt::SkipEmptyParts)) righe << r.mid(8);
    return righe;
  }
  // A window that was deleted counts as closed just like one that is hidden.
  bool chiusa() const { return !finestra || !finestra->isVisible(); }
  // An archive of the kind with its database.
  void archivioProdotti(const QString& percorso, const QDate& data) {
    // The 5 is the number of products in the database, which the first test counts again after the
    // installation.
    scriviArchivio(percorso, {{"Prodotti.mdb", databaseProdotti(data, 5)}});
  }
  void archivioGiornaliero(const QString& percorso) { scriviArchivio(percorso, {{"Quenta.mdb", "valori del giorno"}}); }
  // Reads the date from the file on disk, so it tells which database is really in place, whatever
  // the program's state says.
  QDate dataInstallata() const { return dataUltDataAgg(programma("Prodotti.mdb")); }
  // A file of the private folder of the checked copies.
  QString verificato(const QString& nome) const { return QDir(programma("Verificati")).filePath(nome); }
  // Also true when the folder was never made, as in a run that stops before any copy is checked.
  bool nessunaCopia() const { return QDir(programma("Verificati")).isEmpty(); }

 private:
  QPointer<QPlainTextEdit> log_;
};

TEST_F(AggSito, ANewerLocalProductsArchiveIsInstalled) {
  archivioProdotti(cartellaAggiornamenti("PRBX230415.rar"), QDate(2023, 4, 15));
  // Queued before the run because esegui does not return until the window has asked and been
  // answered.
  prompter->expectMsgBox(kNuovoLocale, ui::vbYes);
  esegui();
  EXPECT_EQ(dataInstallata(), QDate(2023, 4, 15));
  // The replaced database is kept under this name, and the recovery tests rely on it to go back to
  // the old date.
  EXPECT_EQ(dataUltDataAgg(programma("ProdottiOLD.mdb")), kDataProdotti);
  EXPECT_EQ(db::Connection(shell::cnProdotti).scalar("SELECT COUNT(*) FROM Prodotti").toInt(), 5);  // reopened
  EXPECT_EQ(shell::state().ultDataAggProdotti, "15/04/2023");
  EXPECT_TRUE(nessunaCopia());                                          // the checked copy is gone
  EXPECT_TRUE(QFileInfo::exists(cartellaAggiornamenti("PRBX230415.rar")));  // the archive stays
  // The copy is checked before anything is closed or replaced.
  EXPECT_EQ(registro(), QStringList({" - Ricerca aggiornamenti dei Prodotti nella cartella 'Aggiorna'...",
                                     " - Copio PRBX230415.rarda 'Aggiorna' sul terminale...",
                                     " - Chiudo connessione database dei Prodotti...",
                                     " - Controllo e rinomino PRBX230415.rar...",
                                     " - Cancello Prodotti.mdb...",
                                     " - Scompatto PRBX230415.rar...",
                                     " - Cancello PRBX230415.rar...",
                                     " - Riapro la connessione prodotti...",
                                     " - Scarico database prodotti riuscito!",
                                     " - Ricerco aggiornamenti di Brixo nella cartella 'Aggiorna'..."}));
  EXPECT_TRUE(chiusa());
  // A newer archive in the folder settles the products step, and the program step has nothing to
  // fetch, so the site is never asked.
  EXPECT_TRUE(server->richieste().isEmpty());
}

TEST_F(AggSito, AnOlderArchiveRenamedAsNewIsRefusedBeforeAnythingIsReplaced) {
  // Signed by the maker in 2019 under its own name, then renamed with a later date.
  archivioProdotti(cartellaAggiornamenti("PRBX190301.rar"), QDate(2019, 3, 1));
  // The signature is renamed along with the archive, so it is present and its bytes are the
  // maker's; the name is the one thing that no longer agrees. 991231 counts as later than 230401,
  // which is why the archive is offered at all.
  for (const char* ext : {"", ".sig"})
    QFile::rename(cartellaAggiornamenti(QString("PRBX190301.rar") + ext), cartellaAggiornamenti(QString("PRBX991231.rar") + ext));
  const QString motivo = "L'archivio PRBX991231.rar non viene usato: non porta la firma del produttore per questo nome "
                         "(è danneggiato, è stato rinominato o non viene dal sito degli aggiornamenti)";
  // The question comes before the refusal: a products archive is offered on its name alone and its
  // signature is checked once the user has said yes.
  prompter->expectMsgBox(kNuovoLocale, ui::vbYes);
  prompter->expectMsgBox(motivo);
  esegui();
  EXPECT_EQ(prompter->pending(), 0);
  EXPECT_EQ(ui::iconOf(prompter->lastStyle()), ui::vbExclamation);
  EXPECT_EQ(dataInstallata(), kDataProdotti);
  EXPECT_FALSE(QFileInfo::exists(programma("ProdottiOLD.mdb")));  // nothing was closed or kept aside
  EXPECT_TRUE(db::isOpen(shell::cnProdotti));
  EXPECT_EQ(shell::state().ultDataAggProdotti, "01/04/2023");
  EXPECT_TRUE(nessunaCopia());
  EXPECT_TRUE(registro().contains(" - " + motivo));
  EXPECT_TRUE(chiusa());
}

TEST_F(AggSito, ANewerLocalArchiveRefusedLeavesEverythingAndSkipsTheNotice) {
  archivioProdotti(cartellaAggiornamenti("PRBX230415.rar"), QDate(2023, 4, 15));
  shell::state().ultDataAggProdotti = "01/04/2023";
  prompter->expectMsgBox(kNuovoLocale, ui::vbNo);
  esegui();  // no notice: not read
  EXPECT_EQ(dataInstallata(), kDataProdotti);
  EXPECT_FALSE(QFileInfo::exists(programma("ProdottiOLD.mdb")));
  EXPECT_EQ(shell::state().ultDataAggProdotti, "01/04/2023");
  EXPECT_EQ(registro().first(), " - Ricerca aggiornamenti dei Prodotti nella cartella 'Aggiorna'...");
  // Two lines show that the refusal ended the products step at once: no copying, closing or
  // unpacking was logged.
  EXPECT_EQ(registro().size(), 2);
  EXPECT_TRUE(chiusa());
}

TEST_F(AggSito, TheNoticeDecidesWhenNoLocalArchiveIsNewer) {
  archivioProdotti(cartellaAggiornamenti("PRBX230301.rar"), QDate(2023, 3, 1));  // older: not offered
  // The archive is on the site for all three cases, so in the first two it is the date or the
  // user's answer that keeps it from being installed, not its absence.
  archivioProdotti(sito("Download/Brixo/PRBX230415.rar"), QDate(2023, 4, 15));
  // The case that downloads has to stay last: it changes the installed date and leaves the archive
  // in the update folder, where a following run would offer it as a local one. Its notice line has
  // leading spaces, quotes and a further field, and PRBX230415 must still be read from it.
  struct Caso {
    const char* cosa;
    QStringList avviso;
    int risposta;  // 0: no question
    QString ultimaRiga;
    QDate installata;
  } casi[] = {
      {"stessa data", {"PRBX230401"}, 0, " - Non esistono aggiornamenti recenti per i prodotti!", kDataProdotti},
      {"rifiutato", {"PRBX230415"}, ui::vbNo, " - Aggiornamento database dei Prodotti interrotto dall'utente.", kDataProdotti},
      {"scaricato", {"  \"PRBX230415\",altro"}, ui::vbYes, " - Scarico database prodotti riuscito!", QDate(2023, 4, 15)},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.cosa);
    avviso(c.avviso);
    if (c.risposta) prompter->expectMsgBox(kNuovoSulSito, c.risposta);
    esegui();
    const QStringList r = registro();
    ASSERT_GE(r.size(), 3);
    EXPECT_EQ(r[1], " - Non esistono file di aggiornamento recenti nella cartella 'Aggiorna'!");
    EXPECT_TRUE(r.contains(c.ultimaRiga));
    EXPECT_EQ(dataInstallata(), c.installata);
    EXPECT_TRUE(chiusa());
  }
  // The log is that of the last case. The first two lines, already looked at in the loop, are
  // skipped and the seven between them and the success line are compared in order. Here the old
  // database is closed and renamed before the download, unlike an archive from the folder, which
  // is checked first.
  EXPECT_EQ(registro().mid(2, 7), QStringList({" - Chiudo connessione database dei Prodotti...",
                                               " - Controllo e rinomino database Prodotti...",
                                               " - Attendere prego sto scaricando PRBX230415.rar...",
                                               " - Cancello prodotti.mdb...",
                                               " - Scompatto PRBX230415.rar...",
                                               " - Cancello PRBX230415.rar...",
                                               " - Riapro la connessione prodotti..."}));
  // The downloaded archive stays in the update folder, byte for byte as on the site.
  EXPECT_EQ(leggi(cartellaAggiornamenti("PRBX230415.rar")), leggi(sito("Download/Brixo/PRBX230415.rar")));
  EXPECT_EQ(dataUltDataAgg(programma("ProdottiOLD.mdb")), kDataProdotti);
  EXPECT_EQ(shell::state().ultDataAggProdotti, "15/04/2023");
}

TEST_F(AggSito, ADownloadThatFindsNothingPutsTheOldDatabaseBack) {
  // The notice names an archive that was never put on the site, hence the 404.
  avviso({"PRBX230415"});
  prompter->expectMsgBox(kNuovoSulSito, ui::vbYes);
  prompter->expectMsgBox(Contains("Risposta: 404 Not Found"));
  esegui();
  // The old database had been renamed before the download began, so finding its date here means it
  // was moved back, and the connection must be open again on it.
  EXPECT_EQ(dataInstallata(), kDataProdotti);
  EXPECT_TRUE(db::isOpen(shell::cnProdotti));
  EXPECT_TRUE(registro().contains(" - Riapro la connessione prodotti..."));
  EXPECT_FALSE(registro().contains(" - Scarico database prodotti riuscito!"));
  EXPECT_FALSE(QFileInfo::exists(cartellaAggiornamenti("PRBX230415.rar")));
  EXPECT_TRUE(chiusa());
}

TEST_F(AggSito, TheRecoveryPutsTheOldDatabaseBackAndEndsTheRun) {
  // Each later step would ask if it ran: a newer program and a newer daily pack wait.
  scriviArchivio(cartellaAggiornamenti("BX01230415.rar"), {{"Brixo", "programma"}});
  archivioGiornaliero(cartellaAggiornamenti("PRQN230415.rar"));
  // Switches the daily step on, so that the waiting daily pack would raise a question if the run
  // went past the recovery.
  shell::state().flagEscludiAggQuot = "N";
  avviso({"PRBX230415"});
  struct Caso {
    const char* cosa;
    std::vector<Voce> voci;
    QString errore;
    // True in the cases where unpacking stops before a new Prodotti.mdb is written. The damaged
    // database does get written, so the reopening finds a file and fails on its format instead.
    bool senzaProdotti;  // Prodotti.mdb was deleted and nothing took its place
  } casi[] = {
      {"voce fuori dalla cartella", {{"../Prodotti.mdb", "x"}}, "contiene una voce non ammessa: \"../Prodotti.mdb\"", true},
      {"database danneggiato", {{"Prodotti.mdb", dati(8192)}}, "Formato di database non riconosciuto", false},
      {"nessun database", {{"leggimi.txt", "x"}}, "contiene una voce non ammessa: \"leggimi.txt\"", true},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.cosa);
    avviso({"PRBX230415"});
    // Each case writes the same archive name again, signature included, so that the run gets
    // through the signature check and fails in the unpacking or the reopening.
    scriviArchivio(cartellaAggiornamenti("PRBX230415.rar"), c.voci);
    prompter->expectMsgBox(kNuovoLocale, ui::vbYes);
    // The reopening puts ProdottiOLD.mdb back itself, and says so.
    if (c.senzaProdotti) prompter->expectMsgBox("Non esiste il database dei prodotti!\r\nRecupero dal database di backup!");
    // Follows the optional message above, the order in which the two appear: the reopening speaks
    // first, the recovery last.
    prompter->expectMsgBox(products::updates::messaggioRecupero());
    esegui();
    EXPECT_EQ(prompter->pending(), 0);
    const QStringList r = registro();
    ASSERT_GE(r.size(), 2);
    // The error is the last line but one and the restoration the last, which proves that no later
    // step logged anything after the recovery.
    EXPECT_TRUE(r[r.size() - 2].startsWith(" - Errore ")) << r.join('|').toStdString();
    EXPECT_TRUE(r[r.size() - 2].contains(c.errore)) << r.join('|').toStdString();
    EXPECT_EQ(r.last(), " - Ho ripristinato il vecchio database!");
    EXPECT_EQ(dataInstallata(), kDataProdotti);
    EXPECT_TRUE(db::isOpen(shell::cnProdotti));
    EXPECT_FALSE(QFileInfo::exists(programma("Aggiorna.txt")));
    // The first case's entry climbs one folder up; nothing may have been written there.
    EXPECT_FALSE(QFileInfo::exists(QDir(inst.root()).filePath("Prodotti.mdb")));
    EXPECT_TRUE(chiusa());
  }
  // No tmp.dat means the waiting program was not handed over; no Quenta.mdb means the waiting
  // daily pack was not unpacked.
  EXPECT_FALSE(QFileInfo::exists(programma("tmp.dat")));
  EXPECT_FALSE(QFileInfo::exists(programma("Quenta.mdb")));
}

TEST_F(AggSito, ANewerProgramInTheUpdateFolderIsHandedToTheUpdaterOnlyWhenTheUserSaysSo) {
  // The same date as the installed database, so the products step asks nothing and the run reaches
  // the program step.
  avviso({"PRBX230401"});
  scriviArchivio(cartellaAggiornamenti("BX01230415.rar"), {{"Brixo", "programma"}});
  const QString domanda = "Nella cartella Aggiorna c'è il programma BX01230415.rar, che non è stato scaricato da "
                          "Brixo.\r\nVuoi installarlo? Rispondi Sì soltanto se ne conosci la provenienza.";
  prompter->expectMsgBox(domanda, ui::vbNo);
  esegui();
  EXPECT_EQ(ui::defaultButtonOf(prompter->lastStyle()), 1);  // No is the default
  EXPECT_TRUE(registro().contains(" - Aggiornamento del programma interrotto dall'utente."));
  EXPECT_FALSE(QFileInfo::exists(programma("tmp.dat")));
  EXPECT_FALSE(shell::programEnded());

  files::writeLines(inst.programFile("Confscr.dat"), {"X"});
  // Replaced in the shared folder once checked: the updater still gets the checked bytes.
  const QByteArray firmato = leggi(cartellaAggiornamenti("BX01230415.rar"));
  // The action attached to the answer changes the shared archive in the middle of the run, after
  // the check and before the handover.
  prompter->expectMsgBox(domanda, ui::vbYes).then([&] { scrivi(cartellaAggiornamenti("BX01230415.rar"), "altro"); });
  esegui();
  // tmp.dat holds one line ended by CR LF: the path of the checked copy in the private folder, not
  // that of the archive in the shared one.
  const QByteArray tmp = (QDir::toNativeSeparators(verificato("BX01230415.rar")) + "\r\n").toUtf8();
  EXPECT_EQ(leggi(verificato("BX01230415.rar")), firmato);
  EXPECT_EQ(diritti(programma("Verificati")), 0700);
  EXPECT_EQ(leggi(programma("tmp.dat")), tmp);
  EXPECT_EQ(leggi(programma("Brixo_OLD")), leggi(programma("rapBrixo.mdb")));
  // The updater is a process of its own, so its log can appear after esegui has returned and has
  // to be waited for.
  ASSERT_TRUE(attendiFile(programma("AggBX.log")));
  EXPECT_EQ(leggi(programma("AggBX.log")), tmp);
  // The file held "X" before the run; the handover rewrites its first line.
  EXPECT_EQ(files::firstLine(programma("Confscr.dat")), "N");
  EXPECT_TRUE(shell::programEnded());
  EXPECT_TRUE(registro().contains(" - Sto avviando Programma di aggiornamento..."));
}

TEST_F(AggSito, TheLatestProgramOfTheNoticeIsDownloadedAndHandedToTheUpdater) {
  // The wanted name is in the middle, so taking either the first or the last program line would
  // fail. The products line equals the installed date and raises no question.
  avviso({"PRBX230401", "BX01230601", "BX01230415"});  // the latest date wins, not the last line
  scriviArchivio(sito("Download/Brixo/BX01230601.rar"), {{"Brixo", "giugno"}});
  // No message box is queued: a program named by the notice is downloaded and handed over without
  // a question, unlike one found in the update folder.
  esegui();
  const QString scaricato = cartellaAggiornamenti("BX01230601.rar");
  EXPECT_EQ(leggi(scaricato), leggi(sito("Download/Brixo/BX01230601.rar")));
  ASSERT_TRUE(attendiFile(programma("AggBX.log")));
  EXPECT_EQ(leggi(programma("AggBX.log")), (QDir::toNativeSeparators(verificato("BX01230601.rar")) + "\r\n").toUtf8());
  EXPECT_EQ(leggi(verificato("BX01230601.rar")), leggi(scaricato));
  EXPECT_TRUE(shell::programEnded());
  EXPECT_TRUE(registro().contains(" - Ho scaricato BX01230601 in " + QDir::toNativeSeparators(scaricato)));
}

TEST_F(AggSito, AProgramWithoutTheMakersSignatureNeverReachesTheUpdater) {
  const QString locale = cartellaAggiornamenti("BX01230415.rar");
  const QString remoto = sito("Download/Brixo/BX01230601.rar");
  // Each case prepares its files when the loop reaches it, after the clearing, so the cases do not
  // build on one another. The local ones use 230415 and the site ones 230601.
  const struct {
    const char* caso;
    std::function<void()> prepara;
    QString messaggio;  // empty: none, the log says it
    QString riga;
  } casi[] = {
      {"in the update folder, unsigned",
       [&] {
         scriviArchivio(locale, {{"Brixo", "programma"}});
         QFile::remove(locale + ".sig");
       },
       "L'archivio BX01230415.rar non viene usato: manca la sua firma BX01230415.rar.sig", ""},
      {"in the update folder, changed after signing",
       [&] {
         scriviArchivio(locale, {{"Brixo", "programma"}});
         // The signature beside the archive still belongs to the bytes before the extra "x".
         scrivi(locale, leggi(locale) + "x");
       },
       "L'archivio BX01230415.rar non viene usato: non porta la firma del produttore", ""},
      {"in the update folder, an older program renamed",
       [&] {
         // Archive and signature agree with each other but were made for the name BX01190301.rar,
         // as in the products test with a renamed archive.
         scriviArchivio(cartellaAggiornamenti("BX01190301.rar"), {{"Brixo", "vecchio"}});
         QFile::rename(cartellaAggiornamenti("BX01190301.rar"), locale);
         QFile::rename(cartellaAggiornamenti("BX01190301.rar.sig"), locale + ".sig");
       },
       "L'archivio BX01230415.rar non viene usato: non porta la firma del produttore per questo nome", ""},
      {"on the site without its signature",
       [&] {
         avviso({"PRBX230401", "BX01230601"});
         scriviArchivio(remoto, {{"Brixo", "giugno"}});
         QFile::remove(remoto + ".sig");
       },
       "", " - Il sito non ha dato la firma dell'archivio BX01230601.rar (404 Not Found)"},
      {"on the site with another archive's signature",
       [&] {
         avviso({"PRBX230401", "BX01230601"});
         scriviArchivio(remoto, {{"Brixo", "giugno"}});
         // Gives a real signature of the maker's, made for other bytes under another name.
         scriviArchivio(sito("altro.rar"), {{"Brixo", "altro"}});
         scrivi(remoto + ".sig", leggi(sito("altro.rar.sig")));
       },
       "L'archivio BX01230601.rar non viene usato: non porta la firma del produttore", ""},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    // The removal also lets the renaming case work, since QFile::rename does not overwrite an
    // existing file.
    for (const QString& f : {locale, locale + ".sig", cartellaAggiornamenti("BX01230601.rar")}) QFile::remove(f);
    // The plain notice is set before prepara, so a case about the site can replace it with one
    // that names a program.
    avviso({"PRBX230401"});
    c.prepara();
    // For an archive in the update folder this is the sole box expected: a program is refused
    // before the user is asked whether to install it.
    if (!c.messaggio.isEmpty()) prompter->expectMsgBox(Contains(c.messaggio));
    esegui();
    EXPECT_EQ(prompter->pending(), 0);
    if (!c.riga.isEmpty()) {
      EXPECT_TRUE(registro().contains(c.riga)) << registro().join('|').toStdString();
    }
    // Neither the file for the updater nor the copy kept aside may exist: the refusal comes before
    // any preparation for the handover.
    EXPECT_FALSE(QFileInfo::exists(programma("tmp.dat")));
    EXPECT_FALSE(QFileInfo::exists(programma("Brixo_OLD")));
    EXPECT_FALSE(shell::programEnded());
    EXPECT_TRUE(nessunaCopia());
  }
}

TEST_F(AggSito, WithoutTheUpdaterTheProgramGoesOn) {
  avviso({"PRBX230401", "BX01230415"});
  scriviArchivio(sito("Download/Brixo/BX01230415.rar"), {{"Brixo", "programma"}});
  QFile::remove(programma("AggBX"));
  prompter->expectMsgBox("Manca programma AggBX");
  esegui();
  // Both files are prepared before the updater is found missing, so they remain, while the program
  // is not marked as ended.
  EXPECT_TRUE(QFileInfo::exists(programma("tmp.dat")));
  EXPECT_TRUE(QFileInfo::exists(programma("Brixo_OLD")));
  EXPECT_FALSE(shell::programEnded());
  EXPECT_TRUE(chiusa());
}

TEST_F(AggSito, NoProgramNewerThanTheProgramDate) {
  // Equal is not newer: 190219 against the program's own 190219 offers nothing.
  avviso({"PRBX230401", "BX01190219"});  // the program's own date
  esegui();
  EXPECT_TRUE(registro().contains(" - Non esistono aggiornamenti sul sito"));
  // Comparing the dates is enough; no archive or signature is requested.
  EXPECT_TRUE(server->richieste().isEmpty());
}

TEST_F(AggSito, TheDailyPackGoesToVelodrin) {
  shell::state().flagEscludiAggQuot = "N";
  struct Caso {
    const char* cosa;
    bool locale;
    bool sulSito;
    QString ultimaRiga;
  } casi[] = {
      {"dalla cartella Aggiorna", true, false, " - Importo PRQN230415.rarin Prodotti.MDB..."},
      {"dal sito", false, true, " - Scarico database prodotti quotidiani riuscito!"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.cosa);
    // What the first case leaves would make the second pass without doing anything, and its
    // archive in the update folder would be offered before the one on the site.
    for (const QString& f : {programma("Quenta.mdb"), programma("Velodrin.log"), programma("PRQN230415.rar"),
                             cartellaAggiornamenti("PRQN230415.rar")})
      QFile::remove(f);
    avviso({"PRBX230401", "PRQN230415"});
    if (c.locale) {
      archivioGiornaliero(cartellaAggiornamenti("PRQN230415.rar"));
      prompter->expectMsgBox(kGiornalieroLocale, ui::vbYes);
    }
    if (c.sulSito) {
      archivioGiornaliero(sito("Download/Brixo/PRQN230415.rar"));
      prompter->expectMsgBox(kGiornalieroSulSito, ui::vbYes);
    }
    esegui();
    EXPECT_EQ(leggi(programma("Quenta.mdb")), "valori del giorno");
    EXPECT_FALSE(QFileInfo::exists(programma("Aggiorna.txt")));
    EXPECT_FALSE(QFileInfo::exists(programma("PRQN230415.rar")));
    EXPECT_TRUE(nessunaCopia());  // the checked copy went once unpacked
    EXPECT_EQ(registro().last(), c.ultimaRiga);
    ASSERT_TRUE(attendiFile(programma("Velodrin.log")));
    // In the program folder, with its window hidden.
    EXPECT_EQ(leggi(programma("Velodrin.log")), (QDir(inst.programFolder()).canonicalPath() + "\n1\n").toUtf8());
    EXPECT_TRUE(chiusa());
  }
}

TEST_F(AggSito, DailyFailures) {
  shell::state().flagEscludiAggQuot = "N";
  // The download finds nothing: a message, nothing installed.
  avviso({"PRBX230401", "PRQN230415"});
  prompter->expectMsgBox(kGiornalieroSulSito, ui::vbYes);
  // Three boxes in this order: the offer, the site's answer, then the failure of the daily step.
  prompter->expectMsgBox(Contains("Risposta: 404 Not Found"));
  prompter->expectMsgBox("Errore nello scarico prodotti quotidiani");
  esegui();
  EXPECT_FALSE(QFileInfo::exists(programma("Quenta.mdb")));
  // A failed download leaves Aggiorna.txt behind, while the installation and the recovery remove
  // it. The second half starts from this state.
  EXPECT_TRUE(QFileInfo::exists(programma("Aggiorna.txt")));

  // An archive that cannot be installed: the recovery.
  scriviArchivio(cartellaAggiornamenti("PRQN230415.rar"), {{"Quenta.mdb", "x"}, {"../../Velodrin", "x"}});
  // A leftover with other content: the recovery has to delete it, as checked below.
  scrivi(programma("Quenta.mdb"), "rimasto");
  prompter->expectMsgBox(kGiornalieroLocale, ui::vbYes);
  prompter->expectMsgBox(products::updates::messaggioRecupero());
  esegui();
  for (const char* f : {"Aggiorna.txt", "Quenta.mdb"}) EXPECT_FALSE(QFileInfo::exists(programma(f))) << f;
  EXPECT_TRUE(QFileInfo(cartellaPacchetti()).isDir());  // the pack folder is no file to delete
  // The error is the last line here: the daily recovery has no old database to put back and logs
  // no restoration.
  EXPECT_TRUE(registro().last().startsWith(" - Errore 75: "));
  EXPECT_TRUE(chiusa());
}

TEST_F(AggSito, AnErrorOutsideTheRecoveriesReachesTheCallerWithTheExitEnabled) {
  // Letters stand where the date should be, so reading the name as a date fails with error 13, a
  // type mismatch, before any recovery is in force.
  scrivi(cartellaAggiornamenti("PRBXabcdef.rar"), "x");
  finestra = forms::show("AggSito");
  try {
    forms::call(finestra, "SSC_Aggiornamento_Click");
    // Reached when the call returns normally, which would mean that the error was swallowed.
    ADD_FAILURE() << "nessun errore";
  } catch (const db::Error& e) {
    EXPECT_EQ(e.number(), 13);
  }
  auto* esci = testsupport::control<QPushButton>(finestra, "SSC_Esci");
  // The commands are switched off during a run; after an error they must be on again, or the
  // window could not be left.
  EXPECT_TRUE(esci->isEnabled());
  EXPECT_TRUE(testsupport::control<QPushButton>(finestra, "Command2")->isEnabled());
  QTest::mouseClick(esci, Qt::LeftButton);
  EXPECT_TRUE(chiusa());
}

TEST_F(AggSito, OneRunAtATimeWithTheCommandsOffWhileItRuns) {
  avviso({"PRBX230415"});
  archivioProdotti(sito("Download/Brixo/PRBX230415.rar"), QDate(2023, 4, 15));
  // The added bytes make the download long enough for the timer to fire while it runs.
  scrivi(sito("Download/Brixo/PRBX230415.rar"), leggi(sito("Download/Brixo/PRBX230415.rar")) + dati(300000));
  // The archive has changed since it was signed, so it is signed again to get through the check.
  firma(sito("Download/Brixo/PRBX230415.rar"));
  server->impostaComeSitoAggiornamenti("lento");
  prompter->expectMsgBox(kNuovoSulSito, ui::vbYes);
  finestra = forms::show("AggSito");
  // The starting values are the opposite of the expected ones, so a try that never happens cannot
  // pass for a success.
  bool provato = false, esciAcceso = true, avvioAcceso = true, chiusuraRifiutata = false;
  // The tries while the download runs; the timer dies with the test, never firing in the next.
  QTimer durante;
  durante.setSingleShot(true);
  // Fires from the events the window lets run during the download, that is, inside the esegui call
  // below.
  QObject::connect(&durante, &QTimer::timeout, [&] {
    provato = true;
    esciAcceso = testsupport::control<QPushButton>(finestra, "SSC_Esci")->isEnabled();
    avvioAcceso = testsupport::control<QPushButton>(finestra, "SSC_Aggiornamento")->isEnabled();
    forms::call(finestra, "SSC_Aggiornamento_Click");  // refused: a run is under way
    QCloseEvent e;
    // The window must refuse this event; accepting it would let the window go while the download
    // still uses it.
    QCoreApplication::sendEvent(finestra, &e);
    chiusuraRifiutata = !e.isAccepted();
  });
  durante.start(400);
  // The window shown above is visible, so esegui keeps it and finestra means the same window in
  // the timer's tries.
  esegui();
  ASSERT_TRUE(provato) << "the run ended before the tries";
  EXPECT_FALSE(esciAcceso);
  EXPECT_FALSE(avvioAcceso);
  EXPECT_TRUE(chiusuraRifiutata);
  // One opening line shows that the click tried in the middle did not start a second run.
  EXPECT_EQ(registro().count(" - Ricerca aggiornamenti dei Prodotti nella cartella 'Aggiorna'..."), 1);
  EXPECT_TRUE(chiusa());
}

// The site stops answering in the middle of a download: the run reports the broken transfer,
// installs nothing and ends, and the window is whole and closes as after any failure.
TEST_F(AggSito, ASiteThatStopsAnsweringMidwayIsReportedAndTheWindowStaysWhole) {
  avviso({"PRBX230415"});
  archivioProdotti(sito("Download/Brixo/PRBX230415.rar"), QDate(2023, 4, 15));
  scrivi(sito("Download/Brixo/PRBX230415.rar"), leggi(sito("Download/Brixo/PRBX230415.rar")) + dati(300000));
  firma(sito("Download/Brixo/PRBX230415.rar"));
  server->impostaComeSitoAggiornamenti("lento");
  prompter->expectMsgBox(kNuovoSulSito, ui::vbYes);
  prompter->expectMsgBox(Contains("Il trasferimento si è interrotto prima della fine del file"));
  // Shown before esegui so that its progress bar can be watched; esegui then goes on with this
  // same window.
  finestra = forms::show("AggSito");
  // The server is gone once the first piece of the archive has come.
  auto* barra = testsupport::control<QProgressBar>(finestra, "ProgressBar1");
  // The bar can change again after the stop, and the server is to be stopped once.
  bool fermato = false;
  QObject::connect(barra, &QProgressBar::valueChanged, barra, [&](int percento) {
    if (percento > 0 && !fermato) {
      fermato = true;
      server->ferma();
    }
  });
  esegui();
  // Without a first piece received the failure would be one of connection, not of a transfer
  // broken midway.
  ASSERT_TRUE(fermato);
  EXPECT_EQ(prompter->pending(), 0);
  // The old database had been renamed for the download, so the broken transfer must also have put
  // it back.
  EXPECT_EQ(dataInstallata(), kDataProdotti);
  EXPECT_FALSE(QFileInfo::exists(programma("PRBX230415.rar")));
  EXPECT_TRUE(nessunaCopia());
  EXPECT_TRUE(chiusa());
}

// ---- through the main menu ---------------------------------------------------------------------

struct AggSitoDalMenu : AggSito {
  void SetUp() override {
    AggSito::SetUp();
    files::writeLines(inst.programFile("Confscr.dat"), {"X"});
  }
  static QWidget* menu() { return forms::loaded("Menugen"); }
  // The menu must be loaded and the control must exist: neither pointer is checked.
  static bool acceso(const char* controllo) { return menu()->findChild<QWidget*>(controllo)->isEnabled(); }
};

TEST_F(AggSitoDalMenu, TheAcceptedOfferRunsTheWindowAndTheMenuShowsTheNewDate) {
  avviso({"PRBX230415"});
  archivioProdotti(cartellaAggiornamenti("PRBX230415.rar"), QDate(2023, 4, 15));
  prompter->expectMsgBox("Sono disponibili nuovi aggiornamenti per il programma!\r\nVuoi procedere all'aggiornamento?",
                         ui::vbYes);
  // The starting values are wrong on purpose: both change only if the question is really asked.
  bool menuBloccato = false, minimizzaAcceso = false;
  // The action runs while the update window waits for this answer, the one moment at which the
  // test can see the menu during the run.
  prompter->expectMsgBox(kNuovoLocale, ui::vbYes).then([&] {
    menuBloccato = !acceso("SSCommand1");
    minimizzaAcceso = acceso("Command2");
  });
  // The offer, the whole update and the refresh of the menu happen inside this call.
  forms::show("Menugen");
  EXPECT_TRUE(menuBloccato);
  EXPECT_TRUE(minimizzaAcceso);
  EXPECT_EQ(forms::controlText(menu(), "lblDataProdotti"), "15/04/2023");
  EXPECT_TRUE(acceso("SSCommand1"));
  EXPECT_FALSE(forms::loaded("AggSito") && forms::loaded("AggSito")->isVisible());
}

TEST_F(AggSitoDalMenu, AnErrorOfTheStepsIsReportedByTheMenusLoad) {
  avviso({"PRBX230415"});
  // The same unreadable date as in the test on errors outside the recoveries, here met through the
  // menu.
  scrivi(cartellaAggiornamenti("PRBXabcdef.rar"), "x");
  prompter->expectMsgBox(Contains("Sono disponibili nuovi aggiornamenti"), ui::vbYes);
  prompter->expectMsgBox("controlla File Critici");
  // The number and the description are joined without a space: 13, then the text.
  prompter->expectMsgBox("13Tipo non corrispondente");
  forms::show("Menugen");
  QWidget* agg = forms::loaded("AggSito");
  ASSERT_TRUE(agg);
  // The failed run leaves the update window open, and the menu stays blocked until the user closes
  // it.
  EXPECT_FALSE(acceso("SSCommand1"));  // until the update window closes
  QTest::mouseClick(testsupport::control<QPushButton>(agg, "SSC_Esci"), Qt::LeftButton);
  EXPECT_TRUE(acceso("SSCommand1"));
}

// For a screenshot under Xvfb: the window during a slow local download, for as long as
// it lasts (run with --gtest_also_run_disabled_tests --gtest_filter=*Vetrina*).
TEST_F(AggSito, DISABLED_Vetrina) {
  avviso({"PRBX230415"});
  // Plain bytes, neither a real archive nor signed: the download just has to last, and how the run
  // ends is not checked.
  scrivi(sito("Download/Brixo/PRBX230415.rar"), dati(6000000));
  server->impostaComeSitoAggiornamenti("lento");
  // The labels are filled by hand for the picture; esegui keeps this window because it is already
  // visible.
  forms::setControlText(forms::show("AggSito"), "lblBXProd", "PRBX230415");
  forms::setControlText(forms::show("AggSito"), "lblBXProg", "BX01190219");
  prompter->expectMsgBox(kNuovoSulSito, ui::vbYes);
  esegui();
}

}  // namespace
