#pragma once
// A main database as release 01.5 left it, for the upgrade tests: the tables of
// schema::tabelleRilascioPrecedente with their default rows (the state "Chiuso" without its
// letter and no states past it), a catalogue code copied, and the version row "01.5" dated
// `data`.
#include <QString>
#include <QStringList>

namespace schematest {

void creaDatabase15(const QString& path, const QString& data = "10-05-2011");

}  // namespace schematest
