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

namespace shell {

QString fileEventi() { return QFileInfo(settings::file()).absoluteDir().filePath("Brixo.log"); }

void registraEvento(const QString& evento) {
  QString riga = evento;
  for (QChar& c : riga)
    if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) c = ' ';
  files::appendText(fileEventi(),
                    QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss") + "  " + riga + "\r\n");
}

void scriviLOG(const QString& path, const QString& entry) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) {
    ui::msgBox("75 - Errore di accesso al percorso o al file: " + path + " scriviLOG()", ui::vbCritical);
    return;
  }
  const QByteArray b = entry.toUtf8() + "\r\n\r\n\r\n";
  if (f.write(b) != b.size())
    ui::msgBox("57 - Errore di I/O sul dispositivo: " + path + " scriviLOG()", ui::vbCritical);
}

void consentiLunghezzaZero() {
  db::Connection cn(cnDbBrixo);
  QStringList failed;
  try {
    for (const QString& table : cn.tables()) {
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
