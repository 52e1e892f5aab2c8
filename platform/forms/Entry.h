#pragma once
// Behaviours of entry boxes that many windows share.
//
//   forms::upperCaseTyping(txtProv);   // typed a..z become A..Z, every other character passes
//   forms::selectAllOnClick(txtDescr); // a click in the box selects its whole text
//   forms::setCaptionRed(optInserimento, true);  // an option's caption drawn in red
//   forms::chooseOnly(cbKind);         // changes only by choosing from the list, or by an initial typed
//   forms::whenLeft(txtTasso, [] { ... });  // runs as the focus leaves the box
//   forms::searchTyping(Bancapar);     // a search text: typed small letters become capitals
//   forms::copyOnly(txtIsin);          // only selected and copied from
#include <QColor>
#include <QString>
#include <functional>
#include <optional>

class QAbstractButton;
class QComboBox;
class QFocusEvent;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace forms {

void upperCaseTyping(QLineEdit* box);
// The rule of the code and search boxes: a typed character with code 92 to 122 becomes the one
// 32 codes lower, so small letters arrive as capitals and "\\", "]", "^", "_", "`" as "<", "=",
// ">", "?", "@".
//   forms::keyTyping(txtRicerca);   // "a_b" typed reads "A?B"
void keyTyping(QLineEdit* box);
// The same rule for the keys typed only: text pasted into the box stays as it is.
void keyPressTyping(QLineEdit* box);
QChar keyChar(QChar c);
QString keyText(const QString& typed);
void selectAllOnClick(QLineEdit* box);
// A multi-line box that takes at most `maxLength` characters.
void limitLength(QPlainTextEdit* box, int maxLength);
// A list that may only be chosen from: a typed character chooses the next entry whose text
// begins with it, small or capital alike, after the one chosen and round to the first, as in a
// list ("f" in "M", "F" chooses "F"; "c" again and again goes through "Capitale", "Cedola", then
// "Capitale" again); no character enters the text, and the Delete key does nothing. Every list of
// fixed entries of the program is made so.
void chooseOnly(QComboBox* list);
// Draws a button's caption in red (255) or in the ordinary button-text colour.
void setCaptionRed(QAbstractButton* button, bool red);
bool captionRed(const QAbstractButton* button);
// Runs `fn` each time the focus leaves the control for another of its window (the check of an
// entry being left). No leaving: another window becoming active, a popup of the control itself,
// and the focus going as the window closes (its exit running, its close, its hiding or
// destruction: the check would find the window half gone). A date or time box has taken what
// was typed when `fn` runs. The filter is named kLeaveCheck.
void whenLeft(QWidget* control, std::function<void()> fn);
inline constexpr const char* kLeaveCheck = "forms_whenLeft";
// Whether a focus change out of `control` is a leaving (as whenLeft judges it), for the windows
// that watch the focus themselves.
bool isLeaving(const QWidget* control, const QFocusEvent* e);
// Whether the window of `control` is closing: hidden, or marked while its exit or close runs.
bool isClosing(const QWidget* control);
void setClosing(QWidget* window, bool closing);
// A box the program writes and the user only selects and copies from (a code shown for
// copying): keys that type a character are dropped (arrows, Delete and the copy keys work); what
// the program writes is kept as the box's "Tag", and a box emptied by hand takes it back as the
// focus leaves it (keepCopyOnlyText, also the window's own LostFocus member).
//   forms::copyOnly(txtIsin);
//   forms::copyToClipboard(txtIsin->text());   // "ISIN in memoria"
void copyOnly(QLineEdit* box);
void keepCopyOnlyText(QLineEdit* box);
// The clipboard holds `text` alone.
void copyToClipboard(const QString& text);
// Runs `fn` each time the control gets the focus.
void whenEntered(QWidget* control, std::function<void()> fn);
// Moves the focus from `control` to the next control that takes it, as Tab does.
void focusNext(QWidget* control);
// The colour of a control's text (a label's caption, a box's text, a button's caption); the
// colours of the old forms are RGB: dark green (0, 64, 0), red (255, 0, 0), dark red (64, 0, 0).
void setTextColour(QWidget* control, const QColor& colour);
QColor textColour(const QWidget* control);
// A search box: a typed character of code 92 to 122 becomes the one 32 codes lower (a..z become
// A..Z, and "\\", "]", "^", "_", "`" become "<", "=", ">", "?", "@"), and the Delete key is dropped.
void searchTyping(QLineEdit* box);
// The Delete key does nothing in the control; typing and Backspace work as usual.
void dropDelete(QWidget* control);
// A click on a caption (a label) runs `fn`, as a click on the control it names would.
//   forms::onCaptionClick(lbTipo, [] { chkSelTipoTUTTI(0)->click(); });
void onCaptionClick(QWidget* caption, std::function<void()> fn);
// One box of an exclusive pair (a purchase amount and a sale amount): every key pressed in
// `box` but the space bar first sets `other` to `zeroText`, even a key that is then refused,
// Backspace and Enter. Installed after the box's typing rule, so that it runs before it.
//   importoe = forms::makeNumberBox(f, "importoe"); forms::clearsOther(importoe, importou, "0,00");
void clearsOther(QLineEdit* box, QLineEdit* other, const QString& zeroText);
// A box only the program writes: the Delete key and every typed character are dropped.
void programOnly(QLineEdit* box);
// A list whose entries carry codes as item data: the entry of code `codice` chosen, none (-1)
// when the list has no such entry or there is no code; and the code of the entry chosen, or
// `kept` (a code loaded that the list has no entry for) when none is.
//   forms::selectByData(cbStato, 8);          // no entry 8: none chosen
//   forms::chosenData(cbStato, 8)             // -> 8, until the user chooses an entry
void selectByData(QComboBox* list, const std::optional<qint64>& codice);
std::optional<qint64> chosenData(const QComboBox* list, const std::optional<qint64>& kept);
// Only the small letters a..z turned into capitals (accented letters stay as they are).
QString upperAz(const QString& s);

}  // namespace forms
