/*
 * Builds a small installation of products for each test, drives the search window through its
 * controls and stands in for the product card. SetUp writes the catalogue and the search tables to
 * the program folder, then opens the databases, and only then adds the rows that go through the
 * open connection. The card keeps its call log and its known keys in static storage, so both
 * outlive a window and SetUp has to reset them. TearDown closes the windows and checks that no
 * expected message is left over.
 */
#include "tests/search/Fixture.h"

#include <QCheckBox>
#include <QShowEvent>
#include <QTimer>

namespace searchtest {

SchedaFinta::SchedaFinta() : QWidget(nullptr, Qt::Window) { setObjectName("valoriProdotti"); }

QStringList& SchedaFinta::registro() {
  static QStringList r;
  return r;
}

QSet<qint64>& SchedaFinta::conValori() {
  static QSet<qint64> s;
  return s;
}

// The call is logged before the lookup, so a refused key leaves an entry too: with the keys set in
// SetUp, 104 is recorded and answered false.
bool SchedaFinta::cercaValori(qint64 key, const QString& descrizione) {
  registro() << QString("cercaValori %1 %2").arg(key).arg(descrizione);
  return conValori().contains(key);
}

void SchedaFinta::Variazione10() { registro() << "Variazione10"; }
void SchedaFinta::generaGrafico() { registro() << "generaGrafico"; }

void SchedaFinta::showEvent(QShowEvent* e) {
  registro() << (windowModality() == Qt::NonModal ? "mostrata" : "mostrata modale");
  // A modal card closes itself at the next turn of the event loop; otherwise a caller waiting for
  // it to close would block the test.
  if (windowModality() != Qt::NonModal) QTimer::singleShot(0, this, &QWidget::close);
  QWidget::showEvent(e);
}

void Ricerca::SetUp() {
  const QDate t = oggi();
  sample::Catalogo cat(inst.programFolder());
  // key, descr, isin, currency, type, category, manager
  const sample::Prodotto prodotti[] = {
      {101, "FONDO AZIONARIO EUROPA", "IT0000000101", "EUR", 3, 4, 2},
      {102, "FONDO OBBLIGAZIONARIO FIX", "IT0000000102", "EUR", 3, 5, 2},
      {103, "BOND FIX 2030", "IT0001234567", "EUR", 11, 5, 3},
      {104, "AZIONE VECCHIA", "IT0000000104", "EUR", 1, 4, 3},
      {105, "FONDO ESCLUSO", "IT0000000105", "EUR", 3, 4, 2},
      {106, "BTP FIX BOND", "IT0000000106", "EUR", 11, 5, 2},
      {107, "RENDITA 50% PLUS", "IT0000000107", "EUR", 3, 4, 2},
      {108, "RENDITA 500 PLUS", "IT0000000108", "EUR", 3, 4, 2},
  };
  // 104 gets a series that ended 400 days ago, which makes it the stale product; the other series
  // end three days ago.
  for (const auto& p : prodotti) {
    cat.prodotto(p);
    if (p.key == 104)
      cat.serie(p.key, t.addDays(-500), t.addDays(-400), 10, 0.01);
    else
      cat.serie(p.key, t.addDays(-120), t.addDays(-3), 100, 0.01);
  }
  cat.tipologia(1, "Azioni");
  cat.tipologia(3, "Fondi comuni");
  cat.tipologia(11, "Obbligazioni");
  cat.gestore(1, "Non definito");
  cat.gestore(2, "Gestore Alfa");
  cat.gestore(3, "Gestore Beta");
  cat.categoria(1, "Non definita");
  cat.categoria(4, "Azionari");
  cat.categoria(5, "Obbligazionari");
  cat.scrivi();
  {
    sample::Ricerca r(inst.programFolder());
    for (auto [a, b] : {std::pair{3, 4}, {3, 5}, {11, 5}, {1, 4}}) r.tipoCat(a, b);
    for (auto [a, b] : {std::pair{3, 2}, {11, 2}, {11, 3}, {1, 3}}) r.tipoGest(a, b);
    for (auto [a, b] : {std::pair{2, 4}, {2, 5}, {3, 5}, {3, 4}}) r.gestCat(a, b);
    r.escluso(105);
    for (int k = 101; k <= 108; ++k) r.dataUltValore(k, k == 104 ? t.addDays(-400) : t.addDays(-3));
  }
  inst.openDatabases();
  sample::Ufficio uff(inst.dataFolder());
  uff.prodottoPersonale({3000001, "POLIZZA PERSONALE", "", "EUR", 3, 4, 2});
  uff.valoreManuale(3000001, t.addDays(-10), 5.0);
  uff.portafoglio({1, "Rossi Mario"});
  uff.movimento({1, 101, t.addDays(-30), 1000, 10});
  uff.movimento({1, 3000001, t.addDays(-30), 1000, 10});
  principale().exec("INSERT INTO AssetElementi (codProd) VALUES (102)");
  principale().exec("INSERT INTO AssetElementi (codProd) VALUES (101)");
  SchedaFinta::registro().clear();
  SchedaFinta::conValori() = {101, 102, 103, 106};
  forms::registerForm("valoriProdotti", [] { return new SchedaFinta; });
}

void Ricerca::TearDown() {
  forms::unloadAll();
  forms::unregisterForm("valoriProdotti");
  EXPECT_EQ(prompter->pending(), 0);
}

QWidget* Ricerca::picker() const { return forms::load("Fondi"); }

void Ricerca::filtro(int indice, const QString& chiave) const {
  // The click toggles the box, so it must still be ticked here: a second call for the same index
  // on the same picker would tick it again.
  auto* tutti = testsupport::control<QCheckBox>(picker(), "chkSelTipoTUTTI_" + QString::number(indice));
  tutti->click();  // unticked
  const char* box[] = {"codTipo", "codGestore", "codCategoria"};
  scrivi(box[indice], chiave);
}

QStringList Ricerca::chiavi() const {
  QStringList out;
  // Row 0 holds the headings. Rows with a blank key are skipped, so a cleared grid gives an empty
  // list.
  for (int r = 1; r < griglia()->Rows(); ++r)
    if (!griglia()->TextMatrix(r, 1).isEmpty()) out << griglia()->TextMatrix(r, 1);
  return out;
}

}  // namespace searchtest
