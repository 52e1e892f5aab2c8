// The by-name seams of the form registry and the window kit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QTimeEdit>
#include <QDialog>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QHeaderView>
#include <QTableView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFrame>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <map>
#include <memory>
#include <random>

#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/Elenco.h"
#include "platform/grid/FlexGrid.h"
#include "platform/screen/Screen.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

namespace {

// A date box above another box to leave it for, in a window of its own.
struct FinestraData {
  explicit FinestraData(QDateEdit* (*crea)(QWidget*)) {
    auto* l = new QVBoxLayout(&w);
    d = crea(&w);
    altro = forms::make<QLineEdit>(&w, "altro");
    l->addWidget(d);
    l->addWidget(altro);
  }
  QWidget w;
  QDateEdit* d;
  QLineEdit* altro;
};
QDateEdit* casellaData(QWidget* w) { return forms::makeDateBox(w, "dtpData"); }

// A window with the names spelt as the program spells them, and a few members.
class Finestra : public QDialog {
  Q_OBJECT
 public:
  Finestra() {
    setObjectName("Finestra");
    auto* l = new QVBoxLayout(this);
    l->addWidget(forms::make<QLineEdit>(this, "codeBan"));
    l->addWidget(forms::make<QLineEdit>(this, "codporta"));
    l->addWidget(forms::make<QLabel>(this, "codPorta", "etichetta"));
    l->addWidget(forms::make<QPushButton>(this, "Command5", "Calcola"));
    forms::exitThrough(this, [this] { SSCommand1_Click(); });
    forms::onShown(this, [this] { ++attivazioni; });
  }
  QStringList chiamate;
  int attivazioni = 0;
  QString codNome;
  Q_PROPERTY(QString codNome MEMBER codNome)

 public slots:
  void Command5_Click() { chiamate << "Command5_Click"; }
  int somma(int a, const QString& b) { return a + b.toInt(); }
  void SSCommand1_Click() {
    chiamate << "SSCommand1_Click";
    close();
  }
};

TEST(Seams, NamesAreFoundWithoutRegardToCaseAndAnExactMatchWins) {
  Finestra f;
  // The box is "codeBan" in the rules and "codeban" where another window writes it; two
  // controls that differ in case only are told apart by the exact name.
  const std::pair<const char*, const char*> casi[] = {
      {"codeban", "codeBan"},   {"CODEBAN", "codeBan"},   {"codPorta", "codPorta"},
      {"codporta", "codporta"}, {"finestra", "Finestra"},
  };
  for (const auto& [chiesto, trovato] : casi) {
    QWidget* w = forms::findControl(&f, chiesto);
    ASSERT_TRUE(w) << chiesto;
    EXPECT_EQ(w->objectName(), trovato) << chiesto;
  }

  EXPECT_TRUE(forms::setControlText(&f, "CODEBAN", "12"));
  EXPECT_EQ(forms::controlText(&f, "codeBan"), "12");
  forms::call(&f, "command5_click");
  EXPECT_EQ(f.chiamate, QStringList({"Command5_Click"}));
  EXPECT_EQ(forms::call(&f, "Somma", {2, "40"}).toInt(), 42);  // arguments converted, the result returned
  EXPECT_TRUE(forms::hasMember(&f, "SOMMA", 2));
  EXPECT_FALSE(forms::hasMember(&f, "somma", 1));
}

TEST(Seams, PublicVariablesAreWrittenByName) {
  Finestra f;
  EXPECT_TRUE(forms::setVariable(&f, "CODNOME", "12"));
  EXPECT_EQ(f.codNome, "12");
  EXPECT_EQ(forms::variable(&f, "codNome").toString(), "12");
  EXPECT_TRUE(forms::satisfies(&f, {"Chi", "Finestra", "codnome", false, 0, true}));
  // Only what the window declares: not a property every widget has, nor a control.
  EXPECT_FALSE(forms::hasVariable(&f, "enabled"));
  EXPECT_FALSE(forms::satisfies(&f, {"Chi", "Finestra", "codeBan", false, 0, true}));
  EXPECT_THROW(forms::setVariable(&f, "cognome", "Rossi"), forms::MissingName);
  EXPECT_FALSE(forms::setVariable(nullptr, "codNome", "1"));
}

TEST(Seams, AMissingNameIsAnErrorTheCallerSees) {
  Finestra f;
  EXPECT_THROW(forms::setControlText(&f, "codeBann", "12"), forms::MissingName);
  EXPECT_THROW(forms::controlText(&f, "txtFondo"), forms::MissingName);
  EXPECT_THROW(forms::removeBorder(&f, "txtFondo"), forms::MissingName);
  EXPECT_THROW(forms::call(&f, "Command6_Click"), forms::MissingName);
  EXPECT_THROW(forms::call(&f, "somma", {1}), forms::MissingName);  // no member with one parameter
  try {
    forms::call(&f, "mettiMov");
  } catch (const forms::MissingName& e) {
    EXPECT_EQ(e.form(), "Finestra");
    EXPECT_EQ(e.name(), "mettiMov");
  }

  // In the program the handler logs a line: the caller goes on with an empty answer.
  QStringList righe;
  forms::setMissingNameHandler([&righe](const QString& form, const QString& name, const QString& what) {
    righe << form + "|" + name + "|" + what;
  });
  EXPECT_FALSE(forms::setControlText(&f, "codeBann", "12"));
  EXPECT_EQ(forms::controlText(&f, "txtFondo"), "");
  EXPECT_FALSE(forms::call(&f, "Command6_Click").isValid());
  forms::throwOnMissingNames();
  EXPECT_EQ(righe, QStringList({"Finestra|codeBann|controllo", "Finestra|txtFondo|controllo",
                                "Finestra|Command6_Click|membro"}));
  // A window that is not loaded is no seam error: the registry has told the user already.
  EXPECT_FALSE(forms::setControlText(nullptr, "codeBan", "1"));
}

TEST(Kit, TheCloseBoxAndEscapeRunTheExitButtonAndTheProgramsOwnClosesGoThrough) {
  forms::registerForm("Finestra", [] { return new Finestra; });
  auto* f = qobject_cast<Finestra*>(forms::show("Finestra"));
  ASSERT_TRUE(f);
  EXPECT_EQ(f->attivazioni, 1);
  QPointer<Finestra> viva(f);

  // The window system's close box: the exit button runs (and closes the window).
  testsupport::closeBox(f);
  EXPECT_TRUE(f->isVisible());  // not yet: once the event is over
  QCoreApplication::processEvents();
  EXPECT_EQ(f->chiamate, QStringList({"SSCommand1_Click"}));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(viva);

  f = qobject_cast<Finestra*>(forms::show("Finestra"));
  QTest::keyClick(forms::findControl(f, "codeBan"), Qt::Key_Escape);
  QCoreApplication::processEvents();
  EXPECT_EQ(f->chiamate, QStringList({"SSCommand1_Click"}));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(forms::loaded("Finestra"));

  // Unloading closes it without the exit.
  f = qobject_cast<Finestra*>(forms::show("Finestra"));
  viva = f;
  forms::unload("Finestra");
  QCoreApplication::processEvents();
  EXPECT_FALSE(viva);
  forms::unregisterForm("Finestra");
}

// A date box takes what is typed, with or without separators; a date that does not exist is
// refused on leaving, with the message, and the box keeps its previous value (never today's
// day in place of the typed one, never a digit carried into another part of the date).
TEST(Kit, ADateBoxTakesTheDateAsTypedAndRefusesOneThatDoesNotExist) {
  struct Caso {
    const char* digitato;
    QDate attesa;  // invalid: refused
  };
  const Caso casi[] = {
      {"15/01/2027", QDate(2027, 1, 15)}, {"15012027", QDate(2027, 1, 15)}, {"1/2/2020", QDate(2020, 2, 1)},
      {"01-02-20", QDate(2020, 2, 1)},    {"31/02/2020", QDate()},          {"31022020", QDate()},
      {"29/02/2021", QDate()},            {"3102", QDate()},
  };
  const QDate prima(2020, 5, 10);
  for (const Caso& c : casi) {
    testsupport::ScriptedPrompter p;
    FinestraData f(casellaData);
    QWidget& w = f.w;
    QDateEdit* d = f.d;
    QLineEdit* altro = f.altro;
    d->setDate(prima);
    int cambi = 0;
    QObject::connect(d, &QDateEdit::dateChanged, [&cambi] { ++cambi; });
    w.show();
    QApplication::setActiveWindow(&w);
    d->setFocus(Qt::MouseFocusReason);  // a click into the day
    QCoreApplication::processEvents();
    QTest::keyClicks(d, c.digitato);
    if (!c.attesa.isValid()) p.expectMsgBox("Data non corretta!");
    altro->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(p.pending(), 0) << c.digitato;
    if (!c.attesa.isValid()) {
      EXPECT_EQ(p.lastStyle(), ui::vbInformation);
    }
    const QDate attesa = c.attesa.isValid() ? c.attesa : prima;
    EXPECT_EQ(d->date(), attesa) << c.digitato;
    EXPECT_EQ(d->text(), attesa.toString("dd/MM/yyyy")) << c.digitato;
    EXPECT_EQ(cambi, c.attesa.isValid() ? 1 : 0) << c.digitato;
  }
}

// Enter takes the typed date at once, as leaving the box does.
TEST(Kit, EnterInADateBoxTakesTheTypedDate) {
  testsupport::ScriptedPrompter p;
  QWidget w;
  QDateEdit* d = forms::makeDateBox(&w, "dtpData");
  d->setDate(QDate(2020, 5, 10));
  w.show();
  QApplication::setActiveWindow(&w);
  d->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  QTest::keyClicks(d, "17122026");
  QTest::keyClick(d, Qt::Key_Return);
  EXPECT_EQ(d->date(), QDate(2026, 12, 17));
  QTest::keyClicks(d, "30/02/2026");
  p.expectMsgBox("Data non corretta!");
  QTest::keyClick(d, Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(d->date(), QDate(2026, 12, 17));
  EXPECT_EQ(d->text(), "17/12/2026");
}

// A date selected and typed over is replaced, wherever the click that brought the focus fell
// (the day, the month, the year) and however the date was selected: before, a click on the
// month or the year put the old date back at the first digit typed.
TEST(Kit, TypingOverASelectedDateReplacesIt) {
  enum Selezione { Focus, DoppioClic, Trascinata };
  struct Caso {
    const char* cliccato;  // the text before the click: the click falls just after it
    Selezione selezione;
  };
  const Caso casi[] = {{"1", Focus},        {"10/0", Focus},      {"10/05/20", Focus},
                       {"10/0", DoppioClic}, {"10/05/20", Trascinata}};
  for (const Caso& c : casi) {
    testsupport::ScriptedPrompter p;
    FinestraData f(casellaData);
    QWidget& w = f.w;
    QDateEdit* d = f.d;
    QLineEdit* altro = f.altro;
    d->setDate(QDate(2020, 5, 10));
    w.show();
    QApplication::setActiveWindow(&w);
    altro->setFocus();
    QCoreApplication::processEvents();
    QLineEdit* e = d->findChild<QLineEdit*>();
    const QFontMetrics fm(e->font());
    const int y = e->height() / 2;
    const QPoint punto(e->contentsRect().left() + 3 + fm.horizontalAdvance(c.cliccato), y);
    QTest::mouseClick(e, Qt::LeftButton, {}, punto);
    QCoreApplication::processEvents();
    if (c.selezione == DoppioClic) {
      QTest::mouseDClick(e, Qt::LeftButton, {}, punto);
    } else if (c.selezione == Trascinata) {
      QTest::mousePress(e, Qt::LeftButton, {}, QPoint(e->width() - 2, y));
      QTest::mouseMove(e, QPoint(1, y));
      QTest::mouseRelease(e, Qt::LeftButton, {}, QPoint(1, y));
      e->setSelection(e->text().size(), -e->text().size());  // what the drag selects, whoever draws it
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(e->selectedText(), "10/05/2020") << c.cliccato;  // a double click selects the whole date
    QTest::keyClicks(d, "15012027");
    altro->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(p.pending(), 0) << c.cliccato;
    EXPECT_EQ(d->date(), QDate(2027, 1, 15)) << c.cliccato << " " << c.selezione;
  }
}

// A click into a box that has the focus already selects its text as the focus's arrival does,
// wherever it falls: the digits typed next replace the value. Before, the click put the cursor
// inside the full text and every digit was refused as one too many, the old value kept in silence.
TEST(Kit, AClickIntoAFocusedDateOrTimeBoxSelectsItsTextAndTypingReplacesIt) {
  struct Caso {
    bool ora;            // the time box, else the date box
    const char* prima;   // the text before the click: the click falls just after it
    const char* digitato;
    const char* atteso;
  };
  const Caso casi[] = {
      {false, "", "15012027", "15/01/2027"},  {false, "10/0", "15012027", "15/01/2027"},
      {false, "10/05/2020", "1/2/2027", "01/02/2027"}, {true, "", "1645", "16:45"},
      {true, "23:", "1645", "16:45"},          {true, "23:26", "930", "09:30"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::string(c.ora ? "time " : "date ") + c.prima + " " + c.digitato);
    testsupport::ScriptedPrompter p;  // no message expected
    QWidget w;
    auto* l = new QVBoxLayout(&w);
    QAbstractSpinBox* box = nullptr;
    if (c.ora) {
      QTimeEdit* t = forms::makeTimeBox(&w, "dtpOraA");
      t->setTime(QTime(23, 26));
      box = t;
    } else {
      QDateEdit* d = forms::makeDateBox(&w, "dtpData");
      d->setDate(QDate(2020, 5, 10));
      box = d;
    }
    auto* altro = forms::make<QLineEdit>(&w, "altro");
    l->addWidget(box);
    l->addWidget(altro);
    w.show();
    QApplication::setActiveWindow(&w);
    altro->setFocus();
    QTest::keyClick(altro, Qt::Key_Tab);  // the focus comes in: the text is selected
    QCoreApplication::processEvents();
    ASSERT_TRUE(box->hasFocus());
    testsupport::clickIntoText(box, c.prima);
    QLineEdit* e = box->findChild<QLineEdit*>();
    EXPECT_EQ(e->selectedText().toStdString(), e->text().toStdString());
    QTest::keyClicks(e, c.digitato);
    altro->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(p.pending(), 0);
    EXPECT_EQ(box->text().toStdString(), c.atteso);
  }
}

// An optional date box: left untouched it stays empty without a message; what is typed into it
// takes what it leaves out from today (as the box is told); emptied by hand it is empty again.
TEST(Kit, AnOptionalDateBoxStartsFromTodayAndCanBeEmptied) {
  struct Caso {
    const char* prima;  // "" empty
    const char* digitato;
    bool cancella;      // select all and delete before typing
    const char* attesa;
  };
  const Caso casi[] = {
      {"", "", false, ""},
      {"", "05", false, "05/03/2025"},
      {"", "05/07", false, "05/07/2025"},
      {"", "17122026", false, "17/12/2026"},
      {"10/05/2020", "", true, ""},
  };
  for (const Caso& c : casi) {
    testsupport::ScriptedPrompter p;  // no message expected
    FinestraData f([](QWidget* w) { return forms::makeOptionalDateBox(w, "int1", [] { return QDate(2025, 3, 20); }); });
    QWidget& w = f.w;
    QDateEdit* d = f.d;
    QLineEdit* altro = f.altro;
    forms::setControlText(&w, "int1", c.prima);
    EXPECT_EQ(forms::controlText(&w, "int1"), c.prima);
    w.show();
    QApplication::setActiveWindow(&w);
    d->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    if (c.cancella) QTest::keyClick(d, Qt::Key_Backspace);
    QTest::keyClicks(d, c.digitato);
    altro->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(p.pending(), 0) << c.digitato;
    EXPECT_EQ(forms::controlText(&w, "int1"), c.attesa) << c.prima << " " << c.digitato;
    EXPECT_EQ(forms::dateOf(d).isValid(), *c.attesa != 0);
  }
}

// A window taller than the work area (1280 x 1024, a panel of 40 below): it opens no larger
// than the area, and its content scrolls; the controls keep their names and shown or hidden
// state, and the band floating over it stays over it.
TEST(Kit, AWindowTallerThanTheScreenOpensWithinItAndScrolls) {
  screen::setOverride(1280, 1024, QRect(0, 0, 1280, 984));
  forms::registerForm("Alta", [] {
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    for (int i = 0; i < 40; ++i) {
      auto* riga = new QHBoxLayout;
      riga->addWidget(forms::make<QLabel>(w, QString("lb%1").arg(i), QString("Riga %1").arg(i)));
      auto* casella = forms::make<QLineEdit>(w, QString("txt%1").arg(i));
      casella->setMinimumHeight(30);
      riga->addWidget(casella, 1);
      l->addLayout(riga);
    }
    forms::make<QLineEdit>(w, "nascosta")->hide();
    l->addWidget(w->findChild<QLineEdit*>("nascosta"));
    l->addStretch(1);
    forms::makeWaitBand(w);
    w->resize(900, 1500);
    return w;
  });
  QWidget* w = forms::show("Alta");
  ASSERT_TRUE(w);
  QCoreApplication::processEvents();
  const QRect area = screen::workArea();
  EXPECT_TRUE(area.contains(w->frameGeometry())) << w->frameGeometry().height();
  auto* scorre = w->findChild<QScrollArea*>();
  ASSERT_TRUE(scorre);
  EXPECT_TRUE(scorre->verticalScrollBar()->maximum() > 0);
  EXPECT_TRUE(w->findChild<QLineEdit*>("txt39")->isVisibleTo(w));
  EXPECT_FALSE(w->findChild<QLineEdit*>("nascosta")->isVisibleTo(w));
  EXPECT_EQ(forms::findControl(w, "fraAttendi")->parentWidget(), w);
  // A window that fits is left as it is.
  forms::registerForm("Bassa", [] {
    auto* w = new QWidget;
    new QVBoxLayout(w);
    w->layout()->addWidget(forms::make<QLineEdit>(w, "txt"));
    w->resize(600, 400);
    return w;
  });
  QWidget* b = forms::show("Bassa");
  EXPECT_EQ(b->size(), QSize(600, 400));
  EXPECT_FALSE(b->findChild<QScrollArea*>());
  forms::unregisterForm("Alta");
  forms::unregisterForm("Bassa");
  screen::clearOverride();
}

TEST(Kit, ABandShownOverTheWindowMovesNoControl) {
  QWidget w;
  auto* l = new QVBoxLayout(&w);
  auto* bottone = forms::make<QPushButton>(&w, "Chiudi", "Chiudi");
  l->addStretch();
  l->addWidget(bottone);
  auto* banda = forms::make<QLabel>(&w, "fraAttendi", "Attendere prego");
  banda->hide();
  forms::floatOver(banda);
  w.resize(400, 300);
  w.show();
  QCoreApplication::processEvents();
  const QRect prima = bottone->geometry();
  banda->show();
  QCoreApplication::processEvents();
  EXPECT_EQ(bottone->geometry(), prima);
  EXPECT_EQ(banda->width(), w.width() - 12);
  EXPECT_EQ(banda->geometry().bottom(), w.height() - 7);
}

TEST(Grid, ColumnsFitTheirHeadingAndTexts) {
  grid::FlexGrid g;
  g.setCols(6);
  g.setRows(2);
  const char* titoli[] = {"Nr.", "Cod.com.", "Prov.", "cod", "noteAsset"};
  const int larghezze[] = {500, 500, 400, 1, 600};  // column 5: no width given
  for (int c = 0; c < 5; ++c) {
    g.setTextMatrix(0, c, titoli[c]);
    g.setColWidth(c, larghezze[c]);
  }
  g.setTextMatrix(1, 2, "MN");
  g.setTextMatrix(1, 3, "H501");
  const QFontMetrics fm = g.fontMetrics();
  EXPECT_GT(g.columnWidth(1), g.horizontalHeader()->fontMetrics().horizontalAdvance("Cod.com."));
  EXPECT_GT(g.columnWidth(2), fm.horizontalAdvance("MN"));
  EXPECT_EQ(g.ColWidth(3), 0);  // a width of 1 hides the column, whatever it holds
  EXPECT_EQ(g.TextMatrix(1, 3), "H501");
  const int primaColonna = g.columnWidth(0);
  g.setTextMatrix(1, 0, "1");
  EXPECT_EQ(g.columnWidth(0), primaColonna);  // the width given is kept when the text fits
  g.setTextMatrix(1, 5, "Un testo molto lungo");
  EXPECT_GT(g.columnWidth(5), fm.horizontalAdvance("Un testo molto lungo"));
  // A note kept in a narrow column widens it three times at most.
  g.setTextMatrix(1, 4, "Il Consulente dichiara che le informazioni riportate sono state raccolte\ncon cura.");
  EXPECT_EQ(g.columnWidth(4), 3 * 40);
}

TEST(Grid, FillReplacesTheRowsAndFitsTheWidestText) {
  grid::FlexGrid g;
  g.setCols(4);
  g.setRows(2);
  g.setColWidth(3, 1);
  g.setTextMatrix(1, 1, "vecchio");
  g.fill({{"1", "11111", "", "nascosto"}, {"2", "WWWWW"}, {"3", "ii"}});
  EXPECT_EQ(g.Rows(), 4);
  EXPECT_EQ(g.TextMatrix(1, 0), "1");
  EXPECT_EQ(g.TextMatrix(1, 2), "");
  EXPECT_EQ(g.TextMatrix(1, 3), "nascosto");
  EXPECT_EQ(g.TextMatrix(2, 3), "");  // a short row leaves its last cells empty
  // Of two texts of one length the wider one sets the column.
  EXPECT_GT(g.columnWidth(0), g.fontMetrics().horizontalAdvance("WWWWW"));
  EXPECT_EQ(g.ColWidth(3), 0);
  g.fill({QStringList()});  // an emptied list keeps one blank row
  EXPECT_EQ(g.Rows(), 2);
  EXPECT_EQ(g.TextMatrix(1, 1), "");
}

// A cell made bold widens its column to its width in bold, for a column of many such cells too
// (each cell after the first is checked against the width the first set).
TEST(Grid, BoldCellsWidenTheirColumnToTheirBoldWidth) {
  grid::FlexGrid g;
  g.setCols(3);
  g.setRows(1);
  g.setTextMatrix(0, 1, "Data");  // no width given: nothing caps the column
  std::vector<QStringList> righe;
  for (int i = 0; i < 50; ++i) righe.push_back({"1", i == 30 ? "MERCOLEDI' 30 SETTEMBRE 2026" : "lun 1 giu"});
  g.fill(std::move(righe));
  for (int r = 1; r < g.Rows(); ++r) g.setCellBold(r, 1, true);
  QFont grassetto = g.font();
  grassetto.setBold(true);
  EXPECT_GT(g.columnWidth(1), QFontMetrics(grassetto).horizontalAdvance("MERCOLEDI' 30 SETTEMBRE 2026"));
}

// A column's span made bold at once: the same cells bold and the same widths as cell by cell, the
// rows outside the span left as they were, the views told once.
TEST(Grid, AColumnsSpanMadeBoldAtOnceWidensAsCellByCell) {
  std::vector<QStringList> righe;
  for (int i = 0; i < 40; ++i) {
    const QString data = i == 25   ? "MERCOLEDI' 30 SETTEMBRE 2026"
                         : i == 31 ? QString::fromUtf8("città ΑΒΓ più lunga")  // not measured by its characters
                         : i == 33 ? "breve\nseconda riga molto più lunga della prima"
                                   : "lun 1 giu";
    righe.push_back({grid::testoNumero(i + 1), "x", data});
  }
  righe[0][2] = "WWWWWWWWWW";  // outside the span: it stays plain
  grid::FlexGrid cella, insieme;
  for (grid::FlexGrid* g : {&cella, &insieme}) {
    g->setHeadings({{"Nr.", 300}, {"X", 300}, {"Data", 1500}});
    g->fill(righe);
  }
  for (int r = 2; r < cella.Rows(); ++r) cella.setCellBold(r, 2, true);
  QSignalSpy avvisi(insieme.model(), &QAbstractItemModel::dataChanged);
  insieme.setColumnBold(2, 2, insieme.Rows() + 5);  // a span past the last row stops at it
  EXPECT_EQ(avvisi.count(), 1);
  for (int c = 0; c < 3; ++c) EXPECT_EQ(insieme.columnWidth(c), cella.columnWidth(c)) << c;
  QFont grassetto = insieme.font();
  grassetto.setBold(true);
  EXPECT_GT(insieme.columnWidth(2), QFontMetrics(grassetto).horizontalAdvance("MERCOLEDI' 30 SETTEMBRE 2026"));
  const auto bold = [](const grid::FlexGrid& g, int r, int c) {
    return g.model()->data(g.model()->index(r - 1, c), Qt::FontRole).value<QFont>().bold();
  };
  for (int r = 1; r < insieme.Rows(); ++r) {
    EXPECT_EQ(bold(insieme, r, 2), r >= 2) << r;
    EXPECT_FALSE(bold(insieme, r, 1)) << r;
  }
  insieme.setColumnBold(2, 1, insieme.Rows() - 1, false);
  for (int r = 1; r < insieme.Rows(); ++r) EXPECT_FALSE(bold(insieme, r, 2)) << r;
}

QStringList colonna(const grid::FlexGrid& g, int col) {
  QStringList out;
  for (int r = g.FixedRows(); r < g.Rows(); ++r) out << g.TextMatrix(r, col);
  return out;
}

// Rows of one key keep their order, a text that is no number counts as 0, colours go with their
// row, and the current row stays where it was.
TEST(Grid, SortsStablyAsItalianNumbersOrAsText) {
  grid::FlexGrid g;
  g.setCols(3);
  g.fill({{"1", "B", "1.234,50"}, {"2", "a", "999,00"}, {"3", "C", "1.234,5"}, {"4", "d", "x"}});
  g.setCellForeColor(3, 1, Qt::red);
  g.setRow(2);
  g.Sort(2, true, true);
  EXPECT_EQ(colonna(g, 1), QStringList({"d", "a", "B", "C"}));
  EXPECT_EQ(g.CellForeColor(4, 1), QColor(Qt::red));
  EXPECT_FALSE(g.CellForeColor(3, 1).isValid());
  EXPECT_EQ(g.Row(), 2);
  g.Sort(2, false, true);
  EXPECT_EQ(colonna(g, 1), QStringList({"B", "C", "a", "d"}));
  g.Sort(1, true);
  EXPECT_EQ(colonna(g, 1), QStringList({"a", "B", "C", "d"}));
  g.Sort(2, true);  // as text: "1.234,5" before "1.234,50"
  EXPECT_EQ(colonna(g, 2), QStringList({"1.234,5", "1.234,50", "999,00", "x"}));
}

// A heading sorts as numbers only when every cell reads as one; a second double click turns it
// round; the rows are numbered anew.
TEST(Grid, SortsOnAHeadingAndNumbersTheRows) {
  grid::FlexGrid g;
  g.setCols(3);
  g.fill({{"1", "10", "Rossi"}, {"2", "9", "bianchi"}, {"3", "100", "Verdi"}});
  QString tag;
  g.sortByHeading(1, tag);
  EXPECT_EQ(colonna(g, 1), QStringList({"9", "10", "100"}));
  EXPECT_EQ(colonna(g, 0), QStringList({"1", "2", "3"}));
  EXPECT_EQ(tag, "1");
  g.sortByHeading(1, tag);
  EXPECT_EQ(colonna(g, 1), QStringList({"100", "10", "9"}));
  EXPECT_EQ(tag, "0");
  g.setTextMatrix(2, 1, "n.d.");
  g.sortByHeading(1, tag);  // no longer all numbers: as text
  EXPECT_EQ(colonna(g, 1), QStringList({"100", "9", "n.d."}));
  g.sortByHeading(2, tag);
  EXPECT_EQ(colonna(g, 2), QStringList({"bianchi", "Rossi", "Verdi"}));
}

// The numbers written down a column and the amounts read once at the fill follow their rows
// through every later change: a number stays its row's text when rows are kept, sorted, added or
// removed, a cell written reads anew, and a sort after each change sees the texts shown.
TEST(Grid, NumbersAndKeysFollowTheirRowsThroughEveryChange) {
  grid::FlexGrid g;
  g.setCols(3);
  g.fill({{"", "30,00", "c"}, {"", "1.000,00", "a"}, {"", "2,5", "b"}, {"", "-4", "d"}});
  QString tag;
  g.sortByHeading(1, tag);
  EXPECT_EQ(colonna(g, 1), QStringList({"-4", "2,5", "30,00", "1.000,00"}));
  EXPECT_EQ(colonna(g, 0), QStringList({"1", "2", "3", "4"}));
  EXPECT_EQ(g.model()->data(g.model()->index(3, 0)).toString(), "4");
  g.setTextMatrix(1, 1, "5.000,00");  // the key read anew: now the largest
  g.sortByHeading(1, tag);            // the same heading again: descending
  EXPECT_EQ(colonna(g, 1), QStringList({"5.000,00", "1.000,00", "30,00", "2,5"}));
  EXPECT_EQ(colonna(g, 2), QStringList({"d", "a", "c", "b"}));
  g.keepRows({4, 2, 1});  // numbers go with their rows, not numbered anew
  EXPECT_EQ(colonna(g, 0), QStringList({"4", "2", "1"}));
  g.Sort(0, true, true);
  EXPECT_EQ(colonna(g, 2), QStringList({"d", "a", "b"}));
  g.AddItem("x\t7\te", 2);
  g.setTextMatrix(1, 0, "9");
  EXPECT_EQ(colonna(g, 0), QStringList({"9", "x", "2", "4"}));
  g.Sort(0, false, true);  // "x" counts as 0
  EXPECT_EQ(colonna(g, 0), QStringList({"9", "4", "2", "x"}));
  g.RemoveItem(1);
  g.sortByHeading(1, tag);  // every amount a number: as numbers
  EXPECT_EQ(colonna(g, 1), QStringList({"2,5", "7", "1.000,00"}));
  EXPECT_EQ(colonna(g, 0), QStringList({"1", "2", "3"}));
  g.setTextMatrix(2, 1, "n.d.");
  g.sortByHeading(1, tag);  // no longer all numbers: as text, descending
  EXPECT_EQ(colonna(g, 1), QStringList({"n.d.", "2,5", "1.000,00"}));
  g.clearColumn(0);
  EXPECT_EQ(colonna(g, 0), QStringList({"", "", ""}));
  g.renumber();
  g.setRows(5);
  EXPECT_EQ(colonna(g, 0), QStringList({"1", "2", "3", ""}));
  g.Clear();
  EXPECT_EQ(colonna(g, 0), QStringList({"", "", "", ""}));
}

// A column given with a text that is no number sorts as text on its heading until that text
// goes: written over with a number, kept out of the rows, or removed; sorted as numbers on demand,
// its texts that are no number count as 0.
TEST(Grid, AColumnWithATextThatIsNoNumberSortsAsNumbersOnceItIsGone) {
  grid::FlexGrid g;
  g.setCols(3);
  const std::vector<QStringList> righe = {{"1", "n.d.", "a"}, {"2", "10", "b"}, {"3", "9", "c"}, {"4", "100", "d"}};
  QString tag;
  g.fill(righe);
  g.sortByHeading(1, tag);
  EXPECT_EQ(colonna(g, 1), QStringList({"10", "100", "9", "n.d."}));
  g.Sort(1, true, true);
  EXPECT_EQ(colonna(g, 1), QStringList({"n.d.", "9", "10", "100"}));
  g.setTextMatrix(1, 1, "50");
  tag.clear();
  g.sortByHeading(1, tag);
  EXPECT_EQ(colonna(g, 1), QStringList({"9", "10", "50", "100"}));

  g.fill(righe);
  g.keepRows({2, 3, 4});
  tag.clear();
  g.sortByHeading(1, tag);
  EXPECT_EQ(colonna(g, 1), QStringList({"9", "10", "100"}));

  g.fill(righe);
  g.RemoveItem(1);
  tag.clear();
  g.sortByHeading(1, tag);
  EXPECT_EQ(colonna(g, 1), QStringList({"9", "10", "100"}));

  g.fill(righe);  // a number written where there was one leaves the column mixed
  g.setTextMatrix(2, 1, "11");
  tag.clear();
  g.sortByHeading(1, tag);
  EXPECT_EQ(colonna(g, 1), QStringList({"100", "11", "9", "n.d."}));
}

// The numbers a service gives with its texts are the keys of their columns: a sort on such a
// column reads none of its texts (here the texts are words, to show it), a NaN among them makes the
// column sort as text, a column given none is read from its texts, and a text written over is read.
TEST(Grid, SortsOnTheNumbersGivenWithTheTexts) {
  grid::FlexGrid g;
  g.setCols(3);
  grid::Elenco e;
  e.righe = {{"1", "tre", "30"}, {"2", "uno", "1.000"}, {"3", "due", "2,5"}};
  e.numeriDi(1) = {3, 1, 2};
  g.fillWithNumbers(e);
  QString tag;
  g.sortByHeading(1, tag);
  EXPECT_EQ(colonna(g, 1), QStringList({"uno", "due", "tre"}));
  g.sortByHeading(2, tag);
  EXPECT_EQ(colonna(g, 2), QStringList({"2,5", "30", "1.000"}));
  g.keepRows({3, 2});  // "uno" and "tre"
  g.Sort(1, false, true);
  EXPECT_EQ(colonna(g, 1), QStringList({"tre", "uno"}));
  g.setTextMatrix(1, 1, "0,5");  // "tre" written over: its key is its text now
  g.Sort(1, false, true);
  EXPECT_EQ(colonna(g, 1), QStringList({"uno", "0,5"}));

  e.numeriDi(1) = {3, NAN, 2};
  g.fillWithNumbers(std::move(e));
  tag.clear();
  g.sortByHeading(1, tag);
  EXPECT_EQ(colonna(g, 1), QStringList({"due", "tre", "uno"}));

  // Each column filled through the reference first given for it, while room is made for others.
  grid::Elenco f;
  std::vector<double>& prima = f.numeriDi(1);
  std::vector<double>& seconda = f.numeriDi(2);
  for (int c = 3; c < 40; ++c) f.numeriDi(c);
  f.righe = {{"1", "tre", "alfa"}, {"2", "uno", "beta"}};
  prima = {3, 1};
  seconda = {2, 1};
  g.fillWithNumbers(std::move(f));
  tag.clear();
  g.sortByHeading(1, tag);
  EXPECT_EQ(colonna(g, 1), QStringList({"uno", "tre"}));
  tag.clear();
  g.sortByHeading(2, tag);
  EXPECT_EQ(colonna(g, 2), QStringList({"beta", "alfa"}));
}

// The rows kept keep their texts and colours, in the order given; the rest go.
TEST(Grid, KeepsTheRowsListed) {
  grid::FlexGrid g;
  g.setCols(3);
  g.setColAlignment(2, Qt::AlignRight);
  g.fill({{"1", "Alfa", "01/02/23"}, {"2", "Beta", "02/02/23"}, {"3", "Gamma", "03/02/23"}, {"4", "Delta", "04/02/23"}});
  g.setCellBackColor(4, 1, Qt::yellow);
  g.keepRows({4, 2});
  ASSERT_EQ(g.Rows(), 3);
  EXPECT_EQ(colonna(g, 1), QStringList({"Delta", "Beta"}));
  EXPECT_EQ(g.CellBackColor(1, 1), QColor(Qt::yellow));
  g.renumber();
  g.clearColumn(2);
  EXPECT_EQ(colonna(g, 0), QStringList({"1", "2"}));
  EXPECT_EQ(colonna(g, 2), QStringList({"", ""}));
  g.keepRows({1, 2});  // every row, in its order: nothing changes
  EXPECT_EQ(colonna(g, 1), QStringList({"Delta", "Beta"}));
  EXPECT_EQ(g.CellBackColor(1, 1), QColor(Qt::yellow));
  // A column's alignment holds for the rows given after it.
  EXPECT_EQ(g.model()->data(g.model()->index(0, 2), Qt::TextAlignmentRole).value<Qt::Alignment>(),
            Qt::AlignRight | Qt::AlignVCenter);
  g.keepRows({});
  EXPECT_EQ(g.Rows(), 1);
}

// Rows added and removed in the middle take their colours along; a heading never written is
// blank (not a column number), one aligned to the left stays so.
TEST(Grid, AddsAndRemovesRowsWithTheirLooks) {
  grid::FlexGrid g;
  g.setCols(3);
  g.setRows(1);
  g.setTextMatrix(0, 0, "Nr.");
  g.setCellAlignment(0, 0, Qt::AlignLeft | Qt::AlignVCenter);
  g.AddItem("1\tRossi\t10,00");
  g.AddItem("2\tBianchi\t20,00");
  g.setCellBold(2, 1, true);
  g.AddItem("0\tVerdi", 1);
  EXPECT_EQ(colonna(g, 1), QStringList({"Verdi", "Rossi", "Bianchi"}));
  EXPECT_EQ(g.TextMatrix(1, 2), "");
  EXPECT_TRUE(g.model()->data(g.model()->index(2, 1), Qt::FontRole).value<QFont>().bold());
  g.RemoveItem(2);
  EXPECT_EQ(colonna(g, 1), QStringList({"Verdi", "Bianchi"}));
  EXPECT_TRUE(g.model()->data(g.model()->index(1, 1), Qt::FontRole).value<QFont>().bold());
  EXPECT_EQ(g.model()->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>(),
            Qt::AlignLeft | Qt::AlignVCenter);
  EXPECT_TRUE(g.model()->headerData(1, Qt::Horizontal).toString().isEmpty());
  g.Clear();
  EXPECT_EQ(g.TextMatrix(0, 0), "");
  EXPECT_EQ(g.Rows(), 3);
}

// A source that writes its rows from their numbers, and counts the rows it was asked for whole.
class RigheContate : public grid::RigheDaScrivere {
 public:
  explicit RigheContate(int n) : n_(n) {
    for (int i = 0; i < n; ++i) importi_.figura(importo(i));
  }
  int quante() const override { return n_; }
  // The row numbers and the amounts are bounded: the amounts widen their column, the numbers not.
  int cifreAlPiu(int col) const override {
    if (col == 0) return static_cast<int>(QString::number(n_).size());
    return col == 2 ? importi_.cifre(&text::formatMoney) : -1;
  }
  QStringList riga(int i) const override {
    ++fatte;
    QStringList t;
    for (int c = 0; c < 5; ++c) t << testo(i, c);
    return t;
  }
  QString testo(int i, int col) const override {
    switch (col) {
      case 0: return grid::testoNumero(i + 1);
      case 1: return i == 37 ? "WWWWWWWWWWWWWW" : QString("Nome %1").arg(i * 7919 % 1000);
      case 2: return text::formatMoney(importo(i));
      case 3: return QString::number(i * 31);  // hidden
      default: return i % 3 == 0 ? QString() : "nota";
    }
  }
  mutable int fatte = 0;

 private:
  static double importo(int i) { return (i * 7919 % 2000) * 12.5 - 9000; }
  int n_;
  grid::CifreColonna importi_;
};

// A grid given rows whose texts are made when needed is, at every step, the grid given every
// row's texts at once: the same widths (fitted without keeping the texts), the same texts, sorts,
// filters and edits; and only the rows read have their texts made.
TEST(Grid, RowsMadeWhenNeededReadSortAndFilterAsRowsGivenWhole) {
  const auto sorgente = std::make_shared<RigheContate>(200);
  std::vector<QStringList> tutte;
  for (int i = 0; i < sorgente->quante(); ++i) tutte.push_back(sorgente->riga(i));
  sorgente->fatte = 0;
  grid::FlexGrid intera, pigra;
  for (grid::FlexGrid* g : {&intera, &pigra})
    g->setHeadings({{"Nr.", 300}, {"Nome", 600}, {"Importo", 900}, {"chiave", 1}, {"Note", 400}});
  intera.fill(tutte);
  pigra.fillLazily(sorgente);
  EXPECT_EQ(sorgente->fatte, 0);
  for (int c = 0; c < 5; ++c) EXPECT_EQ(pigra.ColWidth(c), intera.ColWidth(c)) << c;
  EXPECT_GT(pigra.ColWidth(2), 900);  // the amounts widened their column: they were looked at
  EXPECT_EQ(pigra.Rows(), 201);
  EXPECT_EQ(pigra.TextMatrix(120, 3), "3689");
  EXPECT_EQ(pigra.model()->data(pigra.model()->index(4, 2)).toString(), intera.TextMatrix(5, 2));
  EXPECT_EQ(sorgente->fatte, 2);

  const auto uguali = [&](const char* passo) {
    ASSERT_EQ(pigra.Rows(), intera.Rows()) << passo;
    ASSERT_EQ(pigra.Cols(), intera.Cols()) << passo;
    for (int r = 0; r < intera.Rows(); ++r)
      for (int c = 0; c < intera.Cols(); ++c) ASSERT_EQ(pigra.TextMatrix(r, c), intera.TextMatrix(r, c)) << passo << " " << r << "," << c;
    for (int c = 0; c < intera.Cols(); ++c) ASSERT_EQ(pigra.ColWidth(c), intera.ColWidth(c)) << passo << " " << c;
  };
  QString tagIntera, tagPigra;
  const std::vector<std::pair<const char*, std::function<void(grid::FlexGrid&, QString&)>>> passi = {
      {"a cell written", [](grid::FlexGrid& g, QString&) { g.setTextMatrix(150, 4, "scritto"); }},
      {"a filter", [](grid::FlexGrid& g, QString&) {
         std::vector<int> tenute;
         for (int r = 1; r < g.Rows(); r += 3) tenute.push_back(r);
         g.keepRows(tenute);
       }},
      {"a row added and one removed", [](grid::FlexGrid& g, QString&) {
         g.AddItem("x	Aggiunta	1,00", 5);
         g.RemoveItem(9);
       }},
      {"rows cut", [](grid::FlexGrid& g, QString&) { g.setRows(60); }},
      {"a sort on a heading", [](grid::FlexGrid& g, QString& tag) { g.sortByHeading(2, tag); }},
      {"a column dropped and back", [](grid::FlexGrid& g, QString&) {
         g.setCols(4);
         g.setCols(5);
       }},
      {"emptied", [](grid::FlexGrid& g, QString&) { g.Clear(); }},
  };
  for (const auto& [nome, passo] : passi) {
    passo(intera, tagIntera);
    passo(pigra, tagPigra);
    uguali(nome);
  }
  // Rows made and not: the source goes with the rows, none left to make.
  pigra.fillLazily(sorgente);
  pigra.keepRows({2, 1});
  intera.fill(tutte);
  intera.keepRows({2, 1});
  uguali("a second fill, filtered");
}

// A column's text colours set at once: the same colours as cell by cell, the rows outside the span
// left as they were, the views told once.
TEST(Grid, AColumnsColoursSetAtOnceAreThoseSetCellByCell) {
  grid::FlexGrid cella, insieme;
  std::vector<QStringList> righe;
  for (int i = 0; i < 12; ++i) righe.push_back({grid::testoNumero(i + 1), QString::number(i - 6)});
  const auto colore = [](int r) { return r % 3 == 0 ? QColor(Qt::red) : r % 3 == 1 ? QColor(Qt::darkGreen) : QColor(); };
  for (grid::FlexGrid* g : {&cella, &insieme}) {
    g->setHeadings({{"Nr.", 300}, {"Valore", 600}});
    g->fill(righe);
  }
  for (int r = 3; r <= 9; ++r) cella.setCellForeColor(r, 1, colore(r));
  QSignalSpy avvisi(insieme.model(), &QAbstractItemModel::dataChanged);
  insieme.setColumnForeColors(1, 3, 9, colore);
  EXPECT_EQ(avvisi.count(), 1);
  for (int r = 1; r < insieme.Rows(); ++r) {
    EXPECT_EQ(insieme.CellForeColor(r, 1), cella.CellForeColor(r, 1)) << r;
    EXPECT_EQ(insieme.CellForeColor(r, 0), QColor()) << r;
  }
  EXPECT_EQ(insieme.CellForeColor(2, 1), QColor());
  EXPECT_EQ(insieme.CellForeColor(3, 1), QColor(Qt::red));
}

// Redraw off while the rows are written: the grid's body is not painted until it is on again, then
// once, as it stands; the grid's frame and the window beneath it are not painted again (as they
// are when the grid's updates as a whole are turned off and on).
TEST(Grid, RedrawOnAgainPaintsTheBodyOnceAndNotTheWindowBeneath) {
  QWidget finestra;
  finestra.resize(420, 320);
  auto* g = new grid::FlexGrid(&finestra);
  g->setGeometry(10, 10, 400, 300);
  g->setHeadings({{"Nr.", 400}, {"Nome", 1500}});
  g->fill({{"1", "Rossi"}});
  finestra.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
  QCoreApplication::processEvents();
  struct Dipinti : QObject {
    std::map<const QObject*, int> n;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() == QEvent::Paint) ++n[o];
      return false;
    }
  } dipinti;
  for (QObject* o : {static_cast<QObject*>(&finestra), static_cast<QObject*>(g), static_cast<QObject*>(g->viewport())})
    o->installEventFilter(&dipinti);

  g->setRedraw(false);
  EXPECT_FALSE(g->Redraw());
  g->fill({{"1", "Bianchi"}, {"2", "Verdi"}, {"3", "Neri"}});
  g->setTextMatrix(2, 1, "Gialli");
  QCoreApplication::processEvents();
  EXPECT_EQ(dipinti.n[g->viewport()], 0);
  g->setRedraw(true);
  EXPECT_TRUE(g->Redraw());
  QCoreApplication::processEvents();
  EXPECT_EQ(dipinti.n[g->viewport()], 1);
  EXPECT_EQ(dipinti.n[g], 0);
  EXPECT_EQ(dipinti.n[&finestra], 0);
  EXPECT_EQ(g->TextMatrix(2, 1), "Gialli");
}

// What the window shows of a widget is the widget as it stands now.
bool mostraComeSta(QWidget& finestra, QWidget* w) {
  const QRect dove(w->mapTo(&finestra, QPoint()), w->size());
  const QImage mostrata = finestra.screen()->grabWindow(finestra.winId(), dove.x(), dove.y(), dove.width(),
                                                       dove.height()).toImage().convertToFormat(QImage::Format_RGB32);
  return mostrata == w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}
// What the window shows of the grid's body is the body as it stands now.
bool mostraIlCorpoComeSta(QWidget& finestra, grid::FlexGrid& g) { return mostraComeSta(finestra, g.viewport()); }

// Rows given again in the same shape (as many, as wide) paint the grid's body alone: its scroll
// bars, its frame and the window beneath are left as they were, though the view lays its scroll
// bars out again. Rows that show, hide or move a scroll bar have it painted, and what the window
// shows of the grid is the grid as it stands.
TEST(Grid, RowsGivenAgainInTheSameShapePaintTheBodyAloneAndScrollBarsAsTheyChange) {
  const auto righe = [](int n, const QString& nome) {
    std::vector<QStringList> r;
    for (int i = 1; i <= n; ++i) r.push_back({QString::number(i), nome + " " + QString::number(i), "1.234,56"});
    return r;
  };
  const auto finoAQuiete = [] {
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  };
  QWidget finestra;
  finestra.resize(420, 320);
  auto* g = new grid::FlexGrid(&finestra);
  g->setGeometry(10, 10, 400, 300);
  g->setHeadings({{"Nr.", 400}, {"Nome", 4000}, {"Importo", 3000}});
  g->fill(righe(40, "Rossi"));
  finestra.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
  finoAQuiete();
  QScrollBar* verticale = g->verticalScrollBar();
  QScrollBar* orizzontale = g->horizontalScrollBar();
  ASSERT_TRUE(verticale->isVisible());
  ASSERT_TRUE(orizzontale->isVisible());
  struct Dipinti : QObject {
    std::map<const QObject*, int> n;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() == QEvent::Paint) ++n[o];
      return false;
    }
  };
  const std::vector<QObject*> guardati = {&finestra, g, g->viewport(), verticale, orizzontale};
  {
    Dipinti dipinti;
    for (QObject* o : guardati) o->installEventFilter(&dipinti);
    g->setRows(2);  // emptied first, as a window does before it computes the rows again
    g->fill(righe(40, "Bianchi"));
    finoAQuiete();
    EXPECT_EQ(dipinti.n[g->viewport()], 1);
    EXPECT_EQ(dipinti.n[verticale], 0);
    EXPECT_EQ(dipinti.n[orizzontale], 0);
    EXPECT_EQ(dipinti.n[g], 0);
    EXPECT_EQ(dipinti.n[&finestra], 0);
  }
  const struct {
    const char* nome;
    int righe;
    bool verticale;
  } casi[] = {{"fewer rows: no vertical bar", 3, false}, {"the vertical bar back", 40, true}, {"its range longer", 400, true}};
  for (const auto& caso : casi) {
    Dipinti dipinti;
    for (QObject* o : guardati) o->installEventFilter(&dipinti);
    g->fill(righe(caso.righe, "Verdi"));
    finoAQuiete();
    EXPECT_EQ(verticale->isVisible(), caso.verticale) << caso.nome;
    if (caso.verticale) {
      EXPECT_GE(dipinti.n[verticale], 1) << caso.nome;
      EXPECT_TRUE(mostraComeSta(finestra, verticale)) << caso.nome;
    }
    EXPECT_TRUE(mostraComeSta(finestra, orizzontale)) << caso.nome;
    EXPECT_TRUE(mostraComeSta(finestra, g)) << caso.nome;
  }
}

// Rows that widen their columns, given at once or written within a Lotto: the grid's body is
// painted once, with its columns at their new widths, and what the window shows of it is the body
// as it stands (the view would paint the columns resized again at a later turn, after the paint).
TEST(Grid, RowsThatWidenTheirColumnsArePaintedOnceAtTheirNewWidths) {
  std::vector<QStringList> lunghe;
  for (int i = 1; i <= 40; ++i) lunghe.push_back({QString::number(i), "Una denominazione lunga nr. " + QString::number(i), "1.234.567,89"});
  const std::vector<std::pair<const char*, std::function<void(grid::FlexGrid&)>>> casi = {
      {"given at once", [&](grid::FlexGrid& g) { g.fill(lunghe); }},
      {"written within a Lotto", [&](grid::FlexGrid& g) {
         const grid::FlexGrid::Lotto lotto(&g);
         g.setRows(int(lunghe.size()) + 1);
         for (int r = 1; r <= int(lunghe.size()); ++r)
           for (int c = 0; c < 3; ++c) g.setTextMatrix(r, c, lunghe[r - 1][c]);
       }},
  };
  const auto finoAQuiete = [] {
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  };
  for (const auto& [nome, riempi] : casi) {
    QWidget finestra;
    finestra.resize(620, 320);
    auto* g = new grid::FlexGrid(&finestra);
    g->setGeometry(10, 10, 600, 300);
    g->setHeadings({{"Nr.", 300}, {"Nome", 600}, {"Importo", 600}});
    g->fill({{"1", "Rossi", "1,00"}});
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    finoAQuiete();
    const int prima = g->columnWidth(1);
    testsupport::ContaEventi dipinti(g->viewport(), QEvent::Paint);
    riempi(*g);
    finoAQuiete();
    EXPECT_GT(g->columnWidth(1), prima) << nome;
    EXPECT_EQ(dipinti.n, 1) << nome;
    EXPECT_TRUE(mostraIlCorpoComeSta(finestra, *g)) << nome;
  }
}

// A window that shows its progress as it works paints at once (a label's repaint()): rows given
// just before are laid out first, and the grid is painted once, at its
// rows as they stand, not once as they came and again once laid out.
TEST(Grid, RowsGivenBeforeTheWindowPaintsAtOnceArePaintedOnce) {
  std::vector<QStringList> righe;
  for (int i = 1; i <= 40; ++i) righe.push_back({QString::number(i), "Una denominazione lunga nr. " + QString::number(i), "1.234.567,89"});
  const std::vector<std::pair<const char*, std::function<void(QLabel&)>>> casi = {
      {"a label repainted", [](QLabel& l) { l.repaint(); }},
      {"a label repainted twice", [](QLabel& l) { l.repaint(); l.setText("Fine"); l.repaint(); }},
  };
  for (const auto& [nome, mostra] : casi) {
    QWidget finestra;
    finestra.resize(620, 350);
    auto* g = new grid::FlexGrid(&finestra);
    g->setGeometry(10, 10, 600, 300);
    g->setHeadings({{"Nr.", 300}, {"Nome", 600}, {"Importo", 600}});
    g->fill({{"1", "Rossi", "1,00"}});
    auto* etichetta = new QLabel("Attendere prego", &finestra);
    etichetta->setGeometry(10, 320, 600, 20);
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
    testsupport::ContaEventi dipinti(g->viewport(), QEvent::Paint);
    g->fill(righe);
    etichetta->setText(QString("Nomi trovati %1").arg(righe.size()));
    mostra(*etichetta);
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(g->Rows(), 41) << nome;
    EXPECT_EQ(dipinti.n, 1) << nome;
    EXPECT_TRUE(mostraIlCorpoComeSta(finestra, *g)) << nome;
  }
}

// A window's progress is for work that lasts (forms::Avanzamento, db::progressAtPace): a work of
// five steps, each a pace long, that has not lasted the program's least length of a lasting work
// shows no wait band, sets no progress text and paints its grid once, with its rows; the same
// work counted as one that lasts (testsupport::paceDue) shows the band and its counter while it
// runs, and hides the band at its end. The short case is made so by a least length of an hour,
// so that a busy machine makes no work of it last.
TEST(Avanzamento, ProgressShownOnlyForWorkThatLasts) {
  std::vector<QStringList> righe;
  for (int i = 1; i <= 40; ++i) righe.push_back({QString::number(i), "Nome nr. " + QString::number(i), "1,00"});
  for (const bool lunga : {false, true}) {
    SCOPED_TRACE(lunga ? "a work that lasts" : "a short work");
    QWidget finestra;
    finestra.resize(620, 380);
    auto* g = new grid::FlexGrid(&finestra);
    g->setGeometry(10, 10, 600, 300);
    g->setHeadings({{"Nr.", 300}, {"Nome", 600}, {"Importo", 600}});
    g->fill({{"1", "Rossi", "1,00"}});
    QFrame* banda = forms::makeWaitBand(&finestra);
    QLabel* contatore = forms::makeProgressLabel(&finestra, "lbCont", "Righe nr. 000");
    contatore->parentWidget()->setGeometry(10, 320, 600, 20);
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
    testsupport::ContaEventi dipinti(g->viewport(), QEvent::Paint), mostrata(banda, QEvent::Show);
    db::setProgressDelayMs(lunga ? -1 : 3600 * 1000);
    if (lunga) testsupport::paceDue();
    QStringList mostrati;
    bool inVista = false;
    {
      const forms::Avanzamento avanzamento({banda});
      g->fill(righe);
      for (int i = 1; i <= 5; ++i) {
        QThread::msleep(2 * db::kEventsIntervalMs);
        db::progressAtPace([&] {
          contatore->setText("Righe nr. " + QString::number(i));
          mostrati << contatore->text();
        });
      }
      inVista = banda->isVisible();
      EXPECT_EQ(avanzamento.mostrato(), lunga);
    }
    EXPECT_FALSE(banda->isVisible());
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
    db::setProgressDelayMs(-1);
    EXPECT_EQ(inVista, lunga);
    EXPECT_EQ(mostrata.n, lunga ? 1 : 0);
    if (lunga) {
      EXPECT_FALSE(mostrati.isEmpty());
    } else {
      EXPECT_TRUE(mostrati.isEmpty());
      EXPECT_EQ(dipinti.n, 1);
      EXPECT_TRUE(mostraIlCorpoComeSta(finestra, *g));
    }
  }
}

// A user's click comes while the event loop waits for events, and the loop tells nothing when it
// wakes: the work is timed from its own start, not from the loop's last turn before it waited,
// so a work of a few milliseconds after a long wait lets no event run and shows no progress.
TEST(Avanzamento, AWorkStartedAfterTheLoopWaitedIsTimedFromItsStart) {
  QEventLoop attesa;
  qint64 primoDovuto = -1, durata = 0;
  db::eventsDue();  // the pace watches the loop from here on
  QTimer::singleShot(300, &attesa, [&] {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 260) {
      if (db::eventsDue() && primoDovuto < 0) primoDovuto = t.elapsed();
    }
    durata = t.elapsed();
    attesa.quit();
  });
  attesa.exec();
  ASSERT_GE(durata, 260);
  EXPECT_GE(primoDovuto, db::kProgressDelayMs);  // never before the work had lasted
}

// Rows written cell by cell within a Lotto: the same texts and widths as written outside one, the
// views told of them once when it ends, and nothing widened before.
TEST(Grid, RowsWrittenInALottoFitTheirColumnsOnceAtItsEnd) {
  grid::FlexGrid cella, lotto;
  for (grid::FlexGrid* g : {&cella, &lotto}) g->setHeadings({{"Nr.", 300}, {"Nome", 300}, {"Importo", 300}});
  const auto scrivi = [](grid::FlexGrid& g) {
    for (int r = 1; r <= 30; ++r) {
      g.setRows(r + 1);
      g.setTextMatrix(r, 0, QString::number(r));
      g.setTextMatrix(r, 1, r == 17 ? "Una denominazione lunga" : "Rossi");
      g.setTextMatrix(r, 2, r == 9 ? "1.234.567,89" : "1,00");
    }
  };
  scrivi(cella);
  QSignalSpy avvisi(lotto.model(), &QAbstractItemModel::dataChanged);
  const int prima = lotto.columnWidth(1);
  {
    const grid::FlexGrid::Lotto l(&lotto);
    scrivi(lotto);
    EXPECT_EQ(lotto.columnWidth(1), prima);
    EXPECT_EQ(avvisi.count(), 0);
  }
  EXPECT_EQ(avvisi.count(), 1);
  for (int c = 0; c < 3; ++c) EXPECT_EQ(lotto.columnWidth(c), cella.columnWidth(c)) << c;
  for (int r = 1; r <= 30; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(lotto.TextMatrix(r, c), cella.TextMatrix(r, c));
}

// The grid paints its cells pixel for pixel as the style paints the items of a view: plain texts
// left, right and centred, bold, coloured, on a coloured cell, in the selected row, and the cells
// the style paints itself (a text cut short, one of two lines, one with a tab).
TEST(Grid, PaintsItsCellsAsTheStylePaintsAViewsItems) {
  grid::FlexGrid g;
  g.setHeadings({{"Nr.", 400}, {"Nome", 1500}, {"Importo", 1200}, {"Note", 900}});
  g.setColAlignment(2, Qt::AlignRight);
  g.setColAlignment(0, Qt::AlignHCenter);
  g.fill({{"1", "Rossi Mario", "1.234,56", "breve"},
          {"2", QString::fromUtf8("Perché così è più ΑΒΓ"), "-7,00", "testo troppo lungo per la sua colonna"},
          {"3", "Bianchi ", "0,00", "prima\nseconda"},
          {"4", "  spazi  ", "999.999.999,99", "a\tb"},
          {"10", "W", "", "ok"}});
  g.setCellBold(1, 1, true);
  g.setCellForeColor(2, 2, Qt::red);
  g.setCellBackColor(4, 1, Qt::yellow);
  g.setRow(3);
  g.resize(600, 200);
  const QImage nostra = g.grab().toImage();
  g.setItemDelegate(new QStyledItemDelegate(&g));
  const QImage stile = g.grab().toImage();
  ASSERT_EQ(nostra.size(), stile.size());
  EXPECT_TRUE(nostra == stile);
  // Its lines are where a view of the same cells draws them, and of their colour: a column
  // hidden and a row scrolled out of sight among them.
  g.setColWidth(3, 1);
  g.setTopRow(2);
  QTableView vista;
  vista.setModel(g.model());
  vista.setSelectionModel(g.selectionModel());
  vista.setItemDelegate(new QStyledItemDelegate(&vista));
  vista.verticalHeader()->hide();
  vista.verticalHeader()->setDefaultSectionSize(g.verticalHeader()->defaultSectionSize());
  for (int c = 0; c < g.model()->columnCount(); ++c) {
    vista.setColumnWidth(c, g.columnWidth(c));
    vista.setColumnHidden(c, g.isColumnHidden(c));
  }
  vista.resize(g.size());
  vista.show();
  g.show();
  QApplication::processEvents();
  vista.verticalScrollBar()->setValue(g.verticalScrollBar()->value());
  QApplication::processEvents();
  ASSERT_EQ(vista.viewport()->size(), g.viewport()->size());
  EXPECT_TRUE(vista.viewport()->grab().toImage() == g.viewport()->grab().toImage());
}

// The texts' layouts kept from one paint to the next draw what the style draws: painted again,
// and again once a cell's text, font, colour or column width has changed (a text of the same
// length, a cell made bold, a column widened, texts of a seeded mix of letters, digits, accents
// and Greek, left, right and centred), the grid is pixel for pixel what the style paints.
TEST(Grid, PaintsAgainFromItsKeptLayoutsAsTheStylePaints) {
  grid::FlexGrid g;
  g.setHeadings({{"Nr.", 400}, {"Nome", 2500}, {"Importo", 1500}, {"Note", 1500}});
  g.setColAlignment(2, Qt::AlignRight);
  g.setColAlignment(3, Qt::AlignHCenter);
  std::mt19937 caso(110);
  const QString lettere = QString::fromUtf8("abcdefghijklmnopqrstuvwxyzàèéìòùABCXYZ0123456789.,-/ ΑΒΓΔ%€");
  const auto parola = [&] {
    QString t;
    for (int n = 1 + int(caso() % 14); n > 0; --n) t += lettere[int(caso() % lettere.size())];
    return t;
  };
  std::vector<QStringList> righe;
  for (int r = 1; r <= 12; ++r) righe.push_back({QString::number(r), parola(), parola(), parola()});
  g.fill(righe);
  g.resize(700, 300);
  QAbstractItemDelegate* nostro = g.itemDelegate();
  const auto rimetti = [&] { g.setItemDelegate(nostro); };
  const auto confronta = [&](const char* quando) {
    const QImage nostra = g.grab().toImage();
    auto* stile = new QStyledItemDelegate(&g);
    g.setItemDelegate(stile);
    const QImage delloStile = g.grab().toImage();
    rimetti();
    delete stile;
    EXPECT_TRUE(nostra == delloStile) << quando;
  };
  confronta("first paint");
  confronta("painted again");
  g.setTextMatrix(1, 1, g.TextMatrix(1, 1) == "Wimbledon" ? "Ankara" : "Wimbledon");
  g.setTextMatrix(2, 2, "1.111,11");
  g.setTextMatrix(3, 2, "9.999,99");
  confronta("texts changed");
  g.setCellBold(4, 1, true);
  g.setCellBold(4, 2, true);
  confronta("cells made bold");
  g.setCellForeColor(5, 3, Qt::red);
  g.setRow(6);
  confronta("a colour and the selected row");
  g.setColWidth(2, 3000);
  g.setColWidth(3, 2500);
  confronta("columns widened");
}

// Widths belong to the grid's columns: a grid given its headings (a hidden key among them) before
// its fixed column keeps each width on its column, and a click at the centre of the column after
// the hidden one reaches that cell.
TEST(Grid, FixedColumnSetAfterTheHeadingsKeepsEachWidthOnItsColumn) {
  grid::FlexGrid g;
  g.setHeadings({{"Nr.", 400}, {"key", 1}, {"Denominazione", 4000}});
  g.setFixedCols(1);
  g.fill({{"1", "7", "Alfa"}, {"2", "9", "Beta"}});
  EXPECT_EQ(g.ColWidth(1), 0);
  EXPECT_GE(g.ColWidth(2), 4000 - 15);
  g.resize(500, 200);
  g.show();
  testsupport::clickCell(&g, 2, 2);
  EXPECT_EQ(g.MouseRow(), 2);
  EXPECT_EQ(g.MouseCol(), 2);
  EXPECT_EQ(g.TextMatrix(g.MouseRow(), 1), "9");
  // Back to no fixed column: the others stay as they were, the first one fits its texts.
  g.setFixedCols(0);
  EXPECT_EQ(g.ColWidth(1), 0);
  EXPECT_GE(g.ColWidth(2), 4000 - 15);
  EXPECT_GT(g.columnWidth(0), g.horizontalHeader()->fontMetrics().horizontalAdvance("Nr."));
}

// The corner of the fixed row and the fixed column keeps the text written there, exactly, and shows
// it over the fixed column, which is never narrower than it; the heading of column 0 written
// before the column became fixed goes to the corner, and back to the column when it is no longer
// fixed. The other cells are kept as they were.
TEST(Grid, TheCornerOfTheFixedRowAndColumnKeepsAndShowsItsText) {
  grid::FlexGrid g;
  g.setHeadings({{"Nr.", 500}, {"Nome Completo", 2000}});
  g.setFixedCols(1);
  g.fill({{"1", "Rossi Mario"}, {"2", "Bianchi Anna"}});
  g.resize(500, 200);
  g.show();
  QApplication::processEvents();
  EXPECT_EQ(g.TextMatrix(0, 0), "Nr.");
  EXPECT_TRUE(testsupport::cornerShowsText(&g));
  EXPECT_GE(g.verticalHeader()->width(), g.horizontalHeader()->fontMetrics().horizontalAdvance("Nr."));

  const QString lungo = QString::fromUtf8("  Numero d'ordine\t ");  // kept as written, blanks and tab too
  g.setTextMatrix(0, 0, lungo);
  QApplication::processEvents();
  EXPECT_EQ(g.TextMatrix(0, 0), lungo);
  EXPECT_TRUE(testsupport::cornerShowsText(&g));
  EXPECT_GE(g.verticalHeader()->width(), g.horizontalHeader()->fontMetrics().horizontalAdvance("Numero d'ordine"));
  EXPECT_EQ(g.TextMatrix(0, 1), "Nome Completo");
  EXPECT_EQ(g.TextMatrix(1, 0), "1");
  EXPECT_EQ(g.TextMatrix(2, 1), "Bianchi Anna");

  g.setFixedCols(0);
  EXPECT_EQ(g.TextMatrix(0, 0), lungo);
  EXPECT_EQ(g.model()->headerData(0, Qt::Horizontal).toString(), lungo);
  g.setFixedCols(1);
  EXPECT_EQ(g.TextMatrix(0, 0), lungo);
  g.Clear();
  EXPECT_EQ(g.TextMatrix(0, 0), "");
  EXPECT_FALSE(testsupport::cornerShowsText(&g));
}

}  // namespace

#include "FormsTest.moc"

// A list whose window closes on a click of it (a picker), or on a double click, over a window
// that counts the mouse buttons it gets: of a quick double click there, the window behind gets
// nothing, though the pointer is over it once the list has gone.
TEST(Grid, AListWhoseWindowClosesTakesTheRestOfTheDoubleClickWithIt) {
  struct Dietro : QWidget {
    QStringList ricevuti;
    void mousePressEvent(QMouseEvent*) override { ricevuti << "press"; }
    void mouseDoubleClickEvent(QMouseEvent*) override { ricevuti << "double"; }
    void mouseReleaseEvent(QMouseEvent*) override { ricevuti << "release"; }
  };
  for (bool sulDoppio : {false, true}) {
    SCOPED_TRACE(sulDoppio ? "closed on the double click" : "closed on the click");
    Dietro dietro;
    dietro.setGeometry(50, 50, 500, 400);
    dietro.show();
    QWidget picker(nullptr, Qt::Window);
    auto* l = new QVBoxLayout(&picker);
    auto* lista = forms::make<grid::FlexGrid>(&picker, "Grid1");
    l->addWidget(lista);
    lista->setFixedCols(0);
    lista->setRows(1);
    lista->setCols(2);
    lista->fill({{"1", "Rossi"}, {"2", "Bianchi"}});
    QObject::connect(lista, sulDoppio ? &grid::FlexGrid::DblClick : &grid::FlexGrid::Click, &picker, &QWidget::close);
    picker.setGeometry(150, 150, 300, 200);
    picker.show();
    QApplication::setActiveWindow(&picker);
    QCoreApplication::processEvents();
    const QModelIndex riga = lista->model()->index(0, 1);
    const QPoint punto = lista->viewport()->mapToGlobal(lista->visualRect(riga).center());
    ASSERT_EQ(testsupport::windowOnTopAt(punto), &picker);
    testsupport::doubleClickOnScreen(punto);
    EXPECT_FALSE(picker.isVisible());
    EXPECT_EQ(testsupport::windowOnTopAt(punto), &dietro);
    EXPECT_EQ(dietro.ricevuti.join(" ").toStdString(), "");
    // The gesture over, a click goes where it falls.
    testsupport::doubleClickOnScreen(punto);
    EXPECT_EQ(dietro.ricevuti.join(" ").toStdString(), "press release double release");
  }
}
