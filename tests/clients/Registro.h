#pragma once
// A fresh office with professions, activities and the delivered classifications, the stand-in
// callers of the compact card registered, and helpers to drive the card by control names.
#include <QAbstractButton>
#include <QCoreApplication>
#include <QVariantMap>

#include "app/sample/Anagrafica.h"
#include "clients/forms/Nomins.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "shell/State.h"
#include "tests/clients/Chiamanti.h"
#include "tests/clients/Fixture.h"
#include "tests/clients/Viste.h"
#include "tests/support/Widgets.h"

namespace clientstest {

struct Registro : Ufficio {
  sample::Anagrafica ana{shell::cnDbBrixo};
  // Persons: 1 Impiegato, 2 Medico (Dott.), 9 Studente; companies: 5 Societa'.
  // Activities: 1 Sport, 2 Viaggi. Classifications 1-3 as delivered.
  Registro() {
    ana.professione({1, "Impiegato", "Sig.", "N", 10});
    ana.professione({2, "Medico", "Dott.", "N", 20});
    ana.professione({9, "Studente", "", "N", 30});
    ana.professione({5, "Societa'", "", "D", 40});
    ana.attivita(1, "Sport", 10);
    ana.attivita(2, "Viaggi", 20);
    registraChiamanti();
    registraViste();
  }
  ~Registro() {
    forms::unloadAll();
    for (const char* n : {"Portafo", "Incarichi", "AttivitaIns", "AgendaInsAppu"}) forms::unregisterForm(n);
    for (const QString& n : nomiViste()) forms::unregisterForm(n);
    // A test may have put a stand-in in the full card's place.
    forms::registerForm("Nomins", [] { return new clients::Nomins; });
  }

  // A person as the cards store one.
  void persona(qint64 cnom, const QString& cog, const QString& nom, int prof = 1) {
    sample::Nome n{cnom, cog, nom};
    n.prof = prof;
    ana.nome(n);
  }
  QVariantMap riga(qint64 cnom) const {
    QVariantMap out;
    if (auto r = cn().first("SELECT * FROM nomi WHERE cnom = ?", {cnom}))
      for (int i = 0; i < r->count(); ++i) out.insert(r->name(i), r->value(i));
    return out;
  }
  int conta(const QString& tabella, qint64 codnom) const {
    const QString colonna = tabella == "nomi" ? "cnom" : "codnom";
    return cn().scalar(QString("SELECT count(*) FROM %1 WHERE %2 = ?").arg(tabella, colonna), {codnom}).toInt();
  }
};

// Lets the windows closed so far go, as the program's event loop does between two clicks.
inline void eventi() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
inline bool chiusa(const QString& nome) {
  eventi();
  return forms::loaded(nome) == nullptr;
}

// The compact card, shown (not modally) as a caller opens it.
inline QWidget* apriScheda(const QString& chiamante = "Portafo") {
  eventi();
  shell::state().formChiamante = chiamante;
  return forms::show("NominsMin");
}
inline void premi(QWidget* f, const char* bottone) { testsupport::control<QAbstractButton>(f, bottone)->click(); }
inline void scrivi(QWidget* f, const char* casella, const QString& testo) { forms::setControlText(f, casella, testo); }
inline QString testo(QWidget* f, const char* casella) { return forms::controlText(f, casella); }
inline grid::FlexGrid* griglia(QWidget* f, const char* nome = "Grid1") {
  return testsupport::control<grid::FlexGrid>(f, nome);
}
// Loads a name into a card by the search by code.
inline void carica(QWidget* f, qint64 codice) {
  scrivi(f, "listanom", QString::number(codice));
  premi(f, "percod");
}

}  // namespace clientstest
