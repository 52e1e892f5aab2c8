#pragma once
// The comparison of the main database's catalogue copies (keys below 3000000, by key and type)
// with the products database: every copy whose maker's code the products database holds under
// another key (the first row of the code counts), or no longer holds (key 0), is a discordance.
// Nothing is written.
//   copy 100 "A1", catalogue "A1" under 200 -> {"A1", 200, 100, ...}; "A2" gone -> {"A2", 0, ...}
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace products {

struct Discordanza {
  QString item0;
  qint64 inProdotti = 0, inBrixo = 0;
  QString tipo, descr;  // the type's description and the copy's name
};

struct EsitoConfronto {
  int copie = 0;  // copies compared; 0: the main database holds only personal products
  std::vector<Discordanza> discordanze;
};

// `avanzamento(i, n)` after each copy. Throws db::Error.
EsitoConfronto confrontaCatalogo(const std::function<void(int i, int n)>& avanzamento = {});

}  // namespace products
