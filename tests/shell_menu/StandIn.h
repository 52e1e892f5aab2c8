#pragma once
// Small windows registered under the names of views that other folders build, so that the main
// menu, the navigation menu and the tables hub can be driven against them. Each records the
// calls of its load members with the navigation flag and its visibility at that moment.
#include <QDialog>
#include <QStringList>
#include <QWidget>
#include <vector>

namespace shell {
class MenuNavigazione;
}

namespace standin {

struct Chiamata {
  QString vista;
  QString membro;
  int flag;
  bool visibile;
  QString codice;  // the view's code box when the member ran
};
std::vector<Chiamata>& chiamate();

// A view: the boxes of a portfolio view when `nome` is one, and the navigation menu when asked.
class Vista : public QWidget {
  Q_OBJECT
 public:
  Vista(const QString& nome, bool conMenu);
  shell::MenuNavigazione* menu() const { return menu_; }
  // The code box of a portfolio view ("" for the others).
  static QString boxCodice(const QString& vista);
  static QString boxTitolo(const QString& vista);

 public slots:
  void Command5_Click() { registra("Command5_Click"); }
  void Command2_Click() { registra("Command2_Click"); }
  void mettiMov() { registra("mettiMov"); }
  void RicercaCod() { registra("RicercaCod"); }
  void mettidati() { registra("mettidati"); }
  // The exit of a window opened from the tables hub: back to the hub when it opened it.
  void esci();

 private:
  void registra(const char* membro);
  QString nome_;
  shell::MenuNavigazione* menu_ = nullptr;
};

// The update window: the three notice lines in its labels, and the order of its members.
class AggSito : public QWidget {
  Q_OBJECT
 public:
  AggSito();
  static QStringList& registro();

 public slots:
  void SSC_Aggiornamento_Click();
  void mostraME();
};

// A modal list that closes itself once shown, counting its showings.
class ElencoModale : public QDialog {
  Q_OBJECT
 public:
  ElencoModale();
  static int& mostrato();

 protected:
  void showEvent(QShowEvent* e) override;
};

// Registers stand-ins under every name given (and unregisters them when destroyed).
class Registrate {
 public:
  explicit Registrate(const QStringList& nomi, bool conMenu = true);
  ~Registrate();

 private:
  QStringList nomi_;
};

// The nine portfolio views and the other fifteen views that carry the navigation menu.
QStringList vistePortafoglio();
QStringList altreViste();

}  // namespace standin
