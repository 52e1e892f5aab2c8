#pragma once
// What the windows of the save share: the red warning of a differing count and the timer that
// makes a label blink.
#include <functional>

class QLabel;
class QTimer;
class QWidget;

namespace backup {

// The warning `manca`, "Attenzione ! Rilevata differenza nel numero di record" in red, hidden.
QLabel* creaAvvisoDifferenza(QWidget* parent);
// The window's timer `Timer1`, every 1,000 ms, running `tick`; stopped until started.
QTimer* creaTimer1(QWidget* parent, std::function<void()> tick);

}  // namespace backup
