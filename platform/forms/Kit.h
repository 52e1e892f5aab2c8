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
#include <QMargins>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class QAbstractButton;
class QDateEdit;
class QTimeEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace db {
class WhenWorkLasts;
}
namespace grid {
class FlexGrid;
}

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
// Given both, the member runs once when the program shows the window (before its first paint):
// the activation that the showing brings, with no other window active in between, is not one
// more, while each return to the window from another one is.
void onActivated(QWidget* form, std::function<void()> member);
// The window's close box, and Escape, do what its exit button does: `exit` runs in place of
// the close, once the event is over. The closes the program itself makes (forms::unload, the
// end of the program, `exit` closing the window) go through. `escapeToo` false leaves Escape
// alone (the main menu: a key pressed by mistake does not start the end of the program).
void exitThrough(QWidget* form, std::function<void()> exit, bool escapeToo = true);
// Escape leaves a window as its close box does: its exit when it has one (exitThrough), else
// the window closes. The registry applies it to every window it loads.
void escapeLeaves(QWidget* form);

// ---- placement -------------------------------------------------------------------------------
// Shows `band` over the bottom of its parent, as wide as the parent and above its other
// controls: showing or hiding it moves no control.
void floatOver(QWidget* band);
// The wait band "fraAttendi" with its label "lbAttendi" ("Attendere prego"), floating over the
// bottom of `parent` and hidden until shown.
QFrame* makeWaitBand(QWidget* parent);
// A date box shown "dd/MM/yyyy" with its calendar, taking dates as typed (forms::DateBox): every
// date box of the program is made here.
QDateEdit* makeDateBox(QWidget* parent, const QString& name);
// The same date box, able to hold no date (the old picker with its tick box): shown blank then;
// a digit typed into it starts from `oggi()` ("05" -> day 5 of today's month, "05/07" -> 5 July of
// today's year), its calendar opens on today's month, and a box emptied by hand is left empty.
// It starts without a date.
//   int1 = forms::makeOptionalDateBox(Perso, "int1", shell::oggi);
//   forms::setDateOrEmpty(int1, QDate());   // emptied
//   forms::dateOf(int1)                     // -> invalid while empty
// forms::controlText reads such a box as "" while it is empty, and setControlText("") empties it.
QDateEdit* makeOptionalDateBox(QWidget* parent, const QString& name, std::function<QDate()> oggi);
// The time box of every window, shown "HH:mm", taking a time as typed ("1030", "10:30") and
// refusing one that does not exist with "Ora non corretta!" (forms::TimeBox).
QTimeEdit* makeTimeBox(QWidget* parent, const QString& name);
QDate dateOf(const QDateEdit* box);                   // invalid when an optional box is empty
void setDateOrEmpty(QDateEdit* box, const QDate& date);  // an invalid date empties an optional box
// The box of an amount or a number typed (forms::NumberBox): its value selected whole by a click,
// so that the digits typed replace it; `kind` says what it takes as typed. Every box of the
// program whose text is a number the user types is made here.
//   txtSpese_ = forms::makeNumberBox(Frame1, "txtSpese", forms::Cifre::Decimali, "0,00");
enum class Cifre { Decimali, ConSegno, Intere, Libere };
QLineEdit* makeNumberBox(QWidget* parent, const QString& name, Cifre kind = Cifre::Decimali, const QString& text = {},
                         std::function<void()> onEnter = {});
// The kind of a number box made above, set again by a window that shares it with another.
void setCifre(QLineEdit* box, Cifre kind, std::function<void()> onEnter = {});
// A one-line field the program writes (a name, a title picked elsewhere): its text never widens
// the window, so the controls around it stay where they are; it is shown whole where it fits,
// else cut with "…" and whole in its tool tip. text() is always the whole text.
//   lbCodInca = forms::makeTextField(this, "lbCodInca");
QLabel* makeTextField(QWidget* parent, const QString& name);
// The label of a long loop's progress ("Dividendi da inserire nr. 1234", "Analizzati 20"): one
// line whose new texts lay out nothing again, neither the label nor its window. It sits at a
// fixed size in a holder of its own, which the window's layout places and sizes as it would the
// label (as wide as `widest` at least, where the layout gives no more, one line high); the
// holder is hidden and shown with the label. A text longer than the room is cut with "…" and
// shown whole in its tool tip, as in a text field. The window puts the holder, the label's
// parentWidget(), into its layout. A text is shown at the next window events; a loop sets it
// at the pace of db::eventsDue() and lets the events run then:
//   lbCont_ = forms::makeProgressLabel(this, "lbCont", "Dividendi da inserire nr. 000000");
//   layout->addWidget(lbCont_->parentWidget());
QLabel* makeProgressLabel(QWidget* parent, const QString& name, const QString& widest = {});
// A button whose caption changes as the window works ("Ricerca" / "Ricerca In Griglia") held at
// the size of the widest of its captions: a new caption repaints the button alone and lays out
// nothing else again (a button whose size changed would move its neighbours and repaint the
// window around them).
//   forms::holdSizeForTexts(SSC_Ricerca_, {"Ricerca", "Ricerca In Griglia"});
void holdSizeForTexts(QAbstractButton* button, const QStringList& texts);
// The progress a window shows while it works (its wait band "fraAttendi", a bar, a counter's
// label), for work that lasts: `mostrati` are shown, and painted at once, at the first turn of
// the pace once the work has lasted db::kProgressDelayMs (db::WhenWorkLasts), and hidden again
// when it ends (fine(), or at its own end). A shorter work never shows nor paints them, and its
// window paints once, with its results. The work's steps are reported at the pace
// (db::progressAtPace, paintAtPace), which shows nothing before then either. The input that
// writes is held while events run in the middle of the work, as ever (db::ComputationEvents).
// `allaComparsa`, when given, runs just before they show: what the window changes only for a
// work that lasts (its commands turned off, the figures of the last work cleared while the new
// ones come), so that a short work changes them with its results alone and its window repaints
// none of what it leaves as it was.
//   forms::Avanzamento avanzamento({fraAttendi_}, [&] { fraComandi1_->setEnabled(false); });
//   composizione_ = calcola(cod, data, [&](const Composizione& c) { db::progressAtPace([&] { ... }); });
//   avanzamento.fine();
class Avanzamento {
 public:
  explicit Avanzamento(std::initializer_list<QWidget*> mostrati = {}, std::function<void()> allaComparsa = {});
  ~Avanzamento();
  Avanzamento(const Avanzamento&) = delete;
  Avanzamento& operator=(const Avanzamento&) = delete;
  bool mostrato() const;  // the work has lasted: its progress is on show
  void fine();            // hides what it showed; nothing more is shown

 private:
  std::vector<QPointer<QWidget>> mostrati_;
  std::unique_ptr<db::WhenWorkLasts> quando_;
  bool mostrato_ = false;
};
// A step of the progress of a loop that lets no window event run (a list filling itself as its
// window opens, whose events would run the window's timers halfway): at the pace of window
// events (db::eventsDue), `show` sets what the window shows of it and `painted` (the progress
// label, the bar) is painted at once; otherwise nothing is done. True when it painted. A loop
// that lets events run shows its progress through db::progressAtPace instead.
//   forms::paintAtPace(lblCont_, [&] { lblCont_->setText("Profili trovati " + QString::number(n)); });
bool paintAtPace(QWidget* painted, const std::function<void()>& show);
// The one-day spinner beside a date box: a widget `name` holding the arrows `name`_Up and
// `name`_Down (tool buttons; their clicked signals are the spinner's UpClick and DownClick).
QWidget* makeSpinner(QWidget* parent, const QString& name);
// The "Selezione" frame `Frame2` of the lists by "Ultimi" n or by "Data" from/to: options
// `sele_1`, `sele_2`, count `numero` (a number box typed as `numero` says) with its label `lbnu`,
// date boxes `dtpDataDA`, `dtpDataA` with their labels `lbda`, `lba` (captions given).
struct SelezioneUltimiData {
  QGroupBox* frame;
  QRadioButton *sele1, *sele2;
  QLabel *lbnu, *lbda, *lba;
  QLineEdit* numero;
  QDateEdit *dtpDataDA, *dtpDataA;
};
SelezioneUltimiData makeSelezioneUltimiData(QWidget* parent, const QString& captionDa, const QString& captionA,
                                            Cifre numero = Cifre::Libere);
// The frame `Frame2` of a card's two modes: `inmod_1` "Inserimento" and `inmod_2` "Modifica",
// the latter chosen and the former's caption red; a click on either runs `click` with its index.
//   forms::makeModi(ricerca, inmod_, [this](int i) { inmod_Click(i); });  // inmod_[1], inmod_[2]
QGroupBox* makeModi(QWidget* parent, QRadioButton* (&inmod)[3], std::function<void(int)> click);
// A list cut to its heading and one row, which is blanked when it holds something.
void svuotaGriglia(grid::FlexGrid* griglia);
// The frame the window manager draws around a window: known once the window manager has drawn
// it; before, the usual size of a title bar and borders.
QMargins frameMargins(const QWidget* window);
// Sizes a window, its frame included, to a percentage of the desktop work area, optionally
// centred in it.
void sizeToWorkArea(QWidget* window, int percent, bool centre);
// A window its code has not placed opens centred on the window that opens it (the active one),
// or on the work area when there is none, and inside the area: never where the window system
// would drop it (a corner of the screen). The registry calls it before it first shows a window.
void placeOnOpener(QWidget* window);
// A window never opens larger than the desktop work area: its size, frame included, is cut to
// the area and its frame moved inside it; where its content needs more room than that, the
// content scrolls (a main window's central widget, or the items of a window's box layout, go
// into a scroll area). The registry calls it each time it shows a window.
void fitToWorkArea(QWidget* window);
// A small window at least as wide as its title needs beside the window manager's icon and
// buttons, so that the title bar shows it whole (it read "Inserim…ssword", "BRIXO
// Fun…nistratore"); a window of a fixed width is let grow that far. Call it once the title is set.
void wideEnoughForTitle(QWidget* window);
// The same now and again at every change of the window's title (one set at each activation).
// The registry does it for every dialog it loads and the prompts for their boxes, so no window
// of the program is left with its title cut.
void keepTitleWhole(QWidget* window);

}  // namespace forms
