#pragma once
// Pieces the agenda's windows share: the date row and the description, note and day's timetable
// of the two entry dialogs, their buttons, the note opened from a list, and the keys a list
// takes no typing from.
#include <QString>
#include <functional>

class QBoxLayout;
class QDateEdit;
class QEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace grid {
class FlexGrid;
}

namespace agenda {

// "Data ", the date box `dtpData`, the weekday `gio` and the spinner `UpDown1`, added to `riga`.
struct RigaData {
  QDateEdit* dtpData;
  QLabel* gio;
  QWidget* UpDown1;
};
RigaData rigaData(QWidget* form, QBoxLayout* riga);

// "Descrizione" `txtDescrizione` (70 characters) and the frame "Note" with `txtNote` (5000).
struct DescrizioneNote {
  QLineEdit* txtDescrizione;
  QPlainTextEdit* txtNote;
};
DescrizioneNote descrizioneENote(QWidget* parent, QBoxLayout* col);

// The hidden `lblCodKey`, the day's timetable grid and its summary `lblCont`.
struct OrarioGiorno {
  QLabel* lblCodKey;
  grid::FlexGrid* griglia;
  QLabel* lblCont;
};
OrarioGiorno orarioGiorno(QWidget* form, QBoxLayout* col, const QString& griglia, int altezza);

// Moves the date box by `giorni` without its change event running (`inCambio` held meanwhile).
void spostaData(QDateEdit* box, int giorni, bool& inCambio);

QPushButton* bottone(QWidget* form, QBoxLayout* riga, const QString& nome, const QString& testo, const QString& tip);

// The note of a list's row, shown modally: `finestra` ("AgendaNote", "AttivitaNote") with the
// key, the stored note and the frame's caption.
void apriNotaModale(const QString& finestra, const QString& key, const QString& nota, const QString& titolo);

// A click on a list's row (its key in column 1; nothing on the heading or an empty row): on
// column `colonnaNota` its note, elsewhere its popup.
void clicRiga(grid::FlexGrid* lista, int colonnaNota, const std::function<void(int)>& nota,
              const std::function<void(int)>& popup);
// The note of a list's row: its key (column 1) written into `lblCodKey`, its stored note
// (`notaDi` of the key) shown in `finestra` (apriNotaModale) under the caption `titolo`, the
// date and time (columns 3 and 4) and the description (column `colonnaDescr`) in quotes.
void notaDellaRiga(grid::FlexGrid* lista, int riga, QLabel* lblCodKey, const QString& finestra, const QString& titolo,
                   int colonnaDescr, const std::function<QString(qint64)>& notaDi);

// A typed character to drop (the lists take no typing).
bool carattereDigitato(const QEvent* event);

}  // namespace agenda
