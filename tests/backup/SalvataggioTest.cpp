// The database save: compaction in place, the checks of the compacted copy, the rotating
// saved copies, the list of saves, and the save while another workstation works.
#include <QDateTime>
#include <QDir>
#include <QPushButton>
#include <QTimer>

#include "backup/ControlloRecord.h"
#include "backup/Copie.h"
#include "backup/ListaSalvataggi.h"
#include "backup/Salvataggio.h"
#include "backup/State.h"
#include "shell/Oggi.h"
#include "tests/backup/Fixture.h"
#include "tests/support/FileDanneggiato.h"
#include "tests/support/Presenze.h"
#include "tests/support/SecondaPostazione.h"

using namespace backuptest;
using testsupport::Contains;
using testsupport::ScriptedPrompter;

namespace {

const char* const kPerdita =
    "Nel compattamento si perdono record !!!\rDatabase danneggiato\rSi deve ripristinare un database salvato";
// The question of a save while others work, naming those at work ("" for none: a program that
// holds the file).
QString altriUtenti(const QString& nomi) {
  return "Altri utenti lavorano col Dbase" + (nomi.isEmpty() ? QString() : " (" + nomi + ")") +
         ". \rHai autorizzato un salvataggio con i files in elaborazione\rProseguo ?";
}

struct DopoCompattamento {
  explicit DopoCompattamento(std::function<void(const QString&)> f) { backup::impostaDopoCompattamento(std::move(f)); }
  ~DopoCompattamento() { backup::impostaDopoCompattamento(nullptr); }
};

bool soloProprietario(const QString& file) {
  return QFile::permissions(file) == (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                      QFileDevice::WriteUser);
}

QString riga(const QString& etichetta, qint64 c1, qint64 c2, qint64 c3) {
  backup::ConteggioTabella t{"", etichetta, c1, c2, c3};
  return backup::rigaRapporto(t);
}

}  // namespace

TEST(RapportoConteggi, RowsLayTheCountsOutInColumns) {
  // The label, count 1, blanks to 13 characters from its start, count 2, blanks to 40, count 3.
  EXPECT_EQ(riga("Nomi             ", 120, 120, 118),
            "Nomi             120" + QString(10, ' ') + "120" + QString(7, ' ') + "118");
  EXPECT_EQ(riga("Nomi             ", 120, 120, 118).indexOf("118"), 40);
  EXPECT_EQ(riga("tbPortafogli         ", 1234567, 1234567, 0), "tbPortafogli         1234567      1234567" "0");
  EXPECT_EQ(riga("Comuni           ", 1234567890123LL, 7, 7), "Comuni           1234567890123" "7" + QString(9, ' ') + "7");
  const int lunghezze[] = {17, 21, 18, 17, 17, 16, 16, 16, 16, 16, 16, 17};
  ASSERT_EQ(backup::tabelleContate().size(), 12u);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(QString(backup::tabelleContate()[i].etichetta).size(), lunghezze[i]) << i;
}

TEST_F(Salvataggi, OrdinarySaveCompactsInPlaceKeepsTheCopyAndListsTheWorkstation) {
  creaSpazioLibero();
  ASSERT_GT(pagineLibere(database()), 0);
  ScriptedPrompter p;
  backup::savedb();
  const shell::ShellState& s = shell::state();
  EXPECT_FALSE(shell::programEnded());
  EXPECT_EQ(s.salvataggioEseguito, 1);
  EXPECT_EQ(s.riaperturaDb, 0);
  EXPECT_EQ(s.percorsoSalvataggio, programma("salvo/dbBrixo.mdb"));
  // The database in use is compacted where it is, and open again for the program.
  EXPECT_EQ(pagineLibere(database()), 0);
  EXPECT_EQ(conta(database(), "nomi"), 30);
  ASSERT_TRUE(db::isOpen(shell::cnDbBrixo));
  EXPECT_EQ(principale().path(), database());
  EXPECT_EQ(principale().scalar("SELECT COUNT(*) FROM nomi").toInt(), 30);
  // The work copy stays, the newest saved copy is the same file, both private to the owner.
  EXPECT_EQ(contenuto(programma("salvo/dbBrixo.mdb")), contenuto(programma("DbBrixo/NonServe.mdb")));
  EXPECT_EQ(conta(programma("salvo/dbBrixo.mdb"), "nomi"), 30);
  EXPECT_TRUE(soloProprietario(programma("salvo/dbBrixo.mdb")));
  EXPECT_TRUE(soloProprietario(programma("DbBrixo/NonServe.mdb")));
  EXPECT_FALSE(QFileInfo::exists(programma("salvo/dbBrixo1.mdb")));
  // The workstation's row of the list of saves.
  const QString lista = inst().dataFile("dblista.mdb");
  EXPECT_EQ(leggi(lista, "SELECT nuterm || '|' || descr || '|' || giorno || '|' || verprog || '|' || dtprog || '|' || "
                         "Tiposal FROM Termsalv")
                .toString(),
            "1234567890|Terminale prova|2024-05-17|01.6|19-02-19|Fine lav.");
  // The progress form shows the save's four steps; the caller closes it.
  QWidget* seq = forms::loaded("seqsal");
  ASSERT_TRUE(seq);
  for (int n = 1; n <= 5; ++n)
    EXPECT_EQ(testsupport::control<QLabel>(seq, QString("sma_%1").arg(n))->isHidden(), n == 5) << n;
}

TEST_F(Salvataggi, SaveDbFromTheMainMenuTellsWhereTheDataWent) {
  ScriptedPrompter p;
  forms::show("Menugen");
  p.expectMsgBox(Contains("Vuoi salvare il Dbase?"), ui::vbYes)
      .expectMsgBox("Hai salvato i tuoi dati in " + programma("salvo/dbBrixo.mdb") + ". OK per continuare");
  forms::call(forms::loaded("Menugen"), "SSCommand10_Click");
  EXPECT_FALSE(forms::loaded("seqsal"));
  EXPECT_TRUE(db::isOpen(shell::cnDbBrixo));
  EXPECT_TRUE(QFileInfo::exists(programma("salvo/dbBrixo.mdb")));
}

TEST_F(Salvataggi, RotationFillsTheFreeSlotsThenReplacesTheOlder) {
  // Each copy is a database named by one letter: N the newest, U slot 1, D slot 2; or a file
  // that is no whole database: "vuoto" (0 bytes), "rotto" (no database), "tronco" (a database cut
  // to half its pages), "guasto" (a database whose schema reads, one page of rows garbage).
  // Ages in seconds (0: none). What each slot holds afterwards, "-" for none, and the files
  // removed. The newest copy, when whole, keeps its name too until a new one replaces it.
  struct Caso {
    const char* nome;
    const char *nuova, *uno, *due;
    int etaNuova, etaUno, etaDue;
    const char *attesoUno, *attesoDue;
    QStringList tolti;
  } casi[] = {
      {"no newest copy", "N", "U", "D", 0, 50, 0, "U", "-", {}},
      {"first save", "N", "U", "D", 10, 0, 0, "N", "-", {}},
      {"second save", "N", "U", "D", 10, 50, 0, "U", "N", {}},
      {"slot 1 missing, slot 2 present", "N", "U", "D", 10, 0, 50, "N", "D", {}},
      {"slot 1 later", "N", "U", "D", 10, 40, 60, "U", "N", {}},
      {"slot 2 later", "N", "U", "D", 10, 60, 40, "N", "D", {}},
      {"equal times", "N", "U", "D", 10, 50, 50, "N", "D", {}},
      // A newest copy that a save cut short left empty is removed, never rotated over a slot.
      {"empty newest copy", "vuoto", "U", "D", 10, 60, 40, "U", "D", {"0 (vuoto)"}},
      {"broken newest copy", "rotto", "U", "-", 10, 60, 0, "U", "-", {"0 (danneggiato)"}},
      // A slot that holds no whole database is the one replaced, whatever its time.
      {"slot 1 broken and later", "N", "rotto", "D", 10, 40, 60, "N", "D", {"1 (danneggiato)"}},
      // Damage past the schema is damage all the same: read on every page.
      {"slot 1 damaged deep and later", "N", "guasto", "D", 10, 40, 60, "N", "D", {"1 (danneggiato)"}},
      {"newest copy damaged deep", "guasto", "U", "D", 10, 60, 40, "U", "D", {"0 (danneggiato)"}},
      {"slot 2 cut short and later", "N", "U", "tronco", 10, 60, 40, "U", "N", {"2 (danneggiato)"}},
      {"slot 2 empty and later", "N", "U", "vuoto", 10, 60, 40, "U", "N", {"2 (vuoto)"}},
  };
  const QDateTime adesso = shell::istante();
  db::close(shell::cnDbBrixo);
  const auto prepara = [&](int slot, const char* cosa, int eta) {
    const QString f = backup::copiaSalvata(slot);
    QFile::remove(f);
    if (eta == 0) return;
    const QByteArray c(cosa);
    if (c == "vuoto") {
      shelltest::writeText(f, "");
    } else if (c == "rotto") {
      shelltest::writeText(f, QByteArray(8192, 'x'));
    } else {
      ASSERT_TRUE(QFile::copy(database(), f));
      esegui(f, "UPDATE Accesso SET nome = ? WHERE cod = 1", {QString(cosa)});
      if (c == "tronco") ASSERT_TRUE(QFile::resize(f, QFileInfo(f).size() / 2));
      if (c == "guasto") {
        esegui(f, "INSERT INTO Noteport (codPort, nota) VALUES (1, ?)", {QString(3000, 'g') + "PAGINA-GUASTA"});
        testsupport::danneggiaPagina(f, "PAGINA-GUASTA");
      }
    }
    QFile file(f);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.setFileTime(adesso.addSecs(-eta), QFileDevice::FileModificationTime);
  };
  const auto lettera = [](int slot) -> QString {
    const QString f = backup::copiaSalvata(slot);
    return QFileInfo::exists(f) ? leggi(f, "SELECT nome FROM Accesso WHERE cod = 1").toString() : QString("-");
  };
  for (const Caso& c : casi) {
    prepara(0, c.nuova, c.etaNuova);
    prepara(1, c.uno, c.etaUno);
    prepara(2, c.due, c.etaDue);
    QStringList attesi;
    for (const QString& t : c.tolti) attesi << backup::copiaSalvata(t.left(1).toInt()) + t.mid(1);
    EXPECT_EQ(backup::ruotaCopie(), attesi) << c.nome;
    EXPECT_EQ(lettera(0), c.etaNuova > 0 && QByteArray(c.nuova) == "N" ? "N" : "-") << c.nome;
    EXPECT_EQ(lettera(1), c.attesoUno) << c.nome;
    EXPECT_EQ(lettera(2), c.attesoDue) << c.nome;
  }
  // A rename keeps the modification time.
  EXPECT_EQ(QFileInfo(backup::copiaSalvata(2)).lastModified().toSecsSinceEpoch(), adesso.addSecs(-10).toSecsSinceEpoch());
}

TEST_F(Salvataggi, FourSavesKeepTheNewestAndTheTwoBefore) {
  const auto nomeSalvato = [](const QString& f) {
    return QFileInfo::exists(f) ? leggi(f, "SELECT nome FROM Accesso WHERE cod = 1").toString() : QString("-");
  };
  const char* attesi[][3] = {{"S1", "-", "-"}, {"S2", "S1", "-"}, {"S3", "S1", "S2"}, {"S4", "S3", "S2"}};
  ScriptedPrompter p;
  for (int n = 1; n <= 4; ++n) {
    principale().exec("UPDATE Accesso SET nome = ? WHERE cod = 1", {QString("S%1").arg(n)});
    backup::savedb();
    forms::unload("seqsal");
    ASSERT_EQ(shell::state().salvataggioEseguito, 1);
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(nomeSalvato(backup::copiaSalvata(slot)), attesi[n - 1][slot]) << n;
  }
  // One row per workstation, rewritten in place.
  EXPECT_EQ(conta(inst().dataFile("dblista.mdb"), "Termsalv"), 1);
}

// Rows lost in the work copy: the report shows every differing table in red, and only "Forza"
// lets the save go on.
class Perdita : public Salvataggi, public ::testing::WithParamInterface<const char*> {};

TEST_P(Perdita, RowsLostInTheCopyAreReportedAndOnlyForzaGoesOn) {
  const QString risposta = GetParam();
  principale().exec("INSERT INTO Noteport (codPort, nota) VALUES (1, 'a'), (2, 'b'), (3, 'c')");
  db::close(shell::cnDbBrixo);
  const QByteArray prima = contenuto(database());
  DopoCompattamento perdi([](const QString& copia) {
    esegui(copia, "DELETE FROM nomi WHERE cnom > 25");
    esegui(copia, "DELETE FROM Noteport WHERE codPort = 3");
  });
  QStringList righe;
  QList<bool> rosse;
  bool lampeggia = false;
  shelltest::whenModal("Diffrec3", [&](QWidget* w) {
    righe = righeRapporto(w, &rosse);
    lampeggia = w->findChild<QTimer*>("Timer1")->isActive();
    if (risposta == "chiusura") testsupport::closeBox(w);
    else testsupport::control<QPushButton>(w, risposta == "Esci" ? "SSCommand1" : "SSCommand8")->click();
  });
  ScriptedPrompter p;
  if (risposta != "Forza") p.expectMsgBox(kPerdita);
  backup::savedb();

  ASSERT_EQ(righe.size(), 2 + 12 + 1);
  EXPECT_EQ(righe[0], "      Salvataggio Dbase ");
  EXPECT_EQ(righe[2], "Nomi             30" + QString(11, ' ') + "30" + QString(8, ' ') + "25");
  EXPECT_TRUE(rosse[2]);
  EXPECT_FALSE(rosse[3]);  // tbPortafogli
  EXPECT_TRUE(righe[14].startsWith("Noteport         3")) << righe[14].toStdString();
  EXPECT_TRUE(rosse[14]);
  EXPECT_TRUE(lampeggia);
  if (risposta == "Forza") {
    EXPECT_EQ(shell::state().salvataggioEseguito, 1);
    EXPECT_EQ(conta(programma("salvo/dbBrixo.mdb"), "nomi"), 25);
    EXPECT_EQ(conta(database(), "nomi"), 30);  // compacted in place, never replaced by the copy
    return;
  }
  EXPECT_TRUE(shell::programEnded());
  EXPECT_EQ(marcatore(), "N");
  EXPECT_EQ(backup::state().perditaRecord, 1);
  EXPECT_EQ(shell::state().valoreRitorno, risposta == "Esci" ? "99999" : "");
  EXPECT_EQ(contenuto(database()), prima);
  EXPECT_FALSE(QFileInfo::exists(programma("salvo/dbBrixo.mdb")));
  EXPECT_FALSE(QFileInfo::exists(inst().dataFile("dblista.mdb")));
  EXPECT_EQ(conta(programma("DbBrixo/NonServe.mdb"), "nomi"), 25);
}

INSTANTIATE_TEST_SUITE_P(Risposte, Perdita, ::testing::Values("Esci", "Forza", "chiusura"));

TEST_F(Salvataggi, ACopyWhosePagesAreDamagedIsALoss) {
  // A long note spills into overflow pages, which no count reads; the page check does.
  principale().exec("INSERT INTO Noteport (codPort, nota) VALUES (1, ?)", {QString(20000, 'n') + "FINE-NOTA-LUNGA"});
  DopoCompattamento danneggia([](const QString& copia) { testsupport::danneggiaPagina(copia, "FINE-NOTA-LUNGA"); });
  QStringList righe;
  QList<bool> rosse;
  shelltest::whenModal("Diffrec3", [&](QWidget* w) {
    righe = righeRapporto(w, &rosse);
    testsupport::control<QPushButton>(w, "SSCommand1")->click();
  });
  ScriptedPrompter p;
  p.expectMsgBox(kPerdita);
  backup::savedb();
  ASSERT_EQ(righe.size(), 2 + 12 + 1);
  EXPECT_TRUE(righe.last().startsWith("Copia danneggiata: ")) << righe.last().toStdString();
  EXPECT_TRUE(rosse.last());
  EXPECT_EQ(std::count(rosse.begin(), rosse.end(), true), 1);
  EXPECT_TRUE(shell::programEnded());
  EXPECT_FALSE(QFileInfo::exists(programma("salvo/dbBrixo.mdb")));
}

TEST_F(Salvataggi, ACopyThatCannotBeCheckedStopsTheSave) {
  db::close(shell::cnDbBrixo);
  const QByteArray prima = contenuto(database());
  DopoCompattamento trattieni([](const QString& copia) { db::open("trattiene", copia).exec("BEGIN EXCLUSIVE"); });
  ScriptedPrompter p;
  p.expectMsgBox("Altri utenti lavorano col Dbase. Impossibile operare");
  backup::savedb();
  db::close("trattiene");
  EXPECT_FALSE(shell::programEnded());
  EXPECT_EQ(shell::state().riaperturaDb, 1);
  EXPECT_EQ(shell::state().salvataggioEseguito, 0);
  EXPECT_FALSE(forms::loaded("seqsal"));
  EXPECT_EQ(contenuto(database()), prima);
  EXPECT_FALSE(QFileInfo::exists(programma("salvo/dbBrixo.mdb")));
}

TEST_F(Salvataggi, AnotherWorkstationAtWorkAnsweredNoChangesNothing) {
  creaSpazioLibero();
  const qint64 libere = pagineLibere(database());
  struct Caso {
    const char* nome;
    bool rigaTerminale;
  } casi[] = {{"its terminali row is on", true}, {"it holds the file", false}};
  const testsupport::PresenzaAltrui altro(database(), "999");  // its program runs
  for (const Caso& c : casi) {
    principale().exec("DELETE FROM terminali WHERE nuterm = '999'");
    if (c.rigaTerminale) principale().exec("INSERT INTO terminali (nuterm, descr, accspe) VALUES ('999', 'Altro', 1)");
    shelltest::writeText(programma("DbBrixo/NonServe.mdb"), "vecchia copia");
    testsupport::SecondaPostazione altra(database(), "UPDATE Accesso SET nome = nome", 3000);
    if (!c.rigaTerminale) altra.tieni(1500);
    ScriptedPrompter p;
    p.expectMsgBox(altriUtenti(c.rigaTerminale ? "Altro" : ""), ui::vbNo);
    backup::savedb();
    EXPECT_EQ(ui::defaultButtonOf(p.lastStyle()), 1) << c.nome;  // No is the default
    if (!c.rigaTerminale) {
      EXPECT_TRUE(altra.attendi().tutteRiuscite()) << c.nome;
    }
    const shell::ShellState& s = shell::state();
    EXPECT_EQ(s.riaperturaDb, 1) << c.nome;
    EXPECT_EQ(s.salvataggioEseguito, 0) << c.nome;
    EXPECT_FALSE(forms::loaded("seqsal")) << c.nome;
    EXPECT_FALSE(QFileInfo::exists(programma("DbBrixo/NonServe.mdb"))) << c.nome;
    EXPECT_FALSE(QFileInfo::exists(programma("salvo/dbBrixo.mdb"))) << c.nome;
    EXPECT_EQ(pagineLibere(database()), libere) << c.nome;
    db::open(shell::cnDbBrixo, database());  // the caller reopens it
  }
}

// A workstation left marked at work by a program that is gone (killed, in a process of its own)
// is no other user at work: the save asks nothing and goes on as it would alone.
TEST_F(Salvataggi, AWorkstationLeftAtWorkByAProgramThatIsGoneAsksNothing) {
  testsupport::PostazioneAlLavoro ufficio1(database(), "2222222222", "UFFICIO1");
  ufficio1.uccidi();
  EXPECT_EQ(leggi(database(), "SELECT accspe FROM terminali WHERE nuterm = '2222222222'").toInt(), 1);
  ScriptedPrompter p;
  backup::savedb();
  EXPECT_EQ(p.pending(), 0);
  EXPECT_EQ(shell::state().salvataggioEseguito, 1);
  EXPECT_EQ(conta(programma("salvo/dbBrixo.mdb"), "nomi"), 30);
}

TEST_F(Salvataggi, AnotherWorkstationAtWorkAnsweredYesSavesACopyAndLeavesTheDatabase) {
  creaSpazioLibero();
  const qint64 libere = pagineLibere(database());
  const testsupport::PresenzaAltrui altro(database(), "999");
  principale().exec("INSERT INTO terminali (nuterm, descr, accspe) VALUES ('999', 'Altro', 1)");
  testsupport::SecondaPostazione altra(database(), "UPDATE Accesso SET nome = nome || ''", 3000);
  altra.avvia(5);
  ScriptedPrompter p;
  p.expectMsgBox(altriUtenti("Altro"), ui::vbYes);
  backup::savedb();
  const testsupport::EsitoScritture scritture = altra.ferma();
  EXPECT_TRUE(scritture.tutteRiuscite()) << scritture.errori.join(", ").toStdString();
  const shell::ShellState& s = shell::state();
  EXPECT_FALSE(shell::programEnded());
  EXPECT_EQ(s.salvataggioEseguito, 1);
  EXPECT_EQ(s.percorsoDbBrixo, database());
  EXPECT_EQ(principale().path(), database());
  // The database in use is left as it is: not compacted.
  EXPECT_EQ(pagineLibere(database()), libere);
  // The copy is whole and compacted; the temporary copy and the work copy hold it too.
  const QString salvata = programma("salvo/dbBrixo.mdb");
  EXPECT_EQ(leggi(salvata, "PRAGMA integrity_check").toString(), "ok");
  EXPECT_EQ(pagineLibere(salvata), 0);
  EXPECT_EQ(conta(salvata, "nomi"), 30);
  EXPECT_EQ(contenuto(programma("DbBrixo/dbxxxx.mdb")), contenuto(salvata));
  EXPECT_EQ(contenuto(programma("DbBrixo/NonServe.mdb")), contenuto(salvata));
  EXPECT_TRUE(soloProprietario(programma("DbBrixo/dbxxxx.mdb")));
  EXPECT_EQ(leggi(inst().dataFile("dblista.mdb"), "SELECT Tiposal FROM Termsalv").toString(), "In esecuz.");
}

TEST_F(Salvataggi, ASaveWhileOthersWorkWhoseCopyLacksAnIndexEnds) {
  const testsupport::PresenzaAltrui altro(database(), "999");
  principale().exec("INSERT INTO terminali (nuterm, descr, accspe) VALUES ('999', 'Altro', 1)");
  shelltest::writeText(programma("salvo/dbBrixo.mdb"), "copia precedente");
  DopoCompattamento togli([](const QString& copia) { esegui(copia, "DROP INDEX Agenda_respo"); });
  ScriptedPrompter p;
  p.expectMsgBox(altriUtenti("Altro"), ui::vbYes)
      .expectMsgBox("Nel compattamento si perdono gli indici nella tabella agenda\rDatabase danneggiato\rSi deve "
                    "ripristinare un database salvato");
  backup::savedb();
  EXPECT_TRUE(shell::programEnded());
  EXPECT_EQ(marcatore(), "N");
  EXPECT_EQ(backup::state().tabellaInControllo, "agenda");
  EXPECT_EQ(shell::state().percorsoDbBrixo, database());
  EXPECT_EQ(contenuto(programma("salvo/dbBrixo.mdb")), "copia precedente");
}

TEST_F(Salvataggi, TheListOfSavesIsCreatedOnceAndKeepsOneRowPerWorkstation) {
  backup::crea_dblista();
  const QString lista = inst().dataFile("dblista.mdb");
  esegui(lista, "INSERT INTO Termsalv (nuterm, descr, giorno, Ora) VALUES ('ALTRO', 'Altro', '2024-05-01', '09:00:00')");
  try {
    backup::crea_dblista();
    ADD_FAILURE() << "no error on an existing list";
  } catch (const db::Error& e) {
    EXPECT_EQ(e.number(), 3204);
  }
  // A main database without its version row: the row says nothing of the version.
  principale().exec("DELETE FROM Versione WHERE cod = 1");
  ScriptedPrompter p;
  backup::savedb();
  backup::savedb();
  EXPECT_EQ(conta(lista, "Termsalv"), 2);
  EXPECT_EQ(leggi(lista, "SELECT Tiposal FROM Termsalv WHERE nuterm = 'ALTRO'").toString(), "Fine lav.");  // default
  EXPECT_EQ(leggi(lista, "SELECT '[' || verprog || '][' || dtprog || ']' FROM Termsalv WHERE nuterm = '1234567890'")
                .toString(),
            "[][]");
}

TEST_F(Salvataggi, ADamagedListOfSavesCanBeDropped) {
  shelltest::writeText(inst().dataFile("dblista.mdb"), QByteArray(8192, 'x'));
  ScriptedPrompter p;
  p.expectMsgBox(Contains("3343 "), ui::vbYes);
  backup::savedb();
  EXPECT_TRUE(p.log().join("").contains("\rTento di riparare ma perderai la lista dei salvataggi da terminale\rProseguo ?"));
  EXPECT_EQ(shell::state().salvataggioEseguito, 1);
  EXPECT_FALSE(QFileInfo::exists(inst().dataFile("dblista.mdb")));
}

TEST_F(Salvataggi, AWorkstationCodePastedIntoTheListIsOnlyAValue) {
  principale().exec("UPDATE terminali SET accspe = 0");
  shell::state().codTerminale = "x\" OR \"1\"=\"1";
  backup::crea_dblista();
  const QString lista = inst().dataFile("dblista.mdb");
  esegui(lista, "INSERT INTO Termsalv (nuterm, descr) VALUES ('ALTRO', 'Altro')");
  ScriptedPrompter p;
  backup::savedb();
  EXPECT_EQ(conta(lista, "Termsalv"), 2);
  EXPECT_EQ(leggi(lista, "SELECT descr FROM Termsalv WHERE nuterm = 'ALTRO'").toString(), "Altro");
}
