#pragma once
// An installation with a local update site: the HTTPS server serves the folder "sito" of the
// installation's root, the settings point the update site at it, and the archives the tests
// put there or into the update folder are zip files under the ".rar" names (libarchive reads
// both by their content).
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "tests/support/Installation.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/ServerHttps.h"

namespace updatestest {

// An entry of a test archive.
struct Voce {
  enum class Tipo { File, Cartella, Collegamento, CollegamentoFisico };
  QString nome = {};
  QByteArray contenuto = {};
  Tipo tipo = Tipo::File;
  QString bersaglio = {};  // of a link
};
// The day of issue the fixture signs a value pack with unless told otherwise.
inline const QDate kGiornoPacchetto{2024, 1, 15};
// Writes a zip archive with the entries (the whole file: any name, ".rar" included) and the
// maker's signature beside it.
void scriviArchivio(const QString& percorso, const std::vector<Voce>& voci, const QDate& giorno = kGiornoPacchetto);
QByteArray leggi(const QString& percorso);
// Signs a file under its own file name with this run's maker key (percorso + ".sig"), as the
// maker does; a value pack ("Prodotti003.rar") with its day of issue too. The fixture sets the
// key's public half as the installation's setting.
void firma(const QString& percorso, const QDate& giorno = kGiornoPacchetto);
// The same with the day's text as given (any bytes), for a reader shown days of every shape.
void firma(const QString& percorso, const QByteArray& giorno);
QString chiavePubblica();
void scrivi(const QString& percorso, const QByteArray& contenuto);
// `n` bytes of a repeating pattern, different for each `seme`.
QByteArray dati(qint64 n, int seme = 1);
// A products database whose UltDataAgg says `data`, with `prodotti` products and `valori`
// values each; returned as the file's bytes.
QByteArray databaseProdotti(const QDate& data, int prodotti = 2, int valori = 3);
// The rights of a file as an octal mode (0600).
int diritti(const QString& percorso);
// Waits up to 10 s for a file to appear; true when it did.
bool attendiFile(const QString& percorso);

struct Aggiornamenti : ::testing::Test {
  testsupport::TempInstallation inst;
  std::unique_ptr<testsupport::ScriptedPrompter> prompter = std::make_unique<testsupport::ScriptedPrompter>();
  std::unique_ptr<testsupport::ServerHttps> server;

  void SetUp() override;
  void TearDown() override;

  QString sito(const QString& percorso = QString()) const;  // a file of the served folder
  QString cartellaAggiornamenti(const QString& nome = QString()) const;
  QString cartellaPacchetti(const QString& nome = QString()) const;
  QString programma(const QString& nome) const { return inst.programFile(nome); }
  // The products date of the installed Prodotti.mdb (written before the databases open).
  void dataProdotti(const QDate& data);
  void apri();  // opens the databases as the start-up does
  QDate dataUltDataAgg(const QString& percorso) const;  // the date a products file holds
  void avviso(const QStringList& voci);
  // A stand-in of an outside program in the program folder: a shell script.
  void standIn(const QString& nome, const QString& corpo);
};

}  // namespace updatestest
