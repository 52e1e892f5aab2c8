/*
 * Keeps the choices of the "Vai a" popup in one table, finds a view's name in it, and opens the
 * popup for a portfolio. Windows are reached through text names alone, which the compiler cannot
 * check, so cuciture lists the names that must exist on each side. A window or member renamed
 * elsewhere has to be renamed here too.
 */
#include "portfolios/Navigazione.h"

namespace portfolios {

const std::vector<VoceVaiA>& vociVaiA() {
  // Built at the first call and kept for the whole run, so the returned reference stays good. A
  // row's place is not its index: index 5 stands second, so rows are looked up by `indice`.
  static const std::vector<VoceVaiA> v = {
      {1, "Anagrafica Portafogli", "Portafo"},
      {5, "Inserimento Movimenti Portafogli", "movBan"},
      {2, "Rendimento Globale", "Deptito"},
      {3, "Composizione e Rendimento Prodotti", "Ricporta"},
      {10, "Performace Prodotti", "AnalisiPerformance"},
      {4, "Acquisti e Vendite Prodotti", "MovProd"},
      {7, "Piani di Accumulo", "pac"},
      {8, "Scadenzario", "Scadenziario"},
      {9, "Asset Allocation", "AssetAllocation"},
      {6, "Annulla", ""},
  };
  return v;
}

QString vistaVaiA(const QString& numero) {
  // The index is turned into text, not the text into a number, which is why a leading zero finds
  // nothing. "6" does find its row, whose view is empty, so the caller sees the same as for an
  // unknown number.
  for (const VoceVaiA& v : vociVaiA())
    if (numero == QString::number(v.indice)) return QString::fromLatin1(v.vista);
  return QString();
}

void mostraVaiA(const QString& numero, const QString& codPort) {
  QWidget* popup = forms::load("scepop");
  if (!popup) return;
  // Number and code are written before the popup is shown and activated, so both are in place when
  // Form_Activate runs.
  forms::call(popup, "setTag", {numero});
  forms::setControlText(popup, "numero", codPort);
  forms::show("scepop");
  forms::call(popup, "Form_Activate");  // shown again while open: the title of the new code
}

std::vector<forms::Seam> cuciture() {
  // Each row gives the side that uses the name, the window and the member. Rows with `true` are
  // members called, as mostraVaiA does with setTag and Form_Activate; `numero`, without it, is a
  // box it writes.
  std::vector<forms::Seam> t = {
      // The portfolio views and the other callers of the picker and the popup.
      {"viste del portafoglio", "Listban", "Bancapar"},
      {"viste del portafoglio", "scepop", "numero"},
      {"viste del portafoglio", "scepop", "setTag", true, 1},
      {"viste del portafoglio", "scepop", "Form_Activate", true},
      // The popup's choices.
      {"scepop", "Portafo", "SSCodPort"},
      {"scepop", "Portafo", "RicercaCod", true},
      {"scepop", "Ricporta", "codporta"},
      {"scepop", "Ricporta", "Bancapar"},
      {"scepop", "Ricporta", "Command5_Click", true},
      {"scepop", "AnalisiPerformance", "codporta"},
      {"scepop", "AnalisiPerformance", "Bancapar"},
      {"scepop", "AnalisiPerformance", "Command5_Click", true},
      {"scepop", "pac", "codPort"},
      {"scepop", "pac", "txtPortafoglio"},
      {"scepop", "pac", "mettidati", true},
      {"scepop", "Scadenziario", "codporta"},
      {"scepop", "Scadenziario", "txtPortafoglio"},
      {"scepop", "Scadenziario", "dtpDataDA"},
      {"scepop", "Scadenziario", "mettiMov", true},
      {"scepop", "AssetAllocation", "codporta"},
      {"scepop", "AssetAllocation", "txtPortafoglio"},
      {"scepop", "AssetAllocation", "Command5_Click", true},
      // The portfolio card's pickers and dialogs.
      {"Portafo", "scepop", "numero"},
      {"Portafo", "SelQualifica", "old"},
      {"Portafo", "SelParentela", "old"},
      {"Portafo", "Calenda", "cale"},
      {"Portafo", "Riccomu", "listanom"},
      {"Portafo", "copiaPortafogli", "txtcodport"},
      {"Portafo", "copiaPortafogli", "txtTitolo"},
      {"Portafo", "copiaPortafogli", "lblAvviso"},
      {"Portafo", "copiaPortafogli", "lblAvviso2"},
      {"Portafo", "portafoCancella", "txtcodport"},
      {"Portafo", "portafoCancella", "lblAvviso"},
      {"Portafo", "Allegati", "nunome"},
      {"Portafo", "Allegati", "propri"},
      {"Portafo", "Allegati", "cnom"},
      {"Portafo", "infoIncarico", "SSCodIncarico"},
      {"Portafo", "infoIncarico", "fraInfo"},
      {"Portafo", "infoIncarico", "caricaDati", true},
      {"Portafo", "ListInca", "txtIncarico"},
      {"Portafo", "ListInca", "SSC_RicercaCod_Click", true},
  };
  return t;
}

}  // namespace portfolios
