// Statement import benchmark: a statement of 10,000 lines (50 products, repurchase agreements)
// read into rows, then stored into a portfolio that already holds 10,000 movements of the same
// products, side by side with the bare work the store stands on.
//
//   imports_bench [lines=10000] [runs=5] [generated=1000000]
//
// It creates a main, a products, a conversion and a causal-code database with the program's
// own schema code, 50 catalogue products with their synonyms and every description's action,
// portfolio 1 (NDG 123) with 10,000 movements before the statement's period, and times:
//   - the reading: the statement's lines turned into typed rows (imports::leggiTracciato, the
//     database lookups included);
//   - the store: the checks (imports::preparaMemorizzazione) and the write
//     (imports::memorizza: deletion of the period, portfolio, movements, agreements, running
//     units of every product touched, in one transaction);
//   - the bare baseline: the same movement and agreement rows by one prepared INSERT each, then
//     the recomputation's SELECT of every product's rows and one UPDATE a row, in one
//     transaction.
// And the window's "Verifica dati" (importaAltri reading the statement and filling its grids),
// as its user sees it (bench/engine/Vista.h: shown, clicked, until painted and idle).
// The database is restored from a copy before every store, untimed. The ways take turns; each
// figure is the median of `runs` rounds, after one round that is not counted. The store is
// writes: its floor is the bare baseline above, through Qt.
//
// Then the reader on statements made from the format (tests/support/GeneratoreTracciato):
// `generated` movement lines reached by the reading, in files of 12, good or spoiled as exports
// and copy and paste spoil them; the time of decoding and reading their bytes (generation and
// the check untimed), the lines read a second beside those of the plain statement above, the
// share refused of the good lines (clean, and ambiguous by the format) and of the spoiled ones
// apart, and the lines read otherwise than they were made (none, or the program ends). Then
// clean statements of each layout of the dates (first, after the description, both): none refused.
//
// Then the two other imports, each beside the bare INSERTs it stands on:
//   - a value file of 20,000 catalogue products and a rate: its check (imports::leggiValori)
//     beside the look-ups of each line, bare and as the floor (bench/engine/Pavimento.h): the
//     currency of the line's item, and the product's row with its manager; its store
//     (imports::memorizzaValori) against one prepared INSERT a value into ValoriProdPers, in one
//     transaction;
//   - a client page of 500 persons (imports::leggiPaginaCliente, then
//     imports::memorizzaAnagrafiche: a new portfolio, 500 clients and their links) against the
//     portfolio row, the reads the store stands on (fiscal codes, the portfolio's holders and
//     links, the highest client code) and one prepared INSERT a client into nomi and one a link
//     into portNom, in one transaction.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

#include "bench/engine/Ufficio.h"
#include "bench/engine/Vista.h"
#include "imports/Anagrafiche.h"
#include "imports/Memorizzazione.h"
#include "imports/PaginaCliente.h"
#include "imports/ScambioXray.h"
#include "imports/Tracciato.h"
#include "imports/Register.h"
#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/text/FileTesto.h"
#include "platform/text/Text.h"
#include "schema/Schema.h"
#include "shell/Databases.h"
#include "shell/State.h"
#include "tests/support/GeneratoreTracciato.h"

namespace {

constexpr int kProdotti = 50;
constexpr int kAccordi = 25;
constexpr qint64 kPCT = 3000000;

QString kNdgRiga() { return "NDG: 123 Intestazione: ROSSI MARIO"; }

QString titolo(int p) { return QString("FONDO PROVA %1").arg(p, 3, 10, QChar('0')); }

// The statement: header, then the products in turn, the agreements in the middle.
QStringList tracciato(int righe) {
  QStringList out = {"Movimenti del cliente", "Da 01/01/2024 A 31/12/2024", kNdgRiga()};
  const int movimenti = righe - 3 - kProdotti - 1 - 2 * kAccordi;  // every other line is a movement
  for (int p = 1; p <= kProdotti; ++p) {
    if (p == kProdotti / 2) {
      out << "Prodotto: 0/PRONTI CONTRO TERMINE EUR";
      for (int a = 0; a < kAccordi; ++a) {
        const QDate d = QDate(2024, 1, 2).addDays(a * 10);
        out << text::toDisplay(d) + " " + text::toDisplay(d) + " PCT Acquisto 10.000,00 0 10.000,00 0 0 0 0 EUR";
        out << text::toDisplay(d.addDays(91)) + " " + text::toDisplay(d.addDays(91)) +
                   " PCT Rimborso -10.050,00 0 -10.050,00 0 0 0 0 EUR";
      }
    }
    out << "Prodotto: " + QString::number(p) + "/" + titolo(p);
    for (int m = 0; m < movimenti / kProdotti + (p <= movimenti % kProdotti ? 1 : 0); ++m) {
      const QDate d = QDate(2024, 1, 2).addDays((m * 7 + p) % 360);
      const QString data = text::toDisplay(d);
      const bool vendita = m % 4 == 3;
      out << data + " " + data + (vendita ? " Rimborso -" : " Sottoscrizione ") + "1.234,56 1,50 1.233,06 " +
                 (vendita ? "-" : "") + "12,34567 100,00 1,00 100,00 EUR";
    }
  }
  return out;
}

void copia(const QString& da, const QString& a) {
  QFile::remove(a);
  if (!QFile::copy(da, a)) benchufficio::muori("copia non riuscita: " + a);
}

// The reader on generated statements until `righe` movement lines are reached; the property
// checked on every file. Then clean statements of each layout of the dates, a tenth as many
// lines each: every line read, none refused.
void generati(qint64 righe, double msTracciato, int lineeTracciato) {
  generatore::Generatore g(20100315);
  generatore::Verifica v;
  const imports::Ricerche ricerche = generatore::ricerche();
  qint64 ns = 0, file = 0, fisiche = 0;
  QElapsedTimer orologio;
  while (v.righe < righe) {
    const generatore::TracciatoGenerato f = g.tracciato(12);
    text::TestoIllegibile perche;
    orologio.start();
    const std::optional<QStringList> linee = text::righeFileTesto(f.byte, &perche);
    imports::Tracciato t;
    if (linee) t = imports::leggiTracciato(*linee, ricerche);
    ns += orologio.nsecsElapsed();
    ++file;
    if (linee) fisiche += linee->size();
    generatore::verifica(f, linee, perche, t, v);
  }
  if (v.violazioni > 0) benchufficio::muori("righe lette diversamente: " + v.esempi.join("\n"));
  const double ms = static_cast<double>(ns) / 1e6;
  const auto quota = [](qint64 parte, qint64 tutto) { return tutto > 0 ? 100.0 * static_cast<double>(parte) / static_cast<double>(tutto) : 0.0; };
  std::printf("Generated statements: %lld movement lines reached in %lld files (%lld lines in all; %lld files of two "
              "encodings refused whole, naming their line)\n",
              v.righe, file, fisiche, v.fileMisti);
  std::printf("  read in %.1f ms: %.0f movement lines a second (%.0f lines a second in all); the plain statement "
              "of %d lines: %.0f lines a second\n",
              ms, static_cast<double>(v.righe) / ms * 1000, static_cast<double>(fisiche) / ms * 1000, lineeTracciato,
              lineeTracciato / msTracciato * 1000);
  const qint64 buone = v.pulite + v.incerte;
  std::printf("  good lines reached %lld, refused %lld (%.2f%%): clean %lld, refused 0 (0.00%%); ambiguous by the "
              "format %lld, refused %lld (%.2f%%)\n",
              buone, v.buoneRifiutate, quota(v.buoneRifiutate, buone), v.pulite, v.incerte, v.buoneRifiutate,
              quota(v.buoneRifiutate, v.incerte));
  std::printf("  spoiled lines reached %lld (%lld of them head lines), refused %lld (%.2f%%); read exactly %lld; read "
              "otherwise: 0\n",
              v.guaste, v.testeGuaste, v.rifiutate - v.buoneRifiutate, quota(v.rifiutate - v.buoneRifiutate, v.guaste),
              v.lette);
  pavimento::tabella("Statement reader on generated statements",
                     {{QString("reading %1 generated movement lines (imports::leggiTracciato)").arg(v.righe), ms}},
                     "Decoding and reading the files' bytes in memory; every line read exactly or refused at its line.");
  const std::pair<generatore::Date, const char*> disposizioni[] = {{generatore::Date::prima, "dates first"},
                                                                   {generatore::Date::dopo, "date after the description"},
                                                                   {generatore::Date::primaEDopo, "dates before and after"}};
  for (const auto& [date, nome] : disposizioni) {
    generatore::Verifica p;
    while (p.righe < righe / 10) generatore::leggiEVerifica(g.tracciatoPulito(12, date), ricerche, p);
    if (p.violazioni > 0 || p.rifiutate > 0 || p.lette != p.righe)
      benchufficio::muori(QString("tracciati puliti (%1): ").arg(nome) + p.esempi.join("\n"));
    std::printf("  clean statements, %s: %lld movement lines, read exactly %lld, refused 0\n", nome, p.righe, p.lette);
  }
}

constexpr int kValori = 20000;
constexpr int kPersone = 500;

// The value file of 20,000 products and the client page of 500 persons.
void valoriEAnagrafiche(int runs, const std::function<void()>& riapri) {
  {
    const db::Connection prod(shell::cnProdotti);
    db::Transaction tx(prod);
    QSqlQuery q(prod.sql());
    q.prepare("INSERT INTO Prodotti (key, Item0, descr, isin, valuta, tipo, gestore) VALUES (?, ?, ?, ?, 'EUR', ?, 1)");
    for (int i = 0; i < kValori; ++i) {
      // Each catalogue product carries its own key as its maker's code.
      q.bindValue(0, 100000 + i);
      q.bindValue(1, QString::number(100000 + i));
      q.bindValue(2, QString("PRODOTTO %1").arg(i));
      q.bindValue(3, QString("IT9%1").arg(i, 9, 10, QChar('0')));
      q.bindValue(4, QString::number(i % 3 == 0 ? 1 : i % 3 == 1 ? 12 : 20));
      q.exec();
    }
    prod.exec("INSERT INTO DenomValute (CodValuta, nome, Item0) VALUES ('USD', 'Dollaro USA', 'USD=X')");
    tx.commit();
  }
  QStringList file;
  for (int i = 0; i < kValori; ++i)
    file << QString("10,5\t11,25\t01/03/2024\t05/03/2024\t98,5\t99\t0\t%1").arg(100000 + i);
  file << "0\t0\t04/03/2024\t \t0\t0\t1,0875\tUSD=X";
  // The check's look-ups: each line's item among the currencies, then the product's row.
  pavimento::Lettura lettureControllo;
  for (int i = 0; i <= kValori; ++i) {
    const QString item = i < kValori ? QString::number(100000 + i) : QString("USD=X");
    lettureControllo.passo(shell::cnProdotti, "SELECT CodValuta, nome FROM DenomValute WHERE Item0 = ? LIMIT 1",
                           {item});
    if (i < kValori)
      lettureControllo.passo(shell::cnProdotti,
                             "SELECT p.Item0, p.isin, p.descr, p.valuta, p.tipo, g.descr FROM Prodotti p "
                             "LEFT JOIN ProdottiGestori g ON g.key = p.gestore WHERE p.key = ?",
                             {100000 + i});
  }
  imports::LetturaValori letti = imports::leggiValori(file, QDate(2024, 3, 20));
  if (letti.errore) benchufficio::muori(letti.errore->descrizione);
  const auto tc = pavimento::aTurni(runs, {[&] { letti = imports::leggiValori(file, QDate(2024, 3, 20)); },
                                           [&] { lettureControllo.nuda(); }, [&] { lettureControllo.pavimento(); }});
  const auto memorizza = [&] {
    const imports::EsitoValori e = imports::memorizzaValori(letti.prodotti, letti.valute);
    if (!e.riuscita || e.prodotti != kValori) benchufficio::muori("valori: " + e.errore);
  };
  const auto nudoValori = [&] {
    const db::Connection cn(shell::cnDbBrixo);
    db::Transaction tx(cn);
    QSqlQuery ins(cn.sql());
    ins.prepare("INSERT INTO ValoriProdPers (key, data, valore) VALUES (?, ?, ?)");
    for (int i = 0; i < kValori; ++i) {
      ins.bindValue(0, 100000 + i);
      ins.bindValue(1, "2024-03-05");
      ins.bindValue(2, 11.25);
      ins.exec();
    }
    tx.commit();
  };
  const auto tv = pavimento::aTurni(runs, {{memorizza, riapri}, {nudoValori, riapri}});
  pavimento::tabella(
      "Value file of 20,000 products and one rate",
      {{"check of the file (imports::leggiValori, 6 look-ups a line)", tc[0], tc[1], tc[2]},
       {"store (imports::memorizzaValori, both databases)", tv[0], -1, tv[1]}},
      "The store is writes: its floor is the bare INSERTs into ValoriProdPers, one transaction, through Qt. The "
      "check's floor is two look-ups a line: the currency of its item and the product's row with its manager.");

  QStringList pagina = {"Dati del singolo o della cointestazione", "Anagrafica", "-",
                        "Cliente: CONTO DI PROVA Ndg: 777 Profilo di rischio: Prudente x"};
  for (int i = 0; i < kPersone; ++i)
    pagina << "Dati del singolo" << "Anagrafica" << "-"
           << QString("Cliente: ROSSI%1 MARIO Ndg: %1 Sesso: M Codice fiscale: CF%2 Data nascita: 01/02/1960").arg(i).arg(i, 10, 10, QChar('0'))
           << "Residenza" << "-" << "Indirizzo: VIA VERDI 3 Citta: MILANO Cap: 20100 Provincia: MI" << "Telefoni/Email" << "-"
           << "Tel. domicilio: 06 111 Tel. residenza: 02 222 Tel. ufficio: 02333 Tel. cell.: 333 444 Email: m@x.it";
  imports::PaginaCliente letta = imports::leggiPaginaCliente(pagina);
  if (letta.interruzione || letta.persone.size() != kPersone) benchufficio::muori("pagina");
  imports::DatiAnagrafiche d{letta.ndg, letta.descrizione, letta.profilo, {}};
  for (size_t i = 0; i < letta.persone.size(); ++i) d.righe.push_back(imports::testiPersona(static_cast<int>(i) + 1, letta.persone[i]));
  const auto anagrafiche = [&] {
    const imports::EsitoAnagrafiche e = imports::memorizzaAnagrafiche(d, {0, d.descrizione, true});
    if (!e.riuscita || e.nuovi != kPersone) benchufficio::muori("anagrafiche: " + e.errore);
  };
  const auto nudoNomi = [&] {
    const db::Connection cn(shell::cnDbBrixo);
    db::Transaction tx(cn);
    cn.exec("INSERT INTO Portafogli (codPort, titoloPort, NDG, stato, datapertura, tipoGestione) VALUES (2, 'CONTO', "
            "'777', 1, '2000-01-01', 2)");
    // The reads the store stands on: the registry's fiscal codes, the portfolio's holders and
    // links, the highest client code.
    QSqlQuery leggi(cn.sql());
    for (const char* sql : {"SELECT cnom, codfis FROM nomi WHERE trim(codfis) <> '' ORDER BY cnom DESC",
                            "SELECT n.cnom, n.cog, n.nom, n.dana FROM portNom p JOIN nomi n ON n.cnom = p.cnom WHERE "
                            "p.codPort = 2 ORDER BY n.cnom DESC",
                            "SELECT cnom FROM portNom WHERE codPort = 2", "SELECT max(cnom) FROM nomi"}) {
      leggi.exec(sql);
      while (leggi.next()) {
      }
    }
    QSqlQuery nomi(cn.sql()), link(cn.sql());
    // Every column bound, as the store binds them: the same rows, without the checks.
    nomi.prepare("INSERT INTO nomi (cnom, cog, nom, dana, indi, sesso, citta, codcomu, cap, codfis, iva, codnas, luna, "
                 "tel, prof, atto, stafis, attiv, prg, fax, nodi, indalt, prov, cellulare, email, TipoClass) VALUES "
                 "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    link.prepare("INSERT INTO portNom (codPort, cnom, perc, qualifica, parentela, datini, datfin) VALUES "
                 "(?, ?, ?, ?, ?, ?, ?)");
    for (int i = 0; i < kPersone; ++i) {
      const QVariantList valori{i + 1, QString("ROSSI%1").arg(i), "MARIO", "1960-02-01", "VIA VERDI 3", "M", "MILANO",
                                "0", "20100", QString("CF%1").arg(i, 10, 10, QChar('0')), "", "0", "", "02 222", 1, " ",
                                " ", 0, 0, " ", "N", " ", "MI", "333 444", "m@x.it", 1};
      for (int c = 0; c < valori.size(); ++c) nomi.bindValue(c, valori[c]);
      nomi.exec();
      const QVariantList legame{2, i + 1, 0.0, i == 0 ? 1 : 2, 0, "2000-01-01", QVariant()};
      for (int c = 0; c < legame.size(); ++c) link.bindValue(c, legame[c]);
      link.exec();
    }
    tx.commit();
  };
  const auto ta = pavimento::aTurni(
      runs, {{anagrafiche, riapri}, {nudoNomi, riapri}, [&] { letta = imports::leggiPaginaCliente(pagina); }});
  pavimento::tabella(
      "Client page of 500 persons",
      {{"store (imports::memorizzaAnagrafiche: portfolio, clients, links)", ta[0], -1, ta[1]},
       {"reading the page (imports::leggiPaginaCliente)", ta[2]}},
      "The store is writes: its floor is the portfolio row, the reads the store stands on and one prepared INSERT a "
      "client into nomi and one a link into portNom, every column bound, one transaction, through Qt. Reading the "
      "page is work in memory.");
}

}  // namespace

int main(int argc, char** argv) {
  pavimento::Applicazione app(argc, argv);
  const int righe = argc > 1 ? std::atoi(argv[1]) : 10000;
  const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
  QTemporaryDir temp;
  const QDir dir(temp.path());
  const QString principale = dir.filePath("dbBrixo.mdb"), copiaPrincipale = dir.filePath("copia.mdb");
  schema::createDatabase(schema::DbFile::Main, principale);
  schema::createDatabase(schema::DbFile::Products, dir.filePath("Prodotti.mdb"));
  schema::createDatabase(schema::DbFile::Converter, dir.filePath("Converti.mdb"));
  schema::createDatabase(schema::DbFile::CausalCodes, dir.filePath("CAUSALI.mdb"));
  db::open(shell::cnProdotti, dir.filePath("Prodotti.mdb"));
  db::open(shell::cnConverti, dir.filePath("Converti.mdb"));
  db::open(shell::cnCausali, dir.filePath("CAUSALI.mdb"));
  benchufficio::SempreSi si;
  ui::setPrompter(&si);

  {
    const db::Connection prod(shell::cnProdotti), conv(shell::cnConverti);
    db::Transaction tp(prod), tc(conv);
    for (int p = 1; p <= kProdotti; ++p) {
      prod.exec("INSERT INTO Prodotti (key, descr, isin, valuta, tipo) VALUES (?, ?, ?, 'EUR', 1)",
                {p, titolo(p), QString("IT%1").arg(p, 10, 10, QChar('0'))});
      conv.exec("INSERT INTO CONVERTI (nr, keyProd, Titolo) VALUES (?, ?, ?)", {p, p, titolo(p)});
    }
    for (const char* t : {"Sottoscrizione", "Rimborso"}) conv.exec("INSERT INTO causali (TitoloMovF, azione) VALUES (?, 1)", {t});
    tp.commit();
    tc.commit();
  }
  {
    const db::Connection cn = db::open(shell::cnDbBrixo, principale);
    db::Transaction tx(cn);
    cn.exec("INSERT INTO Portafogli (codPort, titoloPort, NDG, stato, datapertura, tipoGestione, tipologia, "
            "consuTitolare) VALUES (1, 'ROSSI MARIO', '123', 1, '2020-01-02', 2, 1, 1)");
    QSqlQuery q(cn.sql());
    q.prepare("INSERT INTO ProdottiMovimenti (datope, codport, codprod, importo, quote, valUnit) VALUES (?, 1, ?, 1000, 10, 100)");
    for (int i = 0; i < 10000; ++i) {
      q.bindValue(0, text::toIso(QDate(2020, 1, 2).addDays(i % 1400)));
      q.bindValue(1, i % kProdotti + 1);
      q.exec();
    }
    tx.commit();
    db::close(shell::cnDbBrixo);
  }
  copia(principale, copiaPrincipale);
  db::open(shell::cnDbBrixo, principale);

  const QStringList linee = tracciato(righe);
  imports::Tracciato letto = imports::leggiTracciato(linee, imports::ricercheDatabase());
  if (letto.errore) benchufficio::muori(letto.errore->descrizione);

  imports::DatiMemorizzazione d;
  d.codPort = 1;
  d.ndg = letto.intestazione->ndg;
  d.titoloPort = letto.intestazione->titolo;
  d.dataPrimoMov = letto.dataPrimoMov;
  d.da = letto.intestazione->da;
  d.a = letto.intestazione->a;
  for (const imports::ProdottoLetto& p : letto.prodotti) d.prodotti.push_back(imports::testiProdotto(p));
  for (const imports::MovimentoLetto& m : letto.movimenti) d.movimenti.push_back({imports::testiMovimento(m), m.rigaFile});

  const auto riapri = [&] {
    db::close(shell::cnDbBrixo);
    copia(copiaPrincipale, principale);
    db::open(shell::cnDbBrixo, principale);
  };
  int scritti = 0;
  const auto store = [&] {
    const imports::Piano piano = imports::preparaMemorizzazione(d);
    const imports::EsitoMemorizzazione e = imports::memorizza(d, piano);
    if (!e.riuscita) benchufficio::muori(e.errore);
    scritti = static_cast<int>(piano.movimenti.size());
  };
  const auto nudo = [&] {
    const db::Connection cn(shell::cnDbBrixo);
    db::Transaction tx(cn);
    QSqlQuery ins(cn.sql());
    ins.prepare("INSERT INTO ProdottiMovimenti (datope, codport, codprod, importo, codpac, codPCT, quote, cedDiv, "
                "keyTestata, keyElemento, valUnit, blocco, quoteDopoOp, valoreDopoOp, Bolli, Imposte, Commissioni, "
                "Spese, rappCambio) VALUES (?, 1, ?, ?, 0, 0, ?, 0, 0, 0, ?, 0, 0, 0, 0, 0, 0, ?, ?)");
    for (const imports::MovimentoLetto& m : letto.movimenti) {
      ins.bindValue(0, text::toIso(imports::dataTracciato(m.data)));
      ins.bindValue(1, m.keyProd);
      ins.bindValue(2, m.valori[0]);
      ins.bindValue(3, m.valori[3]);
      ins.bindValue(4, m.valori[4]);
      ins.bindValue(5, m.valori[1]);
      ins.bindValue(6, m.valori[5]);
      ins.exec();
    }
    QSqlQuery pct(cn.sql());
    pct.prepare("INSERT INTO PCT (codPort, descr, dataAcq, importoAcq, dataRimborso, importoRimborso, rendimento) "
                "VALUES (1, 'ROSSI MARIO', '2024-01-02', 10000, '2024-04-02', 10050, 2.01)");
    for (int a = 0; a < kAccordi; ++a) pct.exec();
    QSqlQuery sel(cn.sql()), upd(cn.sql());
    sel.prepare("SELECT key, datope, quote, valUnit FROM ProdottiMovimenti WHERE codport = 1 AND codprod = ? "
                "ORDER BY datope, key");
    upd.prepare("UPDATE ProdottiMovimenti SET quoteDopoOp = ?, valoreDopoOp = ? WHERE key = ?");
    for (qint64 p = 1; p <= kProdotti + 1; ++p) {
      sel.bindValue(0, p > kProdotti ? kPCT : p);
      sel.exec();
      std::vector<std::tuple<qint64, double, double>> r;
      double unita = 0;
      while (sel.next()) {
        unita = text::roundHalfEven(unita + sel.value(2).toDouble(), 4);
        r.emplace_back(sel.value(0).toLongLong(), unita, unita * sel.value(3).toDouble());
      }
      for (const auto& [k, u, v] : r) {
        upd.bindValue(0, u);
        upd.bindValue(1, v);
        upd.bindValue(2, k);
        upd.exec();
      }
    }
    tx.commit();
  };

  // The window's verification, headless, on the same statement for a customer without a
  // portfolio (so that no picker opens; the questions are answered by SempreSi).
  shell::state().percorsoProgramma = temp.path() + "/";
  shell::state().percorsoDati = temp.path() + "/";
  QStringList perFinestra = linee;
  perFinestra[2] = "NDG: 999 Intestazione: BIANCHI ANNA";
  dir.mkpath("Temp");
  QFile file(dir.filePath("Temp/importaAltri.txt"));
  if (!file.open(QIODevice::WriteOnly)) benchufficio::muori("file del tracciato");
  file.write(perFinestra.join("\r\n").toUtf8());
  file.close();
  imports::registerForms();
  QWidget* f = pavimento::mostra("importaAltri");
  const auto t = pavimento::aTurni(runs, {{store, riapri},
                                          {nudo, riapri},
                                          [&] { (void)imports::preparaMemorizzazione(d); },
                                          [&] { letto = imports::leggiTracciato(linee, imports::ricercheDatabase()); },
                                          [&] { pavimento::clicca(f, "SSC_Verifica"); }});
  forms::unloadAll();

  std::printf(
      "Statement of %d lines: %zu movements (%d stored), %zu products, %d agreements; portfolio of 10,000 "
      "movements; median of %d runs\n",
      static_cast<int>(linee.size()), letto.movimenti.size(), scritti, letto.prodotti.size(), kAccordi, runs);
  pavimento::tabella("Statement import",
                     {{"store: checks, then one transaction (imports::memorizza)", t[0], -1, t[1]},
                      {"of which the checks (imports::preparaMemorizzazione)", t[2]},
                      {"reading the statement (imports::leggiTracciato)", t[3]},
                      pavimento::rigaVista("\"Verifica dati\" of importaAltri: reading and the grids filled", t[4])},
                     "The store is writes: its floor is the bare INSERTs of the same movement and agreement rows, then "
                     "the recomputation's SELECT of every product's rows and one UPDATE a row, one transaction, "
                     "through Qt. Reading the statement parses its lines in memory.");

  generati(argc > 3 ? std::atoll(argv[3]) : 1000000, t[3], static_cast<int>(linee.size()));
  valoriEAnagrafiche(runs, riapri);
  db::closeAll();
  return 0;
}
