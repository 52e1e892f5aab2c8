#pragma once
// The window kit: what every window of the program does the same way, in one place.
//
//   auto* ric = forms::make<QPushButton>(this, "ric", "Lista/Rin.");   // parent and objectName in one call
//   forms::onShown(this, [this] { Form_Activate(); });                  // the activation member at every show
//   forms::exitThrough(this, [this] { SSCommand1_Click(); });           // close box and Escape = the exit button
//   setWindowTitle(forms::caption(forms::kNoveSpazi, "Att. Personali")); // "BRIXO -- Studio Rossi         Att. Personali"
//   forms::floatOver(fraAttendi);                                       // a band shown over the window
//   fraAttendi_ = forms::makeWaitBand(this);                            // "Attendere prego", hidden
#include <QDate>
#include <QString>
#include <functional>
#include <utility>

class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace forms {

// A control made with its parent and its name (the objectName other windows and the tests
// find it by). The arguments before the parent are those of the control's constructor.
template <class T, class... Args>
T* make(QWidget* parent, const QString& name, Args&&... args) {
  T* control = new T(std::forward<Args>(args)..., parent);
  control->setObjectName(name);
  return control;
}

// ---- captions --------------------------------------------------------------------------------
// The office name the captions show; the frame hands over where it is kept.
void setOfficeName(std::function<QString()> source);
// "BRIXO -- " + office name + `separator` + `title`.
QString caption(const QString& separator, const QString& title);
inline const QString kNoveSpazi = QString(9, ' ');  // the separator most captions use

// ---- activation and exit ---------------------------------------------------------------------
// Runs the window's activation member each time the program shows the window (not when the
// window system shows it again after a minimise), before the window is first painted.
void onShown(QWidget* form, std::function<void()> member);
// Runs it each time the window becomes the active window (shown, or back from another one).
void onActivated(QWidget* form, std::function<void()> member);
// The window's close box, and Escape, do what its exit button does: `exit` runs in place of
// the close, once the event is over. The closes the program itself makes (forms::unload, the
// end of the program, `exit` closing the window) go through.
void exitThrough(QWidget* form, std::function<void()> exit);

// ---- placement -------------------------------------------------------------------------------
// Shows `band` over the bottom of its parent, as wide as the parent and above its other
// controls: showing or hiding it moves no control.
void floatOver(QWidget* band);
// The wait band "fraAttendi" with its label "lbAttendi" ("Attendere prego"), floating over the
// bottom of `parent` and hidden until shown.
QFrame* makeWaitBand(QWidget* parent);
// A date box shown "dd/MM/yyyy" with its calendar.
QDateEdit* makeDateBox(QWidget* parent, const QString& name);
// A date box that may hold no date (the old picker with its tick box): shown blank then; typing a
// digit into it starts from today's date with the day selected, and its calendar opens on today's
// month. It starts without a date.
//   forms::setDateOrEmpty(int1, QDate());   // emptied
//   forms::dateOf(int1)                     // -> invalid while empty
// forms::controlText reads such a box as "" while it is empty, and setControlText("") empties it.
QDateEdit* makeOptionalDateBox(QWidget* parent, const QString& name);
QDate dateOf(const QDateEdit* box);                   // invalid when an optional box is empty
void setDateOrEmpty(QDateEdit* box, const QDate& date);  // an invalid date empties an optional box
// The one-day spinner beside a date box: a widget `name` holding the arrows `name`_Up and
// `name`_Down (tool buttons; their clicked signals are the spinner's UpClick and DownClick).
QWidget* makeSpinner(QWidget* parent, const QString& name);
// The "Selezione" frame `Frame2` of the lists by "Ultimi" n or by "Data" from/to: options
// `sele_1`, `sele_2`, count `numero` with its label `lbnu`, date boxes `dtpDataDA`, `dtpDataA`
// with their labels `lbda`, `lba` (captions given).
struct SelezioneUltimiData {
  QGroupBox* frame;
  QRadioButton *sele1, *sele2;
  QLabel *lbnu, *lbda, *lba;
  QLineEdit* numero;
  QDateEdit *dtpDataDA, *dtpDataA;
};
SelezioneUltimiData makeSelezioneUltimiData(QWidget* parent, const QString& captionDa, const QString& captionA);
// Sizes a window to a percentage of the desktop work area, optionally centred in it.
void sizeToWorkArea(QWidget* window, int percent, bool centre);

}  // namespace forms
