#pragma once
// The date box of every window: a QDateEdit shown "dd/MM/yyyy" with its calendar, that takes a
// date as it is typed, with or without separators ("15/01/2027", "15-1-2027", "15012027"; a
// two-digit year is read by the 1930 pivot on leaving). Typing replaces the whole text (the box
// selects it as the focus comes in), so no digit typed over the day is dropped or carried into
// another part of the date. On leaving the box (focus out, Enter) a date that does not exist
// ("31/02/2020") or is out of range is refused with "Data non corretta!" and the box keeps its
// previous value; nothing else ever takes its place.
//
//   auto* d = forms::makeDateBox(this, "dtpDataSaldo");   // the kit's maker
//   connect(d, &QDateEdit::dateChanged, ...);             // changed once per accepted date
#include <QDateEdit>

namespace forms {

class DateBox : public QDateEdit {
  Q_OBJECT
 public:
  explicit DateBox(QWidget* parent = nullptr);

 protected:
  QValidator::State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;
  QDateTime dateTimeFromText(const QString& text) const override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  // The typed text taken as the date, or refused: the previous value back, with the message.
  void conferma();
};

}  // namespace forms
