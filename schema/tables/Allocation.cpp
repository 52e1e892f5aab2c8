// Tables of the asset allocation and of the investor profiles.
#include "schema/Catalog.h"

namespace schema::catalog::allocation {

std::vector<Table> main() {
  std::vector<Table> t;
  QList<Column> profili = {{"key", Type::Counter},      {"codNom", Type::Long},       {"dataComp", Type::Date},
                           {"firmato", Type::Short},    {"dataFirma", Type::Date},    {"codTipologia", Type::Short},
                           {"note", Type::Memo}};
  for (const char* c :
       {"Tip1TS_A",    "Tip1TS_B",    "Tip1PcT_A",    "Tip1PcT_B",    "Tip1CCD_A",    "Tip1CCD_B",    "Tip1FM_A",
        "Tip1FM_B",    "Tip2TS_A",    "Tip2TS_B",     "Tip2OnS_A",    "Tip2OnS_B",    "Tip3ObS_A",    "Tip3ObS_B",
        "Tip3FAeB_A",  "Tip3FAeB_B",  "Tip3PFAss_A",  "Tip3PFAss_B",  "Tip3Az_A",     "Tip3Az_B",     "Tip4Warr_A",
        "Tip4Warr_B",  "Tip4DeR_A",   "Tip4DeR_B",    "Tip4DeOTC_A",  "Tip4DeOTC_B",  "Tip4FS_A",     "Tip4FS_B",
        "Conoscenza_A", "Conoscenza_B", "LivIstr",    "AttEcon",      "OrizzTemp",    "PropRischio",  "Affermazione",
        "Proprietario", "Proventi",   "ImpFinanziari", "Informazioni"})
    profili.push_back({c, Type::Short});
  t.push_back({"Profili", profili, {}, {{"codNom", {"codNom"}, false}}, {}});
  return t;
}

}  // namespace schema::catalog::allocation
