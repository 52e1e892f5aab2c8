/*
 * Counts the records tied to a portfolio in nine tables, and deletes a portfolio with its
 * dependent rows in one transaction. The two functions do not call each other: the deletion looks
 * neither at the counts nor at the portfolio's state, so its caller must have settled both.
 */
#include "portfolios/Cancellazione.h"

#include "platform/db/Db.h"
#include "shell/Databases.h"

namespace portfolios {

const std::array<const char*, 9> Collegati::descrizioni = {
    "Attività", "Agenda", "Documenti", "Movimenti Globali", "Deptito", "Movimenti Prodotti", "Movimenti PcT",
    "Movimenti PAC", "Asset Allocation"};

Collegati contaCollegati(qint64 codPort) {
  const db::Connection cn(shell::cnDbBrixo);
  // The owner code of a portfolio's document: "P" and the code in its last five characters.
  static const char* conteggi[9] = {
      "SELECT COUNT(*) FROM Attivita WHERE CodPorta = ?",
      "SELECT COUNT(*) FROM Agenda WHERE CodPorta = ?",
      "SELECT COUNT(*) FROM Documenti WHERE substr(cnom, 1, 1) = 'P' COLLATE NOCASE "
      "AND CAST(substr(cnom, -5) AS INTEGER) = ?",
      "SELECT COUNT(*) FROM Movimenti WHERE codport = ?",
      "SELECT COUNT(*) FROM Deptito WHERE codport = ?",
      "SELECT COUNT(*) FROM ProdottiMovimenti WHERE codport = ?",
      "SELECT COUNT(*) FROM PCT WHERE codPort = ?",
      "SELECT COUNT(*) FROM pac WHERE codport = ?",
      "SELECT COUNT(*) FROM Asset WHERE codPort = ?"};
  Collegati c;
  // Position i ties each query to righe[i] and descrizioni[i], so the three lists must change
  // together; the first three are the ones bloccanti() adds up.
  for (int i = 0; i < 9; ++i) c.righe[i] = cn.scalar(conteggi[i], {codPort}).toLongLong();
  return c;
}

void cancellaPortafoglio(qint64 codPort) {
  const db::Connection cn(shell::cnDbBrixo);
  db::Transaction tx(cn);
  for (const char* sql : {"DELETE FROM ProdottiMovimenti WHERE codport = ?", "DELETE FROM PCT WHERE codPort = ?",
                          "DELETE FROM pac WHERE codport = ?", "DELETE FROM Movimenti WHERE codport = ?",
                          "DELETE FROM Deptito WHERE codport = ?", "DELETE FROM Asset WHERE codPort = ?",
                          "DELETE FROM AssetElementi WHERE codPort = ?", "DELETE FROM portNom WHERE codPort = ?",
                          "DELETE FROM Portafogli WHERE codPort = ?"})
    cn.exec(sql, {codPort});
  // Must follow the deletion of the portfolio row: with 12 gone, a copy holding flagCopia 12 goes
  // to 0. A link left behind could later name a stranger, since copiaPortafoglio reuses the
  // highest code once it is freed.
  cn.exec("UPDATE Portafogli SET flagCopia = 0 WHERE flagCopia > 0 "
          "AND NOT EXISTS (SELECT 1 FROM Portafogli s WHERE s.codPort = Portafogli.flagCopia)");
  tx.commit();
}

}  // namespace portfolios
