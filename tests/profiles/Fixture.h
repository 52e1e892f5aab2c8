#pragma once
// An office for the investor profiles: two clients, an advisor with a signature and a
// portfolio of the first client; a stand-in of the client card registered under its name,
// counting how often the profile form goes back to the client's profile list; helpers that
// answer the questionnaire of the form `Profili` by its box names and catch the modal preview
// of the print.
#include <QCheckBox>
#include <QDate>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "allocation/ArchivioProfili.h"
#include "allocation/forms/Profili.h"
#include "platform/db/Db.h"
#include "shell/Databases.h"
#include "tests/support/Installation.h"
#include "tests/support/ScriptedPrompter.h"

namespace profilitest {

// The client card: only its SSC_Profili_Click, counted.
class SchedaFinta : public QWidget {
  Q_OBJECT
 public:
  SchedaFinta() { setObjectName("Nomins"); }
  static int& ritorniAllaLista();

 public slots:
  void SSC_Profili_Click() { ++ritorniAllaLista(); }
};

struct Risposta {
  int conoscenza = 3;   // every knowledge group
  int esperienza = 3;   // every experience group
  int livIstr = 0;      // "Sì"
  int attEcon = 1;      // "No"
  int affermazione = 0; // single advisor
};

struct Ufficio {
  testsupport::TempInstallation inst;
  testsupport::ScriptedPrompter prompter;
  QTimer chiudiAnteprima;
  QString testoAnteprima;
  int anteprime = 0;

  Ufficio();
  db::Connection cn() const { return db::Connection(shell::cnDbBrixo); }
  db::Connection rapporti() const { return db::Connection(shell::cnRapp2000); }

  // The form for a new profile of the client, shown (with the card behind it).
  allocation::Profili* nuovo(qint64 cnom = 7);
  // A stored profile opened by `chiamante` ("Nomi" or "AssetProfili") as the openers do.
  allocation::Profili* apri(const QString& chiamante, qint64 key);
  // A stored profile written by the service; returns its key.
  qint64 memorizzato(const allocation::Profilo& p);
  static allocation::Profilo profilo(qint64 cnom, const QDate& data, const Risposta& r = {});

  static QCheckBox* casella(QWidget* f, const QString& nome);
  static void clic(QWidget* f, const QString& nome);
  // Ticks the answers of every group (Informazioni "Sì").
  static void compila(QWidget* f, const Risposta& r = {});
  // The staged print row (column -> text); empty when there is none.
  QVariantMap stampato() const;
  int righeProfili() const;
};

}  // namespace profilitest
