/*
 * Prepares the cash movements for printing: it words the two headings and replaces the contents of
 * the staging table. The headings are plain text functions whose results the caller passes on to
 * the write, which copies them and the totals into each row.
 */
#include "movements/StampaCassa.h"

#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"

namespace movements {

QString testataStampaCassa(bool portafoglio, const QString& titolo, const QString& stato) {
  if (!portafoglio) return "Movimenti finanziari di tutti i portafogli";
  return "Movimenti finanziari per: \"" + titolo + "\" - \"" + stato + "\"";
}

QString intestazioneStampaCassa(bool ultimi, const QString& numero, const QDate& prima, const QDate& ultima,
                                bool discendente) {
  if (ultimi) return "Ultimi " + numero + " movimenti finanziari";
  // In a descending list the first row is the latest: from 20/03 down to 05/01 the two are
  // swapped, so the text still runs from the earlier date to the later.
  const QDate da = discendente ? ultima : prima;
  const QDate a = discendente ? prima : ultima;
  if (da != a) return "Movimenti finanziari da " + text::toDisplay(da) + " a " + text::toDisplay(a);
  return "Movimenti finanziari al " + text::toDisplay(a);
}

void scriviStampaCassa(const QString& testata, const QString& intestazione, const std::vector<RigaCassa>& righe,
                       const TotaliStampaCassa& t, const QString& pathLogo) {
  const db::Connection cn(shell::cnRapp2000);
  // Covers the DELETE as well: an insert that throws leaves before the commit, and the previous
  // rows stay.
  db::Transaction tx(cn);
  cn.exec("DELETE FROM movban");
  for (const RigaCassa& r : righe)
    cn.exec("INSERT INTO movban (portafoglioTestata, intestazioneRicerca, dataOper, impUscita, impEntrata, descrizione, "
            "portDettaglio, statoPortDettaglio, saldoProg, NrUscite, impTotUscite, impTotEntrate, NrEntrate, impTotali, "
            "NrTotali, pathLogo) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {testata, intestazione, text::toDisplay(r.datope), r.uscita(), r.entrata(), r.descri, r.portafoglio,
             r.statoPortafoglio, text::roundHalfAwayFromZero(r.saldoProg, 2), t.nrUscite, t.uscite, t.entrate,
             t.nrEntrate, t.saldo, t.nrTotali, pathLogo});
  tx.commit();
}

// With no movements the loop inserts nothing, so just the DELETE takes effect and the blank
// headings and zero totals are stored nowhere.
void svuotaStampaCassa() { scriviStampaCassa(QString(), QString(), {}, {}, QString()); }

}  // namespace movements
