#pragma once
// A window timed as its user sees it: shown as the program shows it, the real button clicked,
// and everything that follows run until the event loop is idle, the window painted.
//
//   pavimento::Applicazione app(argc, argv);        // the offscreen platform, a desktop screen
//   QWidget* w = pavimento::mostra("movBan");       // forms::show, then idle
//   forms::setControlText(w, "numero", "");
//   const auto t = pavimento::aTurni(runs, {[&] { pavimento::clicca(w, "cmRinu"); }}, lettura);
//   pavimento::tabella("...", {pavimento::rigaVista("movBan \"Aggiorna\"", t[0], t[1], t[2])});
//
// The window. Benchmarks run on Qt's offscreen platform, whose screen is 800 x 800 unless told
// otherwise; windows of this program size themselves to the work area on a screen wider than
// 1,024 pixels, so on that screen they would show smaller, with fewer rows to paint, than on a
// user's desktop. Applicazione gives the platform one screen of 1,920 x 1,080 at 96 dpi (a
// full-HD desktop), and mostra() shows a window through the form registry as the program
// does: placed on its opener, cut to the work area, sized by its own code as it shows.
//
// The click. clicca() finds the button by its control name (forms::findControl, without regard
// to case) and calls QAbstractButton::click(), as the tests click: the window's own handler
// runs with whatever progress it shows (its labels, bars and event runs), as the user has it.
// The button must be visible and enabled, and its window shown: a user clicks nothing else.
// gesto() does the same for what is not a button (a key typed, a cell clicked, a window opened
// by its opener): the gesture runs, then the events after it, the same way.
//
// Idle. After the gesture the event loop is run in passes, each pass
//   1. sending the deferred deletes (deleteLater() of the gesture; a benchmark's main has no
//      running loop, so without this they would wait for one that never comes),
//   2. QCoreApplication::processEvents(QEventLoop::AllEvents): the posted events (queued calls
//      and single shots, layout requests, the update requests that paint), the window system's
//      events (expose, activation, resize, which the offscreen platform queues as a real one
//      does) and the timers that are due;
// until two passes in a row deliver no event at all to any object (counted by an event filter
// on the application, which sees every event delivered in this thread, sent or posted). One
// pass looks at every source once and an event posted while it runs is delivered by the next
// one, which then counts; the second empty pass is a margin for an event another thread posts
// just after a pass has looked (a transfer's progress), and costs microseconds. A timer due
// later (a clock, a blink) is not waited for: what it does is not what the click made the user
// wait for.
//
// The paint. Every change a widget shows (update()) marks it dirty and posts one update request
// to its window; that request, sent in pass 2, paints every dirty widget into the window's
// backing store (the offscreen platform's raster image, drawn by the same paint code as on a
// desktop) and flushes it. An update request posted by a paint is delivered in the next pass,
// so idle means: no paint pending. A paint done at once (repaint()) is a paint event sent inside
// the gesture and counted as well. mostra() ends the program when the window it shows is not
// painted (a platform that never exposes its windows would time no paint at all); a gesture that
// changes nothing on show (a filter that keeps every row as it was) paints nothing, rightly.
//
// The grid's paints. Each gesture counts the paint events every item view's viewport gets after
// it until idle (a grid painted once, then again once its columns were fitted or its scroll bar
// shown, counts 2): a click the user waits for shows its rows in one paint. Dipinti, made before
// a benchmark's clicks, gives the most any one grid got after any one of them; at its end the
// program prints a table of every gesture by its name (the window and the button clicked), with
// the least and the most paints any one grid got after one of them.
//
// What a gesture painted. With BRIXO_VISTA_TRACCIA set, every click and gesture is printed, and
// after it each pass of the loop, each update request, each paint event (the widget and the
// bounding rectangle of the area asked), each layout request, each move and each resize, and at
// idle the grid's paints: a window repainted where only its grid changed, or laid out again by a caption that
// changed its size, shows there.
#include <QApplication>
#include <QFont>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QStaticText>
#include <QString>
#include <functional>
#include <vector>

#include "bench/engine/Pavimento.h"

class QWidget;

namespace pavimento {

// The benchmark's application on the offscreen platform with a desktop's screen (above); on any
// other platform asked for by QT_QPA_PLATFORM (a screenshot under X), that platform as it is.
// At its end it prints the table of the grids' paints after each gesture (above).
class Applicazione : public QApplication {
 public:
  Applicazione(int& argc, char** argv);
  ~Applicazione() override;
};

// What the events after a gesture were: the passes of the loop, the events delivered (those of
// the gesture itself included), the paint events among them and the most of them that went to
// any one item view's viewport.
struct Quiete {
  int passi = 0;
  long eventi = 0;
  long dipinti = 0;
  int dipintiGriglia = 0;
};

// The grids' paints of the gestures made from its making on (of the clicks on `finestra` only,
// when given): the most paint events any one item view's viewport got after any one of them, -1
// when there was none.
class Dipinti {
 public:
  explicit Dipinti(const QWidget* finestra = nullptr);
  int piu() const;
  int gesti() const;

 private:
  bool conta(size_t k) const;
  size_t da_;
  QString prefisso_;
};

// Shows the window registered as `nome` as the program shows it (forms::show) and runs the
// events after it until idle; prints the size it shows at (the first time). Ends the program when no such window
// is registered.
QWidget* mostra(const QString& nome);
// Clicks the button `pulsante` of the shown window `finestra`, then runs the events until idle.
Quiete clicca(QWidget* finestra, const QString& pulsante);
// Runs `g` (a user's gesture on a shown window), then the events until idle; `nome` names it in
// the table of the grids' paints (by default the active window's name).
Quiete gesto(const std::function<void()>& g, const QString& nome = {});
// Runs the events until idle, counting from now.
Quiete finoAQuiete();

// The floor of a list's paint: the texts a window's lists show (every visible cell of every item
// view shown in it, each with its font and its place), drawn bare. disegna() draws each text
// with QPainter::drawText from its baseline into an image of the window's size, with nothing
// else: no background, no grid lines, no style, no layout of the text (its width, for a text
// aligned right or centred, is measured here, not timed). Qt shapes each text again at every
// draw, as it does in a paint: what it keeps between draws, its rasterised glyphs, it keeps for
// the window too. disegnaGlifi() draws the same texts at the same places from their glyph runs,
// shaped once beforehand (a QStaticText of each, laid out in its font when taken, as a window
// that keeps its texts' layouts would keep them): the glyphs placed, nothing shaped at the draw.
// Taken once the gesture has shown its rows, they time what drawing those same texts costs at
// the least, beside the window's own paint; the glyph runs are the least's drawing, which the
// window's least adds to the floor of its reads (conMinimo, below).
class TestiMostrati {
 public:
  explicit TestiMostrati(QWidget* finestra);
  void disegna() const;
  void disegnaGlifi() const;
  int quanti() const { return int(testi_.size()); }

 private:
  struct Testo {
    QString testo;
    QFont font;
    QPoint base;  // where its baseline begins, in the window
    QStaticText glifi;  // shaped once, in its font
    QPointF alto;       // where its layout's top left is, in the window
  };
  std::vector<Testo> testi_;
  QSize area_;
};

// The line of `nome` in a table of such draws: the texts `finestra` shows now (once its gesture
// has run) drawn bare with drawText (its Brixo figure) and from their glyph runs (the least's
// drawing, `glifi`), in turns with the bare read and the floor of `lettura`, its window's reads;
// its least is that floor plus that drawing.
Riga rigaDisegno(const QString& nome, QWidget* finestra, int runs, const Lettura& lettura);
// Gives the line as seen `vista` its least, what the window cannot go below: the floor of its
// reads (its own floor, or the drawing line's when it has none), plus its texts drawn from their
// glyph runs (`disegno`, the line rigaDisegno gave for the same window after the same gesture),
// plus, for a window its user opens, the window opened with no rows (`vuota` ms; none below 0).
// The parts beyond the floor go beside it in columns of their own.
void conMinimo(Riga& vista, const Riga& disegno, double vuota = -1);
// The note under a table of such lines: what its columns hold.
inline constexpr const char* kNotaDisegno =
    "Here Brixo ms is the texts on show drawn bare (QPainter::drawText of each, nothing else) and least's glyphs ms "
    "the same texts drawn from their glyph runs, shaped once beforehand (QPainter::drawStaticText), taken in turns "
    "with the bare read and the floor of the window's reads. A window's least is what it cannot go below: the floor "
    "of its reads plus its texts drawn from their glyph runs, plus, for a window its user opens, the window opened "
    "with no rows (least's empty ms); as seen ÷ least in the windows' table divides by that sum.";
// What follows it in a table that also times the window opened with no rows.
inline constexpr const char* kNotaVuota =
    " For the window opened with no rows, Brixo ms is that opening, beside the floor of the reads of the rows it "
    "shows otherwise; it is the least's empty opening.";

}  // namespace pavimento
