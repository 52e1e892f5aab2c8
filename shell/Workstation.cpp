/*
 * Computes the workstation's identifier from a folder's creation time and ties it to a row of
 * `terminali`. The creation time becomes a text stamp, corrected for summer time, and the stamp
 * becomes a number of up to ten digits. cercaTerminale marks an existing row at work, and
 * registraTerminale inserts one; both first take the presence through mettiAlLavoro, which records
 * identifier and database in the shell state. rilasciaTerminale uses that record to undo the mark
 * and the presence.
 */
#include "shell/Workstation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <utility>

#include "platform/db/Db.h"
#include "platform/db/Presence.h"
#include "platform/settings/Settings.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/Cartelle.h"
#include "shell/State.h"
#include "shell/Oggi.h"

namespace shell {
namespace {

// Before the row says "at work": the presence that makes it believed (a companion that cannot
// be used leaves the row counted as before, by its mark alone).
void mettiAlLavoro(const db::Connection& cn, const QString& identifier) {
  ShellState& s = state();
  // A run holds one presence at a time: when the identifier or the database changes, the old one
  // is released under the pair it was taken with, before the state is overwritten.
  if (!s.terminaleAlLavoro.isEmpty() && (s.terminaleAlLavoro != identifier || s.databaseAlLavoro != cn.path()))
    db::releasePresence(s.databaseAlLavoro, s.terminaleAlLavoro);
  db::holdPresence(cn.path(), identifier);
  s.terminaleAlLavoro = identifier;
  s.databaseAlLavoro = cn.path();
}

QDateTime firstSundayFrom(int year, int month) {
  QDate d(year, month, 24);
  while (d.dayOfWeek() != Qt::Sunday) d = d.addDays(1);
  // Starting at 24 the loop stops between 24 and 30, and a Sunday on the 24th means the 31st is
  // one as well. In 2019, 24 March was a Sunday, so the result is 31 March; in 2020 the loop walks
  // from Tuesday 24 to Sunday 29. This relies on the month having 31 days, as March and October
  // do.
  if (d.day() == 24) d = QDate(year, month, 31);
  return QDateTime(d, QTime(3, 0));
}

}  // namespace

QString codiceTerminale(const QString& stamp) {
  const QString up = stamp.toUpper();
  qint64 sum = 0;
  int i = 0;
  for (const QChar c : up) {
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
      // The position counts kept characters only, so separators do not shift the weights. For
      // "A-1": 65 * 975311 + 49 * 975312 = 111185503, times 2713 is 301646269639, and the result
      // is "1646269639". A stamp without letters or digits gives "0".
      ++i;
      sum += static_cast<qint64>(c.unicode()) * (975310 + i);
    }
  }
  const QString product = QString::number(sum * 2713);
  return product.right(10);
}

QDateTime inizioOraLegale(const QDate& day) { return firstSundayFrom(day.year(), 3); }
QDateTime fineOraLegale(const QDate& day) { return firstSundayFrom(day.year(), 10); }

int inOraLegale(const QDateTime& when) {
  const QDateTime start = inizioOraLegale(when.date());
  const QDateTime end = fineOraLegale(when.date());
  // The start belongs to summer time and the end does not: in 2019, 31 March 03:00 gives -1 and 27
  // October 03:00 gives 0.
  return (start <= when && when < end) ? -1 : 0;
}

QString aggiungiOre(const QDateTime& when, int hours) { return text::generalDate(when.addSecs(3600LL * hours)); }

QDateTime dataCreazioneCartella(const QString& folder) {
  const QFileInfo fi(folder);
  QDateTime born = fi.birthTime();
  if (born.isValid()) return born.toLocalTime();
  // No birth time on this file system: keep one of our own, written once.
  const QString marker = QDir(folder).filePath(".brixo-id");
  QFile f(marker);
  if (f.open(QIODevice::ReadOnly)) {
    const QDateTime kept = QDateTime::fromString(QString::fromUtf8(f.readAll()).trimmed(), Qt::ISODate);
    // A marker whose text is not a valid date falls through and is written anew below.
    if (kept.isValid()) return kept;
    f.close();
  }
  QDateTime now = shell::istante();
  // The marker keeps whole seconds, so the milliseconds are dropped here too; otherwise this first
  // call would return a different time from the later ones that read the file.
  now.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(now.toString(Qt::ISODate).toUtf8());
  return now;
}

QString timbroTerminale(const QDateTime& created, const QDate& today) {
  QDateTime t = created;
  t.setTime(QTime(t.time().hour(), t.time().minute(), t.time().second()));
  // Today is tested at midnight, before the 03:00 change: the March Sunday itself still counts as
  // winter and the October one as summer. A folder created on 16/12/2019 at 10:23:45 is stamped
  // 09:23:45 on a day in July; one created in summer is never shifted.
  if (inOraLegale(QDateTime(today, QTime(0, 0))) && !inOraLegale(t)) return text::trim(aggiungiOre(t, -1));
  return text::trim(text::generalDate(t));
}

QString identificativoTerminale() {
  const QString temp = percorsoCartella(Cartella::Temp);
  if (!QFileInfo(temp).isDir()) return QString();
  return codiceTerminale(timbroTerminale(dataCreazioneCartella(temp), shell::oggi()));
}

void riconosciTerminale() {
  ShellState& s = state();
  const QString identifier = identificativoTerminale();
  // The same identifier with no registration and no name does not stop here, so the saved copy is
  // looked up again on a later call.
  if (identifier.isEmpty() ||
      (s.codTerminale == identifier && (s.terminaleRegistrato || !s.descrTerminale.trimmed().isEmpty())))
    return;
  // Set before the saved copy is opened, so that whatever fails below leaves the new code with an
  // empty name, not the previous workstation's.
  s.codTerminale = identifier;
  s.descrTerminale.clear();
  s.terminaleRegistrato = false;
  const QString salvata = QDir(percorsoCartella(Cartella::Salvataggi)).filePath("dbBrixo.mdb");
  if (!QFileInfo(salvata).isFile()) return;
  const char* nome = "terminale salvato";
  try {
    const db::Connection cn =
        db::open(nome, salvata, {.password = settings::text(settings::kDatabasePassword), .readOnly = true});
    if (cn.tableExists("terminali"))
      if (const auto row = cn.first("SELECT descr FROM terminali WHERE nuterm = ?", {identifier}))
        s.descrTerminale = row->text("descr");
  } catch (const db::Error&) {
    // a copy that cannot be read names nobody: the code stands for the workstation
  }
  db::close(nome);
}

void apriterm(const QString& identifier) {
  ShellState& s = state();
  db::Connection cn("cnDbconfig");
  auto row = cn.first("SELECT * FROM versione WHERE cod = 2");
  if (!row) {
    cn.exec("INSERT INTO versione (cod, versione, ultiperco, ultimodello) VALUES (2, ?, '', '')", {identifier});
    s.ultimoPercorso.clear();
    s.ultimoModello.clear();
    return;
  }
  s.ultimoPercorso = text::trim(row->text("ultiperco"));
  s.ultimoModello = text::trim(row->text("ultimodello"));
  // Touches `versione` alone: the last path and model read above stay in the row.
  cn.exec("UPDATE versione SET versione = ? WHERE cod = 2", {identifier});
}

bool cercaTerminale(const QString& identifier) {
  db::Connection cn("cnDbBrixo");
  auto row = cn.first("SELECT * FROM terminali WHERE nuterm = ?", {identifier});
  if (!row) return false;
  state().descrTerminale = row->text("descr");
  state().codTerminale = row->text("nuterm");
  state().terminaleRegistrato = true;
  // The presence comes before the mark, so that no other program finds the row marked with nobody
  // holding it and takes it for one left on.
  mettiAlLavoro(cn, identifier);
  cn.exec("UPDATE terminali SET accspe = 1 WHERE nuterm = ?", {identifier});
  return true;
}

void registraTerminale(const QString& identifier) {
  db::Connection cn("cnDbBrixo");
  if (!cn.tableExists("terminali")) throw db::Error(db::err::kTableNotFound, "terminali");
  const ShellState& s = state();
  QString name = s.terminaleRegistrato && s.codTerminale == identifier ? s.descrTerminale : QString();
  // Left only with a name that is not blank, or by an exception.
  for (;;) {
    if (!text::trim(name).isEmpty()) {
      // Cut to the 16 characters a name may have; the input box is given no limit of its own.
      const QString kept = name.left(16);
      mettiAlLavoro(cn, identifier);
      cn.exec("INSERT INTO terminali (nuterm, accspe, descr) VALUES (?, 1, ?)", {identifier, kept});
      state().descrTerminale = kept;
      state().codTerminale = identifier;
      state().terminaleRegistrato = true;
      return;
    }
    name = ui::inputBox("Stai utilizzando un terminale per la prima volta\rDammi un nome per identificarlo (max 16 car.)",
                        "Scelta nome terminale");
    if (name.isEmpty()) ui::msgBox("Devi fornire un nome!", ui::vbExclamation);
  }
}

void rilasciaTerminale(const QString& identifier) {
  ShellState& s = state();
  struct Ritira {
    QString terminale, database;
    // Runs on every way out, an exception from the UPDATE included, and so after the row has been
    // written. The exchange below has already emptied the state, so a second call finds no
    // presence to release.
    ~Ritira() {
      if (!terminale.isEmpty()) db::releasePresence(database, terminale);
    }
  } ritira{std::exchange(s.terminaleAlLavoro, {}), std::exchange(s.databaseAlLavoro, {})};
  bool numeric = false;
  identifier.toLongLong(&numeric);
  if (!numeric || !db::isOpen("cnDbBrixo")) return;
  // Only into the database this run marked it in (cnDbBrixo may name another one by now).
  const db::Connection cn("cnDbBrixo");
  // An empty `database` means this run has no mark on record; the row is then cleared in whichever
  // database cnDbBrixo has open.
  if (ritira.database.isEmpty() || ritira.database == cn.path())
    cn.exec("UPDATE terminali SET accspe = 0 WHERE nuterm = ?", {identifier});
}

QString terminaleAlLavoro() { return state().terminaleAlLavoro; }

}  // namespace shell
