#include "imports/forms/ImportaXRAY.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/State.h"
#include "imports/ScambioXray.h"
#include "platform/db/Db.h"
#include "platform/files/Files.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/RigheGriglia.h"
#include "platform/process/Process.h"
#include "platform/text/FileTesto.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/Lookups.h"
#include "shell/Oggi.h"
#include "shell/Program.h"
#include "shell/State.h"

namespace imports {
namespace {

const char* const kNonApro = "Spiacente non riesco ad aprire il file";

QString tra(const QString& s) { return "\"" + s + "\""; }

QString erroreXray(int numero, const QString& descrizione) {
  return "Errore n. " + QString::number(numero) + " nella generazione file XRAY\r\n" + descrizione;
}

grid::FlexGrid* griglia(QWidget* parent, const char* nome) {
  auto* g = forms::make<grid::FlexGrid>(parent, nome);
  g->setFixedRows(1);
  g->setFixedCols(1);
  return g;
}

void riempi(grid::FlexGrid* g, std::vector<QStringList> righe) {
  forms::svuotaGriglia(g);
  if (!righe.empty()) g->fill(std::move(righe));
}

QString didascaliaValute(size_t n) {
  return n > 0 ? "Valute da importare nr. " + QString::number(n) : QString("Nessuna valuta da importare");
}

}  // namespace

ImportaXRAY::ImportaXRAY(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("importaXRAY");
  setWindowTitle("importaXRAY");
  auto* principale = new QVBoxLayout(this);

  auto* frame1 = forms::make<QGroupBox>(this, "Frame1");
  auto* l1 = new QHBoxLayout(frame1);
  SSC_GeneraFileXRAY_ = forms::make<QPushButton>(frame1, "SSC_GeneraFileXRAY", "Genera file XRAY");
  SSC_Nuovo_ = forms::make<QPushButton>(frame1, "SSC_Nuovo", "Nuovo doc.");
  SSC_ApriDoc_ = forms::make<QPushButton>(frame1, "SSC_ApriDoc", "Apri doc.");
  SSC_Verifica_ = forms::make<QPushButton>(frame1, "SSC_Verifica", "Verifica dati");
  SSC_Memorizza_ = forms::make<QPushButton>(frame1, "SSC_Memorizza", "Memorizza dati");
  SS_Rientro_ = forms::make<QPushButton>(frame1, "SS_Rientro", "Rientra");
  SS_Rientro_->setToolTip("Rientra alla finestra precedente");
  Command1_ = forms::make<QPushButton>(frame1, "Command1", "-");
  for (QPushButton* b : {SSC_GeneraFileXRAY_, SSC_Nuovo_, SSC_ApriDoc_, SSC_Verifica_, SSC_Memorizza_, SS_Rientro_})
    l1->addWidget(b);
  l1->addStretch();
  l1->addWidget(Command1_);
  principale->addWidget(frame1);

  auto* frame2 = forms::make<QGroupBox>(this, "Frame2");
  auto* l2 = new QVBoxLayout(frame2);
  gridEsporta_ = griglia(frame2, "gridEsporta");
  lblCont_ = forms::makeProgressLabel(frame2, "lblCont", "Prodotti da importare nr. 000000");
  l2->addWidget(gridEsporta_, 3);
  l2->addWidget(lblCont_->parentWidget());
  fraValute_ = forms::make<QGroupBox>(frame2, "fraValute");
  auto* lv = new QVBoxLayout(fraValute_);
  gridValute_ = griglia(fraValute_, "gridValute");
  lv->addWidget(gridValute_);
  l2->addWidget(fraValute_, 1);
  principale->addWidget(frame2, 1);

  connect(Command1_, &QPushButton::clicked, this, &ImportaXRAY::Command1_Click);
  connect(SSC_GeneraFileXRAY_, &QPushButton::clicked, this, &ImportaXRAY::SSC_GeneraFileXRAY_Click);
  connect(SSC_Nuovo_, &QPushButton::clicked, this, &ImportaXRAY::SSC_Nuovo_Click);
  connect(SSC_ApriDoc_, &QPushButton::clicked, this, &ImportaXRAY::SSC_ApriDoc_Click);
  connect(SSC_Verifica_, &QPushButton::clicked, this, &ImportaXRAY::SSC_Verifica_Click);
  connect(SSC_Memorizza_, &QPushButton::clicked, this, &ImportaXRAY::SSC_Memorizza_Click);
  connect(SS_Rientro_, &QPushButton::clicked, this, &ImportaXRAY::SS_Rientro_Click);
  forms::exitThrough(this, [this] { SS_Rientro_Click(); });

  impostaGrigliaEsporta();
  impostaGrigliaValute();
  fraValute_->setTitle("Nessuna valuta da importare");
  lblCont_->setText("Nessun prodotto da importare");
  SSC_Memorizza_->setEnabled(false);
}

void ImportaXRAY::impostaGrigliaEsporta() {
  gridEsporta_->setHeadings({{"Nr.", 500}, {"key", 1}, {"Item0", 1}, {"Isin", 1300}, {"Denominazione", 5000},
                             {"Gestore", 4000}, {"Data 1", 1}, {"Valore 1", 1}, {"Data 2", 1}, {"Valore 2", 1},
                             {"Data", 1000}, {"Valore", 1200}, {"Valuta", 550}});
}

void ImportaXRAY::impostaGrigliaValute() {
  gridValute_->setHeadings({{"Nr.", 500}, {"Valuta", 550}, {"Descrizione", 2500}, {"Data", 1200}, {"Valore", 1200}});
}

void ImportaXRAY::Command1_Click() { showMinimized(); }

QString ImportaXRAY::percorso(bool elenco) const {
  const auto f = fileScambio(shell::state().formChiamante);
  if (!f) return QString();
  return QDir(cartellaScambio()).filePath(elenco ? f->elenco : f->valori);
}

void ImportaXRAY::impostaComandi(bool attivi) {
  for (QPushButton* b : {SSC_GeneraFileXRAY_, SSC_Nuovo_, SSC_ApriDoc_, SSC_Verifica_, SS_Rientro_}) b->setEnabled(attivi);
}

// ---- the list file -----------------------------------------------------------------------------

void ImportaXRAY::SSC_GeneraFileXRAY_Click() {
  const QString file = percorso(true);
  if (file.isEmpty()) {
    ui::msgBox(erroreXray(5, "Finestra di provenienza sconosciuta: " + tra(shell::state().formChiamante)));
    return;
  }
  ElencoXray elenco;
  std::vector<std::pair<qint64, QString>> senzaCodice;
  try {
    if (!QDir().mkpath(cartellaScambio())) throw db::Error(75, "Impossibile creare la cartella " + cartellaScambio());
    const engine::EngineState& s = engine::state();
    elenco = generaElenco(file, s.elencoCondiviso, s.numElencoCondiviso);
    for (qint64 codice : elenco.senzaCodice) senzaCodice.emplace_back(codice, shell::descrProdotto(codice));
  } catch (const db::Error& e) {
    ui::msgBox(erroreXray(e.number(), e.description()));
    return;
  }
  // A product without its code is named, never written as an empty item.
  if (!senzaCodice.empty() && elenco.prodotti == 0) {
    ui::msgBox("Il file dati per XRAY " + file + " non è stato generato.\r\n" + messaggioSenzaCodice(senzaCodice),
               ui::vbExclamation);
    return;
  }
  if (!senzaCodice.empty()) {
    ui::msgBox("Generazione file dati per XRAY salvato in " + file + ".\r\n" + messaggioSenzaCodice(senzaCodice),
               ui::vbExclamation);
    return;
  }
  ui::msgBox("Generazione file dati per XRAY salvato in " + file + ".\r\nOperazione completata", ui::vbInformation);
}

// ---- the value file ----------------------------------------------------------------------------

void ImportaXRAY::SSC_Nuovo_Click() {
  const QString file = percorso(false);
  if (file.isEmpty() || !QDir().mkpath(cartellaScambio())) return;
  if (ui::msgBox("Attenzione! Il file di esportazione " + tra(QFileInfo(file).fileName()) +
                     QString::fromUtf8(" generato precedentemente sarà cancellato!") + "\r\nVuoi proseguire?",
                 ui::vbYesNo | ui::vbDefaultButton2) == ui::vbNo)
    return;
  if (shell::esisteFile(file) && !QFile::remove(file)) {
    ui::msgBox("Impossibile cancellare il file " + tra(file) + ": potrebbe essere aperto in un altro programma.",
               ui::vbExclamation);
    return;
  }
  if (!files::createPrivateFile(file)) {
    ui::msgBox("Impossibile creare il file " + tra(file) + ".", ui::vbExclamation);
    return;
  }
  process::openDocumentOrSay(file, kNonApro, ui::vbInformation);
  SSC_Memorizza_->setEnabled(false);
}

void ImportaXRAY::SSC_ApriDoc_Click() {
  const QString file = percorso(false);
  if (file.isEmpty()) ui::msgBox(kNonApro, ui::vbInformation);
  else process::openDocumentOrSay(file, kNonApro, ui::vbInformation);
}

void ImportaXRAY::SSC_Verifica_Click() {
  const QString file = percorso(false);
  // Every check starts from empty grids: what an earlier check read is never stored with it.
  riempi(gridEsporta_, {});
  riempi(gridValute_, {});
  fraValute_->setTitle("Nessuna valuta da importare");
  lblCont_->setText("Nessun prodotto da importare");
  SSC_Memorizza_->setEnabled(false);
  if (file.isEmpty()) return;
  QDir().mkpath(cartellaScambio());
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) {
    ui::msgBox(erroreXray(53, "File non trovato: " + file));
    return;
  }
  text::TestoIllegibile illeggibile;
  const std::optional<QStringList> lette = text::righeFileTesto(f.readAll(), &illeggibile);
  f.close();
  if (!lette) {
    ui::msgBox(text::codificaIllegibile(QFileInfo(file).fileName(), illeggibile), ui::vbCritical);
    return;
  }
  const QStringList& righe = *lette;
  impostaComandi(false);
  const LetturaValori l = leggiValori(righe, shell::oggi(), [this](const LetturaValori& l) {
    db::progressAtPace(
        [&] {
          fraValute_->setTitle(didascaliaValute(l.valute.size()));
          lblCont_->setText("Prodotti da importare nr. " + QString::number(l.prodotti.size()));
        },
        QEventLoop::ExcludeUserInputEvents);
  });
  impostaComandi(true);
  const size_t prodotti = l.prodotti.size();
  fraValute_->setTitle(didascaliaValute(l.valute.size()));
  lblCont_->setText("Prodotti da importare nr. " + QString::number(prodotti));
  riempi(gridEsporta_, l.prodotti);
  riempi(gridValute_, l.valute);
  if (l.errore) {
    ui::msgBox(erroreXray(l.errore->numero, l.errore->descrizione));
    return;
  }
  if (prodotti == 0) {
    ui::msgBox("Nessun prodotto da importare!", ui::vbExclamation);
    lblCont_->setText("Nessun prodotto da importare");
    return;
  }
  SSC_Memorizza_->setEnabled(true);
}

void ImportaXRAY::SSC_Memorizza_Click() {
  if (ui::msgBox("Stai per memorizzare i nuovi valori. A parità di data saranno considerati questi come effettivi."
                 "\r\nVuoi proseguire?",
                 ui::vbYesNo | ui::vbDefaultButton2) == ui::vbNo)
    return;
  std::vector<QStringList> prodotti = grid::righeTesto(gridEsporta_);
  std::vector<QStringList> valute = grid::righeTesto(gridValute_);
  impostaComandi(false);
  SSC_Memorizza_->setEnabled(false);
  const EsitoValori esito = memorizzaValori(prodotti, valute);
  impostaComandi(true);
  if (!esito.riuscita) {
    SSC_Memorizza_->setEnabled(true);
    ui::msgBox("Memorizzazione interrotta!\r\n" + esito.errore, ui::vbInformation);
    return;
  }
  if (esito.prodottiNonImportati > 0)
    ui::msgBox("Prodotti non importati nr. " + QString::number(esito.prodottiNonImportati), ui::vbInformation);
  else if (esito.valuteNonImportate > 0)
    ui::msgBox("Valute non importate nr. " + QString::number(esito.valuteNonImportate));
  ui::msgBox("Operazione completata", ui::vbInformation);
  SS_Rientro_Click();
}

void ImportaXRAY::SS_Rientro_Click() {
  shell::ShellState& s = shell::state();
  for (const char* opener : {"Ripristi", "Ricporta", "Anaprod"})
    if (s.formChiamante.compare(opener, Qt::CaseInsensitive) == 0 && forms::isRegistered(opener)) forms::show(opener);
  s.formChiamante.clear();
  forms::unload(objectName());
}

}  // namespace imports
