// Cash movement list benchmark: the cash list of every portfolio over 10,000 cash movements of
// 50 portfolios, side by side with the bare read it stands on.
//
//   movements_bench [movements=10000] [runs=20]
//
// It creates a main database with the program's own schema code, 50 portfolios (in three states)
// and `movements` cash movements spread over them and over four years, then times in turns:
//   - the list as the view gets its rows: read with the running balance, each portfolio's title
//     and state looked up once, ordered newest first, every row kept ("Ultimi" with an empty n°),
//     turned into the grid's texts (movements::leggiMovimentiCassa and the steps after it);
//   - the view's refresh as its user sees it (bench/engine/Vista.h: movBan shown, "Aggiorna"
//     clicked, every portfolio, "Ultimi", empty n°, until the window is painted and idle), which
//     also fills the grid, counts the totals and asks the balance at the date;
//   - the reads the list stands on, bare and as the floor (bench/engine/Pavimento.h): the
//     portfolios' titles and states, the states' descriptions and the movements in the list's
//     order, each read once (the balance is the sum of the rows read).
// Each figure is the median of `runs` rounds, after one round that is not counted.
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "bench/engine/Ufficio.h"
#include "bench/engine/Vista.h"
#include "movements/ListaCassa.h"
#include "movements/Register.h"
#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Ui.h"
#include "schema/Schema.h"
#include "shell/Databases.h"

namespace {

using benchufficio::mediana;

}  // namespace

int main(int argc, char** argv) {
  pavimento::Applicazione app(argc, argv);
  const int movimenti = argc > 1 ? std::atoi(argv[1]) : 10000;
  const int runs = argc > 2 ? std::atoi(argv[2]) : 20;
  QTemporaryDir temp;
  const QString path = QDir(temp.path()).filePath("dbBrixo.mdb");
  schema::createDatabase(schema::DbFile::Main, path);
  db::Connection cn = db::open(shell::cnDbBrixo, path);
  movements::registerForms();
  benchufficio::SempreSi si;
  ui::setPrompter(&si);

  {
    db::Transaction tx(cn);
    for (int p = 1; p <= 50; ++p)
      cn.exec("INSERT INTO Portafogli (codPort, titoloPort, stato, datapertura, tipoGestione, tipologia, consuTitolare) "
              "VALUES (?, ?, ?, '2021-01-04', 2, 0, 0)",
              {p, QString("Portafoglio %1").arg(p), p % 3 == 0 ? 2 : 1});
    const QStringList descrizioni = {"Versamento", "Prelievo", "Bolli", "Imposte", "Commissioni bonifico"};
    for (int i = 0; i < movimenti; ++i) {
      const int tipo = i % 7 < 2 ? i % 7 + 1 : 0;
      const double importo = tipo > 0 ? -(5 + i % 40) : (i % 3 == 0 ? -1 : 1) * (100 + (i * 37) % 5000);
      cn.exec("INSERT INTO Movimenti (codport, datope, importo, tipo, descri) VALUES (?, ?, ?, ?, ?)",
              {i % 50 + 1, QDate(2021, 1, 4).addDays((i * 13) % 1450), importo, tipo, descrizioni[i % 5]});
    }
    tx.commit();
  }

  pavimento::Lettura lettura;
  lettura.passo(shell::cnDbBrixo, "SELECT codPort, titoloPort, stato FROM Portafogli")
      .passo(shell::cnDbBrixo, "SELECT codStato, descr FROM StatoPort")
      .passo(shell::cnDbBrixo,
             "SELECT keyMov, codport, datope, importo, tipo, descri FROM Movimenti WHERE datope <= ? "
             "ORDER BY datope, keyMov",
             {QDate(2024, 12, 31)});
  movements::CondizioniCassa c;
  c.fino = QDate(2024, 12, 31);
  qint64 letti = 0, alPavimento = 0;
  int mostrati = 0;
  const auto lista = [&] {
    movements::LetturaCassa l = movements::leggiMovimentiCassa(c);
    movements::ordinaMovimentiCassa(l.righe, true);
    const auto righe = movements::ultimiMovimentiCassa(l.righe, movements::quantiMovimentiCassa(""));
    std::vector<QStringList> testi;
    testi.reserve(righe.size());
    for (size_t i = 0; i < righe.size(); ++i) testi.push_back(movements::testiRigaCassa(righe[i], int(i) + 1));
    mostrati = int(testi.size());
  };

  QWidget* vista = pavimento::mostra("movBan");
  forms::setControlText(vista, "numero", "");
  forms::setControlText(vista, "cbStatoRicerca", "TUTTI");
  forms::setControlText(vista, "dtpDataSaldo", "31/12/2024");
  auto* griglia = vista->findChild<grid::FlexGrid*>("grid2");
  const auto t = pavimento::aTurni(runs, {lista, [&] { pavimento::clicca(vista, "cmRinu"); }, [&] { letti = lettura.nuda(); },
                                          [&] { alPavimento = lettura.pavimento(); }});
  if (letti != alPavimento) benchufficio::muori("la lettura nuda e il pavimento leggono righe diverse");
  const pavimento::Riga disegno = pavimento::rigaDisegno("movBan \"Aggiorna\", every portfolio", vista, runs, lettura);
  pavimento::Riga aggiorna = pavimento::rigaVista("movBan \"Aggiorna\": every portfolio, grid, totals", t[1], t[2], t[3]);
  pavimento::conMinimo(aggiorna, disegno);
  std::vector<QStringList> testi;
  {
    movements::LetturaCassa l = movements::leggiMovimentiCassa(c);
    for (size_t i = 0; i < l.righe.size(); ++i) testi.push_back(movements::testiRigaCassa(l.righe[i], int(i) + 1));
  }
  const double riempimento = mediana(runs, [&] { griglia->fill(testi); });

  std::printf("%d cash movements of 50 portfolios, %lld rows read, %d listed, grid rows %d; median of %d runs\n",
              movimenti, letti, mostrati, griglia->Rows() - 1, runs);
  pavimento::tabella("Cash movements of every portfolio",
                     {{"the list's rows (read, look-ups, order, texts)", t[0], t[2], t[3]},
                      aggiorna,
                      {"of which: grid2 filled with the texts", riempimento}});
  pavimento::tabella("The texts movBan shows after \"Aggiorna\", drawn bare", {disegno}, pavimento::kNotaDisegno);
  forms::unloadAll();
  ui::setPrompter(nullptr);
  return 0;
}
