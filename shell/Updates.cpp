#include "shell/Updates.h"

#include <QDir>
#include <QFile>

#include "platform/db/Db.h"
#include "platform/files/Files.h"
#include "platform/process/Process.h"
#include "platform/ui/Ui.h"
#include "shell/Databases.h"
#include "shell/Hooks.h"
#include "shell/Program.h"
#include "shell/State.h"

namespace shell {

void sostituisciLumidor(const QString& cartellaProgramma) {
  const QDir dir(cartellaProgramma);
  const QString nuovo = files::inFolder(dir.path(), "Lumidor.NEW");
  if (!files::fileExists(nuovo)) return;
  process::stopStartedNamed("Lumidor.exe");
  // Through a temporary copy and a rename: the helper is either the old one or the whole new
  // one, never missing; a failed copy keeps Lumidor.NEW for the next start.
  const QString helper = files::inFolder(dir.path(), "Lumidor");
  if (!files::copyReplacing(nuovo, helper)) return;
  QFile::setPermissions(helper, QFile::permissions(helper) | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
  QFile::remove(nuovo);
}

void verificaPacchettiProdotti() {
  ShellState& s = state();
  const QString aggiorna = cartellaPacchetti();
  // A folder that cannot be made, or a leftover that cannot be deleted, ends the start-up.
  if (!files::makePrivateFolder(aggiorna)) throw db::Error(76, "Impossibile trovare il percorso " + aggiorna);
  for (int n = 0; n < 8; ++n) {
    const QString rar = files::inFolder(aggiorna, QString("Prodotti%1.rar").arg(n, 3, 10, QChar('0')));
    if (files::fileExists(rar) && !QFile::remove(rar)) throw db::Error(75, "Errore di accesso al percorso o al file " + rar);
  }
  for (int n = 0; n < 8; ++n) {
    if (esisteFile(programFile(filePacchetto(n)))) continue;
    // Without the download service there is nothing to offer: the pack stays closed.
    if (!hooks().scaricaPacchetto) {
      s.pacchettoAperto[n] = 0;
      continue;
    }
    const int r = ui::msgBox(filePacchetto(n) +
                                 " non esiste! E' assolutamente necessario per la corretta valorizzazione dei "
                                 "Portafogli in archivio. Vuoi scaricarlo?",
                             ui::vbYesNo);
    if (r != ui::vbYes) {
      s.pacchettoAperto[n] = 0;
      continue;
    }
    hooks().scaricaPacchetto(n);
    if (s.erroreScarico < 1) {
      s.pacchettoAperto[n] = -1;
      continue;
    }
    // A failed download of the first pack lets the check go on; any later one ends it for
    // this start (the next start asks again).
    if (n > 0) break;
  }
}

void cancellaPacchettiGiornalieri() {
  const QDir dir(state().percorsoProgramma);
  for (const QString& f : dir.entryList(QDir::Files))
    if (f.startsWith("PRQN", Qt::CaseInsensitive) && f.endsWith(".rar", Qt::CaseInsensitive)) QFile::remove(dir.filePath(f));
}

}  // namespace shell
