#pragma once
// A prompter for tests: each prompt the program shows must have been expected, in order;
// its text (and title, when given) is checked and the scripted answer returned. A prompt
// nobody expected fails the test and is answered with Cancel / No / an empty text.
//
//   ScriptedPrompter p;                                   // installed until destroyed
//   p.expectMsgBox("Devi fornire un nome!");              // answered OK
//   p.expectInput(Contains("Dammi un nome"), "Cassa 1");  // typed answer
//   ... run the code ...
//   // the destructor fails the test when an expected prompt never came
//
// For a window left open by hand or a workstation run in a process of its own, the prompts
// after the expected ones can all get one answer instead of failing:
//   p.answerTheRestWith(ui::vbNo, [](const QString& text) { std::puts(qPrintable(text)); });
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>

#include "platform/ui/Ui.h"

namespace testsupport {

// Matches a prompt's text: exactly, or containing a piece.
struct Text {
  Text(const char* s) : text(QString::fromUtf8(s)) {}  // NOLINT: implicit on purpose
  Text(const QString& s) : text(s) {}                  // NOLINT
  QString text;
  bool contains = false;
  bool matches(const QString& shown) const { return contains ? shown.contains(text) : shown == text; }
};
inline Text Contains(const QString& piece) {
  Text t(piece);
  t.contains = true;
  return t;
}

class ScriptedPrompter : public ui::Prompter {
 public:
  ScriptedPrompter();
  ~ScriptedPrompter() override;

  enum class Kind { MsgBox, Input, File, Folder, Printer };

  // A message box with this text, answered with `answer` (ui::vbOK, ui::vbYes, ...).
  ScriptedPrompter& expectMsgBox(Text text, int answer = ui::vbOK, const QString& title = QString());
  // An input box (plain or masked) whose prompt matches; `accept` false answers Cancel.
  ScriptedPrompter& expectInput(Text prompt, const QString& answer, bool accept = true,
                                const QString& title = QString());
  ScriptedPrompter& expectFile(const QString& answer);
  ScriptedPrompter& expectFolder(const QString& answer);
  // The print dialog: answered by printing into the PDF file `pdfPath` (so the test can read
  // what was printed); an empty path answers Cancel.
  ScriptedPrompter& expectPrinter(const QString& pdfPath);
  // Runs an action when the next expected prompt is shown (before it is answered).
  ScriptedPrompter& then(std::function<void()> action);
  // Once the expected prompts are used up, every further message box is answered `answer`
  // (its text handed to `shown`, when given) and every other prompt is cancelled, none of them
  // failing the test.
  ScriptedPrompter& answerTheRestWith(int answer, std::function<void(const QString&)> shown = {});

  // Every prompt shown so far, "kind: text".
  const QStringList& log() const { return log_; }
  int pending() const { return static_cast<int>(expected_.size()); }
  // The style (buttons | icon | default) of the last message box shown.
  int lastStyle() const { return lastStyle_; }
  bool lastInputMasked() const { return lastMasked_; }
  // The folder or file the last file or folder dialog proposed.
  const QString& lastProposed() const { return lastProposed_; }

  int msgBox(const QString& prompt, int style, const QString& title) override;
  QString inputBox(const QString& prompt, const QString& title, const QString& defaultText, bool masked,
                   bool* accepted) override;
  QString chooseFile(const QString& title, const QString& folder, const QList<ui::FileFilter>& filters,
                     bool forSaving) override;
  QString chooseFolder(const QString& title, const QString& folder) override;
  bool choosePrinter(QPrinter* printer, const QString& title) override;
  // A prompt while a write transaction is open fails the test (and rolls it back, as the
  // program does).
  void promptInWriteTransaction(const QStringList& connections, const QString& prompt) override;

 private:
  struct Expected {
    Kind kind;
    Text text;
    QString title;
    int answer = ui::vbOK;
    QString typed;
    bool accept = true;
    std::function<void()> action;
  };
  bool take(Kind kind, const QString& shown, const QString& title, Expected* out);
  std::deque<Expected> expected_;
  std::optional<int> rest_;
  std::function<void(const QString&)> restShown_;
  QStringList log_;
  int lastStyle_ = 0;
  bool lastMasked_ = false;
  QString lastProposed_;
};

}  // namespace testsupport
