// The progress steps of the upkeep runs over the windows that show them, reached by name.
#include "products/maintenance/Avanzamento.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include "platform/forms/Forms.h"

namespace products {
namespace {

const char* const kAttendere = "Attendere prego...";
const char* const kCompletata = "Operazione completata";

void eventiSenzaInput() { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

// The main menu, loaded (its load run) but not shown when it was not loaded yet.
QWidget* menu() {
  QWidget* m = forms::load("Menugen");
  if (m) forms::call(m, "Form_Load");
  return m;
}

void scrivi(const char* controllo, const QString& testo, bool ridisegna) {
  QWidget* m = menu();
  if (!m) return;
  forms::setControlText(m, controllo, testo);
  if (ridisegna)
    if (QWidget* c = forms::findControl(m, controllo)) c->repaint();
}

}  // namespace

Avanzamento avanzamentoMenugen() {
  Avanzamento a;
  a.mostra = [] {
    if (QWidget* m = menu())
      if (QWidget* f = forms::findControl(m, "fraInfo")) f->setVisible(true);
  };
  a.info = [](const QString& t) { scrivi("lblInfo", t, true); };
  a.riepilogo = [](const QString& t) { scrivi("lblRiepilogo", t, true); };
  a.percentuale = [](const QString& p) {
    if (QWidget* m = menu()) forms::call(m, "DownloadProgress", {p});
  };
  a.fine = [] {
    QWidget* m = menu();
    if (!m) return;
    if (QWidget* b = forms::findControl(m, "SSC_Rientra")) b->setEnabled(true);
    // A run that writes no summary of its own does not leave "Attendere prego..." behind it.
    if (forms::controlText(m, "lblRiepilogo") == kAttendere) scrivi("lblRiepilogo", kCompletata, true);
  };
  a.eventi = eventiSenzaInput;
  return a;
}

AvanzamentoPannello avanzamentoPannello(const QString& pannello) {
  AvanzamentoPannello a;
  a.massimo = [pannello](int n) {
    if (QWidget* p = forms::loaded(pannello))
      if (QWidget* b = forms::findControl(p, "ProgressBar1")) b->setProperty("maximum", n);
  };
  a.info = [pannello](const QString& t) {
    if (QWidget* p = forms::loaded(pannello)) {
      forms::setControlText(p, "lblInfo", t);
      if (QWidget* c = forms::findControl(p, "lblInfo")) c->repaint();
    }
  };
  a.avanza = [pannello](int i) {
    if (QWidget* p = forms::loaded(pannello)) forms::call(p, "DownloadProgress", {QString::number(i)});
  };
  a.eventi = eventiSenzaInput;
  a.conteggio = [pannello](const QString& t) {
    if (QWidget* p = forms::loaded(pannello)) forms::setControlText(p, "lbCont", t);
  };
  return a;
}

}  // namespace products
