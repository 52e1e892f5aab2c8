/*
 * Runs helper processes that play another workstation and reads what they did from their standard
 * output. A start passes the work as arguments, and the waits for a starting line only peek, so
 * the whole output stays buffered until leggi() takes it and counts the saves. An empty file named
 * "ferma" in the object's own temporary folder asks a helper to end.
 */
#include "tests/support/SecondaPostazione.h"

#include <gtest/gtest.h>

#include <QFile>

#include "platform/db/Db.h"
#include "shell/Databases.h"
#include "shell/State.h"

namespace testsupport {

void attesaDiPostazione(int ms) {
  db::setBusyTimeout(ms);
  db::open(shell::cnDbBrixo, shell::state().percorsoDbBrixo);
}

SecondaPostazione::SecondaPostazione(QString file, QString sql, int attesaMs)
    : file_(std::move(file)), sql_(std::move(sql)), attesaMs_(attesaMs) {
  processo_.setProgram(QString::fromUtf8(BRIXO_SCRITTORE));
  // Standard error is kept apart so that it never mixes with the lines esitoDi() counts, and
  // leggi() can show it alone when the exit code is not 0.
  processo_.setProcessChannelMode(QProcess::SeparateChannels);
}

SecondaPostazione::~SecondaPostazione() {
  if (processo_.state() != QProcess::NotRunning) {
    processo_.kill();
    processo_.waitForFinished();
  }
}

QStringList SecondaPostazione::argomenti(int pausaMs, int volte) const {
  // The helper reads these by position, as a[1] to a[6], and refuses any other number of
  // arguments.
  return {file_, QString::number(attesaMs_), QString::number(pausaMs), QString::number(volte), dir_.filePath("ferma"),
          sql_};
}

EsitoScritture SecondaPostazione::salva(int volte) {
  // `volte` must be positive here: 0 would save until the stop file appears, which this method
  // never creates, and the 60 s wait would fail.
  processo_.setArguments(argomenti(20, volte));
  processo_.start();
  EXPECT_TRUE(processo_.waitForFinished(60000));
  return leggi();
}

void SecondaPostazione::avvia(int pausaMs) { avviaFino(pausaMs, 0, "pronto"); }

QByteArray leggiFino(QProcess& processo, const QByteArray& riga) {
  QByteArray letto;
  while (!letto.contains(riga) && processo.state() == QProcess::Running) {
    processo.waitForReadyRead(100);
    // Each peek returns everything printed so far, so it replaces `letto` rather than adding to
    // it, and the lines remain for leggi() and finora().
    letto = processo.peek(processo.bytesAvailable());
  }
  return letto;
}

void SecondaPostazione::avviaFino(int pausaMs, int volte, const char* riga) {
  // A stop file left by an earlier ferma() would end the new run before its first save.
  QFile::remove(dir_.filePath("ferma"));
  processo_.setArguments(argomenti(pausaMs, volte));
  processo_.start();
  EXPECT_TRUE(processo_.waitForStarted());
  leggiFino(processo_, riga);
}

// Up to its "tengo" line: the transaction is open.
void SecondaPostazione::tieni(int ms) { avviaFino(ms, -1, "tengo"); }

void SecondaPostazione::tieniAperto() { avviaFino(0, -2, "aperto"); }

EsitoScritture SecondaPostazione::attendi() {
  EXPECT_TRUE(processo_.waitForFinished(60000));
  return leggi();
}

EsitoScritture SecondaPostazione::ferma() {
  // Only the file's existence matters. The saving loop looks for it before each save, so a save
  // already begun is finished and counted.
  QFile f(dir_.filePath("ferma"));
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  EXPECT_TRUE(processo_.waitForFinished(60000));
  return leggi();
}

namespace {

// The saves told by the lines "ok <ms>" and "errore <number> <ms>" of what it printed.
EsitoScritture esitoDi(const QByteArray& stampato) {
  EsitoScritture e;
  for (const QString& riga : QString::fromUtf8(stampato).split('\n', Qt::SkipEmptyParts)) {
    const QString primo = riga.section(' ', 0, 0);
    // "ok 12" adds one to riuscite and "errore 3186 1002" is kept whole; "pronto", "tengo" and
    // "aperto" count as neither.
    if (primo == "ok") ++e.riuscite;
    else if (primo == "errore") e.errori << riga;
  }
  return e;
}

}  // namespace

EsitoScritture SecondaPostazione::leggi() {
  // The process must have ended by now: both exit checks and the complete output depend on it.
  EXPECT_EQ(processo_.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(processo_.exitCode(), 0) << processo_.readAllStandardError().toStdString();
  return esitoDi(processo_.readAllStandardOutput());
}

EsitoScritture SecondaPostazione::finora() {
  processo_.waitForReadyRead(0);  // what it has printed by now, into the buffer
  // Only a whole line counts: the last one may be half written.
  QByteArray stampato = processo_.peek(processo_.bytesAvailable());
  // "pronto\nok 3\nok" is cut after its second newline and gives one save; with no newline at all,
  // lastIndexOf() is -1 and nothing is left.
  stampato.truncate(stampato.lastIndexOf('\n') + 1);
  return esitoDi(stampato);
}

void SecondaPostazione::lavoraFinoA(int volte, const std::function<void()>& passo) {
  for (;;) {
    // The step runs at least once, even when the saves asked for are already done.
    passo();
    const EsitoScritture e = finora();
    if (e.riuscite >= volte || !e.errori.isEmpty() || processo_.state() != QProcess::Running) return;
  }
}

PostazioneAlLavoro::PostazioneAlLavoro(const QString& database, const QString& identificativo, const QString& nome) {
  processo_.setProgram(QString::fromUtf8(BRIXO_ALLAVORO));
  processo_.setArguments({database, identificativo, nome, dir_.filePath("ferma")});
  processo_.start();
  EXPECT_TRUE(processo_.waitForStarted());
  const QByteArray letto = leggiFino(processo_, "al lavoro");
  EXPECT_TRUE(letto.contains("al lavoro")) << letto.toStdString() << processo_.readAllStandardError().toStdString();
}

PostazioneAlLavoro::~PostazioneAlLavoro() {
  if (processo_.state() != QProcess::NotRunning) uccidi();
}

void PostazioneAlLavoro::uccidi() {
  processo_.kill();
  EXPECT_TRUE(processo_.waitForFinished(60000));
}

void PostazioneAlLavoro::chiudi() {
  QFile f(dir_.filePath("ferma"));
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  EXPECT_TRUE(processo_.waitForFinished(60000));
  EXPECT_EQ(processo_.exitCode(), 0) << processo_.readAllStandardError().toStdString();
}

}  // namespace testsupport
