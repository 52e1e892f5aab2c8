#pragma once
// What the movement detail and automatic-calculation dialogs build and compute alike: their
// value labels and number boxes, the automatic rate of the product's currency and the
// write-back of the charges into MovProd.
#include <QString>

#include "movements/Dettagli.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace movements::caselle {

QLabel* valore(QWidget* parent, const QString& nome, const QString& testo = "0");
// A number box of the dialogs, right-aligned; typed freely until the dialog sets its kind
// (forms::setCifre).
QLineEdit* casella(QWidget* parent, const QString& nome, const QString& testo = "0");
void riga(QGridLayout* g, QWidget* etichetta, QWidget* valore);
// A text read as a number; 0 when it is not one.
double numero(const QString& testo);
// The rate of the currency at the date (dd/mm/yyyy): 1 for "EUR", 0 when none is stored.
double cambioAutomatico(const QString& valuta, const QString& data);
// The four charges (plain number text), the rate and the detail button's colour (red when a
// charge is above 0) into MovProd.
void riportaOneri(QWidget* movProd, const dettagli::Oneri& o, const QString& cambio);

}  // namespace movements::caselle
