#pragma once
// The reads that feed the return formulas: rows of movements gathered into plain values.
#include <QDate>
#include <QString>
#include <QVariantList>
#include <vector>

#include "engine/Formule.h"
#include "platform/db/Db.h"

namespace engine::detail {

// A date passed by a caller ("dd/mm/yyyy"): Errore 13 when it is empty or not a date.
QDate dataRichiesta(const QString& testo);
// A stored date of a row: Errore 94 when the column holds none.
QDate dataRiga(const QVariant& valore);

// The movements of a statement whose first two columns are the date and the amount and, with
// `conOneri`, the next four the charges.
std::vector<formule::Flusso> leggiFlussi(const db::Connection& cn, const QString& sql, const QVariantList& parametri,
                                         bool conOneri = false);

}  // namespace engine::detail
