#pragma once
// An office for the product movements view: a fund, a bond and a fund without values in the
// catalogue, a portfolio under "Totale" and one under "Solo Globale", the view opened through
// the registry, and stand-ins for the two pickers it opens.
#include <QDialog>
#include <QString>
#include <memory>

#include "app/sample/Sample.h"
#include "platform/db/Db.h"
#include "tests/support/Installation.h"

namespace grid {
class FlexGrid;
}

namespace movprodtest {

inline constexpr int kFondo = 101;       // "Fondo Azionario Europa", 12,3456 on 02/01/2024
inline constexpr int kObbligazione = 201;  // annual 4% on 15/06, maturing 15/06/2035
inline constexpr int kSenzaValori = 301;
inline constexpr int kFondoDollari = 102;  // in USD, 1,1 USD per euro from 02/01/2024
inline constexpr int kObbligazioneCHF = 202;   // as the euro bond, in CHF; 1,25 CHF per euro from 02/01/2020
inline constexpr int kPort = 1;           // "Rossi Mario - Dossier", Totale, opened 02/01/2020
inline constexpr int kGlobale = 2;        // "Bianchi Anna", Solo Globale

struct Ufficio {
  testsupport::TempInstallation inst;
  std::unique_ptr<sample::Ufficio> uff;
  Ufficio();
  ~Ufficio();
  db::Connection cn() const;
  // A movement of the portfolio; returns its key.
  qint64 mov(int prod, const QDate& data, double importo, double quote, int cedDiv = 0, int blocco = 0,
             int port = kPort);
  int conta(const QString& where, const QVariantList& p = {}) const;
};

// The view shown through the registry, and the hand-over of the navigation menu.
QWidget* apri();
QWidget* consegna(int port, const QString& titolo, int prodotto = 0);

grid::FlexGrid* griglia(QWidget* f);
QString cella(QWidget* f, int r, int c);
QString testo(QWidget* f, const QString& controllo);
void scrivi(QWidget* f, const QString& controllo, const QString& testo);
void premi(QWidget* f, const QString& bottone);
bool visibile(QWidget* f, const QString& controllo);
void lascia(QWidget* w);  // the focus leaves the control

// The product picker: picks the product given to scegli() (as the real one does) or nothing.
class Fondi : public QDialog {
  Q_OBJECT
 public:
  Fondi();
  static void scegli(qint64 key);
  static int& aperture();
  static QString& ricerca();

 public slots:
  void SSC_Ricerca_Click();
  void cercaDescrizione(const QString& descrizione);  // recorded as "descr:" + the text

 protected:
  void showEvent(QShowEvent* e) override;
};

// Registers the two pickers under their names.
void registraPicker();

}  // namespace movprodtest
