/*
 * Adds search data to the products database, and personal lists to another, already open
 * connection. A Ricerca opens Prodotti.mdb when built and closes it when destroyed; in between,
 * each method runs its statement through the connection's name. The updates only touch products
 * already stored, so the catalogue must be written first.
 */
#include "app/sample/Ricerca.h"

#include <QDir>

#include "platform/db/Db.h"

namespace sample {

Ricerca::Ricerca(const QString& programFolder) : name_("sample-ricerca") {
  db::open(name_, QDir(programFolder).filePath("Prodotti.mdb"));
}

Ricerca::~Ricerca() { db::close(name_); }

void Ricerca::tipoCat(qint64 tipo, qint64 categoria) {
  db::Connection(name_).exec("INSERT INTO TipoCat (keyTipo, keyCategoria) VALUES (?, ?)", {tipo, categoria});
}
void Ricerca::tipoGest(qint64 tipo, qint64 gestore) {
  db::Connection(name_).exec("INSERT INTO TipoGest (keyTipo, keyGestore) VALUES (?, ?)", {tipo, gestore});
}
void Ricerca::gestCat(qint64 gestore, qint64 categoria) {
  db::Connection(name_).exec("INSERT INTO GestCat (keyGestore, keyCategoria) VALUES (?, ?)", {gestore, categoria});
}
void Ricerca::escluso(qint64 key, const QString& segno) {
  db::Connection(name_).exec("UPDATE Prodotti SET escluso = ? WHERE key = ?", {segno, key});
}
void Ricerca::dataUltValore(qint64 key, const QDate& data) {
  db::Connection(name_).exec("UPDATE Prodotti SET DataUltValore = ? WHERE key = ?", {data, key});
}
void Ricerca::link(qint64 key, const QString& colonna, const QString& valore) {
  const QString ammesse[] = {"TKLinkBorsa", "TKLinkMFinanza", "TKLinkMStar", "TKLinkAltri", "LinkBorsaIT"};
  // The column name becomes part of the SQL text, so only the listed spelling is used, whatever
  // the case of `colonna`. An unlisted name writes nothing and gives no error.
  for (const QString& c : ammesse)
    if (c.compare(colonna, Qt::CaseInsensitive) == 0)
      db::Connection(name_).exec("UPDATE Prodotti SET " + c + " = ? WHERE key = ?", {valore, key});
}

void listaPersonale(const QString& connessione, qint64 key, const QString& denominazione, int tipoLista,
                    const std::vector<qint64>& prodotti) {
  db::Connection cn(connessione);
  cn.exec("INSERT INTO ListePersonaliMaster (key, denominazione, tipoLista) VALUES (?, ?, ?)", {key, denominazione, tipoLista});
  int seq = 0;
  // Here `key` is the product and `keyMaster` the list. seq grows before it is stored: {201, 202}
  // gives 201 seq 10 and 202 seq 20.
  for (qint64 p : prodotti) cn.exec("INSERT INTO ListePersonaliDetail (key, seq, keyMaster) VALUES (?, ?, ?)", {p, seq += 10, key});
}

}  // namespace sample
