// Staging tables of the report database template rapBrixo.mdb: each print empties and
// refills its own table, and its report reads it.
#include "schema/Catalog.h"

namespace schema::catalog::reports {

std::vector<Table> staging() {
  std::vector<Table> t;

  // The phone book: one row per printed line; rows in the order of nuri, a page per nugru.
  t.push_back({"stagruppo",
               {{"rigo", Type::Text, 255}, {"nugru", Type::Long}, {"nuri", Type::Long}, {"Data", Type::Date}},
               {},
               {{"nuri", {"nuri"}}},
               {}});

  // The cash movements print (report "MovBan"): one row per movement listed, each with the
  // two headings and the same totals of the view.
  t.push_back({"movban",
               {{"portafoglioTestata", Type::Text, 255},
                {"intestazioneRicerca", Type::Text, 255},
                {"dataOper", Type::Text, 10},
                {"impUscita", Type::Double},
                {"impEntrata", Type::Double},
                {"descrizione", Type::Text, 70},
                {"portDettaglio", Type::Text, 255},
                {"statoPortDettaglio", Type::Text, 50},
                {"saldoProg", Type::Double},
                {"NrUscite", Type::Short},
                {"impTotUscite", Type::Double},
                {"impTotEntrate", Type::Double},
                {"NrEntrate", Type::Short},
                {"impTotali", Type::Double},
                {"NrTotali", Type::Short},
                {"pathLogo", Type::Text, 255}},
               {},
               {},
               {}});

  // The bonds of a personal list at a reference date: one row per line of the analysis grid,
  // numbered in the order shown.
  t.push_back({"anaListePersonaliTLX",
               {{"intestazione", Type::Text, 255},
                {"sottotitolo", Type::Text, 255},
                {"pathLogo", Type::Text, 255},
                {"myNumRig", Type::Long},
                {"myIsin", Type::Text, 12},
                {"myDenominazione", Type::Text, 255},
                {"myValuta", Type::Text, 3},
                {"myTipoCoupon", Type::Text, 50},
                {"mySnP", Type::Text, 20},
                {"myTRNom", Type::Double},
                {"myTRESLordo", Type::Double},
                {"myTRESNetto", Type::Double},
                {"myDataScadenza", Type::Text, 10},
                {"myCorsoSecco", Type::Double},
                {"myNrCed", Type::Double},
                {"myCedCorso", Type::Double},
                {"myLottoMinimo", Type::Double}},
               {},
               {},
               {}});

  return t;
}

}  // namespace schema::catalog::reports
