#include "platform/forms/Kit.h"
#include "platform/forms/Tasti.h"

#include <QDateEdit>
#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QAbstractButton>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QBoxLayout>
#include <QFormLayout>
#include <QApplication>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QLabel>
#include <QMainWindow>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QToolTip>
#include <QHelpEvent>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <vector>

#include "platform/db/Db.h"
#include "platform/forms/DateBox.h"
#include "platform/forms/Entry.h"
#include "platform/grid/FlexGrid.h"
#include "platform/screen/Screen.h"

namespace forms {
namespace {

std::function<QString()>& officeName() {
  static std::function<QString()> f;
  return f;
}

// The property of a window whose activation member ran at its showing and whose activation
// has not come yet since: that activation is the one the showing brings.
const char* const kAttivatoAlMostra = "forms_attivatoAlMostra";

// Runs a member when the watched window receives one kind of event. A window given its member
// both at its showing and at its activation has it run once when it is shown: the activation
// that follows the showing, with no other window active in between, runs nothing more.
class OnEvent : public QObject {
 public:
  OnEvent(QWidget* form, QEvent::Type type, std::function<void()> member)
      : QObject(form), type_(type), member_(std::move(member)) {
    setObjectName(type == QEvent::Show ? "forms_onShown" : "forms_onActivated");
    form->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched != parent()) return false;
    if (type_ == QEvent::WindowActivate && e->type() == QEvent::WindowDeactivate)
      watched->setProperty(kAttivatoAlMostra, QVariant());
    if (e->type() != type_ || (type_ == QEvent::Show && e->spontaneous())) return false;
    if (type_ == QEvent::WindowActivate && watched->property(kAttivatoAlMostra).toBool()) {
      watched->setProperty(kAttivatoAlMostra, QVariant());
      return false;
    }
    if (type_ == QEvent::Show && watched->findChild<QObject*>("forms_onActivated", Qt::FindDirectChildrenOnly))
      watched->setProperty(kAttivatoAlMostra, true);
    const auto member = member_;  // the member may close and destroy the window
    member();
    return false;
  }

 private:
  QEvent::Type type_;
  std::function<void()> member_;
};

// The object name of the exit filter, by which the registry knows a window has its own exit.
const char* const kExitFilter = "forms_exitThrough";

bool isEscape(QEvent* e) {
  return e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape &&
         static_cast<QKeyEvent*>(e)->modifiers() == Qt::NoModifier;
}

class ExitThrough : public QObject {
 public:
  ExitThrough(QWidget* form, std::function<void()> exit, bool escape)
      : QObject(form), form_(form), exit_(std::move(exit)), escape_(escape) {
    setObjectName(kExitFilter);
    form->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched != form_ || inExit_) return false;
    const bool closeBox = e->type() == QEvent::Close && e->spontaneous();
    const bool escape = escape_ && isEscape(e);
    if (!closeBox && !escape) return false;
    e->ignore();
    // The exit may unload the window: it runs once this event is over.
    QMetaObject::invokeMethod(
        this,
        [this] {
          inExit_ = true;
          setClosing(form_, true);  // no leave-the-box check runs while the window goes
          QPointer<QObject> alive(this);
          const auto exit = exit_;  // the exit may unload the window, and this with it
          exit();
          if (!alive) return;
          inExit_ = false;
          setClosing(form_, false);
        },
        Qt::QueuedConnection);
    return true;
  }

 private:
  QWidget* form_;
  std::function<void()> exit_;
  bool escape_;
  bool inExit_ = false;
};

// Escape on a window without an exit of its own: the window closes, as by its close box.
class EscapeCloses : public QObject {
 public:
  explicit EscapeCloses(QWidget* form) : QObject(form), form_(form) { form->installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched != form_ || !isEscape(e)) return false;
    QMetaObject::invokeMethod(
        form_,
        [f = form_] {
          setClosing(f, true);
          f->close();  // its deletion, if any, is deferred
          setClosing(f, false);
        },
        Qt::QueuedConnection);
    return true;
  }

 private:
  QWidget* form_;
};

// The mark of a window whose content now lies in a scroll area.
const char* const kScrolled = "forms_scrolled";
void markScrolled(QWidget* window) { (new QObject(window))->setObjectName(kScrolled); }

QScrollArea* scrollArea(QWidget* parent, QWidget* content) {
  auto* area = new QScrollArea(parent);
  area->setObjectName("qt_scrollarea_contenuto");
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  area->setWidget(content);
  return area;
}

// Puts the window's content into a scroll area: the central widget of a main window, or the
// items of a window's top-level box layout (child layouts and widgets keep their objects and
// names; bands floating over the window stay where they are).
void scrollContent(QWidget* window) {
  if (auto* main = qobject_cast<QMainWindow*>(window)) {
    QWidget* central = main->takeCentralWidget();
    if (!central) return;
    main->setCentralWidget(scrollArea(main, central));
    markScrolled(window);
    return;
  }
  auto* box = qobject_cast<QBoxLayout*>(window->layout());
  if (!box) return;
  // Which of the laid-out widgets were hidden: moving a widget hides it.
  std::vector<std::pair<QPointer<QWidget>, bool>> nascosti;
  const std::function<void(QLayout*)> raccogli = [&](QLayout* l) {
    for (int i = 0; i < l->count(); ++i) {
      QLayoutItem* item = l->itemAt(i);
      if (QWidget* w = item->widget()) nascosti.emplace_back(w, w->isHidden());
      else if (item->layout()) raccogli(item->layout());
    }
  };
  raccogli(box);
  auto* content = new QWidget;
  content->setObjectName("qt_contenuto");
  auto* inner = new QBoxLayout(box->direction(), content);
  inner->setContentsMargins(box->contentsMargins());
  inner->setSpacing(box->spacing());
  QWidget* menuBar = box->menuBar();
  std::vector<std::pair<QLayoutItem*, int>> voci;  // item, stretch
  while (box->count() > 0) {
    const int stretch = box->stretch(0);
    voci.emplace_back(box->takeAt(0), stretch);
  }
  for (const auto& [item, stretch] : voci) {
    if (QWidget* w = item->widget()) {
      inner->addWidget(w, stretch, item->alignment());
      delete item;
    } else if (QLayout* l = item->layout()) {
      l->setParent(nullptr);
      inner->addLayout(l, stretch);  // its widgets follow it to the content
    } else {
      inner->addItem(item);  // a spacing or a stretch
    }
  }
  for (const auto& [w, hidden] : nascosti)
    if (w) {
      if (w->parentWidget() != content) w->setParent(content);
      w->setHidden(hidden);
    }
  delete box;
  auto* outer = new QVBoxLayout(window);
  outer->setContentsMargins(0, 0, 0, 0);
  if (menuBar) outer->setMenuBar(menuBar);
  outer->addWidget(scrollArea(window, content));
  markScrolled(window);
}

class FloatOver : public QObject {
 public:
  explicit FloatOver(QWidget* band) : QObject(band), band_(band) {
    band->setAutoFillBackground(true);  // it hides what it covers
    band->parentWidget()->installEventFilter(this);
    band->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* e) override {
    const bool parentResized = watched == band_->parentWidget() && e->type() == QEvent::Resize;
    const bool shown = watched == band_ && e->type() == QEvent::Show;
    if (parentResized || shown) place();
    return false;
  }
  void place() {
    QWidget* p = band_->parentWidget();
    const int margin = 6;
    const int h = band_->sizeHint().height();
    band_->setGeometry(margin, p->height() - h - margin, p->width() - 2 * margin, h);
    band_->raise();
  }

 private:
  QWidget* band_;
};

// A label whose text is cut to its width rather than widening it.
class CampoTesto : public QLabel {
 public:
  using QLabel::QLabel;
  QSize sizeHint() const override { return larghezzaMinima(QLabel::sizeHint()); }
  QSize minimumSizeHint() const override { return larghezzaMinima(QLabel::minimumSizeHint()); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    drawFrame(&p);
    const QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&p, r, QStyle::visualAlignment(layoutDirection(), alignment()), palette(), isEnabled(),
                          fontMetrics().elidedText(text(), Qt::ElideRight, r.width()), foregroundRole());
  }
  bool event(QEvent* e) override {
    if (e->type() == QEvent::ToolTip && toolTip().isEmpty()) {
      const QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
      if (fontMetrics().horizontalAdvance(text()) > r.width())
        QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), text(), this);
      else
        QToolTip::hideText();
      return true;
    }
    return QLabel::event(e);
  }

 private:
  QSize larghezzaMinima(QSize s) const {
    s.setWidth(2 * frameWidth() + 2 * margin() + fontMetrics().horizontalAdvance(QStringLiteral("…")) + 4);
    return s;
  }
};

// Where a progress label goes in its window's layout: sized by the layout alone (a new text of
// the label changes none of its hints), with the label inside at its own size, fixed, so that
// a new text lays out nothing (a widget of fixed size tells no layout of its changes).
class PostoAvanzamento : public QWidget {
 public:
  PostoAvanzamento(QWidget* parent, const QString& widest) : QWidget(parent), widest_(widest) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  }
  void tieni(QLabel* label) {
    label_ = label;
    label->installEventFilter(this);
  }
  QSize sizeHint() const override { return {larghezza(widest_), altezza()}; }
  QSize minimumSizeHint() const override { return {larghezza(QStringLiteral("…")), altezza()}; }

 protected:
  void resizeEvent(QResizeEvent*) override {
    if (label_) label_->setFixedSize(size());
  }
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::ShowToParent:
        show();
        break;
      case QEvent::HideToParent:
        hide();
        break;
      case QEvent::FontChange:
      case QEvent::StyleChange:
        updateGeometry();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  int bordi() const { return 2 * label_->frameWidth() + 2 * label_->margin(); }
  int larghezza(const QString& testo) const {
    const QMargins m = label_->contentsMargins();
    return label_->fontMetrics().horizontalAdvance(testo) + bordi() + m.left() + m.right() + 4;
  }
  int altezza() const {
    const QMargins m = label_->contentsMargins();
    return label_->fontMetrics().height() + bordi() + m.top() + m.bottom();
  }
  QString widest_;
  QLabel* label_ = nullptr;
};

}  // namespace

QLabel* makeTextField(QWidget* parent, const QString& name) { return make<CampoTesto>(parent, name); }

Avanzamento::Avanzamento(std::initializer_list<QWidget*> mostrati, std::function<void()> allaComparsa)
    : mostrati_(mostrati.begin(), mostrati.end()) {
  quando_ = std::make_unique<db::WhenWorkLasts>([this, allaComparsa = std::move(allaComparsa)] {
    mostrato_ = true;
    if (allaComparsa) allaComparsa();
    for (QWidget* w : mostrati_)
      if (w) w->show();
    // A paint at once paints whatever is due in its window: one for each window.
    std::vector<QWidget*> finestre;
    for (QWidget* w : mostrati_) {
      if (!w || std::find(finestre.begin(), finestre.end(), w->window()) != finestre.end()) continue;
      finestre.push_back(w->window());
      w->repaint();
    }
  });
}

Avanzamento::~Avanzamento() { fine(); }

bool Avanzamento::mostrato() const { return mostrato_; }

void Avanzamento::fine() {
  quando_.reset();
  if (!mostrato_) return;
  mostrato_ = false;
  for (QWidget* w : mostrati_)
    if (w) w->hide();
}

bool paintAtPace(QWidget* painted, const std::function<void()>& show) {
  if (!db::eventsDue()) return false;
  show();
  if (painted) painted->repaint();
  return true;
}

namespace {
// Holds a button at the size of the widest of its captions, measured again whenever its font or
// style changes (a window scaled to its screen sets its fonts after building its controls).
class TieniMisura : public QObject {
 public:
  TieniMisura(QAbstractButton* button, const QStringList& texts) : QObject(button), button_(button), texts_(texts) {
    misura();
    button->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange || e->type() == QEvent::Polish) misura();
    return false;
  }

 private:
  void misura() {
    const QSignalBlocker muto(button_);
    const QString shown = button_->text();
    button_->setMinimumSize(0, 0);
    button_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QSize size = button_->sizeHint();
    for (const QString& t : texts_) {
      button_->setText(t);
      size = size.expandedTo(button_->sizeHint());
    }
    button_->setText(shown);
    button_->setFixedSize(size);
  }
  QAbstractButton* button_;
  QStringList texts_;
};
}  // namespace

void holdSizeForTexts(QAbstractButton* button, const QStringList& texts) { new TieniMisura(button, texts); }

QLabel* makeProgressLabel(QWidget* parent, const QString& name, const QString& widest) {
  auto* posto = new PostoAvanzamento(parent, widest);
  auto* label = make<CampoTesto>(posto, name);
  posto->tieni(label);
  label->setFixedSize(posto->sizeHint());
  return label;
}

void setOfficeName(std::function<QString()> source) { officeName() = std::move(source); }

QMargins frameMargins(const QWidget* window) {
  const QRect outer = window->frameGeometry(), inner = window->geometry();
  if (outer != inner)
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
  // Not known yet: what a window manager's title bar and borders usually take, on a desktop.
  const QString piattaforma = QGuiApplication::platformName();
  return piattaforma == "xcb" || piattaforma.startsWith("wayland") ? QMargins(4, 30, 4, 4) : QMargins();
}

QString caption(const QString& separator, const QString& title) {
  return "BRIXO -- " + (officeName() ? officeName()() : QString()) + separator + title;
}

void onShown(QWidget* form, std::function<void()> member) { new OnEvent(form, QEvent::Show, std::move(member)); }

void onActivated(QWidget* form, std::function<void()> member) {
  new OnEvent(form, QEvent::WindowActivate, std::move(member));
}

void exitThrough(QWidget* form, std::function<void()> exit, bool escapeToo) {
  new ExitThrough(form, std::move(exit), escapeToo);
}

void escapeLeaves(QWidget* form) {
  if (!form->findChild<QObject*>(kExitFilter, Qt::FindDirectChildrenOnly)) new EscapeCloses(form);
}

void floatOver(QWidget* band) {
  if (!band || !band->parentWidget()) return;
  auto* f = new FloatOver(band);
  if (band->isVisible()) f->place();
}

QDateEdit* makeDateBox(QWidget* parent, const QString& name) { return make<DateBox>(parent, name); }

QDateEdit* makeOptionalDateBox(QWidget* parent, const QString& name, std::function<QDate()> oggi) {
  auto* d = make<DateBox>(parent, name);
  d->setOptional(std::move(oggi));
  return d;
}

QTimeEdit* makeTimeBox(QWidget* parent, const QString& name) { return make<TimeBox>(parent, name); }

QDate dateOf(const QDateEdit* box) {
  const auto* d = qobject_cast<const DateBox*>(box);
  return d ? d->dateOrEmpty() : box->date();
}

void setDateOrEmpty(QDateEdit* box, const QDate& date) {
  if (date.isValid()) box->setDate(date);
  else if (auto* d = qobject_cast<DateBox*>(box)) d->setEmpty();
}

SelezioneUltimiData makeSelezioneUltimiData(QWidget* parent, const QString& captionDa, const QString& captionA,
                                            Cifre numero) {
  SelezioneUltimiData s;
  s.frame = make<QGroupBox>(parent, "Frame2", "Selezione");
  auto* sel = new QGridLayout(s.frame);
  s.sele1 = make<QRadioButton>(s.frame, "sele_1", "Ultimi");
  s.sele2 = make<QRadioButton>(s.frame, "sele_2", "Data");
  sel->addWidget(s.sele1, 0, 0);
  sel->addWidget(s.sele2, 0, 1);
  s.lbnu = make<QLabel>(s.frame, "lbnu", "n°");
  s.numero = makeNumberBox(s.frame, "numero", numero);
  s.numero->setMaximumWidth(60);
  sel->addWidget(s.lbnu, 1, 0);
  sel->addWidget(s.numero, 1, 1);
  s.lbda = make<QLabel>(s.frame, "lbda", captionDa);
  s.dtpDataDA = makeDateBox(s.frame, "dtpDataDA");
  s.lba = make<QLabel>(s.frame, "lba", captionA);
  s.dtpDataA = makeDateBox(s.frame, "dtpDataA");
  sel->addWidget(s.lbda, 2, 0);
  sel->addWidget(s.dtpDataDA, 2, 1);
  sel->addWidget(s.lba, 3, 0);
  sel->addWidget(s.dtpDataA, 3, 1);
  return s;
}

QWidget* makeSpinner(QWidget* parent, const QString& name) {
  auto* w = make<QWidget>(parent, name);
  auto* frecce = new QVBoxLayout(w);
  frecce->setContentsMargins(0, 0, 0, 0);
  frecce->setSpacing(0);
  for (auto [verso, freccia] : {std::pair{"_Up", Qt::UpArrow}, {"_Down", Qt::DownArrow}}) {
    auto* b = make<QToolButton>(w, name + verso);
    b->setArrowType(freccia);
    b->setFixedSize(18, 12);
    frecce->addWidget(b);
  }
  return w;
}

QGroupBox* makeModi(QWidget* parent, QRadioButton* (&inmod)[3], std::function<void(int)> click) {
  auto* frame = make<QGroupBox>(parent, "Frame2");
  auto* modi = new QVBoxLayout(frame);
  inmod[1] = make<QRadioButton>(frame, "inmod_1", "Inserimento");
  inmod[2] = make<QRadioButton>(frame, "inmod_2", "Modifica");
  inmod[2]->setChecked(true);
  setCaptionRed(inmod[1], true);
  for (int i : {1, 2}) {
    modi->addWidget(inmod[i]);
    QObject::connect(inmod[i], &QRadioButton::clicked, frame, [click, i] { click(i); });
  }
  return frame;
}

void svuotaGriglia(grid::FlexGrid* g) {
  g->setRows(2);
  if (g->TextMatrix(1, 0).isEmpty()) return;
  for (int c = 0; c < g->Cols(); ++c) g->setTextMatrix(1, c, QString());
}

int codiceTasto(const QKeyEvent* tasto) {
  if (tasto->key() == Qt::Key_Backspace) return 8;
  const QString t = tasto->text();
  if (!t.isEmpty() && t[0].unicode() >= 32 && t[0].unicode() != 127) return t[0].unicode();
  return -1;
}

QString testoDigitato(const QString& cella, int keyAscii) {
  if (keyAscii == 92) return QString();
  if (keyAscii == 8) return cella.left(std::max<qsizetype>(0, cella.size() - 1));
  return cella + QChar(keyAscii);
}

QFrame* makeWaitBand(QWidget* parent) {
  auto* band = make<QFrame>(parent, "fraAttendi");
  band->setFrameShape(QFrame::Box);
  auto* layout = new QVBoxLayout(band);
  auto* label = make<QLabel>(band, "lbAttendi", "Attendere prego");
  label->setAlignment(Qt::AlignCenter);
  layout->addWidget(label);
  floatOver(band);
  band->hide();
  return band;
}

void sizeToWorkArea(QWidget* window, int percent, bool centre) {
  const QRect area = screen::workArea();
  if (!window || area.isEmpty()) return;
  // The window's frame is part of what must fit.
  const QMargins f = frameMargins(window);
  const QSize size((area.width() - f.left() - f.right()) * percent / 100,
                   (area.height() - f.top() - f.bottom()) * percent / 100);
  window->resize(size);
  if (centre)
    window->move(area.x() + (area.width() - size.width() - f.left() - f.right()) / 2,
                 area.y() + (area.height() - size.height() - f.top() - f.bottom()) / 2);
}

void placeOnOpener(QWidget* window) {
  const QRect area = screen::workArea();
  if (!window || !window->isWindow() || window->isVisible() || area.isEmpty()) return;
  if (window->testAttribute(Qt::WA_Moved)) return;  // its code has placed it
  if (!window->testAttribute(Qt::WA_Resized)) window->adjustSize();  // the size it will show with
  QWidget* opener = QApplication::activeModalWidget();
  if (!opener || opener == window) opener = QApplication::activeWindow();
  if (opener == window || (opener && !opener->isVisible())) opener = nullptr;
  const QRect sopra = opener ? opener->frameGeometry() : area;
  const QSize esterno = window->size().grownBy(frameMargins(window));
  QPoint p(sopra.center().x() - esterno.width() / 2, sopra.center().y() - esterno.height() / 2);
  p.setX(std::max(area.x(), std::min(p.x(), area.x() + area.width() - esterno.width())));
  p.setY(std::max(area.y(), std::min(p.y(), area.y() + area.height() - esterno.height())));
  window->move(p);
}

namespace {
// The room a title needs, as an empty item of the window's layout.
class TitleRoom : public QSpacerItem {
 public:
  explicit TitleRoom(int width) : QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed) {}
};

// The room kept in the window's layout: an item `width` wide where the items lie one under the
// other (a vertical box, a grid, a form); beside them in a horizontal box, as wide as the items
// leave short of `width`. False for a layout of another kind.
bool keepRoomInLayout(QLayout* layout, int width) {
  auto* box = qobject_cast<QBoxLayout*>(layout);
  const bool accanto =
      box && box->direction() != QBoxLayout::TopToBottom && box->direction() != QBoxLayout::BottomToTop;
  TitleRoom* room = nullptr;
  for (int i = 0; i < layout->count() && !room; ++i) room = dynamic_cast<TitleRoom*>(layout->itemAt(i));
  if (accanto) {
    const int resto = layout->minimumSize().width() - (room ? room->minimumSize().width() : 0);
    width = std::max(0, width - resto);
  }
  if (room) {
    room->changeSize(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout->invalidate();
  } else if (box) {
    box->addItem(new TitleRoom(width));
  } else if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
    grid->addItem(new TitleRoom(width), grid->rowCount(), 0, 1, std::max(1, grid->columnCount()));
  } else if (auto* form = qobject_cast<QFormLayout*>(layout)) {
    form->addItem(new TitleRoom(width));
  } else {
    return false;
  }
  return true;
}
}  // namespace

void wideEnoughForTitle(QWidget* window) {
  // Title bars usually draw their text in a bold face of the desktop's font; the icon, the
  // three buttons and the paddings take about 160 pixels beside it.
  QFont f = window->font();
  f.setBold(true);
  const int serve = QFontMetrics(f).horizontalAdvance(window->windowTitle()) + 160;
  if (window->minimumWidth() >= serve) return;
  // A window of a fixed width (its code set it) is let grow to the title's.
  const bool fissa = window->minimumWidth() > 0 && window->minimumWidth() == window->maximumWidth();
  if (window->maximumWidth() < serve) window->setMaximumWidth(serve);
  // A window's own least width would stand in place of its layout's, which then no longer keeps
  // its content whole: the layout gets the room instead, as an empty item that wide.
  QLayout* layout = window->layout();
  if (!fissa && layout) {
    const QMargins m = layout->contentsMargins();
    if (keepRoomInLayout(layout, serve - m.left() - m.right())) layout->activate();
    return;  // a layout of another kind keeps its own least width
  }
  window->setMinimumWidth(serve);
}

namespace {
constexpr const char* kTitleWatch = "brixo_titolo_intero";

class TitleWatch : public QObject {
 public:
  explicit TitleWatch(QWidget* window) : QObject(window) {
    setObjectName(kTitleWatch);
    window->installEventFilter(this);
  }
  // Again as it shows: a layout made only then (an input dialog's) gets the room too.
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::WindowTitleChange || e->type() == QEvent::Show)
      if (auto* w = qobject_cast<QWidget*>(watched); w && w->isWindow()) wideEnoughForTitle(w);
    return false;
  }
};
}  // namespace

void keepTitleWhole(QWidget* window) {
  if (!window) return;
  wideEnoughForTitle(window);
  if (!window->findChild<QObject*>(kTitleWatch, Qt::FindDirectChildrenOnly)) new TitleWatch(window);
}

void fitToWorkArea(QWidget* window) {
  const QRect area = screen::workArea();
  if (!window || !window->isWindow() || area.isEmpty()) return;
  if (window->isMaximized() || window->isFullScreen() || window->isMinimized()) return;
  const QMargins f = frameMargins(window);
  const QSize room(area.width() - f.left() - f.right(), area.height() - f.top() - f.bottom());
  if (room.width() <= 0 || room.height() <= 0) return;
  const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
  const bool scorre = window->findChild<QObject*>(kScrolled, Qt::FindDirectChildrenOnly) != nullptr;
  if ((least.height() > room.height() || least.width() > room.width()) && !scorre) scrollContent(window);
  // The window's own least size may not keep it larger than the room.
  window->setMinimumSize(window->minimumSize().boundedTo(room));
  const QSize size = window->size().boundedTo(room);
  if (size != window->size()) window->resize(size);
  // Its frame inside the area.
  const QRect outer(window->pos(), size.grownBy(f));
  const int x = std::max(area.x(), std::min(outer.x(), area.x() + area.width() - outer.width()));
  const int y = std::max(area.y(), std::min(outer.y(), area.y() + area.height() - outer.height()));
  if (QPoint(x, y) != window->pos()) window->move(x, y);
}

}  // namespace forms
