#pragma once
// The summary of every portfolio a client holds, at a reference date (the client card's button
// "Portafogli" opens it). The card writes the client code into `codNom`, calls `ricPortafogli`
// and shows it. "Elabora" computes the marked portfolios; then "Stampa" prints them (report
// "portXnome"), "Analisi Asset Class" opens the pie charts of their asset classes and "Elabora
// x periodo" hands them over to the period summary `portXnomePeriodi`, hiding this view.
//
// What the period summary reads of it: the marked rows of `gridPortNom`, `dtpDataA`, `txtNome`,
// the totals labels and the variable `totaleSaldoCapitale` (ΣC of the last computation).
#include "portfolios/forms/VistaSintesi.h"

class QDateEdit;
class QLabel;
class QLineEdit;

namespace portfolios {

class Portxnome : public VistaSintesi {
  Q_OBJECT
  Q_PROPERTY(double totaleSaldoCapitale MEMBER totaleSaldoCapitale)
  Q_PROPERTY(QString nomeCliente MEMBER nomeCliente)
 public:
  explicit Portxnome(QWidget* parent = nullptr);
  double totaleSaldoCapitale = 0;
  QString nomeCliente;

 public slots:
  void Form_Activate();
  void cbStato_Click();
  void SSC_GraficoTipoUte_Click();
  void SSC_ElabPeriodo_Click();
  void gridPortNom_DblClick();

 protected:
  ElencoSintesi elenca(qint64 chiave, int stato) override;
  QDate dataRiferimento() const override;
  void stampaSintesi() override;
  void abilitaComandi(bool attivi) override;
  void azzeraTotali() override;
  void dopoCalcolo(const Sintesi& s) override;

 private:
  void apriSintesiPeriodo();
  QDateEdit* dtpDataA_;
  QLabel* lbDelta_;
  QLineEdit* txtNome_;
  QPushButton *SSC_GraficoTipoUte_, *SSC_ElabPeriodo_;
  std::vector<ClasseAsset> classi_;  // the asset classes of the last computation
};

}  // namespace portfolios
