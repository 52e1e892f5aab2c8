// The window services: resizing, registry settings, the calendar picker, the always-on-top
// switch and two-decimal rounding.
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "platform/forms/Forms.h"
#include "platform/screen/Screen.h"
#include "shell/ClsResize.h"
#include "shell/Finestre.h"
#include "shell/RegSettings.h"
#include "shell/State.h"
#include "tests/support/Installation.h"

namespace {

using shell::ClsResize;

// Checks pixel and twip arithmetic, at 15 twips to the pixel, against windows built in code and a
// screen whose size the test dictates. ScreenGuard installs that screen for one scope and its
// destructor removes it, so an early exit leaves nothing behind for later tests. The resize tests
// build a Finestra, hand its widget to a ClsResize and compare geometries after the window changes
// size. The Registro tests point the settings at a file in a temporary directory. The calendar
// test exchanges its date through the shared shell state, so the order of setting, showing and
// reading matters there.
struct ScreenGuard {
  ScreenGuard(int w, int h, QRect area) { screen::setOverride(w, h, area); }
  ~ScreenGuard() { screen::clearOverride(); }
};

// Expected figures are in twips. For 1920 x 1040 at 75 percent the width is 1920 x 15 x 0.75 =
// 21600, and left is half of what remains, (28800 - 21600) / 2 = 3600. At 90 percent of 1366 the
// left margin would be 1024.5 and must come out as 1024.
TEST(ClsResize, FiguresOfTheWorkArea) {
  struct Caso {
    long destra, basso;
    int percent;
    long height, width, top, left;
  } casi[] = {{1920, 1040, 100, 15600, 28800, 0, 0},
              {1920, 1040, 75, 11700, 21600, 1950, 3600},
              {1366, 728, 90, 9828, 18441, 546, 1024}};
  for (const Caso& c : casi) {
    const ClsResize::Misure m = ClsResize::misure(c.destra, c.basso, c.percent, true);
    EXPECT_EQ(m.height, c.height);
    EXPECT_EQ(m.width, c.width);
    EXPECT_EQ(m.top, c.top);
    EXPECT_EQ(m.left, c.left);
  }
  // With the last argument false the window is not centred, so both offsets stay 0 even at 75
  // percent.
  const ClsResize::Misure m = ClsResize::misure(1920, 1040, 75, false);
  EXPECT_EQ(m.top, 0);
  EXPECT_EQ(m.left, 0);

  ScreenGuard g(1920, 1080, QRect(0, 0, 1920, 1040));
  ClsResize r;
  // The flag picks the unit: true gives pixels, false gives twips. The height is 1040 x 15 =
  // 15600, taken from the work area and not from the full 1080 pixels of the screen.
  EXPECT_EQ(r.AvaibleAreaX(true), 1920);
  EXPECT_EQ(r.AvaibleAreaY(false), 15600);
}

// A window with absolutely placed controls, 400 x 300 pixels (6,000 x 4,500 twips).
struct Finestra {
  // The labels and the frame are children of this widget, which deletes them, so the plain
  // pointers below must not be used after it is gone.
  QWidget w;
  QLabel* tutto;
  QLabel* sposta;
  QLabel* parcheggiato;
  QFrame* linea;
  Finestra() {
    w.resize(400, 300);
    tutto = new QLabel("tutto", &w);
    tutto->setObjectName("tutto");
    tutto->setGeometry(20, 40, 100, 20);
    QFont f = tutto->font();
    f.setPointSizeF(8.25);
    tutto->setFont(f);
    sposta = new QLabel("sposta", &w);
    sposta->setObjectName("sposta");
    sposta->setGeometry(20, 40, 100, 20);
    sposta->setFont(f);
    // The Tag limits scaling to left and top. This label starts with the same geometry and font as
    // tutto, so any difference after a resize comes from the tag alone.
    sposta->setProperty("Tag", "@L,T");
    parcheggiato = new QLabel("via", &w);
    parcheggiato->setObjectName("parcheggiato");
    parcheggiato->setGeometry(-4933, 10, 50, 20);  // -73,995 twips
    linea = new QFrame(&w);
    linea->setObjectName("linea");
    linea->setFrameShape(QFrame::HLine);
    linea->setGeometry(10, 100, 200, 2);
  }
};

TEST(ClsResize, ControlsFollowTheWindowFromTheCapturedLayout) {
  Finestra f;
  ClsResize r;
  r.setSourceForm(&f.w);
  r.ResizeControls();  // the first call only captures
  EXPECT_EQ(f.tutto->geometry(), QRect(20, 40, 100, 20));
  f.w.resize(600, 600);  // 1.5 times wider, twice as high
  r.ResizeControls();
  EXPECT_EQ(f.tutto->geometry(), QRect(30, 80, 150, 40));
  // The font grows less than either side does: 8.25 x 1.5 would be 12.375 and 8.25 x 2 would be
  // 16.5.
  EXPECT_NEAR(f.tutto->font().pointSizeF(), 10.10, 0.005);
  EXPECT_EQ(f.sposta->geometry(), QRect(30, 80, 100, 20));  // moved, same size and font
  EXPECT_NEAR(f.sposta->font().pointSizeF(), 8.25, 0.001);
  // Parked at -73,995 twips: captured at 1,005 and placed at 1,005 x 1.5 = 1,507.5 twips.
  EXPECT_EQ(f.parcheggiato->x(), 101);
  // Horizontal figures take the factor 1.5 and vertical ones 2, so even the two-pixel thickness of
  // the line doubles.
  EXPECT_EQ(f.linea->geometry(), QRect(15, 200, 300, 4));
  // Each rescale starts from the captured layout.
  r.ResizeControls();
  // Scaling the current geometry again would give x = 45 here, and errors would pile up with every
  // resize.
  EXPECT_EQ(f.tutto->geometry(), QRect(30, 80, 150, 40));
  f.w.resize(400, 300);
  r.ResizeControls();
  EXPECT_EQ(f.tutto->geometry(), QRect(20, 40, 100, 20));
}

TEST(ClsResize, TheActivitiesViewKeepsItsParkedControls) {
  testsupport::TempInstallation inst;
  // This caller name must be in the state before ReInitialise captures the layout. It turns off
  // the 75,000 twip shift, so the parked label scales as it stands: the window doubles in width
  // and -4933 x 2 = -9866, still far outside the window.
  shell::state().formChiamante = "attivita";
  Finestra f;
  ClsResize r;
  r.setSourceForm(&f.w);
  r.ReInitialise();
  f.w.resize(800, 300);
  r.ResizeControls();
  EXPECT_EQ(f.parcheggiato->x(), -9866);
}

TEST(ClsResize, SizesTheWindowOnceAndLeavesAMinimisedOneAlone) {
  ScreenGuard g(1920, 1080, QRect(0, 0, 1920, 1040));
  Finestra f;
  ClsResize r;
  r.setSourceForm(&f.w);
  r.SizeFormToScreen(75, true);
  // 75 percent of 1920 x 1040 is 1440 x 780, centred at (1920 - 1440) / 2 = 240 and (1040 - 780) /
  // 2 = 130.
  EXPECT_EQ(f.w.geometry(), QRect(240, 130, 1440, 780));
  EXPECT_EQ(r.ultimeMisure().width, 21600);
  const QRect dopo = f.tutto->geometry();
  r.SizeFormToScreen(75, true);
  EXPECT_EQ(f.tutto->geometry(), dopo);
  // The window went from 400 x 300 to 1440 x 780, factors 3.6 and 2.6: 20 x 3.6 = 72, 40 x 2.6 =
  // 104, 100 x 3.6 = 360 and 20 x 2.6 = 52. The second call must not apply them again.
  EXPECT_EQ(f.tutto->geometry(), QRect(72, 104, 360, 52));

  f.w.showMinimized();
  // A minimised window's size says nothing about the layout wanted. At 400 x 300 a rescale would
  // bring the label back to its first geometry, so an unchanged one proves the call did nothing.
  f.w.resize(400, 300);
  r.ResizeControls();
  EXPECT_EQ(f.tutto->geometry(), dopo);
  QWidget vuota;
  ClsResize senza;
  senza.setSourceForm(&vuota);
  senza.SizeFormToScreen(100, false);  // no controls: only the window is sized
  EXPECT_EQ(vuota.size(), QSize(1920, 1040));
}

struct Registro : ::testing::Test {
  QTemporaryDir dir;
  void SetUp() override { shell::clsRegSettings::setFile(dir.filePath("Registro.ini")); }
  // The null path drops the override before the fixture's directory is deleted, so later tests do
  // not inherit a path that no longer exists.
  void TearDown() override { shell::clsRegSettings::setFile(QString()); }
};

TEST_F(Registro, RoundTrip) {
  shell::clsRegSettings reg;
  reg.setFolder("");
  // An empty folder name falls back to BRIXO, and other names are trimmed at both ends.
  EXPECT_EQ(reg.Folder(), "BRIXO");
  reg.setFolder("  ALTRO ");
  EXPECT_EQ(reg.Folder(), "ALTRO");
  reg.setFolder("BRIXO");
  EXPECT_EQ(reg.GetSetting("Quotazione", "Isin", "?"), "?");  // no file yet
  EXPECT_TRUE(reg.SaveSetting("Quotazione", "Isin", "ABC"));
  EXPECT_TRUE(reg.SaveSetting("Quotazione", "Vuoto", ""));
  EXPECT_TRUE(reg.SaveSetting("Quotazione", "*", "predefinito"));
  EXPECT_EQ(reg.GetSetting("Quotazione", "Isin", "?"), "ABC");
  // A stored empty string counts as a value, so the default must not replace it.
  EXPECT_EQ(reg.GetSetting("Quotazione", "Vuoto", "?"), "");
  EXPECT_EQ(reg.GetSetting("Quotazione", "*", "?"), "predefinito");
  EXPECT_EQ(reg.GetSetting("Quotazione", "Manca", "?"), "?");
  EXPECT_EQ(reg.GetSetting("Altra", "Isin", "?"), "?");
  {
    QSettings s(shell::clsRegSettings::file(), QSettings::IniFormat);
    // A separate QSettings reads the file directly, which pins the key layout: Software, then
    // folder, section and name.
    EXPECT_EQ(s.value("Software/BRIXO/Quotazione/Isin").toString(), "ABC");
  }
  EXPECT_TRUE(reg.DeleteSetting("Quotazione", "Isin"));
  // Deleting a name that is no longer there reports false, so the result tells whether something
  // was removed.
  EXPECT_FALSE(reg.DeleteSetting("Quotazione", "Isin"));
  EXPECT_EQ(reg.GetSetting("Quotazione", "Isin", "?"), "?");
  // An empty name means the whole section, here taking Vuoto and * with it.
  EXPECT_TRUE(reg.DeleteSetting("Quotazione", ""));
  EXPECT_EQ(reg.GetSetting("Quotazione", "Vuoto", "?"), "?");
  // A section holding sections of its own is not deleted.
  EXPECT_TRUE(reg.SaveSetting("Padre/Figlio", "x", "1"));
  EXPECT_FALSE(reg.DeleteSetting("Padre", ""));
  EXPECT_EQ(reg.GetSetting("Padre/Figlio", "x", "?"), "1");
}

TEST_F(Registro, UnwritableFileGivesFalse) {
  shell::clsRegSettings::setFile(dir.filePath("manca/dentro/Registro.ini"));
  QFile blocco(dir.filePath("manca"));
  // Since manca is a plain file, the folders of the path cannot be created below it. Saving must
  // then report false, and reading must fall back to the default.
  ASSERT_TRUE(blocco.open(QIODevice::WriteOnly));  // a file where the folder should be
  blocco.close();
  shell::clsRegSettings reg;
  reg.setFolder("");
  EXPECT_FALSE(reg.SaveSetting("Quotazione", "Isin", "ABC"));
  EXPECT_EQ(reg.GetSetting("Quotazione", "Isin", "def"), "def");
}

// The lock file of Qt's own that a writer killed between its creation and its first bytes leaves
// behind (empty, made now): Qt would take it as stale only after 30 seconds and every write would
// wait for it. The writes clear it under the file's own lock and land at once.
TEST_F(Registro, AQtLockLeftByAKilledWriterDoesNotFreezeTheWrites) {
  const QString lock = shell::clsRegSettings::file() + ".lock";
  shell::clsRegSettings reg;
  reg.setFolder("");
  QElapsedTimer t;
  t.start();
  // The temporary QFile closes at the end of the statement and leaves an empty lock file on disk.
  // It is planted again before the delete, so both kinds of write meet one.
  ASSERT_TRUE(QFile(lock).open(QIODevice::WriteOnly));
  EXPECT_TRUE(reg.SaveSetting("Quotazione", "key", "1234"));
  EXPECT_EQ(reg.GetSetting("Quotazione", "key", "?"), "1234");
  ASSERT_TRUE(QFile(lock).open(QIODevice::WriteOnly));
  EXPECT_TRUE(reg.DeleteSetting("Quotazione", "key"));
  // Five seconds is far below Qt's 30 second limit, so a single wait for the stale lock would
  // already fail the test.
  EXPECT_LT(t.elapsed(), 5000);
  EXPECT_FALSE(QFile::exists(lock));
  EXPECT_EQ(reg.GetSetting("Quotazione", "key", "?"), "?");
}

TEST(Arrotonda2, HalvesGoUp) {
  // Halves go towards positive infinity, not away from zero: 0.125 becomes 0.13 but -0.125 becomes
  // -0.12. Both 0.125 and 0.375 are exact in binary, so they are true halves. Text that is no
  // number and null values give 0, and a comma is read as the decimal sign.
  const std::pair<QVariant, double> casi[] = {
      {0.125, 0.13},  {-0.125, -0.12}, {0.375, 0.38}, {-0.375, -0.37}, {1.234, 1.23}, {-1.234, -1.23},
      {QString("abc"), 0}, {QVariant(), 0}, {QString(), 0}, {QString("2,345"), 2.35}, {7, 7}};
  for (const auto& [valore, atteso] : casi) EXPECT_DOUBLE_EQ(shell::arrotonda2(valore), atteso) << valore.toString().toStdString();
}

TEST(Calenda, PickedDayOrTheCallersDate) {
  testsupport::TempInstallation inst;
  shell::ShellState& s = shell::state();
  // A click on a day.
  s.dataCalendario = "01/01/2024";
  QWidget* c = forms::load("Calenda");
  ASSERT_TRUE(c);
  EXPECT_TRUE(c->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  forms::setControlText(c, "cale", "01/03/2024");
  auto* cale = c->findChild<QCalendarWidget*>("cale");
  // The click has to be queued before showModal, which blocks until the form closes; the zero
  // timer then fires inside the modal loop.
  QTimer::singleShot(0, [cale] { emit cale->clicked(QDate(2024, 3, 5)); });
  forms::showModal("Calenda");
  // Day and month differ, so a swapped order, 03/05/2024, would be caught.
  EXPECT_EQ(s.dataCalendario, "05/03/2024");
  // "Rientra" leaves what the caller put there.
  s.dataCalendario = "";
  c = forms::load("Calenda");
  QTimer::singleShot(0, [c] { c->findChild<QPushButton*>("SSCommand1")->click(); });
  forms::showModal("Calenda");
  EXPECT_EQ(s.dataCalendario, "");
}

TEST(SempreInPrimoPiano, KeepsPlaceAndSize) {
  QWidget w;
  w.setGeometry(100, 120, 300, 200);
  w.show();
  shell::sempreInPrimoPiano(&w, true);
  EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  // Qt hides a shown widget when setWindowFlags is called on it, so a switch that did not show the
  // window again would fail here. Position and size are checked for the same reason.
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.geometry(), QRect(100, 120, 300, 200));
  shell::sempreInPrimoPiano(&w, false);
  EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(w.geometry(), QRect(100, 120, 300, 200));
}

}  // namespace
