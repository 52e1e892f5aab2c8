/*
 * Writes two kinds of log and runs a maintenance command on the main database. An event line is
 * put together from the shared state (workstation, account number) and from the account name kept
 * here since the login, with each part reduced to one line before it is appended. The functions
 * that write entries of other logs or change tables report their failures in a message box,
 * whereas event logging stays silent.
 */
#include "shell/Log.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include "platform/db/Db.h"
#include "platform/files/Files.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Ui.h"
#include "schema/Schema.h"
#include "shell/Databases.h"
#include "shell/State.h"
#include "shell/Oggi.h"

namespace shell {

QString fileEventi() { return QFileInfo(settings::file()).absoluteDir().filePath("Brixo.log"); }

namespace {

// Works on its own copy of the text and replaces character by character, so the length stays the
// same: a CR LF becomes two spaces.
QString unaRiga(QString testo) {
  for (QChar& c : testo)
    if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) c = ' ';
  return testo;
}

// A field of the line: the name in double quotes, "-" when there is none.
QString campo(const QString& nome) {
  // Blanking comes before trimming, so a name made only of line breaks ends up empty and is
  // written as "-". The name Rossi "A" becomes "Rossi 'A'".
  const QString t = unaRiga(nome).trimmed().replace('"', '\'');
  return t.isEmpty() ? QString("-") : '"' + t + '"';
}

// The number and the name are kept together so that the name can be checked against the account
// now in the state.
struct Collegato {
  long conta = 0;
  QString nome;
};
Collegato g_collegato;

// With account 3 remembered and contaUtente at 5 the result is "n. 5": the name of one account is
// not put on the events of another. Number 0 means nobody is logged in.
QString utenteCollegato() {
  const long conta = state().contaUtente;
  if (conta == 0) return QString();
  return conta == g_collegato.conta ? g_collegato.nome : "n. " + QString::number(conta);
}

}  // namespace

void ricordaUtenteCollegato(long conta, const QString& nome) { g_collegato = {conta, nome.trimmed()}; }

void registraEvento(const QString& evento, const QString& utente) {
  const ShellState& s = state();
  const QString postazione = s.descrTerminale.trimmed().isEmpty() ? s.codTerminale : s.descrTerminale;
  // The event text loses its control characters but keeps its double quotes; as the last field it
  // has nothing after it to be confused with.
  files::appendText(fileEventi(), shell::istante().toString("yyyy-MM-dd HH:mm:ss") + "  postazione " +
                                      campo(postazione) + "  utente " +
                                      campo(utente.trimmed().isEmpty() ? utenteCollegato() : utente) + "  " +
                                      unaRiga(evento) + "\r\n");
}

void scriviLOG(const QString& path, const QString& entry) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) {
    ui::msgBox("75 - Errore di accesso al percorso o al file: " + path + " scriviLOG()", ui::vbCritical);
    return;
  }
  const QByteArray b = entry.toUtf8() + "\r\n\r\n\r\n";
  // A write shorter than the entry counts as a failure too.
  if (f.write(b) != b.size())
    ui::msgBox("57 - Errore di I/O sul dispositivo: " + path + " scriviLOG()", ui::vbCritical);
}

void consentiLunghezzaZero() {
  db::Connection cn(cnDbBrixo);
  QStringList failed;
  try {
    for (const QString& table : cn.tables()) {
      // The inner try lets the work go on after a table that fails, gathering its name; the outer
      // one catches a failure to list the tables, after which nothing more can be done.
      try {
        schema::allowEmptyText(cn, table);
      } catch (const db::Error&) {
        failed << table;
      }
    }
  } catch (const db::Error& e) {
    ui::msgBox("Operazione non completata: " + QString::number(e.number()) + " " + e.description(), ui::vbExclamation);
    return;
  }
  if (!failed.isEmpty()) {
    ui::msgBox("Operazione non completata: non è stato possibile modificare le tabelle " + failed.join(", ") + ".",
               ui::vbExclamation);
    return;
  }
  ui::msgBox("Operazione completata.", ui::vbInformation);
}

}  // namespace shell
