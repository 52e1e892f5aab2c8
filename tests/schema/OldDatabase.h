#pragma once
// A main database as release 01.5 left it, for the upgrade tests: every table of the
// current definitions without what the upgrade chains add, without the tables they create,
// with the tables older databases carried and the chains take away, with the earlier shape of
// the tables whose columns changed type (the proposal dates of Asset as "dd/mm/yyyy" texts), and
// with the version row "01.5" dated `data`.
#include <QString>
#include <QStringList>

namespace schematest {

void creaDatabase15(const QString& path, const QString& data = "10-05-2011");

// The tables the chains create (the columns they add to the tables that exist before are
// schema::colonneAggiunte).
const QStringList& tabelleNuove();

}  // namespace schematest
