/*
 * Checks, reads and writes single rows of `Movimenti`, where the sign of the amount tells money in
 * from money out. The checks come in two forms: `controllaMovimentoCassa` returns a message for
 * the separate out and in figures of an entry, while `controllaValori` throws for the signed
 * record and runs before an insert or a change opens its transaction. A write counts only once
 * `commit` is reached; leaving earlier by return or exception undoes it.
 */
#include "movements/Cassa.h"

#include "engine/Portafoglio.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "schema/Schema.h"
#include "shell/Databases.h"

#include <cmath>

namespace movements {
namespace {

db::Connection principale() { return db::Connection(shell::cnDbBrixo); }

// The values a movement may be stored with, whoever calls (the checks of the entry among them).
void controllaValori(const MovimentoCassa& m) {
  if (m.codport == 0) db::refuse("Nessun portafoglio selezionato");
  if (!m.datope.isValid()) db::refuse("Manca la data del movimento!\r\nMemorizzazione non possibile");
  // This has to be tested on its own: NaN is neither equal to 0 nor greater than 0, so it would
  // pass both amount checks below.
  if (!std::isfinite(m.importo)) db::refuse("Importo non valido");
  if (m.importo == 0) db::refuse("Devi inserire un importo dare o avere");
  // An empty description is how a type outside the known ones shows itself.
  if (engine::descrTipoMovimento(m.tipo).isEmpty()) db::refuse(kTipoCassaNonValido);
  // Zero is already excluded, so the sign decides: 120.50 with type 1 is refused, -120.50 with
  // type 1 passes.
  if (m.importo > 0 && m.tipo != 0) db::refuse("Gli oneri possono essere definiti solamente per importi in uscita");
  schema::checkValues(schema::DbFile::Main, "Movimenti",
                      {{"codport", m.codport}, {"tipo", m.tipo}, {"descri", m.descri}, {"importo", m.importo}});
}

}  // namespace

QString controllaMovimentoCassa(qint64 codPort, double uscita, double entrata, int tipo) {
  if (codPort == 0) return "Nessun portafoglio selezionato";
  if (uscita == 0 && entrata == 0) return "Devi inserire un importo dare o avere";
  if (uscita != 0 && entrata != 0) return "Non possono essere presenti contemporaneamente un importo dare e avere";
  // After the two checks above exactly one figure differs from 0, so an outflow of 0 means that
  // this is an inflow.
  if (uscita == 0 && tipo != 0) return "Gli oneri possono essere definiti solamente per importi in uscita";
  return QString();
}

double importoMovimentoCassa(double uscita, double entrata) { return uscita != 0 ? -uscita : entrata; }

std::optional<MovimentoCassa> leggiMovimentoCassa(qint64 keyMov) {
  const auto r = principale().first("SELECT keyMov, codport, datope, importo, tipo, descri FROM Movimenti WHERE keyMov = ?",
                                    {keyMov});
  if (!r) return std::nullopt;
  MovimentoCassa m;
  m.keyMov = r->integer("keyMov");
  m.codport = r->integer("codport");
  // The date comes back as ISO text and is turned into a QDate, which `modificaMovimentoCassa` can
  // compare directly.
  m.datope = text::fromIso(r->text("datope"));
  m.importo = r->number("importo");
  m.tipo = static_cast<int>(r->integer("tipo"));
  m.descri = r->text("descri");
  return m;
}

qint64 inserisciMovimentoCassa(const MovimentoCassa& m) {
  controllaValori(m);
  const db::Connection cn = principale();
  db::Transaction tx(cn);
  cn.exec("INSERT INTO Movimenti (datope, importo, descri, codport, tipo) VALUES (?, ?, ?, ?, ?)",
          {m.datope, m.importo, m.descri, m.codport, m.tipo});
  // Read on the connection that made the insert, because the last key belongs to that connection.
  const qint64 key = cn.lastInsertId();
  tx.commit();
  return key;
}

EsitoModificaCassa modificaMovimentoCassa(const MovimentoCassa& m, const MovimentoCassa* comeCaricato) {
  controllaValori(m);
  const db::Connection cn = principale();
  db::Transaction tx(cn);
  // Without `comeCaricato`, or with one of another key, the comparison is skipped and the update
  // overwrites whatever is stored. The row is reread after the transaction has begun, since a
  // comparison made earlier would leave a gap in which it could change.
  if (comeCaricato && comeCaricato->keyMov == m.keyMov) {
    const auto ora = leggiMovimentoCassa(m.keyMov);
    if (!ora) return EsitoModificaCassa::Mancante;
    // The amounts are compared exactly, with no tolerance: an untouched row gives the same double
    // at each reading.
    if (ora->codport != comeCaricato->codport || ora->datope != comeCaricato->datope ||
        ora->importo != comeCaricato->importo || ora->tipo != comeCaricato->tipo || ora->descri != comeCaricato->descri)
      return EsitoModificaCassa::CambiatoAltrove;
  }
  const int righe = cn.exec("UPDATE Movimenti SET datope = ?, importo = ?, descri = ?, codport = ?, tipo = ? WHERE keyMov = ?",
                            {m.datope, m.importo, m.descri, m.codport, m.tipo, m.keyMov});
  tx.commit();
  // When no comparison was made, a count of 0 is the only sign that the row no longer exists.
  return righe > 0 ? EsitoModificaCassa::Modificato : EsitoModificaCassa::Mancante;
}

bool cancellaMovimentoCassa(qint64 keyMov) {
  const db::Connection cn = principale();
  db::Transaction tx(cn);
  const int righe = cn.exec("DELETE FROM Movimenti WHERE keyMov = ?", {keyMov});
  tx.commit();
  return righe > 0;
}

}  // namespace movements
