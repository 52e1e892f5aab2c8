// The code tables shared by every workstation of the office: another workstation's saves while
// a message waits on the user, new codes chosen inside the insert's transaction, and a list
// read from a damaged file.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <functional>

#include "clients/AttivitaPersonali.h"
#include "clients/Consulenti.h"
#include "clients/Professioni.h"
#include "shell/State.h"
#include "tests/clients/Fixture.h"
#include "tests/support/FileDanneggiato.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/SecondaPostazione.h"

using namespace clients;
using testsupport::ScriptedPrompter;
using testsupport::SecondaPostazione;

namespace {

// The office's main database, reopened with the busy wait a workstation has (5 s).
struct Condiviso : clientstest::Ufficio {
  Condiviso() {
    db::setBusyTimeout(5000);
    db::open(shell::cnDbBrixo, file());
  }
  QString file() const { return shell::state().percorsoDbBrixo; }
  QByteArray impronta() const {
    QFile f(file());
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
  }
};

std::string testo(const testsupport::EsitoScritture& e) { return e.errori.join("; ").toStdString(); }

}  // namespace

// The advisor's checks show their messages before the transaction that writes: meanwhile
// another workstation saves (before, its saves failed with 3186 while the box stayed open).
TEST(Concorrenza, AnotherWorkstationSavesWhileAnAdvisorsMessageWaits) {
  Condiviso u;
  u.cn().exec("INSERT INTO Consulenti (cod, nome, fattu, lettera, seque) VALUES (2, 'Bianchi Carlo', 3, 0, 20)");
  SecondaPostazione altra(u.file(), "UPDATE Accesso SET nome = nome");
  testsupport::EsitoScritture durante[3];
  ScriptedPrompter p;
  p.expectMsgBox("Esiste già un Consulente con quel codice abil. fatture !").then([&] { durante[0] = altra.salva(3); });
  DatiConsulente nuovo;
  nuovo.costu = "Rosa Piero";
  nuovo.fattu = "3";
  EXPECT_FALSE(inserisciConsulente(nuovo));

  p.expectMsgBox("Codice per lettera max 9").then([&] { durante[1] = altra.salva(3); });
  DatiConsulente modifica;
  modifica.codstu = "2";
  modifica.costu = "Bianchi Carlo";
  modifica.lettere = "12";
  EXPECT_FALSE(modificaConsulente(modifica));

  // The messages after a store come once it is committed.
  p.expectMsgBox("Eseguita modifica").then([&] { durante[2] = altra.salva(3); });
  modifica.lettere = "2";
  EXPECT_TRUE(modificaConsulente(modifica));
  for (const auto& e : durante) EXPECT_TRUE(e.tutteRiuscite()) << testo(e);
  EXPECT_EQ(u.cn().scalar("SELECT lettera FROM Consulenti WHERE cod = 2").toInt(), 2);
}

// A new code is chosen inside the insert's transaction: while another workstation stores the
// lowest free code, the insert waits for it and takes the next one (before, it took the same
// code and failed on the key).
TEST(Concorrenza, NewCodesAreChosenInsideTheInsertsTransaction) {
  const struct Caso {
    const char* tabella;
    const char* altra;  // what the other workstation stores
    std::function<qint64()> inserisci;
    qint64 atteso;
  } casi[] = {
      {"professioni", "INSERT INTO professioni (codpro, prof, dino, seque) VALUES (1, 'Altra', 'N', 1)",
       [] { return qint64(inserisciProfessione("Notaio", "", "N")); }, 2},
      {"Attper", "INSERT INTO Attper (cod, descr, seque) VALUES (1, 'Altra', 1)",
       [] { return qint64(inserisciAttivitaPersonale("Golf")); }, 2},
      {"Consulenti", "INSERT INTO Consulenti (cod, nome, seque) VALUES (2, 'Altro', 1)",
       [] {
         DatiConsulente d;
         d.costu = "Rosa Piero";
         return inserisciConsulente(d).value_or(0);
       },
       3},
  };
  for (const Caso& c : casi) {
    Condiviso u;
    ScriptedPrompter p;
    SecondaPostazione altra(u.file(), c.altra);
    altra.tieni(600);
    qint64 codice = 0;
    try {
      codice = c.inserisci();
    } catch (const db::Error& e) {
      ADD_FAILURE() << c.tabella << ": " << e.what();
    }
    EXPECT_TRUE(altra.attendi().tutteRiuscite()) << c.tabella;
    EXPECT_EQ(codice, c.atteso) << c.tabella;
  }
}

// A list read from a file damaged in its middle reports the failure and renumbers nothing
// (before, the rows before the damage were renumbered as if they were the whole list).
TEST(Concorrenza, AListReadFromADamagedFileIsAnErrorNotAShortList) {
  Condiviso u;
  {
    // Listed in the order of their codes, each order 5 past the one a load gives it.
    db::Transaction tx(u.cn());
    u.cn().exec("UPDATE Consulenti SET seque = 15 WHERE cod = 1");
    for (int cod = 2; cod <= 299; ++cod)
      u.cn().exec("INSERT INTO Consulenti (cod, nome, seque, NotaAsset) VALUES (?, ?, ?, ?)",
                  {cod, QString("Consulente %1").arg(cod), cod * 10 + 5, QString("nota %1 ").arg(cod).repeated(150)});
    tx.commit();
  }
  db::close(shell::cnDbBrixo);
  testsupport::danneggiaPagina(u.file(), "nota 150 ");
  db::open(shell::cnDbBrixo, u.file());
  const QByteArray prima = u.impronta();
  EXPECT_THROW(caricaListaConsulenti(), db::Error);
  EXPECT_EQ(u.impronta(), prima);
}
