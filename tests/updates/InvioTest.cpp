// The sends to the upload site, against a local FTP server over TLS and the HTTPS stub of the
// unpacking service; the archives are read back by python3's zipfile.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include "platform/archive/Zip.h"
#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/settings/Settings.h"
#include "products/updates/Invio.h"
#include "shell/State.h"
#include "tests/support/ServerFtps.h"
#include "tests/updates/Fixture.h"

using testsupport::Contains;
using testsupport::ServerFtps;

namespace updatestest {
namespace {

// What python3's zipfile reads in an archive: "names|entry comments|archive comment|compression
// of each|crc check", or the error.
// The members of an uploaded archive. The local server may still be closing the file it received
// when the upload is acknowledged: a file not yet whole is read again for a few seconds.
QString leggiZip(const QString& archivio) {
  QString esito;
  for (int i = 0; i < 50; ++i) {
    QProcess p;
    p.start("/usr/bin/python3",
            {"-c",
             "import sys, zipfile\n"
             "z = zipfile.ZipFile(sys.argv[1])\n"
             "i = z.infolist()\n"
             "print(','.join(x.filename for x in i) + '|' + ','.join(x.comment.decode() for x in i) + '|' +\n"
             "      z.comment.decode() + '|' + ','.join(str(x.compress_type) for x in i) + '|' + str(z.testzip()))\n",
             archivio});
    p.waitForFinished(30000);
    esito = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError()).trimmed();
    if (!esito.contains("Traceback")) break;
    QThread::msleep(100);
  }
  return esito;
}

struct Invio : Aggiornamenti {
  std::unique_ptr<ServerFtps> ftp;

  void SetUp() override {
    Aggiornamenti::SetUp();
    ftp = std::make_unique<ServerFtps>(QStringList{"brixo/UPLOAD"});
    ASSERT_TRUE(ftp->avviato());
    impostaSito(*ftp);
    apri();
  }
  // The upload site at `f`, its service at the HTTPS stub (under "/404" when `servizioRotto`):
  // one authority file trusts both local servers.
  void impostaSito(const ServerFtps& f, bool servizioRotto = false) {
    f.impostaComeSitoInvio("brixo");
    settings::setText(settings::kInvioIndirizzoWeb.name, server->indirizzo(servizioRotto ? "404" : "") + "/");
    const QString ca = QDir(inst.root()).filePath("autorita.pem");
    scrivi(ca, leggi(f.certificato()) + leggi(server->certificato()));
    settings::setText(settings::kInvioCA.name, ca);
  }
  QString caricato(const QString& nome) const { return ftp->file("brixo/UPLOAD/" + nome); }
  QStringList servizio() const {
    QStringList out;
    for (const QString& r : server->richieste())
      if (r.contains("/WS/")) out << r.section(' ', 1, 1);
    return out;
  }
  static void vetrina() { QTest::qWait(qEnvironmentVariableIntValue("BRIXO_VETRINA_MS")); }
  // Waits until the send window has closed itself.
  static bool chiusa(const char* nome) {
    for (int i = 0; i < 200 && forms::loaded(nome); ++i) QTest::qWait(25);
    return !forms::loaded(nome);
  }
};

TEST_F(Invio, ProdottiLasciaLoZipCaricaEChiamaIlServizio) {
  const QByteArray prima = leggi(programma("Prodotti.mdb"));
  prompter->expectMsgBox("Operazione di invio database completata");
  QWidget* w = forms::show("InvioProdottiXXX");
  ASSERT_NE(w, nullptr);
  // Activated again before its send has ended: one send only.
  forms::call(w, "Form_Activate");
  forms::call(w, "Form_Activate");
  EXPECT_TRUE(forms::variable(w, "invioAvviato").toBool());
  ASSERT_TRUE(chiusa("InvioProdottiXXX"));
  EXPECT_EQ(shell::state().invioInCorso, 0);
  EXPECT_TRUE(QFileInfo::exists(cartellaPacchetti("Prodotti.zip")));
  EXPECT_FALSE(QFileInfo::exists(cartellaPacchetti("Prodotti.mdb")));
  EXPECT_EQ(leggi(caricato("Prodotti.zip")), leggi(cartellaPacchetti("Prodotti.zip")));
  EXPECT_EQ(leggiZip(caricato("Prodotti.zip")), "Prodotti.mdb|||8|None");
  EXPECT_EQ(servizio(), QStringList{"/WS/estrai.asmx/estraiArchivio?zipFileName=Prodotti.zip"});
  EXPECT_EQ(diritti(cartellaPacchetti("Prodotti.zip")), 0600);
  EXPECT_EQ(leggi(programma("Prodotti.mdb")), prima);
}

TEST_F(Invio, DatabaseSenzaMessaggiEConCausaliConIlCodiceInstallazione) {
  settings::setText(settings::kCodiceInstallazione.name, "UFFICIO3");
  QWidget* w = forms::show("InvioDB");
  forms::call(w, "inviadatabase", {false});  // no message at all
  EXPECT_EQ(shell::state().invioInCorso, 0);
  ASSERT_TRUE(chiusa("InvioDB"));
  EXPECT_EQ(leggiZip(caricato("UFFICIO3.zip")), "UFFICIO3.mdb|||8|None");
  EXPECT_FALSE(QFileInfo::exists(cartellaPacchetti("UFFICIO3.mdb")));

  scrivi(inst.dataFile("CAUSALI.mdb"), dati(5000));
  prompter->expectMsgBox("Operazione di invio database completata");
  forms::call(forms::show("InvioDB"), "inviadatabaseCAUSALI");
  ASSERT_TRUE(chiusa("InvioDB"));
  EXPECT_TRUE(QFileInfo::exists(inst.dataFile("UFFICIO3-CAUSALI.zip")));
  EXPECT_EQ(leggiZip(caricato("UFFICIO3-CAUSALI.zip")), "CAUSALI.mdb|||8|None");
  EXPECT_EQ(servizio(), (QStringList{"/WS/estrai.asmx/estraiArchivio?zipFileName=UFFICIO3.zip",
                                     "/WS/estrai.asmx/estraiArchivio?zipFileName=UFFICIO3-CAUSALI.zip"}));
}

TEST_F(Invio, CausaliAssenteNonInviaNienteENonMostraNulla) {
  settings::setText(settings::kCodiceInstallazione.name, "UFFICIO3");
  forms::call(forms::show("InvioDB"), "inviadatabaseCAUSALI");
  EXPECT_EQ(shell::state().invioInCorso, 0);
  EXPECT_TRUE(chiusa("InvioDB"));
  EXPECT_TRUE(QDir(ftp->file("brixo/UPLOAD")).isEmpty());
  EXPECT_TRUE(servizio().isEmpty());
}

TEST_F(Invio, IlNomeRemotoViaggiaCodificatoNelServizio) {
  settings::setText(settings::kCodiceInstallazione.name, "A B&C");
  prompter->expectMsgBox("Operazione di invio database completata");
  forms::call(forms::show("InvioDB"), "inviadatabase", {true});
  ASSERT_TRUE(chiusa("InvioDB"));
  EXPECT_TRUE(QFileInfo::exists(caricato("A B&C.zip")));
  EXPECT_EQ(servizio(), QStringList{"/WS/estrai.asmx/estraiArchivio?zipFileName=A%20B%26C.zip"});
}

// A server without TLS, a wrong password, a broken service: the warning or the error, nothing
// passes for success.
TEST_F(Invio, UnTrasferimentoFallitoAvvisaENonChiamaIlServizio) {
  settings::setText(settings::kCodiceInstallazione.name, "UFFICIO3");
  ServerFtps chiaro({"brixo/UPLOAD"}, ServerFtps::Modo::Chiaro);
  ASSERT_TRUE(chiaro.avviato());
  impostaSito(chiaro);
  prompter->expectMsgBox("Non riesco a collegarmi al sito per il trasferimento dati!");
  forms::call(forms::show("InvioDB"), "inviadatabase", {false});  // the warning even without messages
  ASSERT_TRUE(chiusa("InvioDB"));
  EXPECT_TRUE(QDir(chiaro.file("brixo/UPLOAD")).isEmpty());

  // A site that kept the file short of its end while it answered that all arrived.
  ServerFtps tronca({"brixo/UPLOAD"}, ServerFtps::Modo::Tronca);
  ASSERT_TRUE(tronca.avviato());
  impostaSito(tronca);
  prompter->expectMsgBox("Non riesco a collegarmi al sito per il trasferimento dati!");
  forms::call(forms::show("InvioDB"), "inviadatabase", {true});
  ASSERT_TRUE(chiusa("InvioDB"));
  EXPECT_TRUE(QFileInfo::exists(tronca.file("brixo/UPLOAD/UFFICIO3.zip")));
  EXPECT_TRUE(servizio().isEmpty());

  impostaSito(*ftp);
  settings::setText(settings::kInvioPassword.name, "sbagliata");
  prompter->expectMsgBox("Non riesco a collegarmi al sito per il trasferimento dati!");
  forms::call(forms::show("InvioDB"), "inviadatabase", {true});
  ASSERT_TRUE(chiusa("InvioDB"));
  EXPECT_TRUE(QDir(ftp->file("brixo/UPLOAD")).isEmpty());
  EXPECT_TRUE(servizio().isEmpty());

  impostaSito(*ftp, true);
  prompter->expectMsgBox("Errore n. 404 nell'invio database al sito brixo \r\n"
                         "Il servizio del sito ha risposto con l'errore 404");
  forms::call(forms::show("InvioDB"), "inviadatabase", {true});
  ASSERT_TRUE(chiusa("InvioDB"));
  EXPECT_EQ(shell::state().invioInCorso, 0);
}

TEST_F(Invio, UnaImpostazioneMancanteENominata) {
  settings::setText(settings::kInvioPassword.name, "");
  prompter->expectMsgBox(Contains("mancano le impostazioni [Invio] Password, [Installazione] Codice in "));
  forms::call(forms::show("InvioDB"), "inviadatabase", {true});
  EXPECT_TRUE(chiusa("InvioDB"));
  EXPECT_EQ(shell::state().invioInCorso, 0);
  EXPECT_FALSE(QFileInfo::exists(cartellaPacchetti(".zip")));
}

TEST_F(Invio, InvioFileAlSitoDelProduttore) {
  settings::setText(settings::kSitoFileFtp.name, ftp->indirizzo());
  settings::setText(settings::kSitoFileUtente.name, ServerFtps::utente());
  settings::setText(settings::kSitoFilePassword.name, ServerFtps::password());
  settings::setText(settings::kSitoFileCartella.name, "brixo");
  settings::setText(settings::kSitoFileCA.name, ftp->certificato());
  const QString locale = QDir(inst.root()).filePath("nota.txt");
  scrivi(locale, "ciao");
  QWidget* w = forms::load("invioFile");
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(forms::call(w, "avviaInvioFile", {locale, "nota remota.txt", "UPLOAD"}).toInt(), 0);
  EXPECT_EQ(leggi(caricato("nota remota.txt")), QByteArray("ciao"));
  // A name that would reach another folder is refused before connecting.
  EXPECT_THROW(products::updates::avviaInvioFile(locale, "../fuori.txt", "UPLOAD"), db::Error);
}

// InvioDB while it uploads (a slow server), kept on screen for a screenshot under Xvfb.
TEST_F(Invio, DISABLED_Vetrina) {
  settings::setText(settings::kCodiceInstallazione.name, "UFFICIO3");
  ServerFtps lento({"brixo/UPLOAD"}, ServerFtps::Modo::Lento);
  ASSERT_TRUE(lento.avviato());
  impostaSito(lento);
  QByteArray casuale;
  for (int i = 0; i < 3 * 1024 * 1024 / 4; ++i) {
    const quint32 x = static_cast<quint32>(i) * 2654435761u;
    casuale.append(reinterpret_cast<const char*>(&x), 4);
  }
  scrivi(inst.dataFile("CAUSALI.mdb"), casuale);
  prompter->expectMsgBox("Operazione di invio database completata");
  QWidget* w = forms::show("InvioDB");
  w->resize(640, 360);
  forms::call(w, "inviadatabaseCAUSALI");
  vetrina();
}

TEST(Zip, CommentiDiArchivioEVociLettiDaPython) {
  QTemporaryDir dir;
  const QString a = dir.filePath("a.mdb"), b = dir.filePath("b.txt"), zip = dir.filePath("copia.zip");
  scrivi(a, dati(300000, 2));
  scrivi(b, "testo");
  std::vector<int> avanzamento;
  const archivi::Esito e = archivi::comprimi(zip, {{a, "dbBrixo.mdb", "Zipdb"}, {b, "cartella/b.txt"}},
                                             {.commento = "Zipdb", .avanzamento = [&](int p) { avanzamento.push_back(p); }});
  ASSERT_TRUE(e.ok) << e.errore.toStdString();
  EXPECT_EQ(leggiZip(zip), "dbBrixo.mdb,cartella/b.txt|Zipdb,|Zipdb|8,8|None");
  ASSERT_FALSE(avanzamento.empty());
  EXPECT_EQ(avanzamento.back(), 100);
  EXPECT_EQ(diritti(zip), 0600);
  EXPECT_LT(QFileInfo(zip).size(), 300000 / 10);  // the repeating pattern packs small at level 9

  // A failure leaves the older archive as it was.
  const QByteArray prima = leggi(zip);
  EXPECT_FALSE(archivi::comprimi(zip, {{dir.filePath("manca.mdb"), "manca.mdb"}}).ok);
  EXPECT_FALSE(archivi::comprimi(zip, {{a, "../fuori.mdb"}}).ok);
  EXPECT_EQ(leggi(zip), prima);
}

}  // namespace
}  // namespace updatestest
