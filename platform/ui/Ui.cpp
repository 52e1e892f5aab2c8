/*
 * Asks the user things: messages, deletion questions, typed text, files, folders and printers,
 * each through a replaceable prompter that is Qt's own dialogs unless another is set. Every prompt
 * function first makes a WaitingOnUser, which cancels write transactions left open and suspends
 * the database read scopes until the answer is back, and only then calls the prompter. The
 * deletion questions only build their text here and go through msgBox, so they get the same
 * handling. The current prompter and the hourglass flag are plain globals shared by all callers,
 * so calls belong on the GUI thread.
 */
#include "platform/ui/Ui.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/db/Db.h"
#include "platform/forms/Kit.h"
#include "platform/screen/Screen.h"

namespace ui {
namespace {

QString titleOr(const QString& title) { return title.isEmpty() ? QString(kDefaultTitle) : title; }

// VB texts break lines with CR, LF or both.
QString shown(QString s) {
  // CR LF must go first: replacing single CRs before it would turn "a\r\nb" into "a\n\nb", with a
  // blank line too many.
  s.replace("\r\n", "\n");
  s.replace('\r', '\n');
  return s;
}

// Builds a fresh dialog on the stack for each question and keeps nothing between calls, so the one
// global instance can exist before the QApplication does.
class DesktopPrompter final : public Prompter {
 public:
  // The style is VB's single number, carrying icon, button set and default button together;
  // iconOf, buttonsOf and defaultButtonOf take it apart. The return value is the VB code of the
  // button, not Qt's.
  int msgBox(const QString& prompt, int style, const QString& title) override {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(titleOr(title));
    box.setText(shown(prompt));
    keepAboveStayingOnTop(&box);
    switch (iconOf(style)) {
      case vbCritical: box.setIcon(QMessageBox::Critical); break;
      case vbQuestion: box.setIcon(QMessageBox::Question); break;
      case vbExclamation: box.setIcon(QMessageBox::Warning); break;
      case vbInformation: box.setIcon(QMessageBox::Information); break;
      default: box.setIcon(QMessageBox::NoIcon); break;
    }
    struct B { QMessageBox::StandardButton qt; int vb; };
    // Pairs each Qt button with the VB code to return. The order matters: the default button is an
    // index into this list, and its last entry is the fallback answer.
    QList<B> buttons;
    switch (buttonsOf(style)) {
      case vbOKCancel: buttons = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}}; break;
      case vbAbortRetryIgnore:
        buttons = {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
        break;
      case vbYesNoCancel:
        buttons = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
        break;
      case vbYesNo: buttons = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}}; break;
      case vbRetryCancel: buttons = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}}; break;
      default: buttons = {{QMessageBox::Ok, vbOK}}; break;
    }
    for (const B& b : buttons) box.addButton(b.qt);
    // The index counts from 0, so 1 with vbYesNo makes No the default. An index past the end, such
    // as 2 with two buttons, sets none and leaves the choice to Qt.
    const int def = defaultButtonOf(style);
    if (def < buttons.size()) box.setDefaultButton(buttons[def].qt);
    const auto clicked = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const B& b : buttons)
      if (b.qt == clicked) return b.vb;
    // Reached when the result is none of the buttons added. Cancel is the answer where the box
    // offers it, otherwise the last button: No for vbYesNo, Ignore for vbAbortRetryIgnore.
    for (const B& b : buttons)
      if (b.vb == vbCancel) return vbCancel;
    return buttons.last().vb;
  }

  // A cancelled box returns a null string and a box confirmed empty returns empty text; a caller
  // that must tell them apart reads accepted, which may be null when it does not matter.
  QString inputBox(const QString& prompt, const QString& title, const QString& defaultText, bool masked,
                   bool* accepted) override {
    QInputDialog box(QApplication::activeWindow());
    box.setWindowTitle(titleOr(title));
    forms::keepTitleWhole(&box);
    box.setLabelText(shown(prompt));
    box.setTextEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
    box.setTextValue(defaultText);
    keepAboveStayingOnTop(&box);
    const bool ok = box.exec() == QDialog::Accepted;
    if (accepted) *accepted = ok;
    return ok ? box.textValue() : QString();
  }

  QString styledInputBox(const QString& prompt, const QString& title, const QString& defaultText,
                         const InputLook& look, bool* accepted) override {
    QInputDialog box(QApplication::activeWindow());
    box.setWindowTitle(titleOr(title));
    forms::keepTitleWhole(&box);
    box.setLabelText(shown(prompt));
    box.setTextValue(defaultText);
    // A null mask character means plain text. The style sheet takes the character as its Unicode
    // number, so '*' is written as 42.
    if (!look.mask.isNull()) {
      box.setTextEchoMode(QLineEdit::Password);
      if (auto* edit = box.findChild<QLineEdit*>())
        edit->setStyleSheet(QString("lineedit-password-character: %1;").arg(look.mask.unicode()));
    }
    if (!look.fontName.isEmpty() || look.fontPoints > 0) {
      if (auto* label = box.findChild<QLabel*>()) {
        QFont f = label->font();
        if (!look.fontName.isEmpty()) f.setFamily(look.fontName);
        if (look.fontPoints > 0) f.setPointSize(look.fontPoints);
        label->setFont(f);
      }
    }
    if (look.textColour.isValid() || look.backColour.isValid()) {
      QPalette p = box.palette();
      if (look.textColour.isValid()) {
        p.setColor(QPalette::WindowText, look.textColour);
        p.setColor(QPalette::ButtonText, look.textColour);
      }
      if (look.backColour.isValid()) {
        p.setColor(QPalette::Window, look.backColour);
        p.setColor(QPalette::Button, look.backColour);
      }
      box.setPalette(p);
      // A palette set on the box reaches its children too, so the edit field is given back the
      // application's colours and the typed text stays readable on any chosen background.
      if (auto* edit = box.findChild<QLineEdit*>()) edit->setPalette(QApplication::palette(edit));
    }
    // The box is sized twice: once so that there is a layout to widen for the title, then again
    // with that room in it. The position below needs the final size, or a centred box would be
    // off.
    box.adjustSize();                 // its layout made
    forms::wideEnoughForTitle(&box);  // the room of its title in it
    if (box.layout()) box.layout()->activate();
    box.adjustSize();
    const QSize size = box.size();
    // -1 stands for centred, separately for each axis; any other value is a position in twips. A
    // box 400 pixels wide on a screen of 1920 gets x = 760.
    const int x = look.xTwips == -1 ? (screen::width() - size.width()) / 2 : screen::twipsToPixels(look.xTwips);
    const int y = look.yTwips == -1 ? (screen::height() - size.height()) / 2 : screen::twipsToPixels(look.yTwips);
    box.move(x, y);
    keepAboveStayingOnTop(&box);
    const bool ok = box.exec() == QDialog::Accepted;
    if (accepted) *accepted = ok;
    return ok ? box.textValue() : QString();
  }

  QString chooseFile(const QString& title, const QString& folder, const QList<FileFilter>& filters,
                     bool forSaving) override {
    QStringList f;
    // Gives Qt's filter form: description "Testo" with patterns "*.txt" and "*.csv" becomes "Testo
    // (*.txt *.csv)", and the filters are joined with ";;".
    for (const FileFilter& ff : filters) f << ff.description + " (" + ff.patterns.join(' ') + ")";
    QFileDialog dialog(QApplication::activeWindow(), titleOr(title), folder, f.join(";;"));
    dialog.setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // AnyFile lets the user name a file that does not exist yet, which saving needs; opening
    // accepts only one that exists.
    dialog.setFileMode(forSaving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    return chosen(dialog);
  }

  QString chooseFolder(const QString& title, const QString& folder) override {
    QFileDialog dialog(QApplication::activeWindow(), titleOr(title), folder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    return chosen(dialog);
  }

  // The choices go into the caller's printer object, which stays the caller's; print with it only
  // when this returns true.
  bool choosePrinter(QPrinter* printer, const QString& title) override {
    QPrintDialog dialog(printer, QApplication::activeWindow());
    dialog.setWindowTitle(title.isEmpty() ? QString("Stampa") : title);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    keepAboveStayingOnTop(&dialog);
    return dialog.exec() == QDialog::Accepted;
  }

 private:
  // Runs the dialog for both files and folders; a null string means cancelled or nothing selected.
  static QString chosen(QFileDialog& dialog) {
    keepAboveStayingOnTop(&dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().constFirst();
  }
};

DesktopPrompter g_desktop;
// Not owned. Null means the desktop prompter.
Prompter* g_current = nullptr;
bool g_hourglass = false;

}  // namespace

// Logs the connections and the prompt, then gives up the open writes, so that no transaction stays
// open for as long as the user takes to answer. The question is still asked afterwards, with those
// changes already undone.
void Prompter::promptInWriteTransaction(const QStringList& connections, const QString& prompt) {
  qCritical().noquote() << "Brixo: messaggio chiesto con una transazione di scrittura aperta su"
                        << connections.join(", ") << "- transazione annullata. Messaggio:" << prompt;
  db::abandonWriteTransactions();
}

// The check for open writes comes before the read scopes are suspended. The text passed in serves
// only to tell in the report which prompt it was.
WaitingOnUser::WaitingOnUser(const QString& what) {
  const QStringList open = db::writeTransactions();
  if (!open.isEmpty()) prompter().promptInWriteTransaction(open, what);
  db::suspendReadScopes();
}

// Pairs with the suspension in the constructor, so the object must live until the prompter has
// answered, on every way out of the function.
WaitingOnUser::~WaitingOnUser() { db::resumeReadScopes(); }

// A normal dialog would open behind a visible window that stays on top, and being modal would
// block the program unseen. The flag is copied only when such a window exists; call this before
// exec.
void keepAboveStayingOnTop(QWidget* window) {
  if (!window || window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) return;
  for (const QWidget* w : QApplication::topLevelWidgets())
    if (w != window && w->isVisible() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
      const bool visible = window->isVisible();
      window->setWindowFlag(Qt::WindowStaysOnTopHint, true);  // hides a window shown already
      if (visible) window->show();
      return;
    }
}

// The object must outlive its use here; passing null goes back to the desktop dialogs.
void setPrompter(Prompter* p) { g_current = p; }
Prompter& prompter() { return g_current ? *g_current : g_desktop; }

int msgBox(const QString& prompt, int style, const QString& title) {
  // The wait cursor is taken off while the message is up and put back after the answer; the flag
  // itself stays on, so hourglass() still says true meanwhile.
  const bool wasHourglass = g_hourglass;
  if (wasHourglass && QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
  WaitingOnUser waiting(prompt);
  const int r = prompter().msgBox(prompt, style, title);
  if (wasHourglass && qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  return r;
}

// With nome "Viti" and cosa "l'articolo" it asks: Sei sicuro di voler cancellare l'articolo
// «Viti»? With a blank nome the question ends after "l'articolo?", without empty quotes.
bool confermaCancellazione(const QString& nome, const QString& cosa) {
  const QString cosaDetta = cosa.trimmed();
  const QString davanti = "Sei sicuro di voler cancellare" + (cosaDetta.isEmpty() ? QString() : " " + cosaDetta);
  return confermaCancellazione({.prima = davanti + QString::fromUtf8(" «"),
                                .nome = nome.trimmed(),
                                .dopo = QString::fromUtf8("»?"),
                                .senzaNome = davanti + "?",
                                .titolo = kDefaultTitle});
}

// A name of blanks only counts as missing and selects senzaNome. Only an explicit Yes gives true,
// so a box closed in any other way deletes nothing.
bool confermaCancellazione(const Cancellazione& d) {
  const QString domanda = d.nome.trimmed().isEmpty() ? d.senzaNome : d.prima + d.nome + d.dopo;
  return msgBox(domanda, d.stile, d.titolo) == vbYes;
}

// A description "Viti" gives "Vuoi veramente cancellare: Viti?"; when it is blank, conCodice takes
// its place without the colon. The text in coda follows the question mark in both cases.
bool confermaCancellazioneVoce(const QString& descrizione, const QString& conCodice, const QString& coda) {
  return confermaCancellazione({.prima = "Vuoi veramente cancellare: ",
                                .nome = descrizione,
                                .dopo = "?" + coda,
                                .senzaNome = "Vuoi veramente cancellare " + conCodice + "?" + coda,
                                .stile = vbYesNo});
}

QString inputBox(const QString& prompt, const QString& title, const QString& defaultText, bool* accepted) {
  WaitingOnUser waiting(prompt);
  return prompter().inputBox(prompt, title, defaultText, false, accepted);
}

QString maskedInputBox(const QString& prompt, const QString& title, const QString& defaultText, bool* accepted) {
  WaitingOnUser waiting(prompt);
  return prompter().inputBox(prompt, title, defaultText, true, accepted);
}

QString styledInputBox(const QString& prompt, const QString& title, const QString& defaultText,
                       const InputLook& look, bool* accepted) {
  WaitingOnUser waiting(prompt);
  return prompter().styledInputBox(prompt, title, defaultText, look, accepted);
}

QString chooseFile(const QString& title, const QString& folder, const QList<FileFilter>& filters) {
  WaitingOnUser waiting(title);
  return prompter().chooseFile(title, folder, filters, false);
}
QString chooseSaveFile(const QString& title, const QString& folder, const QList<FileFilter>& filters) {
  WaitingOnUser waiting(title);
  return prompter().chooseFile(title, folder, filters, true);
}
QString chooseFolder(const QString& title, const QString& folder) {
  WaitingOnUser waiting(title);
  return prompter().chooseFolder(title, folder);
}
bool choosePrinter(QPrinter* printer, const QString& title) {
  WaitingOnUser waiting(title);
  return prompter().choosePrinter(printer, title);
}

// A flag, not a counter: two calls with true are undone by a single false.
void setHourglass(bool on) {
  if (on == g_hourglass) return;
  // Set before the check for a GUI application, so hourglass() answers correctly also where there
  // is no cursor to change.
  g_hourglass = on;
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
  if (on) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  else
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}
bool hourglass() { return g_hourglass; }

}  // namespace ui
