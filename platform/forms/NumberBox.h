#pragma once
// The box of every amount and number the user types (an amount, a price, a rate, a count of days
// or of rows): its value is one word, typed whole. A click into it selects the whole value,
// wherever the click falls and whether the box had the focus already or the click brings it; so
// does a double click, and the focus coming in any other way than by the mouse (Tab, the program
// putting it there). The digits typed next replace the value: "0,00" clicked, "40" typed reads
// "40", which the window's leaving check makes "40,00" (the caret left where the click fell made
// it "0,0040", then "0,00"). A drag selects what it covers, as in any box.
//
//   txtSpese_ = forms::makeNumberBox(this, "txtSpese");                         // an amount
//   txtNumero_ = forms::makeNumberBox(this, "txtNumero", forms::Cifre::Intere, "10");
//
// What the box takes as typed, by its kind:
// - Decimali: digits, Backspace and ","; "." is typed as ","; Enter moves to the next control as
//   Tab does (or runs `onEnter` when given); every other typed character is dropped (keys that
//   type nothing, as the arrows, work as usual);
// - ConSegno: the same, and "-";
// - Intere: digits and Backspace; Enter as above;
// - Libere: whatever is typed (the window reads and formats it as it is left).
// The typing rule is the first filter of the box, kept there when the kind changes: a filter the
// window installs on it afterwards sees each key before it.
#include <QLineEdit>
#include <QPointF>
#include <functional>

#include "platform/forms/Kit.h"

namespace forms {

class NumberBox : public QLineEdit {
  Q_OBJECT
 public:
  NumberBox(Cifre kind, std::function<void()> onEnter, QWidget* parent = nullptr);
  Cifre kind() const;
  // A box shared by two windows that type it each its own way takes its kind from each.
  void setKind(Cifre kind, std::function<void()> onEnter = {});

 protected:
  void focusInEvent(QFocusEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  class Regola;
  Regola* regola_;  // the typing rule, the box's first filter
  bool clic_ = false;  // a left click under way that has not become a drag: it selects the value
  QPointF da_;         // where it was pressed
};

}  // namespace forms
