// What the user's clicks and keys do in the window kit's controls, and the application's watch
// over them: a number box takes the digits typed over its value, a list of fixed entries takes
// the entry of the initial typed, what closes on a click takes the rest of the double click
// with it, and Enter presses the focused button.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <functional>

#include "platform/forms/Entry.h"
#include "platform/forms/Kit.h"
#include "tests/support/Widgets.h"

namespace {

// A number box of the kit above a plain box, in a window of its own, shown and active.
struct FinestraNumero {
  FinestraNumero(forms::Cifre tipo, const QString& valore) {
    auto* l = new QVBoxLayout(&w);
    box = forms::makeNumberBox(&w, "importo", tipo, valore);
    altro = forms::make<QLineEdit>(&w, "altro", "Rossi");
    l->addWidget(box);
    l->addWidget(altro);
    w.show();
    QApplication::setActiveWindow(&w);
    QCoreApplication::processEvents();
  }
  QWidget w;
  QLineEdit* box;
  QLineEdit* altro;
};

QPoint dopo(const QLineEdit* e, const QString& prima) {
  return {e->contentsRect().left() + 3 + QFontMetrics(e->font()).horizontalAdvance(prima), e->height() / 2};
}

}  // namespace

// "0,00" clicked after its comma and 40 typed read "0,0040", and "0,00" once the box was left:
// the caret stayed where the click fell. Now the value is selected whole by the click, wherever
// it falls and whether the box had the focus, and by a double click: the digits replace it.
TEST(Caselle, AClickIntoANumberBoxSelectsItsValueSoThatTheDigitsTypedReplaceIt) {
  using forms::Cifre;
  struct Caso {
    const char* nome;
    Cifre tipo;
    const char *valore, *prima;
    bool conFuoco, doppio;
    const char *digitato, *atteso;
  };
  const Caso casi[] = {
      {"an amount, the focus brought by the click", Cifre::Decimali, "0,00", "0,", false, false, "40", "40"},
      {"an amount with the focus already", Cifre::Decimali, "1.234,56", "1.2", true, false, "25000", "25000"},
      {"a signed figure", Cifre::ConSegno, "-12,50", "", true, false, "-3", "-3"},
      {"a count", Cifre::Intere, "30", "3", false, false, "15", "15"},
      {"a figure typed freely", Cifre::Libere, "0,00", "0,0", true, false, "10000", "10000"},
      {"a double click", Cifre::Decimali, "100,0", "10", false, true, "50", "50"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    FinestraNumero f(c.tipo, c.valore);
    if (c.conFuoco) {
      f.altro->setFocus();
      QTest::keyClick(f.altro, Qt::Key_Tab);
    } else {
      f.altro->setFocus();
    }
    QCoreApplication::processEvents();
    ASSERT_EQ(f.box->hasFocus(), c.conFuoco);
    const QPoint p = dopo(f.box, c.prima);
    QTest::mouseClick(f.box, Qt::LeftButton, {}, p);
    if (c.doppio) {
      QTest::mouseDClick(f.box, Qt::LeftButton, {}, p);
      QTest::mouseRelease(f.box, Qt::LeftButton, {}, p);
    }
    EXPECT_TRUE(f.box->hasFocus());
    EXPECT_EQ(f.box->selectedText().toStdString(), c.valore);
    QTest::keyClicks(f.box, c.digitato);
    EXPECT_EQ(f.box->text().toStdString(), c.atteso);
  }
}

// A drag selects what it covers, in a number box as in any box; a click into a plain box puts
// the caret where it falls.
TEST(Caselle, ADragSelectsWhatItCoversAndAPlainBoxKeepsTheCaretWhereTheClickFalls) {
  FinestraNumero f(forms::Cifre::Decimali, "1.234,56");
  QTest::mousePress(f.box, Qt::LeftButton, {}, dopo(f.box, ""));
  QTest::mouseMove(f.box, dopo(f.box, "1.2"));
  QTest::mouseRelease(f.box, Qt::LeftButton, {}, dopo(f.box, "1.2"));
  EXPECT_EQ(f.box->selectedText().toStdString(), "1.2");
  QTest::keyClicks(f.box, "9");
  EXPECT_EQ(f.box->text().toStdString(), "934,56");

  QTest::mouseClick(f.altro, Qt::LeftButton, {}, dopo(f.altro, "Ro"));
  EXPECT_FALSE(f.altro->hasSelectedText());
  EXPECT_EQ(f.altro->cursorPosition(), 2);
}

// What each kind of number box takes as typed; a box shared by two windows takes the kind each
// gives it.
TEST(Caselle, EachKindOfNumberBoxTakesItsCharacters) {
  using forms::Cifre;
  const struct {
    Cifre tipo;
    const char* atteso;
  } casi[] = {{Cifre::Decimali, "12,5"}, {Cifre::ConSegno, "-12,5"}, {Cifre::Intere, "125"}, {Cifre::Libere, "-1a2.5"}};
  for (const auto& c : casi) {
    SCOPED_TRACE(c.atteso);
    QWidget w;
    QLineEdit* box = forms::makeNumberBox(&w, "importo", Cifre::Libere);
    forms::setCifre(box, c.tipo);
    QTest::keyClicks(box, "-1a2.5");
    EXPECT_EQ(box->text().toStdString(), c.atteso);
  }
}

// A list that may only be chosen from takes the entry of the initial typed, small or capital,
// after the one shown and round to the first, as a list does: the client card's "Sesso" took no
// "F" typed into it, and a woman was left "M". No typed character enters the text.
TEST(Caselle, AListOfFixedEntriesTakesTheEntryOfTheInitialTyped) {
  QWidget w;
  auto* l = new QVBoxLayout(&w);
  auto* sesso = forms::make<QComboBox>(&w, "Sesso");
  sesso->setEditable(true);
  sesso->setInsertPolicy(QComboBox::NoInsert);
  sesso->addItems({"M", "F"});
  auto* su = forms::make<QComboBox>(&w, "agisce");
  su->addItems({"Capitale", "Cedola", "Interesse"});
  for (QComboBox* c : {sesso, su}) {
    forms::chooseOnly(c);
    l->addWidget(c);
  }
  QSignalSpy scelte(su, &QComboBox::activated);
  const struct {
    QComboBox* lista;
    const char* digitato;
    const char* atteso;
  } passi[] = {
      {sesso, "f", "F"},       {sesso, "F", "F"},        {sesso, "m", "M"},        {sesso, "x", "M"},
      {su, "c", "Cedola"},     {su, "c", "Capitale"},    {su, "I", "Interesse"},   {su, "z", "Interesse"},
  };
  for (const auto& p : passi) {
    SCOPED_TRACE(p.digitato);
    QTest::keyClicks(p.lista, p.digitato);
    EXPECT_EQ(p.lista->currentText().toStdString(), p.atteso);
  }
  EXPECT_EQ(scelte.count(), 3);  // as chosen from the list, once for each entry it moved to
  QTest::keyClick(sesso, Qt::Key_Delete);
  EXPECT_EQ(sesso->currentText().toStdString(), "M");
  // A value loaded into the box is the entry it names.
  sesso->setEditText("F");
  QTest::keyClicks(sesso, "m");
  EXPECT_EQ(sesso->currentText().toStdString(), "M");
}

namespace {

// A window that counts the mouse buttons it gets.
struct Dietro : QWidget {
  QStringList ricevuti;
  void mousePressEvent(QMouseEvent*) override { ricevuti << "press"; }
  void mouseDoubleClickEvent(QMouseEvent*) override { ricevuti << "double"; }
  void mouseReleaseEvent(QMouseEvent*) override { ricevuti << "release"; }
};

QPoint centro(const QAbstractItemView* v, const QModelIndex& i) { return v->viewport()->mapToGlobal(v->visualRect(i).center()); }

}  // namespace

// What closes on a click, over a window that counts the mouse buttons it gets: of a quick double
// click there, sent as the window system sends it to the window on top at each moment, the
// window behind gets nothing, though the pointer is over it once the first click has closed what
// it went to. The gesture over, a double click there reaches it whole.
TEST(Gesti, WhatAClickClosesTakesTheRestOfTheDoubleClickWithIt) {
  struct Caso {
    const char* nome;
    // Opens it over the window behind; returns the point of its item that closes it, and what
    // shows it.
    std::function<QPoint(QWidget* dietro, QWidget*& aperto)> apri;
    std::function<bool()> scelto;  // what its first click chose
  };
  QDateEdit* data = nullptr;
  QComboBox* lista = nullptr;
  QMenu* menu = nullptr;
  QDialog* dialogo = nullptr;
  QMessageBox* messaggio = nullptr;
  const Caso casi[] = {
      {"a date box's calendar",
       [&](QWidget* dietro, QWidget*& aperto) {
         data = forms::makeDateBox(dietro, "dtpData");
         data->setDate(QDate(2024, 3, 10));
         data->move(20, 20);
         data->show();
         QTest::mouseClick(data, Qt::LeftButton, {}, QPoint(data->width() - 4, data->height() / 2));
         aperto = QApplication::activePopupWidget();
         auto* giorni = data->calendarWidget()->findChild<QTableView*>();
         return centro(giorni, giorni->model()->index(3, 3));
       },
       [&] {
         const int giorno = data->calendarWidget()->findChild<QTableView*>()->model()->index(3, 3).data().toInt();
         return data->date() == QDate(2024, 3, giorno);
       }},
      {"a combo box's list",
       [&](QWidget* dietro, QWidget*& aperto) {
         lista = forms::make<QComboBox>(dietro, "cbScelta");
         lista->addItems({"Ultimi", "Data", "Tutti"});
         lista->move(20, 20);
         lista->show();
         lista->showPopup();
         aperto = lista->view()->window();
         // The list takes no release until the double-click interval has passed since it opened.
         testsupport::runEventsFor(QApplication::doubleClickInterval() + 50);
         const QRect voce = lista->view()->visualRect(lista->model()->index(2, 0));
         return lista->view()->viewport()->mapToGlobal(QPoint(voce.left() + 10, voce.center().y()));
       },
       [&] { return lista->currentText() == "Tutti"; }},
      {"a menu",
       [&](QWidget* dietro, QWidget*& aperto) {
         menu = new QMenu(dietro);
         menu->addAction("Vai a");
         menu->addAction("Stampa");
         menu->popup(dietro->mapToGlobal(QPoint(40, 40)));
         aperto = menu;
         menu->actions()[1]->setCheckable(true);
         return menu->mapToGlobal(menu->actionGeometry(menu->actions()[1]).center());
       },
       [&] { return menu->actions()[1]->isChecked(); }},
      {"a dialog closed by its button",
       [&](QWidget* dietro, QWidget*& aperto) {
         dialogo = new QDialog(dietro);
         auto* ok = new QPushButton("OK", dialogo);
         (new QVBoxLayout(dialogo))->addWidget(ok);
         QObject::connect(ok, &QPushButton::clicked, dialogo, &QDialog::accept);
         dialogo->move(dietro->mapToGlobal(QPoint(60, 60)));
         dialogo->show();
         aperto = dialogo;
         return ok->mapToGlobal(ok->rect().center());
       },
       [&] { return dialogo->result() == QDialog::Accepted; }},
      {"a message box",
       [&](QWidget* dietro, QWidget*& aperto) {
         messaggio = new QMessageBox(QMessageBox::Question, "Brixo", "Confermi?", QMessageBox::Yes | QMessageBox::No,
                                     dietro);
         messaggio->open();
         messaggio->move(dietro->mapToGlobal(QPoint(60, 60)));
         aperto = messaggio;
         QAbstractButton* si = messaggio->button(QMessageBox::Yes);
         return si->mapToGlobal(si->rect().center());
       },
       [&] { return messaggio->result() == QMessageBox::Yes; }},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Dietro dietro;
    dietro.setGeometry(50, 50, 500, 400);
    dietro.show();
    QApplication::setActiveWindow(&dietro);
    QCoreApplication::processEvents();
    QWidget* aperto = nullptr;
    const QPoint punto = c.apri(&dietro, aperto);
    QCoreApplication::processEvents();
    ASSERT_TRUE(aperto && aperto->isVisible());
    ASSERT_EQ(testsupport::windowOnTopAt(punto), aperto);
    testsupport::doubleClickOnScreen(punto);
    EXPECT_FALSE(aperto->isVisible());
    EXPECT_TRUE(c.scelto());
    EXPECT_EQ(testsupport::windowOnTopAt(punto), &dietro);
    EXPECT_EQ(dietro.ricevuti.join(" ").toStdString(), "");
    testsupport::doubleClickOnScreen(punto);
    EXPECT_EQ(dietro.ricevuti.join(" ").toStdString(), "press release double release");
  }
}

// Enter on a focused button presses it, as Space does, whether its window is a dialog or not; in a
// box of a dialog it presses the dialog's default button, as before.
TEST(Gesti, EnterPressesTheFocusedButton) {
  QWidget vista;
  auto* lv = new QVBoxLayout(&vista);
  auto* stampa = forms::make<QPushButton>(&vista, "SS_Stampa", "Stampa");
  auto* freccia = forms::make<QToolButton>(&vista, "UpDown1_Up");
  lv->addWidget(stampa);
  lv->addWidget(freccia);
  QDialog dialogo;
  auto* ld = new QVBoxLayout(&dialogo);
  auto* casella = forms::make<QLineEdit>(&dialogo, "txtDescrizione");
  auto* memorizza = forms::make<QPushButton>(&dialogo, "modifi", "Memorizza");
  auto* pulisci = forms::make<QPushButton>(&dialogo, "cmannu", "Pulisci");
  pulisci->setAutoDefault(false);  // a dialog's button that Enter in a box does not press
  memorizza->setDefault(true);
  for (QWidget* x : {static_cast<QWidget*>(casella), static_cast<QWidget*>(memorizza), static_cast<QWidget*>(pulisci)})
    ld->addWidget(x);
  QStringList premuti;
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{stampa, freccia, memorizza, pulisci})
    QObject::connect(b, &QAbstractButton::clicked, [&premuti, b] { premuti << b->objectName(); });
  const struct {
    QWidget* finestra;
    QWidget* fuoco;
    Qt::Key tasto;
    const char* premuto;
  } casi[] = {
      {&vista, stampa, Qt::Key_Return, "SS_Stampa"},   {&vista, stampa, Qt::Key_Enter, "SS_Stampa"},
      {&vista, freccia, Qt::Key_Return, "UpDown1_Up"}, {&vista, stampa, Qt::Key_Space, "SS_Stampa"},
      {&dialogo, pulisci, Qt::Key_Return, "cmannu"},   {&dialogo, casella, Qt::Key_Return, "modifi"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.premuto);
    c.finestra->show();
    QApplication::setActiveWindow(c.finestra);
    c.fuoco->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    ASSERT_TRUE(c.fuoco->hasFocus());
    premuti.clear();
    QTest::keyClick(c.fuoco, c.tasto, c.tasto == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    EXPECT_EQ(premuti.join(" ").toStdString(), c.premuto);
    c.finestra->hide();
  }
}

// A click beside an open list closes the list, and Qt hands its press again to what lies under
// the pointer: that press is a new gesture, and its release comes after it, so a button there is
// pressed and let go (not left held down for want of its release).
TEST(Gesti, AClickBesideAnOpenListClosesItAndReachesWhatItFallsOn) {
  QWidget w;
  w.setGeometry(50, 50, 500, 400);
  auto* lista = forms::make<QComboBox>(&w, "cbScelta");
  lista->addItems({"Ultimi", "Data", "Tutti"});
  lista->setGeometry(20, 20, 120, 24);
  auto* stampa = forms::make<QPushButton>(&w, "SS_Stampa", "Stampa");
  stampa->setGeometry(300, 300, 100, 30);
  w.show();
  QApplication::setActiveWindow(&w);
  QCoreApplication::processEvents();
  int premuto = 0;
  QObject::connect(stampa, &QPushButton::clicked, [&] { ++premuto; });
  lista->showPopup();
  QWidget* aperto = lista->view()->window();
  ASSERT_TRUE(aperto->isVisible());
  const QPoint punto = stampa->mapToGlobal(stampa->rect().center());
  QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
  for (auto [tipo, tenuti] :
       {std::pair{QEvent::MouseButtonPress, Qt::LeftButton}, {QEvent::MouseButtonRelease, Qt::NoButton}}) {
    QTest::lastMouseTimestamp += 40;
    QWindow* finestra = testsupport::windowOnTopAt(punto)->windowHandle();
    qt_handleMouseEvent(finestra, finestra->mapFromGlobal(punto), punto, tenuti, Qt::LeftButton, tipo, Qt::NoModifier,
                        QTest::lastMouseTimestamp);
    QCoreApplication::processEvents();
    if (tipo == QEvent::MouseButtonPress && !stampa->isDown()) {
      // The press handed again to the window under it, as Qt hands it where the platform asks
      // for it: the same press, posted to that window.
      QWindow* sotto = w.windowHandle();
      const QPointF qui = sotto->mapFromGlobal(QPointF(punto));
      auto* ancora = new QMouseEvent(QEvent::MouseButtonPress, qui, qui, QPointF(punto), Qt::LeftButton, Qt::LeftButton,
                                     Qt::NoModifier);
      QSpontaneKeyEvent::setSpontaneous(ancora);
      ancora->setTimestamp(QTest::lastMouseTimestamp);
      QCoreApplication::postEvent(sotto, ancora);
      QCoreApplication::processEvents();
      ASSERT_TRUE(stampa->isDown());
    }
  }
  EXPECT_FALSE(aperto->isVisible());
  EXPECT_FALSE(stampa->isDown());
  EXPECT_EQ(premuto, 1);
}
