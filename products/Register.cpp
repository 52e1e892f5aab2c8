/*
 * Connects the product windows and some product services to the rest of the program through names
 * and callbacks. One function hands the forms registry a name and a factory for each window; no
 * window is built at that moment, since its constructor runs when the factory is called. The same
 * pass fills hooks of the shell with functions of this module and adds the resets that put its
 * shared state back. It keeps nothing itself, so its whole effect lies in the forms registry, the
 * hooks and the resets.
 */
#include "products/Register.h"

#include "platform/forms/Forms.h"
#include "products/analysis/forms/Anaprod.h"
#include "products/analysis/forms/IndiciCedole.h"
#include "products/analysis/forms/dividendiElabora.h"
#include "products/card/forms/ListaMedieCat.h"
#include "products/card/forms/valoriProdotti.h"
#include "products/catalogue/forms/ListProdF.h"
#include "products/indices/Indici.h"
#include "products/indices/forms/AnaProdPOPUP.h"
#include "products/indices/forms/IndiciPersonali.h"
#include "products/indices/forms/graficoValute.h"
#include "products/indices/forms/valoriIndici.h"
#include "products/indices/forms/visualizzaIndici.h"
#include "products/catalogue/forms/TabBanche.h"
#include "products/catalogue/forms/TabMyConverti.h"
#include "products/catalogue/forms/TabMyConvertiPOPUP.h"
#include "products/catalogue/forms/scambioProdotti.h"
#include "products/catalogue/forms/TabGestori.h"
#include "products/catalogue/forms/TabProdottiPers.h"
#include "products/catalogue/forms/TabTipologieCLI.h"
#include "products/catalogue/forms/TabValProdPers.h"
#include "products/catalogue/forms/tabValoriUnitari.h"
#include "products/catalogue/forms/tlxDatiAggiuntivi.h"
#include "products/maintenance/DatiRF.h"
#include "products/maintenance/forms/elencoProdRFNulli.h"
#include "products/maintenance/forms/frmConfronta.h"
#include "products/search/forms/AnaListePersonali.h"
#include "products/search/forms/Fondi.h"
#include "products/search/forms/ListaScelta.h"
#include "products/search/forms/ListaWEB.h"
#include "products/search/forms/ListePersonali.h"
#include "products/values/forms/ProdottiVariati.h"
#include "products/updates/Pacchetti.h"
#include "products/updates/forms/AggSito.h"
#include "products/updates/forms/AggiornaFile.h"
#include "products/values/forms/controlloVariazioneProd.h"
#include "products/maintenance/ControlloXRAY.h"
#include "products/maintenance/forms/Amministratore.h"
#include "products/updates/forms/InvioDB.h"
#include "shell/Hooks.h"
#include "shell/State.h"

namespace products {

// The factories capture nothing and create the window without a parent, so whoever calls one
// receives a new object and must take ownership of it. Apart from the three pick lists, the
// registered text repeats the class name; renaming a class does not change the text, which code
// opening a window by name depends on.
void registerForms() {
  forms::registerForm("valoriProdotti", [] { return new valoriProdotti; });
  forms::registerForm("ListaMedieCat", [] { return new ListaMedieCat; });
  forms::registerForm("Fondi", [] { return new Fondi; });
  // Three names share one class here: the Elenco value given to the constructor decides which list
  // the window shows, so a further pick list needs a new value and a new name, not a new class.
  forms::registerForm("ListTipo", [] { return new ListaScelta(Elenco::Tipo); });
  forms::registerForm("ListGestore", [] { return new ListaScelta(Elenco::Gestore); });
  forms::registerForm("ListCategoria", [] { return new ListaScelta(Elenco::Categoria); });
  forms::registerForm("ListePersonali", [] { return new ListePersonali; });
  forms::registerForm("ListaWEB", [] { return new ListaWEB; });
  forms::registerForm("AnaListePersonali", [] { return new AnaListePersonali; });
  forms::registerForm("TabProdottiPers", [] { return new TabProdottiPers; });
  forms::registerForm("TabValProdPers", [] { return new TabValProdPers; });
  forms::registerForm("tlxDatiAggiuntivi", [] { return new tlxDatiAggiuntivi; });
  forms::registerForm("tabValoriUnitari", [] { return new tabValoriUnitari; });
  forms::registerForm("TabTipologieCLI", [] { return new TabTipologieCLI; });
  forms::registerForm("TabBanche", [] { return new TabBanche; });
  forms::registerForm("TabGestori", [] { return new TabGestori; });
  forms::registerForm("ListProdF", [] { return new ListProdF; });
  forms::registerForm("TabMyConverti", [] { return new TabMyConverti; });
  forms::registerForm("TabMyConvertiPOPUP", [] { return new TabMyConvertiPOPUP; });
  forms::registerForm("scambioProdotti", [] { return new scambioProdotti; });
  forms::registerForm("ProdottiVariati", [] { return new ProdottiVariati; });
  forms::registerForm("controlloVariazioneProd", [] { return new controlloVariazioneProd; });
  forms::registerForm("AggSito", [] { return new AggSito; });
  forms::registerForm("AggiornaFile", [] { return new AggiornaFile; });
  // A plain assignment: this hook holds one function, and a later assignment elsewhere would
  // replace it.
  shell::hooks().scaricaPacchetto = updates::scaricaPacchetto;
  shell::addStateReset(updates::azzeraStatoPacchetti);
  forms::registerForm("elencoProdRFNulli", [] { return new elencoProdRFNulli; });
  forms::registerForm("frmConfronta", [] { return new frmConfronta; });
  shell::hooks().controllaProdottiRF = [](int modo, long chiave) { return controllaProdottiRF(modo, chiave); };
  // Wrapped in a lambda because a reset takes no arguments, while setFMarca needs the value to go
  // back to.
  shell::addStateReset([] { elencoProdRFNulli::setFMarca(false); });
  // The market indices, the currencies, the personal indices and the analysis pop-up.
  forms::registerForm("visualizzaIndici", [] { return new indices::visualizzaIndici; });
  forms::registerForm("valoriIndici", [] { return new indices::valoriIndici; });
  forms::registerForm("graficoValute", [] { return new indices::graficoValute; });
  forms::registerForm("IndiciPersonali", [] { return new indices::IndiciPersonali; });
  forms::registerForm("AnaProdPOPUP", [] { return new indices::AnaProdPOPUP; });
  shell::addStateReset(indices::resetState);
  // The same reset is attached in two places, the state resets above and this list of the hooks.
  // push_back appends, so running registerForms twice would leave two entries here, whereas the
  // hooks set by assignment would merely be set again.
  shell::hooks().azzeraVarGlobali.push_back(indices::resetState);

  // The administrator panel, the send windows and the hidden maintenance button of the main menu.
  forms::registerForm("Amministratore", [] { return new Amministratore; });
  // InvioProdottiXXX and invioFile have no include bearing their name; their declarations arrive
  // through another of the headers above, which must therefore stay included.
  forms::registerForm("InvioProdottiXXX", [] { return new InvioProdottiXXX; });
  forms::registerForm("InvioDB", [] { return new InvioDB; });
  forms::registerForm("invioFile", [] { return new invioFile; });
  // One hook runs two steps in a fixed order, verificaValoriDal2019 before importaValoriTMP; if
  // the first throws, the import does not start.
  shell::hooks().valoriSettimanali = [] {
    verificaValoriDal2019();
    importaValoriTMP();
  };

  // The views of the products held, of the dividends and of the coupon reference rates.
  forms::registerForm("dividendiElabora", [] { return new analysis::dividendiElabora; });
  forms::registerForm("Anaprod", [] { return new analysis::Anaprod; });
  forms::registerForm("IndiciCedole", [] { return new analysis::IndiciCedole; });
}

}  // namespace products
