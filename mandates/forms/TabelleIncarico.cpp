/*
 * Binds the mandates' code tables to the general description editor: `tabella` wraps the
 * operations of a TabellaIncarico as callbacks, and the constructors add the texts and the rule
 * that can block a deletion. That rule is a function returning a text: empty lets the deletion go
 * on, anything else is the reason for refusing it. Both windows hand `tornaAlleTabelle` to their
 * base as the exit action.
 */
#include "mandates/forms/TabelleIncarico.h"

#include "mandates/TabelleIncarico.h"
#include "platform/forms/Forms.h"
#include "platform/ui/Ui.h"
#include "shell/Sequenza.h"
#include "shell/State.h"

namespace mandates {
namespace {

// The hub comes back when it opened the editor.
void tornaAlleTabelle() {
  // The caller's name is read when the window is left, so `formChiamante` must still hold
  // "TabelleGen" at that moment for the hub to come back.
  if (shell::state().formChiamante == "TabelleGen") forms::show("TabelleGen");
}

// The callbacks capture `t` by value, because the editor calls them long after the constructor's
// local descriptors are gone. A capture by reference would dangle. `storeOrder` gets the same
// table's name, with `key` identifying the row and `Seque` holding its place in the order.
forms::DescrTableEditor::Table tabella(TabellaIncarico t, std::function<QString(int, const QString&)> rifiuto) {
  return {.rows = [t] { return t.elenco(); },
          .insert = [t](const QString& d) { return t.inserisci(d); },
          .exists = [t](int k) { return t.esiste(k); },
          .modify = [t](int k, const QString& d) { t.modifica(k, d); },
          .refusal = std::move(rifiuto),
          .remove = [t](int k) { t.cancella(k); },
          .storeOrder = shell::ordineDigitato({t.tabella(), "key", "Seque"})};
}

// A qualification or function that a client of a mandate carries is not deleted.
std::function<QString(int, const QString&)> inUso(TabellaIncarico t, const QString& singolare) {
  // The use is counted afresh at each call, so a row put to use while the window is open is still
  // protected. With a count of 2 for a qualification described as "Tutore", the answer quotes
  // "Tutore"; with 0 it is an empty text.
  return [t, singolare](int k, const QString& d) {
    if (t.uso(k).quanti == 0) return QString();
    return "Esistono uno o più record nominativi dell'incarico che utilizzano la " + singolare + " \"" + d +
           "\"!!!\nCancellazione non possibile!";
  };
}

// Used for the window and for both halves, so the functions' half carries this title as well.
const QString kTitoloQualifiche = "Tipi Nominativi Incarichi";

forms::DescrTableEditor::Texts testiOggetti() {
  forms::DescrTableEditor::Texts t;
  t.name = "TabIncaOggetto";
  t.window = "Tabella Oggetto Incarichi";
  // The code sits in the second column at width 1: it travels with the row but is practically out
  // of sight.
  t.columns = {{"Nr.", 500}, {"cod", 1}, {"Descrizione", 3500}};
  t.code = "codIncaOggetto";
  t.inserted = "Inserito nuovo record";
  t.modified = "Eseguita modifica";
  t.onlyRow = "Deve essere presente almeno un Oggetto incarico!";
  t.question = "Vuoi veramente cancellare: ";
  t.withCode = "Vuoi veramente cancellare l'oggetto con codice ";
  t.refusalIcon = ui::vbCritical;
  t.reloadAfterRefusal = true;
  t.exitTip = "Rientra in Tabelle Generali";
  return t;
}

}  // namespace

TabIncaOggetto::TabIncaOggetto()
    : DescrTableEditor(tabella(TabellaIncarico::oggetti(),
                               [](int k, const QString&) {
                                 // The count and the title come from one reading, so they belong
                                 // together. One mandate using the object is named by its title,
                                 // two or more get the general sentence, and none gives the empty
                                 // text that permits the deletion.
                                 const TabellaIncarico::Uso u = TabellaIncarico::oggetti().uso(k);
                                 if (u.quanti == 1)
                                   return "Cancellazione non possibile! Oggetto presente per l'incarico : " + u.titolo;
                                 if (u.quanti > 1)
                                   return QString("Cancellazione non possibile. Oggetto incarico presente in più "
                                                  "portafogli!");
                                 return QString();
                               }),
                       testiOggetti(), nullptr, tornaAlleTabelle) {}

TabIncaricoQualificheFunzioni::TabIncaricoQualificheFunzioni(QWidget* parent)
    : TwinTableWindow("TabIncaricoQualificheFunzioni", kTitoloQualifiche, tornaAlleTabelle, parent) {
  // `halfTexts` supplies the common texts, and the lines below replace the control names for this
  // half. Both halves live in one window, so they need different names to be told apart; the
  // functions' half keeps the common names and changes only its frame.
  forms::DescrTableEditor::Texts q = forms::DescrTableEditor::halfTexts("Qualifiche", kTitoloQualifiche, "Qualifica", "su tabella");
  q.grid = "gridQualifiche";
  q.count = "nureQualifiche";
  q.description = "descrQualifica";
  q.code = "codTipoQualificaInca";
  q.modes = "inmodQualifica";
  q.list = "ricQualifica";
  q.store = "modifiQualifica";
  q.frame = "Tabella Qualifiche Nominativi Incarico";
  forms::DescrTableEditor::Texts f = forms::DescrTableEditor::halfTexts("Funzioni", kTitoloQualifiche, "Funzione", "in tabella");
  f.frame = "Tabella Funzioni Nominativi Incarico";
  const TabellaIncarico qualifiche = TabellaIncarico::qualifiche(), funzioni = TabellaIncarico::funzioni();
  // Each half has the window as its parent and is destroyed with it. Neither is given an exit
  // action, since the way back to the hub was handed to the window itself.
  setHalves(new forms::DescrTableEditor(tabella(qualifiche, inUso(qualifiche, "Qualifica")), q, this),
            new forms::DescrTableEditor(tabella(funzioni, inUso(funzioni, "Funzione")), f, this));
}

}  // namespace mandates
