#include "clients/lists/Etichette.h"

#include <algorithm>
#include <unordered_map>

#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"

namespace clients::lists {

Etichetta righeEtichetta(const NomeEtichetta& n) {
  Etichetta e;
  e[0] = n.nodi == "D" ? QString("Spett.le") : "Egr. " + n.profrid;
  if (n.nodi == "D") e[1] = text::left(text::trim(n.cog) + " " + n.nom, 40);
  else e[1] = text::left(text::trim(text::left(n.nom, 16)) + " " + text::left(n.cog, 18), 40);
  e[2] = n.indi.isEmpty() ? QString(" ") : text::left(n.indi, 40);
  QString r = " ";
  if (!n.cap.isEmpty()) r = n.cap + " - ";
  if (!n.citta.isEmpty()) r += text::trim(n.citta);
  if (!n.prov.isEmpty()) r += " (" + text::trim(n.prov) + ")";
  e[3] = text::left(r, 40);
  return e;
}

Etichetta righeIndirizzoAlternativo(const std::array<QVariant, 4>& righe) {
  Etichetta e;
  for (size_t i = 0; i < 4; ++i) {
    if (righe[i].isNull()) continue;
    const QString t = righe[i].toString();
    e[i] = text::trim(t).isEmpty() ? QString(" ") : t;
  }
  return e;
}

std::vector<RigaEtiche> righeEtiche(const std::vector<Etichetta>& etichette) {
  const Etichetta vuota{" ", " ", " ", " "};
  std::vector<RigaEtiche> out;
  RigaEtiche riga;
  riga.posti.fill(vuota);
  size_t posto = 0;
  for (const Etichetta& e : etichette) {
    riga.posti[posto++] = e;
    if (posto == 3) {
      riga.nuri = static_cast<qint64>(out.size()) + 1;
      out.push_back(riga);
      riga.posti.fill(vuota);
      posto = 0;
    }
  }
  if (posto > 0) {
    riga.nuri = static_cast<qint64>(out.size()) + 1;
    out.push_back(riga);
  }
  RigaEtiche chiusura;
  chiusura.nuri = static_cast<qint64>(out.size()) + 1;
  chiusura.chiusura = true;
  out.push_back(chiusura);
  return out;
}

namespace {

// The rows of `sql` (whose condition ends with "IN (") for the codes, by the code in their first
// column. The codes are bound as one list (a JSON array read by json_each), not one parameter
// each: a statement of many parameters costs SQLite a look-up of each one's name.
std::unordered_map<qint64, db::Row> righePerCodice(const db::Connection& cn, const QString& sql,
                                                  const std::vector<qint64>& codici) {
  QString lista = "[";
  for (size_t i = 0; i < codici.size(); ++i) {
    if (i > 0) lista += ',';
    lista += QString::number(codici[i]);
  }
  lista += ']';
  std::unordered_map<qint64, db::Row> out;
  for (db::Row& r : cn.query(sql + "SELECT value FROM json_each(?))", {lista}))
    out.emplace(r.value(0).toLongLong(), std::move(r));
  return out;
}

}  // namespace

EtichetteComposte componiEtichette(const std::vector<qint64>& codici) {
  const db::Connection cn(shell::cnDbBrixo);
  // The alternative addresses and the names of the codes, read at once; a profession without its
  // row leaves the form of address without a title.
  // The columns are read by their place in the statements.
  const auto alternativi = righePerCodice(
      cn, "SELECT codnom, rig1, rig2, rig3, rig4 FROM nomiindr WHERE tipoind = 'I' AND codnom IN (", codici);
  const auto nomi = righePerCodice(cn,
                                   "SELECT n.cnom, n.nodi, n.cog, n.nom, n.indi, n.cap, n.citta, n.prov, p.Profrid "
                                   "FROM nomi n LEFT JOIN professioni p ON p.codpro = n.prof WHERE n.cnom IN (",
                                   codici);
  EtichetteComposte out;
  out.etichette.reserve(codici.size());
  for (qint64 codice : codici) {
    if (const auto alt = alternativi.find(codice); alt != alternativi.end()) {
      const db::Row& r = alt->second;
      out.etichette.push_back(righeIndirizzoAlternativo({r.value(1), r.value(2), r.value(3), r.value(4)}));
      continue;
    }
    const auto nome = nomi.find(codice);
    if (nome == nomi.end()) {
      out.mancante = codice;
      return out;
    }
    const db::Row& r = nome->second;
    out.etichette.push_back(righeEtichetta({r.text(1), r.text(2), r.text(3), r.text(4), r.text(5), r.text(6),
                                            r.text(7), r.text(8)}));
  }
  return out;
}

void scriviEtiche(const EtichetteComposte& composte) {
  std::vector<RigaEtiche> righe = righeEtiche(composte.etichette);
  if (composte.mancante) {
    // Only the rows of three already complete when the missing name was met.
    righe.resize(composte.etichette.size() / 3);
  }
  const db::Connection cn(shell::cnRapp2000);
  db::Transaction tx(cn);
  cn.exec("DELETE FROM etiche");
  const QString sql =
      "INSERT INTO etiche (nuri, riga11, riga12, riga13, riga21, riga22, riga23, riga31, riga32, riga33, riga41, "
      "riga42, riga43) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
  for (const RigaEtiche& r : righe) {
    QVariantList v{r.nuri};
    for (size_t linea = 0; linea < 4; ++linea)
      for (size_t posto = 0; posto < 3; ++posto) v << (r.chiusura ? QVariant() : QVariant(r.posti[posto][linea]));
    cn.exec(sql, v);
  }
  tx.commit();
}

void pulieti() { db::Connection(shell::cnRapp2000).exec("DELETE FROM etiche"); }
void puliinnomi() { db::Connection(shell::cnRapp2000).exec("DELETE FROM innomi"); }

}  // namespace clients::lists
