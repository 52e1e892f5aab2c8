#pragma once
// What both update windows show of a download: the frame `Frame2` with the connection state
// `lblStato`, the size `lblDimensioneFile` and the bytes received `lblBytesScaricati`, and the
// bar `ProgressBar1` (0 to 100).
#include "products/updates/Scarico.h"

class QGroupBox;
class QLabel;
class QProgressBar;
class QWidget;

namespace products {

struct VistaScarico {
  QGroupBox* Frame2 = nullptr;
  QLabel* lblStato = nullptr;
  QLabel* lblDimensioneFile = nullptr;
  QLabel* lblBytesScaricati = nullptr;
  QProgressBar* ProgressBar1 = nullptr;

  explicit VistaScarico(QWidget* finestra);
  // The state text of a phase (unchanged for a number without one).
  void stato(int fase) const;
  void avanzamento(const QString& percento) const;
  // The display as the download fills it; `ridisegna` repaints each label at once.
  updates::Visore visore(bool ridisegna) const;
};

}  // namespace products
