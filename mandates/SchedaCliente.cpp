/*
 * Builds the rows of the client sheet in two phases: compilaSchedaCliente first gathers the
 * registry record, the activities and the appointments in memory, then replaces the whole content
 * of the staging table. The small formatters turn stored text and dates into what a column shows,
 * and blank or invalid input gives an empty string where nothing can be shown.
 * creaSchedaNominativo hands the filling to shell::stampa as a callback and turns a returned error
 * into a message box and false.
 */
#include "mandates/SchedaCliente.h"

#include <QLocale>
#include <QVariantList>
#include <vector>

#include "mandates/Incarichi.h"
#include "mandates/Lettori.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/Databases.h"
#include "shell/Preview.h"

namespace mandates {

QString notaScheda(const QString& nota) {
  const QString n = text::trim(nota);
  if (n.isEmpty()) return {};
  // remove() works in place and n is const, hence the copy. A note made only of apostrophes still
  // gives the bare "Nota:".
  return "Nota:" + QString(n).remove('\'');
}

QString oraScheda(const QString& ora) {
  const QString t = text::trim(ora);
  if (t.isEmpty()) return {};
  // A time of day, possibly stored with its date before it.
  const QString orario = t.size() > 8 ? t.right(8) : t;
  // Hours and minutes are enough: "2024-04-07 16:05:00" is cut to "16:05:00", then to "16:05".
  // Text that is no time is shortened but kept: "mattina" gives "matti".
  const QTime h = QTime::fromString(orario.left(5), "HH:mm");
  return h.isValid() ? h.toString("HH:mm") : orario.left(5);
}

QString giornoScheda(const QDate& data) {
  return data.isValid() ? QLocale().dayName(data.dayOfWeek(), QLocale::LongFormat) : QString();
}

void compilaSchedaCliente(qint64 cnom) {
  // The main database first: nothing is read while the report database is being written.
  const std::optional<Nominativo> n = leggiNominativo(cnom);
  // A missing registry record does not stop the sheet: the default Nominativo supplies empty
  // values, and the activities and appointments are still listed.
  const Nominativo v = n.value_or(Nominativo{});
  // These twelve values open each row in the order of the first twelve columns of the INSERT
  // below; changing one list means changing the other.
  const QVariantList anagrafica = {cnom,
                                   "Scheda per: " + text::trim(v.cog + " " + v.nom),
                                   v.sesso,
                                   v.indi,
                                   v.cap,
                                   v.citta,
                                   v.codfis,
                                   v.iva,
                                   v.dana,
                                   v.tel,
                                   v.cellulare,
                                   v.email};
  std::vector<QVariantList> righe;
  const db::Connection principale(shell::cnDbBrixo);
  const auto leggi = [&](const QString& sql, const char* tipo, bool appuntamento) {
    principale.forEach(sql, {cnom}, [&](const db::Row& r) {
      QVariantList riga = anagrafica;
      const QDate data = QDate::fromString(r.text("data").left(10), Qt::ISODate);
      // The eight values that complete the row, again in INSERT order. An unreadable date gives an
      // empty weekday, and an appointment has no end time, so it gets the fixed "00.00".
      riga << QString::number(r.integer("CodPorta")) << giornoScheda(data) << text::displayFromIso(r.text("data").left(10))
           << oraScheda(r.text("inizio")) << (appuntamento ? QStringLiteral("00.00") : oraScheda(r.text("fine")))
           << r.text("descr") << notaScheda(r.text("nota")) << QString::fromUtf8(tipo);
      righe.push_back(std::move(riga));
      return true;
    });
  };
  leggi("SELECT CodPorta, data, orainiz AS inizio, orafine AS fine, descr, nota FROM Attivita WHERE codNome = ?",
        "Attività", false);
  leggi("SELECT CodPorta, data, ora AS inizio, '' AS fine, descr, nota FROM Agenda WHERE codNome = ?", "Appuntamenti",
        true);

  const db::Connection rapp(shell::cnRapp2000);
  db::Transaction tx(rapp);
  rapp.exec("DELETE FROM schedaCliente");
  const QString insert =
      "INSERT INTO schedaCliente (codNome, myNome, mySesso, myIndirizzo, myCap, myCitta, myCodfisc, myPartitaiva, "
      "myDatanascita, myTelefono, myCellulare, myEmail, myCodPorta, myGiorno, myData, myOra_iniz, myOra_fine, "
      "myDescr, myNote, Tipo) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
  for (const QVariantList& r : righe) rapp.exec(insert, r);
  tx.commit();
}

bool creaSchedaNominativo(qint64 cnom) {
  const auto errore = shell::stampa("schedaNome", [cnom] { compilaSchedaCliente(cnom); });
  if (!errore) return true;
  ui::msgBox(QString::number(errore->first) + " " + errore->second + "\ngenerato da creaSchedaNominativo x cod " +
             QString::number(cnom));
  return false;
}

void pulisciPortNom() {
  try {
    db::Connection(shell::cnDbBrixo).exec("DELETE FROM portNom WHERE cnom = 0");
  } catch (const db::Error&) {
    // The restore goes on whatever happens here.
  }
}

}  // namespace mandates
