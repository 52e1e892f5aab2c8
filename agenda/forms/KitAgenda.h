#pragma once
// Pieces the agenda's windows share: the date row and the description, note and day's timetable
// of the two entry dialogs, their buttons, the note opened from a list, and the keys a list
// takes no typing from.
#include <QString>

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

// A typed character to drop (the lists take no typing).
bool carattereDigitato(const QEvent* event);

}  // namespace agenda
