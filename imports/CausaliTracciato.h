#pragma once
// The administrator's collection of movement descriptions: a statement (Temp/importaAltri.txt)
// read once, each movement description that the delivered causal-code table (`causali` of
// Converti.mdb) does not hold added to it with action 0, the holder title, the product line
// and the NDG current when the description is first met. Nothing else is written, and no row
// already there changes.
//
// The statement is read with the statement reader's rules, reduced: line 2 is skipped;
// "Prodotto: 12/FONDO X" sets the product title (nothing is looked up); the first
// "NDG: ... Intestazione: ..." sets NDG and holder title; a line starting with a date is a
// movement, completed by the next line when its last three characters (its end trimmed of
// blanks, tabs and CR) are no currency code ("-" is none); its description is the statement
// reader's ("Tipo Mov.", imports::descrizioneDaRaccogliere). A movement without any number adds
// nothing; every other line (a "Contratto" line too) is passed over.
//   "01/03/2010 01/03/2010 Sottoscrizione 1.000,00 ... EUR" -> "Sottoscrizione"
// A description is added once, in any case of letters, in the order first met.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "imports/Tracciato.h"

namespace imports {

struct CausaleRaccolta {
  QString titoloMovF, titoloPort, titoloProd, ndg;
};

struct RaccoltaCausali {
  std::vector<CausaleRaccolta> causali;  // distinct without regard to case, in order
  std::optional<ErroreLettura> errore;   // the reading stopped: nothing is to be added
};

RaccoltaCausali raccogliCausali(const QStringList& righe, const std::function<bool(const QString&)>& valutaValida);

// The whole step, as the administrator's "Prepara trac. mov. in CONVERTI.MDB" runs it: opens
// Converti.mdb (its own message when it cannot), reads the statement, adds the missing
// descriptions in one transaction, and closes with "operazione completata" or with
// "Errore n. N nell'importazione tracciato" and the cause (nothing added then). Returns the
// number of rows added, -1 on a failure.
int preparaTracciatoMovimenti();

}  // namespace imports
