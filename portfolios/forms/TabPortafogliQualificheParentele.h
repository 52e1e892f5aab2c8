#pragma once
// The qualifications and kinships of the holders of a portfolio, two twin editors side by
// side, opened modally from the portfolio card (its only opener) and back to it. Each lists
// its table (renumbering `seque` 10, 20, 30 ...), inserts under the lowest free code, changes
// a description, takes an order typed into the list's first column, and deletes a row on a
// double click unless a holder uses its code or it is the last row.
//
// Controls: the qualification side `gridQualifiche`, `nureQualifiche`, `descrQualifica`,
// `codTipoQualificaPort`, `inmodQualifica_1`/`_2`, `ricQualifica`, `modifiQualifica`; the
// kinship side `Grid1`, `nure`, `descr`, `codTipoDoc`, `inmod_1`/`_2`, `ric`, `modifi`; the
// exit `Rientra`.
#include <QDialog>

#include "platform/forms/CodeTableEditor.h"
#include "portfolios/Tabelle.h"

class QLineEdit;

namespace portfolios {

// One of the two editors.
class EditorCodiciTitolari : public forms::CodeTableEditor {
  Q_OBJECT
 public:
  struct Testi {
    QString nome, cornice, griglia, conteggio, descrizione, codice, modo, lista, salva;
    QString inserito, modificato, unico, domanda, inUso;
  };
  EditorCodiciTitolari(CodiciTitolari tabella, const Testi& testi, QWidget* parent);

 protected:
  void clearEntry() override;
  void rowClicked(int row) override;
  void deleteRow(int row) override;
  void store(bool insertion) override;

 private:
  CodiciTitolari tabella_;
  Testi testi_;
  QLineEdit *descr_, *codice_;
};

class TabPortafogliQualificheParentele : public QDialog {
  Q_OBJECT
 public:
  explicit TabPortafogliQualificheParentele(QWidget* parent = nullptr);

 public slots:
  void Form_Activate();
  void Rientra_Click();
};

}  // namespace portfolios
