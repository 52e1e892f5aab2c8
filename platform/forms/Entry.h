#pragma once
// Behaviours of entry boxes that many windows share.
//
//   forms::upperCaseTyping(txtProv);   // typed a..z become A..Z, every other character passes
//   forms::selectAllOnClick(txtDescr); // a click in the box selects its whole text
//   forms::setCaptionRed(optInserimento, true);  // an option's caption drawn in red
//   forms::chooseOnly(cbKind);         // changes only by choosing from the list
#include <QString>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace forms {

void upperCaseTyping(QLineEdit* box);
void selectAllOnClick(QLineEdit* box);
// A multi-line box that takes at most `maxLength` characters.
void limitLength(QPlainTextEdit* box, int maxLength);
// A list that may only be chosen from: typed characters and the Delete key are swallowed.
void chooseOnly(QComboBox* list);
// Draws a button's caption in red (255) or in the ordinary button-text colour.
void setCaptionRed(QAbstractButton* button, bool red);
bool captionRed(const QAbstractButton* button);
// Only the small letters a..z turned into capitals (accented letters stay as they are).
QString upperAz(const QString& s);

}  // namespace forms
