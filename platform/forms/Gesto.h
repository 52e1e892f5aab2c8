#pragma once
// The rest of a mouse gesture whose control went away under it. A picker that closes on a click
// of its list (or on a double click) leaves the rest of the user's double click to the window
// behind it: the second press, its double click and its release reach whatever lies under the
// pointer there, and the double click of a movements list asks to delete the movement under it.
// Once a mouse event has hidden the control it came to (its window closed, hid or was unloaded,
// or the frame holding it hid), the rest of that gesture is consumed, wherever it lands:
// - a press (or double click) that hid it: every mouse event until its buttons are released,
//   and then what a release goes on with;
// - a release that hid it: a press that Qt takes for the second of a double click (within the
//   double-click interval and distance of the release), with its double click, its moves and
//   its release. The first other press ends the watch and goes through, as do moves without a
//   button and every other event meanwhile.
//
//   void FlexGrid::mouseReleaseEvent(QMouseEvent* e) {
//     const forms::GestoSottoControllo gesto(this, e);
//     QTableView::mouseReleaseEvent(e);  // its Click may close the window
//   }
//
// A closing that Qt makes of a press and its release, 200 ms apart, at (100, 80): the release
// closes the picker; a press at (101, 80) 150 ms later, its double click and its release are
// consumed; a press 150 ms after that goes where it falls.
#include <QEvent>
#include <QPointF>
#include <QPointer>

class QMouseEvent;
class QWidget;

namespace forms {

// Watches a mouse event's delivery to `control`: when the control is no longer shown at the
// guard's end, the rest of the gesture is consumed.
class GestoSottoControllo {
 public:
  GestoSottoControllo(QWidget* control, const QMouseEvent* e);
  ~GestoSottoControllo();
  GestoSottoControllo(const GestoSottoControllo&) = delete;
  GestoSottoControllo& operator=(const GestoSottoControllo&) = delete;

 private:
  QPointer<QWidget> control_;
  bool mostrato_;
  QEvent::Type tipo_;
  quint64 tempo_;
  QPointF punto_;
};

}  // namespace forms
