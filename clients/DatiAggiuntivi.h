#pragma once
// The additional data of a name (the window `Aggiunt`): three notes in `nomiagg` ("A" additional
// description, "P" domiciliary, "N" identity document) carrying the rest of the document
// (issue and expiry dates, authority, city), and two blocks of nine lines in `nomiindr` ("I"
// alternative address, "N" notes on the name). A name's `indalt` is "0" once lines were stored
// for it or its additional data were saved.
//
// The letter heading of a name (mettind), four of the nine address lines:
//   person "Mario" "Rossi", profession title "Dott.", Via Roma 1, 00100 Roma (RM)
//     -> "Egr. Dott." | "Mario Rossi" | "Via Roma 1" | "00100 - Roma (RM)"
//   company "Alfa Srl", no postcode        -> "Spett.le" | "Alfa Srl  " | ... | " Milano (MI)"
#include <QDate>
#include <QString>
#include <QVariant>
#include <array>
#include <optional>

#include "platform/db/Db.h"

namespace clients {

// What the window holds, as typed; members named as its controls.
struct DatiAggiuntivi {
  QString co, agg, note;  // "P", "A", "N"
  bool chkDataEmissione = false, chkDataScadenza = false;
  QDate dtpDataEmissione, dtpDataScadenza;
  QString txtAutoritaEmittente, txtCittaEmissione;
  std::array<QString, 9> riga;  // alternative address ("I")
  std::array<QString, 9> nome;  // notes on the name ("N")
};

// Refuses (db::Error with the message to show) a note, authority, city or line longer than its
// column; the savers run it before their transaction.
void controllaDatiAggiuntivi(const DatiAggiuntivi& d);

// Writes the additional data of a name being inserted, inside the caller's transaction: a note
// row for each box not empty as typed (text trimmed, document columns left Null), a line row
// for each block with a line not empty (lines trimmed) and then `indalt` "0" when a line row
// was written.
void aggiungiDatiNuovoNome(const db::Connection& cn, qint64 codice, const DatiAggiuntivi& d);

// Saves the additional data of a stored name, all in one transaction: a note row is kept
// (with the document) while its note is filled and deleted when it is empty; a line block is
// kept while one of its lines is not empty and deleted when none is; `indalt` becomes "0".
// False (nothing written) when the name no longer exists. Throws db::Error; nothing is then
// changed.
bool memorizzaDatiAggiuntivi(qint64 codice, const DatiAggiuntivi& d);

// The guard before saving: an identity document described without an expiry date.
bool documentoSenzaScadenza(const DatiAggiuntivi& d);

// What is stored for a name, as the windows load it.
struct DatiAggiuntiviSalvati {
  std::optional<QString> agg, co, note;  // only the kinds that have a row; Null as ""
  // The document, from the "P" row and then from the "N" row; a date that is Null or the
  // no-date value is nothing.
  bool documento = false;
  QString autorita, cittaEmittente;
  std::optional<QDate> datascad, dataEmissione;
  // The lines of a block that has a row. Address lines that are Null, empty or blank are
  // nothing (the window keeps what it shows); note lines Null are "".
  bool indirizzo = false;
  std::array<std::optional<QString>, 9> riga;
  bool note9 = false;
  std::array<QString, 9> nome;
};
DatiAggiuntiviSalvati leggiDatiAggiuntivi(qint64 codice);

// The registry data the heading is built from.
struct DatiIntestazione {
  QString nodi;
  QVariant cog, nom, profrid, indi, cap, citta, prov;  // Null counts as empty
};
// Lines 1 to 4 of the heading.
std::array<QString, 4> righeIntestazione(const DatiIntestazione& d);
// The heading of a stored name; nothing when the name or its profession has no row.
std::optional<std::array<QString, 4>> intestazioneLettera(qint64 codice);

}  // namespace clients
