// Document archive benchmark: the archive search and the documents of one owner over an archive
// of 20,000 documents of 2,000 owners, side by side with the reads they stand on, bare and as
// the floor (bench/engine/Pavimento.h), in turns.
//
//   documents_bench [documents=20000] [runs=15]
//
// It creates a main database with the program's own schema code and fills Documenti: owner
// N00001 has 998 documents, the others are spread over 1,999 owners of the four kinds, dated
// over ten years. Then it times:
//   - qryDoc's date search over the whole span (every document): the window's "Avvia" with the
//     grid filled, beside the SELECT of the rows in the search's order;
//   - a refinement of those rows by a text held by about a tenth of them: the window's text
//     search on the rows on show, beside the SELECT of the rows holding it;
//   - Allegati of the owner with 998 documents: the window's activation with the grid filled,
//     beside the SELECT of its rows.
// Each figure is the median of `runs` rounds, after one round that is not counted.
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <cstdio>

#include "bench/engine/Ufficio.h"
#include "bench/engine/Vista.h"
#include "documents/Register.h"
#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "schema/Schema.h"
#include "shell/Databases.h"
#include "shell/State.h"

namespace {

void riempiDocumenti(int documenti) {
  db::Connection cn(shell::cnDbBrixo);
  const char* titoli[] = {"Contratto di consulenza", "Delega", "Estratto conto", "Rendiconto annuale",
                          "Questionario", "Documento d'identità", "Polizza", "Fattura", "Lettera", "Verbale"};
  const char lettere[] = {'N', 'P', 'I', 'V'};
  db::Transaction tx(cn);
  QHash<QString, int> numeri;
  for (int i = 1; i <= documenti; ++i) {
    QString cnom;
    if (i <= 998) {
      cnom = "N00001";
    } else {
      const int owner = (i * 7919) % 1999 + 2;
      cnom = QString(QChar(lettere[owner % 4])) + text::zeroPad(owner, 5);
    }
    const int numero = ++numeri[cnom];
    cn.exec("INSERT INTO Documenti (cnom, prodoc, datdoc, desdoc, patdoc, exten, blocco, keyNome) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            {cnom, text::zeroPad(numero, 5), QDate(2014, 1, 1).addDays((i * 37) % 3650),
             QString("%1 %2").arg(titoli[i % 10]).arg(i), "/srv/brixo/Documenti", i % 3 ? ".pdf" : ".docx",
             i % 17 == 0 ? "X" : "", cnom.startsWith('N') ? cnom.mid(1).toInt() : 0});
  }
  tx.commit();
}

}  // namespace

int main(int argc, char** argv) {
  pavimento::Applicazione app(argc, argv);
  const int documenti = argc > 1 ? std::atoi(argv[1]) : 20000;
  const int runs = argc > 2 ? std::atoi(argv[2]) : 15;
  QTemporaryDir temp;
  const QString path = QDir(temp.path()).filePath("dbBrixo.mdb");
  schema::createDatabase(schema::DbFile::Main, path);
  db::open(shell::cnDbBrixo, path);
  shell::state().percorsoDati = temp.path();
  riempiDocumenti(documenti);
  benchufficio::SempreSi si;
  ui::setPrompter(&si);

  std::printf("documents: %d of 2,000 owners, runs: %d (median, ms)\n", documenti, runs);
  documents::registerForms();
  QWidget* ricerca = pavimento::mostra("qryDoc");
  const QDate da(2014, 1, 1), a(2024, 12, 31);
  ricerca->findChild<QDateEdit*>("dtpDataDA")->setDate(da);
  ricerca->findChild<QDateEdit*>("dtpDataA")->setDate(a);
  auto* stringa = ricerca->findChild<QLineEdit*>("txtStringa");
  auto* griglia = ricerca->findChild<grid::FlexGrid*>("Grid3");
  const pavimento::Lettura perData = pavimento::Lettura(
      shell::cnDbBrixo, "SELECT * FROM Documenti WHERE datdoc BETWEEN ? AND ? ORDER BY datdoc, desdoc, exten", {da, a});
  const auto t = pavimento::aTurni(runs, {[&] {
                                     stringa->clear();
                                     pavimento::clicca(ricerca, "SS_RicercaData");
                                   }},
                                   perData);
  const int righe = griglia->Rows() - 1;
  const QString perDate = QString("qryDoc, date search (%1 rows)").arg(righe);
  std::vector<pavimento::Riga> tabella = {
      pavimento::rigaVista(perDate + ": the window's search with the grid filled", t[0], t[1], t[2])};
  std::vector<pavimento::Riga> disegni = {pavimento::rigaDisegno(perDate, ricerca, runs, perData)};
  pavimento::conMinimo(tabella.back(), disegni.back());

  const QString testo = "Delega";
  const pavimento::Lettura perTesto =
      pavimento::Lettura(shell::cnDbBrixo,
                         "SELECT * FROM Documenti WHERE datdoc BETWEEN ? AND ? AND instr(lower(desdoc), lower(?)) > 0 "
                         "ORDER BY datdoc, desdoc, exten",
                         {da, a, testo});
  const auto tr = pavimento::aTurni(runs,
                                    {{[&] { pavimento::clicca(ricerca, "SSRicercaStringa"); },
                                      [&] {
                                        stringa->clear();
                                        pavimento::clicca(ricerca, "SS_RicercaData");
                                        stringa->setText(testo);
                                      }}},
                                    perTesto);
  const QString affinata = QString("qryDoc, refinement by \"%1\" (%2 rows)").arg(testo).arg(griglia->Rows() - 1);
  tabella.push_back(pavimento::rigaVista(affinata + ": the window's refinement of the rows on show", tr[0], tr[1], tr[2]));
  disegni.push_back(pavimento::rigaDisegno(affinata, ricerca, runs, perTesto));
  pavimento::conMinimo(tabella.back(), disegni.back());

  // The documents of one owner, opened as the name card opens them: the owner written, then the
  // window shown (its activation lists them).
  const auto perIlNome = [](const QString& nome) {
    return [nome] {
      forms::unload("Allegati");
      QWidget* w = forms::load("Allegati");
      forms::setControlText(w, "nunome", "Documenti collegati al nome");
      forms::setControlText(w, "cnom", nome);
    };
  };
  const auto apriAllegati = perIlNome("N00001");
  const pavimento::Lettura proprie(shell::cnDbBrixo, "SELECT * FROM Documenti WHERE cnom = ? ORDER BY prodoc LIMIT 999",
                                   {"N00001"});
  const auto ta =
      pavimento::aTurni(runs, {{[&] { pavimento::gesto([] { forms::show("Allegati"); }); }, apriAllegati}}, proprie);
  auto* grigliaAllegati = forms::loaded("Allegati")->findChild<grid::FlexGrid*>("Grid3");
  const QString allegati = QString("Allegati of N00001 (%1 rows)").arg(grigliaAllegati->Rows() - 1);
  tabella.push_back(pavimento::rigaVista(allegati + ": opened, activated, grid filled", ta[0], ta[1], ta[2]));
  disegni.push_back(pavimento::rigaDisegno(allegati, forms::loaded("Allegati"), runs, proprie));
  // The same window opened for a name with no documents: what opening it costs without its rows.
  const auto tv = pavimento::aTurni(
      runs, {{[&] { pavimento::gesto([] { forms::show("Allegati"); }); }, perIlNome("N99999")}}, proprie);
  pavimento::conMinimo(tabella.back(), disegni.back(), tv[0]);
  pavimento::tabella(QString("Document archive, %1 documents of 2,000 owners").arg(documenti), tabella);
  disegni.push_back({allegati + ": the window opened for a name with no documents", tv[0], tv[1], tv[2]});
  pavimento::tabella("The texts each window shows after its search or opening, drawn bare; Allegati opened with no rows",
                     disegni,
                     QString(pavimento::kNotaDisegno) + pavimento::kNotaVuota);
  ui::setPrompter(nullptr);
  return 0;
}
