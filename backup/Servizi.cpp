/*
 * Backs a services window with small independent steps that do their file and database work and
 * return results or message texts, without showing anything themselves. The return to the saved
 * copy is a chain: ripristinaConfig puts the configuration back, databaseDaConfig reads it into
 * the shared shell state and yields the database path, and propostaScambio builds the proposal
 * that domandaScambio words. The replacement itself happens elsewhere, and messaggioScambio turns
 * its outcome into text.
 */
#include "backup/Servizi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "backup/Copie.h"
#include "backup/Ripristino.h"
#include "platform/db/Db.h"
#include "platform/files/Files.h"
#include "products/updates/Archivi.h"
#include "shell/Accounts.h"
#include "shell/Databases.h"
#include "shell/Program.h"
#include "shell/State.h"

namespace backup {

QStringList archiviAggiornamento(const QString& cartella) {
  return QDir(cartella).entryList({"*.rar"}, QDir::Files | QDir::Hidden, QDir::Name);
}

QStringList cancellaArchivi(const QString& cartella, const QStringList& nomi) {
  QStringList rimasti;
  for (const QString& n : nomi)
    if (!QFile::remove(QDir(cartella).filePath(n))) rimasti << n;
  // A name whose file has vanished meanwhile is also returned, since removing a missing file
  // fails.
  return rimasti;
}

QString messaggioAggiorna(bool svuotata) {
  return QString("La cartella \"Aggiorna\"") + (svuotata ? " è stata svuotata. " : " è vuota!") +
         "\r\nSi consiglia di verificare se esistono aggiornamenti recenti sul sito";
}

bool rinnovaAggiornatore(const QString& cartellaProgramma) {
  const QFileInfo nuovo(QDir(cartellaProgramma).filePath("BrixoAgg.new"));
  if (!nuovo.isFile()) return false;
  const QString programma = QDir(cartellaProgramma).filePath("BrixoAgg");
  const QFileInfo attuale(programma);
  // With equal days nothing is copied: a new file of 18:00 does not replace one of 09:00 the same
  // day.
  if (attuale.exists() && attuale.lastModified().date() >= nuovo.lastModified().date()) return false;
  // The copy keeps the new file's permissions (it is a program) and its date of last change.
  if (!files::copyReplacing(nuovo.filePath(), programma)) return false;
  QFile::setPermissions(programma, QFile::permissions(nuovo.filePath()));
  QFile f(programma);
  // Without this the copy would bear the day of copying: a file dated the 3rd and copied on the
  // 10th would then block a newer one dated the 7th. ReadWrite leaves the content as it is.
  if (f.open(QIODevice::ReadWrite)) f.setFileTime(nuovo.lastModified(), QFileDevice::FileModificationTime);
  return true;
}

QString archivioProgrammaLocale() {
  using namespace products::updates;
  const QString nome = archivioLocalePiuRecente(Tipo::Programma);
  // The empty name is tested first because filePath of an empty name would give the folder itself.
  return nome.isEmpty() ? QString() : QDir(cartellaAggiornamenti()).filePath(nome);
}

std::vector<qint64> prodottiMarketPro() {
  // UNION drops duplicates across both tables and ORDER BY sorts the joined result: 12 in both and
  // 5 in one give 5, 12.
  db::Connection cn(shell::cnDbBrixo);
  std::vector<qint64> codici;
  for (const db::Row& r : cn.query("SELECT codProd FROM ProdottiMovimenti WHERE codProd < 3000000 "
                                   "UNION SELECT codProd FROM AssetElementi WHERE codProd < 3000000 "
                                   "ORDER BY 1"))
    codici.push_back(r.integer("codProd"));
  return codici;
}

bool gestoreAutorizzato() {
  if (shell::contaUtenti() == 0) return true;
  // Once accounts exist, a login that matches none of them is refused.
  const auto u = shell::utenteDaConta(shell::state().contaUtente);
  return u && u->isGestore();
}

bool ripristinaConfig() {
  const QString config = shell::programFile("Config.dat");
  const QString copia = QDir(shell::state().percorsoProgramma).filePath("Configcp.dat");
  if (!QFileInfo(copia).isFile()) return false;
  return files::copyReplacing(copia, config);
}

QString databaseDaConfig() {
  shell::ShellState& s = shell::state();
  s.rigaConfig = files::firstLine(shell::programFile("Config.dat"));
  // Drops the line's first two characters; the state keeps the rest untrimmed, and only the path
  // below is trimmed.
  s.cartellaConfig = s.rigaConfig.mid(2);
  return QDir(shell::percorsoDaConfig(s.cartellaConfig.trimmed())).filePath("dbBrixo.mdb");
}

Proposta propostaScambio(const QString& database) { return proponiSostituzione(copiaSalvata(0), database); }

QString domandaScambio(const Proposta& p) {
  return (p.conservato.isEmpty() ? QString("Attenzione !!! Manca il Dbase in uso: non c'è nulla da conservare.")
                                 : "Attenzione !!! Il Dbase sostituito sarà \rconservato in " + p.conservato + ".") +
         descriviProposta(p) + "\rProseguo ? ";
}

QString messaggioScambio(const Sostituzione& s) {
  switch (s.esito) {
    case EsitoSostituzione::Sostituito:
      return "Il Database danneggiato è stato sostituito da quello di salvataggio  \r"
             "Devi riavviare riaprendo il programma" +
             rigaConservato(s);
    case EsitoSostituzione::AltriAlLavoro:
      return messaggioAltriAlLavoro(s.terminali) +
             "\rIl Database originario non è stato sostituito\rDevi riavviare riaprendo il programma";
    default: return messaggioSostituzione(s, copiaSalvata(0)) + "\rDevi riavviare riaprendo il programma";
  }
}

}  // namespace backup
