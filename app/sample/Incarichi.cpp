/*
 * Writes mandates, their clients and their code tables through a database connection known only by
 * its name, and fills a sample office with three mandates. Each method builds a db::Connection
 * from the stored name for its one statement, so the caller must have opened that connection and
 * closes it afterwards. Mandates and clients are plain inserts, while the code table rows replace
 * an existing one. The filler opens a connection of its own, groups its rows in one transaction
 * and closes it.
 */
#include "app/sample/Incarichi.h"

#include <QDir>
#include <QVariantMap>

#include "platform/db/Db.h"

namespace sample {

Incarichi::Incarichi(QString connection) : name_(std::move(connection)) {}

void Incarichi::incarico(const Incarico& i) const {
  QVariantMap v{{"key", i.key},
                {"codice", i.codice},
                {"Titolo", i.titolo},
                {"noteOggetto", i.noteOggetto},
                {"tipoIncarico", i.tipoIncarico},
                {"dataApertura", i.dataApertura},
                {"codStato", i.codStato},
                {"dataStato", i.dataStato},
                {"codConsulente", i.codConsulente},
                {"incontriAnnoMIN", i.incontriAnnoMIN},
                {"incontriAnnoMAX", i.incontriAnnoMAX}};
  // Fills the eight object columns codOggetto, codOggetto2 ... codOggetto8; there is no
  // codOggetto1. Places without an object get 0, so {1, 4} gives codOggetto 1, codOggetto2 4 and 0
  // in the other six. Objects after the eighth are not stored.
  for (int n = 0; n < 8; ++n)
    v.insert(n == 0 ? QString("codOggetto") : QString("codOggetto%1").arg(n + 1),
             n < static_cast<int>(i.oggetti.size()) ? i.oggetti[n] : 0);
  db::Connection(name_).insert("Incarichi", v);
}

void Incarichi::cliente(const ClienteIncarico& c) const {
  db::Connection(name_).insert("IncarichiNomi", {{"keyIncarico", c.keyIncarico},
                                                 {"keyNome", c.keyNome},
                                                 {"codQualifica", c.codQualifica},
                                                 {"keyFunzione", c.keyFunzione},
                                                 {"dataInizio", c.dataInizio},
                                                 {"dataFine", c.dataFine}});
}

namespace {
void voce(const QString& connection, const QString& table, const Voce& v) {
  // A table name cannot be bound as a parameter, so it is quoted into the text; the values are
  // bound.
  db::Connection(connection).exec("INSERT OR REPLACE INTO " + db::quoteId(table) + " (key, Seque, descr) VALUES (?, ?, ?)",
                                  {v.key, v.seque, v.descr});
}
}  // namespace

void Incarichi::oggetto(const Voce& v) const { voce(name_, "IncarichiOggetto", v); }
void Incarichi::qualifica(const Voce& v) const { voce(name_, "IncarichiQualifiche", v); }
void Incarichi::funzione(const Voce& v) const { voce(name_, "IncarichiFunzioni", v); }

void riempiIncarichiEsempio(const QString& dataFolder) {
  const QString name = "sample-incarichi";
  {
    db::Connection cn = db::open(name, QDir(dataFolder).filePath("dbBrixo.mdb"));
    db::Transaction tx(cn);
    Incarichi inc(name);
    // A new office works in the contract edition: its mandates wait for their mandatory
    // contract documents in state 4 ("PreContratto"), without a code.
    Incarico famiglia{1, "", "Famiglia Rossi - Consulenza", {1, 4}, {}, 1, QDate(2019, 5, 2), 4};
    famiglia.noteOggetto = "Revisione del portafoglio di famiglia e pianificazione della successione";
    famiglia.incontriAnnoMIN = 2;
    famiglia.incontriAnnoMAX = 6;
    inc.incarico(famiglia);
    inc.cliente({1, 1, 1, 1, QDate(2019, 5, 2)});
    inc.cliente({1, 2, 2, 1, QDate(2019, 5, 2)});
    // The only client with an end date: the others leave dataFine invalid, which means still in
    // force.
    inc.cliente({1, 3, 3, 2, QDate(2019, 5, 2), QDate(2020, 12, 31)});
    // The state date is passed explicitly, since its default is 2 May 2019 and would precede this
    // mandate's opening.
    inc.incarico({2, "", "Bianchi Anna - T.F.R.", {5}, {}, 2, QDate(2020, 3, 9), 4, QDate(2020, 3, 9)});
    inc.cliente({2, 2, 1, 1, QDate(2020, 3, 9)});
    inc.incarico({3, "", "Alfa Costruzioni Srl - Trattative", {6, 7}, {}, 1, QDate(2021, 9, 14), 4, QDate(2021, 9, 14), 1,
                  1, 4});
    inc.cliente({3, 3, 1, 1, QDate(2021, 9, 14)});
    tx.commit();
  }
  // Closed after the block, once cn and tx, which use the connection, are destroyed.
  db::close(name);
}

}  // namespace sample
