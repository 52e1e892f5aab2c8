#pragma once
// What the product search reads of the products database beside the catalogue of Sample.h
// (which writes the code tables and the maker's codes): the pairs of types, managers and
// categories (TipoCat, TipoGest, GestCat), excluded products, the date of each product's latest
// value and the link columns; and the personal lists of the main database. Written at once
// through a connection of its own.
//
//   sample::Catalogo cat(folder); ...; cat.scrivi();
//   sample::Ricerca ric(folder);                 // Prodotti.mdb of the program folder
//   ric.tipoCat(11, 4);
//   ric.escluso(105);                             // never listed by the search
//   ric.link(101, "TKLinkMStar", "https://morningstar.example/101");
//   sample::listaPersonale(shell::cnDbBrixo, 1, "Bond euro", 1, {201, 202});
#include <QDate>
#include <QString>
#include <vector>

namespace sample {

class Ricerca {
 public:
  explicit Ricerca(const QString& programFolder);
  ~Ricerca();
  Ricerca(const Ricerca&) = delete;
  Ricerca& operator=(const Ricerca&) = delete;

  void tipoCat(qint64 tipo, qint64 categoria);
  void tipoGest(qint64 tipo, qint64 gestore);
  void gestCat(qint64 gestore, qint64 categoria);
  void escluso(qint64 key, const QString& segno = "X");
  void dataUltValore(qint64 key, const QDate& data);
  // TKLinkBorsa, TKLinkMFinanza, TKLinkMStar, TKLinkAltri or LinkBorsaIT.
  void link(qint64 key, const QString& colonna, const QString& valore);

 private:
  QString name_;
};

// A personal list with its products (seq 10, 20, ...) in the main database's connection.
void listaPersonale(const QString& connessione, qint64 key, const QString& denominazione, int tipoLista,
                    const std::vector<qint64>& prodotti);

}  // namespace sample
