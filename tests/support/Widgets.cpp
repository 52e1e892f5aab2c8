#include "tests/support/Widgets.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Protetto.h"
#include "platform/grid/FlexGrid.h"

namespace testsupport {

QWidget* controlNamed(QWidget* form, const QString& name) {
  if (!form) {
    ADD_FAILURE() << "no window to look for " << name.toStdString();
    return nullptr;
  }
  if (form->objectName() == name) return form;
  QWidget* w = form->findChild<QWidget*>(name);
  if (!w) ADD_FAILURE() << "control " << name.toStdString() << " missing in " << form->objectName().toStdString();
  return w;
}

namespace {
QPoint cellCentre(grid::FlexGrid* g, int row, int col) {
  const QModelIndex i = g->model()->index(row - g->FixedRows(), col - g->FixedCols());
  g->scrollTo(i);
  return g->visualRect(i).center();
}
}  // namespace

void clickCell(grid::FlexGrid* g, int row, int col) {
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cellCentre(g, row, col));
}

void doubleClickCell(grid::FlexGrid* g, int row, int col) {
  const QPoint p = cellCentre(g, row, col);
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, p);
  QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, p);
}

void rightClickCell(grid::FlexGrid* g, int row, int col) {
  QTest::mouseClick(g->viewport(), Qt::RightButton, {}, cellCentre(g, row, col));
}

QWidget* windowOnTopAt(const QPoint& global) {
  // A popup or modal window stays above the windows below it; then the active window; then
  // whichever window lies there.
  for (QWidget* w : {QApplication::activePopupWidget(), QApplication::activeModalWidget(), QApplication::activeWindow()})
    if (w && w->isVisible() && w->geometry().contains(global)) return w;
  QWidget* sotto = QApplication::widgetAt(global);
  return sotto ? sotto->window() : nullptr;
}

void doubleClickOnScreen(const QPoint& global) {
  const struct {
    QEvent::Type tipo;
    Qt::MouseButtons tenuti;
  } passi[] = {{QEvent::MouseButtonPress, Qt::LeftButton},
               {QEvent::MouseButtonRelease, Qt::NoButton},
               {QEvent::MouseButtonPress, Qt::LeftButton},
               {QEvent::MouseButtonRelease, Qt::NoButton}};
  QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;  // no double click with what came before
  QCoreApplication::processEvents();  // the windows where the window system has put them
  for (const auto& p : passi) {
    QTest::lastMouseTimestamp += 40;  // well within the double-click interval
    QWidget* w = windowOnTopAt(global);
    if (!w || !w->windowHandle()) {
      ADD_FAILURE() << "no window at " << global.x() << "," << global.y();
      return;
    }
    QWindow* finestra = w->windowHandle();
    QTestPrivate::qtestMouseButtons = p.tenuti;
    qt_handleMouseEvent(finestra, finestra->mapFromGlobal(global), global, p.tenuti, Qt::LeftButton, p.tipo,
                        Qt::NoModifier, QTest::lastMouseTimestamp);
    QCoreApplication::processEvents();
  }
  QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;  // what comes next is no double click
}

void currentCell(grid::FlexGrid* g, int row, int col) {
  g->setRow(row);
  g->setCol(col);
}

bool cornerShowsText(grid::FlexGrid* g) {
  // The view's corner button, the only button among the grid's own children.
  auto* corner = g->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
  const QString t = g->TextMatrix(0, 0);
  if (!corner || t.isEmpty() || !corner->isVisible() || corner->width() <= 0 || corner->height() <= 0) return false;
  const QRect area(QPoint(0, 0), corner->size());
  const QImage con = corner->grab(area).toImage();
  g->setTextMatrix(0, 0, QString());
  const QImage senza = corner->grab(area).toImage();
  g->setTextMatrix(0, 0, t);
  return con != senza;
}

void clickIntoText(QWidget* box, const QString& before) {
  auto* e = qobject_cast<QLineEdit*>(box);
  if (!e) e = box->findChild<QLineEdit*>();
  if (!e) {
    ADD_FAILURE() << "no text to click into in " << box->objectName().toStdString();
    return;
  }
  const QPoint punto(e->contentsRect().left() + 3 + QFontMetrics(e->font()).horizontalAdvance(before), e->height() / 2);
  QTest::mouseClick(e, Qt::LeftButton, {}, punto);
}

void typeInto(QWidget* widget, const QString& keys) {
  for (QChar c : keys) {
    if (c == '\b') QTest::keyClick(widget, Qt::Key_Backspace);
    else QTest::keyClicks(widget, QString(c));
  }
}

void closeBox(QWidget* window) {
  QCloseEvent e;
  QSpontaneKeyEvent::setSpontaneous(&e);
  qApp->notify(window, &e);  // as the window system delivers it (sendEvent would clear the mark)
  if (e.isAccepted()) window->close();
}

void runEventsFor(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 50);
}

namespace {
// A turn of events let run before the window opens (a computation's, at the pace) waits for the
// next; after this many the window is taken to be missing.
constexpr int kTurniPrimaDellaFinestra = 2000;

void allaFinestra(const QString& name, std::function<void(QWidget*)> action, int turni) {
  QTimer::singleShot(0, [name, action, turni] {
    QWidget* w = forms::loaded(name);
    if ((!w || !w->isVisible()) && turni < kTurniPrimaDellaFinestra) return allaFinestra(name, action, turni + 1);
    ASSERT_TRUE(w) << name.toStdString();
    action(w);
  });
}
}  // namespace

void whenShown(const QString& name, std::function<void(QWidget*)> action) { allaFinestra(name, action, 0); }

void pickName(qint64 cnom) {
  whenShown("NominsMin", [cnom](QWidget* f) {
    if (cnom == 0) {
      control<QAbstractButton>(f, "SS_Rientro")->click();
      return;
    }
    forms::setControlText(f, "listanom", QString::number(cnom));
    control<QAbstractButton>(f, "percod")->click();
    control<QAbstractButton>(f, "modifi")->click();
  });
}

// The work counted as one that lasts, and the pace with its clock's grain waited for.
void paceDue() {
  db::countWorkAsLasting();
  QThread::msleep(2 * db::kEventsIntervalMs);
}

SalvataggioPostato::SalvataggioPostato(const QString& connection, const QString& sql) {
  paceDue();
  QTimer::singleShot(0, [connection, sql, eseguito = eseguito_, salvato = salvato_] {
    *eseguito = true;
    forms::protetto([&] {
      db::Connection cn(connection);
      db::Transaction t(cn);
      cn.exec(sql);
      t.commit();
      *salvato = true;
    });
  });
}

}  // namespace testsupport
