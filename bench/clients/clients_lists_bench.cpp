// Client lists benchmark: the names inquiry, the phone book and the address labels over a large
// registry, side by side with the floor of their work.
//
//   clients_lists_bench [names=20000] [runs=20]
//
// It creates a main database and a report database with the program's own schema code, ten
// professions and `names` names (a quarter of them with a mandate, a quarter with a portfolio),
// then times, each work's ways in turns:
//   - the inquiry's "Codice" from 0 (1,199 names with their counts of mandates and portfolios):
//     the rows as the grid gets them (clients::lists::cercaNomiInquiry) and the window's search
//     as its user sees it (bench/engine/Vista.h: `Inqunom` shown, "Codice" with "0" clicked
//     until painted and idle), beside the SELECT of those rows with the two counts and the
//     profession, bare and as the floor (bench/engine/Pavimento.h);
//   - the phone book's initials "A" to "Z" (4,999 names, clients::lists::cercaRubrica) beside the
//     SELECT of those rows with the profession, bare and as the floor;
//   - 1,199 labels to PDF (composed, written into `etiche`, laid out and drawn to a PDF file)
//     beside the floor of a print: Qt's PDF writer drawing the texts of the same pages
//     (bench/engine/PavimentoPdf.h); and, for reference, the read of the rows of those names.
// Each figure is the median of `runs` rounds, after one round that is not counted.
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

#include "app/sample/Anagrafica.h"
#include "bench/engine/PavimentoPdf.h"
#include "bench/engine/Ufficio.h"
#include "bench/engine/Vista.h"
#include "clients/Register.h"
#include "clients/lists/Etichette.h"
#include "clients/lists/Inquiry.h"
#include "clients/lists/Rubrica.h"
#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "platform/report/Report.h"
#include "schema/Schema.h"
#include "shell/Databases.h"

namespace {

}  // namespace

int main(int argc, char** argv) {
  pavimento::Applicazione app(argc, argv);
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

  clients::registerForms();
  benchufficio::SempreSi si;
  ui::setPrompter(&si);
  std::printf("names: %d, runs: %d (median, ms)\n", nomi, runs);

  // The inquiry's "Codice" from 0.
  const QString nudaCodice =
      "SELECT n.cnom, n.cog, n.nom, n.dana, n.indi, n.citta, n.tel, n.email, n.attiv, n.prof, n.TipoClass, "
      "p.prof AS descrProf, (SELECT count(*) FROM IncarichiNomi i WHERE i.keyNome = n.cnom) AS inca, "
      "(SELECT count(*) FROM portNom q WHERE q.cnom = n.cnom) AS port "
      "FROM nomi n LEFT JOIN professioni p ON p.codpro = n.prof WHERE n.cnom >= 0 AND n.cnom <> 99999 ORDER BY n.cnom "
      "LIMIT 1199";
  const pavimento::Lettura codice(shell::cnDbBrixo, nudaCodice);
  qint64 righe = 0;
  size_t trovate = 0;
  std::vector<qint64> codici;
  QWidget* inqunom = pavimento::mostra("Inqunom");
  auto* grid2 = inqunom->findChild<grid::FlexGrid*>("grid2");
  const auto t1 = pavimento::aTurni(runs, {[&] {
                                             const auto e = clients::lists::cercaNomiInquiry(
                                                 clients::lists::RicercaInquiry::Codice, "0", {});
                                             trovate = e.righe.size();
                                             codici.clear();
                                             for (const QStringList& r : e.righe) codici.push_back(r[2].toLongLong());
                                           },
                                           [&] {
                                             forms::setControlText(inqunom, "listint", "0");
                                             pavimento::clicca(inqunom, "intcod");
                                           },
                                           [&] { righe = codice.nuda(); }, [&] { codice.pavimento(); }});
  if (trovate != static_cast<size_t>(righe) || grid2->Rows() - 1 != righe)
    std::printf("  (mismatch: %zu rows from the service, %d in the grid)\n", trovate, grid2->Rows() - 1);
  std::vector<pavimento::Riga> tabella = {
      {QString("inquiry \"Codice\" from 0 (%1 rows): rows as the grid gets them").arg(righe), t1[0], t1[2], t1[3]},
      pavimento::rigaVista(QString("inquiry \"Codice\" from 0 (%1 rows): Inqunom's search, grid filled").arg(righe),
                           t1[1], t1[2], t1[3])};
  const pavimento::Riga disegno =
      pavimento::rigaDisegno(QString("Inqunom \"Codice\" from 0 (%1 rows)").arg(righe), inqunom, runs, codice);
  pavimento::conMinimo(tabella.back(), disegno);

  // The phone book's initials "A" to "Z".
  const QString nudaRubrica =
      "SELECT n.cnom, n.cog, n.nom, n.citta, n.tel, n.fax, n.cellulare, n.email, p.Profrid FROM nomi n "
      "LEFT JOIN professioni p ON p.codpro = n.prof WHERE n.cnom <> 99999 AND n.cog BETWEEN 'A' AND 'ZZZZ' "
      "ORDER BY trim(coalesce(n.cog, '')) || ' ' || trim(coalesce(n.nom, '')) COLLATE NOCASE, n.cnom LIMIT 4999";
  const pavimento::Lettura rubrica(shell::cnDbBrixo, nudaRubrica);
  const auto t2 = pavimento::aTurni(
      runs, {[&] {
               trovate =
                   clients::lists::cercaRubrica(clients::lists::RicercaRubrica::Iniziali, "A", "Z", true).righe.size();
             },
             [&] { righe = rubrica.nuda(); }, [&] { rubrica.pavimento(); }});
  if (trovate != static_cast<size_t>(righe)) std::printf("  (mismatch: %zu rows)\n", trovate);
  tabella.push_back(
      {QString("phone book \"A\" to \"Z\" (%1 rows): rows as the grid gets them").arg(righe), t2[0], t2[1], t2[2]});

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
  const pavimento::Lettura etichette(shell::cnDbBrixo, nudaEtichette, valori);
  const QString definizione = QDir(BRIXO_SOURCE_DIR).filePath("reports/RPTBRIXO/Rptetiche.rpt");
  const QString pdf = QDir(temp.path()).filePath("etichette.pdf"), pdfNudo = QDir(temp.path()).filePath("testi.pdf");
  int pagine = 0;
  clients::lists::EtichetteComposte composte = clients::lists::componiEtichette(codici);
  clients::lists::scriviEtiche(composte);
  report::Document doc = report::build(definizione, rapp);
  const auto t3 = pavimento::aTurni(
      runs, {[&] {
               const auto c = clients::lists::componiEtichette(codici);
               clients::lists::scriviEtiche(c);
               const report::Document d = report::build(definizione, rapp);
               pagine = static_cast<int>(d.pages.size());
               report::writePdf(d, pdf);
             },
             [&] { composte = clients::lists::componiEtichette(codici); },
             [&] { clients::lists::scriviEtiche(composte); }, [&] { doc = report::build(definizione, rapp); },
             [&] { report::writePdf(doc, pdf); }, [&] { pavimento::pdfDeiTesti(doc, pdfNudo); },
             [&] { righe = etichette.nuda(); }, [&] { etichette.pavimento(); }});
  const QString etich = QString("labels of %1 names to PDF (%2 pages)").arg(righe).arg(pagine);
  tabella.push_back({etich + ": composed, staged, laid out and drawn", t3[0], -1, t3[5]});
  tabella.push_back({etich + ": of which composed (the lines of each name)", t3[1]});
  tabella.push_back({etich + ": of which written into etiche", t3[2]});
  tabella.push_back({etich + ": of which laid out", t3[3]});
  tabella.push_back({etich + ": of which drawn to PDF", t3[4], -1, t3[5]});
  tabella.push_back({etich + ": reference, the read of their rows", -1, t3[6], t3[7]});
  pavimento::tabella(QString("Client lists over %1 names; median of %2 runs").arg(nomi).arg(runs), tabella,
                     "The labels' floor is Qt's PDF writer drawing the texts of the same pages, each distinct text "
                     "laid out once (bench/engine/PavimentoPdf.h), not the read of their rows.");
  pavimento::tabella("The texts Inqunom shows after its search, drawn bare", {disegno}, pavimento::kNotaDisegno);
  forms::unloadAll();
  ui::setPrompter(nullptr);
  return 0;
}
