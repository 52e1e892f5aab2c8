/*
 * Runs the actions offered for one product, whose key, ISIN, value and date arrive as text in
 * boxes that are mostly hidden. The button slots read them by object name through `testo` and
 * `chiave`, so the boxes must be filled before a button is pressed. The slots that open another
 * window pass the values on and then close the popup; the clipboard one leaves it open.
 */
#include "products/catalogue/forms/TabMyConvertiPOPUP.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/db/Db.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/text/Text.h"
#include "products/search/Scheda.h"
#include "shell/Lookups.h"
#include "shell/State.h"

namespace products {

namespace {
// The busy pointer while a button of the popup works.
struct Occupato {
  Occupato() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  // The destructor restores the pointer however the block is left, an exception included.
  ~Occupato() { QApplication::restoreOverrideCursor(); }
};
}  // namespace

TabMyConvertiPOPUP::TabMyConvertiPOPUP(QWidget* parent) : QWidget(parent, Qt::Tool) {
  setObjectName("TabMyConvertiPOPUP");
  setWindowTitle(" ");
  auto* layout = new QVBoxLayout(this);
  auto* frame = new QGroupBox("Per il prodotto selezionato", this);
  auto* v = new QVBoxLayout(frame);
  v->addWidget(forms::make<QLabel>(frame, "lbDescrProd"));
  auto* isin = forms::make<QLineEdit>(frame, "txtIsin");
  isin->setReadOnly(true);  // selection and Ctrl+C only
  forms::whenLeft(isin, [this, isin] {  // a blank box takes back the ISIN it was given
    if (isin->text().trimmed().isEmpty()) isin->setText(testo("txtCodIsin"));
  });
  v->addWidget(isin);
  // These boxes are for data only: the caller writes them and the slots read them by these names.
  for (const char* nascosto : {"txtCodProd", "txtDescrGestore", "txtCodIsin", "txtValUnit", "txtCodStato", "txtDataFine"})
    forms::make<QLineEdit>(frame, nascosto)->hide();
  // One table gives name, caption and slot of each button, so a new button needs one more line
  // here and its method.
  const struct {
    const char* nome;
    const char* testo;
    void (TabMyConvertiPOPUP::*azione)();
  } bottoni[] = {{"cmdPulisciData", "ISIN in memoria", &TabMyConvertiPOPUP::cmdPulisciData_Click},
                 {"cmdInsValoriMan", "Inserisci i valori manuali", &TabMyConvertiPOPUP::cmdInsValoriMan_Click},
                 {"cmdValoriProdotti", "Vedi tutti i valori", &TabMyConvertiPOPUP::cmdValoriProdotti_Click},
                 {"cmdVediPortPrd", "Vedi tutti i portafogli collegati", &TabMyConvertiPOPUP::cmdVediPortPrd_Click},
                 {"cmdEsci", "Esci", &TabMyConvertiPOPUP::cmdEsci_Click}};
  for (const auto& b : bottoni) {
    auto* p = forms::make<QPushButton>(frame, b.nome, b.testo);
    connect(p, &QPushButton::clicked, this, b.azione);
    v->addWidget(p);
  }
  // Finds the button by the object name it was given in the loop above, so this has to come after
  // it.
  findChild<QPushButton*>("cmdPulisciData")->setToolTip("Copia in memoria il codice ISIN");
  layout->addWidget(frame);
}

// The key travels as text in `txtCodProd` and is turned into a number at each use.
qint64 TabMyConvertiPOPUP::chiave() const { return static_cast<qint64>(text::val(testo("txtCodProd"))); }

// The cast is needed because this method is const while `controlText` is given a non-const widget.
QString TabMyConvertiPOPUP::testo(const char* nome) const { return forms::controlText(const_cast<TabMyConvertiPOPUP*>(this), nome); }

void TabMyConvertiPOPUP::cmdPulisciData_Click() {
  QClipboard* appunti = QGuiApplication::clipboard();
  appunti->clear();
  // Takes the box on view, not the stored copy `txtCodIsin`.
  appunti->setText(testo("txtIsin"));
}

void TabMyConvertiPOPUP::cmdInsValoriMan_Click() {
  {
    // The inner block ends the wait pointer before the popup closes. The popup closes even when
    // the window could not be loaded.
    Occupato o;
    if (QWidget* w = forms::load("tabValoriUnitari")) {
      forms::setControlText(w, "txtCodProd", QString::number(chiave()));
      forms::setControlText(w, "lbDescrValore", "Valore in " + shell::valutaProdotto(chiave()));
      forms::show("tabValoriUnitari");
    }
  }
  close();
}

void TabMyConvertiPOPUP::cmdValoriProdotti_Click() {
  {
    Occupato o;
    mostraScheda(chiave(), testo("lbDescrProd"), false);
  }
  close();
}

void TabMyConvertiPOPUP::cmdVediPortPrd_Click() {
  {
    Occupato o;
    if (QWidget* w = forms::load("Anaporta")) {
      forms::setControlText(w, "codprod", QString::number(chiave()));
      forms::setControlText(w, "valProdo", testo("txtValUnit"));
      forms::setControlText(w, "txtCodStato", testo("txtCodStato"));
      forms::setControlText(w, "dataRif", testo("txtDataFine"));
      // Builds a line such as Prodotto: "ISIN - description - title", where the middle part comes
      // from `txtDescrGestore`.
      forms::setControlText(w, "prodsel", "Prodotto: \"" + testo("txtCodIsin") + " - " + testo("txtDescrGestore") + " - " +
                                              testo("lbDescrProd") + "\"");
      w->setWindowTitle(forms::caption(forms::kNoveSpazi, " Elenco Portafogli in cui compare il prodotto selezionato"));
      forms::setControlText(w, "fraDati", "Situazione al " + testo("txtDataFine"));
      db::processEventsAtPace();
      forms::show("Anaporta");
    }
  }
  close();
}

void TabMyConvertiPOPUP::cmdEsci_Click() { close(); }

}  // namespace products
