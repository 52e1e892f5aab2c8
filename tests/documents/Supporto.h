#pragma once
// An office for the document tests: the main database open, today fixed at 5 March 2024, the
// archive folder of the installation, a folder of source files, the desktop's opener replaced
// by a list of what it was asked to open, and stand-ins of the name and mandate pickers.
#include <QDate>
#include <QString>
#include <QStringList>

#include "platform/db/Db.h"
#include "shell/Databases.h"
#include "tests/support/Installation.h"

class QWidget;

namespace grid {
class FlexGrid;
}

namespace documentstest {

inline const QDate kOggi{2024, 3, 5};

struct Ufficio {
  testsupport::TempInstallation inst;
  QStringList aperti;  // every file the desktop was asked to open
  bool aperturaRiesce = true;
  Ufficio();
  ~Ufficio();
  db::Connection cn() const { return db::Connection(shell::cnDbBrixo); }
  QString archivio() const;
  QString sorgenti() const;  // a folder of files to attach
  // A file in the source folder with `contenuto`.
  QString sorgente(const QString& nome, const QByteArray& contenuto = "contenuto");
  // A stored document: its row and (when `conFile`) its file in the archive.
  void documento(const QString& cnom, int numero, const QString& data, const QString& titolo,
                 const QString& exten = ".pdf", bool conFile = true, const QString& blocco = QString());
  int righe(const QString& cnom = QString()) const;
  QString file(const QString& nome) const;  // archive path
};

grid::FlexGrid* griglia(QWidget* f, const QString& nome = "Grid3");
QStringList riga(QWidget* f, int r, const QString& nome = "Grid3");
QString cella(QWidget* f, int r, int c, const QString& nome = "Grid3");
// Allegati shown for an owner, as the cards open it.
QWidget* allegati(const QString& cnom, const QString& titolo = "Rossi  Mario");
// The file picker answers with `percorso` ("" = "Annulla") as soon as it shows.
void pickerFile(const QString& percorso);
// The folder picker answers with `cartella` and `nome` ("" cartella = "Annulla").
void pickerCartella(const QString& cartella, const QString& nome);
// Permissions of a file as an octal number (0600).
int diritti(const QString& percorso);

// The name picker and the mandate picker, standing in for their windows: `scelta` is what a
// row click hands back (0: the window closed without a choice).
struct Sostituti {
  static inline qint64 nome = 0;
  static inline qint64 incarico = 0;
  static inline QString cercato;
  static void registra();
};

}  // namespace documentstest
