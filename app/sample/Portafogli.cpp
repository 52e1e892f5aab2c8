/*
 * Stores banks, portfolios and their holders, one statement a call, through the open connection
 * whose name the object keeps. Banks and portfolios replace a row with the same key, while a
 * holder is a plain insert.
 */
#include "app/sample/Portafogli.h"

#include "platform/db/Db.h"

namespace sample {

Portafogli::Portafogli(QString connection) : name_(std::move(connection)) {}

void Portafogli::banca(const Banca& b) const {
  db::Connection(name_).exec("INSERT OR REPLACE INTO Banche (codBanca, Descr, abi, seque) VALUES (?, ?, ?, ?)",
                             {b.codBanca, b.descr, b.abi, b.seque});
}

void Portafogli::scheda(const Scheda& s) const {
  // The 21 columns take 15 bound values and six literals (three blanks, then 30, '' and 0), so a
  // new column must keep names, marks and values in the same order.
  db::Connection(name_).exec(
      "INSERT OR REPLACE INTO Portafogli (codPort, titoloPort, oggetto, stato, dataStato, datapertura, tipoGestione, "
      "tipologia, consuTitolare, bancaIst, paese, cineur, cin, cab, cc, sede, codcomu, NDG, freqReport, Superpra, "
      "keyIncarico) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ' ', ' ', ' ', ?, ?, ?, ?, ?, 30, '', 0)",
      {s.codPort, s.titoloPort, s.oggetto, s.stato, s.dataStato, s.datapertura, s.tipoGestione, s.tipologia,
       s.consuTitolare, s.bancaIst, s.cab, s.cc, s.sede, s.codcomu, s.NDG});
}

void Portafogli::titolare(const Titolare& t) const {
  db::Connection(name_).exec(
      "INSERT INTO portNom (codPort, cnom, perc, qualifica, parentela, datini, datfin) VALUES (?, ?, ?, ?, ?, ?, ?)",
      {t.codPort, t.cnom, t.perc, t.qualifica, t.parentela, t.datini, t.datfin});
}

}  // namespace sample
