#pragma once
// The synonyms by which the imports recognise a product.
// - The maker's table `CONVERTI` (Converti.mdb, connection cnConverti, opened by the imports):
//   the synonyms of an imported title are the rows whose title begins with the imported title
//   less its last 8 characters (blanks at either end not counted), letter case ignored:
//     prefissoTitolo("  FONDO ALFA CL A  ") == "FONDO AL"   (16 characters, first 8 kept)
//     prefissoTitolo("BTP 2030") == ""                       (8 characters or fewer: every row)
// - The user's table `myConverti` of the main database: one title of a statement and its
//   product, listed with the product's data and deleted by title.
#include <QDate>
#include <QString>
#include <functional>
#include <vector>

namespace products {

QString prefissoTitolo(const QString& titolo);

struct SinonimoCatalogo {
  qint64 keyProd = 0;
  QString titolo, isin, valuta, titoloBrixo;
};
// The CONVERTI rows of the title's prefix, in the order the table gives them. The prefix is
// matched as text, never as a pattern ("%" and "_" in a title are plain characters).
// Throws db::Error.
std::vector<SinonimoCatalogo> sinonimiDelTitolo(const QString& titolo);

struct SinonimoUtente {
  qint64 key = 0;
  QString isin, titolo, descrizione, gestore;
  double valoreEuro = 0;  // the unit value in euro at `oggi`, 0 when none
};
// Every myConverti row in the order of the table; `riga` is called after each row (progress).
std::vector<SinonimoUtente> caricaSinonimiUtente(const QDate& oggi, const std::function<void(int)>& riga = {});
// Deletes every myConverti row of that title (bound as a value); the number of rows deleted.
int cancellaSinonimoUtente(const QString& titolo);

}  // namespace products
