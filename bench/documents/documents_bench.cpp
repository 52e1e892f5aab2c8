// Document archive benchmark: the archive search and the documents of one owner over an archive
// of 20,000 documents of 2,000 owners, side by side with the bare reads they stand on.
//
//   documents_bench [documents=20000] [runs=15]
//
// It creates a main database with the program's own schema code and fills Documenti: owner
// N00001 has 998 documents, the others are spread over 1,999 owners of the four kinds, dated
// over ten years. Then it times:
//   - qryDoc's date search over the whole span (every document): the bare SELECT of the rows
//     in the search's order, every column read; the window's "Avvia" with the grid filled;
//   - a refinement of those rows by a text held by about a tenth of them: the bare SELECT of
//     the rows holding it; the window's text search on the rows on show;
//   - Allegati of the owner with 998 documents: the bare SELECT of its rows; the window's
//     activation with the grid filled.
// Each figure is the median of `runs` runs, after one run that is not counted.
#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <cstdio>

#include "bench/engine/Ufficio.h"
#include "documents/forms/Allegati.h"
#include "documents/forms/qryDoc.h"
#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "schema/Schema.h"
#include "shell/Databases.h"
#include "shell/State.h"

namespace {

using benchufficio::letturaNuda;
using benchufficio::mediana;

void riga(const char* cosa, double ms, double base) { std::printf("| %-46s | %9.3f | %5.2f |\n", cosa, ms, ms / base); }
void titolo(const QString& t) { std::printf("| %-46s | %9s | %5s |\n", t.toUtf8().constData(), "", ""); }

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
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int documenti = argc > 1 ? std::atoi(argv[1]) : 20000;
  const int runs = argc > 2 ? std::atoi(argv[2]) : 15;
  QTemporaryDir temp;
  const QString path = QDir(temp.path()).filePath("dbBrixo.mdb");
  schema::createDatabase(schema::DbFile::Main, path);
  db::open(shell::cnDbBrixo, path);
  shell::state().percorsoDati = temp.path();
  shell::state().schermoPiccolo = -1;
  riempiDocumenti(documenti);
  benchufficio::SempreSi si;
  ui::setPrompter(&si);

  std::printf("documents: %d of 2,000 owners, runs: %d (median, ms)\n\n", documenti, runs);
  std::printf("| %-46s | %9s | %5s |\n", "", "ms", "x bare");
  std::printf("|%s|%s|%s|\n", QByteArray(48, '-').constData(), QByteArray(10, '-').append(':').constData(),
              QByteArray(6, '-').append(':').constData());

  documents::qryDoc ricerca;
  const QDate da(2014, 1, 1), a(2024, 12, 31);
  ricerca.findChild<QDateEdit*>("dtpDataDA")->setDate(da);
  ricerca.findChild<QDateEdit*>("dtpDataA")->setDate(a);
  auto* stringa = ricerca.findChild<QLineEdit*>("txtStringa");
  auto* griglia = ricerca.findChild<grid::FlexGrid*>("Grid3");
  const QString perData = "SELECT * FROM Documenti WHERE datdoc BETWEEN ? AND ? ORDER BY datdoc, desdoc, exten";
  int righe = 0;
  const double nuda = mediana(runs, [&] { righe = letturaNuda(perData, {text::toIso(da), text::toIso(a)}); });
  const double finestra = mediana(runs, [&] {
    stringa->clear();
    ricerca.SS_RicercaData_Click();
  });
  titolo(QString("qryDoc, date search: %1 rows").arg(righe));
  riga("  bare SELECT in the search's order", nuda, nuda);
  riga("  the window's search with the grid filled", finestra, nuda);
  if (griglia->Rows() != righe + 1) std::printf("  (mismatch: grid %d rows)\n", griglia->Rows() - 1);

  const QString testo = "Delega";
  int tenute = 0;
  const double nudaTesto = mediana(runs, [&] {
    tenute = letturaNuda(
        "SELECT * FROM Documenti WHERE datdoc BETWEEN ? AND ? AND instr(lower(desdoc), lower(?)) > 0 "
        "ORDER BY datdoc, desdoc, exten",
        {text::toIso(da), text::toIso(a), testo});
  });
  const double raffina = mediana(
      runs,
      [&] {
        stringa->clear();
        ricerca.SS_RicercaData_Click();
        stringa->setText(testo);
      },
      [&] { ricerca.SSRicercaStringa_Click(); });
  titolo(QString("qryDoc, refinement by \"%1\": %2 rows").arg(testo).arg(tenute));
  riga("  bare SELECT of the rows holding the text", nudaTesto, nudaTesto);
  riga("  the window's refinement of the rows on show", raffina, nudaTesto);
  if (griglia->Rows() != tenute + 1) std::printf("  (mismatch: grid %d rows)\n", griglia->Rows() - 1);

  documents::Allegati allegati;
  allegati.findChild<QLineEdit*>("cnom")->setText("N00001");
  auto* grigliaAllegati = allegati.findChild<grid::FlexGrid*>("Grid3");
  int proprie = 0;
  const double nudaAllegati = mediana(runs, [&] {
    proprie = letturaNuda("SELECT * FROM Documenti WHERE cnom = ? ORDER BY prodoc LIMIT 999", {"N00001"});
  });
  const double attivazione = mediana(runs, [&] { allegati.Form_Activate(); });
  titolo(QString("Allegati of N00001: %1 rows").arg(proprie));
  riga("  bare SELECT of the owner's rows", nudaAllegati, nudaAllegati);
  riga("  the window's activation with the grid filled", attivazione, nudaAllegati);
  if (grigliaAllegati->Rows() != proprie + 1) std::printf("  (mismatch: grid %d rows)\n", grigliaAllegati->Rows() - 1);
  ui::setPrompter(nullptr);
  return 0;
}
