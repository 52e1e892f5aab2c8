#pragma once
// The calendar picker. The caller sets the calendar `cale` to the date of its field and
// copies the field's text into dataCalendario, shows the window modally and, when it has
// closed, writes dataCalendario back into its field. A click on a day leaves that day in
// dataCalendario (dd/mm/yyyy); "Rientra" leaves what the caller put there.
#include <QDialog>

class QCalendarWidget;

namespace shell {

class Calenda : public QDialog {
  Q_OBJECT
 public:
  explicit Calenda(QWidget* parent = nullptr);

 public slots:
  void PrimoPiano(QWidget* finestra, bool topmost);
  void cale_Click(const QDate& giorno);
  void SSCommand1_Click();  // "Rientra"

 private:
  QCalendarWidget* cale_;
};

}  // namespace shell
