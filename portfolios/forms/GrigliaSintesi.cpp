/*
 * Fills a summary grid, computes its marked rows and reads them back for printing. The grid itself
 * is the store: the mark is in column 1, the portfolio code in column 2, and the results go from
 * column 10 onwards into the row they belong to. The headings come first, then the list, then
 * calcolaSegnate; scriviPesi runs last, because a weight needs the overall total and the row
 * values already written.
 */
#include "portfolios/forms/GrigliaSintesi.h"

#include <QApplication>
#include <QProgressBar>
#include <QWidget>
#include <algorithm>
#include <iterator>

#include "engine/Errore.h"
#include "platform/db/Db.h"
#include "platform/db/Messaggi.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Ui.h"
#include "platform/text/Text.h"
#include "shell/Lookups.h"

namespace portfolios::griglia {

namespace {
// The position in this table is the grid column number used throughout the functions below: 2 is
// "Codice", 11 "Val. totale", 17 "Peso", 21 "REG Cap.". Moving an entry means changing those
// numbers too.
const char* const kIntestazioni[] = {"Nr.",          "Sel.",         "Codice",          "Portafoglio", "Perc.%",
                                     "Qualifica",    "St.",          "Data ap.",        "Data chius.", "Gs.",
                                     "Saldo capitale", "Val. totale", "Val. prodotti", "Liq.disponibile",
                                     "Guad./Perd.", "Var.%",        "REG",             "Peso",        "numeri",
                                     "GG.",          "Capitale medio", "REG Cap."};

// Zero and negative amounts become a single blank, so the cell looks empty without being an empty
// text.
QString positivo(double v) { return v > 0 ? text::formatMoney(v) : QString(" "); }
}  // namespace

void colora(QWidget* w, double v) { colora(w, colore(v)); }

void colora(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  // Labels paint with WindowText and edit boxes with Text; setting both lets one function serve
  // either kind of widget.
  p.setColor(QPalette::WindowText, c);
  p.setColor(QPalette::Text, c);
  w->setPalette(p);
}

// The widths decide how many columns there are; those beyond the table get an empty heading. The
// pairs in `intestazioni` replace single headings, and their column must lie within `larghezze`,
// as the index is not checked.
void intesta(grid::FlexGrid* g, const std::vector<int>& larghezze, const std::vector<std::pair<int, QString>>& intestazioni) {
  std::vector<std::pair<QString, int>> h;
  for (size_t c = 0; c < larghezze.size(); ++c)
    h.push_back({c < std::size(kIntestazioni) ? QString(kIntestazioni[c]) : QString(), larghezze[c]});
  for (const auto& [c, t] : intestazioni) h[c].first = t;
  g->setFixedCols(1);
  g->setHeadings(h);
}

void pulisci(grid::FlexGrid* g) {
  g->setRows(2);
  for (int c = 0; c < g->Cols(); ++c) g->setTextMatrix(1, c, QString());
}

void scriviElenco(grid::FlexGrid* g, const ElencoSintesi& e) {
  // An empty list leaves the grid as it is: old rows go away only if pulisci was called before.
  if (e.righe.empty()) return;
  std::vector<QStringList> righe;
  int k = 0;
  for (const PortafoglioElencato& p : e.righe)
    righe.push_back({QString::number(++k), "X", QString::number(p.codPort), p.titolo, p.perc, p.qualifica, p.stato,
                     text::formatDateVb(p.apertura, "dd/mm/yy"), p.fine, p.lettera});
  g->fill(righe);
}

// Clears the result columns from 10 to `ultima` included and leaves the list and its marks in
// place for another calculation.
void pulisciRisultati(grid::FlexGrid* g, int ultima) {
  for (int r = 1; r < g->Rows(); ++r)
    for (int c = 10; c <= ultima; ++c) g->setTextMatrix(r, c, QString());
}

// Returns grid row numbers, not portfolio codes. The code is tested as well, so a row without one
// is not computed even if it is marked.
std::vector<int> righeSegnate(grid::FlexGrid* g) {
  std::vector<int> out;
  for (int r = 1; r < g->Rows(); ++r)
    if (text::trim(g->TextMatrix(r, 1)) == "X" && !g->TextMatrix(r, 2).isEmpty()) out.push_back(r);
  return out;
}

PortafoglioSintesi portafoglio(grid::FlexGrid* g, int riga) {
  PortafoglioSintesi p;
  p.codPort = g->TextMatrix(riga, 2).toLongLong();
  // Looked up by code and not read from column 7, where the year has only two digits.
  p.apertura = text::parseDate(shell::dataAperturaPortafoglio(p.codPort));
  p.lettera = g->TextMatrix(riga, 9);
  return p;
}

void scriviRisultato(grid::FlexGrid* g, int riga, const RigaSintesi& r) {
  g->setTextMatrix(riga, 10, text::formatMoney(r.capitale));
  g->setTextMatrix(riga, 11, positivo(r.valore));
  g->setTextMatrix(riga, 12, positivo(r.prodotti));
  g->setTextMatrix(riga, 13, positivo(r.liquidita));
  // These four may be negative and are written with their sign and colour, while the amounts in
  // columns 11 to 13 go through positivo. Column 17 is left to scriviPesi.
  const std::pair<int, double> colorate[] = {{14, r.guadagno}, {15, r.guadagnoPerc}, {16, r.reg}, {21, r.regCapitalizzato}};
  for (const auto& [c, v] : colorate) {
    g->setTextMatrix(riga, c, text::formatMoney(v));
    g->setCellForeColor(riga, c, colore(v));
  }
  g->setTextMatrix(riga, 18, text::numberToText(r.numeri));
  g->setTextMatrix(riga, 19, text::formatNumber(r.giorni, "#,##0"));
  g->setTextMatrix(riga, 20, text::formatMoney(r.capitaleMedio));
}

// Takes each row's value from the text shown in column 11, so the weight follows the displayed
// figure and not the unrounded one.
void scriviPesi(grid::FlexGrid* g, double valoreTotale) {
  for (int r = 1; r < g->Rows(); ++r)
    g->setTextMatrix(r, 17, text::formatMoney(peso(numeroMostrato(g->TextMatrix(r, 11)), valoreTotale)));
}

// Returns true only if a mark changed, so the caller can tell it from a click on the heading or on
// another column.
bool cambiaSegno(grid::FlexGrid* g) {
  const int r = g->MouseRow();
  if (r < 1 || r >= g->Rows() || g->MouseCol() != 1) return false;
  g->setTextMatrix(r, 1, g->TextMatrix(r, 1) == "X" ? QString() : QString("X"));
  return true;
}

// The two known error types are tried first because they carry a number; any other exception is
// shown with number 0.
QString erroreNr(const std::exception& e) {
  if (const auto* d = dynamic_cast<const db::Error*>(&e))
    return "Errore nr. " + QString::number(d->number()) + " " + d->description();
  if (const auto* g = dynamic_cast<const engine::Errore*>(&e))
    return "Errore nr. " + QString::number(g->numero()) + " " + g->descrizione();
  return "Errore nr. 0 " + QString::fromUtf8(e.what());
}

// On success it returns with the grid's redraw still off and `attendi` still visible, so that the
// caller can write weights and totals before ending both. On an error it ends both itself, shows
// the message and returns nullopt.
std::optional<Sintesi> calcolaSegnate(grid::FlexGrid* g, const QDate& data, VarianteSintesi variante,
                                      QProgressBar* barra, QWidget* attendi) {
  const std::vector<int> righe = righeSegnate(g);
  // At least 1, because a progress bar whose minimum and maximum are both 0 shows an endless busy
  // state.
  barra->setMaximum(std::max(1, g->Rows() - 1));
  barra->setVisible(true);
  attendi->show();
  g->setRedraw(false);
  try {
    std::vector<PortafoglioSintesi> portafogli;
    // Kept in the same order as `righe`: the callbacks find the grid row by position.
    for (int r : righe) portafogli.push_back(portafoglio(g, r));
    // The progress callback counts from 1 and the result callback from 0. With marked rows {2, 5}
    // the second portfolio arrives as n = 2 and as i = 1, and both lead to grid row 5.
    Sintesi s = calcolaSintesi(
        portafogli, data, variante,
        [&](int n) { db::progressAtPace([&] { barra->setValue(righe[n - 1]); }); },
        [&](size_t i, const RigaSintesi& r) { scriviRisultato(g, righe[i], r); });
    barra->setVisible(false);
    return s;
  } catch (const std::exception& e) {
    g->setRedraw(true);
    attendi->hide();
    ui::msgBox(erroreNr(e), ui::vbInformation);
    return std::nullopt;
  }
}

// Returns nullopt both when the card is not open, silently, and when the client cannot be read,
// after its message; the caller need not show another.
std::optional<QString> clienteDellaScheda() {
  QWidget* scheda = forms::loaded("Nomins");
  if (!scheda) return std::nullopt;  // not opened from the card: nothing to read
  const QString code = forms::controlText(scheda, "code");
  if (code.isEmpty()) {
    ui::msgBox("Nome non selezionato");
    return std::nullopt;
  }
  const qint64 cnom = static_cast<qint64>(text::val(code));
  try {
    // A client without a name row does not return here and falls through to the last message.
    if (auto nome = nomeCliente(cnom)) return nome;
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
    return std::nullopt;
  }
  ui::msgBox("Nome non selezionato o inesistente " + QString::number(cnom));
  return std::nullopt;
}

// Takes the rows with a mark, in grid order; `colValore` picks which result column is printed as
// the value.
std::vector<PortafoglioStampato> perStampa(grid::FlexGrid* g, int colValore) {
  std::vector<PortafoglioStampato> out;
  for (int r = 1; r < g->Rows(); ++r) {
    if (text::trim(g->TextMatrix(r, 1)).isEmpty()) continue;
    out.push_back({g->TextMatrix(r, 2).toLongLong(), g->TextMatrix(r, 3), g->TextMatrix(r, 4), g->TextMatrix(r, 5),
                   g->TextMatrix(r, 7), g->TextMatrix(r, colValore)});
  }
  return out;
}

}  // namespace portfolios::griglia
