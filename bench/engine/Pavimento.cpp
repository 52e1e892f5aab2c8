/*
 * Times a fixed list of SQL reads in two ways, through Qt's driver and through SQLite's C
 * interface, beside the caller's own ways, and prints the medians as a table. passo() checks each
 * distinct statement and converts its parameters ahead of time, so that nuda() and pavimento()
 * replay the same steps with no conversion left to do. Both open their transactions first and
 * prepare afterwards, over connections that must already be open. aTurni() runs the ways in
 * rotating order, and its last form also demands that the two reads count the same rows. Failures
 * go through muori(), which ends the process.
 */
#include "bench/engine/Pavimento.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "bench/engine/Vista.h"
#include "platform/db/Db.h"

namespace pavimento {
namespace {

// What the floor reads goes here, so that no read can be left out by the compiler.
volatile std::uint64_t g_letto = 0;

// The false keeps the lookup from opening the connection itself: a closed one ends the program
// instead of having its opening counted in somebody's time.
QSqlDatabase database(const QString& nome) {
  QSqlDatabase db = QSqlDatabase::database(nome, false);
  if (!db.isValid() || !db.isOpen()) muori("connessione non aperta: " + nome);
  return db;
}

// The driver hands its handle out as a QVariant holding a sqlite3*, so the type name is compared
// before the cast, and constData() points to the pointer, not to the database, hence the extra
// dereference.
sqlite3* handle(const QString& nome) {
  const QVariant h = database(nome).driver()->handle();
  if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0) muori("connessione senza SQLite: " + nome);
  sqlite3* s = *static_cast<sqlite3* const*>(h.constData());
  if (!s) muori("connessione senza SQLite: " + nome);
  return s;
}

// One read transaction on each file that is not inside one already, committed at the end.
class Transazioni {
 public:
  // BEGIN is deferred in SQLite, so a file's snapshot starts at its first read and not here. Both
  // reads declare this object before their statements: destruction runs backwards, so the
  // statements are gone by the time COMMIT runs.
  explicit Transazioni(const std::vector<QString>& connessioni) {
    if (db::readScopesHeld()) muori("una lettura nuda o il pavimento dentro un db::ReadScope");
    for (const QString& c : connessioni) {
      sqlite3* h = handle(c);
      // Autocommit is off inside a transaction. Such a handle is left out of aperte_, so the
      // destructor cannot commit a transaction that somebody else began.
      if (!sqlite3_get_autocommit(h)) continue;
      if (sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) muori("BEGIN su " + c);
      aperte_.push_back(h);
    }
  }
  ~Transazioni() {
    for (sqlite3* h : aperte_) sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
  }
  // A copy would send COMMIT a second time to the same handles.
  Transazioni(const Transazioni&) = delete;
  Transazioni& operator=(const Transazioni&) = delete;

 private:
  std::vector<sqlite3*> aperte_;
};

// A date as the program stores it, a bool as -1/0; anything else as it is.
QVariant comeSalvato(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::QDate:
      return v.toDate().toString("yyyy-MM-dd");
    case QMetaType::QDateTime:
      return v.toDateTime().toString("yyyy-MM-dd HH:mm:ss");
    case QMetaType::Bool:
      return v.toBool() ? -1 : 0;
    default:
      return v;
  }
}

// Lets unique_ptr release a statement wherever its scope ends, including the trial one that
// passo() prepares.
struct Finalizza {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalizza>;

// SQLite answers SQLITE_OK with a null statement when the text is empty or just a comment, so the
// pointer is tested along with the code.
Statement prepara(sqlite3* h, const std::string& sql, const QString& connessione) {
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(h, sql.c_str(), static_cast<int>(sql.size()), &s, nullptr) != SQLITE_OK || !s)
    muori(QString::fromStdString(sql) + " su " + connessione + ": " + QString::fromUtf8(sqlite3_errmsg(h)));
  return Statement(s);
}

QString numero(double ms) {
  if (ms < 0) return "-";
  if (ms < 0.1) return QString::number(ms, 'f', 4);
  if (ms < 1) return QString::number(ms, 'f', 3);
  if (ms < 100) return QString::number(ms, 'f', 2);
  return QString::number(ms, 'f', 1);
}

// A zero divisor gives a dash too, which avoids dividing by it. 3.0 over 1.5 gives "2.00x".
QString rapporto(double a, double b) { return a < 0 || b <= 0 ? QString("-") : QString::number(a / b, 'f', 2) + "x"; }

}  // namespace

// std::exit does not unwind the stack: no local destructor runs, so neither the COMMIT of
// Transazioni nor the finalizing of open statements happens on this path. The message goes to
// stderr, apart from the tables on stdout.
[[noreturn]] void muori(const QString& messaggio) {
  std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(messaggio));
  std::exit(1);
}

Lettura& Lettura::passo(const QString& connessione, const QString& sql, const QVariantList& parametri,
                        int righeMassime) {
  // A statement is the pair of connection and text: the same SQL on two files makes two entries.
  // The search is linear, and it runs while the Lettura is built, outside the reads.
  int indice = 0;
  while (indice < static_cast<int>(istruzioni_.size()) &&
         (istruzioni_[indice].connessione != connessione || istruzioni_[indice].sql != sql))
    ++indice;
  if (indice == static_cast<int>(istruzioni_.size())) {
    Istruzione i{connessione, sql, sql.toStdString(), 0};
    // This trial statement is finalized at the end of the block. It proves that the SQL is valid
    // and gives the column count that both reads loop over.
    const Statement s = prepara(handle(connessione), i.sqlUtf8, connessione);
    i.colonne = sqlite3_column_count(s.get());
    istruzioni_.push_back(std::move(i));
    if (std::find(connessioni_.begin(), connessioni_.end(), connessione) == connessioni_.end())
      connessioni_.push_back(connessione);
  }
  // The step keeps an index and not a pointer, because istruzioni_ may move its elements when it
  // grows.
  Passo p{indice, {}, {}, righeMassime};
  // Each parameter is stored twice, as a QVariant for nuda() and as a plain C++ value for
  // pavimento(), so the floor touches no Qt type while it runs.
  for (const QVariant& v : parametri) {
    const QVariant q = comeSalvato(v);
    p.qt.push_back(q);
    Valore c;
    switch (q.typeId()) {
      case QMetaType::Int:
      case QMetaType::UInt:
      case QMetaType::LongLong:
      case QMetaType::ULongLong:
        c.tipo = Valore::Intero;
        c.intero = q.toLongLong();
        break;
      case QMetaType::Double:
      case QMetaType::Float:
        c.tipo = Valore::Reale;
        c.reale = q.toDouble();
        break;
      default:
        // A null value leaves tipo at Nullo and is bound as SQL NULL. The padding keys that
        // posti() adds in Ufficio.cpp arrive this way.
        if (q.isNull()) break;
        c.tipo = Valore::Testo;
        c.testo = q.toString().toStdString();
    }
    p.c.push_back(std::move(c));
  }
  passi_.push_back(std::move(p));
  return *this;
}

qint64 Lettura::nuda() const {
  const Transazioni tx(connessioni_);
  std::vector<std::unique_ptr<QSqlQuery>> query;
  for (const Istruzione& i : istruzioni_) {
    auto q = std::make_unique<QSqlQuery>(database(i.connessione));
    q->setForwardOnly(true);
    if (!q->prepare(i.sql)) muori(i.sql + ": " + q->lastError().text());
    query.push_back(std::move(q));
  }
  qint64 righe = 0;
  for (const Passo& p : passi_) {
    QSqlQuery& q = *query[static_cast<size_t>(p.istruzione)];
    // Qt counts positional parameters from 0, SQLite's own interface from 1, hence the + 1 in
    // pavimento().
    for (int k = 0; k < p.qt.size(); ++k) q.bindValue(k, p.qt[k]);
    if (!q.exec()) muori(q.lastQuery() + ": " + q.lastError().text());
    const int colonne = istruzioni_[static_cast<size_t>(p.istruzione)].colonne;
    int lette = 0;
    // The limit is tested before next(), so no row beyond it is fetched: with a limit of 2 over
    // five rows, next() is called twice.
    while ((p.righeMassime < 0 || lette < p.righeMassime) && q.next()) {
      // The value is dropped, but building the QVariant is part of the cost being measured.
      for (int c = 0; c < colonne; ++c) (void)q.value(c);
      ++lette;
    }
    // next() returns false both at the end of the rows and on an error, and lastError() tells them
    // apart.
    if (q.lastError().type() != QSqlError::NoError) muori(q.lastQuery() + ": " + q.lastError().text());
    // A step stopped by its limit has not reached the end, so its statement is still active and
    // has to be released before a later step binds it again.
    if (p.righeMassime >= 0) q.finish();
    righe += lette;
  }
  return righe;
}

qint64 Lettura::pavimento() const {
  const Transazioni tx(connessioni_);
  std::vector<Statement> statement;
  for (const Istruzione& i : istruzioni_) statement.push_back(prepara(handle(i.connessione), i.sqlUtf8, i.connessione));
  qint64 righe = 0;
  std::uint64_t letto = 0;
  for (const Passo& p : passi_) {
    sqlite3_stmt* s = statement[static_cast<size_t>(p.istruzione)].get();
    // Steps that share a statement share its object, and SQLite refuses to bind to one that has
    // been stepped and not reset. A reset keeps the old bindings, so each step has to bind its
    // whole list.
    sqlite3_reset(s);
    for (size_t k = 0; k < p.c.size(); ++k) {
      const Valore& v = p.c[k];
      const int n = static_cast<int>(k) + 1;
      switch (v.tipo) {
        case Valore::Nullo:
          sqlite3_bind_null(s, n);
          break;
        case Valore::Intero:
          sqlite3_bind_int64(s, n, v.intero);
          break;
        case Valore::Reale:
          sqlite3_bind_double(s, n, v.reale);
          break;
        case Valore::Testo:
          // SQLITE_STATIC makes SQLite read the text in place without copying it. That holds
          // because the string belongs to passi_, which does not change during this const method.
          sqlite3_bind_text(s, n, v.testo.data(), static_cast<int>(v.testo.size()), SQLITE_STATIC);
          break;
      }
    }
    const int colonne = istruzioni_[static_cast<size_t>(p.istruzione)].colonne;
    // Starting from SQLITE_ROW lets a step whose limit is 0 pass the check after the loop without
    // being stepped at all.
    int lette = 0, rc = SQLITE_ROW;
    // At the limit the condition fails before sqlite3_step, so rc is still SQLITE_ROW. Rows that
    // run out leave SQLITE_DONE, and any other code is an error.
    while ((p.righeMassime < 0 || lette < p.righeMassime) && (rc = sqlite3_step(s)) == SQLITE_ROW) {
      for (int c = 0; c < colonne; ++c) {
        switch (sqlite3_column_type(s, c)) {
          case SQLITE_INTEGER:
            letto += static_cast<std::uint64_t>(sqlite3_column_int64(s, c));
            break;
          case SQLITE_FLOAT:
            letto += static_cast<std::uint64_t>(sqlite3_column_double(s, c));
            break;
          case SQLITE_TEXT:
            // The text is asked for before its length, so that sqlite3_column_bytes counts its
            // UTF-8 form. An empty text still has its terminator to read, which adds 0.
            letto += *sqlite3_column_text(s, c);
            letto += static_cast<std::uint64_t>(sqlite3_column_bytes(s, c));
            break;
          // SQLite gives a null pointer for a blob of no bytes, so the pointer is fetched but not
          // followed.
          case SQLITE_BLOB:
            (void)sqlite3_column_blob(s, c);
            letto += static_cast<std::uint64_t>(sqlite3_column_bytes(s, c));
            break;
          default:
            break;
        }
      }
      ++lette;
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
      muori(istruzioni_[static_cast<size_t>(p.istruzione)].sql + ": " +
            QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(s))));
    righe += lette;
  }
  for (const Statement& s : statement) sqlite3_reset(s.get());
  // The sum is kept in a local and reaches the volatile once, so the loop does not pay for a
  // memory write at each value.
  g_letto = g_letto + letto;
  return righe;
}

// It prepares anew at each call and opens no transaction. Parameters go through comeSalvato() as
// in passo(), so a query run here finds the rows that the same step will read.
std::vector<QVariantList> righe(const QString& connessione, const QString& sql, const QVariantList& parametri) {
  if (db::readScopesHeld()) muori("una lettura nuda dentro un db::ReadScope");
  QSqlQuery q(database(connessione));
  q.setForwardOnly(true);
  if (!q.prepare(sql)) muori(sql + ": " + q.lastError().text());
  for (int k = 0; k < parametri.size(); ++k) q.bindValue(k, comeSalvato(parametri[k]));
  if (!q.exec()) muori(sql + ": " + q.lastError().text());
  std::vector<QVariantList> out;
  int colonne = -1;
  while (q.next()) {
    // The count is taken once, from the first row, because record() builds a whole record.
    if (colonne < 0) colonne = q.record().count();
    QVariantList r;
    for (int c = 0; c < colonne; ++c) r.push_back(q.value(c));
    out.push_back(std::move(r));
  }
  if (q.lastError().type() != QSqlError::NoError) muori(sql + ": " + q.lastError().text());
  return out;
}

std::vector<double> aTurni(int runs, const std::vector<Modo>& modi) {
  const size_t n = modi.size();
  std::vector<std::vector<double>> tempi(n);
  QElapsedTimer timer;
  // Round 0 is the warm-up, so runs + 1 rounds are made and the times of the first are dropped.
  for (int giro = 0; giro <= runs; ++giro) {
    for (size_t k = 0; k < n; ++k) {
      // With three ways, round 1 runs them as 1, 2, 0 and round 2 as 2, 0, 1. The same index is
      // used when the time is stored, so each figure returns to its own way.
      const Modo& m = modi[(static_cast<size_t>(giro) + k) % n];
      if (m.prepara) m.prepara();
      // Each way starts from an idle event loop: what an earlier way left pending (a paint, a
      // deferred delete) is done before the timer starts, not by the next way's window.
      if (QCoreApplication::instance()) finoAQuiete();
      timer.start();
      m.fare();
      const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
      if (giro > 0) tempi[(static_cast<size_t>(giro) + k) % n].push_back(ms);
    }
  }
  std::vector<double> mediane;
  for (std::vector<double>& t : tempi) {
    std::sort(t.begin(), t.end());
    // For an even number of runs this is the upper of the two middle times: of 10, the sixth
    // smallest. With no counted run it gives -1, which tabella() prints as a dash.
    mediane.push_back(t.empty() ? -1 : t[t.size() / 2]);
  }
  return mediane;
}

// modi is taken by value because two ways are added to it. The row counts compared are those of
// the last round, and a difference means the two reads did not do the same work, so their times
// are not returned.
std::vector<double> aTurni(int runs, std::vector<Modo> modi, const Lettura& l) {
  qint64 nude = -1, alPavimento = -1;
  modi.emplace_back([&] { nude = l.nuda(); });
  modi.emplace_back([&] { alPavimento = l.pavimento(); });
  std::vector<double> t = aTurni(runs, modi);
  if (nude != alPavimento) muori("la lettura nuda e il pavimento leggono righe diverse");
  return t;
}

void tabella(const QString& titolo, const std::vector<Riga>& righe, const QString& nota) {
  // An optional column appears as soon as one line has a figure for it. The heading, the rule
  // under it and the rows test these flags in the same order; a change to one must be made in all
  // three or the columns slip.
  const bool minimi = std::any_of(righe.begin(), righe.end(), [](const Riga& r) { return r.minimo >= 0; });
  const bool glifi = std::any_of(righe.begin(), righe.end(), [](const Riga& r) { return r.glifi >= 0; });
  const bool vuote = std::any_of(righe.begin(), righe.end(), [](const Riga& r) { return r.vuota >= 0; });
  const bool pari = std::any_of(righe.begin(), righe.end(), [](const Riga& r) { return r.pari >= 0; });
  const bool dipinti = std::any_of(righe.begin(), righe.end(), [](const Riga& r) { return r.dipinti >= 0; });
  std::printf("\n%s\n\n", qPrintable(titolo));
  std::printf("| line | Brixo ms | as seen ms | bare ms | floor ms | Brixo ÷ floor | as seen ÷ floor | bare ÷ floor |");
  if (minimi) std::printf(" least ms | as seen ÷ least |");
  if (glifi) std::printf(" least's glyphs ms |");
  if (vuote) std::printf(" least's empty ms |");
  if (pari) std::printf(" peer ms | Brixo ÷ peer |");
  if (dipinti) std::printf(" paints/click |");
  std::printf("\n|---|---:|---:|---:|---:|---:|---:|---:|%s%s%s%s%s\n", minimi ? "---:|---:|" : "", glifi ? "---:|" : "",
              vuote ? "---:|" : "", pari ? "---:|---:|" : "", dipinti ? "---:|" : "");
  for (const Riga& r : righe) {
    QString nome = r.nome;
    // A bar inside a name would open a cell of its own and shift the rest of the row.
    nome.replace('|', '/');
    std::printf("| %s | %s | %s | %s | %s | %s | %s | %s |", qPrintable(nome), qPrintable(numero(r.brixo)),
                qPrintable(numero(r.visto)), qPrintable(numero(r.nuda)), qPrintable(numero(r.pavimento)),
                qPrintable(rapporto(r.brixo, r.pavimento)), qPrintable(rapporto(r.visto, r.pavimento)),
                qPrintable(rapporto(r.nuda, r.pavimento)));
    if (minimi) std::printf(" %s | %s |", qPrintable(numero(r.minimo)), qPrintable(rapporto(r.visto, r.minimo)));
    if (glifi) std::printf(" %s |", qPrintable(numero(r.glifi)));
    if (vuote) std::printf(" %s |", qPrintable(numero(r.vuota)));
    if (pari) std::printf(" %s | %s |", qPrintable(numero(r.pari)), qPrintable(rapporto(r.visto, r.pari)));
    if (dipinti) std::printf(" %s |", r.dipinti < 0 ? "-" : qPrintable(QString::number(r.dipinti)));
    std::printf("\n");
  }
  if (!nota.isEmpty()) std::printf("\n%s\n", qPrintable(nota));
  // Output to a pipe or a file is buffered, so the flush makes each table readable as soon as it
  // is done.
  std::fflush(stdout);
}

}  // namespace pavimento
