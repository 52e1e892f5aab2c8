// The progress steps of the upkeep runs over the windows that show them, reached by name.
#include "products/maintenance/Avanzamento.h"

#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>
#include <optional>

#include "platform/db/Db.h"
#include "platform/forms/Forms.h"

namespace products {
namespace {

const char* const kAttendere = "Attendere prego...";
const char* const kCompletata = "Operazione completata";

// The main menu, loaded (its load run) but not shown when it was not loaded yet.
QWidget* menu() {
  QWidget* m = forms::load("Menugen");
  if (m) forms::call(m, "Form_Load");
  return m;
}

// What a run shows of its progress: a run reports every product it goes through, and the
// window's texts and bar take the latest of each at the pace of window events: painted at once
// when a text comes (as the steps always painted them), or by the events the run lets run
// (user input held, so that no click starts a save meanwhile); and once more when the run ends
// (the last copy of its steps goes).
class Mostrato {
 public:
  explicit Mostrato(std::function<QWidget*()> finestra) : finestra_(std::move(finestra)) {}
  ~Mostrato() { applica(false); }
  Mostrato(const Mostrato&) = delete;
  Mostrato& operator=(const Mostrato&) = delete;

  void testo(const char* controllo, const QString& t) {
    testi_[controllo] = t;
    if (db::eventsDue()) applica(true);
  }
  void percentuale(const QString& p) {
    percentuale_ = p;
    if (db::eventsDue()) applica(true);
  }
  void eventi() {
    db::progressAtPace([this] { applica(false); }, QEventLoop::ExcludeUserInputEvents);
  }
  // The figures waiting, on the window now; painted at once or at the events that follow.
  void applica(bool subito) {
    if (testi_.empty() && !percentuale_) return;
    if (QWidget* f = finestra_()) {
      for (const auto& [controllo, t] : testi_) {
        forms::setControlText(f, controllo, t);
        if (subito)
          if (QWidget* c = forms::findControl(f, controllo)) c->repaint();
      }
      if (percentuale_) forms::call(f, "DownloadProgress", {*percentuale_});
    }
    testi_.clear();
    percentuale_.reset();
  }

 private:
  std::function<QWidget*()> finestra_;
  std::map<const char*, QString> testi_;  // by control name, this file's own texts
  std::optional<QString> percentuale_;
};

}  // namespace

Avanzamento avanzamentoMenugen() {
  auto mostrato = std::make_shared<Mostrato>(menu);
  Avanzamento a;
  a.mostra = [] {
    if (QWidget* m = menu())
      if (QWidget* f = forms::findControl(m, "fraInfo")) f->setVisible(true);
  };
  a.info = [mostrato](const QString& t) { mostrato->testo("lblInfo", t); };
  a.riepilogo = [mostrato](const QString& t) { mostrato->testo("lblRiepilogo", t); };
  a.percentuale = [mostrato](const QString& p) { mostrato->percentuale(p); };
  a.fine = [mostrato] {
    mostrato->applica(false);
    QWidget* m = menu();
    if (!m) return;
    if (QWidget* b = forms::findControl(m, "SSC_Rientra")) b->setEnabled(true);
    // A run that writes no summary of its own does not leave "Attendere prego..." behind it.
    if (forms::controlText(m, "lblRiepilogo") == kAttendere) forms::setControlText(m, "lblRiepilogo", kCompletata);
  };
  a.eventi = [mostrato] { mostrato->eventi(); };
  return a;
}

AvanzamentoPannello avanzamentoPannello(const QString& pannello) {
  auto mostrato = std::make_shared<Mostrato>([pannello] { return forms::loaded(pannello); });
  AvanzamentoPannello a;
  a.massimo = [pannello](int n) {
    if (QWidget* p = forms::loaded(pannello))
      if (QWidget* b = forms::findControl(p, "ProgressBar1")) b->setProperty("maximum", n);
  };
  a.info = [mostrato](const QString& t) { mostrato->testo("lblInfo", t); };
  a.avanza = [mostrato](int i) { mostrato->percentuale(QString::number(i)); };
  a.eventi = [mostrato] { mostrato->eventi(); };
  a.conteggio = [mostrato](const QString& t) { mostrato->testo("lbCont", t); };
  return a;
}

}  // namespace products
