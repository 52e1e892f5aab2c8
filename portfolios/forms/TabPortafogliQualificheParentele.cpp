/*
 * Assembles a window of two table editors, qualifications and kinships, from the same two helpers.
 * tabella wraps a CodiciTitolari in the callbacks through which an editor reads and changes its
 * table, and testi gives that editor its control names and captions. The two halves differ only in
 * the arguments passed in the constructor.
 */
#include "portfolios/forms/TabPortafogliQualificheParentele.h"

#include "portfolios/Tabelle.h"
#include "shell/Sequenza.h"

namespace portfolios {

namespace {
// Used both as the title of the window and in the texts of each half.
const QString kTitolo = "Tabelle Qualifiche e Parentele Nominativi Portafoglio";

// A code a holder carries is refused with the table's singular ("Qualifica") named.
forms::DescrTableEditor::Table tabella(CodiciTitolari t, const QString& singolare) {
  // Each callback captures its own copy of t, so it stays valid after this function has returned.
  return {.rows = [t] { return t.elenco(); },
          .insert = [t](const QString& d) -> std::optional<int> { return t.inserisci(d); },
          .exists = [t](int c) { return t.esiste(c); },
          .modify = [t](int c, const QString& d) { t.modifica(c, d); },
          .refusal =
              [t, singolare](int c, const QString& d) {
                // An empty text lets the deletion go on; any other text is the reason for refusing
                // it.
                if (!t.inUso(c)) return QString();
                return "Esistono uno o più record nominativi del Portafoglio che utilizzano la " + singolare + " \"" +
                       d + "\"!!!\nCancellazione non possibile!";
              },
          .remove = [t](int c) { t.cancella(c); },
          .storeOrder = shell::ordineDigitato({t.tabella(), t.colonna()})};
}

// The texts of a half with its own control names.
forms::DescrTableEditor::Texts testi(const QString& nome, const QString& cornice, const QString& griglia,
                                    const QString& conteggio, const QString& descrizione, const QString& codice,
                                    const QString& modo, const QString& lista, const QString& salva,
                                    const QString& singolare, const QString& su) {
  // Starts from the standard texts of a half, so whatever is not assigned below keeps its default.
  // The parameters are all strings: two arguments in the wrong order would still compile and give
  // controls the wrong names.
  forms::DescrTableEditor::Texts t = forms::DescrTableEditor::halfTexts(nome, kTitolo, singolare, su);
  t.grid = griglia;
  t.count = conteggio;
  t.description = descrizione;
  t.code = codice;
  t.modes = modo;
  t.list = lista;
  t.store = salva;
  t.frame = cornice;
  return t;
}
}  // namespace

TabPortafogliQualificheParentele::TabPortafogliQualificheParentele(QWidget* parent)
    : TwinTableWindow("TabPortafogliQualificheParentele", kTitolo, {}, parent) {
  // The control names of the two halves must differ, since both live in one window. The singular
  // is given twice for each half, once for the refusal and once for the texts, and the two should
  // agree.
  setHalves(new forms::DescrTableEditor(
                tabella(CodiciTitolari::qualifiche(), "Qualifica"),
                testi("Qualifiche", "Tabella Qualifiche Nominativi Portafoglio", "gridQualifiche", "nureQualifiche",
                      "descrQualifica", "codTipoQualificaPort", "inmodQualifica", "ricQualifica", "modifiQualifica",
                      "Qualifica", "su tabella"),
                this),
            new forms::DescrTableEditor(tabella(CodiciTitolari::parentele(), "Parentela"),
                                        testi("Parentele", "Tabella Parentele Nominativi Portafoglio", "Grid1", "nure",
                                              "descr", "codTipoDoc", "inmod", "ric", "modifi", "Parentela", "in tabella"),
                                        this));
}

}  // namespace portfolios
