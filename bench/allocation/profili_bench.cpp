// Benchmark of the identity-document check and of the two profile searches of
// "Controllo Documenti" over the office of the portfolio benchmark, side by side with one
// SELECT joining the same tables, bare and as the floor (bench/engine/Pavimento.h).
//
//   profili_bench [clients=2000] [portfolios=3000] [runs=30]
//
// It creates a main database with the program's own schema code, the names and portfolios of
// bench/portfolios, then gives each name one to three additional-data rows (identity card,
// passport, notes; a third without an expiry date, the others expiring from 2010 to 2015) and
// zero to three investor profiles. It times, for each search, in turns:
//   - the rows as the window gets them (allocation::cercaDocumenti, cercaTitolariProfilo);
//   - the window's "Ricerca" with the grid filled, as its user sees it (bench/engine/Vista.h:
//     the window shown, the kind of search and its dates chosen beforehand, the button clicked
//     until painted and idle);
//   - the SELECT of the rows listed, joined with the tables it stands on, bare and as the floor.
// Each figure is the median of `runs` rounds, after one round that is not counted.
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <vector>

#include "allocation/ElencoProfili.h"
#include "allocation/Register.h"
#include "app/sample/Anagrafica.h"
#include "app/sample/ProfiliClienti.h"
#include "bench/engine/Ufficio.h"
#include "bench/engine/Vista.h"
#include "bench/portfolios/UfficioPortafogli.h"
#include "platform/db/Db.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "schema/Schema.h"
#include "shell/Databases.h"

namespace {

void riempiDocumentiProfili(int clienti) {
  db::Connection cn(shell::cnDbBrixo);
  db::Transaction tx(cn);
  sample::Anagrafica a(shell::cnDbBrixo);
  const char* tipi[] = {"A", "P", "N"};
  for (int c = 1; c <= clienti; ++c) {
    for (int i = 0; i < c % 3 + 1; ++i) {
      const bool senza = (c + i) % 3 == 0;
      a.nota(c, tipi[i], QString("Documento %1 di %2").arg(i + 1).arg(c),
             senza ? text::noDate() : QDate(2010, 1, 1).addDays((c * 37 + i * 211) % 2190));
    }
    for (int p = 0; p < c % 4; ++p) {
      sample::Profilo pr;
      pr.codNom = c;
      pr.dataComp = QDate(2011, 1, 3).addDays(p * 365 + c % 200);
      pr.firmato = p % 2 == 0;
      if (pr.firmato) pr.dataFirma = pr.dataComp.addDays(3);
      pr.codTipologia = c % 5;
      sample::profilo(shell::cnDbBrixo, pr);
    }
  }
  tx.commit();
}

}  // namespace

int main(int argc, char** argv) {
  pavimento::Applicazione app(argc, argv);
  const int clienti = argc > 1 ? std::atoi(argv[1]) : 2000;
  const int portafogli = argc > 2 ? std::atoi(argv[2]) : 3000;
  const int runs = argc > 3 ? std::atoi(argv[3]) : 30;
  QTemporaryDir temp;
  const QString path = QDir(temp.path()).filePath("dbBrixo.mdb");
  schema::createDatabase(schema::DbFile::Main, path);
  db::open(shell::cnDbBrixo, path);
  benchufficio::riempiNomiPortafogli(clienti, portafogli);
  riempiDocumentiProfili(clienti);
  benchufficio::SempreSi si;
  ui::setPrompter(&si);

  // The bare reads: the additional-data rows of the kind with their holder's name, and the
  // holders with their profiles.
  const QString documenti =
      "SELECT a.codnom, a.tiponota, a.datascad, a.desnota, n.cog, n.nom FROM nomiagg a "
      "JOIN nomi n ON n.cnom = a.codnom WHERE a.codnom IN (SELECT cnom FROM portNom) AND %1 ORDER BY a.datascad";
  const QString titolari =
      "SELECT h.cnom, n.cog, n.nom, p.dataComp, p.dataFirma FROM (SELECT DISTINCT cnom FROM portNom) h "
      "JOIN nomi n ON n.cnom = h.cnom LEFT JOIN Profili p ON p.codNom = h.cnom ORDER BY h.cnom";

  allocation::registerForms();
  QWidget* vista = pavimento::mostra("ControlloDocumenti");
  auto* cbTipoRic = vista->findChild<QComboBox*>("cbTipoRic");
  auto* cbTipoRic2 = vista->findChild<QComboBox*>("cbTipoRic2");
  auto* da = vista->findChild<QDateEdit*>("dtpDataDA");
  auto* a = vista->findChild<QDateEdit*>("dtpDataA");
  auto* grigliaDoc = vista->findChild<grid::FlexGrid*>("flxDocumenti");
  auto* grigliaProf = vista->findChild<grid::FlexGrid*>("flxProfili");
  const QDate al(2013, 6, 30), dal(2013, 1, 1), finoA(2013, 12, 31);
  using allocation::RicercaDocumenti;

  std::printf("clients: %d, portfolios: %d, runs: %d (median, ms)\n", clienti, portafogli, runs);
  struct Ricerca {
    const char* nome;
    QString sql;
    QVariantList params;
    std::function<size_t()> servizio;
    pavimento::Modo finestra;
    grid::FlexGrid* griglia;
  };
  // The kind of search chosen (and its dates), then "Ricerca" clicked.
  auto documentiDi = [&](int tipo) {
    return pavimento::Modo([&] { pavimento::clicca(vista, "SSC_RicercaDoc"); },
                           [&, tipo] {
                             cbTipoRic->setCurrentIndex(tipo);
                             emit cbTipoRic->activated(tipo);
                             da->setDate(tipo == 1 ? al : dal);
                             a->setDate(finoA);
                           });
  };
  auto profiliDi = [&](int tipo) {
    return pavimento::Modo([&] { pavimento::clicca(vista, "SSC_RicercaProf"); },
                           [&, tipo] { cbTipoRic2->setCurrentIndex(tipo); });
  };
  const std::vector<Ricerca> ricerche = {
      {"documents, no expiry date", documenti.arg("a.datascad = ?"), {text::noDate()},
       [] { return allocation::cercaDocumenti(RicercaDocumenti::SenzaDocumento, {}, {}).righe.size(); }, documentiDi(0),
       grigliaDoc},
      {"documents, expired at 30/06/2013", documenti.arg("a.datascad <> ? AND a.datascad <= ?"), {text::noDate(), al},
       [&] { return allocation::cercaDocumenti(RicercaDocumenti::Scaduti, al, {}).righe.size(); }, documentiDi(1),
       grigliaDoc},
      {"documents, expiring in 2013", documenti.arg("a.datascad BETWEEN ? AND ?"), {dal, finoA},
       [&] { return allocation::cercaDocumenti(RicercaDocumenti::InScadenza, dal, finoA).righe.size(); },
       documentiDi(2), grigliaDoc},
      {"holders without a profile", titolari, {},
       [] { return allocation::cercaTitolariProfilo(false).righe.size(); }, profiliDi(0), grigliaProf},
      {"holders with a profile", titolari, {},
       [] { return allocation::cercaTitolariProfilo(true).righe.size(); }, profiliDi(1), grigliaProf},
  };
  std::vector<pavimento::Riga> tabella, disegni;
  for (const Ricerca& r : ricerche) {
    pavimento::Lettura l;
    l.passo(shell::cnDbBrixo, r.sql, r.params);
    size_t trovate = 0;
    const auto t = pavimento::aTurni(runs, {[&] { trovate = r.servizio(); }, r.finestra}, l);
    const QString nome = QString("%1 (%2 rows listed)").arg(r.nome).arg(trovate);
    tabella.push_back({nome + ": rows with their names", t[0], t[2], t[3]});
    tabella.push_back(pavimento::rigaVista(nome + ": the window's search with the grid filled", t[1], t[2], t[3]));
    disegni.push_back(pavimento::rigaDisegno(nome, vista, runs, l));
    pavimento::conMinimo(tabella.back(), disegni.back());
    if (r.griglia->Rows() != static_cast<int>(trovate) + 1)
      std::printf("  (mismatch: service %zu rows, grid %d rows)\n", trovate, r.griglia->Rows() - 1);
  }
  pavimento::tabella("Identity documents and investor profiles (ControlloDocumenti)", tabella);
  pavimento::tabella("The texts the window shows after each search, drawn bare", disegni, pavimento::kNotaDisegno);
  return 0;
}
