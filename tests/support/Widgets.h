#pragma once
// Driving a window headless through its control names.
//
//   auto* grid = testsupport::control<grid::FlexGrid>(form, "Grid1");
//   testsupport::clickCell(grid, 2, 1);        // a real click: current cell, Click signal
//   testsupport::doubleClickCell(grid, 2, 1);  // click, then double click, as the mouse does
//   testsupport::rightClickCell(grid, 2, 1);   // the right button on a cell
//   testsupport::doubleClickOnScreen(grid->viewport()->mapToGlobal(p));  // to whatever is on top there
//   testsupport::currentCell(grid, 2, 1);      // the current cell as the program sets it
//   testsupport::typeInto(grid, "15");          // key presses to the control
//   testsupport::closeBox(form);                 // the close box of the window's frame
#include <QEvent>
#include <QObject>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

namespace grid {
class FlexGrid;
}

namespace testsupport {

// The control named `name` inside `form` (or the form itself); fails the test when missing.
QWidget* controlNamed(QWidget* form, const QString& name);
template <class T>
T* control(QWidget* form, const QString& name) {
  return qobject_cast<T*>(controlNamed(form, name));
}

void clickCell(grid::FlexGrid* grid, int row, int col);
void doubleClickCell(grid::FlexGrid* grid, int row, int col);
void rightClickCell(grid::FlexGrid* grid, int row, int col);
// Makes (row, col) the grid's current cell through its Row and Col, without a click.
void currentCell(grid::FlexGrid* grid, int row, int col);
// Whether the corner of the grid's fixed row and fixed column shows its text (TextMatrix(0, 0)),
// as it is painted on screen: the corner painted with the text differs from it painted without.
// False when the grid has no corner or the corner is blank.
bool cornerShowsText(grid::FlexGrid* grid);
// A quick double click of the left button at the screen point `global`, as the window system
// delivers it: press, release, press, release, each handed to the window on top at that point
// at that moment (a window closed by the first click gets none of the rest) and timed as a
// double click, so that Qt makes the second press a double click wherever it lands.
void doubleClickOnScreen(const QPoint& global);
// The window on top at the screen point (a modal window over the windows it blocks).
QWidget* windowOnTopAt(const QPoint& global);
// A real click into the text of a box (a line edit, or the edit of a date or time box), just
// after the characters `before` ("" at its start).
void clickIntoText(QWidget* box, const QString& before = {});
// Sends each character of `keys` as a key press to the widget ("\b" is Backspace).
void typeInto(QWidget* widget, const QString& keys);
// Runs `action` on the modal window registered as `name` as soon as it is shown, from the event
// loop of its modal run; the turns of events a computation lets run before it opens pass it by.
//   testsupport::whenShown("Calenda", [](QWidget* w) { forms::call(w, "cale_Click", {day}); });
void whenShown(const QString& name, std::function<void(QWidget*)> action);
// The name picker NominsMin, as soon as it shows, finds name `cnom` by its code and hands it back
// ("Mem./Scelta"); 0 leaves it with "Annulla", no name.
void pickName(qint64 cnom);
// The window system's close box: a spontaneous close event (the program's own close() sends
// none); when the window accepts it, the window closes.
void closeBox(QWidget* window);
// The events of one type a widget gets from this one's making on: QEvent::Paint counts its paints
// (a grid's viewport painted once with its rows), QEvent::Show each time it is shown.
//   testsupport::ContaEventi dipinti(grid->viewport(), QEvent::Paint);
//   ...the click, then the events until idle...
//   EXPECT_EQ(dipinti.n, 1);
// `ad`, when given, runs at each of them, before the widget handles it (what the window shows
// as its wait band appears):
//   testsupport::ContaEventi banda(fraAttendi, QEvent::Show, [&] { linea = lblCont->text(); });
class ContaEventi : public QObject {
 public:
  ContaEventi(QObject* watched, QEvent::Type type, std::function<void()> ad = {}) : type_(type), ad_(std::move(ad)) {
    watched->installEventFilter(this);
  }
  int n = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != type_) return false;
    ++n;
    if (ad_) ad_();
    return false;
  }

 private:
  QEvent::Type type_;
  std::function<void()> ad_;
};
// Lets the event loop run for `ms` milliseconds (a window left on screen for a screenshot).
void runEventsFor(int ms);

// The window events of the next computation run at its first turn of the program's one pace
// (db::eventsDue, which counts from the last events run, and lets none run before the work has
// lasted db::kProgressDelayMs): this counts the work as one that has lasted
// (db::countWorkAsLasting) and waits the pace, running no event. A click posted for the middle of
// a computation (Stop, a close, a save) is then served there however short the computation, and
// the progress the window holds for work that lasts is shown.
//   QTimer::singleShot(0, w, [&] { control<QPushButton>(w, "SSC_Stop")->click(); });
//   testsupport::paceDue();
//   avvia();
void paceDue();

// A save a click starts while a window computes: posted now, it runs at the first window events
// let run (the pace made due: paceDue), and writes `sql` on `connection` in a transaction, as a window's command does
// (forms::protetto: a refused save shows its message).
//   testsupport::SalvataggioPostato s(shell::cnDbBrixo, "UPDATE Portafogli SET ...");
//   forms::call(w, "predisponiForm");
//   EXPECT_TRUE(s.eseguito()); EXPECT_FALSE(s.salvato());
class SalvataggioPostato {
 public:
  SalvataggioPostato(const QString& connection, const QString& sql);
  bool eseguito() const { return *eseguito_; }
  bool salvato() const { return *salvato_; }

 private:
  std::shared_ptr<bool> eseguito_ = std::make_shared<bool>(false), salvato_ = std::make_shared<bool>(false);
};

}  // namespace testsupport
