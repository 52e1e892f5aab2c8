#pragma once
// Stand-ins of the mandate views and of the documents window that the portfolio card opens by
// name.
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QShowEvent>
#include <QTimer>

#include "mandates/State.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"

namespace sostituti {

// The mandate picker: `scelta` is the key a row click would hand back, 0 for its close button.
class ListInca : public QDialog {
  Q_OBJECT

 public:
  static inline qint64 scelta = 0;
  static inline QString cercato;
  ListInca() {
    setObjectName("ListInca");
    forms::make<QLineEdit>(this, "txtIncarico");
  }

 public slots:
  void SSC_RicercaCod_Click() { cercato = forms::controlText(this, "txtIncarico"); }

 protected:
  void showEvent(QShowEvent* e) override {
    QDialog::showEvent(e);
    QTimer::singleShot(0, this, [this] {
      if (scelta) mandates::state().keyIncaricoCorrente = scelta;
      close();
    });
  }
};

// The mandate view: its load sets the current mandate's title.
class InfoIncarico : public QDialog {
  Q_OBJECT

 public:
  static inline int mostrato = 0;
  static inline QString cornice;  // the frame's caption when it showed
  InfoIncarico() {
    setObjectName("infoIncarico");
    forms::make<QLineEdit>(this, "SSCodIncarico");
    forms::make<QGroupBox>(this, "fraInfo");
  }

 public slots:
  void caricaDati() { mandates::state().titoloIncaricoCorrente = "Gestione"; }

 protected:
  void showEvent(QShowEvent* e) override {
    QDialog::showEvent(e);
    ++mostrato;
    cornice = forms::controlText(this, "fraInfo");
    QTimer::singleShot(0, this, &QDialog::close);
  }
};

class Allegati : public QWidget {
  Q_OBJECT

 public:
  Allegati() {
    setObjectName("Allegati");
    for (const char* n : {"nunome", "propri", "cnom"}) forms::make<QLineEdit>(this, n);
  }
};

}  // namespace sostituti
