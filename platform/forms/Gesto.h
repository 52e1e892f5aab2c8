#pragma once
// What the user's gestures do in every window of the program, kept by one filter of the whole
// application, installed once as it starts (main(), and the tests' main()):
//
//   QApplication app(argc, argv);
//   forms::installaGesti();
//
// The rest of a mouse gesture whose window or control went away under it. A click that closes
// what it went to (a picker choosing on a click or a double click of its list, the calendar of
// a date box choosing a day, the list of a combo box, a menu, a message box or a dialog closed by
// its button) leaves the rest of the user's double click to whatever lies under the pointer
// once it has gone: the second press reaches it, Qt makes it a double click (it follows the
// first press closely enough), and the double click of a movements list asks to delete the
// movement under it. Once a press, a release or a double click has hidden the widget it went to
// (its window closed, hid or was unloaded, or the frame holding it hid), the rest of that
// gesture is consumed, wherever it lands:
// - a release that hid it: a press that Qt takes for the second of a double click (within the
//   double-click interval and distance of the release), with its double click, its moves and
//   its release;
// - a press or a double click that hid it: every mouse event until the buttons are released,
//   and, after a press, what follows the release as above.
// The first other press ends the watch and goes where it falls (a press that closed a popup and
// that Qt hands again to the window under it goes there too); moves without a button and every
// other event pass meanwhile.
//
// A double click at (100, 80) with a double-click interval of 400 ms: the release at 120 ms closes
// the calendar; the press at (101, 80) at 250 ms, its double click and its release at 330 ms are
// consumed; a press at 900 ms goes to the window under it.
//
// Enter on a focused button (a push or tool button) presses it, as Space does; in a box or a list
// it does what the window gives it (a dialog's default button, the next control).
namespace forms {

void installaGesti();

}  // namespace forms
