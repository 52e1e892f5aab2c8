#pragma once
// The summary of the portfolios of one mandate (Portafogli.keyIncarico), computed at today's
// date. The mandate card `Incarichi` writes the mandate's key into `codNom`, calls
// `ricPortafogli` and shows it; the title of the mandate is read again at every opening.
// Unlike the client summary it reloads the list only on "Aggiorna", shows its totals in text
// boxes, takes the days of a row from its capital-days (D = N / C, half to even), E = G / C and
// the total change ΣG / ΣC, and prints without charges or logo.
#include "portfolios/forms/VistaSintesi.h"

namespace portfolios {

class PortxIncarico : public VistaSintesi {
  Q_OBJECT
  Q_PROPERTY(QString titoloIncarico MEMBER titoloIncarico)
 public:
  explicit PortxIncarico(QWidget* parent = nullptr);
  QString titoloIncarico;

 public slots:
  void Form_Activate();
  void SSC_Aggiorna_Click();

 protected:
  ElencoSintesi elenca(qint64 chiave, int stato) override;
  QDate dataRiferimento() const override;
  void stampaSintesi() override;

 private:
  void leggiIncarico();
};

}  // namespace portfolios
