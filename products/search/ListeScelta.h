#pragma once
// The pick lists of product types, managers and categories (`ListTipo`, `ListGestore`,
// `ListCategoria`): the entries whose description matches the text typed in the caller, kept
// to those that occur together with the other two filters already chosen (the cross tables
// TipoCat, TipoGest and GestCat of the products database), with the number of products of each.
//
//   auto set = insiemeAmmesso(Elenco::Categoria, "3", "");  // categories paired with type 3
//   Riempimento r = riempi(Elenco::Categoria, "obb");      // 3 characters: "contains", any case
//   // r.voci: the entries in `set`, by description; r.totale: rows of ProdottiCategoria
//
// A filter text under three characters matches the descriptions that begin with it; when none
// does, `nessunaIniziale` is set and nothing is listed.
#include <QString>
#include <vector>

namespace products {

enum class Elenco { Tipo, Gestore, Categoria };

// The two keys of the other filters, as text ("" for a filter not set): for the type list the
// manager and the category, for the manager list the type and the category, for the category
// list the type and the manager. The keys allowed are written into the engine's
// elencoTipiScelti, elencoGestoriScelti or elencoCategorieScelte and returned.
std::vector<qint64> insiemeAmmesso(Elenco e, const QString& chiaveTipo, const QString& chiaveGestore,
                                   const QString& chiaveCategoria);

struct Voce {
  qint64 key = 0;
  QString descr;
  QString conteggio;  // the count cell as the list shows it
  double prodotti = 0;
};

struct Riempimento {
  bool nessunaIniziale = false;  // a short text that begins no description
  int totale = 0;                // rows of the entity table
  std::vector<Voce> voci;        // listed, in description order
};
// The entries passing the text and the allowed set (the membership tests of the engine).
Riempimento riempi(Elenco e, const QString& testo);

}  // namespace products
