// Product picker benchmark: the search of the picker `Fondi` per keystroke, as a text grows from
// 3 to 5 characters, beside the SELECT of the same rows plus one value read per valued row, bare
// and as the floor (bench/engine/Pavimento.h), all timed in turns; and the filter within the grid
// over 20,000 listed rows, per keystroke (work in memory, with no floor of reads). The picker is
// timed as its user sees it (bench/engine/Vista.h): shown, the text typed, "Ricerca" clicked
// until the picker is painted and idle.
//
//   search_bench [products=20000] [years=10] [runs=20] [folder]
//
// It stands on the engine benchmark's office (products "Fondo 1" .. "Fondo N" with ISIN
// IT0000000001 .., one value per product on every weekday up to 29/12/2023). Without a folder a
// temporary one is used and removed at the end; with a folder that already holds the generated
// files, they are used as they are.
#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <limits>

#include "bench/engine/Ufficio.h"
#include "bench/engine/Vista.h"
#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "products/Register.h"
#include "products/search/Ricerca.h"
#include "shell/Databases.h"
#include "shell/Oggi.h"
#include "shell/State.h"

namespace {

using benchufficio::muori;

// The least date of the latest value: every product of the office has one on 29/12/2023.
const QDate kDataInVita(2023, 1, 1);
// The day the searches run on: after the office's last value, whatever the machine's clock says.
const QDate kOggi(2024, 1, 2);

struct Caso {
  const char* nome;
  bool perDescrizione;
  products::Ambito ambito;
  bool ultimi;
  QStringList testi;
};

products::Criteri criteri(const Caso& caso, const QString& testo) {
  products::Criteri c;
  c.testo = testo;
  c.perDescrizione = caso.perDescrizione;
  c.ambito = caso.ambito;
  c.ultimi = caso.ultimi;
  c.nrUltimi = "200";
  c.dataInVita = kDataInVita;
  return c;
}

// The reads the search stands on: the same SELECT of the products, every column of every row,
// and for each row the search values the newest value on or before today (one indexed read);
// "Ultimi" ends at its number of listed rows, the rows read up to there. `elencate`: the rows
// listed.
pavimento::Lettura letture(const products::Criteri& c, const products::Interrogazione& q, int* elencate) {
  QString dove = q.where.isEmpty() ? QString() : " WHERE " + q.where;
  if (q.perChiaveDiscendente) dove += " ORDER BY key DESC";
  const QString valore =
      "SELECT data, valore FROM ValoriProdotti WHERE key = ? AND data <= ? ORDER BY data DESC LIMIT 1";
  const QString oggi = text::toIso(shell::oggi()), minima = text::toIso(c.dataInVita);
  const int limite = products::modoUltimi(c) ? products::numeroUltimi(c) : -1;
  std::vector<qint64> valutate;
  int lette = 0;
  *elencate = 0;
  for (const QVariantList& r : pavimento::righe(shell::cnProdotti, "SELECT key FROM Prodotti" + dove, q.parametri)) {
    ++lette;
    const qint64 key = r[0].toLongLong();
    if (!products::daValutare(c, key)) {
      ++*elencate;
    } else {
      valutate.push_back(key);
      const auto v = pavimento::righe(shell::cnProdotti, valore, {key, oggi});
      if (!v.empty() && v[0][0].toString() >= minima) ++*elencate;
    }
    if (*elencate == limite) break;
  }
  pavimento::Lettura l;
  l.passo(shell::cnProdotti, "SELECT * FROM Prodotti" + dove, q.parametri, limite < 0 ? -1 : lette);
  for (qint64 key : valutate) l.passo(shell::cnProdotti, valore, {key, oggi});
  return l;
}

// The search as the picker gets its rows, without the window: the query, its rows (all read
// and counted first, or read as listed when no question on their number is asked), the listing
// (values, dates, the texts of each row).
int servizio(const products::Criteri& c) {
  const products::Interrogazione q = products::interrogazione(c);
  products::Ascoltatore a;
  a.eventi = [] {};
  a.fermato = [] { return false; };
  a.scrivi = [](const products::RigaElencata&) {};
  a.progresso = [](int) {};
  int elencate = 0;
  size_t letti = 0;
  const bool senzaDomanda = !products::chiedereConferma(c, std::numeric_limits<size_t>::max());
  if (senzaDomanda)
    products::elenca(q, c, shell::oggi(), a, &elencate, &letti);
  else
    products::elenca(products::esegui(q), c, shell::oggi(), a, &elencate);
  return elencate;
}

// The picker shown, its criteria set as a user sets them.
struct Picker {
  QWidget* f = pavimento::mostra("Fondi");
  grid::FlexGrid* griglia = f->findChild<grid::FlexGrid*>("gridFondi");

  void imposta(const Caso& caso) const {
    forms::call(f, "SS_Pulisci_Click");
    forms::setControlText(f, "cbScelta", caso.ambito == products::Ambito::Tutti ? "TUTTI" : "Prodotti Automatici");
    f->findChild<QAbstractButton*>(caso.ultimi ? "optScelta_1" : "optScelta_0")->setChecked(true);
    f->findChild<QAbstractButton*>(caso.perDescrizione ? "optFind_1" : "optFind_2")->setChecked(true);
    forms::setControlText(f, "dtpDataInVita", text::toDisplay(kDataInVita));
  }
  // "Ricerca" with the text: a search in the database after "Pulisci Griglia", else within the
  // rows listed.
  int cerca(const QString& testo) const {
    forms::setControlText(f, "txtRicerca", testo);
    pavimento::clicca(f, "SSC_Ricerca");
    return griglia->TextMatrix(1, 1).isEmpty() ? 0 : griglia->Rows() - 1;
  }
  // "Pulisci Griglia", as a user clicks it.
  void pulisci() const { pavimento::clicca(f, "SS_Pulisci"); }
};

}  // namespace

int main(int argc, char** argv) {
  pavimento::Applicazione app(argc, argv);
  QTemporaryDir tmp;
  const benchufficio::Argomenti g = benchufficio::apriDaArgomenti(
      app.arguments(), 20000, 20, "uso: search_bench [prodotti>=20000] [anni>=9] [ripetizioni] [cartella]", tmp.path());
  const int prodotti = g.prodotti, runs = g.runs;
  shell::impostaOggi(kOggi);
  products::registerForms();
  benchufficio::SempreSi si;
  ui::setPrompter(&si);
  const Picker picker;

  const Caso casi[] = {
      {"ISIN, TUTTI", false, products::Ambito::Tutti, false, {"123", "1234", "12345"}},
      {"descrizione, TUTTI", true, products::Ambito::Tutti, false, {"123", "1234", "12345"}},
      {"descrizione, Automatici, Ultimi 200", true, products::Ambito::Automatici, true, {"FON", "FOND", "FONDO"}},
  };
  std::vector<pavimento::Riga> righe, disegni;
  for (const Caso& caso : casi) {
    picker.imposta(caso);
    for (const QString& testo : caso.testi) {
      const products::Criteri c = criteri(caso, testo);
      const products::Interrogazione q = products::interrogazione(c);
      int nude = 0, dalServizio = 0, nellaGriglia = 0;
      const pavimento::Lettura l = letture(c, q, &nude);
      const auto t = pavimento::aTurni(
          runs, {[&] { dalServizio = servizio(c); },
                 {[&] { nellaGriglia = picker.cerca(testo); }, [&] { picker.pulisci(); }},
                 [&] { l.nuda(); },
                 [&] { l.pavimento(); }});
      if (nude != dalServizio || nude != nellaGriglia)
        muori(QString("%1 \"%2\": %3 righe nude, %4 dal servizio, %5 nella griglia")
                  .arg(caso.nome, testo)
                  .arg(nude)
                  .arg(dalServizio)
                  .arg(nellaGriglia));
      const QString nome = QString("%1 \"%2\" (%3 rows)").arg(caso.nome, testo).arg(nude);
      righe.push_back({nome + ": the search's rows", t[0], t[2], t[3]});
      righe.push_back(pavimento::rigaVista(nome + ": the picker's \"Ricerca\", grid filled", t[1], t[2], t[3]));
      disegni.push_back(pavimento::rigaDisegno(nome, picker.f, runs, l));
      pavimento::conMinimo(righe.back(), disegni.back());
    }
  }
  pavimento::tabella(QString("Product picker (Fondi), search per keystroke; median of %1 runs").arg(runs), righe);
  pavimento::tabella(QString("The texts the picker shows after each search, drawn bare; median of %1 runs").arg(runs),
                     disegni, pavimento::kNotaDisegno);

  // The filter within the grid: every product listed (ISIN "IT0", not valued), then a text typed
  // and "Ricerca In Griglia"; each keystroke timed over the 20,000 rows listed.
  const Caso tutti{"ISIN, TUTTI", false, products::Ambito::Tutti, false, {}};
  picker.imposta(tutti);
  int elencate = 0;
  const int runsFiltro = std::max(1, runs / 2);
  const double elenco =
      pavimento::aTurni(runsFiltro, {{[&] { elencate = picker.cerca("IT0"); }, [&] { picker.pulisci(); }}})[0];
  if (elencate != prodotti) muori(QString("elencati %1 prodotti su %2").arg(elencate).arg(prodotti));
  std::vector<pavimento::Riga> filtri = {
      pavimento::rigaVista(QString("listing all %1 (ISIN \"IT0\", not valued)").arg(elencate), elenco)};
  // The least of a filter in memory: its texts on show drawn from their glyph runs, with no floor of
  // reads. The listing has none here: the floor of its reads is not stated.
  std::vector<pavimento::Riga> disegniFiltri;
  const auto disegnaFiltro = [&] {
    const pavimento::TestiMostrati mostrati(picker.f);
    const auto d = pavimento::aTurni(runsFiltro, {[&] { mostrati.disegna(); }, [&] { mostrati.disegnaGlifi(); }});
    pavimento::Riga disegno{QString("%1: its %2 texts on show").arg(filtri.back().nome).arg(mostrati.quanti()), d[0]};
    disegno.glifi = d[1];
    disegno.minimo = d[1];
    pavimento::conMinimo(filtri.back(), disegno);
    disegniFiltri.push_back(disegno);
  };
  const auto rielenca = [&] {
    picker.pulisci();
    picker.cerca("IT0");
  };
  for (const char* testo : {"IT0", "123", "1234", "12345"}) {
    int rimaste = 0;
    const double filtro = pavimento::aTurni(runsFiltro, {{[&] { rimaste = picker.cerca(testo); }, rielenca}})[0];
    filtri.push_back(
        pavimento::rigaVista(QString("filter \"%1\" within the grid, %2 rows kept").arg(testo).arg(rimaste), filtro));
    disegnaFiltro();
  }
  pavimento::tabella(
      QString("Filter within the picker's grid of %1 rows; median of %2 runs").arg(elencate).arg(runsFiltro), filtri,
      "The filter works on the rows in memory: it has no floor of reads, and its least is its texts on show drawn "
      "from their glyph runs.");
  pavimento::tabella(QString("The texts the picker shows after each filter, drawn bare; median of %1 runs").arg(runsFiltro),
                     disegniFiltri,
                     "Here Brixo ms is the texts on show drawn bare (QPainter::drawText of each, nothing else) and "
                     "least's glyphs ms the same texts drawn from their glyph runs, shaped once beforehand "
                     "(QPainter::drawStaticText), taken in turns.");
  ui::setPrompter(nullptr);
  forms::unloadAll();
  return 0;
}
