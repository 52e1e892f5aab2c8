// Tables of the product movements and of the cash movements of a portfolio.
#include "schema/Catalog.h"

namespace schema::catalog::movements {

std::vector<Table> main() {
  std::vector<Table> t;

  // One row per purchase, sale, coupon or dividend of a product in a portfolio. Rows of
  // one product in one portfolio are taken by datope, then key. Every numeric column but
  // the key defaults to 0, and readers rely on it.
  t.push_back({"ProdottiMovimenti",
               {{"key", Type::Counter},
                {"codport", Type::Long, 0, false, true, "0"},
                {"codprod", Type::Long, 0, false, true, "0"},
                {"datope", Type::Date},
                {"importo", Type::Double, 0, false, true, "0"},
                {"quote", Type::Double, 0, false, true, "0"},
                {"quoteDopoOp", Type::Double, 0, false, true, "0"},
                {"valoreDopoOp", Type::Double, 0, false, true, "0"},
                {"valUnit", Type::Double, 0, false, true, "0"},
                {"blocco", Type::Short, 0, false, true, "0"},
                {"cedDiv", Type::Short, 0, false, true, "0"},
                {"keyTestata", Type::Long, 0, false, true, "0"},
                {"keyElemento", Type::Long, 0, false, true, "0"},
                {"codPCT", Type::Long, 0, false, true, "0"},
                {"codpac", Type::Long, 0, false, true, "0"},
                {"Bolli", Type::Double, 0, false, true, "0"},
                {"Imposte", Type::Double, 0, false, true, "0"},
                {"Commissioni", Type::Double, 0, false, true, "0"},
                {"Spese", Type::Double, 0, false, true, "0"},
                {"scoperto", Type::Long, 0, false, true, "0"},
                {"rateoCed", Type::Double, 0, false, true, "0"},
                {"rappCambio", Type::Double, 0, false, true, "0"}},
               {},
               {{"codport", {"codport"}, false},
                {"codprod", {"codprod"}, false},
                // the order in which the rows of one product of one portfolio are taken
                {"portProdData", {"codport", "codprod", "datope", "key"}, false},
                // the holders of a product: each portfolio's movements newest first with the
                // units they leave and the units each moved, read from the index alone (the
                // products held at a date, the holders of a dividend, the list of the holders
                // with its chart)
                {.name = "prodPortData",
                 .columns = {"codprod", "codport", "datope", "key", "quoteDopoOp", "quote"},
                 .descending = {"datope", "key"}},
                {"portData", {"codport", "datope"}, false},
                {"keyTestata", {"keyTestata"}, false},
                {"keyElemento", {"keyElemento"}, false}},
               {}});

  // One row per cash movement: importo positive for money in, negative for money out;
  // tipo 0 ordinary, 1 to 5 the charges (stamp duty, taxes, fees, expenses, advisory fees).
  t.push_back({"Movimenti",
               {{"keyMov", Type::Counter},
                {"codport", Type::Long, 0, false, true, "0"},
                {"datope", Type::Date},
                {"importo", Type::Double, 0, false, true, "0"},
                {"tipo", Type::Long, 0, false, true, "0"},
                {"descri", Type::Text, 70}},
               {},
               {{"codport", {"codport"}, false}, {"portData", {"codport", "datope"}, false}},
               {}});
  t.push_back({"PCT",
               {{"key", Type::Counter},
                {"codPort", Type::Long},
                {"descr", Type::Text, 255},
                {"dataAcq", Type::Date},
                {"importoAcq", Type::Double},
                {"dataRimborso", Type::Date},
                {"importoRimborso", Type::Double},
                {"rendimento", Type::Double},
                {"codMovAcquisto", Type::Long},
                {"codMovRimborso", Type::Long}},
               {},
               {{"codPort", {"codPort"}, false}},
               {}});
  t.push_back({"pac",
               {{"codProd", Type::Long, 0, false, true, "0"},
                {"cod", Type::Counter},
                {"codport", Type::Long, 0, false, true, "0"},
                {"descr", Type::Text, 255},
                {"datarata", Type::Date},
                {"numra", Type::Long, 0, false, true, "0"},
                {"freq", Type::Long, 0, false, true, "0"},
                {"importo", Type::Double, 0, false, true, "0"},
                {"importoPrerata", Type::Double, 0, false, true, "0"},
                {"dataPrerata", Type::Date}},
               {},
               {{"codport", {"codport"}, false}},
               {}});
  return t;
}

}  // namespace schema::catalog::movements
