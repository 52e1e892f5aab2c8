// Client registry benchmark: the searches of the client cards over a registry of names, side
// by side with the bare reads they stand on.
//
//   clients_bench [names=2000] [runs=200]
//
// It creates a main database with the program's own schema code, ten professions and `names`
// names (50 surnames by 40 first names, each with a birth date, telephones and e-mail), then
// times, for the search by string "ROSS" and the search by initial "B" of the compact card and
// the full list ("Tutti") of the full card, in turns:
//   - the search as the card gets its rows (clients::cercaPerStringa / cercaPerIniziale /
//     tuttiINomi);
//   - the card's button as its user sees it (bench/engine/Vista.h: the card shown, the text
//     typed, the button clicked until the card is painted and idle), which also empties the
//     card and fills the grid;
//   - the SELECT of the rows found, joined with their profession, bare and as the floor
//     (bench/engine/Pavimento.h);
//   - for "Tutti", the same rows in an idiomatic Qt peer (bench/pari: a QTableView on a model,
//     the default delegate, the same SELECT on the same file, drawn like the card's grid: its
//     viewport, row height, visible columns and texts made as the card makes them), clicked the
//     same way.
// The texts each card shows after its search are then drawn bare, by drawText and from their
// glyph runs (the least's drawing, bench/engine/Vista.h); the line as seen has its least (the
// floor plus that drawing), the peer (for
// "Tutti") and the paints of the grid after a click beside it.
// Each figure is the median of `runs` rounds, after one round that is not counted.
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "app/sample/Anagrafica.h"
#include "bench/engine/Ufficio.h"
#include "bench/engine/Vista.h"
#include "bench/pari/Pari.h"
#include "clients/Nomi.h"
#include "clients/Register.h"
#include "platform/db/Db.h"
#include "platform/grid/Elenco.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "schema/Schema.h"
#include "shell/Databases.h"

namespace {

using benchufficio::SempreSi;

// The texts of the full card's list made from a row of the peer's SELECT (below), as the card's
// "Tutti" makes them (clients::tuttiINomi, clients::testiNomi): the same helpers on the same values.
std::vector<pari::Testo> testiNomi() {
  enum { kCnom, kCog, kNom, kDana, kTel, kCellulare, kEmail, kTipoClass, kDescrProf };
  const auto testo = [](int c) { return [c](const QVariantList& r, int) { return r[c].toString(); }; };
  return {[](const QVariantList&, int n) { return grid::testoNumero(n); },
          [](const QVariantList& r, int) { return QString::number(r[kCnom].toLongLong()); },
          [](const QVariantList& r, int) { return text::trim(r[kCog].toString()) + ' ' + r[kNom].toString(); },
          [](const QVariantList& r, int) {
            return r[kDana].isNull() ? QString() : text::displayFromIso(r[kDana].toString());
          },
          [](const QVariantList& r, int) { return text::trim(r[kDescrProf].toString()); },
          testo(kTel),
          testo(kCellulare),
          testo(kEmail),
          [](const QVariantList&, int) { return QString(); }};  // "Tutti" leaves the classification out
}

}  // namespace

int main(int argc, char** argv) {
  pavimento::Applicazione app(argc, argv);
  const int nomi = argc > 1 ? std::atoi(argv[1]) : 2000;
  const int runs = argc > 2 ? std::atoi(argv[2]) : 200;
  QTemporaryDir temp;
  const QString path = QDir(temp.path()).filePath("dbBrixo.mdb");
  schema::createDatabase(schema::DbFile::Main, path);
  db::Connection cn = db::open(shell::cnDbBrixo, path);
  clients::registerForms();

  const char* cognomi[] = {"Rossi",   "Russo",    "Ferrari", "Esposito", "Bianchi",  "Romano",   "Colombo",  "Ricci",
                           "Marino",  "Greco",    "Bruno",   "Gallo",    "Conti",    "De Luca",  "Mancini",  "Costa",
                           "Giordano", "Rizzo",   "Lombardi", "Moretti", "Barbieri", "Fontana",  "Santoro",  "Mariani",
                           "Rinaldi", "Caruso",   "Ferrara", "Galli",    "Martini",  "Leone",    "Longo",    "Gentile",
                           "Martinelli", "Vitale", "Lombardo", "Serra",  "Coppola",  "De Santis", "D'Angelo", "Marchetti",
                           "Parisi",  "Villa",    "Conte",   "Ferraro",  "Ferri",    "Fabbri",   "Bianco",   "Marini",
                           "Grossi",  "Rossini"};
  const char* nomiPropri[] = {"Mario",   "Luigi",    "Giuseppe", "Anna",    "Maria",    "Giovanni", "Francesca", "Paolo",
                              "Laura",   "Marco",    "Giulia",   "Luca",    "Chiara",   "Andrea",   "Sara",      "Stefano",
                              "Elena",   "Roberto",  "Silvia",   "Alessandro", "Marta", "Davide",   "Federica",  "Matteo",
                              "Valentina", "Simone", "Alessia",  "Fabio",   "Giorgia",  "Antonio",  "Paola",     "Franco",
                              "Cristina", "Claudio", "Monica",   "Sergio",  "Roberta",  "Enrico",   "Daniela",   "Carlo"};
  {
    db::Transaction tx(cn);
    sample::Anagrafica a(shell::cnDbBrixo);
    const char* professioni[] = {"Impiegato", "Medico", "Avvocato", "Ingegnere", "Pensionato",
                                 "Commerciante", "Insegnante", "Artigiano", "Studente"};
    for (int i = 0; i < 9; ++i) a.professione({i + 1, professioni[i], "Sig.", "N", (i + 1) * 10});
    a.professione({10, "Societa'", "", "D", 100});
    for (int i = 0; i < nomi; ++i) {
      sample::Nome n{i + 1, cognomi[i % 50], nomiPropri[(i / 50) % 40]};
      n.prof = i % 9 + 1;
      n.dana = QDate(1940, 1, 1).addDays(i * 11);
      n.tel = QString("06 %1").arg(1000000 + i);
      n.cellulare = QString("333 %1").arg(2000000 + i);
      n.email = QString("nome%1@example.it").arg(i + 1);
      a.nome(n);
    }
    tx.commit();
  }

  const QString selezione =
      "SELECT n.cnom, n.cog, n.nom, n.dana, n.tel, n.cellulare, n.email, n.TipoClass, p.prof AS descrProf "
      "FROM nomi n LEFT JOIN professioni p ON p.codpro = n.prof ";
  const QString perStringa = selezione +
                             "WHERE n.cnom <> 99999 AND instr(upper(ifnull(n.cog, '') || ifnull(n.nom, '')), upper(?)) > 0 "
                             "ORDER BY trim(ifnull(n.cog, '')) || ' ' || trim(ifnull(n.nom, '')) COLLATE NOCASE, n.cnom";
  const QString perIniziale = selezione + "WHERE substr(n.cog, 1, ?) = ? COLLATE NOCASE";
  const QString tutti = selezione +
                        "WHERE ifnull(n.cog, '') || ifnull(n.nom, '') <> '' "
                        "ORDER BY trim(ifnull(n.cog, '')) || ' ' || trim(ifnull(n.nom, '')) COLLATE NOCASE, n.cnom";

  SempreSi si;
  ui::setPrompter(&si);
  QWidget* scheda = pavimento::mostra("NominsMin");
  QWidget* completa = pavimento::mostra("Nomins");

  struct Ricerca {
    const char* nome;
    QString sql;
    QVariantList params;
    std::function<size_t()> servizio;
    QWidget* finestra;
    const char* bottone;
    QString testo;
  };
  const std::vector<Ricerca> ricerche = {
      {"string \"ROSS\"", perStringa, {"ROSS"}, [] { return clients::cercaPerStringa("ROSS").size(); }, scheda, "perstr",
       "ROSS"},
      {"initial \"B\"", perIniziale, {1, "B"}, [] { return clients::cercaPerIniziale("B").size(); }, scheda, "pernom", "B"},
      {"all (\"Tutti\")", tutti, {}, [] { return clients::tuttiINomi().size(); }, completa, "SSC_tutti", ""},
  };
  std::vector<pavimento::Riga> righe, disegni;
  for (const Ricerca& r : ricerche) {
    pavimento::Lettura l;
    l.passo(shell::cnDbBrixo, r.sql, r.params);
    qint64 lette = 0;
    size_t trovate = 0;
    auto* listanom = r.finestra->findChild<QLineEdit*>("listanom");
    auto* griglia = r.finestra->findChild<grid::FlexGrid*>("Grid1");
    // "Tutti" has beside it the same rows in the idiomatic Qt peer, clicked the same way.
    const bool conPari = r.finestra == completa;
    // The peer shows what the card's grid shows once its rows are in: taken after a first search.
    std::unique_ptr<pari::Finestra> peer;
    if (conPari) {
      listanom->setText(r.testo);
      pavimento::clicca(r.finestra, r.bottone);
      peer = std::make_unique<pari::Finestra>(path, r.sql, r.params, pari::comeMostra(*griglia, testiNomi()),
                                              r.finestra->size());
      pavimento::gesto([&] { peer->show(); }, "showing the peer");
    }
    std::vector<pavimento::Modo> modi = {[&] { trovate = r.servizio(); },
                                         [&] {
                                           listanom->setText(r.testo);
                                           pavimento::clicca(r.finestra, r.bottone);
                                         },
                                         [&] { lette = l.nuda(); }, [&] { l.pavimento(); }};
    if (conPari) modi.emplace_back([&] { pavimento::clicca(peer.get(), "aggiorna"); });
    const pavimento::Dipinti dipinti(r.finestra);
    const auto t = pavimento::aTurni(runs, modi);
    if (peer) peer->controlla(*griglia);
    const int dipintiClic = dipinti.piu();
    if (peer) peer->hide();
    const QString nome = QString("%1 (%2 rows)").arg(r.nome).arg(lette);
    disegni.push_back(pavimento::rigaDisegno(nome, r.finestra, runs, l));
    righe.push_back({nome + ": rows as the grid gets them", t[0], t[2], t[3]});
    pavimento::Riga vista = pavimento::rigaVista(nome + ": card's search with the grid filled", t[1], t[2], t[3]);
    pavimento::conMinimo(vista, disegni.back());
    if (conPari) vista.pari = t[4];
    vista.dipinti = dipintiClic;
    righe.push_back(vista);
    if (trovate != static_cast<size_t>(lette) || griglia->Rows() != lette + 1 || (peer && peer->righe() != lette))
      std::printf("  (mismatch: service %zu rows, grid %d rows, peer %d rows)\n", trovate, griglia->Rows() - 1,
                  peer ? peer->righe() : -1);
  }
  pavimento::tabella(QString("Client cards' searches over %1 names; median of %2 runs").arg(nomi).arg(runs), righe);
  pavimento::tabella(QString("The texts each card shows after its search, drawn bare; median of %1 runs").arg(runs),
                     disegni, pavimento::kNotaDisegno);
  ui::setPrompter(nullptr);
  return 0;
}
