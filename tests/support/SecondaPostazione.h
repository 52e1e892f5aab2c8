#pragma once
// Another workstation saving into the same database file, in a process of its own
// (brixo_scrittore), with the busy wait a workstation allows itself: what it meets while this
// process holds the file is what another office computer would meet.
//
//   testsupport::SecondaPostazione altra(percorsoDbBrixo, "UPDATE Accesso SET nome = nome");
//   EXPECT_TRUE(altra.salva(3).tutteRiuscite());           // three saves, one after the other
//   altra.avvia();  ...a long computation here...  auto esito = altra.ferma();
//   altra.avvia();  altra.lavoraFinoA(5, [] { ...one step of a computation... });  altra.ferma();
//   altra.tieniAperto();  ...another program has the file open, idle...  altra.ferma();
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

namespace testsupport {

// What a helper process has printed, read up to the first output holding `riga` (or its end):
// the test then knows the process has reached that point.
QByteArray leggiFino(QProcess& processo, const QByteArray& riga);

struct EsitoScritture {
  int riuscite = 0;
  QStringList errori;     // "errore 3186 1002": number and time of each failed save
  bool tutteRiuscite() const { return riuscite > 0 && errori.isEmpty(); }
};

// This process waits on a busy file as a workstation does (`ms`, where the tests otherwise give
// up at once), its main database opened again with that wait: a save of this process then
// waits for another workstation's held write to commit, as in an office.
void attesaDiPostazione(int ms = 3000);

class SecondaPostazione {
 public:
  // `attesaMs`: how long each save waits on a busy file before it gives up (3186).
  SecondaPostazione(QString file, QString sql, int attesaMs = 1000);
  ~SecondaPostazione();
  // Saves `volte` times, 20 ms apart, and returns when done.
  EsitoScritture salva(int volte);
  // Saves every `pausaMs` until ferma(); returns once the first save is about to start.
  void avvia(int pausaMs = 50);
  EsitoScritture ferma();
  // What its saves have given so far, while it goes on.
  EsitoScritture finora();
  // Runs `passo` again and again, from after avvia(), until this workstation has saved `volte`
  // times in all, or a save of it has failed, or it has ended: a computation that lasts as many
  // saves of the other workstation, whatever the machine's speed. A computation that kept the
  // file locked makes the next save fail after its busy wait, which ends the steps.
  void lavoraFinoA(int volte, const std::function<void()>& passo);
  // Runs its statement in a write transaction and returns while it holds it; the transaction
  // commits `ms` later. attendi() waits for the commit.
  void tieni(int ms);
  EsitoScritture attendi();
  // Opens the file and holds it open, idle, until ferma().
  void tieniAperto();

 private:
  QStringList argomenti(int pausaMs, int volte) const;
  // Starts it and returns once it has printed `riga` (or ended).
  void avviaFino(int pausaMs, int volte, const char* riga);
  EsitoScritture leggi();
  QString file_, sql_;
  int attesaMs_;
  QTemporaryDir dir_;
  QProcess processo_;
};

// Another workstation at work on a main database, in a process of its own (brixo_allavoro):
// registered under its identifier and name, marked at work, its presence held, the database
// open. Killed, it leaves its row marked at work as a crash does.
//   testsupport::PostazioneAlLavoro ufficio2(inst.dataFile("dbBrixo.mdb"), "2222222222", "Ufficio 2");
//   ...a restore is refused, naming "Ufficio 2"...
//   ufficio2.uccidi();  // or ufficio2.chiudi(): it gives the workstation back and ends
class PostazioneAlLavoro {
 public:
  PostazioneAlLavoro(const QString& database, const QString& identificativo, const QString& nome);
  ~PostazioneAlLavoro();
  PostazioneAlLavoro(const PostazioneAlLavoro&) = delete;
  PostazioneAlLavoro& operator=(const PostazioneAlLavoro&) = delete;
  void uccidi();  // SIGKILL, waited for
  void chiudi();  // its orderly end, waited for

 private:
  QTemporaryDir dir_;
  QProcess processo_;
};

}  // namespace testsupport
