// The value packs at start: the pack window downloads and unpacks one pack, and the pack
// check of the start-up asks for each missing pack, flags it and goes on or stops.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/forms/Forms.h"
#include "products/updates/Archivi.h"
#include "products/updates/Pacchetti.h"
#include "platform/db/Db.h"
#include "platform/settings/Settings.h"
#include "platform/text/Text.h"
#include "schema/Schema.h"
#include "shell/Oggi.h"
#include "shell/Databases.h"
#include "shell/State.h"
#include "shell/Updates.h"
#include "tests/updates/Fixture.h"

namespace {

using namespace updatestest;
using testsupport::Contains;

struct Pacchetti : Aggiornamenti {
  QString pacchetto(int n) const { return programma(shell::filePacchetto(n)); }
  // Pack n on the site, holding its database with `contenuto`.
  void sulSito(int n, const QByteArray& contenuto = "pacchetto") {
    scriviArchivio(sito("Download/Brixo/Prodotti/" + products::updates::nomeArchivioPacchetto(n)),
                   {{shell::filePacchetto(n), contenuto}});
  }
  static QString domanda(int n) {
    return shell::filePacchetto(n) +
           " non esiste! E' assolutamente necessario per la corretta valorizzazione dei Portafogli in archivio. "
           "Vuoi scaricarlo?";
  }
  static void scarica(int indice) {
    forms::call(forms::load("AggiornaFile"), "scarica",
                {"BRIXO -- Aggiornamento archivi: Prodotti000.mdb", indice});
  }
  // The entry of pack n, as the pack check writes it.
  static void voce(int n) {
    auto& p = products::updates::statoPacchetti();
    p.urlPacchetti[n] = products::updates::indirizzoPacchetto(n);
    p.filePacchetti[n] = QDir(shell::cartellaPacchetti()).filePath(products::updates::nomeArchivioPacchetto(n));
  }
  // The edition of pack 3 of `giorno` downloaded through the pack window, its file missing as a
  // pack is downloaded at start.
  void scaricaEdizione(const QByteArray& contenuto, const QDate& giorno) {
    voce(3);
    QFile::remove(pacchetto(3));
    scriviArchivio(sito("Download/Brixo/Prodotti/Prodotti003.rar"), {{"Prodotti003.mdb", contenuto}}, giorno);
    scarica(5);
    forms::unload("AggiornaFile");
  }
};

TEST_F(Pacchetti, TheIndexChoosesThePackThatIsDownloadedAndUnpacked) {
  for (const auto& [indice, n] : {std::pair{2, 0}, std::pair{9, 7}}) {
    SCOPED_TRACE(indice);
    QFile::remove(pacchetto(n));
    sulSito(n, "pacchetto " + QByteArray::number(n));
    voce(n);
    shell::state().erroreScarico = 1;
    scarica(indice);
    EXPECT_EQ(leggi(pacchetto(n)), "pacchetto " + QByteArray::number(n));
    EXPECT_EQ(shell::state().erroreScarico, 0);
    EXPECT_EQ(forms::loaded("AggiornaFile")->windowTitle(), "BRIXO -- Aggiornamento archivi: Prodotti000.mdb");
    EXPECT_FALSE(forms::loaded("AggiornaFile")->isVisible());  // it closed itself
    forms::unload("AggiornaFile");
  }
}

TEST_F(Pacchetti, AnIndexOutsideThePacksDownloadsNothing) {
  for (int n = 0; n < 8; ++n) {
    voce(n);
    sulSito(n);
    QFile::remove(pacchetto(n));
  }
  for (int indice : {1, 10}) {
    SCOPED_TRACE(indice);
    prompter->expectMsgBox(Contains("Manca l'indirizzo del sito degli aggiornamenti"));
    scarica(indice);
    EXPECT_EQ(shell::state().erroreScarico, 1);
    forms::unload("AggiornaFile");
  }
  for (int n = 0; n < 8; ++n) EXPECT_FALSE(QFileInfo::exists(pacchetto(n)));
  EXPECT_TRUE(server->richieste().isEmpty());
}

TEST_F(Pacchetti, AnArchiveThatCannotBeUnpackedIsAFailure) {
  const QString archivio = sito("Download/Brixo/Prodotti/Prodotti000.rar");
  struct Caso {
    const char* cosa;
    std::vector<Voce> voci;  // empty: bytes that are no archive
  } casi[] = {
      {"danneggiato", {}},
      {"voce fuori dalla cartella", {{"../Prodotti000.mdb", "x"}}},
      {"altro pacchetto", {{"Prodotti001.mdb", "x"}}},
  };
  voce(0);
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.cosa);
    QFile::remove(pacchetto(0));
    if (c.voci.empty()) {
      scrivi(archivio, dati(4000));
      firma(archivio);
    } else {
      scriviArchivio(archivio, c.voci);
    }
    prompter->expectMsgBox(Contains("Impossibile scompattare Prodotti000.rar."));
    scarica(2);
    EXPECT_EQ(shell::state().erroreScarico, 1);
    EXPECT_FALSE(QFileInfo::exists(pacchetto(0)));
    EXPECT_FALSE(QFileInfo::exists(programma("Prodotti001.mdb.tmp")));
    forms::unload("AggiornaFile");
  }
  // An archive with nothing in it unpacks without error: the pack then fails to open later.
  QFile::remove(pacchetto(0));
  scriviArchivio(archivio, {});
  scarica(2);
  EXPECT_EQ(shell::state().erroreScarico, 0);
  EXPECT_FALSE(QFileInfo::exists(pacchetto(0)));
}

TEST_F(Pacchetti, APackWithoutTheMakersSignatureIsAFailure) {
  const QString archivio = sito("Download/Brixo/Prodotti/Prodotti000.rar");
  QFile::remove(pacchetto(0));  // the installation holds every pack
  voce(0);
  sulSito(0);
  QFile::remove(archivio + ".sig");
  prompter->expectMsgBox("Il sito non ha dato la firma dell'archivio Prodotti000.rar (404 Not Found)");
  scarica(2);
  EXPECT_EQ(shell::state().erroreScarico, 1);
  EXPECT_FALSE(QFileInfo::exists(pacchetto(0)));
  forms::unload("AggiornaFile");

  // The signature of another pack 000, of other bytes.
  QDir().mkpath(sito("altro"));
  scriviArchivio(sito("altro/Prodotti000.rar"), {{"Prodotti000.mdb", "altro"}});
  scrivi(archivio + ".sig", leggi(sito("altro/Prodotti000.rar.sig")));
  prompter->expectMsgBox(Contains("non porta la firma del produttore"));
  scarica(2);
  EXPECT_EQ(shell::state().erroreScarico, 1);
  EXPECT_FALSE(QFileInfo::exists(pacchetto(0)));
  forms::unload("AggiornaFile");
}

// A pack keeps its name from edition to edition: an edition of an earlier day than the pack
// installed last is refused (an old one served again), the same day or a later one is taken.
TEST_F(Pacchetti, AnEarlierEditionOfAPackIsRefusedAndALaterOneTaken) {
  scaricaEdizione("di marzo", QDate(2024, 3, 15));
  EXPECT_EQ(leggi(pacchetto(3)), "di marzo");

  prompter->expectMsgBox("Impossibile scompattare Prodotti003.rar.\r\nL'archivio Prodotti003.rar non viene usato: "
                         "è il pacchetto del 10/02/2024, più vecchio di quello installato, del 15/03/2024");
  scaricaEdizione("di febbraio", QDate(2024, 2, 10));
  EXPECT_EQ(shell::state().erroreScarico, 1);
  EXPECT_FALSE(QFileInfo::exists(pacchetto(3)));
  EXPECT_TRUE(QDir(products::updates::cartellaVerificati()).isEmpty());

  for (const auto& [contenuto, giorno] : {std::pair{"di marzo, di nuovo", QDate(2024, 3, 15)},
                                           std::pair{"di aprile", QDate(2024, 4, 2)}}) {
    SCOPED_TRACE(contenuto);
    scaricaEdizione(contenuto, giorno);
    EXPECT_EQ(shell::state().erroreScarico, 0);
    EXPECT_EQ(leggi(pacchetto(3)), contenuto);
  }
  prompter->expectMsgBox(Contains("è il pacchetto del 15/03/2024, più vecchio di quello installato, del 02/04/2024"));
  scaricaEdizione("di marzo", QDate(2024, 3, 15));
  EXPECT_FALSE(QFileInfo::exists(pacchetto(3)));
  // Each pack has its own editions.
  QFile::remove(pacchetto(4));
  voce(4);
  scriviArchivio(sito("Download/Brixo/Prodotti/Prodotti004.rar"), {{"Prodotti004.mdb", "del 2023"}}, QDate(2023, 6, 1));
  scarica(6);
  EXPECT_EQ(leggi(pacchetto(4)), "del 2023");
}

// Where a pack's day is kept and what it is checked against. Today is 10/05/2024.
struct GiornoDelPacchetto : Pacchetti {
  void SetUp() override {
    Pacchetti::SetUp();
    shell::impostaOggi(QDate(2024, 5, 10));
  }
  void TearDown() override {
    shell::impostaOggi(QDate());
    Pacchetti::TearDown();
  }
  static QString rifiutato(const QString& motivo) {
    return "Impossibile scompattare Prodotti003.rar.\r\nL'archivio Prodotti003.rar non viene usato: " + motivo;
  }
  // The day the products database records for pack n; null when none.
  QDate registrato(int n) const {
    const QString nome = "giorni-pacchetti";
    QDate giorno;
    {
      const db::Connection cn = db::open(nome, programma("Prodotti.mdb"), {.readOnly = true});
      if (cn.tableExists("GiorniPacchetti"))
        giorno = text::fromIso(cn.scalar("SELECT giorno FROM GiorniPacchetti WHERE pacchetto = ?", {n}).toString());
    }
    db::close(nome);
    return giorno;
  }
  static QString nelleImpostazioni(int n) {
    return settings::text(QString("Aggiornamenti/GiornoPacchetto00%1").arg(n), QString());
  }
  bool installato(const QByteArray& contenuto) const {
    return shell::state().erroreScarico == 0 && leggi(pacchetto(3)) == contenuto;
  }
};

// A day still to come is refused, whatever the signature, and nothing is recorded: one such
// day taken would refuse every later pack. The day after today is taken (the maker's clock may
// run ahead of the office's by some hours).
TEST_F(GiornoDelPacchetto, ADayStillToComeIsRefusedAndNothingRecorded) {
  for (const QDate& giorno : {QDate(2099, 12, 31), QDate(2024, 5, 12)}) {
    SCOPED_TRACE(text::toDisplay(giorno).toStdString());
    prompter->expectMsgBox(rifiutato("è il pacchetto del " + text::toDisplay(giorno) +
                                     ", un giorno che deve ancora venire (oggi è il 10/05/2024: controllare la data "
                                     "del computer)"));
    scaricaEdizione("dal futuro", giorno);
    EXPECT_EQ(shell::state().erroreScarico, 1);
    EXPECT_FALSE(QFileInfo::exists(pacchetto(3)));
    EXPECT_TRUE(registrato(3).isNull());
    EXPECT_EQ(nelleImpostazioni(3), "");
  }
  scaricaEdizione("di domani", QDate(2024, 5, 11));
  EXPECT_TRUE(installato("di domani"));
  EXPECT_EQ(registrato(3), QDate(2024, 5, 11));
}

// With no day recorded (an office upgraded from a version that kept none, a new workstation
// folder), the floor is the products database's last update: no pack older than the values
// already there. A pack of that day is taken and its day recorded.
TEST_F(GiornoDelPacchetto, WithNoDayRecordedTheFloorIsTheProductsDatabasesLastUpdate) {
  dataProdotti(QDate(2024, 3, 4));
  prompter->expectMsgBox(
      rifiutato("è il pacchetto del 01/03/2024, più vecchio del database dei prodotti, aggiornato al 04/03/2024"));
  scaricaEdizione("di marzo", QDate(2024, 3, 1));
  EXPECT_FALSE(QFileInfo::exists(pacchetto(3)));
  EXPECT_TRUE(registrato(3).isNull());
  scaricaEdizione("del 4 marzo", QDate(2024, 3, 4));
  EXPECT_TRUE(installato("del 4 marzo"));
  EXPECT_EQ(registrato(3), QDate(2024, 3, 4));
}

// The day kept with the values survives a lost Brixo.ini (the workstation's settings made
// again from the deployment's key and site). The day earlier versions kept in Brixo.ini raises
// the floor and never lowers it; a day to come there (taken once by an earlier version) sets
// no floor.
TEST_F(GiornoDelPacchetto, TheDayKeptWithTheValuesSurvivesALostBrixoIni) {
  scaricaEdizione("di marzo", QDate(2024, 3, 15));
  ASSERT_TRUE(installato("di marzo"));
  ASSERT_TRUE(QFile::remove(settings::file()));
  server->impostaComeSitoAggiornamenti();
  settings::setText(settings::kUpdateSignKey.name, chiavePubblica());
  prompter->expectMsgBox(rifiutato("è il pacchetto del 10/02/2024, più vecchio di quello installato, del 15/03/2024"));
  scaricaEdizione("di febbraio", QDate(2024, 2, 10));
  EXPECT_FALSE(QFileInfo::exists(pacchetto(3)));

  const struct {
    const char* nelleImpostazioni;
    QDate giorno;
    const char* rifiuto;  // empty: taken
  } casi[] = {
      {"2020-01-01", QDate(2024, 2, 10), "è il pacchetto del 10/02/2024, più vecchio di quello installato, del 15/03/2024"},
      {"2024-04-02", QDate(2024, 3, 20), "è il pacchetto del 20/03/2024, più vecchio di quello installato, del 02/04/2024"},
      {"2099-12-31", QDate(2024, 3, 15), ""},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nelleImpostazioni);
    settings::setText("Aggiornamenti/GiornoPacchetto003", c.nelleImpostazioni);
    if (*c.rifiuto) prompter->expectMsgBox(rifiutato(c.rifiuto));
    scaricaEdizione("di nuovo", c.giorno);
    EXPECT_EQ(installato("di nuovo"), !*c.rifiuto);
  }
  EXPECT_EQ(registrato(3), QDate(2024, 3, 15));
}

// A day that cannot be recorded is said, and the pack is not installed: the next pack would
// otherwise be checked against a day that is not there. Once the fault is mended the same pack
// is taken.
TEST_F(GiornoDelPacchetto, ADayThatCannotBeRecordedIsSaidAndThePackNotInstalled) {
  const QString prodotti = programma("Prodotti.mdb");
  const auto guasta = [&](const QString& sql) {
    const db::Connection cn = db::open("guasto", prodotti);
    if (!cn.tableExists("GiorniPacchetti"))
      schema::createTable(cn, *schema::findTable(schema::DbFile::Products, "GiorniPacchetti"));
    cn.exec(sql);
    db::close("guasto");
  };
  guasta("CREATE TRIGGER guasto BEFORE INSERT ON GiorniPacchetti BEGIN SELECT RAISE(ABORT, 'disco pieno'); END");
  prompter->expectMsgBox(Contains(rifiutato("impossibile registrarne il giorno in Prodotti.mdb (")));
  scaricaEdizione("di marzo", QDate(2024, 3, 15));
  ASSERT_EQ(prompter->pending(), 0);
  EXPECT_TRUE(prompter->log().last().contains("disco pieno): il pacchetto non è stato installato"))
      << prompter->log().last().toStdString();
  EXPECT_EQ(shell::state().erroreScarico, 1);
  EXPECT_FALSE(QFileInfo::exists(pacchetto(3)));
  EXPECT_TRUE(registrato(3).isNull());
  EXPECT_EQ(nelleImpostazioni(3), "");
  // No products database to read the floor from: refused as well.
  ASSERT_TRUE(QFile::rename(prodotti, prodotti + ".via"));
  prompter->expectMsgBox(Contains(rifiutato("impossibile leggere in Prodotti.mdb il giorno del pacchetto installato (")));
  scaricaEdizione("di marzo", QDate(2024, 3, 15));
  EXPECT_FALSE(QFileInfo::exists(pacchetto(3)));
  ASSERT_TRUE(QFile::rename(prodotti + ".via", prodotti));
  guasta("DROP TRIGGER guasto");
  scaricaEdizione("di marzo", QDate(2024, 3, 15));
  EXPECT_TRUE(installato("di marzo"));
  EXPECT_EQ(registrato(3), QDate(2024, 3, 15));
}

TEST_F(Pacchetti, TheExitButtonDoesNothing) {
  QWidget* w = forms::show("AggiornaFile");
  forms::call(w, "SSC_Esci_Click");
  EXPECT_TRUE(w->isVisible());
}

TEST_F(Pacchetti, AllPresentAsksNothingAndLeftoversGo) {
  scrivi(cartellaPacchetti("Prodotti004.rar"), "resto");
  scrivi(programma("PRQN230415.rar"), "x");
  scrivi(programma("PRQN230416.rar"), "x");
  scrivi(cartellaAggiornamenti("PRQN230417.rar"), "x");
  shell::verificaPacchettiProdotti();
  shell::cancellaPacchettiGiornalieri();
  EXPECT_FALSE(QFileInfo::exists(cartellaPacchetti("Prodotti004.rar")));
  EXPECT_FALSE(QFileInfo::exists(programma("PRQN230415.rar")));
  EXPECT_FALSE(QFileInfo::exists(programma("PRQN230416.rar")));
  EXPECT_TRUE(QFileInfo::exists(cartellaAggiornamenti("PRQN230417.rar")));
  EXPECT_TRUE(server->richieste().isEmpty());
}

TEST_F(Pacchetti, TheCheckFlagsEachPackAndStopsAfterALaterFailure) {
  struct Caso {
    const char* cosa;
    std::vector<int> mancanti, sulSito;
    std::vector<std::pair<int, int>> risposte;  // pack, answer (in the order asked)
    std::vector<int> aperti, chiusi, scaricati;
  } casi[] = {
      {"003 e 005 rifiutati", {3, 5}, {}, {{3, ui::vbNo}, {5, ui::vbNo}}, {}, {3, 5}, {}},
      {"000 non scaricato: si va avanti", {0, 1}, {1}, {{0, ui::vbYes}, {1, ui::vbYes}}, {1}, {0}, {1}},
      {"002 non scaricato: ci si ferma", {2, 4}, {4}, {{2, ui::vbYes}}, {}, {2, 4}, {}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.cosa);
    for (int n = 0; n < 8; ++n) {
      QFile::remove(sito("Download/Brixo/Prodotti/" + products::updates::nomeArchivioPacchetto(n)));
      if (!QFileInfo::exists(pacchetto(n))) scrivi(pacchetto(n), "c'era");
    }
    for (int n : c.mancanti) QFile::remove(pacchetto(n));
    for (int n : c.sulSito) sulSito(n);
    for (const auto& [n, risposta] : c.risposte) {
      prompter->expectMsgBox(domanda(n), risposta);
      if (risposta == ui::vbYes && std::find(c.sulSito.begin(), c.sulSito.end(), n) == c.sulSito.end())
        prompter->expectMsgBox(Contains("Risposta: 404 Not Found"));
    }
    shell::state().pacchettoAperto.fill(0);
    shell::state().erroreScarico = 0;
    shell::verificaPacchettiProdotti();
    EXPECT_EQ(prompter->pending(), 0);
    EXPECT_EQ(ui::defaultButtonOf(prompter->lastStyle()), 0);  // Yes is the default
    for (int n : c.aperti) EXPECT_EQ(shell::state().pacchettoAperto[n], -1) << n;
    for (int n : c.chiusi) EXPECT_EQ(shell::state().pacchettoAperto[n], 0) << n;
    for (int n : c.scaricati) EXPECT_EQ(leggi(pacchetto(n)), "pacchetto") << n;
    EXPECT_EQ(forms::loaded("AggiornaFile"), nullptr);
  }
}

// For a screenshot under Xvfb: the pack window during a slow download, for as long as it
// lasts (run with --gtest_also_run_disabled_tests --gtest_filter=*Vetrina*).
TEST_F(Pacchetti, DISABLED_Vetrina) {
  scrivi(sito("Download/Brixo/Prodotti/Prodotti000.rar"), dati(6000000));
  server->impostaComeSitoAggiornamenti("lento");
  voce(0);
  prompter->expectMsgBox(Contains("Impossibile scompattare"));
  scarica(2);
}

}  // namespace
