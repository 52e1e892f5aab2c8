#pragma once
// A fresh office with the main database open, helpers that add the rows of the portfolios and
// of their movements, the cash movements view opened through the registry, and stand-ins for
// the windows the view reaches by name (the portfolio picker, the "Vai a" popup, the views it
// hands a portfolio over to).
#include <gtest/gtest.h>

#include <QDate>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "platform/db/Db.h"
#include "tests/support/Installation.h"

namespace grid {
class FlexGrid;
class RigheDaScrivere;
}

namespace cassatest {

struct Ufficio {
  testsupport::TempInstallation inst;
  Ufficio();
  ~Ufficio();
  db::Connection cn() const;

  // A portfolio opened on 02/01/2020, in state 1 "In Vita" and of management type 2 "Totale"
  // unless told.
  void portafoglio(qint64 cod, const QString& titolo, int stato = 1, int tipoGestione = 2) const;
  // A cash movement; returns its key.
  qint64 movimento(qint64 cod, const QDate& data, double importo, int tipo = 0, const QString& descri = "") const;
  void movimentoProdotto(qint64 cod, const QDate& data, double importo) const;
  int contaMovimenti(qint64 cod) const;
};

// A change another workstation stores meanwhile: `sql` on a connection of its own to the main
// database file.
void altraPostazione(const QString& file, const QString& sql, const QVariantList& parametri);

// The view as the navigation opens it, shown and activated.
QWidget* apriMovBan();
// The view with portfolio `cod` handed over (flagNavigazione 1, code and title written,
// Command5_Click called), as another view does.
QWidget* consegnaPortafoglio(qint64 cod, const QString& titolo);

grid::FlexGrid* griglia(QWidget* f);
// Row r of grid2, the columns "Data oper.", "Imp. uscita (-)", "Imp. entrata (+)", "Descrizione",
// "Saldo prog." joined by "|".
QString riga(QWidget* f, int r);
QString testo(QWidget* f, const QString& controllo);
void scrivi(QWidget* f, const QString& controllo, const QString& testo);
void premi(QWidget* f, const QString& bottone);
void scegli(QWidget* f, const QString& lista, const QString& voce);

// The portfolio picker: when shown modally it picks the portfolio given to scegli() (writing
// the shared variables a pick writes), or cancels (flagNavigazione 0, nothing else).
class Listban : public QDialog {
  Q_OBJECT
 public:
  Listban();
  static void scegli(qint64 cod, const QString& titolo);
  static void annulla();
  static int& aperture();
  static QString& ricerca();  // the search text written into its Bancapar when it was shown

 protected:
  void showEvent(QShowEvent* e) override;
};

// A view reached by name: records every member called on it with flagNavigazione and the text
// of its code box at that moment.
struct Chiamata {
  QString vista, membro;
  int flag;
  QString codice;
};
std::vector<Chiamata>& chiamate();

class Vista : public QWidget {
  Q_OBJECT
 public:
  explicit Vista(const QString& nome);

 public slots:
  void Command5_Click() { registra("Command5_Click"); }
  void Command2_Click() { registra("Command2_Click"); }
  void canceda() { registra("canceda"); }
  void mettiMov() { registra("mettiMov"); }
  void RicercaCod() { registra("RicercaCod"); }

 private:
  void registra(const QString& membro);
  QString nome_;
};

// Registers the picker and the views under their names until destroyed.
class StandIn {
 public:
  StandIn();
  ~StandIn();
};

}  // namespace cassatest
