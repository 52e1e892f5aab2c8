// Benchmark of the main menu's start: from its window mapped to its load settled, the wait band
// gone, on the engine benchmarks' office.
//
//   menu_bench [products=100] [years=9] [runs=5] [folder]
//
// Each run loads the main menu anew as the start-up and every return from a view load it, with
// the wait band due (`attesaChiusa` 0, as the start-up leaves it), shows it and runs the event
// loop until the clock has hidden the band and the window is painted and idle (bench/engine/
// Vista.h). It prints, as the median of `runs` runs after one that is not counted:
//   - the load's own work: from the show asked to the window mapped, and from mapped to the end
//     of the load (the version check, the products' date, the band shown);
//   - from the window mapped to the band hidden: what the user waits before the menu is settled.
// Every question is answered No (no update is run) and printed the first time it comes.
#include <QApplication>
#include <QElapsedTimer>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/Registration.h"
#include "bench/engine/Ufficio.h"
#include "bench/engine/Vista.h"
#include "platform/files/Files.h"
#include "platform/forms/Forms.h"
#include "platform/ui/Ui.h"
#include "shell/State.h"

namespace {

// Answers No to every question, printing each text once.
class SempreNo : public ui::Prompter {
 public:
  int msgBox(const QString& prompt, int, const QString&) override {
    if (!visti_.contains(prompt)) std::printf("  (domanda: %s)\n", qPrintable(prompt.simplified()));
    visti_.insert(prompt);
    return ui::vbNo;
  }
  QString inputBox(const QString&, const QString&, const QString&, bool, bool* accepted) override {
    if (accepted) *accepted = false;
    return QString();
  }
  QString chooseFile(const QString&, const QString&, const QList<ui::FileFilter>&, bool) override { return {}; }
  QString chooseFolder(const QString&, const QString&) override { return {}; }

 private:
  QSet<QString> visti_;
};

// The moment the main menu's window is shown (mapped), from the application's events.
class Mappa : public QObject {
 public:
  QElapsedTimer* orologio = nullptr;
  qint64 mappata = -1;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show && mappata < 0 && o->isWidgetType() && o->objectName() == "Menugen")
      mappata = orologio->nsecsElapsed();
    return false;
  }
};

double mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  pavimento::Applicazione app(argc, argv);
  QTemporaryDir tmp;
  QStringList argomenti = app.arguments();
  if (argomenti.size() < 2) argomenti << "100";
  if (argomenti.size() < 3) argomenti << "9";
  const benchufficio::Argomenti g = benchufficio::apriDaArgomenti(
      argomenti, 1, 5, "uso: menu_bench [prodotti] [anni] [runs] [cartella]", tmp.path());
  app::registerAll();
  SempreNo no;
  ui::setPrompter(&no);
  Mappa mappa;
  app.installEventFilter(&mappa);

  std::vector<double> finoAMappata, caricamento, fascia;
  for (int i = 0; i <= g.runs; ++i) {
    forms::unload("Menugen");
    shell::state().attesaChiusa = 0;
    QElapsedTimer orologio;
    mappa.orologio = &orologio;
    mappa.mappata = -1;
    orologio.start();
    if (!forms::show("Menugen")) benchufficio::muori("il menu non si apre");
    const qint64 caricato = orologio.nsecsElapsed();
    while (shell::state().attesaChiusa == 0 && orologio.elapsed() < 10000) {
      QApplication::processEvents(QEventLoop::AllEvents, 5);
      QThread::msleep(1);
    }
    pavimento::finoAQuiete();  // the band's going painted
    const qint64 settled = orologio.nsecsElapsed();
    if (shell::state().attesaChiusa != -1) benchufficio::muori("la fascia d'attesa non si chiude");
    if (mappa.mappata < 0) benchufficio::muori("il menu non viene mostrato");
    if (i == 0) continue;
    finoAMappata.push_back(mappa.mappata / 1e6);
    caricamento.push_back((caricato - mappa.mappata) / 1e6);
    fascia.push_back((settled - mappa.mappata) / 1e6);
  }
  pavimento::tabella(QString("Main menu (Menugen), median of %1 starts").arg(g.runs),
                     {{"show asked -> window mapped", mediana(finoAMappata)},
                      {"mapped -> load ended (wait band shown)", mediana(caricamento)},
                      pavimento::rigaVista("mapped -> wait band hidden (menu settled)", mediana(fascia))},
                     "The band goes at the clock's second tick, whatever the load costs: these waits have no floor of "
                     "reads.");
  forms::unload("Menugen");
  ui::setPrompter(nullptr);
  return 0;
}
