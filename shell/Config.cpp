#include "shell/Config.h"

#include <QDir>
#include <QFile>

#include "platform/files/Files.h"
#include "platform/ui/Ui.h"
#include "shell/Cartelle.h"
#include "shell/Databases.h"
#include "shell/Program.h"
#include "shell/Shutdown.h"
#include "shell/State.h"

namespace shell {

bool scriviConfig(const QString& line) { return files::writeLines(programFile("Config.dat"), {line}); }

bool passaADbSalvato() {
  ShellState& s = state();
  const QString config = programFile("Config.dat");
  const QString copy = QDir(s.percorsoProgramma).filePath("Configcp.dat");
  const QString salvo = percorsoCartella(Cartella::Salvataggi);
  // Configcp.dat is the only record of the real data folder: a Config.dat that already
  // names the saved copy must not replace it.
  const QString current = files::firstLine(config);
  const bool alreadySaved =
      QDir::cleanPath(percorsoDaConfig(current.mid(2))).compare(salvo, Qt::CaseInsensitive) == 0;
  // The drive characters of the line replaced, as it was read (those of the start when the
  // file has no line), else a new installation's.
  QString drive = current.size() >= 2 ? current.left(2) : s.unitaConfig.left(2);
  if (drive.size() < 2) drive = kUnitaConfigNuova;
  // Config.dat changes only once Configcp.dat keeps the real data folder; a file that cannot
  // be written is reported as such, and the configuration stays as it was.
  bool spostato = false;
  if (!(alreadySaved && files::fileExists(copy)) && !files::copyReplacing(config, copy)) {
    ui::msgBox(messaggioConfigNonScritto("Configcp.dat"), ui::vbCritical);
  } else if (!scriviConfig(drive + salvo)) {
    ui::msgBox(messaggioConfigNonScritto("Config.dat"), ui::vbCritical);
  } else {
    spostato = true;
    ui::msgBox("Hai cambiato la Configurazione per vedere il Dbase di salvataggio\r"
               "Se vuoi rendere operativo il nuovo percorso dati devi ripartire",
               ui::vbExclamation);
  }
  // The full shutdown: the workstation is given back in the database it leaves.
  terminaProgramma();
  return spostato;
}

QString messaggioConfigNonScritto(const QString& file) {
  return "Impossibile scrivere " + file + " nella cartella del programma: la Configurazione non è cambiata.";
}

}  // namespace shell
