#pragma once
// The date box and the time box of every window. Both take their value as it is typed, whole:
// typing replaces the whole text (the box selects it as the focus comes in, however the focus
// came; a click into it selects it, wherever the click fell and whether the box had the focus
// already or not; a double click selects it too), so no digit typed over the old value is
// dropped, carried into another part of it, or undone by the box putting the old value back. On leaving the box (focus out, Enter) a value that does not exist is refused with
// the box's message and the box keeps its previous value; nothing else ever takes its place.
//
// The date box: a QDateEdit shown "dd/MM/yyyy" with its calendar, that takes a date with or
// without separators ("15/01/2027", "15-1-2027", "15012027"; a two-digit year is read by the 1930
// pivot on leaving); "31/02/2020" or a date out of range is refused with "Data non corretta!".
//
//   auto* d = forms::makeDateBox(this, "dtpDataSaldo");   // the kit's maker
//   connect(d, &QDateEdit::dateChanged, ...);             // changed once per accepted date
//
// An optional box (setOptional, made by forms::makeOptionalDateBox) may also hold no date: it is
// shown blank then; the first digit typed into it starts from today's date, a day alone ("05") or
// a day and month ("05/07") taking the rest from today; its calendar opens on today's month; and
// a text emptied by hand leaves it empty.
//
// The time box: a QTimeEdit shown "HH:mm" that takes a time of day as text::parseTime reads it
// ("1030", "10:30", "10.30", "930", "9" for 09:00); "2575" or "10:61" is refused with "Ora non
// corretta!".
//
//   auto* t = forms::makeTimeBox(this, "dtpOra");
#include <QDateEdit>
#include <QTimeEdit>
#include <functional>

namespace forms {

// What the two boxes share: the text typed whole, read and taken or refused on leaving.
template <class Edit>
class CasellaDigitata : public Edit {
 public:
  explicit CasellaDigitata(QWidget* parent);
  // The typed text taken as the value, or refused: the previous value back, with the message.
  void conferma();

 protected:
  // The typed text read as the box's value; invalid when it reads as none.
  virtual QDateTime leggi(const QString& testo) const = 0;
  // Whether the text holds only what the box takes (its characters, its length).
  virtual bool ammesso(const QString& testo) const = 0;
  // Whether the text is typed whole (the value complete, not on its way).
  virtual bool intero(const QString& testo) const = 0;
  virtual QString messaggioRifiuto() const = 0;
  // The text of the value held (the blank of an optional box while empty).
  virtual QString attuale() const;
  // Before the typed text is read: the optional date box completes a day or a day and month, and
  // takes a text emptied by hand (true: nothing more to do).
  virtual bool prima(QString& scritto);
  // A character is about to be typed into the box.
  virtual void carattere(QChar c);

  QValidator::State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;
  QDateTime dateTimeFromText(const QString& text) const override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  // Tab leaves the box, as from any other box (the editor would move from part to part).
  bool focusNextPrevChild(bool next) override;

  bool nelCampo(const QDateTime& v) const;

 private:
  bool cliccata_ = false;  // a left click into the text is under way: the text is selected whole
};

class DateBox : public CasellaDigitata<QDateEdit> {
  Q_OBJECT
 public:
  explicit DateBox(QWidget* parent = nullptr);

  // Makes the box optional and empties it; `oggi` gives today's date.
  void setOptional(std::function<QDate()> oggi);
  bool isEmpty() const;
  QDate dateOrEmpty() const;  // invalid while empty
  void setEmpty();            // only an optional box can be emptied

 protected:
  QDateTime leggi(const QString& testo) const override;
  bool ammesso(const QString& testo) const override;
  bool intero(const QString& testo) const override;
  QString messaggioRifiuto() const override;
  QString attuale() const override;
  bool prima(QString& scritto) override;
  void carattere(QChar c) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  std::function<QDate()> oggi_;  // set: the box is optional
  bool daOggi_ = false;          // the typing started from today's date in an empty box
};

class TimeBox : public CasellaDigitata<QTimeEdit> {
  Q_OBJECT
 public:
  explicit TimeBox(QWidget* parent = nullptr);

 protected:
  QDateTime leggi(const QString& testo) const override;
  bool ammesso(const QString& testo) const override;
  bool intero(const QString& testo) const override;
  QString messaggioRifiuto() const override;
};

// Takes what is typed into a date or time box now, as leaving it does; nothing for another control.
void confermaDigitato(QWidget* control);

}  // namespace forms
