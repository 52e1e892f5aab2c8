/*
 * Lists, files and removes the contract documents of a mandate and moves the mandate's state with
 * them. Whether the mandatory set is complete is asked of mandates::controllaDocumentiObbligatori,
 * whose per-model counts also decide what the lists show and whether a removal breaks the set.
 * Filing goes through archivia(), with the state step handed over as a callback. Removal takes two
 * calls: rimozioneDeclassa while the row still exists, then cancellaContratto with its answer.
 */
#include "documents/Contratti.h"

#include <QFile>
#include <QFileInfo>

#include "mandates/DocumentiObbligatori.h"
#include "mandates/Incarichi.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"

namespace documents {
namespace {

db::Connection principale() { return db::Connection(shell::cnDbBrixo); }

// Every mandatory model, in the completeness check's order.
std::vector<mandates::ModelloContratto> modelli() {
  std::vector<mandates::ModelloContratto> m;
  for (const db::Row& r : principale().query(
           "SELECT * FROM ContrattoDoc WHERE TipoDoc IN (1, 2) ORDER BY TipoDoc, Seque")) {
    // Positional initialisation: the values must follow the field order of ModelloContratto, which
    // starts with key, Seque, TipoDoc.
    m.push_back({r.integer("key"), r.integer("Seque"), static_cast<int>(r.integer("TipoDoc")),
                 text::trim(r.text("Descrizione")), static_cast<int>(r.integer("univoco")), text::trim(r.text("path"))});
  }
  return m;
}

// The cell order is the grid's, not the struct's: tipoDoc comes before key here.
QStringList celle(int n, const mandates::ModelloContratto& m) {
  return {QString::number(n),           QString::number(m.tipoDoc), QString::number(m.key),
          QString::number(m.seque),     m.descrizione,              QString::number(m.univoco),
          m.path};
}

}  // namespace

QString codiceIncarico(qint64 keyIncarico) { return "I" + text::zeroPad(keyIncarico, 5); }

ModelliIncarico modelliObbligatori(qint64 keyIncarico, bool tutti) {
  ModelliIncarico esito;
  const mandates::DocumentiObbligatori check = mandates::controllaDocumentiObbligatori(keyIncarico);
  esito.completo = check.docObbligatoriCompleti;
  std::vector<qint64> compilati;
  for (const auto& d : check.docObbligatori)
    if (d.depositati > 0) compilati.push_back(d.key);
  for (const auto& m : modelli()) {
    // compilati holds the models with at least one document filed, so with `tutti` false these are
    // skipped.
    if (!tutti && std::find(compilati.begin(), compilati.end(), m.key) != compilati.end()) continue;
    // The number comes from the rows already kept, so skipped models leave no gaps: with the
    // second of three models filed, the list shows the first as 1 and the third as 2.
    esito.righe.push_back(celle(static_cast<int>(esito.righe.size()) + 1, m));
  }
  return esito;
}

std::vector<Documento> documentiContratto(qint64 keyIncarico, int limite) {
  // Sorting prodoc as text gives numeric order because the numbers are padded to five digits. A
  // `limite` of 50 reads up to 51 rows, and the 51st tells the caller that there are more.
  return documentiDove("keyIncarico = ? AND keyDocContratto <> 0 ORDER BY prodoc LIMIT ?", {keyIncarico, limite + 1});
}

std::optional<Documento> documentoModello(qint64 keyModello, qint64 keyIncarico) {
  auto d = documentiDove("keyDocContratto = ? AND keyIncarico = ? LIMIT 1", {keyModello, keyIncarico});
  if (d.empty()) return std::nullopt;
  return d.front();
}

EsitoContratto archiviaContratto(const ArchiviazioneContratto& a) {
  EsitoContratto esito;
  Archiviazione ar;
  ar.cnom = codiceIncarico(a.keyIncarico);
  ar.titolo = a.titolo;
  ar.sorgente = a.sorgente;
  ar.data = a.oggi;
  ar.keyDocContratto = a.keyModello;
  if (!a.sostituito.isEmpty()) {
    // "00003" becomes 3, and archivia() then overwrites that row instead of taking a new number.
    // In the other branch `numero` stays 0, which is what lets numeraPerIncarico take effect.
    ar.numero = static_cast<int>(text::val(a.sostituito));
    ar.sostituisci = true;
  } else {
    ar.numeraPerIncarico = a.keyIncarico;
  }
  // Captures by reference, so it may only run while archivia() is executing below. It does nothing
  // unless the set is complete and the mandate is in state 4; a mandate already in state 1 keeps
  // its code when a document is replaced.
  ar.nellaTransazione = [&](const db::Connection& cn) {
    if (!mandates::controllaDocumentiObbligatori(a.keyIncarico).docObbligatoriCompleti) return;
    const auto r = cn.first("SELECT dataApertura FROM Incarichi WHERE key = ? AND codStato = 4", {a.keyIncarico});
    if (!r) return;
    const QString codice = mandates::nuovoCodiceIncarico(text::fromIso(r->text("dataApertura")));
    // The refusal is thrown as a db::Error, so the document just written is rolled back together
    // with the code.
    if (mandates::codiceIncaricoInUso(cn, codice, a.keyIncarico))
      db::refuse("Il codice " + codice + " è già di un altro incarico: nessun codice assegnato.");
    cn.update("Incarichi", {{"codice", codice}, {"dataStato", a.oggi}, {"codStato", 1}}, "key = ?", {a.keyIncarico});
    esito.codiceAssegnato = codice;
  };
  esito.archiviazione = archivia(ar);
  // The callback may have set a code before the filing failed at a later step; that code was
  // rolled back and must not be reported.
  if (esito.archiviazione.stato != EsitoArchiviazione::Archiviato) esito.codiceAssegnato.clear();
  return esito;
}

// Has to be asked before the removal, since it reads the row and counts its document among those
// filed. A set that is already incomplete cannot be broken further and gives false.
bool rimozioneDeclassa(qint64 keyIncarico, const QString& cnom, const QString& prodoc) {
  const mandates::DocumentiObbligatori check = mandates::controllaDocumentiObbligatori(keyIncarico);
  if (!check.docObbligatoriCompleti) return false;
  const auto r = principale().first("SELECT keyDocContratto FROM Documenti WHERE cnom = ? AND prodoc = ?",
                                    {text::trim(cnom), text::trim(prodoc)});
  if (!r) return false;
  const qint64 modello = r->integer("keyDocContratto");
  for (const auto& d : check.docObbligatori)
    if (d.key == modello) return d.depositati <= 1;  // its only document: the set breaks
  return false;  // a model of kinds 3 and 4, or an attachment
}

// `declassa` is taken as given and not worked out again here. The file goes before the row: if the
// database then fails, the row remains, and a second call finds no file, notes error 53 and still
// deletes the row.
EsitoCancellazione cancellaContratto(qint64 keyIncarico, const QString& cnom, const QString& prodoc,
                                     const QString& exten, bool declassa, const QDate& oggi) {
  EsitoCancellazione esito;
  const QString percorso = percorsoArchiviato(cnom, prodoc, exten);
  if (percorso.isEmpty()) return {false, messaggioPercorsoNonValido(cnom, prodoc, exten), 0};
  const QFileInfo info(percorso);
  if (info.exists() || info.isSymLink()) {
    // Returns before the transaction opens, so the row and the mandate's state stay as they were.
    if (!QFile::remove(percorso)) return {false, "Errore nr. 70 Autorizzazione negata", 0};
  } else {
    esito.messaggio = "Errore nr. 53 File non trovato";
  }
  db::Connection cn = principale();
  db::Transaction tx(cn);
  esito.righe =
      cn.exec("DELETE FROM Documenti WHERE cnom = ? AND prodoc = ?", {text::trim(cnom), text::trim(prodoc)});
  if (declassa)
    cn.update("Incarichi", {{"codice", QString()}, {"dataStato", oggi}, {"codStato", 4}}, "key = ?", {keyIncarico});
  tx.commit();
  return esito;
}

}  // namespace documents
