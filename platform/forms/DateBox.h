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
//
// An optional box (setOptional, made by forms::makeOptionalDateBox) may also hold no date: it is
// shown blank then; the first digit typed into it starts from today's date, a day alone ("05") or
// a day and month ("05/07") taking the rest from today; its calendar opens on today's month; and
// a text emptied by hand leaves it empty.
#include <QDateEdit>
#include <functional>

namespace forms {

class DateBox : public QDateEdit {
  Q_OBJECT
 public:
  explicit DateBox(QWidget* parent = nullptr);

  // Makes the box optional and empties it; `oggi` gives today's date.
  void setOptional(std::function<QDate()> oggi);
  bool isEmpty() const;
  QDate dateOrEmpty() const;  // invalid while empty
  void setEmpty();            // only an optional box can be emptied

 protected:
  QValidator::State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;
  QDateTime dateTimeFromText(const QString& text) const override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  // The typed text taken as the date, or refused: the previous value back, with the message.
  void conferma();

  std::function<QDate()> oggi_;  // set: the box is optional
  bool daOggi_ = false;          // the typing started from today's date in an empty box
};

}  // namespace forms
