/*
 * Filters a key box while the user types; setText does not raise textEdited, so writing the
 * filtered text cannot loop.
 */
#include "shell/forms/FiltroChiave.h"

#include <QLineEdit>

#include "shell/Accounts.h"

namespace shell {

void applicaFiltroChiave(QLineEdit* box) {
  QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString& typed) {
    const QString filtered = filtraChiave(typed);
    if (filtered == typed) return;
    const int cursor = box->cursorPosition();
    box->setText(filtered);
    box->setCursorPosition(cursor);
  });
}

}  // namespace shell
