/*
 * Builds the value labels and number boxes of the movement dialogs, reads their numbers and rates,
 * and writes charges back into the movement window. The write-back finds its targets by control
 * name, so those names are part of the contract between the windows.
 */
#include "movements/forms/Caselle.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "engine/Valori.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/text/Text.h"

namespace movements::caselle {

QLabel* valore(QWidget* parent, const QString& nome, const QString& testo) {
  auto* l = forms::make<QLabel>(parent, nome, testo);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setFrameShape(QFrame::StyledPanel);
  l->setMinimumWidth(120);
  return l;
}

QLineEdit* casella(QWidget* parent, const QString& nome, const QString& testo) {
  QLineEdit* e = forms::makeNumberBox(parent, nome, forms::Cifre::Libere, testo);
  e->setAlignment(Qt::AlignRight);
  return e;
}

void riga(QGridLayout* g, QWidget* etichetta, QWidget* valore) {
  // Read once before adding, so both widgets share the new row; an empty grid layout already
  // counts one row, so the first pair lands on row 1.
  const int r = g->rowCount();
  g->addWidget(etichetta, r, 0);
  g->addWidget(valore, r, 1);
}

double numero(const QString& testo) { return text::parseNumber(text::trim(testo)); }

double cambioAutomatico(const QString& valuta, const QString& data) {
  if (valuta == "EUR") return 1;
  const QDate d = text::parseDate(data);
  // An unreadable date gives 0 as well, without asking the engine.
  return d.isValid() ? engine::cambioValuta(valuta, text::toDisplay(d)) : 0;
}

void riportaOneri(QWidget* m, const dettagli::Oneri& o, const QString& cambio) {
  const std::pair<const char*, double> oneri[] = {
      {"txtbolli", o.bolli}, {"txtspese", o.spese}, {"txtcommissioni", o.commissioni}, {"txtimposte", o.imposte}};
  bool rosso = false;
  for (const auto& [destinazione, v] : oneri) {
    forms::setControlText(m, destinazione, text::numberToText(v));
    rosso = rosso || v > 0;
  }
  forms::setControlText(m, "txtCambio", cambio);
  // Also turns the red off when no charge is above 0.
  if (auto* b = qobject_cast<QAbstractButton*>(forms::findControl(m, "SSC_Dettaglio"))) forms::setCaptionRed(b, rosso);
}

}  // namespace movements::caselle
