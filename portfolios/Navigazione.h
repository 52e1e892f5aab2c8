#pragma once
// How the portfolio views reach the windows of the portfolios by name: the portfolio card
// `Portafo`, the portfolio picker `Listban` and the "Vai a" popup `scepop`. The windows'
// own headers (portfolios/forms) tell each protocol whole; this header holds what the views
// share of it, for views that may not include a window: the view numbers of the popup, the
// call that opens it, and the rows of the seam contract.
//
// The popup. A view that holds a portfolio opens it on a right click with its own number and
// the portfolio's code, and closes it in its own unload:
//   portfolios::mostraVaiA("4", "12");   // MovProd, portfolio 12
//   ...
//   forms::unload("scepop");             // in the view's unload
// A choice shows the target view loaded with the portfolio (the navigation globals set, the
// target's boxes written, its load member called), then closes the view the number names,
// unless it is the view just opened, and the popup.
//
// The picker. A view asks for a portfolio with the text of its own title box:
//   QWidget* l = forms::load("Listban");
//   forms::setControlText(l, "Bancapar", titolo);   // after the load, which empties it
//   shell::state().codPortScelto.clear();
//   forms::showModal("Listban");
//   if (!shell::state().codPortScelto.isEmpty()) ... // the pick, with titoloPortScelto,
//                                                    // valoreRitorno (opening date) and the
//                                                    // management type and typology of it
// A cancel changes none of them and sets flagNavigazione to 0.
#include <QString>
#include <vector>

#include "platform/forms/Forms.h"

namespace portfolios {

// The buttons of the popup in their order on the screen: index, caption, view opened (""
// for "Annulla"). A view passes the index of its own button as its number; "6" (the index
// of "Annulla") names no view: the lists of portfolios that stay open pass it.
struct VoceVaiA {
  int indice;
  const char* caption;
  const char* vista;
};
const std::vector<VoceVaiA>& vociVaiA();

// The view a number names, compared as text ("4" -> "MovProd", "07" and "6" -> "").
QString vistaVaiA(const QString& numero);

// Opens the popup for a view: writes its number and the portfolio's code, shows it not modal
// (again, when it is open already).
void mostraVaiA(const QString& numero, const QString& codPort);

// What other windows write, read and call by name on Portafo, Listban and scepop, and what
// those three write and call on the views they open.
std::vector<forms::Seam> cuciture();

}  // namespace portfolios
