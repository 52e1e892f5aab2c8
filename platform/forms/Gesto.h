#pragma once
// The rest of a mouse gesture whose control went away under it. A picker that closes on a click
// of its list leaves the rest of the user's double click to the window behind it: the second
// press reaches whatever lies under the pointer there, Qt makes it a double click (it follows the
// first press closely enough), and the double click of a movements list asks to delete the
// movement under it. Once a mouse event has hidden the control it came to (its window closed,
// hid or was unloaded, or the frame holding it hid), the rest of that gesture is consumed,
// wherever it lands:
// - a release that hid it: a press that Qt takes for the second of a double click (within the
//   double-click interval and distance of the release), with its double click, its moves and
//   its release;
// - a press or a double click that hid it: every mouse event until the buttons are released,
//   and, after a press, what follows the release as above.
// The first other press ends the watch and goes where it falls; moves without a button and every
// other event pass meanwhile.
//
//   void FlexGrid::mouseReleaseEvent(QMouseEvent* e) {
//     const forms::GestoSottoControllo gesto(this, e);
//     QTableView::mouseReleaseEvent(e);  // its Click may close the window
//   }
//
// A double click at (100, 80) with a double-click interval of 400 ms: the release at 120 ms closes
// the picker; the press at (101, 80) at 250 ms, its double click and its release at 330 ms are
// consumed; a press at 900 ms goes to the window under it.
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
