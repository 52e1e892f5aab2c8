/*
 * Stands in for the user while a test runs: the expect methods queue prompts with their answers,
 * and the overrides called by the program consume that queue from the front. Each override passes
 * what it was asked to take, which logs it, compares it with the next expectation and hands back
 * the scripted answer. When take returns false, the override falls back to a refusal or a cancel,
 * so the code under test goes on after the failure is recorded. What is still queued at
 * destruction is reported as a failure.
 */
#include "tests/support/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <QPrinter>

#include "platform/db/Db.h"

namespace testsupport {
namespace {
const char* kindName(ScriptedPrompter::Kind k) {
  switch (k) {
    case ScriptedPrompter::Kind::MsgBox: return "msgBox";
    case ScriptedPrompter::Kind::Input: return "inputBox";
    case ScriptedPrompter::Kind::File: return "chooseFile";
    case ScriptedPrompter::Kind::Folder: return "chooseFolder";
    case ScriptedPrompter::Kind::Printer: return "choosePrinter";
  }
  // Reached only by a value outside the enumerators.
  return "?";
}
}  // namespace

ScriptedPrompter::ScriptedPrompter() { ui::setPrompter(this); }

// Each leftover expectation gives a failure of its own, since ADD_FAILURE does not stop the loop.
ScriptedPrompter::~ScriptedPrompter() {
  ui::setPrompter(nullptr);
  for (const Expected& e : expected_)
    ADD_FAILURE() << "prompt expected but never shown: " << kindName(e.kind) << ": " << e.text.text.toStdString();
}

ScriptedPrompter& ScriptedPrompter::expectMsgBox(Text text, int answer, const QString& title) {
  expected_.push_back({Kind::MsgBox, std::move(text), title, answer, {}, true, {}});
  return *this;
}

ScriptedPrompter& ScriptedPrompter::expectInput(Text prompt, const QString& answer, bool accept, const QString& title) {
  expected_.push_back({Kind::Input, std::move(prompt), title, ui::vbOK, answer, accept, {}});
  return *this;
}

ScriptedPrompter& ScriptedPrompter::expectFile(const QString& answer) {
  expected_.push_back({Kind::File, Contains(""), {}, ui::vbOK, answer, true, {}});
  return *this;
}

ScriptedPrompter& ScriptedPrompter::expectFolder(const QString& answer) {
  expected_.push_back({Kind::Folder, Contains(""), {}, ui::vbOK, answer, true, {}});
  return *this;
}

ScriptedPrompter& ScriptedPrompter::expectPrinter(const QString& pdfPath) {
  expected_.push_back({Kind::Printer, Contains(""), {}, ui::vbOK, pdfPath, true, {}});
  return *this;
}

// The action joins the expectation queued last, replacing one set before: after
// expectMsgBox(a).expectMsgBox(b).then(f), f runs when b is shown. With an empty queue the call
// has no effect.
ScriptedPrompter& ScriptedPrompter::then(std::function<void()> action) {
  if (!expected_.empty()) expected_.back().action = std::move(action);
  return *this;
}

ScriptedPrompter& ScriptedPrompter::answerTheRestWith(int answer, std::function<void(const QString&)> shown) {
  rest_ = answer;
  restShown_ = std::move(shown);
  return *this;
}

// Returns true when the caller should use the answer in `out`. The prompt is logged before any
// check, so unexpected ones appear in the log too.
bool ScriptedPrompter::take(Kind kind, const QString& shown, const QString& title, Expected* out) {
  log_ << QString(kindName(kind)) + ": " + shown;
  if (expected_.empty() && rest_) {
    if (restShown_) restShown_(shown);
    out->answer = *rest_;
    out->accept = false;
    // Only a message box can use a numeric answer; false makes the other kinds take their cancel
    // path.
    return kind == Kind::MsgBox;
  }
  if (expected_.empty()) {
    ADD_FAILURE() << "unexpected " << kindName(kind) << ": " << shown.toStdString();
    return false;
  }
  Expected e = expected_.front();
  // Removed before it is compared, so a mismatch uses the expectation up and the next prompt is
  // held against the following one.
  expected_.pop_front();
  // An expectation without a title accepts whatever title is shown.
  if (e.kind != kind || !e.text.matches(shown) || (!e.title.isEmpty() && e.title != title)) {
    ADD_FAILURE() << "expected " << kindName(e.kind) << " \"" << e.text.text.toStdString() << "\""
                  << (e.title.isEmpty() ? "" : " titled \"" + e.title.toStdString() + "\"") << ", shown "
                  << kindName(kind) << " \"" << shown.toStdString() << "\" titled \"" << title.toStdString() << "\"";
    return false;
  }
  // The queue has already moved on, so a prompt raised by the action itself is matched against the
  // next expectation.
  if (e.action) e.action();
  *out = std::move(e);
  return true;
}

int ScriptedPrompter::msgBox(const QString& prompt, int style, const QString& title) {
  lastStyle_ = style;
  Expected e{Kind::MsgBox, Text(QString()), {}, 0, {}, true, {}};
  if (!take(Kind::MsgBox, prompt, title, &e)) {
    // The fallback must be a button the box really has: a Yes/No box has no Cancel, and an OK-only
    // box has nothing but OK.
    switch (ui::buttonsOf(style)) {
      case ui::vbYesNo: return ui::vbNo;
      case ui::vbOKOnly: return ui::vbOK;
      case ui::vbAbortRetryIgnore: return ui::vbAbort;
      default: return ui::vbCancel;
    }
  }
  return e.answer;
}

QString ScriptedPrompter::inputBox(const QString& prompt, const QString& title, const QString&, bool masked,
                                   bool* accepted) {
  lastMasked_ = masked;
  Expected e{Kind::Input, Text(QString()), {}, 0, {}, true, {}};
  // An unexpected prompt and a scripted Cancel end the same way; `accepted` may be null.
  if (!take(Kind::Input, prompt, title, &e) || !e.accept) {
    if (accepted) *accepted = false;
    return QString();
  }
  if (accepted) *accepted = true;
  return e.typed;
}

QString ScriptedPrompter::chooseFile(const QString& title, const QString& folder, const QList<ui::FileFilter>&, bool) {
  lastProposed_ = folder;
  // File, folder and printer dialogs have no prompt text, so their title is what gets matched and
  // logged.
  Expected e{Kind::File, Text(QString()), {}, 0, {}, true, {}};
  return take(Kind::File, title, QString(), &e) ? e.typed : QString();
}

QString ScriptedPrompter::chooseFolder(const QString& title, const QString& folder) {
  lastProposed_ = folder;
  Expected e{Kind::Folder, Text(QString()), {}, 0, {}, true, {}};
  return take(Kind::Folder, title, QString(), &e) ? e.typed : QString();
}

bool ScriptedPrompter::choosePrinter(QPrinter* printer, const QString& title) {
  Expected e{Kind::Printer, Text(QString()), {}, 0, {}, true, {}};
  // An empty path cancels before the printer is touched.
  if (!take(Kind::Printer, title, QString(), &e) || e.typed.isEmpty()) return false;
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(e.typed);
  return true;
}

// ADD_FAILURE does not leave the function, so the transactions are still abandoned after it.
void ScriptedPrompter::promptInWriteTransaction(const QStringList& connections, const QString& prompt) {
  ADD_FAILURE() << "prompt shown while a write transaction is open on " << connections.join(", ").toStdString()
                << ": " << prompt.toStdString();
  db::abandonWriteTransactions();
}

}  // namespace testsupport
