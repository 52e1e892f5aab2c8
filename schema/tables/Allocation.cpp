// Tables of the investor profiles and of the asset-allocation proposals.
#include "schema/Catalog.h"

namespace schema::catalog::allocation {

std::vector<Table> main() {
  std::vector<Table> t;
  // One row per profile of a client at a compilation date. Each answer column holds the
  // 0-based index of the ticked box of its question group, -1 for no answer.
  QList<Column> profili = {{"key", Type::Counter},
                           {"codNom", Type::Long},
                           {"dataComp", Type::Date},
                           {"firmato", Type::Short},
                           {"dataFirma", Type::Date},
                           {"codTipologia", Type::Short}};
  for (const char* c :
       {"Tip1TS_A", "Tip1TS_B", "Tip1PcT_A", "Tip1PcT_B", "Tip1CCD_A", "Tip1CCD_B", "Tip1FM_A", "Tip1FM_B",
        "Tip2TS_A", "Tip2TS_B", "Tip2OnS_A", "Tip2OnS_B", "Tip3ObS_A", "Tip3ObS_B", "Tip3FAeB_A", "Tip3FAeB_B",
        "Tip3PFAss_A", "Tip3PFAss_B", "Tip3Az_A", "Tip3Az_B", "Tip4Warr_A", "Tip4Warr_B", "Tip4DeR_A", "Tip4DeR_B",
        "Tip4DeOTC_A", "Tip4DeOTC_B", "Tip4FS_A", "Tip4FS_B", "Conoscenza_A", "Conoscenza_B", "LivIstr", "AttEcon",
        "OrizzTemp", "PropRischio", "Affermazione", "Proprietario", "Proventi", "ImpFinanziari", "Informazioni"})
    profili.push_back({c, Type::Short});
  profili.push_back({"note", Type::Memo});
  t.push_back({"Profili", profili, {}, {{"key", {"key"}, true}}, {}});
  // The header of an asset-allocation proposal; its elements are the rows of AssetElementi
  // whose keyTestata is its key. The acceptance and execution dates are real dates like
  // every other date column; 1899-01-01 stands for none.
  t.push_back({"Asset",
               {{"key", Type::Counter},
                {"codPort", Type::Long, 0, false, true, "0"},
                {"dataProposta", Type::Date},
                {"dataAccettazione", Type::Date},
                {"liquidita", Type::Double, 0, false, true, "0"},
                {"Descrizione", Type::Text, 255},
                {"note", Type::Memo},
                {"flagFirma", Type::Short, 0, false, true, "0"},
                {"dataEsecuzione", Type::Date}},
               {},
               {},
               {}});
  t.push_back({"AssetElementi",
               {{"key", Type::Counter},
                {"keyTestata", Type::Long, 0, false, true, "0"},
                {"codPort", Type::Long, 0, false, true, "0"},
                {"nProg", Type::Long, 0, false, true, "0"},
                {"codProd", Type::Long, 0, false, true, "0"},
                {"quote", Type::Double, 0, false, true, "0"},
                {"importo", Type::Double, 0, false, true, "0"},
                {"note", Type::Memo},
                {"flagAcqVend", Type::Short, 0, false, true, "0"},
                {"volatilita", Type::Double, 0, false, true, "0"},
                {"valorePrec", Type::Double, 0, false, true, "0"},
                {"CTVPrec", Type::Double, 0, false, true, "0"},
                {"variazionePrec", Type::Double, 0, false, true, "0"},
                {"REGPrec", Type::Double, 0, false, true, "0"}},
               {},
               {{"keyTestata", {"keyTestata"}, false}, {"codProd", {"codProd"}, false}},
               {}});
  return t;
}

}  // namespace schema::catalog::allocation
