// What the main menu computes without its window: versions, dates, the update notice, the
// clock and the version rows.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "engine/State.h"
#include "platform/db/Db.h"
#include "shell/Databases.h"
#include "shell/Hooks.h"
#include "platform/forms/Forms.h"
#include "shell/MenuGenerale.h"
#include "shell/Menugen.h"
#include "shell/Parametri.h"
#include "shell/Preview.h"
#include "shell/State.h"
#include "tests/support/Installation.h"
#include "tests/support/ScriptedPrompter.h"

namespace {

using shell::EsitoAvviso;
using shell::EsitoVersione;

TEST(MenuGenerale, VersionComparison) {
  EXPECT_EQ(shell::confrontaVersione("01.6"), EsitoVersione::Uguale);
  EXPECT_EQ(shell::confrontaVersione("01.7"), EsitoVersione::DbPiuNuovo);
  EXPECT_EQ(shell::confrontaVersione("02.0"), EsitoVersione::DbPiuNuovo);
  EXPECT_EQ(shell::confrontaVersione("01.5"), EsitoVersione::DbPrecedente);
  EXPECT_EQ(shell::confrontaVersione("00.9"), EsitoVersione::DbPrecedente);
  EXPECT_EQ(shell::confrontaVersione(""), EsitoVersione::DbPrecedente);
  // One step back is upgraded, two are refused; a smaller major part needs no digit test.
  EXPECT_TRUE(shell::aggiornabile("01.5"));
  EXPECT_FALSE(shell::aggiornabile("01.4"));
  EXPECT_TRUE(shell::aggiornabile("00.9"));
  EXPECT_TRUE(shell::aggiornabile("00.2"));
}

TEST(MenuGenerale, DatesWithTheirCentury) {
  EXPECT_EQ(shell::dataDbConSecolo("01-03-95"), "01-03-1995");
  EXPECT_EQ(shell::dataDbConSecolo("01-03-19"), "01-03-19");
  EXPECT_EQ(shell::dataDbConSecolo("19-02-2019"), "19-02-2019");
  EXPECT_EQ(shell::dataProgrammaConSecolo("19-02-19"), "19-02-2019");
  EXPECT_EQ(shell::dataProgrammaConSecolo("19-02-95"), "19-02-95");
}

TEST(MenuGenerale, ElapsedTimeOfTheClock) {
  const long avvio = 23 * 3600 + 59 * 60 + 50;
  EXPECT_EQ(shell::tempoTrascorso(5, avvio), "00.00.15");  // past midnight
  EXPECT_EQ(shell::tempoTrascorso(3600 + 2 * 60 + 3 + 100, 100), "01.02.03");
  EXPECT_EQ(shell::tempoTrascorso(100, 100), "00.00.00");
  EXPECT_EQ(shell::tempoTrascorso(36 * 3600, 0), "36.00.00");
}

TEST(MenuGenerale, DateOfANoticeLine) {
  EXPECT_EQ(shell::dataRiga("PRBX190301"), QDate(2019, 3, 1));
  EXPECT_EQ(shell::dataRiga("BX01190215xyz"), QDate(2019, 2, 15));
  EXPECT_FALSE(shell::dataRiga("PRBX1903").isValid());
  EXPECT_FALSE(shell::dataRiga("PRBX19AB01").isValid());
  EXPECT_FALSE(shell::dataRiga("PRBX191301").isValid());
}

TEST(MenuGenerale, OfferOfTheUpdateNotice) {
  const QDate prodotti(2019, 3, 1), programma(2019, 2, 19);
  auto avviso = [](QString p, QString b, QString q) { return shell::AvvisoAggiornamenti{p, b, q}; };
  // No products line, or one without a date: the load ends there.
  EXPECT_EQ(shell::valutaAvviso(avviso("", "BX01190301", ""), prodotti, programma, true), EsitoAvviso::Fine);
  EXPECT_EQ(shell::valutaAvviso(avviso("PRBX19XX01", "", ""), prodotti, programma, true), EsitoAvviso::Fine);
  // Newer products, newer program, newer daily values (only when they are downloaded).
  EXPECT_EQ(shell::valutaAvviso(avviso("PRBX190302", "", ""), prodotti, programma, true), EsitoAvviso::Offerta);
  EXPECT_EQ(shell::valutaAvviso(avviso("PRBX190301", "", ""), prodotti, programma, true), EsitoAvviso::NessunaOfferta);
  EXPECT_EQ(shell::valutaAvviso(avviso("PRBX190301", "BX01190220", ""), prodotti, programma, true), EsitoAvviso::Offerta);
  EXPECT_EQ(shell::valutaAvviso(avviso("PRBX190301", "BX01190219", "PRQN190305"), prodotti, programma, true),
            EsitoAvviso::Offerta);
  EXPECT_EQ(shell::valutaAvviso(avviso("PRBX190301", "BX01190219", "PRQN190305"), prodotti, programma, false),
            EsitoAvviso::NessunaOfferta);
  // A daily line without a date is not read when daily values are excluded.
  EXPECT_EQ(shell::valutaAvviso(avviso("PRBX190301", "", "PRQN"), prodotti, programma, false),
            EsitoAvviso::NessunaOfferta);
  // A present line that holds no date is an error.
  try {
    shell::valutaAvviso(avviso("PRBX190301", "BX", ""), prodotti, programma, true);
    ADD_FAILURE();
  } catch (const db::Error& e) {
    EXPECT_EQ(e.number(), 13);
  }
  // Without a products date any products line is newer.
  EXPECT_EQ(shell::valutaAvviso(avviso("PRBX010101", "", ""), QDate(), programma, true), EsitoAvviso::Offerta);
}

// The notice read from a file holding `testo`.
shell::AvvisoAggiornamenti avvisoDa(const QByteArray& testo) {
  testsupport::TempInstallation inst;
  const QString path = inst.programFile("Aggiorna.txt");
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) ADD_FAILURE() << "cannot write " << path.toStdString();
  f.write(testo);
  f.close();
  return shell::leggiAvviso(path);
}

TEST(MenuGenerale, NoticeKeepsTheLastLineOfEachKind) {
  const shell::AvvisoAggiornamenti a = avvisoDa("PRBX190101\r\nBX01190101\r\nPRQN190101\r\naltro\r\nPRBX190202\r\nPRQN190303\r\n");
  EXPECT_EQ(a.rigaProdotti, "PRBX190202");
  EXPECT_EQ(a.rigaProgramma, "BX01190101");
  EXPECT_EQ(a.rigaGiornaliera, "PRQN190303");
}

TEST(MenuGenerale, NoticeItemsAreReadAsDelimitedText) {
  struct Caso {
    const char* riga;
    QStringList voci;
  } casi[] = {
      {"PRBX230415,extra", {"PRBX230415", "extra"}},
      {"   PRBX230415", {"PRBX230415"}},
      {"\"PRBX230415\"", {"PRBX230415"}},
      {" \"BX01, 230415\" , PRQN230415", {"BX01, 230415", "PRQN230415"}},
      {"", {""}},
  };
  for (const Caso& c : casi) EXPECT_EQ(shell::vociRiga(c.riga), c.voci) << c.riga;

  const shell::AvvisoAggiornamenti a = avvisoDa("prbx230501\r\n  PRBX230415,extra\r\nBX01230601\r\n\"BX01230415\"\r\nBX02230601\r\n");
  EXPECT_EQ(a.rigaProdotti, "PRBX230415");  // the lower-case item is of no kind
  EXPECT_EQ(a.rigaProgramma, "BX02230601");
  // The program step takes the latest date, the first of equal dates.
  EXPECT_EQ(shell::voceProgrammaPiuRecente(a), "BX01230601");
  EXPECT_EQ(shell::voceProgrammaPiuRecente({}), "");
  shell::AvvisoAggiornamenti senzaData;
  senzaData.vociProgramma = {"BX01230601", "BXxx"};
  EXPECT_THROW(shell::voceProgrammaPiuRecente(senzaData), db::Error);
}

TEST(MenuGenerale, VersionRowOfTheConfigurationDatabase) {
  testsupport::TempInstallation inst;
  inst.openDatabases();
  db::Connection cfg(shell::cnDbconfig);
  EXPECT_TRUE(shell::aggconfig("1.6", "19-02-2019"));
  auto r = cfg.first("SELECT * FROM versione WHERE cod = 1");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->text("versione"), "1.6");
  EXPECT_EQ(r->text("data"), "19-02-19");
  cfg.exec("DELETE FROM versione WHERE cod = 1");
  EXPECT_FALSE(shell::aggconfig("1.6", "19-02-19"));
}

TEST(MenuGenerale, PrintParametersAndProductsDate) {
  testsupport::TempInstallation inst;
  inst.openDatabases();
  shell::ShellState& s = shell::state();
  shell::leggiParametriStampa();
  EXPECT_EQ(s.contrattiInPDF, 1);
  EXPECT_EQ(s.stampaIntestaRiga1, "Intestazione stampe riga 1");
  EXPECT_EQ(s.stampaPiedeRiga2, "Piede stampe riga 2");
  EXPECT_TRUE(s.percorsoLogo.endsWith("Loghi/Logo.bmp"));
  db::Connection(shell::cnDbBrixo).exec("DELETE FROM Parametri");
  shell::leggiParametriStampa();
  EXPECT_EQ(s.contrattiInPDF, 0);
  EXPECT_EQ(s.stampaIntestaRiga1, "");
  EXPECT_EQ(s.percorsoLogo, "");

  db::Connection prod(shell::cnProdotti);
  prod.exec("DELETE FROM UltDataAgg");
  s.ultDataAggProdotti = "x";
  shell::dataUltimoAggiornamento();
  EXPECT_EQ(s.ultDataAggProdotti, "");
  prod.exec("INSERT INTO UltDataAgg (data) VALUES ('2019-02-28')");
  shell::dataUltimoAggiornamento();
  EXPECT_EQ(s.ultDataAggProdotti, "28/02/2019");
}

TEST(MenuGenerale, ResetOfTheSharedVariables) {
  testsupport::TempInstallation inst;
  shell::ShellState& s = shell::state();
  s.codPortScelto = "12";
  s.titoloPortScelto = "Pensione";
  s.codProdScelto = "100";
  s.formChiamante = "TabelleGen";
  s.flagNavigazione = 1;
  s.flagRedditoFisso = 1;
  engine::state().codProdCorrente = 100;
  engine::state().stopRicerca = -1;
  s.tipoGestionePortCorrente = "2";
  s.codTipologiaPortCorrente = 3;
  s.collegamentiTrovati = "x";
  s.dataCalendario = "05/03/2024";  // not a hand-over variable
  s.nomeUfficio = "Studio";
  int altri = 0;
  shell::hooks().azzeraVarGlobali.push_back([&altri] { ++altri; });
  shell::azzeraVarGlobali();
  shell::hooks().azzeraVarGlobali.pop_back();
  EXPECT_EQ(s.codPortScelto, "");
  EXPECT_EQ(s.titoloPortScelto, "");
  EXPECT_EQ(s.codProdScelto, "");
  EXPECT_EQ(s.formChiamante, "");
  EXPECT_EQ(s.flagNavigazione, 0);
  EXPECT_EQ(s.flagRedditoFisso, 0);
  EXPECT_EQ(engine::state().codProdCorrente, 0);
  EXPECT_EQ(engine::state().stopRicerca, 0);
  EXPECT_EQ(s.tipoGestionePortCorrente, "0");
  EXPECT_EQ(s.codTipologiaPortCorrente, 0);
  EXPECT_EQ(s.collegamentiTrovati, "");
  EXPECT_EQ(s.dataCalendario, "05/03/2024");
  EXPECT_EQ(s.nomeUfficio, "Studio");
  EXPECT_EQ(altri, 1);
}

TEST(MenuGenerale, WaitingUpdaterAndObsoleteReportFolder) {
  testsupport::TempInstallation inst;
  QFile nuovo(inst.programFile("BrixoAgg.new"));
  ASSERT_TRUE(nuovo.open(QIODevice::WriteOnly));
  nuovo.write("#!/bin/sh\n");
  nuovo.close();
  shell::cercaggnew();
  EXPECT_FALSE(QFile::exists(inst.programFile("BrixoAgg.new")));
  EXPECT_TRUE(QFileInfo(inst.programFile("BrixoAgg")).isExecutable());

  QDir(inst.programFolder()).mkpath("RPT/sotto");
  QFile(inst.programFile("RPT/vecchio.rpt")).open(QIODevice::WriteOnly);
  shell::rimuoviCartellaRPT();
  EXPECT_FALSE(QFileInfo::exists(inst.programFile("RPT")));
  shell::rimuoviCartellaRPT();  // nothing to remove
}

}  // namespace

// The main menu's load runs without its window and says what the window is to show.
TEST(MenuGenerale, TheMainMenusLoadNeedsNoWindow) {
  testsupport::TempInstallation inst("Studio Verdi");
  inst.openDatabases();
  testsupport::ScriptedPrompter p;
  using Esito = shell::CaricamentoMenugen::Esito;
  shell::CaricamentoMenugen c = shell::caricaMenugen();
  EXPECT_EQ(c.esito, Esito::Prosegue);
  EXPECT_EQ(c.davers, "19-02-2019");
  EXPECT_TRUE(c.ufficioLetto);
  EXPECT_EQ(shell::state().nomeUfficio, "Studio Verdi");
  EXPECT_TRUE(forms::loadedNames().isEmpty());

  shell::state().suDbSalvato = 1;
  EXPECT_EQ(shell::caricaMenugen().esito, Esito::DbSalvato);
  shell::state().suDbSalvato = 0;
  db::Connection(shell::cnDbBrixo).exec("DELETE FROM Accesso");
  c = shell::caricaMenugen();
  EXPECT_EQ(c.esito, Esito::Interrotto);
  EXPECT_FALSE(c.ufficioLetto);
}
