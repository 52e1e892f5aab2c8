#pragma once
// Every prompt the program shows goes through here, so tests can answer it.
//
//   if (ui::msgBox("Vuoi aprire lo stesso?", ui::vbYesNo | ui::vbDefaultButton2) == ui::vbNo) ...
//   QString name = ui::inputBox("Dammi un nome", "Scelta nome terminale");
//
// The button sets, icons and results keep VB's values so that styles combine with '|'.
#include <QColor>
#include <QString>
#include <QStringList>
#include <memory>

class QPrinter;
class QWidget;

namespace ui {

enum : int {
  vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4, vbRetryCancel = 5,
  vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
  vbDefaultButton1 = 0, vbDefaultButton2 = 256, vbDefaultButton3 = 512,
};
enum Result : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

inline int buttonsOf(int style) { return style & 0x0f; }
inline int iconOf(int style) { return style & 0x70; }
inline int defaultButtonOf(int style) { return (style & 0x300) >> 8; }  // 0, 1, 2

// The default title of a box without one, as the program's name.
inline const char* kDefaultTitle = "Brixo";

struct FileFilter {
  QString description;  // "Documenti PDF"
  QStringList patterns; // {"*.pdf"}
};

// How an input box looks, for the boxes that choose it: the character that stands for each
// typed one (none: the text stays readable), the prompt's font, the colours of the texts and
// the background (invalid: the system's), and the position in twips (-1 centres that axis).
struct InputLook {
  QChar mask;
  QString fontName;
  int fontPoints = 0;
  QColor textColour;
  QColor backColour;
  int xTwips = -1;
  int yTwips = -1;
};

// The interface behind every prompt. The desktop one shows Qt dialogs; tests install a
// scripted one that expects each prompt in order.
class Prompter {
 public:
  virtual ~Prompter() = default;
  virtual int msgBox(const QString& prompt, int style, const QString& title) = 0;
  // Returns the text typed; *accepted is false on Cancel (the text is then "").
  virtual QString inputBox(const QString& prompt, const QString& title, const QString& defaultText, bool masked,
                           bool* accepted) = 0;
  // An empty result means no choice.
  virtual QString chooseFile(const QString& title, const QString& folder, const QList<FileFilter>& filters,
                             bool forSaving) = 0;
  virtual QString chooseFolder(const QString& title, const QString& folder) = 0;
  // The print dialog: the user picks the printer and its settings, written into `printer`;
  // false when he cancels. Without a dialog to show, nothing is printed.
  virtual bool choosePrinter(QPrinter* printer, const QString& title) {
    (void)printer;
    (void)title;
    return false;
  }
  // A prompt was asked for while write transactions are open on `connections`: a fault of
  // the caller, since a transaction open while the user reads keeps every other workstation
  // from saving (check first, write after). The program logs it and rolls the transactions
  // back (db::abandonWriteTransactions) before showing the prompt; the scripted prompter
  // of the tests fails the test.
  virtual void promptInWriteTransaction(const QStringList& connections, const QString& prompt);
  // An input box with its own look; by default the plain (or masked) box.
  virtual QString styledInputBox(const QString& prompt, const QString& title, const QString& defaultText,
                                 const InputLook& look, bool* accepted) {
    return inputBox(prompt, title, defaultText, !look.mask.isNull(), accepted);
  }
};

void setPrompter(Prompter* prompter);  // nullptr restores the desktop prompter
Prompter& prompter();

// While the user reads or answers (a prompt, a modal window), no transaction stays open:
// another workstation must be able to write meanwhile. A read transaction of a computation is
// suspended for the length of the wait; a write transaction is a fault of the caller, handed
// to the prompter's promptInWriteTransaction (`what` names the prompt or window). Every
// prompt here holds one; forms::showModal too.
class WaitingOnUser {
 public:
  explicit WaitingOnUser(const QString& what);
  ~WaitingOnUser();
  WaitingOnUser(const WaitingOnUser&) = delete;
  WaitingOnUser& operator=(const WaitingOnUser&) = delete;
};

int msgBox(const QString& prompt, int style = vbOKOnly, const QString& title = QString());
// The question before a deletion, naming what goes, with No preselected; true on Yes. The name
// stands in «», after what the thing is when that is given (a blank name is left out):
//   confermaCancellazione("ROSSI MARIO")                -> "Sei sicuro di voler cancellare «ROSSI MARIO»?"
//   confermaCancellazione("UFFICIO 2", "il terminale")  -> "Sei sicuro di voler cancellare il terminale «UFFICIO 2»?"
//   confermaCancellazione("", "il movimento in data 15/02/2024 di € -300,00")
//                                                       -> "Sei sicuro di voler cancellare il movimento in data ...?"
// The caller names the thing by what the user knows of it (a name, a title, a date and amount),
// and by its code where that may be blank: a question that names nothing is never asked.
bool confermaCancellazione(const QString& nome, const QString& cosa = QString());
// The same question in a window's own words: `prima`, the name, `dopo`, the name being what the
// user knows the thing by (a description, a title as the list shows it). Where that name is
// blank, `senzaNome` is asked instead: the question that names the thing by its code. True on Yes.
//   confermaCancellazione({.prima = "Vuoi veramente cancellare: ", .nome = "Banca Rossi", .dopo = "?",
//                          .senzaNome = "Vuoi veramente cancellare la banca con codice 12?", .stile = vbYesNo})
//     -> "Vuoi veramente cancellare: Banca Rossi?", or, for a bank with no description,
//        "Vuoi veramente cancellare la banca con codice 12?"
// A name of blanks alone is blank. The name goes into the question as given (the caller trims
// it where its window does).
struct Cancellazione {
  QString prima;
  QString nome;
  QString dopo;
  QString senzaNome;
  int stile = vbYesNo | vbDefaultButton2;  // No preselected
  QString titolo = {};  // the program's own when empty
};
bool confermaCancellazione(const Cancellazione& domanda);
// The code tables' question on the row double-clicked, Yes the default: "Vuoi veramente
// cancellare: " + its description + "?", then `coda` (the lines that follow); a row without a
// description is named by `conCodice`, what it is and its code:
//   confermaCancellazioneVoce("", "la banca con codice 12") -> "Vuoi veramente cancellare la banca con codice 12?"
bool confermaCancellazioneVoce(const QString& descrizione, const QString& conCodice, const QString& coda = {});
// VB's InputBox: the typed text, "" on Cancel.
QString inputBox(const QString& prompt, const QString& title = QString(), const QString& defaultText = QString(),
                 bool* accepted = nullptr);
// The same box, with what is typed shown as '*'.
QString maskedInputBox(const QString& prompt, const QString& title = QString(),
                       const QString& defaultText = QString(), bool* accepted = nullptr);
// The input box with the given look (mask character, font, colours, position).
QString styledInputBox(const QString& prompt, const QString& title, const QString& defaultText,
                       const InputLook& look, bool* accepted = nullptr);
QString chooseFile(const QString& title, const QString& folder, const QList<FileFilter>& filters = {});
QString chooseSaveFile(const QString& title, const QString& folder, const QList<FileFilter>& filters = {});
QString chooseFolder(const QString& title, const QString& folder = QString());
// The print dialog for `printer`; false when the user cancels.
bool choosePrinter(QPrinter* printer, const QString& title = QString());

// A prompt or modal window about to open goes above every window of the program that stays on
// top (the splash while the program starts), so that it is never hidden behind one. Called by
// the prompts here and by forms::showModal before they show `window`.
void keepAboveStayingOnTop(QWidget* window);

// The hourglass pointer (VB's Screen.MousePointer = vbHourglass / vbDefault).
void setHourglass(bool on);
bool hourglass();
class HourglassGuard {
 public:
  HourglassGuard() { setHourglass(true); }
  ~HourglassGuard() { setHourglass(false); }
};

}  // namespace ui
