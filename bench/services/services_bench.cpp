// Services benchmark: the emptying of the main database and the repair of empty values
// ("Nullo") beside the bare statements they stand on.
//
//   services_bench [clients=2000] [portfolios=3000] [runs=5]
//
// It creates a main database with the program's own schema code and the office of the
// portfolio benchmarks (bench/portfolios), then makes a tenth of the rows of every column that
// may be empty Null (every tenth row by rowid). Each run works on a fresh copy of that file,
// made before the run and not timed:
//   - bare emptying: one transaction of the plain DELETEs of the twenty steps' tables;
//   - the emptying: backup::svuotaDatabase with every box ticked, then svuotaListePersonali;
//   - bare repair: for every listed table one transaction of per-column
//     "UPDATE t SET c = ? WHERE c IS NULL" on a connection of its own;
//   - "Nullo": backup::riparaValoriNulli.
// The ways of each work take turns; each figure is the median of `runs` rounds, after one round
// that is not counted. Both works write: their floors are the bare statements.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "backup/Riparazione.h"
#include "backup/Svuotamento.h"
#include "bench/engine/Ufficio.h"
#include "bench/portfolios/UfficioPortafogli.h"
#include "platform/db/Db.h"
#include "schema/Schema.h"
#include "shell/Databases.h"
#include "shell/State.h"

namespace {

using benchufficio::muori;

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int clienti = argc > 1 ? std::atoi(argv[1]) : 2000;
  const int portafogli = argc > 2 ? std::atoi(argv[2]) : 3000;
  const int runs = argc > 3 ? std::atoi(argv[3]) : 5;
  QTemporaryDir temp;
  const QString modello = QDir(temp.path()).filePath("modello.mdb");
  const QString lavoro = QDir(temp.path()).filePath("dbBrixo.mdb");
  shell::state().percorsoDati = temp.path();
  schema::createDatabase(schema::DbFile::Main, modello);
  db::open(shell::cnDbBrixo, modello);
  benchufficio::riempiNomiPortafogli(clienti, portafogli);
  backup::caricaElencoTabelle();
  // A tenth of every column that may be empty.
  {
    db::Connection cn(shell::cnDbBrixo);
    db::Transaction tx(cn);
    for (const QString& tabella : backup::elencoTabelle()) {
      const schema::Table* t = schema::findTable(schema::DbFile::Main, tabella);
      if (!t || !cn.tableExists(tabella)) continue;
      for (const schema::Column& c : t->columns)
        if (!c.required && !t->primaryKey.contains(c.name, Qt::CaseInsensitive) && c.type != schema::Type::Counter)
          cn.exec("UPDATE " + db::quoteId(tabella) + " SET " + db::quoteId(c.name) + " = NULL WHERE rowid % 10 = 0");
    }
    tx.commit();
  }
  const qint64 righe = db::Connection(shell::cnDbBrixo).scalar("SELECT COUNT(*) FROM portNom").toLongLong();
  db::close(shell::cnDbBrixo);

  const auto copia = [&] {
    db::close(shell::cnDbBrixo);
    QFile::remove(lavoro);
    if (!QFile::copy(modello, lavoro)) muori("copia non riuscita");
    db::open(shell::cnDbBrixo, lavoro);
  };
  std::vector<QString> tabelleSvuotate;
  for (const backup::PassoSvuotamento& p : backup::passiSvuotamento())
    for (const QString& t : p.tabelle) tabelleSvuotate.push_back(t);

  const auto tSvuota =
      pavimento::aTurni(runs, {{[&] {
                                  backup::SceltaSvuotamento tutto{true, true, true, false};
                                  if (!backup::svuotaDatabase(tutto).ok || !backup::svuotaListePersonali().ok)
                                    muori("svuotamento non riuscito");
                                },
                                copia},
                               {[&] {
                                  db::Connection cn(shell::cnDbBrixo);
                                  db::Transaction tx(cn);
                                  for (const QString& t : tabelleSvuotate) cn.exec("DELETE FROM " + db::quoteId(t));
                                  tx.commit();
                                },
                                copia}});
  const auto chiudiCopia = [&] {
    copia();
    db::close(shell::cnDbBrixo);
  };
  const auto tRipara =
      pavimento::aTurni(runs, {{[&] {
                                  if (!backup::riparaValoriNulli(lavoro).empty()) muori("riparazione con errori");
                                },
                                chiudiCopia},
                               {[&] {
                                  db::Connection cn = db::open("nudo", lavoro);
                                  for (const QString& tabella : backup::elencoTabelle()) {
                                    const schema::Table* t = schema::findTable(schema::DbFile::Main, tabella);
                                    if (!t || !cn.tableExists(tabella)) continue;
                                    db::Transaction tx(cn);
                                    for (const schema::Column& c : t->columns)
                                      if (const auto v = backup::valoreNeutro(c))
                                        cn.exec("UPDATE " + db::quoteId(tabella) + " SET " + db::quoteId(c.name) +
                                                    " = ? WHERE " + db::quoteId(c.name) + " IS NULL",
                                                {*v});
                                    tx.commit();
                                  }
                                  db::close("nudo");
                                },
                                chiudiCopia}});

  std::printf("clients: %d, portfolios: %d, portNom rows: %lld, runs: %d (median, ms)\n", clienti, portafogli, righe,
              runs);
  pavimento::tabella("Services: the emptying and the repair of empty values",
                     {{"emptying (svuotaDatabase + lists)", tSvuota[0], -1, tSvuota[1]},
                      {"Nullo (riparaValoriNulli)", tRipara[0], -1, tRipara[1]}},
                     "Both write: the emptying's floor is the steps' plain DELETEs in one transaction, the repair's "
                     "the per-column UPDATEs, one transaction a table, through the database layer.");
  return 0;
}
