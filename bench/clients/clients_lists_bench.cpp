// Client lists benchmark: the names inquiry, the phone book and the address labels over a large
// registry, side by side with the bare reads they stand on.
//
//   clients_lists_bench [names=20000] [runs=20]
//
// It creates a main database and a report database with the program's own schema code, ten
// professions and `names` names (a quarter of them with a mandate, a quarter with a portfolio),
// then times:
//   - the inquiry's "Codice" from 0 (1,199 names with their counts of mandates and portfolios,
//     clients::lists::cercaNomiInquiry) beside the bare SELECT of those rows with the two counts
//     and the profession;
//   - the phone book's initials "A" to "Z" (4,999 names, clients::lists::cercaRubrica) beside the
//     bare SELECT of those rows with the profession;
//   - 1,199 labels to PDF (composed, written into `etiche`, laid out and drawn to a PDF file)
//     beside the bare read of the rows of those names.
// Each figure is the median of `runs` runs, after one run that is not counted.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

#include "app/sample/Anagrafica.h"
#include "bench/engine/Ufficio.h"
#include "clients/lists/Etichette.h"
#include "clients/lists/Inquiry.h"
#include "clients/lists/Rubrica.h"
#include "platform/db/Db.h"
#include "platform/report/Report.h"
#include "schema/Schema.h"
#include "shell/Databases.h"

namespace {

using benchufficio::letturaNuda;
using benchufficio::mediana;

void riga(const char* cosa, double ms, double base) { std::printf("| %-46s | %9.2f | %5.2f |\n", cosa, ms, ms / base); }

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int nomi = argc > 1 ? std::atoi(argv[1]) : 20000;
  const int runs = argc > 2 ? std::atoi(argv[2]) : 20;
  QTemporaryDir temp;
  const QString main = QDir(temp.path()).filePath("dbBrixo.mdb");
  const QString rapporti = QDir(temp.path()).filePath("rapp2000.mdb");
  schema::createDatabase(schema::DbFile::Main, main);
  schema::createDatabase(schema::DbFile::ReportTemplate, rapporti);
  db::Connection cn = db::open(shell::cnDbBrixo, main);
  db::Connection rapp = db::open(shell::cnRapp2000, rapporti);

  const char* cognomi[] = {"Rossi", "Russo", "Ferrari", "Esposito", "Bianchi", "Romano", "Colombo", "Ricci",
                           "Marino", "Greco", "Bruno", "Gallo", "Conti", "De Luca", "Mancini", "Costa",
                           "Giordano", "Rizzo", "Lombardi", "Moretti", "Barbieri", "Fontana", "Santoro", "Zanetti"};
  {
    db::Transaction tx(cn);
    sample::Anagrafica a(shell::cnDbBrixo);
    for (int i = 0; i < 9; ++i) a.professione({i + 1, QString("Professione %1").arg(i + 1), "Sig.", "N", (i + 1) * 10});
    a.professione({10, "Societa'", "", "D", 100});
    for (int i = 0; i < nomi; ++i) {
      sample::Nome n{i + 1, QString("%1 %2").arg(cognomi[i % 24]).arg(i), "Mario"};
      n.prof = i % 10 + 1;
      n.nodi = n.prof == 10 ? "D" : "N";
      n.dana = QDate(1940, 1, 1).addDays(i * 3);
      n.indi = QString("Via Roma %1").arg(i % 300);
      n.cap = "00100";
      n.citta = "Roma";
      n.prov = "RM";
      n.tel = QString("06 %1").arg(1000000 + i);
      n.email = QString("nome%1@example.it").arg(i + 1);
      a.nome(n);
      if (i % 4 == 0)
        cn.exec("INSERT INTO IncarichiNomi (keyIncarico, keyNome, dataInizio) VALUES (?, ?, '2019-05-02')", {i / 4 + 1, i + 1});
      if (i % 4 == 1) cn.exec("INSERT INTO portNom (codPort, cnom, perc) VALUES (?, ?, 100)", {i / 4 + 1, i + 1});
    }
    tx.commit();
  }

  std::printf("names: %d, runs: %d (median, ms)\n\n", nomi, runs);
  std::printf("| %-46s | %9s | %5s |\n", "", "ms", "x bare");
  std::printf("|%s|%s|%s|\n", QByteArray(48, '-').constData(), QByteArray(10, '-').append(':').constData(),
              QByteArray(6, '-').append(':').constData());

  // The inquiry's "Codice" from 0.
  const QString nudaCodice =
      "SELECT n.cnom, n.cog, n.nom, n.dana, n.indi, n.citta, n.tel, n.email, n.attiv, n.prof, n.TipoClass, "
      "p.prof AS descrProf, (SELECT count(*) FROM IncarichiNomi i WHERE i.keyNome = n.cnom) AS inca, "
      "(SELECT count(*) FROM portNom q WHERE q.cnom = n.cnom) AS port "
      "FROM nomi n LEFT JOIN professioni p ON p.codpro = n.prof WHERE n.cnom >= 0 AND n.cnom <> 99999 ORDER BY n.cnom "
      "LIMIT 1199";
  int righe = 0;
  const double nuda1 = mediana(runs, [&] { righe = letturaNuda(nudaCodice, {}); });
  size_t trovate = 0;
  std::vector<qint64> codici;
  const double servizio1 = mediana(runs, [&] {
    const auto e = clients::lists::cercaNomiInquiry(clients::lists::RicercaInquiry::Codice, "0", {});
    trovate = e.righe.size();
    codici.clear();
    for (const QStringList& r : e.righe) codici.push_back(r[2].toLongLong());
  });
  std::printf("| %-46s | %9s | %5s |\n", QString("inquiry \"Codice\" from 0: %1 rows").arg(righe).toUtf8().constData(), "", "");
  riga("  bare SELECT with counts and professions", nuda1, nuda1);
  riga("  rows as the grid gets them", servizio1, nuda1);
  if (trovate != static_cast<size_t>(righe)) std::printf("  (mismatch: %zu rows)\n", trovate);

  // The phone book's initials "A" to "Z".
  const QString nudaRubrica =
      "SELECT n.cnom, n.cog, n.nom, n.citta, n.tel, n.fax, n.cellulare, n.email, p.Profrid FROM nomi n "
      "LEFT JOIN professioni p ON p.codpro = n.prof WHERE n.cnom <> 99999 AND n.cog BETWEEN 'A' AND 'ZZZZ' "
      "ORDER BY trim(coalesce(n.cog, '')) || ' ' || trim(coalesce(n.nom, '')) COLLATE NOCASE, n.cnom LIMIT 4999";
  const double nuda2 = mediana(runs, [&] { righe = letturaNuda(nudaRubrica, {}); });
  const double servizio2 = mediana(runs, [&] {
    trovate = clients::lists::cercaRubrica(clients::lists::RicercaRubrica::Iniziali, "A", "Z", true).righe.size();
  });
  std::printf("| %-46s | %9s | %5s |\n", QString("phone book \"A\" to \"Z\": %1 rows").arg(righe).toUtf8().constData(), "", "");
  riga("  bare SELECT with professions", nuda2, nuda2);
  riga("  rows as the grid gets them", servizio2, nuda2);
  if (trovate != static_cast<size_t>(righe)) std::printf("  (mismatch: %zu rows)\n", trovate);

  // 1,199 labels to PDF.
  QStringList segni;
  QVariantList valori;
  for (qint64 c : codici) {
    segni << "?";
    valori << c;
  }
  const QString nudaEtichette =
      "SELECT n.nodi, n.cog, n.nom, n.indi, n.cap, n.citta, n.prov, p.Profrid, a.rig1, a.rig2, a.rig3, a.rig4 FROM nomi n "
      "LEFT JOIN professioni p ON p.codpro = n.prof LEFT JOIN nomiindr a ON a.codnom = n.cnom AND a.tipoind = 'I' "
      "WHERE n.cnom IN (" + segni.join(',') + ")";
  const double nuda3 = mediana(runs, [&] { righe = letturaNuda(nudaEtichette, valori); });
  const QString definizione = QDir(BRIXO_SOURCE_DIR).filePath("reports/RPTBRIXO/Rptetiche.rpt");
  const QString pdf = QDir(temp.path()).filePath("etichette.pdf");
  int pagine = 0;
  const double servizio3 = mediana(runs, [&] {
    const auto composte = clients::lists::componiEtichette(codici);
    clients::lists::scriviEtiche(composte);
    const report::Document doc = report::build(definizione, rapp);
    pagine = static_cast<int>(doc.pages.size());
    report::writePdf(doc, pdf);
  });
  // Its steps, for where the time goes.
  clients::lists::EtichetteComposte composte;
  const double componi = mediana(runs, [&] { composte = clients::lists::componiEtichette(codici); });
  const double scrivi = mediana(runs, [&] { clients::lists::scriviEtiche(composte); });
  report::Document doc;
  const double impagina = mediana(runs, [&] { doc = report::build(definizione, rapp); });
  const double disegna = mediana(runs, [&] { report::writePdf(doc, pdf); });
  std::printf("| %-46s | %9s | %5s |\n",
              QString("labels of %1 names to PDF, %2 pages").arg(righe).arg(pagine).toUtf8().constData(), "", "");
  riga("  bare read of their rows", nuda3, nuda3);
  riga("  composed, staged, laid out and drawn", servizio3, nuda3);
  riga("    composed (the lines of each name)", componi, nuda3);
  riga("    written into etiche", scrivi, nuda3);
  riga("    laid out", impagina, nuda3);
  riga("    drawn to PDF", disegna, nuda3);
  return 0;
}
