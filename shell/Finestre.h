#pragma once
// Small services the windows share: the always-on-top switch and two-decimal rounding.
#include <QVariant>
#include <functional>

class QWidget;

namespace shell {

// Puts the window in the always-on-top layer (attivo true) or back in the normal one; it
// keeps its place and size, and a visible window is activated and brought to the top.
void sempreInPrimoPiano(QWidget* finestra, bool attivo);

// Rounds to two decimals with halves going up (towards plus infinity), for negative amounts
// too; a value that is not a number (text, null, empty) counts as 0. A numeric text is read
// as an Italian number.
//   arrotonda2(0.125) -> 0.13   arrotonda2(-0.125) -> -0.12   arrotonda2(-0.375) -> -0.37
// Unlike text::roundHalfEven it works on the double as computed: 1.005 * 100 is
// 100.4999..., so arrotonda2(1.005) is 1.00.
double arrotonda2(const QVariant& valore);

// Runs a command of a window; a failure it does not handle itself is shown as its number
// immediately followed by its description ("3078Impossibile trovare la tabella..."), and the
// program goes on.
void eseguiProtetto(const std::function<void()>& comando);

}  // namespace shell
