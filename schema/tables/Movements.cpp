// Tables of the product movements, repurchase agreements, cash movements and savings plans.
#include "schema/Catalog.h"

namespace schema::catalog::movements {

std::vector<Table> main() {
  std::vector<Table> t;

  // One row per purchase, sale, coupon or dividend of a product in a portfolio. `importo` is
  // purchase minus sale (purchases positive); `quote` is positive bought, negative sold;
  // `quoteDopoOp` / `valoreDopoOp` are the running units and value after the row.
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
                {"portData", {"codport", "datope"}, false},
                {"keyTestata", {"keyTestata"}, false},
                {"keyElemento", {"keyElemento"}, false}},
               {}});

  // One row per repurchase agreement; its two movement rows carry its key in `codPCT`.
  t.push_back({"PCT",
               {{"key", Type::Counter},
                {"codPort", Type::Long, 0, false, true, "0"},
                {"descr", Type::Text, 255},
                {"dataAcq", Type::Date},
                {"importoAcq", Type::Double, 0, false, true, "0"},
                {"dataRimborso", Type::Date},
                {"importoRimborso", Type::Double, 0, false, true, "0"},
                {"rendimento", Type::Double, 0, false, true, "0"},
                {"codMovAcquisto", Type::Long, 0, false, true, "0"},
                {"codMovRimborso", Type::Long, 0, false, true, "0"}},
               {},
               {{"codPort", {"codPort", "dataAcq"}, false}},
               {}});

  // Cash movements: `importo` positive for money in; `tipo` 0 "Normale", 1..5 the charges.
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

  // Savings plans; their instalments are the product movements whose `codpac` is the plan's `cod`.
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
