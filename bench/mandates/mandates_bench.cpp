// Mandate benchmark: the mandate card's search and the loading of a listed mandate over the
// portfolio benchmark's office with thousands of mandates, side by side with the bare reads
// they stand on.
//
//   mandates_bench [mandates=5000] [runs=30]
//
// It creates a main database with the program's own schema code, the portfolio benchmark's
// 2,000 names and 3,000 portfolios, and `mandates` mandates (one to three objects each, types,
// the four states, two advisors, a note on one in three) with one to three clients each, then
// times, each work's ways in turns, beside the reads it stands on, bare and as the floor
// (bench/engine/Pavimento.h):
//   - "Iniz.titolo" with an empty text (every mandate, 25 columns): the rows as the window gets
//     them (mandates::cercaIncarichi) and the window's button with the grid filled, beside the
//     SELECT of Incarichi joined with its lookup tables (types, advisors, states and the eight
//     objects);
//   - a selection (a listed mandate loaded with its clients): the window's selezionaRiga of that
//     row, beside the SELECT of the mandate's IncarichiNomi rows joined with the names, the
//     qualifications and the functions;
//   - the inquiry's "Ricerca" with the initials A to Z and every list on "TUTTI", and the mandate
//     picker's code search with an empty text (every mandate): each beside the same SELECT (for
//     the inquiry with its condition on the title's first character), as rows and as the
//     window's search with its grid filled.
// The windows are timed as their user sees them (bench/engine/Vista.h): shown, the button (or for
// the selection, the row's cell) clicked, until painted and idle. Each figure is the median of
// `runs` rounds, after one round that is not counted.
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <cstdio>

#include "app/sample/Incarichi.h"
#include "bench/engine/Ufficio.h"
#include "bench/engine/Vista.h"
#include "bench/portfolios/UfficioPortafogli.h"
#include "mandates/RicercaIncarichi.h"
#include "mandates/Register.h"
#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Ui.h"
#include "schema/Schema.h"
#include "shell/Databases.h"
#include "tests/support/Widgets.h"

namespace {

void riempiIncarichi(int incarichi, int clienti) {
  db::Connection cn(shell::cnDbBrixo);
  const char* temi[] = {"Consulenza", "Pianificazione", "Successione", "Previdenza", "Trattativa"};
  db::Transaction tx(cn);
  sample::Incarichi inc(shell::cnDbBrixo);
  for (int i = 1; i <= incarichi; ++i) {
    const int titolare = (i * 13) % clienti + 1;
    sample::Incarico m{i, QString("%1-%2").arg(2010 + i % 12).arg(i, 4, 10, QChar('0')),
                       QString("%1 %2 - cliente %3").arg(temi[i % 5]).arg(i).arg(titolare)};
    m.oggetti.clear();
    for (int o = 0; o <= i % 3; ++o) m.oggetti.push_back((i + o * 3) % 7 + 1);
    if (i % 3 == 0) m.noteOggetto = QString("Nota dell'incarico %1 sulla situazione patrimoniale").arg(i);
    m.tipoIncarico = i % 2 + 1;
    m.dataApertura = QDate(2010, 1, 4).addDays(i % 4000);
    m.codStato = i % 4 + 1;
    m.dataStato = i % 5 == 0 ? QDate() : m.dataApertura.addDays(30);
    m.codConsulente = i % 2 + 1;
    m.incontriAnnoMIN = i % 4 + 1;
    m.incontriAnnoMAX = i % 4 + 8;
    inc.incarico(m);
    const int n = i % 3 + 1;
    for (int h = 0; h < n; ++h)
      inc.cliente({i, (titolare - 1 + h * 97) % clienti + 1, h == 0 ? 1 : h + 1, h + 1, m.dataApertura});
  }
  tx.commit();
}

}  // namespace

int main(int argc, char** argv) {
  pavimento::Applicazione app(argc, argv);
  const int incarichi = argc > 1 ? std::atoi(argv[1]) : 5000;
  const int runs = argc > 2 ? std::atoi(argv[2]) : 30;
  const int clienti = 2000, portafogli = 3000;
  QTemporaryDir temp;
  const QString path = QDir(temp.path()).filePath("dbBrixo.mdb");
  schema::createDatabase(schema::DbFile::Main, path);
  db::Connection cn = db::open(shell::cnDbBrixo, path);
  mandates::registerServices();
  benchufficio::riempiNomiPortafogli(clienti, portafogli);
  riempiIncarichi(incarichi, clienti);

  const QString elenco =
      "SELECT i.key, i.codice, i.Titolo, i.codOggetto, i.noteOggetto, i.tipoIncarico, i.dataApertura, "
      "i.codConsulente, i.incontriAnnoMIN, i.incontriAnnoMAX, i.codStato, i.dataStato, i.codOggetto2, "
      "i.codOggetto3, i.codOggetto4, i.codOggetto5, i.codOggetto6, i.codOggetto7, i.codOggetto8, "
      "t.descr, c.nome, s.descr, o1.descr, o2.descr, o3.descr, o4.descr, o5.descr, o6.descr, o7.descr, o8.descr "
      "FROM Incarichi i LEFT JOIN IncarichiTipo t ON t.key = i.tipoIncarico "
      "LEFT JOIN Consulenti c ON c.cod = i.codConsulente LEFT JOIN IncarichiStato s ON s.key = i.codStato "
      "LEFT JOIN IncarichiOggetto o1 ON o1.key = i.codOggetto LEFT JOIN IncarichiOggetto o2 ON o2.key = i.codOggetto2 "
      "LEFT JOIN IncarichiOggetto o3 ON o3.key = i.codOggetto3 LEFT JOIN IncarichiOggetto o4 ON o4.key = i.codOggetto4 "
      "LEFT JOIN IncarichiOggetto o5 ON o5.key = i.codOggetto5 LEFT JOIN IncarichiOggetto o6 ON o6.key = i.codOggetto6 "
      "LEFT JOIN IncarichiOggetto o7 ON o7.key = i.codOggetto7 LEFT JOIN IncarichiOggetto o8 ON o8.key = i.codOggetto8 "
      "ORDER BY i.Titolo, i.key";
  const QString nomi =
      "SELECT n.keyNome, n.codQualifica, n.keyFunzione, n.dataInizio, n.dataFine, x.cog, x.nom, q.descr, f.descr "
      "FROM IncarichiNomi n LEFT JOIN nomi x ON x.cnom = n.keyNome "
      "LEFT JOIN IncarichiQualifiche q ON q.key = n.codQualifica LEFT JOIN IncarichiFunzioni f ON f.key = n.keyFunzione "
      "WHERE n.keyIncarico = ? ORDER BY n.keyNome";

  benchufficio::SempreSi si;
  ui::setPrompter(&si);
  QWidget* scheda = pavimento::mostra("Incarichi");
  auto* ricerca = scheda->findChild<QLineEdit*>("txtRicercaGenerale");
  auto* griglia = scheda->findChild<grid::FlexGrid*>("gridIncarichi");

  std::printf("names: %d, portfolios: %d, mandates: %d, runs: %d (median, ms)\n", clienti, portafogli, incarichi, runs);
  const pavimento::Lettura tutti(shell::cnDbBrixo, elenco);
  size_t trovate = 0;
  const auto t = pavimento::aTurni(
      runs,
      {[&] { trovate = mandates::cercaIncarichi(mandates::ModoRicerca::InizioTitolo, "", std::nullopt).size(); },
       [&] {
         ricerca->setText("");
         pavimento::clicca(scheda, "SSC_RicercaTitolo");
       }},
      tutti);
  const int righe = griglia->Rows() - 1;
  if (trovate != static_cast<size_t>(righe))
    std::printf("  (mismatch: service %zu rows, grid %d rows)\n", trovate, righe);
  const QString inizTitolo = QString("\"Iniz.titolo\", empty text (%1 rows)").arg(righe);
  std::vector<pavimento::Riga> tabella = {
      {inizTitolo + ": rows with their 25 texts", t[0], t[2], t[3]},
      pavimento::rigaVista(inizTitolo + ": the window's search with the grid filled", t[1], t[2], t[3])};
  std::vector<pavimento::Riga> disegni = {pavimento::rigaDisegno("card " + inizTitolo, scheda, runs, tutti)};
  pavimento::conMinimo(tabella.back(), disegni.back());

  // A selection: the mandate of the middle row with its clients, its title cell clicked (the
  // row scrolled into view beforehand, as the user scrolls to it).
  const int r = righe / 2;
  const qint64 key = griglia->TextMatrix(r, 1).toLongLong();
  const pavimento::Lettura clientiIncarico(shell::cnDbBrixo, nomi, {key});
  const auto ts = pavimento::aTurni(
      runs,
      {{[&] { pavimento::gesto([&] { testsupport::clickCell(griglia, r, 2); }); },
        [&] { griglia->scrollTo(griglia->model()->index(r - griglia->FixedRows(), 2 - griglia->FixedCols())); }}},
      clientiIncarico);
  if (forms::controlText(scheda, "SSCodIncarico") != QString::number(key)) benchufficio::muori("la selezione non carica l'incarico");
  tabella.push_back(pavimento::rigaVista(QString("selection of row %1: the window's selection").arg(r), ts[0], ts[1], ts[2]));

  // The inquiry A to Z and the picker with an empty text: every mandate, read by the same joined
  // statement; the inquiry's read carries its condition on the initials.
  const pavimento::Lettura lettureInquiry(
      shell::cnDbBrixo,
      QString(elenco).replace("ORDER BY", "WHERE substr(i.Titolo, 1, 1) COLLATE NOCASE BETWEEN 'A' AND 'Z' ORDER BY"));
  size_t trovateInquiry = 0;
  QWidget* inquiry = pavimento::mostra("InquInca");
  auto* grigliaInquiry = inquiry->findChild<grid::FlexGrid*>("gridIncarichi");
  const auto ti =
      pavimento::aTurni(runs,
                        {[&] { trovateInquiry = mandates::ricercaInquiry(mandates::FiltriInquiry{}).size(); },
                         [&] { pavimento::clicca(inquiry, "ric"); }},
                        lettureInquiry);
  const QString az = QString("inquiry A-Z (%1 rows)").arg(grigliaInquiry->Rows() - 1);
  tabella.push_back({az + ": rows with their 25 texts", ti[0], ti[2], ti[3]});
  tabella.push_back(pavimento::rigaVista(az + ": the window's search with the grid filled", ti[1], ti[2], ti[3]));
  disegni.push_back(pavimento::rigaDisegno(az, inquiry, runs, lettureInquiry));
  pavimento::conMinimo(tabella.back(), disegni.back());
  if (trovateInquiry != static_cast<size_t>(grigliaInquiry->Rows() - 1))
    std::printf("  (mismatch: service %zu rows, grid %d rows)\n", trovateInquiry, grigliaInquiry->Rows() - 1);

  size_t trovateLista = 0;
  QWidget* lista = pavimento::mostra("ListInca");
  auto* grigliaLista = lista->findChild<grid::FlexGrid*>("Grid1");
  const auto tl = pavimento::aTurni(
      runs,
      {[&] { trovateLista = mandates::listaIncarichi(mandates::CampoLista::Codice, "", std::nullopt).righe.size(); },
       [&] { pavimento::clicca(lista, "SSC_RicercaCod"); }},
      tutti);
  const QString picker = QString("picker, empty text (%1 rows)").arg(righe);
  tabella.push_back({picker + ": rows with their 12 texts", tl[0], tl[2], tl[3]});
  tabella.push_back(pavimento::rigaVista(picker + ": the window's search with the grid filled", tl[1], tl[2], tl[3]));
  disegni.push_back(pavimento::rigaDisegno(picker, lista, runs, tutti));
  pavimento::conMinimo(tabella.back(), disegni.back());
  if (trovateLista != static_cast<size_t>(righe) || grigliaLista->Rows() != righe + 1)
    std::printf("  (mismatch: service %zu rows, grid %d rows)\n", trovateLista, grigliaLista->Rows() - 1);
  pavimento::tabella(QString("Mandates over %1 mandates").arg(incarichi), tabella);
  pavimento::tabella("The texts each window shows after its search, drawn bare", disegni, pavimento::kNotaDisegno);
  ui::setPrompter(nullptr);
  return 0;
}
