/*
 * Builds substitute windows whose controls carry the object names that menu and hub code looks up,
 * and logs what is called on them. Registrate puts factories for Vista into the forms registry,
 * and a load member called on such a view goes through registra into the list behind chiamate().
 * AggSito and ElencoModale keep a log and a counter of their own. These records are function-local
 * statics shared by the whole process, so they outlive the windows and carry over from one test to
 * the next unless a test resets them.
 */
#include "tests/shell_menu/StandIn.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/forms/Forms.h"
#include "shell/MenuNavigazione.h"
#include "shell/State.h"

namespace standin {

std::vector<Chiamata>& chiamate() {
  static std::vector<Chiamata> c;
  return c;
}

// The name of the code box differs from view to view. A null result means the view has none, and
// both the constructor and registra rely on that.
QString Vista::boxCodice(const QString& v) {
  if (v == "MovProd" || v == "Deptito") return "codeban";
  if (v == "pac") return "codPort";
  if (v == "Portafo") return "SSCodPort";
  if (v == "movBan" || v == "Ricporta" || v == "AnalisiPerformance" || v == "Scadenziario" || v == "AssetAllocation")
    return "codporta";
  return QString();
}

QString Vista::boxTitolo(const QString& v) {
  if (v == "MovProd" || v == "pac" || v == "Scadenziario" || v == "AssetAllocation") return "txtPortafoglio";
  if (v == "movBan" || v == "Ricporta" || v == "AnalisiPerformance" || v == "Deptito") return "Bancapar";
  if (v == "Portafo") return "txtTitolo";
  return QString();
}

Vista::Vista(const QString& nome, bool conMenu) : QWidget(nullptr, Qt::Window), nome_(nome) {
  setObjectName(nome);
  auto* l = new QVBoxLayout(this);
  auto casella = [&](const QString& n, const QString& t) {
    auto* e = new QLineEdit(t, this);
    e->setObjectName(n);
    l->addWidget(e);
  };
  auto etichetta = [&](const QString& n, const QString& t) {
    auto* e = new QLabel(t, this);
    e->setObjectName(n);
    l->addWidget(e);
  };
  auto data = [&](const QString& n) {
    auto* d = new QDateEdit(QDate(2000, 1, 1), this);
    d->setObjectName(n);
    l->addWidget(d);
  };
  // Portafo shows its code in a label that starts empty, while the other portfolio views get an
  // edit box starting at "0". A test can therefore tell an untouched box from one that was filled.
  if (nome == "Portafo") etichetta("SSCodPort", "");
  else if (!boxCodice(nome).isEmpty()) casella(boxCodice(nome), "0");
  if (!boxTitolo(nome).isEmpty()) casella(boxTitolo(nome), "");
  if (nome == "MovProd") {
    etichetta("dtap", "");
    data("dtpDataDA");
  }
  if (nome == "MovProd" || nome == "pac") {
    etichetta("lbl_codProdotto", "0");
    casella("txtFondo", "");
  }
  if (nome == "Scadenziario") {
    data("dtpDataDA");
    casella("codProdo", "0");
    casella("txtFondo", "");
  }
  casella("txtFlagForm", "");
  // The menu comes last, when the controls of the view already exist.
  if (conMenu) menu_ = shell::MenuNavigazione::applica(this, nome);
}

// Copies the flag, visibility and code at the moment of the call, so a test can check that the
// caller had set them before invoking the member, whatever changes later.
void Vista::registra(const char* membro) {
  const QString codice = boxCodice(nome_).isEmpty() ? QString() : forms::controlText(this, boxCodice(nome_));
  chiamate().push_back({nome_, membro, shell::state().flagNavigazione, isVisible(), codice});
}

void Vista::esci() {
  // The caller may be announced in the shared state or in the view's own txtFlagForm box; either
  // one brings the hub back. The unload comes last because the view's name and box are still read
  // before it.
  if (shell::state().formChiamante == "TabelleGen" || forms::controlText(this, "txtFlagForm") == "TabelleGen")
    forms::show("TabelleGen");
  forms::unload(nome_);
}

AggSito::AggSito() : QWidget(nullptr, Qt::Window) {
  setObjectName("AggSito");
  auto* l = new QVBoxLayout(this);
  for (const char* n : {"lblBXProd", "lblBXProg", "lbBXProdDay"}) {
    // The labels start with a marker text, so the log shows whether the caller replaced it before
    // starting the update.
    auto* e = new QLabel("vecchio", this);
    e->setObjectName(n);
    l->addWidget(e);
  }
}

QStringList& AggSito::registro() {
  static QStringList r;
  return r;
}

// Called on an untouched, unshown window this logs "SSC_Aggiornamento_Click
// vecchio|vecchio|vecchio|nascosta". mostraME writes to the same list, which preserves the order
// of the two calls.
void AggSito::SSC_Aggiornamento_Click() {
  registro() << "SSC_Aggiornamento_Click " + forms::controlText(this, "lblBXProd") + "|" +
                    forms::controlText(this, "lblBXProg") + "|" + forms::controlText(this, "lbBXProdDay") + "|" +
                    (isVisible() ? "visibile" : "nascosta");
}

void AggSito::mostraME() { registro() << "mostraME"; }

ElencoModale::ElencoModale() { setObjectName("elencoProdRFNulli"); }

int& ElencoModale::mostrato() {
  static int n = 0;
  return n;
}

void ElencoModale::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  ++mostrato();
  // Accepting is deferred by a zero timer because exec() shows the dialog before it starts its
  // event loop; accepting at once would leave that loop with nothing to end it.
  QTimer::singleShot(0, this, &QDialog::accept);
}

Registrate::Registrate(const QStringList& nomi, bool conMenu) : nomi_(nomi) {
  // The factory runs long after this loop, so it holds its own copies of the name and the flag.
  for (const QString& n : nomi) forms::registerForm(n, [n, conMenu] { return new Vista(n, conMenu); });
}

Registrate::~Registrate() {
  for (const QString& n : nomi_) forms::unregisterForm(n);
}

// Every name here has an entry in both boxCodice and boxTitolo; a view added to the list needs one
// there too.
QStringList vistePortafoglio() {
  return {"MovProd", "movBan", "Ricporta", "AnalisiPerformance", "Deptito", "pac", "Scadenziario", "AssetAllocation",
          "Portafo"};
}

QStringList altreViste() {
  return {"Agenda",  "AnaListePersonali", "Anaprod", "Attivita", "ControlloDocumenti", "Incarichi", "InquInca",
          "Inqunom", "Nomins", "Rivalu", "Rubrica", "dividendiElabora", "inqusce", "qryDoc"};
}

}  // namespace standin
