/*
 * Lays out the download widgets in a given window and hands out closures that write into two of
 * them. `visore` covers the size and the bytes received; the phase text and the bar are fed
 * separately through `stato` and `avanzamento`.
 */
#include "products/updates/forms/VistaScarico.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>

#include "platform/forms/Kit.h"
#include "platform/text/Text.h"

namespace products {

VistaScarico::VistaScarico(QWidget* finestra) {
  Frame2 = forms::make<QGroupBox>(finestra, "Frame2");
  lblStato = forms::make<QLabel>(Frame2, "lblStato");
  lblDimensioneFile = forms::make<QLabel>(Frame2, "lblDimensioneFile");
  lblBytesScaricati = forms::make<QLabel>(Frame2, "lblBytesScaricati");
  auto* l = new QGridLayout(Frame2);
  l->addWidget(lblStato, 0, 0);
  l->addWidget(lblDimensioneFile, 1, 0);
  l->addWidget(lblBytesScaricati, 2, 0);
  ProgressBar1 = forms::make<QProgressBar>(finestra, "ProgressBar1");
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
}

void VistaScarico::stato(int fase) const {
  const QString t = updates::testoStato(fase);
  if (!t.isEmpty()) lblStato->setText(t);
}

void VistaScarico::avanzamento(const QString& percento) const {
  // The cast drops decimals, so 45.9 shows as 45. QProgressBar ignores a value outside the range
  // set in the constructor.
  ProgressBar1->setValue(static_cast<int>(text::val(percento)));
}

updates::Visore VistaScarico::visore(bool ridisegna) const {
  // Each closure holds its label by raw pointer, so it must not run after the label is destroyed.
  auto scrivi = [ridisegna](QLabel* l) {
    return [l, ridisegna](const QString& t) {
      l->setText(t);
      if (ridisegna) l->repaint();
    };
  };
  updates::Visore v;
  v.dimensione = scrivi(lblDimensioneFile);
  v.ricevuti = scrivi(lblBytesScaricati);
  return v;
}

}  // namespace products
