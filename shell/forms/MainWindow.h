#pragma once
// The program's window until the main menu takes its place.
#include <QMainWindow>

namespace shell {

class Menugen : public QMainWindow {
  Q_OBJECT
 public:
  explicit Menugen(QWidget* parent = nullptr);

 protected:
  void closeEvent(QCloseEvent* e) override;
};

}  // namespace shell
