/*
 * Stores and reads back what goes with a registry name beyond its main row, and composes the
 * heading of a letter. Notes are rows of nomiagg told apart by a type letter, while blocks of nine
 * lines are rows of nomiindr with a type of their own. A new name gets its rows through
 * aggiungiDatiNuovoNome on the caller's connection; an existing one goes through
 * memorizzaDatiAggiuntivi, which checks, then inserts, updates or deletes in its own transaction.
 * leggiDatiAggiuntivi turns the same rows back into fields.
 */
#include "clients/DatiAggiuntivi.h"

#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "schema/Schema.h"
#include "shell/Databases.h"

namespace clients {
namespace {

db::Connection cn() { return db::Connection(shell::cnDbBrixo); }

// Pairs a type letter with the member holding its text, so the two storing functions can loop over
// the notes and read the text with d.*n.box.
struct Nota {
  const char* tipo;
  QString DatiAggiuntivi::*box;
};
// The order in which the insertion adds the notes and the save goes through them.
const Nota kNote[] = {{"P", &DatiAggiuntivi::co}, {"A", &DatiAggiuntivi::agg}, {"N", &DatiAggiuntivi::note}};

// Lines are not trimmed here, so a single line of spaces counts as filled and keeps the block.
bool qualcunaPiena(const std::array<QString, 9>& righe) {
  for (const QString& r : righe)
    if (!r.isEmpty()) return true;
  return false;
}

// Index 0 goes to rig1 and index 8 to rig9. `forma` is applied line by line, which lets the
// callers choose how much blank space survives.
void aggiungiRighe(const db::Connection& db, qint64 codice, const char* tipo, const std::array<QString, 9>& righe,
                   QString (*forma)(const QString&)) {
  QVariantMap v{{"codnom", codice}, {"tipoind", tipo}};
  for (int i = 0; i < 9; ++i) v[QString("rig%1").arg(i + 1)] = forma(righe[i]);
  db.insert("nomiindr", v);
}

QString comeDigitata(const QString& s) { return s; }

// A block of lines of a stored name: kept (rewritten with `esistente`, added with `nuova`)
// while a line is not empty, deleted when none is.
void salvaRighe(const db::Connection& db, qint64 codice, const char* tipo, const std::array<QString, 9>& righe,
                QString (*esistente)(const QString&), QString (*nuova)(const QString&)) {
  // Whether the row exists, together with whether a line is filled, picks between deleting,
  // inserting, updating and doing nothing.
  const bool presente = db.first("SELECT codnom FROM nomiindr WHERE codnom = ? AND tipoind = ?", {codice, tipo}).has_value();
  if (!qualcunaPiena(righe)) {
    if (presente) db.exec("DELETE FROM nomiindr WHERE codnom = ? AND tipoind = ?", {codice, tipo});
    return;
  }
  if (!presente) {
    aggiungiRighe(db, codice, tipo, righe, nuova);
    return;
  }
  QVariantMap v;
  for (int i = 0; i < 9; ++i) v[QString("rig%1").arg(i + 1)] = esistente(righe[i]);
  db.update("nomiindr", v, "codnom = ? AND tipoind = ?", {codice, tipo});
}

// An unticked date is stored as the text::noDate() marker, which dataDocumento turns back into "no
// date" when reading.
QVariant dataOVuota(bool spuntata, const QDate& d) { return spuntata ? d : text::noDate(); }

std::optional<QDate> dataDocumento(const db::Row& r, const char* colonna) {
  if (r.isNull(colonna)) return std::nullopt;
  const QDate d = text::fromIso(r.text(colonna));
  // An unreadable date and the marker are both reported as nothing, so the caller has a single
  // case for a missing date.
  if (!d.isValid() || d == text::noDate()) return std::nullopt;
  return d;
}


}  // namespace

// Texts are trimmed before the check, so that blanks around a note do not count towards its
// length. The memorising function calls this before opening its transaction.
void controllaDatiAggiuntivi(const DatiAggiuntivi& d) {
  schema::checkValues(schema::DbFile::Main, "nomiagg",
                      {{"desnota", text::trim(d.co)}, {"autorita", text::trim(d.txtAutoritaEmittente)},
                       {"cittaEmittente", text::trim(d.txtCittaEmissione)}});
  schema::checkValues(schema::DbFile::Main, "nomiagg", {{"desnota", text::trim(d.agg)}});
  schema::checkValues(schema::DbFile::Main, "nomiagg", {{"desnota", text::trim(d.note)}});
  for (const auto* righe : {&d.riga, &d.nome})
    for (int i = 0; i < 9; ++i)
      schema::checkValues(schema::DbFile::Main, "nomiindr", {{QString("rig%1").arg(i + 1), text::rtrim((*righe)[i])}});
}

// Opens no transaction and runs no checks of its own: the rows belong to whatever the caller has
// open on `db`. From the notes only the text is written here, not the authority, town or dates.
void aggiungiDatiNuovoNome(const db::Connection& db, qint64 codice, const DatiAggiuntivi& d) {
  for (const Nota& n : kNote) {
    const QString& testo = d.*n.box;
    if (!testo.isEmpty())
      db.exec("INSERT INTO nomiagg (codnom, tiponota, desnota) VALUES (?, ?, ?)", {codice, n.tipo, text::trim(testo)});
  }
  bool righe = false;
  if (qualcunaPiena(d.riga)) {
    aggiungiRighe(db, codice, "I", d.riga, text::trim);
    righe = true;
  }
  if (qualcunaPiena(d.nome)) {
    aggiungiRighe(db, codice, "N", d.nome, text::trim);
    righe = true;
  }
  // The name's row is touched only when at least one block of lines was added.
  if (righe) db.exec("UPDATE nomi SET indalt = '0' WHERE cnom = ?", {codice});
}

bool documentoSenzaScadenza(const DatiAggiuntivi& d) { return !text::trim(d.note).isEmpty() && !d.chkDataScadenza; }

bool memorizzaDatiAggiuntivi(qint64 codice, const DatiAggiuntivi& d) {
  controllaDatiAggiuntivi(d);
  db::Connection db = cn();
  db::Transaction tx(db);
  // Leaving here gives up the transaction before anything has been written, so a name deleted
  // meanwhile gets no orphan rows.
  if (!db.first("SELECT cnom FROM nomi WHERE cnom = ?", {codice})) return false;
  for (const Nota& n : kNote) {
    const QString testo = text::trim(d.*n.box);
    // An emptied note removes its row, along with the document data kept in the same row.
    if (testo.isEmpty()) {
      db.exec("DELETE FROM nomiagg WHERE codnom = ? AND tiponota = ?", {codice, n.tipo});
      continue;
    }
    const QVariantList documento{testo, text::trim(d.txtAutoritaEmittente), text::trim(d.txtCittaEmissione),
                                 dataOVuota(d.chkDataScadenza, d.dtpDataScadenza),
                                 dataOVuota(d.chkDataEmissione, d.dtpDataEmissione)};
    // The key goes last because its two values are appended after the five document values. Both
    // statements list their parameters in that order, so a column added to one must be added to
    // the other and to `documento`.
    QVariantList chiave{codice, n.tipo};
    if (db.first("SELECT codnom FROM nomiagg WHERE codnom = ? AND tiponota = ?", chiave))
      db.exec("UPDATE nomiagg SET desnota = ?, autorita = ?, cittaEmittente = ?, datascad = ?, dataEmissione = ? "
              "WHERE codnom = ? AND tiponota = ?",
              documento + chiave);
    else
      db.exec("INSERT INTO nomiagg (desnota, autorita, cittaEmittente, datascad, dataEmissione, codnom, tiponota) "
              "VALUES (?, ?, ?, ?, ?, ?, ?)",
              documento + chiave);
  }
  // The address lines keep their leading blanks on a stored row, the notes do not.
  salvaRighe(db, codice, "I", d.riga, text::rtrim, comeDigitata);
  salvaRighe(db, codice, "N", d.nome, text::trim, text::rtrim);
  db.exec("UPDATE nomi SET indalt = '0' WHERE cnom = ?", {codice});
  tx.commit();
  return true;
}

DatiAggiuntiviSalvati leggiDatiAggiuntivi(qint64 codice) {
  DatiAggiuntiviSalvati out;
  db::Connection db = cn();
  std::optional<db::Row> documento[2];  // the "P" row, then the "N" row
  for (const db::Row& r : db.query("SELECT * FROM nomiagg WHERE codnom = ? AND tiponota IN ('A', 'P', 'N')", {codice})) {
    const QString tipo = r.text("tiponota").toUpper();
    const QString testo = r.text("desnota");
    if (tipo == "A") {
      out.agg = testo;
    } else if (tipo == "P") {
      out.co = testo;
      documento[0] = r;
    } else {
      out.note = testo;
      documento[1] = r;
    }
  }
  // The "N" row comes second and assigns all four fields, so when both rows exist its values
  // replace those of the "P" row, even where they are empty.
  for (const auto& r : documento) {
    if (!r) continue;
    out.documento = true;
    out.autorita = r->text("autorita");
    out.cittaEmittente = r->text("cittaEmittente");
    out.datascad = dataDocumento(*r, "datascad");
    out.dataEmissione = dataDocumento(*r, "dataEmissione");
  }
  for (const db::Row& r : db.query("SELECT * FROM nomiindr WHERE codnom = ?", {codice})) {
    const QString tipo = r.text("tipoind").toUpper();
    for (int i = 0; i < 9; ++i) {
      const QString riga = r.text(QString("rig%1").arg(i + 1));
      if (tipo == "I") {
        // Set because the row exists, whatever its lines hold; note9 below does the same for the
        // other block.
        out.indirizzo = true;
        if (!text::trim(riga).isEmpty()) out.riga[i] = riga;
      } else if (tipo == "N") {
        out.note9 = true;
        out.nome[i] = riga;
      }
    }
  }
  return out;
}

std::array<QString, 4> righeIntestazione(const DatiIntestazione& d) {
  const QString cog = db::text(d.cog), nom = db::text(d.nom);
  std::array<QString, 4> r;
  if (d.nodi == "D") {
    r[0] = "Spett.le";
    r[1] = text::trim(cog) + " " + nom;
  } else {
    // Sixteen characters of the name, a space and eighteen of the surname make at most 35, so the
    // final cut to 36 does not shorten this line.
    r[0] = "Egr. " + db::text(d.profrid);
    r[1] = text::trim(text::left(nom, 16)) + " " + text::left(cog, 18);
  }
  const QString indi = db::text(d.indi);
  r[2] = text::trim(indi).isEmpty() ? QString(" ") : indi;
  // Postcode "00100", town "Roma" and province "RM" give "00100 - Roma (RM)". Without a postcode
  // the initial blank stays in front: " Roma (RM)".
  QString luogo = " ";
  if (!text::trim(db::text(d.cap)).isEmpty()) luogo = db::text(d.cap) + " - ";
  if (!text::trim(db::text(d.citta)).isEmpty()) luogo += text::trim(db::text(d.citta));
  if (!text::trim(db::text(d.prov)).isEmpty()) luogo += " (" + text::trim(db::text(d.prov)) + ")";
  r[3] = luogo;
  // Starts at 1, so the salutation in the first line is not cut.
  for (int i = 1; i < 4; ++i) r[i] = text::left(r[i], 36);
  return r;
}

std::optional<std::array<QString, 4>> intestazioneLettera(qint64 codice) {
  // The inner join needs a profession row: a name whose prof has no match in professioni gives
  // nothing, just like an unknown code.
  auto r = cn().first("SELECT n.nodi, n.cog, n.nom, n.indi, n.cap, n.citta, n.prov, p.profrid FROM nomi n "
                      "INNER JOIN professioni p ON p.codpro = n.prof WHERE n.cnom = ?",
                      {codice});
  if (!r) return std::nullopt;
  return righeIntestazione({r->text("nodi"), r->value("cog"), r->value("nom"), r->value("profrid"), r->value("indi"),
                            r->value("cap"), r->value("citta"), r->value("prov")});
}

}  // namespace clients
