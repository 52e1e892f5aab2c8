/*
 * Writes back what a run leaves behind, closes the databases and sets the clean-end marker; it
 * also loads the print options that the shutdown later stores. The three saving steps need open
 * connections, so they run before the closing. Their errors are collected and shown in one
 * message, and any of them keeps the marker from being written. ShellState carries the user, the
 * folders and the options between the start and the end.
 */
#include "shell/Shutdown.h"

#include <QDate>
#include <QTime>

#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/Databases.h"
#include "shell/Program.h"
#include "shell/State.h"
#include "shell/Oggi.h"
#include "shell/Workstation.h"

namespace shell {
namespace {

void salvaTerminale() {
  ShellState& s = state();
  db::Connection cfg(cnDbconfig);
  auto row = cfg.first("SELECT * FROM versione WHERE cod = 2");
  if (!row) return rilasciaTerminale(QString());  // nothing to write back; the presence goes
  const QString id = text::trim(row->text("versione"));
  cfg.exec("UPDATE versione SET ultiperco = ?, ultimodello = ? WHERE cod = 2",
           {text::trim(s.ultimoPercorso), text::trim(s.ultimoModello)});
  // Reached only when the update succeeded; if it threw, endProgram still gives the workstation
  // back.
  rilasciaTerminale(id);
}

// Not into a main database already closed: one a restore has just replaced.
void salvaUscitaUtente() {
  const ShellState& s = state();
  // A zero contaUtente means that nobody has logged in, so there is no exit to record.
  if (s.contaUtente == 0 || !db::isOpen(cnDbBrixo)) return;
  const QDateTime ora = shell::istante();  // one read: no midnight between the day and the time
  db::Connection(cnDbBrixo)
      .exec("UPDATE chiavi SET datauscita = ?, orauscita = ? WHERE conta = ?",
            {text::toIso(ora.date()), ora.time().toString("HH:mm:ss"), static_cast<qlonglong>(s.contaUtente)});
}

// Every row or none: a failure leaves the options as they were.
void salvaOpzioniStampa() {
  const ShellState& s = state();
  // Without this the empty array of a run that never loaded the options would overwrite the stored
  // ones with nulls.
  if (!s.opzioniStampaCaricate) return;
  db::Connection cfg(cnDbconfig);
  db::Transaction tx(cfg);
  for (const db::Row& r : cfg.query("SELECT stampa FROM opsta ORDER BY stampa")) {
    const int p = static_cast<int>(r.integer("stampa"));
    // The array is used from 1 to 20; a row with another number is left untouched here and skipped
    // by the loading too.
    if (p < 1 || p > 20) continue;
    QStringList sets;
    QVariantList values;
    for (int o = 1; o <= 20; ++o) {
      sets << QString("op%1 = ?").arg(o);
      const QString v = s.opzioniStampa[p][o];
      // An empty option is stored as null, "3" as the number 3.
      values << (v.isEmpty() ? QVariant() : QVariant(v.toLongLong()));
    }
    // The print number goes last, matching the final placeholder after the twenty options.
    values << p;
    cfg.exec("UPDATE opsta SET " + sets.join(", ") + " WHERE stampa = ?", values);
  }
  tx.commit();
}

}  // namespace

bool chiudiProgramma(bool soloPrincipali) {
  QStringList failures;
  // Turns an exception into a line of the final message, so that the next step still runs;
  // database errors keep their number.
  auto step = [&](void (*fn)()) {
    try {
      fn();
    } catch (const db::Error& e) {
      failures << QString::number(e.number()) + " " + e.description();
    } catch (const std::exception& e) {
      failures << QString::fromUtf8(e.what());
    }
  };
  step(salvaTerminale);
  step(salvaUscitaUtente);
  step(salvaOpzioniStampa);

  for (const char* name : {cnDbBrixo, cnRapp2000, cnDbconfig}) db::close(name);
  if (!soloPrincipali) {
    chiudiProdotti();
    for (int n = 0; n < 8; ++n) chiudiPacchettoProdotti(n);
  }

  // Returning here leaves the "X" in Confscr.dat, and the next start treats this run as
  // interrupted.
  if (!failures.isEmpty()) {
    ui::msgBox("Chiusura non completata:\r\n" + failures.join("\r\n"), ui::vbCritical);
    return false;
  }
  try {
    segnaChiusura();
  } catch (const std::exception&) {
    ui::msgBox("Impossibile scrivere Confscr.dat nella cartella del programma.", ui::vbCritical);
    return false;
  }
  return true;
}

void terminaProgramma() {
  if (!terminaleAlLavoro().isEmpty()) {
    // The result is not needed: a failure has already been shown and the program ends either way.
    chiudiProgramma(false);
  } else {
    try {
      segnaChiusura();
    } catch (const std::exception&) {
      // the program ends all the same; the next start asks whether to go on
    }
  }
  endProgram();
}

void caricaOpzioniStampa() {
  ShellState& s = state();
  // Lowered first and raised only after the last row, so that a loading that fails halfway is
  // never stored by the shutdown.
  s.opzioniStampaCaricate = false;
  for (auto& p : s.opzioniStampa)
    for (auto& o : p) o.clear();
  db::Connection cfg(cnDbconfig);
  if (cfg.scalar("SELECT count(*) FROM opsta").toInt() == 0) {
    // All twenty default rows or none: a partly filled table would no longer count as empty and
    // would stay incomplete.
    db::Transaction tx(cfg);
    QStringList cols, ones;
    for (int o = 1; o <= 20; ++o) {
      cols << QString("op%1").arg(o);
      ones << "1";
    }
    for (int p = 1; p <= 20; ++p)
      cfg.exec("INSERT INTO opsta (stampa, " + cols.join(", ") + ") VALUES (?, " + ones.join(", ") + ")", {p});
    tx.commit();
  }
  for (const db::Row& r : cfg.query("SELECT * FROM opsta ORDER BY stampa")) {
    const int p = static_cast<int>(r.integer("stampa"));
    if (p < 1 || p > 20) continue;
    for (int o = 1; o <= 20; ++o) s.opzioniStampa[p][o] = r.text(QString("op%1").arg(o));
  }
  s.opzioniStampaCaricate = true;
}

void caricaUffici() {
  db::Connection cn(cnDbBrixo);
  // Office 0 is added only when missing, so repeated starts change nothing.
  if (!cn.first("SELECT * FROM Ufficio WHERE coduff = 0"))
    cn.exec("INSERT INTO Ufficio (coduff, descriz, seque) VALUES (0, 'Non definito', 1)");
}

}  // namespace shell
