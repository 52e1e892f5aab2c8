/*
 * Runs a window's gestures until the event loop is idle, counts the events and paints that follow,
 * and times the bare drawing of the texts the window shows. Clicks and window openings go through
 * gesto(), which watches the application with an event filter, drains the loop and appends one
 * record to a list shared by the process. Dipinti reads that list from a starting index, and the
 * application object prints it as a table when destroyed. The drawing half copies the visible
 * cells' texts once, then draws them in two ways whose times feed the least figure of a table
 * line. The application object must exist before any gesture, since the filter is installed on it.
 */
#include "bench/engine/Vista.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QSet>
#include <QHash>
#include <QStaticText>
#include <QStringList>
#include <QTransform>
#include <QTableView>
#include <QWidget>
#include <algorithm>
#include <cstdio>

#include "bench/engine/Pavimento.h"
#include "platform/forms/Forms.h"

namespace pavimento {
namespace {

// The screen a user's desktop has, for the offscreen platform (its configuration file).
constexpr const char* kSchermo =
    R"({"synchronousWindowSystemEvents": false, "windowFrameMargins": true, "screens": [)"
    R"({"name": "desktop", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96,)"
    R"( "dpr": 1}]})";

QString fileDelloSchermo() {
  // The process id keeps benchmarks running at the same time from writing over each other's file.
  // It can be asked for before the application object exists, which conSchermo needs.
  return QDir(QDir::tempPath()).filePath(QString("brixo-bench-schermo-%1.json").arg(QCoreApplication::applicationPid()));
}

// Sets the platform before the application reads it: the offscreen one (unless another was
// asked for) with the screen above.
int& conSchermo(int& argc) {
  const QByteArray chiesta = qgetenv("QT_QPA_PLATFORM");
  // Only an unset or empty variable, or exactly "offscreen", gets the desktop screen; a value such
  // as "xcb", or one that already carries its own parameters, is left as it is.
  if (chiesta.isEmpty() || chiesta == "offscreen") {
    QFile f(fileDelloSchermo());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(kSchermo) < 0)
      muori("configurazione dello schermo non scritta: " + f.fileName());
    // Closed before the variable is set, so that the buffered text is on disk when the platform
    // plugin opens the file.
    f.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(f.fileName()));
  }
  return argc;
}

// Counts every event delivered in the thread, the paint events among them and those of each item
// view's viewport.
class Contatore : public QObject {
 public:
  // A filter on the application object sees an event before its receiver does, so counting starts
  // as soon as the object is made and stops when it goes out of scope.
  Contatore() { QCoreApplication::instance()->installEventFilter(this); }
  ~Contatore() override { QCoreApplication::instance()->removeEventFilter(this); }
  Contatore(const Contatore&) = delete;
  Contatore& operator=(const Contatore&) = delete;
  bool eventFilter(QObject* o, QEvent* e) override {
    ++eventi;
    if (e->type() == QEvent::Paint) {
      ++dipinti;
      // A view paints its cells on its viewport, a child widget, so the receiver is compared with
      // the parent view's viewport; other children of the view do not count. Counts are kept per
      // viewport and only the highest is reported: one grid painted twice and another once give 2
      // here and 3 in `dipinti`. A table's headers are item views too and have counts of their
      // own.
      if (const auto* v = qobject_cast<const QAbstractItemView*>(o->parent()); v && v->viewport() == o)
        dipintiGriglia = std::max(dipintiGriglia, ++perVista[o]);
    }
    if (traccia_) traccia(o, e);
    // False lets the event go on to its receiver; true would swallow it and the window would
    // neither paint nor react.
    return false;
  }
  long eventi = 0, dipinti = 0;
  int dipintiGriglia = 0;  // the most of any one viewport
  bool tracciando() const { return traccia_; }

 private:
  // BRIXO_VISTA_TRACCIA=1: each pass, update request, paint (the widget, the bounding rectangle of
  // its area and the rectangles in it), layout request, move and resize printed.
  static void traccia(QObject* o, QEvent* e) {
    const auto nome = [o] {
      // The bytes are returned by value, and the temporary lives until the end of the printf call
      // that uses its constData().
      return QString("%1 %2").arg(o->metaObject()->className(), o->objectName()).toLocal8Bit();
    };
    if (e->type() == QEvent::Paint) {
      const QRect r = static_cast<QPaintEvent*>(e)->rect();
      const int n = static_cast<QPaintEvent*>(e)->region().rectCount();
      std::printf("  [paint] %s %dx%d+%d+%d%s\n", nome().constData(), r.width(), r.height(), r.x(), r.y(),
                  n > 1 ? qPrintable(QString(" (%1 rectangles)").arg(n)) : "");
    } else if (e->type() == QEvent::LayoutRequest || e->type() == QEvent::Resize || e->type() == QEvent::Move) {
      std::printf("  [%s] %s\n", e->type() == QEvent::Resize ? "resize" : e->type() == QEvent::Move ? "move" : "layout",
                  nome().constData());
    } else if (e->type() == QEvent::UpdateRequest) {
      std::printf("  [update request] %s\n", nome().constData());
    }
  }
  // Read once for each counter. Being set is what matters, so even a value of 0 turns the trace
  // on.
  const bool traccia_ = qEnvironmentVariableIsSet("BRIXO_VISTA_TRACCIA");
  QHash<const QObject*, int> perVista;
};

// Every gesture made, by its name, with the most paints any one grid got after it.
struct GestoFatto {
  QString nome;
  int dipinti;
};
// The list only grows, in the order the gestures were made: Dipinti keeps an index into it, which
// removing or reordering entries would make wrong.
std::vector<GestoFatto>& gestiFatti() {
  static std::vector<GestoFatto> g;
  return g;
}

// Passes of the event loop until two in a row deliver nothing (the header says why two). A loop
// that never goes idle (a timer of no interval left running) ends the benchmark after a minute.
int passiFinoAQuiete(const Contatore& c) {
  int passi = 0;
  QElapsedTimer durata;
  durata.start();
  for (int vuoti = 0; vuoti < 2;) {
    // Checked between passes, so it ends a loop that keeps delivering events from pass to pass.
    if (durata.elapsed() > 60000) muori("il ciclo degli eventi non si ferma");
    const long prima = c.eventi;
    if (c.tracciando()) std::printf("  [pass %d]\n", passi + 1);
    // Sent by its type because processEvents() leaves deferred deletes waiting when no loop is
    // running.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    ++passi;
    // Any event resets the run of empty passes. Passes that deliver 5, 0, 2, 0 and 0 events take
    // `vuoti` through 0, 1, 0, 1 and 2, so the function returns 5; the least it can return is 2.
    vuoti = c.eventi == prima ? vuoti + 1 : 0;
  }
  return passi;
}

}  // namespace

// conSchermo runs while the base class's arguments are evaluated, the last moment at which the
// platform variable can still matter: QApplication loads the platform in its constructor.
Applicazione::Applicazione(int& argc, char** argv) : QApplication(conSchermo(argc), argv) {
  // The platform has read its configuration by now. When no file was written the removal simply
  // does nothing.
  QFile::remove(fileDelloSchermo());
  QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));  // as the program starts
}

Applicazione::~Applicazione() {
  // The grids' paints after each gesture, by its name in the order first made.
  struct Conti {
    int gesti = 0, meno = 0, piu = 0;
  };
  QStringList nomi;
  QHash<QString, Conti> conti;
  for (const GestoFatto& g : gestiFatti()) {
    auto it = conti.find(g.nome);
    if (it == conti.end()) {
      nomi.push_back(g.nome);
      // Least and most both start from the first gesture's count; a least starting at 0 would stay
      // there. Gestures of one name with 2, 1 and 3 paints end as 3 gestures, least 1, most 3.
      it = conti.insert(g.nome, {0, g.dipinti, g.dipinti});
    }
    ++it->gesti;
    it->meno = std::min(it->meno, g.dipinti);
    it->piu = std::max(it->piu, g.dipinti);
  }
  if (nomi.isEmpty()) return;
  std::printf("\nThe grids' paints after each gesture, until idle\n\n");
  std::printf("| line | gestures | least paints/click | paints/click |\n|---|---:|---:|---:|\n");
  for (const QString& n : nomi) {
    const Conti& c = conti[n];
    // A bar inside a name would split the table's cell. The replacement works on a copy, because
    // replace() changes the string it is called on.
    std::printf("| paints after %s | %d | %d | %d |\n", qPrintable(QString(n).replace('|', '/')), c.gesti, c.meno, c.piu);
  }
  std::printf("\nEach gesture counts the paint events of every item view's viewport after it until idle; paints/click is "
              "the most any one grid got after one gesture of that name (1: its rows shown in one paint).\n");
  std::fflush(stdout);
}

// The starting index leaves out the gestures already made. The prefix ends with a dot, as the
// names clicca() builds do: for a window "movBan" it matches "movBan.cmRinu" but not "showing
// movBan". Without a window it is empty and matches every name.
Dipinti::Dipinti(const QWidget* finestra)
    : da_(gestiFatti().size()), prefisso_(finestra ? finestra->objectName() + "." : QString()) {}

bool Dipinti::conta(size_t k) const { return gestiFatti()[k].nome.startsWith(prefisso_); }

// -1 means that no gesture matched, while 0 means that some did and none of them painted a grid.
int Dipinti::piu() const {
  int piu = -1;
  for (size_t k = da_; k < gestiFatti().size(); ++k)
    if (conta(k)) piu = std::max(piu, gestiFatti()[k].dipinti);
  return piu;
}

int Dipinti::gesti() const {
  int n = 0;
  for (size_t k = da_; k < gestiFatti().size(); ++k) n += conta(k) ? 1 : 0;
  return n;
}

QWidget* mostra(const QString& nome) {
  if (!forms::isRegistered(nome)) muori("finestra non registrata: " + nome);
  QWidget* w = nullptr;
  // The window is made inside the gesture, so its creation, first layout and first paint are all
  // in the counts checked below.
  const Quiete q = gesto([&] { w = forms::show(nome); }, "showing " + nome);
  if (!w || !w->isVisible()) muori("finestra non mostrata: " + nome);
  if (q.dipinti == 0) muori("finestra mostrata e non dipinta: " + nome);
  static QSet<QString> detti;  // the size is told once per window
  if (detti.contains(nome)) return w;
  detti.insert(nome);
  const QSize schermo = w->screen() ? w->screen()->size() : QSize();
  std::printf("(%s shown at %d x %d on a screen of %d x %d)\n", qPrintable(nome), w->width(), w->height(),
              schermo.width(), schermo.height());
  return w;
}

Quiete clicca(QWidget* finestra, const QString& pulsante) {
  auto* b = qobject_cast<QAbstractButton*>(forms::findControl(finestra, pulsante));
  // Built before the click, so recording the gesture needs nothing from the window after its
  // handler has run.
  const QString nome = (finestra ? finestra->objectName() : QString("?")) + "." + pulsante;
  if (!b) muori("nessun pulsante " + nome);
  if (!finestra->isVisible()) muori("un clic su " + nome + " di una finestra non mostrata");
  if (!b->isVisible() || !b->isEnabled()) muori("un clic su " + nome + ", nascosto o disabilitato");
  if (qEnvironmentVariableIsSet("BRIXO_VISTA_TRACCIA")) std::printf("  [click] %s\n", qPrintable(nome));
  return gesto([b] { b->click(); }, nome);
}

Quiete gesto(const std::function<void()>& g, const QString& nome) {
  // Made before `g` runs, so that events sent directly during the gesture, such as an immediate
  // repaint, are counted too.
  const Contatore c;
  if (qEnvironmentVariableIsSet("BRIXO_VISTA_TRACCIA")) std::printf("  [gesture]\n");
  g();
  Quiete q;
  q.passi = passiFinoAQuiete(c);
  q.eventi = c.eventi;
  q.dipinti = c.dipinti;
  q.dipintiGriglia = c.dipintiGriglia;
  QString chi = nome;
  if (chi.isEmpty()) {
    // Asked once the loop is idle, so a gesture that leaves another window active takes that
    // window's name.
    const QWidget* attiva = QApplication::activeWindow();
    chi = (attiva ? attiva->objectName() : QString("?")) + " gesture";
  }
  gestiFatti().push_back({chi, q.dipintiGriglia});
  if (qEnvironmentVariableIsSet("BRIXO_VISTA_TRACCIA"))
    std::printf("  [idle] %s: grid painted %d times\n", qPrintable(chi), q.dipintiGriglia);
  return q;
}

// Adds no record to the list and leaves `dipintiGriglia` at 0, so these events reach neither the
// printed table nor Dipinti.
Quiete finoAQuiete() {
  const Contatore c;
  Quiete q;
  q.passi = passiFinoAQuiete(c);
  q.eventi = c.eventi;
  q.dipinti = c.dipinti;
  return q;
}

TestiMostrati::TestiMostrati(QWidget* finestra) : area_(finestra->size()) {
  constexpr int kMargine = 3;  // the style's text margin in a view's cell, as near as it matters
  QList<QAbstractItemView*> viste = finestra->findChildren<QAbstractItemView*>();
  // findChildren() returns descendants only, so a window that is itself a view has to be added.
  if (auto* v = qobject_cast<QAbstractItemView*>(finestra)) viste.prepend(v);
  for (QAbstractItemView* v : viste) {
    if (!v->isVisible() || !v->model()) continue;
    const QAbstractItemModel* m = v->model();
    const QRect vista = v->viewport()->rect();
    // An empty model gives a last row of -1 and the loop below does not run.
    int primo = 0, ultimo = m->rowCount(v->rootIndex()) - 1;
    if (const auto* t = qobject_cast<const QTableView*>(v)) {  // only the rows on show
      primo = std::max(0, t->rowAt(vista.top()));
      // rowAt() gives -1 when the rows end above the bottom of the viewport; the model's last row
      // then stands.
      if (const int u = t->rowAt(vista.bottom()); u >= 0) ultimo = u;
    }
    for (int r = primo; r <= ultimo; ++r) {
      for (int c = 0; c < m->columnCount(v->rootIndex()); ++c) {
        const QModelIndex i = m->index(r, c, v->rootIndex());
        const QRect cella = v->visualRect(i);
        if (!cella.isValid() || !cella.intersects(vista)) continue;
        const QString testo = i.data(Qt::DisplayRole).toString();
        if (testo.isEmpty()) continue;
        const QVariant f = i.data(Qt::FontRole);
        const QFont font = f.isValid() ? f.value<QFont>() : v->font();
        const QFontMetrics fm(font);
        const int allineamento = i.data(Qt::TextAlignmentRole).toInt();
        int x = cella.left() + kMargine;
        // With a cell from x 100 to 179 and a text 30 wide, right alignment starts at 179 - 3 - 30
        // = 146, centred at 139 - 15 = 124, and anything else at 103. A model that gives no
        // alignment yields 0, hence left.
        if (allineamento & Qt::AlignRight) x = cella.right() - kMargine - fm.horizontalAdvance(testo);
        else if (allineamento & Qt::AlignHCenter) x = cella.center().x() - fm.horizontalAdvance(testo) / 2;
        // drawText() wants the baseline: for a cell at top 40 and 20 high, with a font 14 high and
        // an ascent of 11, it is 40 + 3 + 11 = 54. A static text is placed by its top left, so the
        // ascent is taken off again below, giving 43.
        const int y = cella.top() + (cella.height() - fm.height()) / 2 + fm.ascent();
        const QPoint base = v->viewport()->mapTo(finestra, QPoint(x, y));
        // Building the string from its characters makes a deep copy, so the text kept here does
        // not share the model's buffer.
        QStaticText glifi(QString(testo.constData(), testo.size()));
        glifi.setTextFormat(Qt::PlainText);
        glifi.setPerformanceHint(QStaticText::AggressiveCaching);
        // Lays the text out now, outside the timed draws, for the same font and the plain
        // transform they use.
        glifi.prepare(QTransform(), font);
        testi_.push_back({QString(testo.constData(), testo.size()), font, base, std::move(glifi),
                          QPointF(base.x(), base.y() - fm.ascent())});
      }
    }
  }
}

namespace {
// Draws into an image of the window's size and the backing store's format, white, black pen: one
// image for each way of drawing, kept from draw to draw.
template <typename Disegno>
void sullImmagine(const QSize& area, Disegno&& disegno) {
  // Each lambda has a type of its own, hence its own instance of this function and its own image.
  // The image is filled white only when its size changes, so repeated draws go over the earlier
  // ones and their time includes no clearing.
  static QImage immagine;
  if (immagine.size() != area) {
    immagine = QImage(area, QImage::Format_RGB32);
    immagine.fill(Qt::white);
  }
  QPainter p(&immagine);
  p.setPen(Qt::black);
  disegno(p);
}
}  // namespace

void TestiMostrati::disegna() const {
  sullImmagine(area_, [this](QPainter& p) {
    for (const Testo& t : testi_) {
      // The font is set only when it differs from the previous text's, which spares a change of
      // painter state for each cell of a uniform list.
      if (p.font() != t.font) p.setFont(t.font);
      p.drawText(t.base, t.testo);
    }
  });
}

void TestiMostrati::disegnaGlifi() const {
  sullImmagine(area_, [this](QPainter& p) {
    for (const Testo& t : testi_) {
      if (p.font() != t.font) p.setFont(t.font);  // a static text is drawn as laid out in the painter's font
      p.drawStaticText(t.alto, t.glifi);
    }
  });
}

Riga rigaDisegno(const QString& nome, QWidget* finestra, int runs, const Lettura& lettura) {
  const TestiMostrati mostrati(finestra);
  // The results follow the order of the functions passed, then come the bare read and the floor:
  // t[0] is drawText, t[1] the glyph runs, t[2] the read and t[3] the floor.
  const auto t = aTurni(runs, {[&] { mostrati.disegna(); }, [&] { mostrati.disegnaGlifi(); }}, lettura);
  Riga r{QString("%1: its %2 texts on show").arg(nome).arg(mostrati.quanti()), t[0], t[2], t[3]};
  r.glifi = t[1];
  r.minimo = t[3] + t[1];
  return r;
}

void conMinimo(Riga& vista, const Riga& disegno, double vuota) {
  // A negative figure means there is none. With no floor on `vista`, 12 ms on `disegno`, 3 ms of
  // glyphs and `vuota` at -1, the least is 12 + 3 + 0 = 15 ms; the clamps below keep a missing
  // part from lowering the sum.
  const double pavimento = vista.pavimento >= 0 ? vista.pavimento : disegno.pavimento;
  vista.glifi = disegno.glifi;
  vista.vuota = vuota;
  vista.minimo = std::max(0.0, pavimento) + std::max(0.0, disegno.glifi) + std::max(0.0, vuota);
}

}  // namespace pavimento
