// Valuation engine benchmark: the value of a product at a date, the value of a portfolio at a
// date, and the REG and TWRR of a portfolio of 10,000 movements, side by side with the bare
// reads they stand on.
//
//   engine_bench [products=20000] [years=10] [lookups=20000] [folder]
//
// It lays out an installation with the program's own set-up code, then fills the products
// database and the eight value packs with one value per product on every weekday of `years`
// years: the packs 000..007 hold one year each (the oldest eight years), the products database
// the rest. 20,000 products over 10 years are about 52 million rows (about 4 GB on disk, generated in about 3 minutes). One
// product in a hundred also has a few manual values in the main database, and portfolio 1 holds
// 200 products. Portfolios 2 and 3 hold 10,000 product movements and 10,000 cash movements over
// the ten years (portfolio 3: the same cash movements with a value recorded at each cash date).
// Without a folder a temporary one is used and removed at the end; with a folder that already
// holds the generated files, they are used as they are.
#include <sys/resource.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "bench/engine/Ufficio.h"
#include "engine/Movimenti.h"
#include "engine/Portafoglio.h"
#include "engine/Rendimenti.h"
#include "engine/State.h"
#include "engine/Twrr.h"
#include "engine/Valori.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/State.h"

namespace {

using benchufficio::esegui;
using benchufficio::muori;

// Portfolio 2: 10,000 product movements of 50 products spread over the years (each product
// alternately bought, 10 units, and partly sold, 5 units), and 10,000 cash movements on 500
// weekly dates (money in, a withdrawal every 7th, a stamp duty every 10th). Portfolio 3: the same
// cash movements and a value recorded on each of their dates.
void generaRendimenti(const QString& dati, int prodotti, int anni) {
  db::Connection main = db::open("genera-rendimenti", QDir(dati).filePath("dbBrixo.mdb"));
  if (main.first("SELECT 1 FROM Portafogli WHERE codPort = 2")) {
    db::close(main.name());
    return;
  }
  const int primo = 2024 - anni;
  const QDate inizio(primo, 1, 2);
  const qint64 giorni = inizio.daysTo(QDate(2023, 12, 29));
  esegui(main.name(), "BEGIN");
  main.exec("INSERT INTO Portafogli (codPort, titoloPort, stato, tipoGestione) VALUES (2, 'Diecimila movimenti', 1, 2)");
  main.exec("INSERT INTO Portafogli (codPort, titoloPort, stato, tipoGestione) VALUES (3, 'Valori registrati', 1, 2)");
  std::vector<double> quote(50, 0);
  for (int i = 0; i < 10000; ++i) {
    const int p = i % 50;
    const bool acquisto = (i / 50) % 2 == 0;
    const double q = acquisto ? 10 : -5;
    quote[p] += q;
    main.exec(
        "INSERT INTO ProdottiMovimenti (codport, codprod, datope, importo, quote, quoteDopoOp, valoreDopoOp) "
        "VALUES (2, ?, ?, ?, ?, ?, ?)",
        {1 + p * (prodotti / 50), inizio.addDays(i * giorni / 10000), acquisto ? 100.0 + i % 37 : -(50.0 + i % 19), q,
         quote[p], quote[p] * 10});
  }
  double saldo = 0;
  for (int i = 0; i < 10000; ++i) {
    const QDate data = inizio.addDays(7 * (i / 20));
    const int tipo = i % 10 == 9 ? 1 : 0;
    const double importo = tipo == 1 ? -2.0 : i % 7 == 6 ? -500.0 : 1000.0;
    saldo += importo;
    for (int port : {2, 3})
      main.exec("INSERT INTO Movimenti (codport, datope, importo, tipo, descri) VALUES (?, ?, ?, ?, ' ')",
                {port, data, importo, tipo});
    if (i % 20 == 19)
      main.exec("INSERT INTO Deptito (codport, datadep, valore) VALUES (3, ?, ?)", {data, saldo * (1 + (i / 20) * 0.0004)});
  }
  esegui(main.name(), "COMMIT");
  db::close(main.name());
}

struct Richiesta {
  qint64 key;
  QDate data;
  QString testo;  // the date as callers pass it, "dd/mm/yyyy"
};


// The bare read: the newest value of the key on or before the date, from the file that holds
// the date's period.
struct PeriodoFile {
  QDate da, a;
  QString connessione;
};
std::vector<PeriodoFile> g_pacchetti;  // the period of each pack, read once

double valoreNudo(const Richiesta& r) {
  QString nome = shell::cnProdotti;
  for (const PeriodoFile& p : g_pacchetti)
    if (r.data >= p.da && r.data <= p.a) nome = p.connessione;
  const auto row = db::Connection(nome).first(
      "SELECT data, valore FROM ValoriProdotti WHERE key = ? AND data <= ? ORDER BY data DESC LIMIT 1",
      {r.key, r.data});
  return row ? row->value(1).toDouble() : 0;
}

// The newest manual value of the key on or before the date (the main database).
double manualeNudo(const Richiesta& r) {
  const auto row =
      db::Connection(shell::cnDbBrixo)
          .first("SELECT data, valore FROM ValoriProdPers WHERE key = ? AND data <= ? ORDER BY data DESC LIMIT 1",
                 {r.key, r.data});
  return row ? row->value(1).toDouble() : 0;
}

// Runs the three ways over the requests in turns of 250 requests, so that a slow spell of the
// machine weighs on all three alike; the way that goes first in a turn (and meets the pages of
// its requests first) changes from turn to turn. Each figure is the mean over every request.
void confronto(const char* titolo, const std::vector<Richiesta>& richieste) {
  const size_t n = richieste.size(), turno = 250;
  std::array<qint64, 3> ns{};  // 1 lettura, 2 letture, motore
  int diversi = 0;
  QElapsedTimer t;
  size_t giro = 0;
  for (size_t da = 0; da < n; da += turno, ++giro) {
    const size_t a = std::min(n, da + turno);
    for (size_t k = 0; k < 3; ++k) {
      const size_t modo = (giro + k) % 3;
      t.start();
      for (size_t i = da; i < a; ++i) {
        const Richiesta& r = richieste[i];
        if (modo == 2) {
          engine::valoreProdottoAllaData(r.key, r.testo, QString());
          diversi += engine::state().valoreValuta != 0 ? 0 : 1;
        } else {
          valoreNudo(r);
          if (modo == 1) manualeNudo(r);
        }
      }
      ns[modo] += t.nsecsElapsed();
    }
  }
  const auto us = [&](qint64 x) { return x / 1000.0 / static_cast<double>(n); };
  std::printf("| %-34s | %8.1f | %8.1f | %9.1f | %5.2f | %5.2f |\n", titolo, us(ns[0]), us(ns[1]), us(ns[2]),
              static_cast<double>(ns[2]) / ns[0], static_cast<double>(ns[2]) / ns[1]);
  if (diversi > 0) std::printf("  (attenzione: %d richieste senza valore)\n", diversi);
}

// The newest value of each position of the portfolio at the date, as the bare reads would find
// them: the movements, then one value SELECT per position (and the manual-value look-up).
double portafoglioNudo(qint64 codPort, const QDate& g, bool conManuali) {
  double valore = 0;
  qint64 precedente = -1;
  for (const db::Row& r : db::Connection(shell::cnDbBrixo)
                              .query("SELECT codprod, quoteDopoOp FROM ProdottiMovimenti WHERE codport = ? AND datope <= ? "
                                     "ORDER BY codprod, datope DESC, key DESC",
                                     {codPort, g})) {
    if (r.integer("codprod") == precedente) continue;
    precedente = r.integer("codprod");
    valore += r.number("quoteDopoOp") * valoreNudo({precedente, g, {}});
    if (conManuali) manualeNudo({precedente, g, {}});
  }
  return valore;
}

// REG and TWRR of the portfolios of 10,000 movements, beside the bare reads of the same rows.
void rendimenti(const QDate& fine) {
  const QString alla = fine.toString("dd/MM/yyyy");
  const db::Connection cn(shell::cnDbBrixo);
  QElapsedTimer t;
  double controllo = 0;
  const auto movimenti = [&](const QString& tabella, const QString& chiave, qint64 port) {
    int n = 0;
    cn.forEach("SELECT datope, importo FROM " + tabella + " WHERE codport = ? AND datope <= ? ORDER BY datope, " + chiave,
               {port, fine}, [&](const db::Row& r) {
                 controllo += r.value(1).toDouble() + r.value(0).toString().size();
                 ++n;
                 return true;
               });
    return n;
  };
  const int ripetizioni = 20;
  // REG: one read of the 10,000 product movements; the two ways in turns.
  int righe = 0;
  double reg = 0;
  qint64 regNudoNs = 0, regMotoreNs = 0;
  for (int i = 0; i < ripetizioni; ++i) {
    for (int k = 0; k < 2; ++k) {
      t.start();
      if ((i + k) % 2 == 0) {
        righe = movimenti("ProdottiMovimenti", "key", 2);
        regNudoNs += t.nsecsElapsed();
      } else {
        reg = engine::regProdottiPortafoglio(1e6, 2, alla);
        regMotoreNs += t.nsecsElapsed();
      }
    }
  }
  const double regNudo = regNudoNs / 1e6 / ripetizioni, regMotore = regMotoreNs / 1e6 / ripetizioni;

  // The cash dates of the TWRR.
  std::vector<QDate> date;
  cn.forEach("SELECT DISTINCT datope FROM Movimenti WHERE codport = 2 AND datope <= ? ORDER BY datope", {fine},
             [&](const db::Row& r) {
               date.push_back(text::fromIso(r.value(0).toString()));
               return true;
             });
  if (date.back() < fine) date.push_back(fine);
  // TWRR on recorded values: the cash movements, then one Deptito read per date.
  const int ripetizioniTwrr = 10;
  qint64 registratiNudoNs = 0, registratiMotoreNs = 0;
  bool ok = true;
  for (int i = 0; i < ripetizioniTwrr; ++i) {
    for (int k = 0; k < 2; ++k) {
      t.start();
      if ((i + k) % 2 == 0) {
        movimenti("Movimenti", "keyMov", 3);
        for (const QDate& g : date)
          if (const auto r = cn.first("SELECT valore FROM Deptito WHERE codport = ? AND datadep = ?", {3, g}))
            controllo += r->number("valore");
        registratiNudoNs += t.nsecsElapsed();
      } else {
        ok = engine::calcolaTabellaTWRR(3, alla) && ok;
        registratiMotoreNs += t.nsecsElapsed();
      }
    }
  }
  const double registratiNudo = registratiNudoNs / 1e6 / ripetizioniTwrr;
  const double registratiMotore = registratiMotoreNs / 1e6 / ripetizioniTwrr;
  const int righeTwrr = engine::state().numRigheTWRR;
  const double twrr3 = engine::state().twrrFinale;

  // TWRR on the value of the products: the rows its 501 valuations stand on, each read once over
  // the period: the cash movements (the table's flows, then their running total), the recorded
  // values, the product movements with their asset class and their running total, and each
  // position's values from every file whose period it was held in (and its manual values).
  const auto twrrNudo = [&](bool conManuali) {
    t.restart();
    movimenti("Movimenti", "keyMov", 2);
    cn.forEach("SELECT datadep, valore FROM Deptito WHERE codport = ? AND datadep <= ? ORDER BY datadep, rowid",
               {2, fine}, [&](const db::Row& r) {
                 controllo += r.value(1).toDouble();
                 return true;
               });
    std::map<qint64, QDate> primoMovimento;
    QDate inizio;
    cn.forEach(
        "SELECT m.codprod, m.datope, m.quoteDopoOp, m.valoreDopoOp, coalesce(i.codTipoCLI, 1) AS classe "
        "FROM ProdottiMovimenti m LEFT JOIN InfoProdotti i ON i.key = m.codprod "
        "WHERE m.codport = ? AND m.datope <= ? ORDER BY m.codprod, m.datope, m.key",
        {2, fine}, [&](const db::Row& r) {
          const QDate data = text::fromIso(r.value(1).toString());
          primoMovimento.try_emplace(r.value(0).toLongLong(), data);
          if (!inizio.isValid() || data < inizio) inizio = data;
          controllo += r.value(2).toDouble() + r.value(3).toDouble() + r.value(4).toDouble();
          return true;
        });
    movimenti("Movimenti", "keyMov", 2);
    movimenti("ProdottiMovimenti", "key", 2);
    const auto valori = [&](const QString& connessione, qint64 key) {
      db::Connection(connessione)
          .forEach("SELECT data, valore FROM ValoriProdotti WHERE key = ? AND data >= ? AND data <= ? ORDER BY data",
                   {key, inizio, fine}, [&](const db::Row& r) {
                     controllo += r.value(1).toDouble() + r.value(0).toString().size();
                     return true;
                   });
    };
    for (const auto& [key, primo] : primoMovimento) {
      for (const PeriodoFile& p : g_pacchetti)
        if (p.a >= primo && p.da <= fine) valori(p.connessione, key);
      if (g_pacchetti.empty() || g_pacchetti.back().a < fine) valori(shell::cnProdotti, key);
      if (conManuali)
        cn.forEach("SELECT data, valore FROM ValoriProdPers WHERE key = ? AND data >= ? AND data <= ? ORDER BY data, rowid",
                   {key, inizio, fine}, [&](const db::Row& r) {
                     controllo += r.value(1).toDouble();
                     return true;
                   });
    }
    return t.nsecsElapsed() / 1e6;
  };
  // Three rounds, each way going first once.
  double prodottiNudo = 0, prodottiDue = 0, prodottiMotore = 0;
  for (int giro = 0; giro < 3; ++giro) {
    for (int k = 0; k < 3; ++k) {
      const int modo = (giro + k) % 3;
      if (modo == 2) {
        t.restart();
        ok = engine::calcolaTabellaTWRR(2, alla) && ok;
        prodottiMotore += t.nsecsElapsed() / 1e6 / 3;
      } else {
        (modo == 0 ? prodottiNudo : prodottiDue) += twrrNudo(modo == 1) / 3;
      }
    }
  }

  std::printf("\nREG e TWRR: %d movimenti di prodotti, %zu date di cassa (tempi in ms)\n", righe, date.size());
  std::printf("| portafoglio di 10.000 movimenti          | 1 lettura | 2 letture | motore | x 1 | x 2 |\n");
  std::printf("|------------------------------------------|---------:|---------:|----------:|------:|------:|\n");
  std::printf("| regProdottiPortafoglio                   | %8.2f |          | %9.2f | %5.2f |       |\n", regNudo,
              regMotore, regMotore / regNudo);
  std::printf("| calcolaTabellaTWRR, valori registrati    | %8.2f |          | %9.2f | %5.2f |       |\n",
              registratiNudo, registratiMotore, registratiMotore / registratiNudo);
  std::printf("| calcolaTabellaTWRR, valore dei prodotti  | %8.1f | %8.1f | %9.1f | %5.2f | %5.2f |\n", prodottiNudo,
              prodottiDue, prodottiMotore, prodottiMotore / prodottiNudo, prodottiMotore / prodottiDue);
  std::printf("(REG %.4f; TWRR %s, %d righe, finale %.2f / %.2f; controllo %.0f)\n", reg, ok ? "ok" : "FALLITO",
              righeTwrr, twrr3, engine::state().twrrFinale, controllo);
}

long rssMassimo() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss / 1024;  // MB
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QStringList a = app.arguments();
  const int prodotti = a.size() > 1 ? a[1].toInt() : 20000;
  const int anni = a.size() > 2 ? a[2].toInt() : 10;
  const int ricerche = a.size() > 3 ? a[3].toInt() : 20000;
  if (prodotti < 200 || anni < 9 || ricerche < 1)
    muori("uso: engine_bench [prodotti>=200] [anni>=9] [ricerche] [cartella]");
  QTemporaryDir tmp;
  const QString cartella = a.size() > 4 ? a[4] : tmp.path();
  const QString programma = QDir(cartella).filePath("Brixo"), dati = QDir(cartella).filePath("Dati");
  if (!QFileInfo::exists(QDir(dati).filePath("dbBrixo.mdb"))) {
    std::printf("Generazione: %d prodotti, %d anni di valori giornalieri in %s\n", prodotti, anni,
                qPrintable(cartella));
    benchufficio::genera(programma, dati, prodotti, anni);
  }
  generaRendimenti(dati, prodotti, anni);
  shell::state().percorsoProgramma = programma + "/";
  benchufficio::apri(programma, dati);
  const qint64 righe = [&] {
    qint64 n = db::Connection(shell::cnProdotti).scalar("SELECT count(*) FROM ValoriProdotti").toLongLong();
    for (int p = 0; p < 8; ++p)
      n += db::Connection(shell::cnPacchetto(p)).scalar("SELECT count(*) FROM ValoriProdotti").toLongLong();
    return n;
  }();
  std::printf("Righe di ValoriProdotti: %lld\n", righe);

  for (int n = 0; n < 8; ++n)
    g_pacchetti.push_back({text::parseDate(shell::state().dataInizioPacchetto[n]),
                           text::parseDate(shell::state().ultDataAggPacchetto[n]), shell::cnPacchetto(n)});
  // The running units of the portfolio, as the movements form leaves them.
  for (const db::Row& r :
       db::Connection(shell::cnDbBrixo).query("SELECT DISTINCT codprod FROM ProdottiMovimenti WHERE codport = 1"))
    engine::ricalcolaQuoteProdotto(1, r.integer("codprod"), false);

  QRandomGenerator rnd(20240101);
  const QDate inizio = text::parseDate(shell::state().dataInizioPacchetto[0]);
  const QDate recente = text::parseDate(shell::state().dataInizioProdotti);
  const QDate fine = text::parseDate(shell::state().ultDataAggProdotti);
  const auto estrai = [&](const QDate& da, const QDate& a) {
    std::vector<Richiesta> out;
    for (int i = 0; i < ricerche; ++i) {
      const QDate g = da.addDays(rnd.bounded(static_cast<int>(da.daysTo(a)) + 1));
      out.push_back({1 + rnd.bounded(prodotti), g, g.toString("dd/MM/yyyy")});
    }
    return out;
  };
  const auto recenti = estrai(recente, fine);
  const auto vecchie = estrai(inizio, recente.addDays(-1));
  const auto tutte = estrai(inizio, fine);
  confronto("(riscaldamento)", estrai(inizio, fine));
  std::printf("\n%d richieste, tempi medi per richiesta in µs\n", ricerche);
  std::printf("| valore di un prodotto a una data   | 1 lettura | 2 letture | motore | x 1 | x 2 |\n");
  std::printf("|------------------------------------|---------:|---------:|----------:|------:|------:|\n");
  confronto("data nel database dei prodotti", recenti);
  confronto("data in un pacchetto (000..007)", vecchie);
  confronto("data qualsiasi dei dieci anni", tutte);

  // The portfolio of 200 positions, at 50 dates.
  std::vector<QDate> date;
  for (int i = 0; i < 50; ++i)
    date.push_back(inizio.addDays(400 + i * (static_cast<int>(inizio.daysTo(fine)) - 400) / 50));
  QElapsedTimer t;
  double controllo = 0;
  // In turns, date by date, the first way changing from date to date.
  qint64 nudoNs = 0, dueNs = 0, motoreNs = 0;
  double totale = 0;
  int posizioni = 0;
  for (size_t i = 0; i < date.size(); ++i) {
    const QDate& g = date[i];
    for (size_t k = 0; k < 3; ++k) {
      const size_t modo = (i + k) % 3;
      t.start();
      if (modo == 2) {
        totale += engine::valorePortafoglioAllaData(1, g.toString("dd/MM/yyyy"));
        posizioni = engine::state().numRigheMatrice;
        motoreNs += t.nsecsElapsed();
      } else {
        controllo += portafoglioNudo(1, g, modo == 1);
        (modo == 0 ? nudoNs : dueNs) += t.nsecsElapsed();
      }
    }
  }
  const double nudo = nudoNs / 1e6 / date.size(), dueLetture = dueNs / 1e6 / date.size(),
               motore = motoreNs / 1e6 / date.size();
  std::printf("\n50 date, tempi medi per data in ms\n");
  std::printf("| valore del portafoglio di 200 posizioni | 1 lettura | 2 letture | motore | x 1 | x 2 |\n");
  std::printf("|-----------------------------------------|---------:|---------:|----------:|------:|------:|\n");
  std::printf("| valorePortafoglioAllaData               | %8.2f | %8.2f | %9.2f | %5.2f | %5.2f |\n", nudo, dueLetture,
              motore, motore / nudo, motore / dueLetture);
  rendimenti(fine);
  std::printf("\n(controllo: %.2f, %.2f, classi %d)\nMemoria massima: %ld MB\n", controllo, totale, posizioni,
              rssMassimo());
  db::closeAll();
  return 0;
}
