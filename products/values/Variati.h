#pragma once
// The products of the catalogue whose master data changed at an update of the products
// database: the data stored in ProdottiVariati before the update beside the data of the main
// database's copy of the catalogue now.
//
// A value counts as changed when the two texts differ once trimmed, letter case included:
//   stored descr "Fondo Alfa ", present "FONDO ALFA" -> changed, shown "FONDO ALFA"
//   stored gestore 4, present 4 -> unchanged, the "Variazioni" cell stays empty
// A stored product missing from the main database's Prodotti is passed over.
#include <QDate>
#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace products {

struct DatiProdottoVariato {
  qint64 key = 0;
  QString isin, descr, valuta;
  qint64 gestore = 0, categoria = 0, tipo = 0;
  QString descrGestore, descrCategoria, descrTipo;  // of today's code tables
};

inline constexpr int kColonneVariati = 12;

struct ProdottoVariato {
  DatiProdottoVariato precedente, attuale;
  // The grid's "Precedente" and "Variazioni" rows of product number `n` (columns 0..11).
  std::array<QString, kColonneVariati> rigaPrecedente(int n) const;
  std::array<QString, kColonneVariati> rigaVariazioni() const;
};

// The update dates stored, newest first.
std::vector<QDate> dateVariazione();

// The products changed at `data`, by stored description; `avanzamento` runs after each
// product with the count so far. Throws db::Error.
std::vector<ProdottoVariato> prodottiVariati(const QDate& data, const std::function<void(int)>& avanzamento = {});

}  // namespace products
