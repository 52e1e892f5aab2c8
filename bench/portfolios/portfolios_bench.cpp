// Portfolio benchmark: the searches of the portfolio card and the list of the portfolio picker
// over an office of clients and portfolios, side by side with the bare reads they stand on.
//
//   portfolios_bench [clients=2000] [portfolios=3000] [runs=50]
//
// It creates a main database with the program's own schema code, `clients` names and
// `portfolios` portfolios (each held by one to three of the names, in the five delivered
// states, with banks, advisors and typologies), then times, for the card's initial search with
// an empty text (every portfolio), its title search "ROSSI" and the picker with an empty text
// (every portfolio of the first state), in turns:
//   - the search as the window gets its rows (portfolios::ricercaIniziale, ricercaStringa,
//     cercaListban);
//   - the window's button with the grid filled (the card's "Iniz.titolo" and "Titolo", the
//     picker's "Aggiorna"), as its user sees it (bench/engine/Vista.h: the window shown, the
//     button clicked until the window is painted and idle);
//   - the SELECT of the rows listed, joined with the tables that give their descriptions, bare
//     and as the floor (bench/engine/Pavimento.h).
// Each figure is the median of `runs` rounds, after one round that is not counted.
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "bench/engine/Ufficio.h"
#include "bench/engine/Vista.h"
#include "bench/portfolios/UfficioPortafogli.h"
#include "clients/Register.h"
#include "platform/db/Db.h"
#include "platform/grid/FlexGrid.h"
#include "portfolios/Register.h"
#include "portfolios/Ricerche.h"
#include "schema/Schema.h"
#include "shell/Databases.h"

namespace {

}  // namespace

int main(int argc, char** argv) {
  pavimento::Applicazione app(argc, argv);
  const int clienti = argc > 1 ? std::atoi(argv[1]) : 2000;
  const int portafogli = argc > 2 ? std::atoi(argv[2]) : 3000;
  const int runs = argc > 3 ? std::atoi(argv[3]) : 50;
  QTemporaryDir temp;
  const QString path = QDir(temp.path()).filePath("dbBrixo.mdb");
  schema::createDatabase(schema::DbFile::Main, path);
  db::Connection cn = db::open(shell::cnDbBrixo, path);
  clients::registerForms();
  portfolios::registerForms();

  benchufficio::riempiNomiPortafogli(clienti, portafogli);

  // The statements the searches run, read bare.
  const QString elenco =
      "SELECT p.codPort, p.titoloPort, p.oggetto, p.cab, p.cc, p.sede, p.NDG, p.datapertura, p.dataStato, "
      "p.tipologia, p.consuTitolare, p.stato, b.Descr AS descrBanca, t.descr AS descrTipologia, "
      "c.nome AS nomeConsulente, s.descr AS descrStato FROM Portafogli p "
      "LEFT JOIN Banche b ON b.codBanca = p.bancaIst LEFT JOIN Tipologie t ON t.codTipologia = p.tipologia "
      "LEFT JOIN Consulenti c ON c.cod = coalesce(p.consuTitolare, 0) LEFT JOIN StatoPort s ON s.codStato = p.stato ";
  const QString tutti = elenco + "ORDER BY p.titoloPort";
  const QString perTitolo = elenco + "WHERE instr(upper(p.titoloPort), upper(?)) > 0 ORDER BY p.titoloPort";
  const QString scelta =
      "SELECT p.codPort, p.titoloPort, p.datapertura, p.tipoGestione, p.tipologia, s.stato AS lettera "
      "FROM Portafogli p LEFT JOIN StatoPort s ON s.codStato = p.stato WHERE p.stato = ? "
      "AND substr(p.titoloPort, 1, ?) = ? COLLATE NOCASE ORDER BY p.titoloPort";

  QWidget* carta = pavimento::mostra("Portafo");
  auto* ricerca = carta->findChild<QLineEdit*>("txtRicercaGenerale");
  auto* grigliaCarta = carta->findChild<grid::FlexGrid*>("gridPortafogli");
  QWidget* picker = pavimento::mostra("Listban");
  auto* txtPortafoglio = picker->findChild<QLineEdit*>("txtPortafoglio");
  auto* Bancapar = picker->findChild<QLineEdit*>("Bancapar");
  auto* grigliaPicker = picker->findChild<grid::FlexGrid*>("Grid1");

  struct Ricerca {
    const char* nome;
    QString sql;
    QVariantList params;
    std::function<size_t()> servizio;
    std::function<void()> finestra;
    grid::FlexGrid* griglia;
  };
  const std::vector<Ricerca> ricerche = {
      {"card, initial search, empty text", tutti, {},
       [] { return portfolios::ricercaIniziale("", std::nullopt).size(); },
       [&] {
         ricerca->setText("");
         pavimento::clicca(carta, "SSC_RicercaTitolo");
       },
       grigliaCarta},
      {"card, title search \"ROSSI\"", perTitolo, {"ROSSI"},
       [] { return portfolios::ricercaStringa("ROSSI", std::nullopt, portfolios::Campo::Titolo).size(); },
       [&] {
         ricerca->setText("ROSSI");
         pavimento::clicca(carta, "SSC_RicercaStrTitolo");
       },
       grigliaCarta},
      {"picker, empty text, first state", scelta, {1, 0, ""},
       [] { return portfolios::cercaListban(1, "", "").righe.size(); },
       [&] {
         txtPortafoglio->setText("");
         Bancapar->setText("");
         pavimento::clicca(picker, "SSC_Aggiorna");
       },
       grigliaPicker},
  };
  std::vector<pavimento::Riga> righe, disegni;
  for (const Ricerca& r : ricerche) {
    pavimento::Lettura l;
    l.passo(shell::cnDbBrixo, r.sql, r.params);
    qint64 lette = 0;
    size_t trovate = 0;
    const auto t = pavimento::aTurni(
        runs, {[&] { trovate = r.servizio(); }, r.finestra, [&] { lette = l.nuda(); }, [&] { l.pavimento(); }});
    const QString nome = QString("%1 (%2 rows)").arg(r.nome).arg(lette);
    righe.push_back({nome + ": rows with their descriptions", t[0], t[2], t[3]});
    disegni.push_back(pavimento::rigaDisegno(nome, r.griglia->window(), runs, l));
    righe.push_back(pavimento::rigaVista(nome + ": the window's search with the grid filled", t[1], t[2], t[3]));
    pavimento::conMinimo(righe.back(), disegni.back());
    if (trovate != static_cast<size_t>(lette) || r.griglia->Rows() != lette + 1)
      std::printf("  (mismatch: service %zu rows, grid %d rows)\n", trovate, r.griglia->Rows() - 1);
  }
  pavimento::tabella(QString("Portfolio card and picker, %1 clients, %2 portfolios; median of %3 runs")
                         .arg(clienti)
                         .arg(portafogli)
                         .arg(runs),
                     righe);
  pavimento::tabella(QString("The texts each window shows after its search, drawn bare; median of %1 runs").arg(runs),
                     disegni, pavimento::kNotaDisegno);
  return 0;
}
