// Activities benchmark: the valued list of one advisor's year over 20,000 activities of 10
// advisors over five years, and the agenda sheet of one name with 500 appointments and 500
// activities, each side by side with the reads it stands on, bare and as the floor
// (bench/engine/Pavimento.h), in turns.
//
//   attivita_bench [activities=20000] [runs=30]
//
// It creates a main database with the program's own schema code, the portfolio benchmark's
// 2,000 names, 300 mandates, 10 advisors with rates, types and codes, and the activities (five
// years from 2020, advisors, names, mandates, codes, in and out of the office spread, one in four
// with a note); name 1 gets 500 appointments and 500 activities without a mandate. Then it times:
//   - the year 2022 of advisor 3: the rows with their 25 texts and the totals
//     (agenda::cercaAttivita) and the list's "Ricerca" with the grid filled, beside the SELECT of
//     Attivita joined with the names, mandates, codes and advisors;
//   - name 1's sheet: the rows of both lists, and the sheet opened (its load fills both grids
//     with the name's records without a mandate), beside its two SELECTs (appointments and
//     activities, joined with the codes and advisors).
// The windows are timed as their user sees them (bench/engine/Vista.h): the list shown and
// "Ricerca" clicked, the sheet opened, until painted and idle.
// Each figure is the median of `runs` rounds, after one round that is not counted.
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

#include "agenda/AttivitaSvolte.h"
#include "agenda/Register.h"
#include "agenda/forms/PannelloScelte.h"
#include "app/sample/Agenda.h"
#include "app/sample/Incarichi.h"
#include "bench/engine/Ufficio.h"
#include "bench/engine/Vista.h"
#include "bench/portfolios/UfficioPortafogli.h"
#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Ui.h"
#include "schema/Schema.h"
#include "shell/Databases.h"
#include "shell/Oggi.h"
#include "shell/State.h"

namespace {

void riempi(int attivita, int clienti) {
  db::Connection cn(shell::cnDbBrixo);
  db::Transaction tx(cn);
  sample::Agenda ag(shell::cnDbBrixo);
  sample::Incarichi inc(shell::cnDbBrixo);
  for (int i = 1; i <= 300; ++i) inc.incarico({i, QString("2020-%1").arg(i, 4, 10, QChar('0')), QString("Incarico %1").arg(i)});
  for (int c = 1; c <= 10; ++c) ag.consulente({c, QString("Consulente %1").arg(c), c * 10, 80.0, 120.0});
  for (int t = 2; t <= 5; ++t) {
    ag.tipo(t, QString("Tipo %1").arg(t), t * 10);
    for (int k = 0; k < 3; ++k) ag.codice(t * 3 + k, t, QString("Codice %1").arg(t * 3 + k), (k + 1) * 10);
  }
  const QDate inizio(2020, 1, 1);
  auto una = [&](int i, qint64 nome, qint64 incarico) {
    const int tipo = i % 4 + 2;
    sample::AttivitaEsempio a;
    a.data = inizio.addDays((i * 7) % 1826);
    a.da = QTime(8 + i % 10, (i % 4) * 15);
    a.a = a.da.addSecs(30 * 60 + (i % 5) * 15 * 60);
    a.durata = QString::number(30 + (i % 5) * 15);
    a.respo = i % 10 + 1;
    a.codNome = nome;
    a.codattivita = tipo * 3 + i % 3;
    a.tipoAtt = tipo;
    a.sf = i % 3 == 0 ? "F" : "S";
    a.anticipazioni = i % 7;
    a.spese = i % 11;
    a.descr = QString("Attività %1 sul portafoglio e la pianificazione").arg(i);
    a.nota = i % 4 == 0 ? QString("Nota dell'attività %1").arg(i) : QString();
    a.codIncarico = incarico;
    ag.attivita(a);
  };
  for (int i = 0; i < attivita; ++i)
    una(i, i % 5 == 0 ? 0 : (i * 37) % clienti + 2, i % 3 == 0 ? (i * 11) % 300 + 1 : 0);
  for (int i = 0; i < 500; ++i) {
    una(i, 1, 0);
    sample::AppuntamentoEsempio a;
    a.data = inizio.addDays(i * 3);
    a.ora = QTime(8 + i % 10, (i % 4) * 15);
    a.respo = i % 10 + 1;
    a.codNome = 1;
    a.codattivita = 6 + i % 3;
    a.tipoAtt = 2;
    a.descr = QString("Appuntamento %1").arg(i);
    a.nota = i % 4 == 0 ? "Nota" : "";
    ag.appuntamento(a);
  }
  tx.commit();
}

}  // namespace

int main(int argc, char** argv) {
  pavimento::Applicazione app(argc, argv);
  const int attivita = argc > 1 ? std::atoi(argv[1]) : 20000;
  const int runs = argc > 2 ? std::atoi(argv[2]) : 30;
  const int clienti = 2000;
  QTemporaryDir temp;
  const QString path = QDir(temp.path()).filePath("dbBrixo.mdb");
  schema::createDatabase(schema::DbFile::Main, path);
  db::Connection cn = db::open(shell::cnDbBrixo, path);
  benchufficio::riempiNomiPortafogli(clienti, 10);
  riempi(attivita, clienti);
  shell::impostaOggi(QDate(2022, 12, 31));
  agenda::registerForms();

  benchufficio::SempreSi si;
  ui::setPrompter(&si);
  std::printf("activities: %d (+500 of name 1), advisors: 10, names: %d, mandates: 300, runs: %d (median, ms)\n",
              attivita, clienti, runs);

  // The valued list: a year of advisor 3.
  const QString nuda =
      "SELECT a.key, a.data, a.orainiz, a.orafine, a.durata, a.codNome, a.descr, a.nota, a.luogo, a.SF, "
      "a.codattivita, a.Anticipazioni, a.Spese, a.respo, a.TipoAtt, a.codIncarico, a.IncontroAnno, "
      "n.cnom, n.cog, n.nom, i.Titolo, c.descr, k.cod, k.nome, k.tariint, k.tariest "
      "FROM Attivita a LEFT JOIN nomi n ON n.cnom = a.codNome LEFT JOIN Incarichi i ON i.key = a.codIncarico "
      "LEFT JOIN AttivitaCod c ON c.key = a.codattivita LEFT JOIN Consulenti k ON k.cod = a.respo "
      "WHERE a.data BETWEEN ? AND ? AND a.respo = ? ORDER BY a.codNome, a.data, a.orainiz";
  const QDate da(2022, 1, 1), a(2022, 12, 31);
  pavimento::Lettura anno;
  anno.passo(shell::cnDbBrixo, nuda, {da, a, 3});
  agenda::FiltriAttivita f;
  f.da = da;
  f.a = a;
  f.respo = 3;
  size_t trovate = 0;
  QWidget* lista = pavimento::mostra("Attivita");
  lista->findChild<agenda::PannelloScelte*>()->selezionaConsulente(3);
  forms::setControlText(lista, "dtpDataDA", "01/01/2022");
  auto* griglia = lista->findChild<grid::FlexGrid*>("flxGridAtt");
  const auto t = pavimento::aTurni(
      runs,
      {[&] { trovate = agenda::cercaAttivita(f).righe.size(); }, [&] { pavimento::clicca(lista, "SSC_Ricerca"); }},
      anno);
  const int righe = griglia->Rows() - 1;
  if (trovate != static_cast<size_t>(righe))
    std::printf("  (mismatch: service %zu rows, grid %d rows)\n", trovate, righe);
  const QString nome = QString("a year of advisor 3 (%1 rows)").arg(righe);
  std::vector<pavimento::Riga> tabella = {{nome + ": rows with their 25 texts and the totals", t[0], t[2], t[3]},
                                          pavimento::rigaVista(nome + ": the list's search with the grid filled", t[1],
                                                               t[2], t[3])};
  std::vector<pavimento::Riga> disegni = {pavimento::rigaDisegno(nome, lista, runs, anno)};
  pavimento::conMinimo(tabella.back(), disegni.back());

  // The sheet of name 1: its records without a mandate.
  const QString nudaAgenda =
      "SELECT a.key, a.data, a.ora, a.descr, a.nota, a.luogo, a.codattivita, a.codNome, a.respo, a.TipoAtt, "
      "a.IncontroAnno, c.descr, k.cod, k.nome FROM Agenda a LEFT JOIN AttivitaCod c ON c.key = a.codattivita "
      "LEFT JOIN Consulenti k ON k.cod = a.respo WHERE a.codIncarico = ? AND a.codNome = ? ORDER BY a.data, a.ora";
  const QString nudaAtt =
      "SELECT a.key, a.data, a.orainiz, a.orafine, a.descr, a.nota, a.luogo, a.SF, a.codattivita, "
      "a.Anticipazioni, a.Spese, a.respo, a.codNome, a.TipoAtt, a.IncontroAnno, c.descr "
      "FROM Attivita a LEFT JOIN AttivitaCod c ON c.key = a.codattivita WHERE a.codIncarico = ? AND a.codNome = ? "
      "ORDER BY a.data, a.orainiz";
  pavimento::Lettura foglio;
  foglio.passo(shell::cnDbBrixo, nudaAgenda, {0, 1}).passo(shell::cnDbBrixo, nudaAtt, {0, 1});
  shell::state().codNomeScelto = "1";
  const auto ts = pavimento::aTurni(runs,
                                    {[&] {
                                       agenda::righeAgendaScheda(1, 0);
                                       agenda::righeAttivitaScheda(1, 0);
                                     },
                                     {[&] { pavimento::mostra("AgendaAttivita"); },
                                      [&] { forms::unload("AgendaAttivita"); }}},
                                    foglio);
  auto* grigliaScheda = forms::loaded("AgendaAttivita")->findChild<grid::FlexGrid*>("flxGridAtt");
  if (!grigliaScheda || grigliaScheda->Rows() < 2) benchufficio::muori("la scheda non elenca le attività del nome");
  tabella.push_back({"name 1's sheet: the rows of both lists", ts[0], ts[2], ts[3]});
  tabella.push_back(pavimento::rigaVista("name 1's sheet opened: both lists with the grids filled", ts[1], ts[2], ts[3]));
  disegni.push_back(pavimento::rigaDisegno("name 1's sheet opened", forms::loaded("AgendaAttivita"), runs, foglio));
  // The sheet of a name with no records: what opening it costs without its rows.
  shell::state().codNomeScelto = "999999";
  const auto tv = pavimento::aTurni(
      runs, {{[&] { pavimento::mostra("AgendaAttivita"); }, [&] { forms::unload("AgendaAttivita"); }}}, foglio);
  const auto* vuota = forms::loaded("AgendaAttivita")->findChild<grid::FlexGrid*>("flxGridAtt");
  if (vuota->Rows() > 2 || (vuota->Rows() == 2 && !vuota->TextMatrix(1, 1).isEmpty()))
    benchufficio::muori("la scheda di un nome senza attività elenca attività");
  disegni.push_back({"name 1's sheet opened: the sheet opened for a name with no records", tv[0], tv[1], tv[2]});
  pavimento::conMinimo(tabella.back(), disegni[1], tv[0]);
  pavimento::tabella(QString("Activities over %1 activities").arg(attivita), tabella);
  pavimento::tabella("The texts each window shows once listed, drawn bare; the sheet opened with no rows", disegni,
                     QString(pavimento::kNotaDisegno) + pavimento::kNotaVuota);
  ui::setPrompter(nullptr);
  return 0;
}
