#pragma once
// The installation of the save's tests: a fresh installation with its databases open, a few
// names, a running marker "X" as the start leaves it, and the helpers that read files and
// answer the save's windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/sample/Anagrafica.h"
#include "backup/Copie.h"
#include "backup/Salvataggio.h"
#include "platform/db/Db.h"
#include "platform/files/Files.h"
#include "platform/forms/Forms.h"
#include "shell/Databases.h"
#include "shell/Oggi.h"
#include "shell/Program.h"
#include "shell/State.h"
#include "tests/shell/Helpers.h"
#include "tests/support/Installation.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

namespace backuptest {

class Salvataggi : public ::testing::Test {
 protected:
  void SetUp() override {
    inst_ = std::make_unique<testsupport::TempInstallation>();
    inst_->openDatabases();
    files::writeLines(inst_->programFile("Confscr.dat"), {"X"});
    shell::impostaOggi(QDate(2024, 5, 17));
    sample::Anagrafica ana(shell::cnDbBrixo);
    for (int c = 1; c <= 30; ++c) ana.nome({c, QString("Cognome%1").arg(c), "Nome"});
  }
  void TearDown() override {
    shell::impostaOggi(QDate());
    inst_.reset();
  }

  const testsupport::TempInstallation& inst() const { return *inst_; }
  QString programma(const QString& nome) const { return inst_->programFile(nome); }
  QString database() const { return inst_->dataFile("dbBrixo.mdb"); }
  static db::Connection principale() { return db::Connection(shell::cnDbBrixo); }

  // A value read from a file on a connection of the test's own, closed at once.
  static QVariant leggi(const QString& file, const QString& sql, const QVariantList& p = {}) {
    QVariant v;
    {
      db::Connection cn = db::open("verifica", file, {.readOnly = true});
      v = cn.scalar(sql, p);
    }
    db::close("verifica");
    return v;
  }
  static qint64 conta(const QString& file, const QString& tabella) {
    return leggi(file, "SELECT COUNT(*) FROM " + db::quoteId(tabella)).toLongLong();
  }
  static void esegui(const QString& file, const QString& sql, const QVariantList& p = {}) {
    db::open("modifica", file).exec(sql, p);
    db::close("modifica");
  }
  static QByteArray contenuto(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<mancante>");
  }
  QString marcatore() const { return files::firstLine(programma("Confscr.dat")); }
  // Free pages in the main database, which a compaction gives back.
  static void creaSpazioLibero() {
    db::Connection cn = principale();
    db::Transaction tx(cn);
    for (int i = 0; i < 400; ++i) cn.exec("INSERT INTO Noteport (codPort, nota) VALUES (?, ?)", {i, QString(900, 'x')});
    tx.commit();
    cn.exec("DELETE FROM Noteport");
  }
  static qint64 pagineLibere(const QString& file) { return leggi(file, "PRAGMA freelist_count").toLongLong(); }

  // A save that writes its newest copy, as "Salva Db" makes it, its progress window closed;
  // with a name, the office's name (row 1 of Accesso) before it, to tell the copies apart.
  static void salva(const QString& nome = {}) {
    if (!nome.isEmpty()) principale().exec("UPDATE Accesso SET nome = ? WHERE cod = 1", {nome});
    testsupport::ScriptedPrompter p;
    backup::savedb();
    forms::unload("seqsal");
    ASSERT_EQ(shell::state().salvataggioEseguito, 1) << nome.toStdString();
  }
  // What each saved copy holds, slots 0 to 2: what `sql` reads of it (by default the name of
  // the save), "-" when it is missing, "rotta" when it is no whole database.
  static QStringList salvate(const QString& sql = "SELECT nome FROM Accesso WHERE cod = 1") {
    QStringList out;
    for (int slot = 0; slot < 3; ++slot) {
      const QString f = backup::copiaSalvata(slot);
      QString esito = QFileInfo::exists(f) ? "rotta" : "-";
      try {
        db::Connection cn = db::open("salvata", f, {.readOnly = true});
        if (cn.scalar("PRAGMA integrity_check").toString() == "ok") esito = cn.scalar(sql).toString();
      } catch (const db::Error&) {
      }
      db::close("salvata");
      out << esito;
    }
    return out;
  }

  // The labels of the record-count report, in their order, and whether each is red.
  static QStringList righeRapporto(QWidget* f, QList<bool>* rosse = nullptr) {
    QStringList out;
    for (int i = 0;; ++i) {
      auto* l = f->findChild<QLabel*>(QString("Lab_%1").arg(i));
      if (!l) break;
      out << l->text();
      if (rosse) *rosse << l->styleSheet().contains("red");
    }
    return out;
  }

 private:
  std::unique_ptr<testsupport::TempInstallation> inst_;
};

}  // namespace backuptest
