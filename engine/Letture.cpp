/*
 * Turns rows of a movements query into dated amounts for the return formulas; one unreadable date
 * ends the whole read with an exception, so no partial list comes back.
 */
#include "engine/Letture.h"

#include "engine/Comune.h"
#include "engine/Errore.h"

namespace engine::detail {

QDate dataRichiesta(const QString& testo) {
  const QDate d = leggiData(testo);
  if (!d.isValid()) throw erroreTipo();
  return d;
}

QDate dataRiga(const QVariant& valore) {
  const QDate d = valore.isNull() ? QDate() : dataIso(valore.toString());
  if (!d.isValid()) throw erroreNull();
  return d;
}

std::vector<formule::Flusso> leggiFlussi(const db::Connection& cn, const QString& sql, const QVariantList& parametri,
                                         bool conOneri) {
  std::vector<formule::Flusso> righe;
  cn.forEach(sql, parametri, [&](const db::Row& r) {
    formule::Flusso f;
    f.data = dataRiga(r.value(0));
    f.importo = r.value(1).toDouble();
    // Columns 2 to 5 are touched only with the flag, so a two-column statement is enough without
    // it.
    if (conOneri)
      for (int c = 2; c < 6; ++c) f.oneri += r.value(c).toDouble();
    righe.push_back(f);
    return true;
  });
  return righe;
}

}  // namespace engine::detail
