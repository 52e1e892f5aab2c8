// The services form: its two states, each tool reached by name, the folder of update archives,
// the updater's newer copy and the signed program handed to it, MarketPro, the accounts, the
// administrator box, the manager-only tools, and the move onto the saved copy and back.
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <map>
#include <unistd.h>

#include "app/Registration.h"
#include "backup/Copie.h"
#include "backup/Salvataggio.h"
#include "backup/Servizi.h"
#include "engine/State.h"
#include "platform/process/Process.h"
#include "platform/forms/Kit.h"
#include "products/updates/Archivi.h"
#include "shell/Accounts.h"
#include "shell/Cartelle.h"
#include "shell/Log.h"
#include "tests/backup/Fixture.h"
#include "tests/support/Presenze.h"
#include "tests/support/SecondaPostazione.h"
#include "tests/updates/Fixture.h"

using namespace backuptest;
using testsupport::Contains;
using testsupport::ScriptedPrompter;

namespace {

// A window registered under a name, which a modal one closes as soon as it shows.
class StandIn : public QDialog {
 public:
  explicit StandIn(const QString& nome, std::function<void()> allaApertura = {}) {
    setObjectName(nome);
    if (allaApertura) forms::onShown(this, [this, allaApertura] {
        allaApertura();
        QTimer::singleShot(0, this, [this] { close(); });
      });
  }
};

// The upload window: records the call the services form makes on it.
class InvioFinto : public QWidget {
  Q_OBJECT
 public:
  InvioFinto() { setObjectName("InvioDB"); }
  QVariantList chiamate;
 public slots:
  void inviadatabase(bool mostraMessaggi) { chiamate << mostraMessaggi; }
};

class Servizi : public Salvataggi {
 protected:
  void SetUp() override {
    Salvataggi::SetUp();
    forms::throwOnMissingNames();
  }
  void TearDown() override {
    forms::unloadAll();
    // The program's own windows come back for the tests that follow.
    for (const QString& n : sostituiti_) forms::unregisterForm(n);
    if (!sostituiti_.isEmpty()) app::registerAll();
    Salvataggi::TearDown();
  }
  // Registers a stand-in under a name (one not registered yet keeps it for the test only).
  void sostituisci(const QString& nome, std::function<void()> allaApertura = {}) {
    sostituiti_ << nome;
    forms::registerForm(nome, [nome, allaApertura] { return new StandIn(nome, allaApertura); });
  }
  QWidget* hub() { return forms::show("Ripristi"); }
  void clicca(const QString& nome) { testsupport::control<QPushButton>(hub(), nome)->click(); }
  static QStringList righe(const QString& file) {
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
  }
  QStringList sostituiti_;
};

}  // namespace

TEST_F(Servizi, TheHubOnTheDatabaseInUseAndOnTheSavedCopy) {
  shell::state().nomeUfficio = "Studio Prova";
  for (int salvato : {0, 1}) {
    shell::state().suDbSalvato = salvato;
    QWidget* f = hub();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), "BRIXO -- Studio Prova         SERVIZI DB");
    EXPECT_EQ(forms::controlText(f, "lbPercorsoProg"), shell::state().percorsoProgramma);
    EXPECT_EQ(forms::controlText(f, "lblPercorsoDatabase"), shell::state().percorsoDbBrixo);
    EXPECT_EQ(testsupport::control<QPushButton>(f, "Falso")->isEnabled(), salvato == 0);
    EXPECT_EQ(testsupport::control<QPushButton>(f, "reale")->isEnabled(), salvato == 1);
    auto* salvata = testsupport::control<QLabel>(f, "salvata");
    EXPECT_EQ(salvata->isVisible(), salvato == 1);
    forms::call(f, "Timer1_Timer");
    EXPECT_EQ(salvata->isVisible(), false);  // blinks on the saved copy, stays hidden otherwise
    forms::unload("Ripristi");
  }
}

TEST_F(Servizi, EachToolOpensByNameBesideOverOrInPlaceOfTheHub) {
  enum Modo { Modale, Accanto, AlPosto, Nasconde };
  struct Caso {
    const char* bottone;
    const char* finestra;
    Modo modo;
  };
  const Caso casi[] = {
      {"SSC_Confronta", "frmConfronta", Modale},         {"Termina", "termi", Modale},
      {"SSCommand4", "Ultsal", Modale},                  {"cmdCopiaFD", "Zipdb", Accanto},
      {"SSC_SvuotaDB", "Svuota", Accanto},               {"SSC_Parametri", "ParametriSistema", AlPosto},
      {"SSC_VediMyConverti", "TabMyConverti", AlPosto},  {"SSC_ImportaTracciato", "importaAltri", Nasconde},
      {"SSC_ImportaDaror", "importaDaror", Nasconde},    {"SSC_ImportaAnagrafica", "importaAnagrafiche", Nasconde},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.bottone);
    bool aperta = false;
    sostituisci(c.finestra, c.modo == Modale ? std::function<void()>([&] { aperta = true; }) : nullptr);
    ScriptedPrompter p;
    clicca(c.bottone);
    QApplication::processEvents();
    if (c.modo == Modale) {
      EXPECT_TRUE(aperta);
    } else {
      EXPECT_TRUE(forms::loaded(c.finestra) && forms::loaded(c.finestra)->isVisible());
    }
    QWidget* h = forms::loaded("Ripristi");
    EXPECT_EQ(h != nullptr, c.modo != AlPosto);
    if (h) {
      EXPECT_EQ(h->isVisible(), c.modo != Nasconde);
    }
    forms::unloadAll();
  }
}

TEST_F(Servizi, InviaDBAsksThenCallsTheUploadWithMessagesAndLeaves) {
  sostituiti_ << "InvioDB";
  forms::registerForm("InvioDB", [] { return new InvioFinto; });
  const QString domanda = "Vuoi avviare la procedura di invio database?\r\nL'operazione potrebbe durare alcuni minuti.";
  ScriptedPrompter p;
  p.expectMsgBox(domanda, ui::vbNo);
  clicca("SSC_InviaDB");
  EXPECT_FALSE(forms::loaded("InvioDB"));
  EXPECT_EQ(p.lastStyle() & ui::vbDefaultButton2, ui::vbDefaultButton2);
  p.expectMsgBox(domanda, ui::vbYes);
  clicca("SSC_InviaDB");
  EXPECT_EQ(p.pending(), 0);
  auto* invio = dynamic_cast<InvioFinto*>(forms::loaded("InvioDB"));
  ASSERT_TRUE(invio);
  EXPECT_EQ(invio->chiamate, QVariantList({true}));
  QApplication::processEvents();
  EXPECT_FALSE(forms::loaded("Ripristi"));
}

TEST_F(Servizi, AToolNotRegisteredYetGivesTheRegistrysMessage) {
  sostituiti_ << "Zipdb";
  forms::unregisterForm("Zipdb");
  ScriptedPrompter p;
  p.expectMsgBox(forms::unavailableMessage("Zipdb"));
  clicca("cmdCopiaFD");
  EXPECT_EQ(p.pending(), 0);
  EXPECT_TRUE(forms::loaded("Ripristi")->isVisible());
}

TEST_F(Servizi, SvuotaAggiornaDeletesTheArchivesOnlyAndSaysWhenThereAreNone) {
  // The update window's folder: beside the data folder.
  const QString cartella = products::updates::cartellaAggiornamenti();
  ASSERT_EQ(cartella, QDir(inst().root()).filePath("Dati/Aggiorna"));
  ASSERT_TRUE(QFileInfo(cartella).isDir());  // made by the installation
  shelltest::writeText(QDir(cartella).filePath("leggimi.txt"), "x");
  const QString vuota = "La cartella \"Aggiorna\" è vuota!\r\nSi consiglia di verificare se esistono aggiornamenti "
                        "recenti sul sito";
  ScriptedPrompter p;
  p.expectMsgBox(vuota);
  clicca("SSC_SvuotaAgg");
  EXPECT_EQ(p.pending(), 0);
  EXPECT_EQ(p.lastStyle() & 0xF0, ui::vbExclamation);
  for (const char* n : {"BX2024.rar", "dati.RAR"}) shelltest::writeText(QDir(cartella).filePath(n), "r");
  p.expectMsgBox("Sei proprio sicuro di voler svuotare la cartella \"Aggiorna\"?", ui::vbNo);
  clicca("SSC_SvuotaAgg");
  EXPECT_EQ(backup::archiviAggiornamento(cartella).size(), 2);
  p.expectMsgBox("Sei proprio sicuro di voler svuotare la cartella \"Aggiorna\"?", ui::vbYes)
      .expectMsgBox("La cartella \"Aggiorna\" è stata svuotata. \r\nSi consiglia di verificare se esistono "
                    "aggiornamenti recenti sul sito");
  clicca("SSC_SvuotaAgg");
  EXPECT_EQ(p.pending(), 0);
  EXPECT_TRUE(backup::archiviAggiornamento(cartella).isEmpty());
  EXPECT_TRUE(QFile::exists(QDir(cartella).filePath("leggimi.txt")));
  QDir(cartella).removeRecursively();
}

TEST_F(Servizi, EveryWindowFindsTheUpdateFolderBesideTheDataFolderAtAnyDepth) {
  const struct {
    const char* config;
    QString cartella;
  } casi[] = {
      {"C:/dati", QDir::current().filePath("Aggiorna")},  // right under the root: the current folder
      {"C:/studio/dati", "/studio/Aggiorna"},
      {"C:/home/studio/dati", "/home/studio/Aggiorna"},
      {"D:\\srv\\brixo\\studio\\dati", "/srv/brixo/studio/Aggiorna"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.config);
    files::writeLines(programma("Config.dat"), {c.config});
    shell::leggiConfig();
    EXPECT_EQ(products::updates::cartellaAggiornamenti(), c.cartella);  // the update window's
    // The services form names the folder it looked in.
    ScriptedPrompter p;
    p.expectMsgBox(Contains("L'aggiornamento comporta la chiusura immediata"), ui::vbYes)
        .expectMsgBox(Contains(" " + c.cartella + " "), ui::vbNo);
    clicca("cmdAggSila");
    EXPECT_EQ(p.pending(), 0);
  }
}

TEST_F(Servizi, TheUpdatersNewerCopyCountsByTheDayOnly) {
  const QString agg = programma("BrixoAgg"), nuovo = programma("BrixoAgg.new");
  const auto data = [](const QString& file, const QDateTime& quando) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.setFileTime(quando, QFileDevice::FileModificationTime);
  };
  shelltest::writeText(agg, "vecchio");
  shelltest::writeText(nuovo, "nuovo");
  data(agg, QDateTime(QDate(2024, 5, 17), QTime(8, 0)));
  data(nuovo, QDateTime(QDate(2024, 5, 17), QTime(18, 0)));  // same day, later hour
  EXPECT_FALSE(backup::rinnovaAggiornatore(shell::state().percorsoProgramma));
  EXPECT_EQ(contenuto(agg), "vecchio");
  data(nuovo, QDateTime(QDate(2024, 5, 18), QTime(7, 0)));
  ScriptedPrompter p;
  hub();  // the load replaces it
  EXPECT_EQ(contenuto(agg), "nuovo");
  EXPECT_TRUE(QFile::exists(nuovo));
}

TEST_F(Servizi, MarketProListsUsedCatalogueProductsOrEndsSilently) {
  sostituisci("importaXRAY");
  db::Connection cn = principale();
  cn.exec("INSERT INTO ProdottiMovimenti (codProd, codPort) VALUES (3000001, 1), (3000000, 1)");
  cn.exec("INSERT INTO AssetElementi (codProd) VALUES (3000002)");
  ScriptedPrompter p;
  clicca("SSC_ImportaXRAY");
  EXPECT_FALSE(forms::loaded("importaXRAY"));  // personal products only: no message, no form
  EXPECT_TRUE(forms::loaded("Ripristi"));
  cn.exec("INSERT INTO ProdottiMovimenti (codProd, codPort) VALUES (12, 1), (5, 2)");
  cn.exec("INSERT INTO AssetElementi (codProd) VALUES (12)");
  clicca("SSC_ImportaXRAY");
  ASSERT_TRUE(forms::loaded("importaXRAY"));
  EXPECT_EQ(forms::loaded("importaXRAY")->windowTitle(), "Esportazione prodotti utilizzati  (BrixoUtilizzati.lpe)");
  EXPECT_EQ(engine::state().numElencoCondiviso, 2);
  EXPECT_EQ(engine::state().elencoCondiviso[0][0].toString(), "5");
  EXPECT_EQ(engine::state().elencoCondiviso[1][0].toString(), "12");
  EXPECT_EQ(shell::state().formChiamante, "Ripristi");
  QApplication::processEvents();
  EXPECT_FALSE(forms::loaded("Ripristi"));
}

TEST_F(Servizi, DichUtentiWithoutAccountsAndForAUserAndForTheManager) {
  int password = 0;
  sostituisci("Password", [&] { ++password; });
  QString prove;
  QString ruolo;
  // "prove" is the login's own hidden box: the stand-in has one too.
  sostituiti_ << "Chiaveut";
  forms::registerForm("Chiaveut", [&] {
    auto* d = new StandIn("Chiaveut", [&] {
      prove = forms::controlText(forms::loaded("Chiaveut"), "prove");
      shell::state().valoreRitorno = ruolo;
    });
    forms::make<QLineEdit>(d, "prove");
    return d;
  });
  ScriptedPrompter p;
  p.expectMsgBox("La prima volta devi inserire il gestore");
  clicca("passa");
  EXPECT_EQ(password, 1);
  ASSERT_TRUE(shell::inserisciUtente("Gestore", "S").ok);
  for (const char* r : {"8888", "0000", "9999"}) {
    ruolo = r;
    if (ruolo == "8888") p.expectMsgBox("Solo il gestore può accedere alla funzione");
    clicca("passa");
    EXPECT_EQ(prove, "I");
  }
  EXPECT_EQ(p.pending(), 0);
  EXPECT_EQ(password, 2);
}

TEST_F(Servizi, TheAdministratorBoxRefusesCancelAndAWrongPasswordAndOpensOnTheRightOne) {
  sostituisci("Amministratore");
  ScriptedPrompter p;
  // None set: nothing is asked for, and the manager is told where to set one.
  p.expectMsgBox("Nessuna password amministratore impostata: le funzioni amministratore restano chiuse.\r\n"
                 "Il gestore la imposta da \"Dich. utenti\", con il pulsante \"Password amministratore\" della "
                 "finestra degli utenti.");
  clicca("SSC_FunzAmministratore");
  EXPECT_EQ(p.lastStyle(), ui::vbInformation);
  EXPECT_FALSE(forms::loaded("Amministratore"));
  EXPECT_EQ(shell::tentativiFalliti(shell::Bersaglio::amministratore()), 0);
  ASSERT_FALSE(righe(shell::fileEventi()).isEmpty());
  EXPECT_TRUE(righe(shell::fileEventi()).back().endsWith(
      "Funzioni amministratore rifiutate: nessuna password amministratore impostata"));
  // The administrator's password as the set-up writes it, read from standard input.
  QProcess setup;
  setup.start(QString::fromUtf8(BRIXO_SETUP), {"--password-amministratore", inst().programFolder()});
  setup.write("segreto\n");
  setup.closeWriteChannel();
  ASSERT_TRUE(setup.waitForFinished(30000));
  ASSERT_EQ(setup.exitCode(), 0) << setup.readAllStandardError().toStdString();
  p.expectInput("Inserisci la password", "", false).expectMsgBox("Password non corretta!");
  clicca("SSC_FunzAmministratore");
  p.expectInput("Inserisci la password", "sbagliata").expectMsgBox("Password non corretta!");
  clicca("SSC_FunzAmministratore");
  EXPECT_FALSE(forms::loaded("Amministratore"));
  EXPECT_EQ(shell::tentativiFalliti(), 1);  // the wrong one; none set and none typed are no attempt
  p.expectInput("Inserisci la password", "segreto");
  clicca("SSC_FunzAmministratore");
  EXPECT_EQ(p.pending(), 0);
  EXPECT_TRUE(p.lastInputMasked());
  EXPECT_TRUE(forms::loaded("Amministratore"));
  EXPECT_EQ(shell::tentativiFalliti(), 0);
}

// Wrong administrator passwords are failed attempts like wrong login passwords: the third ends
// the program, and while the lockout lasts the box is not even offered.
TEST_F(Servizi, WrongAdministratorPasswordsCountTowardTheLockout) {
  sostituisci("Amministratore");
  settings::setText(shell::kPasswordAmministratore.name, shell::hashPassword("SEGRETO"));
  ScriptedPrompter p;
  for (int n = 1; n <= 2; ++n) {
    p.expectInput("Inserisci la password", "sbagliata").expectMsgBox("Password non corretta!");
    clicca("SSC_FunzAmministratore");
    EXPECT_EQ(shell::tentativiFalliti(), n);
  }
  p.expectInput("Inserisci la password", "ancora")
      .expectMsgBox("Password non corretta!")
      .expectMsgBox(Contains("Troppi tentativi di accesso non riusciti: l'accesso è bloccato per 15 minuti, fino alle "));
  clicca("SSC_FunzAmministratore");
  EXPECT_EQ(p.pending(), 0);
  EXPECT_TRUE(shell::programEnded());
  EXPECT_EQ(shell::minutiDiBlocco(), shell::kMinutiBlocco);
}

// ---- the folders of an installation -----------------------------------------------------------

// What brixo-setup makes is where the windows look: every folder under the name and in the letter
// case the program uses, in the program folder, in the data folder or beside the data folder, and
// no other. "Salva DB" proposes its archive in the pack folder made.
TEST(CartelleInstallazione, TheSetUpMakesEveryFolderTheWindowsProposeOrLookIn) {
  testsupport::resetAll();
  QTemporaryDir dir;
  const QString programma = QDir(dir.path()).filePath("Brixo"), studio = QDir(dir.path()).filePath("Studio");
  const QString dati = QDir(studio).filePath("Dati");
  QProcess setup;
  setup.start(QString::fromUtf8(BRIXO_SETUP), {programma, dati, "--vuota"});
  ASSERT_TRUE(setup.waitForFinished(60000));
  ASSERT_EQ(setup.exitCode(), 0) << setup.readAllStandardError().toStdString();
  shell::state().percorsoProgramma = programma + "/";
  ASSERT_TRUE(shell::leggiConfig());
  using shell::Cartella;
  const std::map<Cartella, QString> attese = {
      {Cartella::ReportBrixo, programma + "/RPTBRIXO"}, {Cartella::ReportDq, programma + "/RPTDQ"},
      {Cartella::Temp, programma + "/Temp"},           {Cartella::MarketPro, programma + "/MarketPro"},
      {Cartella::CopieLavoro, programma + "/DbBrixo"}, {Cartella::Salvataggi, programma + "/salvo"},
      {Cartella::Pacchetti, programma + "/Aggiorna"},  {Cartella::Documenti, dati + "/Documenti"},
      {Cartella::Aggiornamenti, studio + "/Aggiorna"}, {Cartella::Loghi, studio + "/Loghi"},
  };
  ASSERT_EQ(attese.size(), shell::cartelleInstallazione().size());
  for (Cartella c : shell::cartelleInstallazione()) {
    SCOPED_TRACE(shell::nomeCartella(c).toStdString());
    ASSERT_TRUE(attese.count(c));
    EXPECT_EQ(shell::percorsoCartella(c), attese.at(c));
    const QFileInfo f(attese.at(c));
    EXPECT_TRUE(f.isDir());
    EXPECT_TRUE(f.dir().entryList(QDir::Dirs).contains(f.fileName())) << "in its own letter case";
  }
  const auto cartelle = [](const QString& d) { return QDir(d).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name); };
  EXPECT_EQ(cartelle(programma), QStringList({"Aggiorna", "DbBrixo", "MarketPro", "RPTBRIXO", "RPTDQ", "Temp", "salvo"}));
  EXPECT_EQ(cartelle(dati), QStringList{"Documenti"});
  EXPECT_EQ(cartelle(studio), QStringList({"Aggiorna", "Dati", "Loghi"}));
  // The checked archives' folder is this account's own, made when first used.
  EXPECT_EQ(shell::percorsoCartella(Cartella::Verificati), programma + "/Verificati");

  testsupport::ScriptedPrompter p;
  QWidget* z = forms::show("Zipdb");
  EXPECT_EQ(forms::controlText(z, "txtNomeFile"), programma + "/Aggiorna/zipbrixo.zip");
  forms::unloadAll();
  EXPECT_EQ(p.pending(), 0);
  // A data folder right under the file-system root: the data root's folders are the program
  // folder's, where the program starts.
  const shell::Sedi sedi = shell::sediInstallazione("/opt/brixo", "/dati");
  EXPECT_EQ(shell::percorsoCartella(Cartella::Aggiornamenti, sedi), "/opt/brixo/Aggiorna");
  EXPECT_EQ(shell::percorsoCartella(Cartella::Loghi, sedi), "/opt/brixo/Loghi");
  EXPECT_EQ(shell::percorsoCartella(Cartella::Documenti, sedi), "/dati/Documenti");
  testsupport::resetAll();
}

// ---- "Agg. BRIXO" ------------------------------------------------------------------------------

class AggBrixo : public Servizi {
 protected:
  void SetUp() override {
    Servizi::SetUp();
    settings::setText(settings::kUpdateSignKey.name, updatestest::chiavePubblica());
    shelltest::writeText(programma("Brixo"), "programma");
    // The updater's stand-in tells which archive it was handed.
    shelltest::writeText(programma("BrixoAgg"), "#!/bin/sh\ncat tmp.dat > BrixoAgg.tmp; mv BrixoAgg.tmp BrixoAgg.log\n");
    QFile::setPermissions(programma("BrixoAgg"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  QString aggiorna(const QString& nome = QString()) const {
    return QDir(QDir(inst().root()).filePath("Dati/Aggiorna")).filePath(nome);
  }
  QString verificato(const QString& nome) const { return QDir(programma("Verificati")).filePath(nome); }
  // What the updater read from tmp.dat: the archive it was handed.
  QByteArray consegnato() const {
    return updatestest::attendiFile(programma("BrixoAgg.log")) ? contenuto(programma("BrixoAgg.log")) : QByteArray();
  }
  static void conferma(ScriptedPrompter& p) {
    p.expectMsgBox("L'aggiornamento comporta la chiusura immediata del programma. Vuoi proseguire?", ui::vbYes);
  }
};

TEST_F(AggBrixo, OnlyAProgramSignedByTheMakerUnderItsOwnNameReachesTheUpdater) {
  const QString archivio = aggiorna("BX01240601.rar");
  const struct {
    const char* caso;
    std::function<void()> prepara;
    QString motivo;  // empty: accepted
  } casi[] = {
      {"unsigned",
       [&] {
         updatestest::scriviArchivio(archivio, {{"Brixo", "nuovo"}});
         QFile::remove(archivio + ".sig");
       },
       "manca la sua firma BX01240601.rar.sig"},
      {"another archive's signature",
       [&] {
         updatestest::scriviArchivio(archivio, {{"Brixo", "nuovo"}});
         updatestest::scriviArchivio(inst().root() + "/altro.rar", {{"Brixo", "altro"}});
         updatestest::scrivi(archivio + ".sig", updatestest::leggi(inst().root() + "/altro.rar.sig"));
       },
       "non porta la firma del produttore"},
      {"an older program renamed as new",
       [&] {
         updatestest::scriviArchivio(aggiorna("BX01190301.rar"), {{"Brixo", "vecchio"}});
         QFile::remove(archivio);
         QFile::remove(archivio + ".sig");
         QFile::rename(aggiorna("BX01190301.rar"), archivio);
         QFile::rename(aggiorna("BX01190301.rar.sig"), archivio + ".sig");
       },
       "non porta la firma del produttore per questo nome"},
      {"signed", [&] { updatestest::scriviArchivio(archivio, {{"Brixo", "nuovo"}}); }, ""},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    c.prepara();
    ScriptedPrompter p;
    conferma(p);  // an archive in the folder: no question on the folder
    if (!c.motivo.isEmpty()) p.expectMsgBox(Contains("L'archivio BX01240601.rar non viene usato: " + c.motivo));
    clicca("cmdAggSila");
    EXPECT_EQ(p.pending(), 0);
    EXPECT_EQ(shell::programEnded(), c.motivo.isEmpty());
    if (!c.motivo.isEmpty()) {
      EXPECT_FALSE(QFile::exists(programma("tmp.dat")));
      EXPECT_FALSE(QFile::exists(programma("Brixo_OLD")));
      EXPECT_FALSE(QFile::exists(verificato("BX01240601.rar")));
    }
  }
  // The updater got the checked private copy, not the archive of the shared folder.
  EXPECT_EQ(consegnato(), (verificato("BX01240601.rar") + "\r\n").toUtf8());
  EXPECT_EQ(contenuto(verificato("BX01240601.rar")), contenuto(archivio));
  EXPECT_EQ(updatestest::diritti(programma("Verificati")), 0700);
  EXPECT_EQ(contenuto(programma("Brixo_OLD")), "programma");
  EXPECT_EQ(marcatore(), "N");
}

// On the installation as the set-up made it, the window looks in the update folder made beside
// the data folder: it is there, only the program is missing.
TEST_F(AggBrixo, OnTheInstallationAsMadeItLooksInTheUpdateFolderMadeBesideTheData) {
  ASSERT_TRUE(QFileInfo(aggiorna()).isDir());
  ScriptedPrompter p;
  conferma(p);
  p.expectMsgBox("Nella cartella " + aggiorna() + " manca il programma scaricato\rDovrai indicare il percorso per "
                 "eseguire l' aggiornamento \rProseguo ?",
                 ui::vbYes)
      .expectFile("");
  clicca("cmdAggSila");
  EXPECT_EQ(p.pending(), 0);
  EXPECT_FALSE(QFile::exists(programma("tmp.dat")));
}

TEST_F(AggBrixo, WithoutAnArchiveInTheFolderTheUserPointsToOneThatIsCheckedAlike) {
  QDir(aggiorna()).removeRecursively();
  const QString altrove = inst().root() + "/chiavetta/BX01240601.rar";
  QDir().mkpath(inst().root() + "/chiavetta");
  updatestest::scriviArchivio(altrove, {{"Brixo", "nuovo"}});
  const QString manca = "Manca la cartella standard " + aggiorna() + " .\rDovrai indicare il percorso per eseguire l' "
                        "aggiornamento \rProseguo ?";
  ScriptedPrompter p;
  // No, or no file chosen: nothing happens.
  conferma(p);
  p.expectMsgBox(manca, ui::vbNo);
  clicca("cmdAggSila");
  conferma(p);
  p.expectMsgBox(manca, ui::vbYes).expectFile("");
  clicca("cmdAggSila");
  EXPECT_FALSE(QFile::exists(programma("tmp.dat")));
  // Chosen, but its signature is of other bytes.
  updatestest::scrivi(altrove, updatestest::leggi(altrove) + "x");
  conferma(p);
  p.expectMsgBox(manca, ui::vbYes).expectFile(altrove).expectMsgBox(Contains("non porta la firma del produttore"));
  clicca("cmdAggSila");
  EXPECT_FALSE(QFile::exists(programma("tmp.dat")));
  // Signed, and no updater to start: said, and the program goes on.
  updatestest::scriviArchivio(altrove, {{"Brixo", "nuovo"}});
  QFile::remove(programma("BrixoAgg"));
  conferma(p);
  p.expectMsgBox(manca, ui::vbYes).expectFile(altrove).expectMsgBox("Manca programma BrixoAgg");
  clicca("cmdAggSila");
  EXPECT_EQ(p.pending(), 0);
  EXPECT_FALSE(shell::programEnded());
  EXPECT_EQ(contenuto(programma("tmp.dat")), (verificato("BX01240601.rar") + "\r\n").toUtf8());
  EXPECT_EQ(contenuto(programma("Brixo_OLD")), "programma");
}

TEST_F(Servizi, RemoteSupportWithoutItsProgramOpensThePageOrSaysItCannot) {
  QStringList aperti;
  bool riesce = true;
  process::setDocumentOpener([&](const QString& a) {
    aperti << a;
    return riesce;
  });
  const QString manca = "Il programma non trovato in " + shell::state().percorsoProgramma +
                        "\r\nApro direttamente la pagina del sito dove scaricare e avviare il programma.";
  ScriptedPrompter p;
  p.expectMsgBox(manca);
  clicca("SSC_ScaricaTV");
  riesce = false;
  p.expectMsgBox(manca).expectMsgBox("Spiacente, non riesco a collegarmi al sito 'www.brixo.it'\r\n"
                                   "https://www.brixo.it/teleassistenza\r\n(nessun programma del desktop apre questo indirizzo)");
  clicca("SSC_ScaricaTV");
  process::setDocumentOpener(nullptr);
  EXPECT_EQ(p.pending(), 0);
  EXPECT_EQ(aperti, QStringList({settings::text(backup::kPaginaTeleassistenza), settings::text(backup::kPaginaTeleassistenza)}));
}

TEST_F(Servizi, ToolsThatChangeTheDatabaseAreTheManagersOnly) {
  ASSERT_TRUE(shell::inserisciUtente("Gestore", "S").ok);
  ASSERT_TRUE(shell::inserisciUtente("Bianchi", "N").ok);
  shell::state().contaUtente = static_cast<long>(shell::cercaUtente("Bianchi")->conta);
  shell::state().suDbSalvato = 1;
  ScriptedPrompter p;
  for (const char* b : {"SSC_SvuotaDB", "reale", "nullo", "SSC_LunghZero", "cmdAggSila"}) {
    SCOPED_TRACE(b);
    p.expectMsgBox("Solo il gestore può accedere alla funzione");
    clicca(b);
    EXPECT_EQ(p.pending(), 0);
  }
  EXPECT_FALSE(forms::loaded("Svuota"));
  EXPECT_FALSE(shell::programEnded());
}

// ---- the saved copy and back ------------------------------------------------------------------

class Scambio : public Servizi {
 protected:
  void SetUp() override {
    Servizi::SetUp();
    config_ = contenuto(programma("Config.dat"));
    QDir().mkpath(programma("salvo"));
    // The saved copy: the database in use with one name fewer.
    backup::compatta(database(), backup::copiaSalvata(0));
    esegui(backup::copiaSalvata(0), "DELETE FROM nomi WHERE cnom = 1");
    shell::state().suDbSalvato = 1;
    // As on the saved copy: Config.dat names salvo, Configcp.dat the database in use.
    QFile::copy(programma("Config.dat"), programma("Configcp.dat"));
    files::writeLines(programma("Config.dat"), {"C:" + programma("salvo")});
    QFile salvata(backup::copiaSalvata(0));
    ASSERT_TRUE(salvata.open(QIODevice::ReadWrite));
    ASSERT_TRUE(salvata.setFileTime(QDateTime(QDate(2024, 5, 16), QTime(18, 5)), QFileDevice::FileModificationTime));
    shell::impostaAdesso(QTime(15, 42, 0));
  }
  void TearDown() override {
    shell::impostaAdesso(QTime());
    Servizi::TearDown();
  }
  // The second question: where the database replaced will be kept, under the name it will
  // have, and what the saved copy holds beside the database in use.
  testsupport::Text avviso() const {
    return Contains("Attenzione !!! Il Dbase sostituito sarà \rconservato in " + database() +
                    ".sostituito-000001-20240517-154200.\rCopia scelta: studio «Studio Prova», salvata il 16/05/2024 "
                    "alle 18:05: 29 nominativi, 0 portafogli, 0 movimenti.\rDatabase in uso: studio «Studio Prova», "
                    "modificato il ");
  }
  // The run ended closes the databases: open them again as a new start would.
  void riapri() {
    shell::clearProgramEnded();
    const_cast<testsupport::TempInstallation&>(inst()).openDatabases();
  }
  QByteArray config_;
};

// "Salva DB" of the services on the saved copy packs the copy being looked at into its .zip
// archive, the one file it writes, and leaves every save as it was: unlike the main menu's
// "Salva Db", which would write the newest save from the database in use, it cannot put the copy
// over the saves, so it stays on there.
TEST_F(Scambio, SalvaDbOnTheSavedCopyWritesItsArchiveAndNoSave) {
  shell::state().percorsoDbBrixo = backup::copiaSalvata(0);
  const auto salvataggi = [this] {
    std::map<QString, QByteArray> c;
    for (const QFileInfo& f : QDir(programma("salvo")).entryInfoList(QDir::Files)) c[f.fileName()] = contenuto(f.filePath());
    return c;
  };
  const auto prima = salvataggi();
  ASSERT_FALSE(prima.empty());
  ScriptedPrompter p;
  clicca("cmdCopiaFD");
  QWidget* z = forms::loaded("Zipdb");
  ASSERT_TRUE(z);
  EXPECT_TRUE(testsupport::control<QPushButton>(hub(), "cmdCopiaFD")->isEnabled());
  p.expectMsgBox(Contains("Copia degli archivi creata in"));
  testsupport::control<QPushButton>(z, "cmdElabora")->click();
  EXPECT_EQ(p.pending(), 0);
  EXPECT_TRUE(QFile::exists(programma("Aggiorna/zipbrixo.zip")));
  EXPECT_TRUE(salvataggi() == prima);
}

TEST_F(Scambio, NoOrYesThenNoRestoresConfigAndLeavesTheDatabase) {
  for (int secondo : {0, 1}) {
    files::writeLines(programma("Config.dat"), {"C:" + programma("salvo")});
    ScriptedPrompter p;
    p.expectMsgBox(Contains("Vuoi sostituire il Database danneggiato"), secondo ? ui::vbYes : ui::vbNo);
    if (secondo) p.expectMsgBox(avviso(), ui::vbNo);
    p.expectMsgBox("Il Database originario non è stato sostituito\rDevi riavviare riaprendo il programma");
    clicca("reale");
    EXPECT_EQ(p.pending(), 0);
    EXPECT_EQ(contenuto(programma("Config.dat")), config_);
    EXPECT_EQ(conta(database(), "nomi"), 30);  // the shutdown writes into it, nothing replaces it
    EXPECT_TRUE(shell::programEnded());
    riapri();
  }
}

TEST_F(Scambio, YesToBothPutsTheSavedCopyInPlaceByteForByte) {
  const QByteArray cp = contenuto(programma("Configcp.dat"));
  ScriptedPrompter p;
  p.expectMsgBox(Contains("Vuoi sostituire il Database danneggiato"), ui::vbYes)
      .expectMsgBox(avviso(), ui::vbYes)
      .expectMsgBox("Il Database danneggiato è stato sostituito da quello di salvataggio  \r"
                    "Devi riavviare riaprendo il programma\rIl database sostituito è conservato in " +
                    database() + ".sostituito-000001-20240517-154200");
  clicca("reale");
  EXPECT_EQ(p.pending(), 0);
  const QString domanda = p.log()[p.log().size() - 2];
  EXPECT_TRUE(domanda.endsWith(": 30 nominativi, 0 portafogli, 0 movimenti.\rProseguo ? ")) << domanda.toStdString();
  EXPECT_TRUE(shell::programEnded());
  EXPECT_EQ(contenuto(database()), contenuto(backup::copiaSalvata(0)));
  // The database replaced stays aside, with every name it had.
  EXPECT_EQ(conta(p.log().last().section("conservato in ", 1), "nomi"), 30);
  EXPECT_EQ(conta(database(), "nomi"), 29);
  EXPECT_EQ(contenuto(programma("Configcp.dat")), cp);
  EXPECT_EQ(contenuto(programma("Config.dat")), config_);
}

// The saved copy's day is the save's own, from the list of saves: the session that ran on the
// copy wrote into it until its end, after the save and after the database in use.
TEST_F(Scambio, TheQuestionTellsTheTimeOfTheSaveNotOfTheSessionOnTheCopy) {
  shell::state().suDbSalvato = 0;
  shell::impostaAdesso(QTime(22, 47, 10));
  {
    ScriptedPrompter p;
    backup::savedb();
    forms::unload("seqsal");
    ASSERT_EQ(shell::state().salvataggioEseguito, 1);
  }
  // The start on the saved copy and the work done there, at 22:49.
  shell::impostaAdesso(QTime(22, 49, 0));
  db::close(shell::cnDbBrixo);
  shell::state().percorsoDbBrixo = backup::copiaSalvata(0);
  shell::state().suDbSalvato = 1;
  db::open(shell::cnDbBrixo, backup::copiaSalvata(0));
  principale().exec("INSERT INTO Noteport (codPort, nota) VALUES (1, 'sul salvataggio')");
  shell::impostaAdesso(QTime(22, 50, 0));
  ScriptedPrompter p;
  p.expectMsgBox(Contains("Vuoi sostituire il Database danneggiato"), ui::vbYes)
      .expectMsgBox(Contains("\rCopia scelta: studio «Studio Prova», salvata il 17/05/2024 alle 22:47: 30 nominativi"),
                    ui::vbNo)
      .expectMsgBox("Il Database originario non è stato sostituito\rDevi riavviare riaprendo il programma");
  clicca("reale");
  EXPECT_EQ(p.pending(), 0);
  EXPECT_EQ(conta(database(), "nomi"), 30);
}

// Another workstation that saves while the question waits: "Sì" replaces nothing, and the
// question comes again, saying so, with what the database in use holds now.
TEST_F(Scambio, SavesMadeWhileTheQuestionWaitsAreShownBeforeAnythingIsReplaced) {
  testsupport::SecondaPostazione ufficio2(
      database(), "INSERT INTO nomi (cnom, cog, nom) SELECT MAX(cnom) + 1, 'Nuovo', 'Ufficio 2' FROM nomi", 3000);
  const QString cambiato =
      "\rIl database in uso è cambiato dopo la domanda precedente: un altro terminale lo ha scritto. Ecco com'è ora.";
  ScriptedPrompter p;
  p.expectMsgBox(Contains("Vuoi sostituire il Database danneggiato"), ui::vbYes)
      .expectMsgBox(avviso(), ui::vbYes)
      .then([&] { EXPECT_TRUE(ufficio2.salva(30).tutteRiuscite()); })
      .expectMsgBox(Contains(cambiato + "\rCopia scelta: studio «Studio Prova», salvata il 16/05/2024 alle 18:05: 29 "
                                        "nominativi"),
                    ui::vbNo)
      .expectMsgBox("Il Database originario non è stato sostituito\rDevi riavviare riaprendo il programma");
  clicca("reale");
  EXPECT_EQ(p.pending(), 0);
  ASSERT_GE(p.log().size(), 3);
  EXPECT_TRUE(p.log()[1].endsWith(": 30 nominativi, 0 portafogli, 0 movimenti.\rProseguo ? ")) << p.log()[1].toStdString();
  EXPECT_TRUE(p.log()[2].endsWith(": 60 nominativi, 0 portafogli, 0 movimenti.\rProseguo ? ")) << p.log()[2].toStdString();
  EXPECT_FALSE(p.log()[1].contains(cambiato));
  EXPECT_EQ(conta(database(), "nomi"), 60);
  EXPECT_EQ(QDir(inst().dataFolder()).entryList({"dbBrixo.mdb.*"}, QDir::Files), QStringList());

  // Asked again and agreed: the database is replaced, the rows saved meanwhile kept aside with it.
  riapri();
  files::writeLines(programma("Config.dat"), {"C:" + programma("salvo")});
  p.expectMsgBox(Contains("Vuoi sostituire il Database danneggiato"), ui::vbYes)
      .expectMsgBox(avviso(), ui::vbYes)
      .then([&] { EXPECT_TRUE(ufficio2.salva(5).tutteRiuscite()); })
      .expectMsgBox(Contains(cambiato), ui::vbYes)
      .expectMsgBox(Contains("Il Database danneggiato è stato sostituito da quello di salvataggio"));
  clicca("reale");
  EXPECT_EQ(p.pending(), 0);
  EXPECT_EQ(conta(database(), "nomi"), 29);
  EXPECT_EQ(conta(p.log().last().section("conservato in ", 1), "nomi"), 65);
}

TEST_F(Scambio, ReplacementIsRefusedWhileAnotherWorkstationWorksOrTheCopyIsDamaged) {
  esegui(database(), "INSERT INTO terminali (nuterm, descr, accspe) VALUES ('999', 'Altro', 1)");
  ScriptedPrompter p;
  {
    const testsupport::PresenzaAltrui altro(database(), "999");
    p.expectMsgBox(Contains("Vuoi sostituire"), ui::vbYes)
        .expectMsgBox(Contains("Altri terminali stanno lavorando sul Database (Altro)"));
    clicca("reale");
    EXPECT_EQ(p.pending(), 0);
    EXPECT_EQ(conta(database(), "nomi"), 30);
  }
  riapri();
  esegui(database(), "DELETE FROM terminali WHERE nuterm = '999'");
  shelltest::writeText(backup::copiaSalvata(0), "non un database");
  p.expectMsgBox(Contains("Vuoi sostituire"), ui::vbYes).expectMsgBox(Contains("non è leggibile o è danneggiato"));
  clicca("reale");
  EXPECT_EQ(p.pending(), 0);
  EXPECT_EQ(conta(database(), "nomi"), 30);
  EXPECT_EQ(leggi(database(), "PRAGMA quick_check").toString(), "ok");
}

// The saved copy takes the place of the database in use only when it is exactly the program's
// own: a trigger of its own refuses it, naming the trigger.
TEST_F(Scambio, ASavedCopyWithATriggerOfItsOwnIsRefused) {
  esegui(backup::copiaSalvata(0), "CREATE TRIGGER svuota AFTER INSERT ON Movimenti BEGIN DELETE FROM nomi; END");
  ScriptedPrompter p;
  p.expectMsgBox(Contains("Vuoi sostituire"), ui::vbYes)
      .expectMsgBox("Il file scelto non è un database di BRIXO utilizzabile (contiene il trigger svuota, che il "
                    "programma non prevede):\r" +
                    backup::copiaSalvata(0) +
                    "\rIl database in uso non è stato sostituito.\rDevi riavviare riaprendo il programma");
  clicca("reale");
  EXPECT_EQ(p.pending(), 0);
  EXPECT_EQ(conta(database(), "nomi"), 30);  // the shutdown writes into it, nothing replaces it
  EXPECT_EQ(QDir(inst().dataFolder()).entryList({"dbBrixo.mdb.*"}, QDir::Files), QStringList());
  EXPECT_EQ(contenuto(programma("Config.dat")), config_);
}

// A workstation marked at work stops the Scambio only while its program runs: a live one, in a
// process of its own, is named with the way to let the database go; killed, it leaves its row
// marked at work, and that row no longer stands in the way.
TEST_F(Scambio, AWorkstationCountsAtWorkOnlyWhileItsProgramRuns) {
  testsupport::PostazioneAlLavoro ufficio1(database(), "2222222222", "UFFICIO1");
  ScriptedPrompter p;
  p.expectMsgBox(Contains("Vuoi sostituire"), ui::vbYes)
      .expectMsgBox("Altri terminali stanno lavorando sul Database (UFFICIO1): chiudere BRIXO su UFFICIO1 con il "
                    "pulsante \"Chiudi\" del menu principale e riprovare.\rIl Database originario non è stato "
                    "sostituito\rDevi riavviare riaprendo il programma");
  clicca("reale");
  EXPECT_EQ(p.pending(), 0);
  EXPECT_EQ(conta(database(), "nomi"), 30);

  riapri();
  files::writeLines(programma("Config.dat"), {"C:" + programma("salvo")});
  ufficio1.uccidi();
  EXPECT_EQ(leggi(database(), "SELECT accspe FROM terminali WHERE nuterm = '2222222222'").toInt(), 1);
  p.expectMsgBox(Contains("Vuoi sostituire"), ui::vbYes)
      .expectMsgBox(avviso(), ui::vbYes)
      .expectMsgBox(Contains("Il Database danneggiato è stato sostituito da quello di salvataggio"));
  clicca("reale");
  EXPECT_EQ(p.pending(), 0);
  EXPECT_EQ(conta(database(), "nomi"), 29);
}

// "Posizionam." ends the run with the whole shutdown: the workstation is given back in the
// database it leaves, while the program is still there, so that another workstation's restore
// of that database, from a program in a process of its own, goes ahead.
TEST_F(Scambio, PosizionamGivesTheWorkstationBackSoAnotherWorkstationRestoresAtOnce) {
  shell::state().suDbSalvato = 0;
  shelltest::writeText(programma("Config.dat"), config_);
  ASSERT_EQ(leggi(database(), "SELECT accspe FROM terminali WHERE nuterm = '1234567890'").toInt(), 1);
  ASSERT_TRUE(testsupport::presenzaTenuta(database(), "1234567890"));
  ScriptedPrompter p;
  p.expectMsgBox(Contains("andrà perso"), ui::vbYes)
      .expectMsgBox(Contains("Hai cambiato la Configurazione per vedere il Dbase di salvataggio"));
  clicca("Falso");
  EXPECT_EQ(p.pending(), 0);
  EXPECT_TRUE(shell::programEnded());
  EXPECT_EQ(marcatore(), "N");
  EXPECT_EQ(leggi(database(), "SELECT accspe FROM terminali WHERE nuterm = '1234567890'").toInt(), 0);
  EXPECT_FALSE(testsupport::presenzaTenuta(database(), "1234567890"));

  QProcess ufficio3;
  ufficio3.start(QString::fromUtf8(BRIXO_RIPRISTINATORE),
                 {inst().programFolder(), backup::copiaSalvata(0), "-", "3333333333", database()});
  ASSERT_TRUE(ufficio3.waitForFinished(60000));
  const QString esito = QString::fromUtf8(ufficio3.readAllStandardOutput()).trimmed();
  EXPECT_TRUE(esito.endsWith("\nfine 0")) << esito.toStdString();
  EXPECT_EQ(conta(database(), "nomi"), 29);
}

// A save killed between the rotation's link and its last rename leaves the newest copy one file
// with a slot: the session "Posizionam." starts gives it a file of its own first, so that what is
// done on it stays out of the slot.
TEST_F(Scambio, PosizionamGivesTheNewestCopyAFileOfItsOwnBeforeTheSessionWritesIntoIt) {
  shell::state().suDbSalvato = 0;
  shelltest::writeText(programma("Config.dat"), config_);
  const QString nuova = backup::copiaSalvata(0), uno = backup::copiaSalvata(1);
  QFile::remove(uno);
  ASSERT_EQ(::link(QFile::encodeName(nuova).constData(), QFile::encodeName(uno).constData()), 0);
  const QDateTime ora = QFileInfo(nuova).lastModified();
  ScriptedPrompter p;
  p.expectMsgBox(Contains("andrà perso"), ui::vbYes)
      .expectMsgBox(Contains("Hai cambiato la Configurazione per vedere il Dbase di salvataggio"));
  clicca("Falso");
  EXPECT_EQ(p.pending(), 0);
  EXPECT_FALSE(backup::stessoFile(nuova, uno));
  EXPECT_EQ(contenuto(nuova), contenuto(uno));
  EXPECT_EQ(QFileInfo(nuova).lastModified(), ora);
  esegui(nuova, "DELETE FROM nomi");
  EXPECT_EQ(conta(nuova, "nomi"), 0);
  EXPECT_GT(conta(uno, "nomi"), 0);
}

// A "Salva Db" answered No while another workstation works leaves the databases closed, and the
// main menu opens them again: the manager stays logged in, so "Posizionam." is still his, and
// the end of the run records his exit on his row.
TEST_F(Scambio, ASaveDeclinedWhileOthersWorkKeepsTheManagerLoggedIn) {
  shell::state().suDbSalvato = 0;
  shelltest::writeText(programma("Config.dat"), config_);
  ASSERT_TRUE(shell::inserisciUtente("Gestore", "S").ok);
  const qint64 gestore = shell::cercaUtente("Gestore")->conta;
  shell::state().contaUtente = static_cast<long>(gestore);
  const testsupport::PresenzaAltrui altro(database(), "999");
  principale().exec("INSERT INTO terminali (nuterm, descr, accspe) VALUES ('999', 'Altro', 1)");
  ScriptedPrompter p;
  QWidget* menu = forms::show("Menugen");
  p.expectMsgBox(Contains("Vuoi salvare il Dbase?"), ui::vbYes)
      .expectMsgBox(Contains("Altri utenti lavorano col Dbase (Altro). "), ui::vbNo)
      .expectMsgBox(Contains("Impossibile trovare Lumidor!"))
      // the fixture's workstation code is not the one its Temp folder gives
      .expectInput(Contains("Dammi un nome per identificarlo"), "Cassa 2");
  testsupport::control<QPushButton>(menu, "SSCommand10")->click();
  QApplication::processEvents();  // the menu's commands run queued
  ASSERT_TRUE(db::isOpen(shell::cnDbBrixo));
  EXPECT_EQ(shell::state().contaUtente, gestore);

  p.expectMsgBox(Contains("andrà perso"), ui::vbYes)
      .expectMsgBox(Contains("Hai cambiato la Configurazione per vedere il Dbase di salvataggio"));
  clicca("Falso");
  EXPECT_EQ(p.pending(), 0);
  EXPECT_TRUE(shell::programEnded());
  EXPECT_EQ(leggi(database(), "SELECT datauscita || ' ' || orauscita FROM chiavi WHERE conta = ?", {gestore}).toString(),
            "2024-05-17 15:42:00");
}

// Config.dat keeps its drive characters as they were read, there and back: "Posizionam." writes
// them in front of the saved copy's folder, "Scambio" puts the line back byte for byte.
TEST_F(Scambio, PosizionamKeepsConfigInConfigcpAndNamesTheSavedCopy) {
  shell::state().suDbSalvato = 0;
  files::writeLines(programma("Config.dat"), {"D:/altrove/dati"});
  shelltest::writeText(programma("Configcp.dat"), "vecchia copia\r\n");
  const QByteArray prima = contenuto(programma("Config.dat"));
  ScriptedPrompter p;
  p.expectMsgBox(Contains("andrà perso"), ui::vbYes)
      .expectMsgBox(Contains("Hai cambiato la Configurazione per vedere il Dbase di salvataggio"));
  clicca("Falso");
  EXPECT_EQ(p.pending(), 0);
  EXPECT_EQ(contenuto(programma("Configcp.dat")), prima);
  EXPECT_EQ(contenuto(programma("Config.dat")), ("D:" + QDir::cleanPath(programma("salvo")) + "\r\n").toUtf8());
  EXPECT_TRUE(shell::programEnded());

  riapri();  // the start on the saved copy
  shell::state().suDbSalvato = 1;
  forms::unload("Ripristi");
  p.expectMsgBox(Contains("Vuoi sostituire il Database danneggiato"), ui::vbNo)
      .expectMsgBox(Contains("Il Database originario non è stato sostituito"));
  clicca("reale");
  EXPECT_EQ(p.pending(), 0);
  EXPECT_EQ(contenuto(programma("Config.dat")), prima);
}

// An ordinary user may not move the workstation onto the saved copy, from which only the
// manager can bring it back; the manager is told first that the work done there stays there.
TEST_F(Scambio, OnlyTheManagerMovesOntoTheSavedCopyAfterAWarning) {
  shell::state().suDbSalvato = 0;
  files::writeLines(programma("Config.dat"), {"C:/altrove/dati"});
  const QByteArray prima = contenuto(programma("Config.dat"));
  ASSERT_TRUE(shell::inserisciUtente("Gestore", "S").ok);
  ASSERT_TRUE(shell::inserisciUtente("Bianchi", "N").ok);
  shell::state().contaUtente = static_cast<long>(shell::cercaUtente("Bianchi")->conta);
  ScriptedPrompter p;
  p.expectMsgBox("Solo il gestore può accedere alla funzione");
  clicca("Falso");
  EXPECT_EQ(p.pending(), 0);
  EXPECT_EQ(contenuto(programma("Config.dat")), prima);
  EXPECT_FALSE(shell::programEnded());

  shell::state().contaUtente = static_cast<long>(shell::cercaUtente("Gestore")->conta);
  p.expectMsgBox(Contains("andrà perso"), ui::vbNo);
  clicca("Falso");
  EXPECT_EQ(p.pending(), 0);
  EXPECT_EQ(contenuto(programma("Config.dat")), prima);
  EXPECT_FALSE(shell::programEnded());

  p.expectMsgBox(Contains("andrà perso"), ui::vbYes)
      .expectMsgBox(Contains("Hai cambiato la Configurazione per vedere il Dbase di salvataggio"));
  clicca("Falso");
  EXPECT_EQ(p.pending(), 0);
  EXPECT_EQ(files::firstLine(programma("Config.dat")), "C:" + QDir::cleanPath(programma("salvo")));
  EXPECT_TRUE(shell::programEnded());
}

// ---- the log of events ------------------------------------------------------------------------

// Each change of the accounts, each failed login, the administrator panel, the emptying, the
// moves onto the saved copy and back and a restore leave one line: time, workstation, user,
// event; never a password.
TEST_F(Scambio, EachGuardedEventLeavesItsLineInTheLog) {
  shell::ShellState& s = shell::state();
  s.suDbSalvato = 0;
  ASSERT_TRUE(shell::inserisciUtente("GESTORE", "S").ok);
  ASSERT_TRUE(shell::inserisciUtente("BIANCHI", "N").ok);
  const qint64 gestore = shell::cercaUtente("GESTORE")->conta;
  const qint64 bianchi = shell::cercaUtente("BIANCHI")->conta;
  ASSERT_TRUE(shell::impostaPassword(bianchi, "Betulla_2"));
  ASSERT_TRUE(shell::impostaPasswordAmministratore("Segreto_3"));
  sostituisci("Amministratore");
  ScriptedPrompter p;
  const auto rossi = [] { return shell::cercaUtente("ROSSI") ? shell::cercaUtente("ROSSI")->conta : 0; };
  const struct {
    QString evento;  // the line after its time, workstation and user
    QString utente;
    std::function<void()> azione;
  } casi[] = {
      {"Inserito l'account \"ROSSI\" con ruolo utente", "GESTORE",
       [] { shell::inserisciUtente("ROSSI", "N"); }},
      {"L'account \"GESTORE\" passa dal ruolo gestore al ruolo utente", "GESTORE",
       [&] { shell::modificaUtente(gestore, "GESTORE", "N"); }},
      {"L'account \"ROSSI\" ora si chiama \"ROSSINI\"", "GESTORE",
       [&] {
         shell::modificaUtente(gestore, "GESTORE", "S");
         shell::modificaUtente(rossi(), "ROSSINI", "N");
       }},
      {"Cancellato l'account \"ROSSINI\" con ruolo utente", "GESTORE",
       [] { shell::cancellaUtente(shell::cercaUtente("ROSSINI")->conta); }},
      {"Accesso rifiutato: password errata (tentativo non riuscito n. 1)", "BIANCHI",
       [&] {
         QWidget* w = forms::load("Chiaveut");
         forms::setControlText(w, "nome", "bianchi");
         forms::setControlText(w, "passw", "Betulla_9");
         p.expectMsgBox("Password non valida");
         forms::call(w, "SSCommand1_Click");
         forms::unload("Chiaveut");
       }},
      {"Funzioni amministratore rifiutate: password errata (tentativo non riuscito n. 1)", "GESTORE",
       [&] {
         p.expectInput("Inserisci la password", "Segreto_4").expectMsgBox("Password non corretta!");
         clicca("SSC_FunzAmministratore");
       }},
      {"Funzioni amministratore aperte", "GESTORE",
       [&] {
         p.expectInput("Inserisci la password", "segreto_3");
         clicca("SSC_FunzAmministratore");
       }},
      {"Svuotamento di " + s.percorsoDbBrixo + " eseguito", "GESTORE",
       [&] {
         p.expectMsgBox(Contains("Stai per svuotare il dbase"), ui::vbYes)
             .expectMsgBox("Vuoi svuotare anche la tabella liste personali?", ui::vbNo)
             .expectMsgBox("Svuotamento eseguito")
             .expectMsgBox("Chiudo BRIXO. Si prega di riavviarlo.");
         testsupport::control<QPushButton>(forms::show("Svuota"), "via")->click();
       }},
      {"Posizionamento sul database di salvataggio", "GESTORE",
       [&] {
         p.expectMsgBox(Contains("andrà perso"), ui::vbYes).expectMsgBox(Contains("Hai cambiato la Configurazione"));
         clicca("Falso");
       }},
      {"Scambio: ritorno al database in uso, senza sostituirlo", "GESTORE",
       [&] {
         shell::state().suDbSalvato = 1;
         p.expectMsgBox(Contains("Vuoi sostituire il Database danneggiato"), ui::vbNo)
             .expectMsgBox(Contains("Il Database originario non è stato sostituito"));
         clicca("reale");
         riapri();
       }},
      {"Ripristino: " + s.percorsoDbBrixo + " sostituito con la copia " + backup::copiaSalvata(0), "GESTORE",
       [&] {
         // A save made once the accounts exist: a copy without them is refused.
         QFile::remove(backup::copiaSalvata(0));
         backup::compatta(database(), backup::copiaSalvata(0));
         QWidget* w = forms::load("Dbsalva");
         forms::setControlText(w, "persel", backup::copiaSalvata(0));
         p.expectMsgBox(Contains("Vuoi sostituire il database"), ui::vbYes)
             .expectMsgBox(Contains("Hai sostituito il dbase con uno di salvataggio. Ora riavvia il programma"));
         forms::call(w, "SSCommand1_Click");
       }},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.evento.toStdString());
    s.descrTerminale = "CASSA 1";  // a new start reads it again
    s.contaUtente = static_cast<long>(gestore);
    shell::ricordaUtenteCollegato(s.contaUtente, "GESTORE");
    shell::clearProgramEnded();
    shell::azzeraTentativiFalliti();
    forms::unloadAll();
    c.azione();
    EXPECT_EQ(p.pending(), 0);
    const QStringList linee = righe(shell::fileEventi());
    ASSERT_FALSE(linee.isEmpty());
    const QRegularExpression forma("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d  postazione \"CASSA 1\"  utente \"" +
                                   c.utente + "\"  " + QRegularExpression::escape(c.evento) +
                                   "(; il precedente è in \\S+)?$");  // a restore: where the replaced database is
    EXPECT_TRUE(forma.match(linee.back()).hasMatch()) << linee.back().toStdString();
  }
  const QString tutto = righe(shell::fileEventi()).join('\n');
  for (const char* segreto : {"BETULLA", "SEGRETO"}) EXPECT_FALSE(tutto.contains(segreto, Qt::CaseInsensitive));
}

#include "ServiziTest.moc"
