#pragma once
// The navigation menu that twenty-four views carry: choosing an entry shows the view it names
// and closes the view in which it was chosen. A view attaches it in its constructor, once it
// has its layout (or it is a QMainWindow):
//
//   auto* menu = shell::MenuNavigazione::applica(this, "MovProd");
//
// Nine of the views work on one portfolio (MovProd, movBan, Ricporta, AnalisiPerformance,
// Deptito, pac, Scadenziario, AssetAllocation, Portafo). An entry of one of them whose target
// is another of them hands the current portfolio over: it sets flagNavigazione to 1 (not for
// the portfolio card), writes the portfolio code and title into the target's boxes (and the
// opening date or the current product where the target takes them), shows the target and
// calls its load member (Command5_Click, Command2_Click, mettiMov or RicercaCod) before or
// after showing it, and closes the source. Whether the source has a current portfolio is
// tested on its code box: its text not "0" (T), the number it begins with not 0 (N), or, for
// the portfolio card, the label SSCodPort not empty (E). Without one, the target is shown
// empty and the flag keeps its value.
//
// A target nobody registered yet is answered with forms::unavailableMessage and nothing
// else happens: the source stays open and nothing is written.
//
// The menu bar keeps every entry in sight: the window is never narrower than the bar.
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

#include "platform/forms/Forms.h"

class QAction;
class QLineEdit;
class QMenuBar;
class QWidget;

namespace shell {

class MenuNavigazione : public QObject {
  Q_OBJECT
 public:
  // Builds the menu of the view registered as `vista` into `finestra` (a QMainWindow's menu
  // bar, or the menu bar of its layout) and returns it; it lives as long as the window.
  static MenuNavigazione* applica(QWidget* finestra, const QString& vista);

  QMenuBar* barra() const { return barra_; }
  // The entry with that control name ("mnuCalcoloReg"), nullptr when this copy has none.
  QAction* voce(const QString& controllo) const;
  const QString& vista() const { return vista_; }
  // The view's own check before its entries (the proposal being edited in AssetAllocation,
  // the portfolio being modified in Portafo before "&MENU"); false stops the entry.
  void setControlloUscita(std::function<bool()> controllo) { controllo_ = std::move(controllo); }

  // The window registered for each entry, "" for a drop-down title or an entry without target.
  static QString destinazione(const QString& controllo);
  // True for the nine views that work on one portfolio.
  static bool vistaPortafoglio(const QString& vista);
  // Every control the hand-over reads or writes and every member it calls on the nine views,
  // by name: the first rows of the seam contract.
  static std::vector<forms::Seam> cuciture();
  // At a portfolio view's activation: when the view holds no portfolio (its code box "0") and
  // an entry handed one over (flagNavigazione 1), writes that portfolio into the view's code and
  // title boxes and makes it the chosen one; true when it did, and the view then loads it.
  static bool prendiPortafoglio(QLineEdit* codice, QLineEdit* titolo);

 public slots:
  // Runs the entry as a click does (tests and the view's own code call it directly).
  void esegui(const QString& controllo);

 private:
  MenuNavigazione(QWidget* finestra, const QString& vista);
  void costruisci();
  bool senzaComando(const QString& controllo) const;
  void chiudiSorgente();
  void consegna(const QString& destinazione);

  QPointer<QWidget> finestra_;
  QString vista_;
  QMenuBar* barra_ = nullptr;
  std::function<bool()> controllo_;
};

}  // namespace shell
