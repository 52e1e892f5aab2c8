/*
 * Reads the office row into the shared state and keeps the contracts-in-PDF switch equal in the
 * `Parametri` row and in memory.
 */
#include "shell/Office.h"

#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/State.h"

namespace shell {

void leggiFlagEdizione() {
  ShellState& s = state();
  s.flagDorasquel.clear();
  auto row = db::Connection(cnDbBrixo).first("SELECT * FROM Accesso WHERE cod = 1");
  if (!row) {
    s.flagDorasquel = "N";
    s.flagEscludiAggQuot = "N";
    impostaContrattiPDF(0);
    return;
  }
  s.flagDorasquel = text::trim(row->text("Dorasquel"));
  // The column may be missing from the table; the flag is then empty, which differs from the "N"
  // set when the row is missing.
  s.flagEscludiAggQuot = row->has("escludiAggQuot") ? text::trim(row->text("escludiAggQuot")) : QString();
  if (s.flagDorasquel.compare("N", Qt::CaseInsensitive) == 0) impostaContrattiPDF(0);
}

void impostaContrattiPDF(int value) {
  db::Connection cn(cnDbBrixo);
  if (cn.first("SELECT * FROM Parametri WHERE cod = 1"))
    cn.exec("UPDATE Parametri SET flagContrattiPDF = ? WHERE cod = 1", {value});
  // Set after the update, so a failed write leaves the copy unchanged.
  state().contrattiInPDF = value;
}

QString nomeStudio() {
  auto row = db::Connection(cnDbBrixo).first("SELECT * FROM Accesso WHERE cod = 1");
  return row ? row->text("nome") : QString("?");
}

}  // namespace shell
