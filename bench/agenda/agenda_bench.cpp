// Appointments list benchmark: the list's search of one advisor's month and year over an office
// with 20,000 appointments of 10 advisors over five years, 2,000 names and 300 mandates, side by
// side with the read it stands on, bare and as the floor (bench/engine/Pavimento.h).
//
//   agenda_bench [appointments=20000] [runs=30]
//
// It creates a main database with the program's own schema code, the portfolio benchmark's
// 2,000 names, 300 mandates, 10 advisors, the types and codes, and the appointments (five years
// from 2020, advisors, names, mandates and codes spread, one in four with a note), then times
// for a month (May 2022) and a year (2022) of advisor 3, in turns:
//   - the rows with their 18 texts as the list gets them (agenda::cercaAppuntamenti);
//   - the list's "Ricerca" with the grid filled, as its user sees it (bench/engine/Vista.h: the
//     list shown, "Ricerca" clicked until it is painted and idle);
//   - the same rows in an idiomatic Qt peer (bench/pari: a QTableView on a model, the default
//     delegate, the same SELECT on the same file, drawn like the list's grid: its viewport, row
//     height, visible columns and texts made as the list makes them), clicked the same way;
//   - the SELECT of Agenda joined with the names, the mandates and the codes, bare and as the
//     floor.
// The texts the list shows after its search are then drawn bare, by drawText and from their glyph
// runs (the least's drawing, bench/engine/Vista.h); the line as seen has its least (the floor plus
// that drawing), the peer and the paints of the grid after a click beside it.
// Each figure is the median of `runs` rounds, after one round that is not counted.
#include <QDir>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cstdio>

#include "agenda/Appuntamenti.h"
#include "agenda/Register.h"
#include "agenda/TestiRighe.h"
#include "agenda/forms/Agenda.h"
#include "agenda/forms/PannelloScelte.h"
#include "app/sample/Agenda.h"
#include "app/sample/Incarichi.h"
#include "bench/engine/Ufficio.h"
#include "bench/engine/Vista.h"
#include "bench/pari/Pari.h"
#include "bench/portfolios/UfficioPortafogli.h"
#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "schema/Schema.h"
#include "shell/Databases.h"
#include "shell/Oggi.h"

namespace {

void riempiAgenda(int appuntamenti, int clienti) {
  db::Connection cn(shell::cnDbBrixo);
  db::Transaction tx(cn);
  sample::Agenda ag(shell::cnDbBrixo);
  sample::Incarichi inc(shell::cnDbBrixo);
  for (int i = 1; i <= 300; ++i) inc.incarico({i, QString("2020-%1").arg(i, 4, 10, QChar('0')), QString("Incarico %1").arg(i)});
  for (int c = 2; c <= 10; ++c) ag.consulente({c, QString("Consulente %1").arg(c), c * 10, 80.0, 120.0});
  for (int t = 2; t <= 5; ++t) {
    ag.tipo(t, QString("Tipo %1").arg(t), t * 10);
    for (int k = 0; k < 3; ++k) ag.codice(t * 3 + k, t, QString("Codice %1").arg(t * 3 + k), (k + 1) * 10);
  }
  const QDate inizio(2020, 1, 1);
  for (int i = 0; i < appuntamenti; ++i) {
    const int tipo = i % 4 + 2;
    sample::AppuntamentoEsempio a;
    a.data = inizio.addDays((i * 7) % 1826);
    a.ora = QTime(8 + i % 10, (i % 4) * 15);
    a.respo = i % 10 + 1;
    a.codNome = i % 5 == 0 ? 0 : (i * 37) % clienti + 1;
    a.codattivita = tipo * 3 + i % 3;
    a.tipoAtt = tipo;
    a.luogo = 1;
    a.descr = QString("Appuntamento %1 sul portafoglio e la pianificazione").arg(i);
    a.nota = i % 4 == 0 ? QString("Nota dell'appuntamento %1").arg(i) : QString();
    a.codIncarico = i % 3 == 0 ? (i * 11) % 300 + 1 : 0;
    a.incontroAnno = a.codIncarico != 0 && i % 2 == 0 ? 1 : 0;
    ag.appuntamento(a);
  }
  tx.commit();
}

// The texts of the list's columns made from a row of the peer's SELECT (below), as the agenda's
// search makes them (agenda::cercaAppuntamenti): the same helpers on the same values.
std::vector<pari::Testo> testiAgenda() {
  enum { kKey, kData, kOra, kRespo, kCodNome, kCodAtt, kTipoAtt, kLuogo, kDescr, kNota, kIncarico, kIncontro, kCog, kNom,
         kTitolo, kDescrCod };
  const auto numero = [](int c) { return [c](const QVariantList& r, int) { return QString::number(r[c].toLongLong()); }; };
  const auto testo = [](int c) { return [c](const QVariantList& r, int) { return r[c].toString(); }; };
  const auto data = [](const QVariantList& r) { return text::fromIso(r[kData].toString()); };
  return {[](const QVariantList&, int n) { return QString::number(n); },
          numero(kKey),
          [=](const QVariantList& r, int) { return agenda::giorno(data(r)); },
          [=](const QVariantList& r, int) { return agenda::dataBreve(data(r)); },
          [](const QVariantList& r, int) { return agenda::oraBreve(r[kOra].toString()); },
          [](const QVariantList& r, int) {
            return r[kCog].isNull() && r[kNom].isNull()
                       ? QString()
                       : text::trim(r[kCog].toString()) + " " + text::trim(r[kNom].toString());
          },
          testo(kDescr),
          [](const QVariantList& r, int) { return agenda::nota(r[kNota].toString()); },
          numero(kLuogo),
          numero(kCodAtt),
          numero(kTipoAtt),
          numero(kIncarico),
          numero(kRespo),
          testo(kTitolo),
          numero(kIncontro),
          numero(kCodNome),
          numero(kCodAtt),
          testo(kDescrCod)};
}

}  // namespace

int main(int argc, char** argv) {
  pavimento::Applicazione app(argc, argv);
  const int appuntamenti = argc > 1 ? std::atoi(argv[1]) : 20000;
  const int runs = argc > 2 ? std::atoi(argv[2]) : 30;
  const int clienti = 2000;
  QTemporaryDir temp;
  const QString path = QDir(temp.path()).filePath("dbBrixo.mdb");
  schema::createDatabase(schema::DbFile::Main, path);
  db::Connection cn = db::open(shell::cnDbBrixo, path);
  benchufficio::riempiNomiPortafogli(clienti, 10);
  riempiAgenda(appuntamenti, clienti);
  shell::impostaOggi(QDate(2022, 5, 16));

  const QString nuda =
      "SELECT a.key, a.data, a.ora, a.respo, a.codNome, a.codattivita, a.TipoAtt, a.luogo, a.descr, a.nota, "
      "a.codIncarico, a.IncontroAnno, n.cog, n.nom, i.Titolo, c.descr "
      "FROM Agenda a LEFT JOIN nomi n ON n.cnom = a.codNome LEFT JOIN Incarichi i ON i.key = a.codIncarico "
      "LEFT JOIN AttivitaCod c ON c.key = a.codattivita WHERE a.data BETWEEN ? AND ? AND a.respo = ? "
      "ORDER BY a.data, a.ora";

  benchufficio::SempreSi si;
  ui::setPrompter(&si);
  agenda::registerForms();
  auto* lista = qobject_cast<agenda::Agenda*>(pavimento::mostra("Agenda"));
  auto* scelte = lista->findChild<agenda::PannelloScelte*>();
  scelte->selezionaConsulente(3);
  auto* griglia = lista->findChild<grid::FlexGrid*>("flxGridAgenda");

  std::printf("appointments: %d, advisors: 10, names: %d, mandates: 300, runs: %d (median, ms)\n", appuntamenti,
              clienti, runs);
  struct Periodo {
    const char* nome;
    QDate da, a;
  } periodi[] = {{"a month", {2022, 5, 1}, {2022, 5, 31}}, {"a year", {2022, 1, 1}, {2022, 12, 31}}};
  std::vector<pavimento::Riga> tabella, disegni;
  for (const Periodo& p : periodi) {
    pavimento::Lettura l;
    l.passo(shell::cnDbBrixo, nuda, {p.da, p.a, 3});
    agenda::FiltriAgenda f;
    f.da = p.da;
    f.a = p.a;
    f.respo = 3;
    size_t trovate = 0;
    lista->findChild<QRadioButton*>("opt_Tempi_1")->setChecked(true);
    lista->opt_Tempi_Click(1);
    forms::setControlText(lista, "dtpDataDA", p.da.toString("dd/MM/yyyy"));
    forms::setControlText(lista, "dtpDataA", p.a.toString("dd/MM/yyyy"));
    // The peer shows what the list's grid shows once its rows are in: taken after a first search.
    pavimento::clicca(lista, "SSC_Ricerca");
    pari::Finestra peer(path, nuda, {p.da, p.a, 3}, pari::comeMostra(*griglia, testiAgenda()), lista->size());
    pavimento::gesto([&] { peer.show(); }, "showing the peer");
    const pavimento::Dipinti dipinti(lista);
    const auto t = pavimento::aTurni(runs,
                                     {[&] { trovate = agenda::cercaAppuntamenti(f).righe.size(); },
                                      [&] { pavimento::clicca(lista, "SSC_Ricerca"); },
                                      [&] { pavimento::clicca(&peer, "aggiorna"); }},
                                     l);
    peer.controlla(*griglia);
    const int righe = griglia->Rows() - 1;
    const QString nome = QString("%1 of advisor 3 (%2 rows)").arg(p.nome).arg(righe);
    const int dipintiClic = dipinti.piu();
    peer.hide();
    disegni.push_back(pavimento::rigaDisegno(nome, lista, runs, l));
    tabella.push_back({nome + ": rows with their 18 texts", t[0], t[3], t[4]});
    pavimento::Riga vista = pavimento::rigaVista(nome + ": the list's search with the grid filled", t[1], t[3], t[4]);
    pavimento::conMinimo(vista, disegni.back());
    vista.pari = t[2];
    vista.dipinti = dipintiClic;
    tabella.push_back(vista);
    if (trovate != static_cast<size_t>(righe) || peer.righe() != righe)
      std::printf("  (mismatch: service %zu rows, grid %d rows, peer %d rows)\n", trovate, righe, peer.righe());
  }
  pavimento::tabella(QString("Appointments list over %1 appointments").arg(appuntamenti), tabella);
  pavimento::tabella("The texts the list shows after each search, drawn bare", disegni, pavimento::kNotaDisegno);
  ui::setPrompter(nullptr);
  return 0;
}
