#include "shell/MenuNavigazione.h"

#include <QAction>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QWidget>

#include "platform/forms/Forms.h"
#include "platform/text/Text.h"
#include "shell/Finestre.h"
#include "shell/Lookups.h"
#include "shell/State.h"

namespace shell {
namespace {

struct Voce {
  const char* controllo;
  const char* caption;
  int livello;
  const char* apre;  // "" for a drop-down title
};

// The entries in their order.
const Voce kVoci[] = {
    {"menu", "&MENU", 1, "Menugen"},
    {"mnuNomi", "NOMI", 1, ""},
    {"mnuInsModNomi", "Inserimento e modifica", 2, "Nomins"},
    {"mnuInquiryNomi", "Inquiry", 2, "Inqunom"},
    {"mnuNonPortNomi", "Nomi non in portafogli", 2, ""},
    {"mnuControlloDocumenti", "Controllo Documenti", 2, "ControlloDocumenti"},
    {"mnuRubrica", "Rubrica", 2, "Rubrica"},
    {"mnuCompleanni", "Compleanni", 2, "listaCompleanni"},
    {"mnuIncarichi", "INCARICHI", 1, ""},
    {"mnuInsModIncarichi", "Inserimento e modifica", 2, "Incarichi"},
    {"mnuInqIncarichi", "Inquiry", 2, "InquInca"},
    {"mnuPortafogli", "PORTAFOGLI", 1, ""},
    {"mnuInsModPortafogli", "Inserimento e modifica", 2, "Portafo"},
    {"mnuInquiryPort", "Inquiry", 2, "inqusce"},
    {"mnuAgendaPrincipale", "AGENDA", 1, ""},
    {"mnuAgenda", "Agenda appuntamenti", 2, "Agenda"},
    {"mnuAttivita", "Attività svolte", 2, "Attivita"},
    {"mnuRendGlob", "GESTIONE GLOBALE", 1, ""},
    {"mnuCalcoloReg", "Calcolo REG", 2, "Deptito"},
    {"mnuMovimenti", "Movimenti", 2, "movBan"},
    {"mnuRendProd", "GESTIONE PRODOTTI", 1, ""},
    {"mnuComposizione", "Composizione e Calcolo", 2, "Ricporta"},
    {"mnuAcqVendProd", "Acq. e vendite Prodotti", 2, "MovProd"},
    {"mnuAnalisiPerformance", "Performance Prodotti", 2, "AnalisiPerformance"},
    {"mnuInsPac", "Inserimento PAC", 2, "pac"},
    {"mnuScadenze", "Scadenze", 2, "Scadenziario"},
    {"mnuInsAutoDiv", "Ins. automatico dividendi", 2, "dividendiElabora"},
    {"mnuAsset", "ASSET ALLOCATION", 1, "AssetAllocation"},
    {"mnuAnProd", "ANALISI PRODOTTI", 1, ""},
    {"mnuAnaProdUtil", "Analisi Prodotti Utilizzati", 2, "Anaprod"},
    {"mnuAnaListePers", "Analisi Liste Personali", 2, "AnaListePersonali"},
    {"mnuDocumenti", "DOCUMENTI", 1, "qryDoc"},
    {"mnuTabelleGen", "TABELLE", 1, "TabelleGen"},
    {"mnuFunzMon", "FUNZ. MONETARIE", 1, "Rivalu"},
    {"help", "&Help", 1, ""},
};

const Voce* trova(const QString& controllo) {
  for (const Voce& v : kVoci)
    if (controllo == QLatin1String(v.controllo)) return &v;
  return nullptr;
}

// The portfolio views: where each keeps the code and the title of its current portfolio.
struct VistaPortafoglio {
  const char* nome;
  const char* codice;
  const char* titolo;
};
const VistaPortafoglio kViste[] = {
    {"MovProd", "codeban", "txtPortafoglio"},   {"movBan", "codporta", "Bancapar"},
    {"Ricporta", "codporta", "Bancapar"},       {"AnalisiPerformance", "codporta", "Bancapar"},
    {"Deptito", "codeban", "Bancapar"},         {"pac", "codPort", "txtPortafoglio"},
    {"Scadenziario", "codporta", "txtPortafoglio"}, {"AssetAllocation", "codporta", "txtPortafoglio"},
    {"Portafo", "SSCodPort", "txtTitolo"},
};

// What the hand-over reads and writes by name besides each view's code and title boxes, and
// the load members it calls (consegna below).
struct NomeConsegna {
  const char* vista;
  const char* nome;
  bool membro;
};
const NomeConsegna kNomiConsegna[] = {
    {"MovProd", "dtap", false},
    {"MovProd", "dtpDataDA", false},
    {"MovProd", "lbl_codProdotto", false},
    {"MovProd", "txtFondo", false},
    {"pac", "lbl_codProdotto", false},
    {"pac", "txtFondo", false},
    {"Scadenziario", "dtpDataDA", false},
    {"Scadenziario", "codProdo", false},
    {"Scadenziario", "txtFondo", false},
    {"Deptito", "Command2_Click", true},
    {"Scadenziario", "mettiMov", true},
    {"Portafo", "RicercaCod", true},
    {"MovProd", "Command5_Click", true},
    {"movBan", "Command5_Click", true},
    {"Ricporta", "Command5_Click", true},
    {"AnalisiPerformance", "Command5_Click", true},
    {"AssetAllocation", "Command5_Click", true},
};

int indice(const QString& vista) {
  for (int i = 0; i < 9; ++i)
    if (vista == QLatin1String(kViste[i].nome)) return i;
  return -1;
}

// How an entry of a source (row) decides whether it has a current portfolio to hand to a
// target (column, in the order "Portafo", "Deptito", "movBan", "Ricporta", "MovProd",
// "AnalisiPerformance", "pac", "Scadenziario", "AssetAllocation"); '-' is the view itself.
const char* const kColonne[] = {"Portafo", "Deptito", "movBan", "Ricporta", "MovProd", "AnalisiPerformance",
                                "pac", "Scadenziario", "AssetAllocation"};
const char* const kProve[] = {
    /* MovProd            */ "TTTT-TTNT",
    /* movBan             */ "TT-NTNTTT",
    /* Ricporta           */ "TTT-TNTNT",
    /* AnalisiPerformance */ "TTTNT-TNT",
    /* Deptito            */ "N-NNNNNNN",
    /* pac                */ "TTTTTT-NT",
    /* Scadenziario       */ "NNNNNNN-N",
    /* AssetAllocation    */ "TTTTTTTN-",
    /* Portafo            */ "-EEEEEENN",
};

char prova(const QString& sorgente, const QString& destinazione) {
  const int r = indice(sorgente);
  for (int c = 0; c < 9; ++c)
    if (destinazione == QLatin1String(kColonne[c])) return kProve[r][c];
  return '-';
}

// The views whose own entry stays available, without a command.
const QSet<QString>& proprieDisponibili() {
  static const QSet<QString> s = {"Agenda", "Attivita", "Nomins", "Portafo", "inqusce"};
  return s;
}

// Entries that Ricporta and AnalisiPerformance precede by closing the product-return view.
const QSet<QString>& chiudonoRendieffe() {
  static const QSet<QString> s = {"menu",         "mnuInsModNomi",   "mnuInquiryNomi", "mnuRubrica",
                                  "mnuInsModPortafogli", "mnuCalcoloReg", "mnuMovimenti",  "mnuAcqVendProd",
                                  "mnuInsPac",    "mnuAnaProdUtil",  "mnuAnaListePers", "mnuDocumenti",
                                  "mnuTabelleGen", "mnuFunzMon"};
  return s;
}

// Entries of the asset-allocation view that run without its leave check.
const QSet<QString>& senzaControlloAsset() {
  static const QSet<QString> s = {"mnuCompleanni", "mnuInsModIncarichi", "mnuInqIncarichi", "mnuInsAutoDiv"};
  return s;
}

QString testo(QWidget* w, const QString& controllo) { return forms::controlText(w, controllo); }

}  // namespace

MenuNavigazione* MenuNavigazione::applica(QWidget* finestra, const QString& vista) {
  return new MenuNavigazione(finestra, vista);
}

MenuNavigazione::MenuNavigazione(QWidget* finestra, const QString& vista)
    : QObject(finestra), finestra_(finestra), vista_(vista) {
  setObjectName("MenuNavigazione");
  costruisci();
}

QString MenuNavigazione::destinazione(const QString& controllo) {
  const Voce* v = trova(controllo);
  return v ? QString::fromLatin1(v->apre) : QString();
}

bool MenuNavigazione::vistaPortafoglio(const QString& vista) { return indice(vista) >= 0; }

std::vector<forms::Seam> MenuNavigazione::cuciture() {
  std::vector<forms::Seam> out;
  for (const VistaPortafoglio& v : kViste)
    for (const char* nome : {v.codice, v.titolo}) out.push_back({"MenuNavigazione", v.nome, nome, false, 0});
  for (const NomeConsegna& n : kNomiConsegna) out.push_back({"MenuNavigazione", n.vista, n.nome, n.membro, 0});
  return out;
}

QAction* MenuNavigazione::voce(const QString& controllo) const {
  if (!barra_) return nullptr;
  for (QAction* a : barra_->findChildren<QAction*>())
    if (a->objectName() == controllo) return a;
  return nullptr;
}

void MenuNavigazione::costruisci() {
  if (auto* main = qobject_cast<QMainWindow*>(finestra_.data())) {
    barra_ = main->menuBar();
  } else {
    barra_ = new QMenuBar(finestra_);
    if (finestra_->layout()) finestra_->layout()->setMenuBar(barra_);
  }
  barra_->setObjectName("MenuNavigazioneBarra");
  // Twelve titles side by side: a narrow face and close items keep them all in sight.
  QFont stretta = barra_->font();
  stretta.setStretch(QFont::Condensed);
  barra_->setFont(stretta);
  barra_->setStyleSheet("QMenuBar { spacing: 0px; } QMenuBar::item { padding: 1px 4px; }");

  QMenu* tendina = nullptr;
  for (const Voce& v : kVoci) {
    const QString controllo = QString::fromLatin1(v.controllo);
    if (vista_ == "AnaListePersonali" && controllo == "mnuInsAutoDiv") continue;
    if (vista_ == "Rubrica" && controllo == "mnuControlloDocumenti") continue;
    const QString caption = QString::fromUtf8(v.caption);
    QAction* a = nullptr;
    if (v.livello == 1 && *v.apre == '\0' && controllo != "help") {
      tendina = new QMenu(caption, barra_);
      tendina->setObjectName(controllo);
      a = barra_->addMenu(tendina);
      // In the document archive the title "ANALISI PRODOTTI" itself opens the analysis.
      if (vista_ == "qryDoc" && controllo == "mnuAnProd")
        connect(tendina, &QMenu::aboutToShow, this, [this] { esegui("mnuAnProd"); }, Qt::QueuedConnection);
    } else if (v.livello == 1) {
      a = new QAction(caption, barra_);
      barra_->addAction(a);
    } else {
      a = new QAction(caption, tendina);
      tendina->addAction(a);
    }
    a->setObjectName(controllo);
    if (controllo == "mnuNonPortNomi" || controllo == "help") {
      a->setVisible(false);
      a->setEnabled(false);
      continue;
    }
    // Its own entry is switched off, except in the five views where it stays and does nothing.
    if (QString::fromLatin1(v.apre) == vista_ && !proprieDisponibili().contains(vista_)) a->setEnabled(false);
    if (*v.apre != '\0')
      connect(a, &QAction::triggered, this, [this, controllo] { esegui(controllo); }, Qt::QueuedConnection);
  }
  // No entry hides behind the bar's overflow button: the window is at least as wide as the
  // bar laid out on one line.
  const QSize prima = barra_->size();
  barra_->resize(QWIDGETSIZE_MAX, prima.height());
  int destra = 0;
  for (QAction* a : barra_->actions())
    if (a->isVisible()) destra = std::max(destra, barra_->actionGeometry(a).right());
  barra_->resize(prima);
  finestra_->setMinimumWidth(std::max(finestra_->minimumWidth(), destra + 16));
}

bool MenuNavigazione::senzaComando(const QString& controllo) const {
  if (destinazione(controllo) == vista_) return true;  // its own entry
  if (vista_ == "AnaListePersonali")
    return controllo == "mnuRubrica" || controllo == "mnuMovimenti" || controllo == "mnuInsPac";
  if (vista_ == "ControlloDocumenti") return controllo == "mnuScadenze";
  if (vista_ == "dividendiElabora") return controllo == "mnuAgenda";
  return false;
}

void MenuNavigazione::chiudiSorgente() {
  if (!finestra_) return;
  if (forms::loaded(vista_) == finestra_) forms::unload(vista_);
  else finestra_->close();
}

void MenuNavigazione::esegui(const QString& controllo) {
  eseguiProtetto([&] {
    if (!finestra_) return;
    QString apre = destinazione(controllo);
    if (vista_ == "qryDoc" && controllo == "mnuAnProd") apre = "Anaprod";
    if (apre.isEmpty() || senzaComando(controllo)) return;
    if (QAction* a = voce(controllo); a && !a->isEnabled()) return;
    if (!forms::isRegistered(apre)) {
      forms::load(apre);  // tells the user the window is not available
      return;
    }
    if (vista_ == "AssetAllocation" && !senzaControlloAsset().contains(controllo) && controllo_ && !controllo_()) return;
    if (vista_ == "Portafo" && controllo == "menu" && controllo_ && !controllo_()) return;
    if ((vista_ == "Ricporta" || vista_ == "AnalisiPerformance") && chiudonoRendieffe().contains(controllo))
      forms::unload("Rendieffe");
    if (vista_ == "MovProd" && controllo == "mnuCalcoloReg") forms::unload("Ricporta");
    if (vista_ == "TabelleGen" && controllo == "mnuAsset") state().formChiamante = "TabelleGen";

    if (vistaPortafoglio(vista_) && vistaPortafoglio(apre)) {
      consegna(apre);
      return;
    }
    forms::show(apre);
    chiudiSorgente();
  });
}

void MenuNavigazione::consegna(const QString& dest) {
  ShellState& s = state();
  QWidget* src = finestra_;
  const VistaPortafoglio& sv = kViste[indice(vista_)];
  const VistaPortafoglio& dv = kViste[indice(dest)];
  const QString codice = testo(src, sv.codice);
  const QString titolo = testo(src, sv.titolo);

  bool corrente = false;
  switch (prova(vista_, dest)) {
    case 'T': corrente = codice != "0"; break;
    case 'N': corrente = text::val(codice) != 0; break;
    case 'E': corrente = !codice.isEmpty(); break;
    default: return;
  }
  if (!corrente) {
    forms::show(dest);
    chiudiSorgente();
    return;
  }

  const qint64 numero = static_cast<qint64>(text::val(codice));
  if (vista_ == "Portafo") {
    s.codPortScelto = codice;
    s.valoreRitorno = dataAperturaPortafoglio(numero);
    s.titoloPortScelto = titolo;
  }
  if (dest != "Portafo") s.flagNavigazione = 1;

  QWidget* t = forms::load(dest);  // the target's load step runs before the first write
  if (!t) return;
  forms::setControlText(t, dv.codice, codice);
  if (dest != "Portafo") forms::setControlText(t, dv.titolo, titolo);
  else if (vista_ == "movBan") forms::setControlText(t, "txtTitolo", titolo);

  const bool daSemplici = vista_ == "pac" || vista_ == "Scadenziario" || vista_ == "AssetAllocation";
  bool senzaBordo = false;
  if (dest == "MovProd") {
    if (vista_ == "Ricporta" || vista_ == "AnalisiPerformance" || vista_ == "Portafo")
      s.valoreRitorno = dataAperturaPortafoglio(numero);
    forms::setControlText(t, "dtap", s.valoreRitorno);
    forms::setControlText(t, "dtpDataDA", s.valoreRitorno);
    senzaBordo = daSemplici;
  } else if (dest == "pac") {
    if (vista_ == "MovProd") forms::setControlText(t, "lbl_codProdotto", testo(src, "lbl_codProdotto"));
    senzaBordo = true;
  } else if (dest == "Scadenziario") {
    forms::setControlText(t, "dtpDataDA", dataAperturaPortafoglio(numero));
    if (vista_ == "MovProd" || vista_ == "pac") {
      const QString prodotto = testo(src, "lbl_codProdotto");
      if (text::val(prodotto) != 0) {
        forms::setControlText(t, "codProdo", prodotto);
        forms::removeBorder(t, "txtFondo");
        forms::setControlText(t, "txtFondo", testo(src, "txtFondo"));
      }
    }
    senzaBordo = true;
  } else if (dest == "AssetAllocation") {
    senzaBordo = true;
  } else if (dest == "Ricporta") {
    senzaBordo = vista_ == "AnalisiPerformance" || daSemplici;
  } else if (dest == "AnalisiPerformance") {
    senzaBordo = vista_ == "Ricporta" || daSemplici;
  } else if (dest == "Deptito" || dest == "movBan") {
    senzaBordo = daSemplici;
  }
  if (senzaBordo) forms::removeBorder(t, dv.titolo);

  const char* membro = nullptr;
  if (dest == "Deptito") membro = "Command2_Click";
  else if (dest == "Scadenziario") membro = "mettiMov";
  else if (dest == "Portafo") membro = "RicercaCod";
  else if (dest != "pac") membro = "Command5_Click";
  const bool prima = dest == "Scadenziario" || dest == "AssetAllocation" || vista_ == "Portafo";

  QPointer<QWidget> bersaglio(t);
  if (membro && prima) forms::call(t, membro);
  if (bersaglio) forms::show(dest);
  if (membro && !prima && bersaglio) forms::call(bersaglio, membro);
  chiudiSorgente();
}

bool MenuNavigazione::prendiPortafoglio(QLineEdit* codice, QLineEdit* titolo) {
  ShellState& s = state();
  if (codice->text() != "0" || s.flagNavigazione == 0) return false;
  codice->setText(s.codPortNavigazione);
  titolo->setText(s.titoloPortNavigazione);
  s.codPortScelto = s.codPortNavigazione;
  s.titoloPortScelto = s.titoloPortNavigazione;
  return true;
}

}  // namespace shell
