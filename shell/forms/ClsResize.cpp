/*
 * Scales a form and its controls together. cattura() records the form's size and each named
 * control's geometry and font, in twips; ResizeControls() later multiplies those records by the
 * ratio between present and recorded size. SizeFormToScreen() fits the form to a percentage of the
 * screen's work area and then calls ResizeControls(). setSourceForm() must come first, since
 * without a form these methods do nothing useful.
 */
#include "shell/ClsResize.h"

#include <QFrame>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <cmath>

#include "platform/forms/Kit.h"
#include "platform/screen/Screen.h"
#include "shell/State.h"

namespace shell {
namespace {

constexpr double kTwips = screen::kTwipsPerPixel;

// Searches nested layouts too, because a widget in an inner layout still has the outer widget as
// its parent.
bool inLayout(const QLayout* layout, const QWidget* w) {
  if (!layout) return false;
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem* item = layout->itemAt(i);
    if (item->widget() == w) return true;
    if (item->layout() && inLayout(item->layout(), w)) return true;
  }
  return false;
}

bool eLinea(const QWidget* w) {
  const auto* f = qobject_cast<const QFrame*>(w);
  return f && (f->frameShape() == QFrame::HLine || f->frameShape() == QFrame::VLine);
}

int pixel(double twips) { return static_cast<int>(std::lround(twips / kTwips)); }

}  // namespace

void ClsResize::setSourceForm(QWidget* New_SourceForm) { form_ = New_SourceForm; }

void ClsResize::ReInitialise() { cattura(); }

void ClsResize::cattura() {
  tabella_.clear();
  if (!form_) return;
  larghezza_ = std::lround(form_->width() * kTwips);
  altezza_ = std::lround(form_->height() * kTwips);
  const bool attivita = state().formChiamante == "attivita";
  for (QWidget* w : form_->findChildren<QWidget*>()) {
    if (w->objectName().isEmpty() || w->objectName().startsWith("qt_")) continue;
    if (qobject_cast<QMenuBar*>(w) || qobject_cast<QMenu*>(w)) continue;
    Record r;
    r.control = w;
    r.inLayout = w->parentWidget() && inLayout(w->parentWidget()->layout(), w);
    const QRect g = w->geometry();
    // A line keeps its two end points where other controls keep position and size, so v[2] and
    // v[3] mean different things; ResizeControls() splits on r.linea in the same way.
    if (eLinea(w)) {
      r.linea = true;
      r.v[0] = g.x() * kTwips;
      r.v[1] = g.y() * kTwips;
      r.v[2] = (g.x() + g.width()) * kTwips;
      r.v[3] = (g.y() + g.height()) * kTwips;
    } else {
      double left = g.x() * kTwips;
      // Controls parked at negative places are kept in view, except by the activities view.
      if (left < 0 && !attivita) left += 75000;
      r.v[0] = left;
      r.v[1] = g.y() * kTwips;
      r.v[2] = g.width() * kTwips;
      r.v[3] = g.height() * kTwips;
      // Qt gives -1 for a font sized in pixels; it is stored as 0, and ResizeControls() then
      // leaves that font alone.
      const double points = w->font().pointSizeF();
      r.font = points > 0 ? points : 0;
    }
    tabella_.push_back(r);
  }
  daCatturare_ = false;
}

ClsResize::Misure ClsResize::misure(long destra, long basso, int percent, bool centered) {
  Misure m;
  // At 80 percent and centered, width is 0.8 of the extent and left is half of the remaining 0.2,
  // that is 0.1.
  m.height = static_cast<long>(std::floor(basso * kTwips * (percent / 100.0)));
  m.width = static_cast<long>(std::floor(destra * kTwips * (percent / 100.0)));
  if (centered) {
    m.top = (std::lround(basso * kTwips) - m.height) / 2;
    m.left = (std::lround(destra * kTwips) - m.width) / 2;
  }
  return m;
}

void ClsResize::SizeFormToScreen(int Percent, bool Centered) {
  if (!form_) return;
  if (daCatturare_) cattura();
  ultime_ = misure(AvaibleAreaX(true), AvaibleAreaY(true), Percent, Centered);
  // The outer size includes the frame the window manager draws.
  const QMargins m = forms::frameMargins(form_);
  const QSize cornice(m.left() + m.right(), m.top() + m.bottom());
  if (Centered) form_->move(pixel(ultime_.left), pixel(ultime_.top));
  form_->resize(pixel(ultime_.width) - cornice.width(), pixel(ultime_.height) - cornice.height());
  ResizeControls();
}

void ClsResize::ResizeControls() {
  if (!form_ || form_->isMinimized()) return;
  // The first call only records: the sizes found now become the base, and nothing is scaled.
  if (daCatturare_) {
    cattura();
    return;
  }
  if (tabella_.empty() || larghezza_ <= 0 || altezza_ <= 0) return;
  form_->setUpdatesEnabled(false);
  // Ratios refer to the recorded size, so rounding does not pile up over repeated resizes. A form
  // recorded 400 pixels wide and now 600 gives 1.5: a control at 100 moves to 150, and returns to
  // 100 at 400.
  const double rx = form_->width() * kTwips / larghezza_;
  const double ry = form_->height() * kTwips / altezza_;
  for (const Record& r : tabella_) {
    QWidget* w = r.control.data();
    if (!w) continue;
    QString tag = w->property("Tag").toString().toUpper();
    // A Tag such as "@L,W" lets only left and width follow the form; one without the leading "@"
    // counts as all five.
    if (tag.isEmpty() || !tag.startsWith('@')) tag = "@L,T,W,H,F";
    QRect g = w->geometry();
    if (r.linea) {
      double x1 = g.x() * kTwips, y1 = g.y() * kTwips, x2 = (g.x() + g.width()) * kTwips,
             y2 = (g.y() + g.height()) * kTwips;
      if (tag.contains('L')) x1 = r.v[0] * rx;
      if (tag.contains('T')) y1 = r.v[1] * ry;
      if (tag.contains('W')) x2 = r.v[2] * rx;
      if (tag.contains('H')) y2 = r.v[3] * ry;
      if (!r.inLayout) w->setGeometry(pixel(x1), pixel(y1), pixel(x2 - x1), pixel(y2 - y1));
      continue;
    }
    if (tag.contains('F') && r.font > 0) {
      QFont f = w->font();
      // The root softens the growth: at rx 2.25 a 10 point font becomes 15, not 22.5.
      f.setPointSizeF(r.font * std::sqrt(rx));
      w->setFont(f);
    }
    if (r.inLayout) continue;
    if (tag.contains('L')) g.moveLeft(pixel(r.v[0] * rx));
    if (tag.contains('T')) g.moveTop(pixel(r.v[1] * ry));
    if (tag.contains('W')) g.setWidth(pixel(r.v[2] * rx));
    if (tag.contains('H')) g.setHeight(pixel(r.v[3] * ry));
    w->setGeometry(g);
  }
  form_->setUpdatesEnabled(true);
}

long ClsResize::AvaibleAreaX(bool DimInPixel) const {
  const QRect a = screen::workArea();
  const long destra = a.x() + a.width();
  return DimInPixel ? destra : std::lround(destra * kTwips);
}

long ClsResize::AvaibleAreaY(bool DimInPixel) const {
  const QRect a = screen::workArea();
  const long basso = a.y() + a.height();
  return DimInPixel ? basso : std::lround(basso * kTwips);
}

}  // namespace shell
