/*
 * Gives the client-list tests an office with open databases, a few professions and activities, and
 * an office name in the shared shell state. Tests add names through one registry object or plain
 * SQL, then drive the forms by the names of their controls and read the grids back as text. The
 * shell holds the day's date, which a test may change, so the end of a test closes the forms and
 * then resets it.
 */
#include "tests/client_lists/Fixture.h"

#include <QCoreApplication>

#include "shell/Databases.h"
#include "shell/Oggi.h"
#include "shell/State.h"

namespace listetest {

Liste::Liste() {
  // Comes first: the registry below and its rows need the main database open.
  inst.openDatabases();
  shell::state().nomeUfficio = "Studio Prova";  // as the main menu loads it
  ana = std::make_unique<sample::Anagrafica>(shell::cnDbBrixo);
  ana->professione({1, "Impiegato", "Sig.", "N", 10});
  ana->professione({2, "Medico", "Dott.", "N", 20});
  ana->professione({5, "Societa'", "", "D", 40});
  ana->attivita(1, "Sport", 10);
  ana->attivita(2, "Viaggi", 20);
}

Liste::~Liste() {
  forms::unloadAll();
  shell::impostaOggi(QDate());
}

db::Connection Liste::cn() const { return db::Connection(shell::cnDbBrixo); }
db::Connection Liste::rapporti() const { return db::Connection(shell::cnRapp2000); }

void Liste::nome(qint64 cnom, const QString& cog, const QString& nom, const std::function<void(sample::Nome&)>& cambia) {
  sample::Nome n{cnom, cog, nom};
  if (cambia) cambia(n);
  ana->nome(n);
}

// The number is padded to five digits, so surnames sort as their codes do: M00000, M00001.
void Liste::molti(int quanti, qint64 primo, const QString& prefisso) {
  db::Transaction tx(cn());
  for (int i = 0; i < quanti; ++i)
    cn().exec("INSERT INTO nomi (cnom, cog, nom, nodi, prof, attiv, TipoClass, tel) VALUES (?, ?, 'X', 'N', 1, 0, 1, '06')",
              {primo + i, prefisso + QString("%1").arg(i, 5, 10, QChar('0'))});
  tx.commit();
}

void Liste::incarico(qint64 cnom) const {
  cn().exec("INSERT INTO IncarichiNomi (keyIncarico, keyNome, dataInizio) VALUES (1, ?, '2019-05-02')", {cnom});
}

void Liste::portafoglio(qint64 cnom) const {
  cn().exec("INSERT INTO portNom (codPort, cnom, perc) VALUES (1, ?, 100)", {cnom});
}

QStringList Liste::colonna(grid::FlexGrid* g, int col) {
  QStringList out;
  for (int r = 1; r < g->Rows(); ++r) out << g->TextMatrix(r, col);
  return out;
}

void Liste::premi(QWidget* f, const char* bottone) { testsupport::control<QAbstractButton>(f, bottone)->click(); }

grid::FlexGrid* Liste::griglia(QWidget* f, const char* nome) { return testsupport::control<grid::FlexGrid>(f, nome); }

bool Liste::chiusa(const QString& nome) {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // A form that is still loaded but hidden counts as closed too.
  return forms::loaded(nome) == nullptr || !forms::loaded(nome)->isVisible();
}

}  // namespace listetest
