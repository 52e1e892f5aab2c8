#pragma once
// A real installation for the catalogue's windows: the products database with its code tables
// (types, managers, categories, coupon types, accrual methods), one foreign currency with its
// rates and a few catalogue products; the windows opened through the registry and driven by
// their control names.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "shell/State.h"
#include "tests/products/Fixture.h"

namespace catalogotest {

using productstest::d;

struct CatalogoTest : productstest::ProdottiTest {
  // The code tables and products every test reads; `prima` adds to the catalogue before it is
  // written.
  void prepara(const std::function<void(sample::Catalogo&)>& prima = {}) {
    sample::Catalogo cat = catalogo();
    cat.tipologia(1, "Fondi azionari");
    cat.tipologia(3, "Polizze");
    cat.tipologia(25, "Titoli di Stato");
    cat.gestore(1, "Non definito");
    cat.gestore(4, "Banca Esempio");
    cat.categoria(1, "Non definita");
    cat.categoria(7, "Titoli di Stato");
    cat.tipoCoupon(1, "Fisso");
    cat.tipoCoupon(2, "Variabile");
    cat.tipoCoupon(3, "Zero coupon");
    cat.calcoloRateo(1, "Giorni effettivi/365");
    cat.calcoloRateo(2, "30/360");
    cat.cambio("USD", d(2026, 1, 2), 1.17);
    cat.cambio("CHF", d(2026, 1, 2), 0.93);
    cat.prodotto({101, "Fondo Azionario Europa", "IT0000000101", "EUR", 1, 1, 1, 0});
    cat.prodotto({109, "Fondo solo nel catalogo", "IT0000000109", "EUR", 1, 1, 1, 0});
    if (prima) prima(cat);
    cat.scrivi();
    apri();
  }

  static QWidget* finestra(const char* nome) { return forms::loaded(nome); }
  // Shows a window and runs its activation once: the window system's, or the member itself
  // when the window does not become active.
  static QWidget* mostra(const char* nome) {
    QWidget* w = forms::show(nome);
    if (w && !QTest::qWaitForWindowActive(w, 1000)) forms::call(w, "Form_Activate");
    return w;
  }
  template <class T>
  static T* c(const char* finestra, const char* nome) {
    return testsupport::control<T>(forms::loaded(finestra), nome);
  }
  static grid::FlexGrid* griglia(const char* finestra, const char* nome = "Grid1") {
    return c<grid::FlexGrid>(finestra, nome);
  }
  static QString testo(const char* finestra, const char* controllo) {
    return forms::controlText(forms::loaded(finestra), controllo);
  }
  static void scrivi(const char* finestra, const char* controllo, const QString& t) {
    forms::setControlText(forms::loaded(finestra), controllo, t);
  }
  static void premi(const char* finestra, const char* bottone) { c<QAbstractButton>(finestra, bottone)->click(); }
  // The focus leaving a box for another of its window.
  static void lascia(const char* finestra, const char* controllo) {
    QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(testsupport::controlNamed(forms::loaded(finestra), controllo), &e);
  }
  // Runs `azione` once the modal window `nome` is open, then closes it.
  static void mentreAperta(const char* nome, std::function<void(QWidget*)> azione) {
    QTimer::singleShot(0, [nome, azione] {
      QWidget* w = forms::loaded(nome);
      ASSERT_TRUE(w);
      azione(w);
      if (forms::loaded(nome)) w->close();
    });
  }
  static QStringList colonna(grid::FlexGrid* g, int col) { return productstest::ProdottiTest::colonna(g, col); }
  QVariant valore(const QString& sql, const QVariantList& p = {}) const { return principale().scalar(sql, p); }
  int conta(const QString& tabella, qint64 key) const {
    return valore("SELECT COUNT(*) FROM " + tabella + " WHERE key = ?", {key}).toInt();
  }
};

}  // namespace catalogotest
