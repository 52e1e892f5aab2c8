// Proposal list benchmark: the list of the asset-allocation proposals of every portfolio over
// 5,000 proposals, with the executed filter, side by side with the reads it stands on.
//
//   allocation_list_bench [proposals=5000] [runs=20]
//
// It creates a main database with the program's own schema code, 50 portfolios, `proposals`
// proposals spread over them and over four years (every fifth one executed by a product
// movement that carries its key) and 20,000 ordinary product movements, then times in turns:
//   - the list as the view gets it (allocation::elencaProposte): "Data" over the whole period,
//     every portfolio, with the filters "Eseguiti" and "TUTTI";
//   - the view's "Avvia Ricerca" ("Data", "Eseguiti"), which also fills the grid, as its user
//     sees it (bench/engine/Vista.h: the view shown, the button clicked until painted and idle);
//   - "Ultimi" 30 with "Non Eseguiti", as the view opens on a portfolio;
//   - the reads the list stands on, bare and as the floor (bench/engine/Pavimento.h): the SELECT
//     of every proposal in the list's order and, for each row, one indexed probe of its first
//     executing movement.
// Each figure is the median of `runs` rounds, after one round that is not counted.
#include <QComboBox>
#include <QDir>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cstdio>

#include "allocation/Proposte.h"
#include "allocation/Register.h"
#include "bench/engine/Ufficio.h"
#include "bench/engine/Vista.h"
#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/ui/Ui.h"
#include "schema/Schema.h"
#include "shell/Databases.h"

namespace {

// The proposals in the list's order and, for each, its first executing movement.
pavimento::Lettura letture() {
  const QString proposte =
      "SELECT key, codPort, dataProposta, dataAccettazione, liquidita, Descrizione, note, flagFirma FROM Asset "
      "WHERE dataProposta >= ? AND dataProposta <= ? ORDER BY dataProposta DESC, codPort ASC";
  const QVariantList periodo = {"2021-01-01", "2024-12-31"};
  pavimento::Lettura l;
  l.passo(shell::cnDbBrixo, proposte, periodo);
  for (const QVariantList& r : pavimento::righe(shell::cnDbBrixo, proposte, periodo))
    l.passo(shell::cnDbBrixo, "SELECT datope FROM ProdottiMovimenti WHERE keyTestata = ? ORDER BY datope, key LIMIT 1",
            {r[0]});
  return l;
}

}  // namespace

int main(int argc, char** argv) {
  pavimento::Applicazione app(argc, argv);
  const int proposte = argc > 1 ? std::atoi(argv[1]) : 5000;
  const int runs = argc > 2 ? std::atoi(argv[2]) : 20;
  QTemporaryDir temp;
  const QString path = QDir(temp.path()).filePath("dbBrixo.mdb");
  schema::createDatabase(schema::DbFile::Main, path);
  db::Connection cn = db::open(shell::cnDbBrixo, path);
  allocation::registerForms();
  benchufficio::SempreSi si;
  ui::setPrompter(&si);

  {
    db::Transaction tx(cn);
    for (int p = 1; p <= 50; ++p)
      cn.exec("INSERT INTO Portafogli (codPort, titoloPort, stato, datapertura, tipoGestione, tipologia, consuTitolare) "
              "VALUES (?, ?, 1, '2021-01-04', 2, 0, 0)",
              {p, QString("Portafoglio %1").arg(p)});
    for (int i = 0; i < 20000; ++i)
      cn.exec("INSERT INTO ProdottiMovimenti (codport, codprod, datope, importo, quote) VALUES (?, ?, ?, 100, 10)",
              {i % 50 + 1, 100 + i % 300, QDate(2021, 1, 4).addDays((i * 7) % 1450)});
    for (int i = 0; i < proposte; ++i) {
      const int codPort = i % 50 + 1;
      const QDate data = QDate(2021, 1, 4).addDays((i * 13) % 1450);
      cn.exec("INSERT INTO Asset (codPort, dataProposta, dataAccettazione, liquidita, Descrizione, note, flagFirma, "
              "dataEsecuzione) VALUES (?, ?, '1899-01-01', ?, ?, ?, 0, '1899-01-01')",
              {codPort, data, (i % 7 - 3) * 250.0, QString("Proposta %1").arg(i), i % 4 == 0 ? "nota" : ""});
      const qint64 key = cn.lastInsertId();
      for (int e = 0; e < 3; ++e)
        cn.exec("INSERT INTO AssetElementi (keyTestata, codPort, nProg, codProd, importo) VALUES (?, ?, ?, ?, 100)",
                {key, codPort, (e + 1) * 10, 100 + (i + e) % 300});
      if (i % 5 == 0)
        cn.exec("INSERT INTO ProdottiMovimenti (codport, codprod, datope, importo, quote, keyTestata, keyElemento) "
                "VALUES (?, ?, ?, 100, 10, ?, 0)",
                {codPort, 100 + i % 300, data.addDays(3), key});
    }
    tx.commit();
  }

  const pavimento::Lettura l = letture();
  allocation::CondizioniProposte c;
  c.ultimi = false;
  c.da = QDate(2021, 1, 1);
  c.a = QDate(2024, 12, 31);
  c.filtro = allocation::FiltroEseguiti::Eseguiti;
  allocation::CondizioniProposte cTutte = c;
  cTutte.filtro = allocation::FiltroEseguiti::Tutti;
  allocation::CondizioniProposte u;
  u.filtro = allocation::FiltroEseguiti::NonEseguiti;
  size_t elencate = 0, tutte = 0;

  QWidget* vista = pavimento::mostra("AssetAllocation");
  vista->findChild<QRadioButton*>("sele_2")->click();
  forms::setControlText(vista, "dtpDataDA", "01/01/2021");
  forms::setControlText(vista, "dtpDataA", "31/12/2024");
  vista->findChild<QComboBox*>("cbtipoAsset")->setCurrentIndex(1);
  const auto t = pavimento::aTurni(runs,
                                   {[&] { elencate = allocation::elencaProposte(c).size(); },
                                    [&] {
                                      const auto r = allocation::elencaProposte(cTutte);
                                      std::vector<QStringList> testi;
                                      for (size_t i = 0; i < r.size(); ++i)
                                        testi.push_back(allocation::celleProposta(r[i], int(i) + 1));
                                      tutte = testi.size();
                                    },
                                    [&] { pavimento::clicca(vista, "SSC_Ricerca"); }, [&] { allocation::elencaProposte(u); }},
                                   l);

  std::printf("%d proposals of 50 portfolios, %zu listed as executed, %zu in all; median of %d runs\n", proposte,
              elencate, tutte, runs);
  const QString ricerca = "AssetAllocation \"Avvia Ricerca\", \"Data\", \"Eseguiti\"";
  const pavimento::Riga disegno = pavimento::rigaDisegno(ricerca, vista, runs, l);
  pavimento::Riga vistaRicerca = pavimento::rigaVista(ricerca, t[2], t[4], t[5]);
  pavimento::conMinimo(vistaRicerca, disegno);
  pavimento::tabella(QString("Asset-allocation proposal list over %1 proposals").arg(proposte),
                     {{"the list, \"Data\", \"Eseguiti\" (elencaProposte)", t[0], t[4], t[5]},
                      {"the list, \"Data\", \"TUTTI\", with the grid's texts", t[1], t[4], t[5]},
                      vistaRicerca,
                      {"\"Ultimi\" 30, \"Non Eseguiti\"", t[3]}},
                     "\"Ultimi\" reads only the newest proposals: the floor of the whole list is not its own.");
  pavimento::tabella("The texts AssetAllocation shows after \"Avvia Ricerca\", drawn bare", {disegno},
                     pavimento::kNotaDisegno);
  forms::unloadAll();
  ui::setPrompter(nullptr);
  return 0;
}
