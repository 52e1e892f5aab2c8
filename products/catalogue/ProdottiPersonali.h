#pragma once
// Personal products: the user's own products, kept in `Prodotti` of the main database with
// keys above 3000000 (3000000 itself is the repurchase-agreement pseudo-product, never listed
// but part of the ISIN check). Below 3000000 the same table holds the copy of the maker's
// catalogue.
//
// A new key is 1 above the highest key from 3000000 up still named anywhere a deleted personal
// product leaves rows behind (its manual values, its InfoProdotti row, personal lists and
// indices, savings plans), so a new product never inherits a deleted one's data:
//   products 3000001, 3000002; 3000002 deleted with its manual values -> next key 3000003.
//
// Stored texts are never Null: an empty ISIN, the maker code and the two descriptions are " ".
// An insert (ISIN check, new key, asset class, row) and a change each run in one write
// transaction, so two workstations cannot take one key or one ISIN.
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "products/catalogue/DatiAggiuntivi.h"

namespace products {

// One product of the list, its cells as the list shows them (a Null column: "").
struct RigaProdottoPersonale {
  qint64 key = 0;
  QString isin, descr, valuta, tipo, gestore, categoria, flagTlxMot;
  QString dataUltimoValore;  // "dd/mm/yyyy", "" without manual values
  double ultimoValore = 0;
  qint64 codTipoCLI = 1;  // 1 without an InfoProdotti row
};
struct ElencoPersonali {
  bool nessunaRiga = true;  // not even the pseudo-product's row
  std::vector<RigaProdottoPersonale> prodotti;  // keys above 3000000, by description
};
ElencoPersonali prodottiPersonali();

// "EUR", then every distinct currency of the products database's rates, in order; empty when
// there are no rates at all.
std::vector<QString> valuteProdottiPersonali();

struct ClasseUtente {
  qint64 cod = 0;
  QString descrizione;
};
std::vector<ClasseUtente> classiUtente();  // TipologieUtente by seq

// What the editor stores of a product.
struct DatiProdottoPersonale {
  qint64 key = 0;  // the product changed; 0 on insert
  QString isin, descr, valuta;
  qint64 tipo = 0, gestore = 0, categoria = 0;
  int flagTlxMot = 0;
  std::optional<qint64> classe;  // the asset class chosen; none when the list is empty
};

struct EsitoProdotto {
  enum Tipo { Memorizzato, IsinEsistente, Errore } tipo = Memorizzato;
  qint64 key = 0;       // the key stored
  QString altro;        // IsinEsistente on change: the description of the product holding it
  int numero = 0;       // Errore: the error's number and text
  QString descrizione;
  QString messaggio;    // Errore: what the editor shows (what went wrong and what to do)
};

// Inserts a new product with a new key and its asset class (and, when given, its bond data).
EsitoProdotto inserisciProdottoPersonale(const DatiProdottoPersonale& p, const CampiDatiAggiuntivi* bond = nullptr);
// Changes the product `p.key` and its asset class; `bond` given: writes its bond data too,
// `cancellaBond`: deletes them.
EsitoProdotto modificaProdottoPersonale(const DatiProdottoPersonale& p, const CampiDatiAggiuntivi* bond = nullptr,
                                        bool cancellaBond = false);

enum class EsitoCancellazione { Cancellato, NonTrovato, Usato };
// Deletes the product's row and its bond data; its manual values and InfoProdotti row stay.
// A product in a movement or an allocation proposal is kept. Throws db::Error.
EsitoCancellazione cancellaProdottoPersonale(qint64 key);

// The key the next personal product gets.
qint64 prossimaChiavePersonale();

}  // namespace products
