/*
 * Searches a database, opened read-only, for the first expected table that lacks one of its listed
 * indexes. A fixed list drives one search loop shared by two entry points: one takes a file and
 * returns the table's name, the other takes the work copy and turns the result into a verdict and
 * two fields of the backup state. Failures of the index queries travel as a private exception
 * type, so each entry point can tell them from a missing table or a file that does not open.
 */
#include "backup/ControlloIndici.h"

#include "backup/Copie.h"
#include "backup/State.h"
#include "platform/ui/Ui.h"
#include "shell/Program.h"

namespace backup {

const std::vector<IndiciAttesi>& indiciAttesi() {
  static const std::vector<IndiciAttesi> t = {
      {"agenda", {"codattivita", "codnome", "primarykey", "respo", "tipoatt"}},
      {"Asset", {"primarykey"}},
      {"AssetElementi", {"primarykey"}},
      {"attivita", {"codnome", "codattivita", "respo", "TipoAtt"}},
      {"attivitacod", {"primarykey"}},
      {"attper", {"cod"}},
      {"cartelledoc", {"idcod"}},
      {"chiavi", {"chiave"}},
      {"comuni", {"codcomu"}},
      {"documenti", {"cnom", "inddoc"}},
      {"infoTlxMot", {"key"}},
      {"movimenti", {"codport", "primarykey"}},
      {"Nomi", {"cnomID", "cogID"}},
      {"nomiagg", {"codagg"}},
      {"nomiindr", {"codindir"}},
      {"parentele", {"idcod"}},
      {"Portafogli", {"codPort", "titoloPort"}},
      {"portNom", {"cnom", "codPort"}},
      {"prodotti", {"categoria", "gestore", "primarykey"}},
      {"prodottimovimenti", {"codport", "codprod", "primarykey"}},
      {"professioni", {"primarykey", "prof", "profrid"}},
      {"profili", {"key"}},
      {"qualifiche", {"idcod"}},
      {"tipoattivita", {"primarykey"}},
      {"ufficio", {"idcod"}},
      {"valoriprodpers", {"key"}},
  };
  return t;
}

namespace {

// What reading a table's indexes failed on, told apart from the failures that reach the caller.
struct ErroreIndici {
  db::Error errore;
};

bool haIndice(const db::Connection& cn, const QString& tabella, const QString& indice) {
  try {
    if (cn.scalar("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = ? COLLATE NOCASE AND "
                  "name = ? COLLATE NOCASE",
                  {tabella, tabella + "_" + indice})
            .toInt() > 0)
      return true;
    return indice.compare("primarykey", Qt::CaseInsensitive) == 0 &&
           cn.scalar("SELECT COUNT(*) FROM pragma_table_info(?) WHERE pk > 0", {tabella}).toInt() > 0;
  } catch (const db::Error& e) {
    throw ErroreIndici{e};
  }
}

QString cercaTabellaSenzaIndice(const db::Connection& cn, QString* inControllo) {
  for (const IndiciAttesi& t : indiciAttesi()) {
    // Set before the table is looked up, so the caller still has the name when the throw below
    // leaves the function.
    if (inControllo) *inControllo = t.tabella;
    if (!cn.tableExists(t.tabella))
      throw db::Error(db::err::kTableNotFound,
                      QString("Impossibile trovare la tabella o la query di input '%1'.").arg(t.tabella));
    for (const QString& indice : t.indici)
      if (!haIndice(cn, t.tabella, indice)) return t.tabella;
  }
  return QString();
}

}  // namespace

QString tabellaSenzaIndice(const QString& file, QString* inControllo) {
  Connessione c("indici", file, true);
  try {
    return cercaTabellaSenzaIndice(c.cn(), inControllo);
  } catch (const ErroreIndici& e) {
    // Unwrapped here, so callers of this function have only db::Error to catch.
    throw e.errore;
  }
}

Verdetto contrindi() {
  BackupState& b = state();
  // Cleared before the copy is opened: a failure leaves 0 here too, so only the returned verdict
  // tells a passed check from one that did not finish.
  b.perditaRecord = 0;
  Connessione c("indici", copiaLavoro(), true);
  try {
    if (cercaTabellaSenzaIndice(c.cn(), &b.tabellaInControllo).isEmpty()) return Verdetto::Superato;
    b.perditaRecord = 1;
    return Verdetto::Perdita;
  } catch (const ErroreIndici& e) {
    ui::msgBox("Ricerca indici : " + QString::number(e.errore.number()) + e.errore.description());
    shell::endProgram();
    return Verdetto::Terminato;
  }
}

}  // namespace backup
