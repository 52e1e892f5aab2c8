/*
 * Sets up a temporary installation for one test: the constructor opens the databases first and
 * then runs the start-up hook that loads the built-in tables. The row helpers insert straight into
 * the main database with SQL, so no form or check of the program takes part. They all go through
 * cn(), which asks for the shared connection by name.
 */
#pragma once
// A fresh installation with the main database open and the built-in tables loaded, as the
// start-up leaves them; helpers that add the rows other subsystems own.
#include <QDate>
#include <QString>

#include "clients/Comuni.h"
#include "platform/db/Db.h"
#include "shell/Databases.h"
#include "shell/Hooks.h"
#include "tests/support/Installation.h"

namespace clientstest {

struct Ufficio {
  testsupport::TempInstallation inst;
  Ufficio() {
    inst.openDatabases();
    shell::hooks().caricaMesiProvince();
  }
  db::Connection cn() const { return db::Connection(shell::cnDbBrixo); }

  // Stores a person ('N') with classification 1; profession 1 and activity 0 apply unless the
  // caller passes others.
  void nome(qint64 cnom, const QString& cog, const QString& nom, int prof = 1, int attiv = 0) const {
    cn().exec("INSERT INTO nomi (cnom, cog, nom, nodi, prof, attiv, TipoClass) VALUES (?, ?, ?, 'N', ?, ?, 1)",
              {cnom, cog, nom, prof, attiv});
  }
  void portafoglio(qint64 cod, const QString& titolo, qint64 consulente) const {
    cn().exec("INSERT INTO Portafogli (codPort, titoloPort, consuTitolare, datapertura) VALUES (?, ?, ?, '2020-01-02')",
              {cod, titolo, consulente});
  }
  void appuntamento(qint64 consulente, const QDate& data) const {
    cn().exec("INSERT INTO Agenda (data, ora, respo, codNome, descr) VALUES (?, '10:00:00', ?, 0, 'Incontro')",
              {data, consulente});
  }
  void attivita(qint64 consulente, const QDate& data) const {
    cn().exec("INSERT INTO Attivita (respo, data, orainiz, orafine, codNome, descr) "
              "VALUES (?, ?, '09:00:00', '09:30:00', 0, 'Telefonata')",
              {consulente, data});
  }
};

}  // namespace clientstest
