/*
 * Lists the holders of a portfolio, each with up to three profiles side by side in one grid row.
 * The grid is also the store: the click on a profile and the list for the print read their data
 * back from its cells, so the column positions are shared by the filling, the click and the print.
 * A refill empties the grid first, and an empty first cell marks the row that holds no holder.
 */
#include "allocation/forms/PannelloTitolari.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "allocation/ElencoProfili.h"
#include "allocation/forms/ApriProfilo.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/forms/Protetto.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/Lookups.h"

namespace allocation {

PannelloTitolari::PannelloTitolari(QWidget* parent) : QGroupBox(parent) {
  setObjectName("fraInfoAggiuntive");
  auto* colonna = new QVBoxLayout(this);
  auto* testa = new QHBoxLayout;
  lblNomiCont_ = forms::make<QLabel>(this, "lblNomiCont");
  testa->addWidget(lblNomiCont_, 1);
  auto* SSC_Nascondi = forms::make<QPushButton>(this, "SSC_Nascondi", "Nascondi");
  SSC_Nascondi->setToolTip("Nasconde l'elenco dei nominativi");
  testa->addWidget(SSC_Nascondi);
  colonna->addLayout(testa);
  gridNomi_ = forms::make<grid::FlexGrid>(this, "gridNomi");
  gridNomi_->setMinimumHeight(120);
  colonna->addWidget(gridNomi_, 1);

  connect(SSC_Nascondi, &QPushButton::clicked, this, &PannelloTitolari::SSC_Nascondi_Click);
  forms::collega(gridNomi_, &grid::FlexGrid::Click, this, &PannelloTitolari::gridNomi_Click);
  // The grid must exist before its headings are set; the panel then starts hidden until
  // cmdInfoAgg_Click shows it.
  impostaGrigliaNomi();
  hide();
}

// Ten columns for the holder (0-9) are followed by three blocks of four for the profiles, 10-13,
// 14-17 and 18-21, in all 22. Each block begins with the profile key in a column of width 1, then
// come date, signature mark and signature date. A column added before the blocks shifts the
// numbers used in gridNomi_Click.
void PannelloTitolari::impostaGrigliaNomi() {
  std::vector<std::pair<QString, int>> intestazioni = {
      {"Nr.", 500},        {"Nome", 3000},        {"%", 1000},         {"Qualifica", 1200},
      {"Parentela", 1200}, {"Data inizio", 1300}, {"Data fine", 1300}, {"codnome", 1},
      {"codqualifica", 1}, {"codparentela", 1}};
  for (const char* profilo : {"Ultimo profilo", "Penult. profilo", "Terzult. profilo"}) {
    intestazioni.push_back({"keyprof", 1});
    intestazioni.push_back({profilo, 1150});
    intestazioni.push_back({"Fir.", 350});
    intestazioni.push_back({"Data Firma", 1300});
  }
  gridNomi_->setRows(2);
  gridNomi_->setHeadings(intestazioni);
}

void PannelloTitolari::svuotaGrigliaNomi() { gridNomi_->fill({QStringList()}); }

void PannelloTitolari::mettiNomi(qint64 codPort) {
  // Emptied first, so that a portfolio without holders does not keep the rows of the one before.
  svuotaGrigliaNomi();
  const std::vector<TitolareProfili> titolari = titolariConProfili(codPort);
  if (titolari.empty()) {
    lblNomiCont_->setText("Non ci sono nomi memorizzati per il portafogli selezionato!");
    return;
  }
  std::vector<QStringList> righe;
  for (const TitolareProfili& t : titolari) {
    // The names of qualification and kinship are for reading; the bare codes go into the hidden
    // columns 7 to 9, and the click takes the holder's code from column 7.
    QStringList r{QString::number(righe.size() + 1),
                  t.nome,
                  t.perc,
                  shell::descrQualifica(t.qualifica),
                  shell::descrParentela(t.parentela),
                  text::toDisplay(t.datini),
                  text::toDisplay(t.datfin),
                  QString::number(t.cnom),
                  QString::number(t.qualifica),
                  QString::number(t.parentela)};
    // Three blocks are written for every holder, with a null pointer where a profile is lacking,
    // so that the cells of a row stay under their headings. Each call must give the four cells of
    // a block.
    for (size_t i = 0; i < 3; ++i) r << celleProfilo(i < t.profili.size() ? &t.profili[i] : nullptr);
    righe.push_back(r);
  }
  gridNomi_->fill(righe);
  lblNomiCont_->setText("Nominativi collegati al portafogli '" + shell::titoloPortafoglio(codPort) + "' : n.ro " +
                        QString::number(righe.size()));
  lblNomiCont_->repaint();
}

void PannelloTitolari::cmdInfoAgg_Click(qint64 codPort, QWidget* txtPortafoglio) {
  // The old rows go even when no portfolio is chosen, before the warning is shown.
  svuotaGrigliaNomi();
  if (codPort != 0) {
    mettiNomi(codPort);
    show();
    return;
  }
  ui::msgBox("Selezionare prima un Portafoglio!", ui::vbExclamation);
  if (txtPortafoglio) txtPortafoglio->setFocus();
}

void PannelloTitolari::azzera() {
  svuotaGrigliaNomi();
  lblNomiCont_->clear();
  hide();
}

std::vector<NominativoStampa> PannelloTitolari::nominativi() const {
  std::vector<NominativoStampa> n;
  // The cells are taken as displayed: name, share and qualification. The empty row is skipped by
  // its missing number, so a panel without holders gives an empty list.
  for (int r = 1; r < gridNomi_->Rows(); ++r)
    if (!gridNomi_->TextMatrix(r, 0).isEmpty())
      n.push_back({gridNomi_->TextMatrix(r, 1), gridNomi_->TextMatrix(r, 2), gridNomi_->TextMatrix(r, 3)});
  return n;
}

void PannelloTitolari::gridNomi_Click() {
  const int r = gridNomi_->MouseRow();
  const int c = gridNomi_->MouseCol();
  // Column 0 opens nothing; the upper limit of 21 is the last column of the third block.
  if (r < 1 || r >= gridNomi_->Rows() || c < 1 || c > 21) return;
  // Columns 1-13 open the newest profile, 14-17 the second, 18-21 the third.
  const int chiave = c <= 13 ? 10 : c <= 17 ? 14 : 18;
  // A click in column 16 gives key column 14, with the profile's date beside it in 15; a click on
  // the name in column 1 gives 10, the newest profile.
  const QString key = gridNomi_->TextMatrix(r, chiave);
  // The holder has no profile in this block, so the click is ignored without a message.
  if (text::val(key) <= 0) return;
  // "AssetProfili" is the caller name for which the profile form hides its buttons and locks its
  // fields.
  if (!caricaProfilo("AssetProfili", key, gridNomi_->TextMatrix(r, 7), gridNomi_->TextMatrix(r, chiave + 1))) return;
  forms::showModal("Profili");
}

// Hiding keeps the rows, so nominativi still returns them for the print.
void PannelloTitolari::SSC_Nascondi_Click() { hide(); }

}  // namespace allocation
