#include "app/sample/UfficioEsempio.h"

#include "app/sample/Anagrafica.h"
#include "app/sample/Incarichi.h"
#include "app/sample/Sample.h"

namespace sample {

void preparaUfficioEsempio(const QString& programFolder, const QString& dataFolder) {
  riempiUfficioEsempio(programFolder, dataFolder);
  riempiAnagraficaEsempio(dataFolder);
  riempiIncarichiEsempio(dataFolder);
}

}  // namespace sample
