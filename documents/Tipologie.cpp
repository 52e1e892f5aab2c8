/*
 * Reads, edits and searches the document types in CartelleDoc. Lists of types come through leggi,
 * which turns rows into TipoDocumento values; inserisciTipo takes its key from nuovaChiaveTipo,
 * and cercaTipiDoc picks its kind of search by the length of the text.
 */
#include "documents/Tipologie.h"

#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"

namespace documents {
namespace {

db::Connection principale() { return db::Connection(shell::cnDbBrixo); }

std::vector<TipoDocumento> leggi(const QString& sql, const QVariantList& p = {}) {
  std::vector<TipoDocumento> tipi;
  principale().forEach(sql, p, [&](const db::Row& r) {
    tipi.push_back({r.integer("Keycartella"), r.text("descartella")});
    return true;
  });
  return tipi;
}

}  // namespace

std::vector<TipoDocumento> caricaTipi() { return leggi("SELECT * FROM CartelleDoc ORDER BY Keycartella"); }

int nuovaChiaveTipo() {
  // Counts from 1 to 150 and takes the smallest number not in the table: keys 1, 2 and 4 give 3.
  // Null keys are filtered out because NOT IN over a list holding a null is never true. With no
  // number left min() is null, which becomes 0.
  const QVariant v = principale().scalar(
      "WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM k WHERE n < ?) "
      "SELECT min(n) FROM k WHERE n NOT IN (SELECT Keycartella FROM CartelleDoc WHERE Keycartella IS NOT NULL)",
      {kTipiMassimi});
  return v.isNull() ? 0 : v.toInt();
}

bool inserisciTipo(const QString& descrizione) {
  db::Connection cn = principale();
  db::Transaction tx(cn);
  const int chiave = nuovaChiaveTipo();
  if (chiave == 0) return false;
  cn.insert("CartelleDoc", {{"Keycartella", chiave}, {"descartella", text::trim(descrizione)}});
  tx.commit();
  return true;
}

bool esisteTipo(qint64 chiave) {
  return principale().first("SELECT Keycartella FROM CartelleDoc WHERE Keycartella = ?", {chiave}).has_value();
}

void modificaTipo(qint64 chiave, const QString& descrizione) {
  principale().exec("UPDATE CartelleDoc SET descartella = ? WHERE Keycartella = ?", {text::trim(descrizione), chiave});
}

QStringList documentiDelTipo(qint64 chiave) {
  QStringList titoli;
  // Two titles are enough to tell none, one and several apart.
  for (const db::Row& r : principale().query("SELECT desdoc FROM Documenti WHERE keyTipo = ? LIMIT 2", {chiave}))
    titoli << r.text("desdoc");
  return titoli;
}

void cancellaTipo(qint64 chiave) { principale().exec("DELETE FROM CartelleDoc WHERE Keycartella = ?", {chiave}); }

RicercaTipi cercaTipiDoc(const QString& testo) {
  RicercaTipi r;
  const QString cercato = text::trim(testo);
  // The trimmed length decides: " fa " counts as two characters and takes the prefix search, which
  // then compares the untrimmed text.
  if (cercato.size() >= 3) {
    for (TipoDocumento& t : leggi("SELECT * FROM CartelleDoc ORDER BY descartella"))
      if (text::trim(t.descrizione).contains(cercato, Qt::CaseInsensitive)) r.tipi.push_back(std::move(t));
  } else {
    // "F " compares the first two characters, so it finds "F 24" but not "Fatture".
    r.tipi = leggi(
        "SELECT * FROM CartelleDoc WHERE substr(descartella, 1, ?) = ? COLLATE NOCASE ORDER BY descartella",
        {static_cast<int>(testo.size()), testo});
    // An empty table is reported as NessunoTrovato, not as a missing initial.
    if (r.tipi.empty() && principale().scalar("SELECT count(*) FROM CartelleDoc").toInt() > 0) {
      r.esito = RicercaTipi::NessunaIniziale;
      return r;
    }
  }
  if (r.tipi.empty()) r.esito = RicercaTipi::NessunoTrovato;
  return r;
}

QString messaggioNessunaIniziale(const QString& testo) {
  return "Non esistono Tipologie documento con iniziale ' " + testo + " '";
}

}  // namespace documents
