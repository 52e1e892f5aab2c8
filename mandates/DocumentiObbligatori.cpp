#include "mandates/DocumentiObbligatori.h"

#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"

namespace mandates {

DocumentiObbligatori controllaDocumentiObbligatori(qint64 keyIncarico) {
  MandatesState& s = state();
  s.docObbligatori.clear();
  s.numDocObbligatori = 0;
  s.docObbligatoriCompilati = 0;
  s.ultimoDocObbligatorio = 0;
  s.docObbligatoriCompleti = false;
  DocumentiObbligatori esito;
  for (const db::Row& r : db::Connection(shell::cnDbBrixo)
                              .query("SELECT c.key, c.Descrizione, (SELECT count(*) FROM Documenti d "
                                     "WHERE d.keyIncarico = ? AND d.keyDocContratto = c.key) AS depositati "
                                     "FROM ContrattoDoc c WHERE c.TipoDoc IN (1, 2) ORDER BY c.TipoDoc, c.Seque, c.key",
                                     {keyIncarico})) {
    DocObbligatorio d{r.integer("key"), r.integer("depositati"), r.text("Descrizione")};
    if (d.depositati > 0) ++esito.docObbligatoriCompilati;
    esito.docObbligatori.push_back(d);
  }
  esito.numDocObbligatori = static_cast<int>(esito.docObbligatori.size());
  if (esito.numDocObbligatori > 0) {
    esito.ultimoDocObbligatorio = esito.numDocObbligatori - 1;
    esito.docObbligatoriCompleti = esito.docObbligatoriCompilati >= esito.numDocObbligatori;
  }
  s.docObbligatori = esito.docObbligatori;
  s.numDocObbligatori = esito.numDocObbligatori;
  s.docObbligatoriCompilati = esito.docObbligatoriCompilati;
  s.ultimoDocObbligatorio = esito.ultimoDocObbligatorio;
  s.docObbligatoriCompleti = esito.docObbligatoriCompleti;
  return esito;
}

std::optional<ModelloContratto> leggiDocContratto(qint64 key) {
  MandatesState& s = state();
  s.keyModelloContratto = s.sequeModelloContratto = 0;
  s.tipoDocModelloContratto = s.univocoModelloContratto = 0;
  s.descrModelloContratto.clear();
  s.pathModelloContratto.clear();
  const auto r = db::Connection(shell::cnDbBrixo).first("SELECT * FROM ContrattoDoc WHERE key = ?", {key});
  if (!r) return std::nullopt;
  ModelloContratto m{r->integer("key"),          r->integer("Seque"),
                     static_cast<int>(r->integer("TipoDoc")), text::trim(r->text("Descrizione")),
                     static_cast<int>(r->integer("univoco")), text::trim(r->text("path"))};
  s.keyModelloContratto = m.key;
  s.sequeModelloContratto = m.seque;
  s.tipoDocModelloContratto = m.tipoDoc;
  s.descrModelloContratto = m.descrizione;
  s.univocoModelloContratto = m.univoco;
  s.pathModelloContratto = m.path;
  return m;
}

ProprietarioDocumento decodificaCodiceDocumento(const QString& codice) {
  MandatesState& s = state();
  s.keyNomeDocumento = s.keyPortDocumento = s.keyIncaricoCorrente = s.keyTipoDocumento = 0;
  bool numero = false;
  const qint64 chiave = text::trim(codice.mid(1)).toInt(&numero);
  if (!numero) throw db::Error(13, "Tipo non corrispondente");
  ProprietarioDocumento p;
  const QString lettera = codice.left(1).toUpper();
  if (lettera == "N") s.keyNomeDocumento = p.keyNome = chiave;
  else if (lettera == "P") s.keyPortDocumento = p.keyPort = chiave;
  else if (lettera == "I") s.keyIncaricoCorrente = p.keyIncarico = chiave;
  else if (lettera == "V") s.keyTipoDocumento = p.keyTipo = chiave;
  return p;
}

}  // namespace mandates
