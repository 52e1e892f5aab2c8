#pragma once
// The two automatic-calculation dialogs ("CALCOLO AUTOMATICO"), opened modally by MovProd's
// button "Calcolo Automatico" with one figure of the movement given: MovProdCalcAUTO completes
// a fund or share movement from its units or its amount, MovProdCalcAUTOTLX a bond movement
// from its nominal value with the clean price, accrued coupon and tax of the operation date.
// The charges are typed as amounts or as percentages; "Rientra" recomputes, writes the results
// into MovProd, answers "NO" in formChiamante and closes. The close box writes nothing.
#include <QDialog>
#include <functional>

#include "movements/Dettagli.h"

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace movements {

// What the two share: the charges in amounts and percentages, the currency and rate, the
// buttons and the write-back of the charges, rate and detail button colour.
class CalcoloAutomatico : public QDialog {
  Q_OBJECT
 public slots:
  void calcolaCambio();
  virtual void calcolaAuto() = 0;
  virtual void SSC_Calcola_Click() = 0;
  void SSC_Rientra_Click();

 protected:
  explicit CalcoloAutomatico(const QString& nome);
  QLabel* valore(QWidget* parent, const QString& nome, const QString& testo = "0");
  QLineEdit* casella(QWidget* parent, const QString& nome, const QString& testo = "0");
  static void riga(QGridLayout* g, QWidget* etichetta, QWidget* valore);
  static double numero(const QString& testo);
  // Made numeric when left (reset text, then the pattern), then `poi`.
  void numerica(QLineEdit* e, const QString& azzerata, const QString& formato, std::function<void()> poi);
  double totaleOneri();  // into lbTotOneri, "#,##0.00"; returns it as shown
  dettagli::Oneri oneri() const;
  void riportaOneri(QWidget* movProd) const;
  virtual void riportaDatiMovimento(QWidget* movProd) = 0;

  QGroupBox *fraDettaglio_, *fraAcqVend_, *Frame2_;
  QGridLayout *sinistra_, *automatici_;
  QLineEdit *txtCodProd_, *txtData_, *txtRappCambio_;
  QLineEdit* importi_[4];      // bolli, imposte, commissioni, spese (the rows from the top)
  QLineEdit* percentuali_[4];
  QLabel *lbValutaProd_, *lbRappCambioAUTO_, *lbTotOneri_, *lbImportoDettaglioDescr_, *lbImportoDettaglio_;
  QPushButton *SSC_Rientra_, *SSC_Calcola_;
};

class MovProdCalcAUTO : public CalcoloAutomatico {
  Q_OBJECT
  Q_PROPERTY(int flagAV MEMBER flagAV_)
  Q_PROPERTY(int flagIQ MEMBER flagIQ_)
 public:
  explicit MovProdCalcAUTO(QWidget* parent = nullptr);

 public slots:
  void Form_Activate();
  void calcolaAuto() override;
  void calcolaOneri();
  void SSC_Calcola_Click() override;

 protected:
  void riportaDatiMovimento(QWidget* movProd) override;

 private:
  int flagAV_ = 0, flagIQ_ = 0;
  QLabel *lbAcqVendDescr_, *lbAcqVend_, *lbAcqVendCalcolatoDescr_, *lbAcqVendCalcolato_, *lbPrezzoUnitarioDettaglioAUTO_;
  QLineEdit *txtPrezzoUnitarioDettaglio_, *txtPrezzoUnitarioDettaglioValuta_;
};

class MovProdCalcAUTOTLX : public CalcoloAutomatico {
  Q_OBJECT
  Q_PROPERTY(int flag MEMBER flag_)
  Q_PROPERTY(double quoteIniziali MEMBER quoteIniziali_)
  Q_PROPERTY(double importoIniziale MEMBER importoIniziale_)
 public:
  explicit MovProdCalcAUTOTLX(QWidget* parent = nullptr);

 public slots:
  void Form_Activate();
  void calcolaAuto() override;
  void calcolaAutomatici();
  void SSC_Calcola_Click() override;

 protected:
  void riportaDatiMovimento(QWidget* movProd) override;

 private:
  int flag_ = 0;
  double quoteIniziali_ = 0, importoIniziale_ = 0;
  QLineEdit *txtC_, *txtCorsoSecco_, *txtRateoLordo_, *txtImposta_;
  QLabel *lbQuoteAcqVend_, *lbQuoteDettaglio_, *lbImportoAcqVend_, *lbImportoTotaleDettaglio_;
  QLabel *lbRateoCedola_, *lbPrezzoUnitarioDettaglio_, *lbCorsoSeccoValuta_, *lbRateoCedolaValuta_, *lbPrzUnitValuta_;
  QLabel *lbCorsoSeccoAUTO_, *lbRateoLordoAUTO_, *lbImpostaAUTO_, *lbRateoCedolaAUTO_, *lbPrezzoUnitarioDettaglioAUTO_;
  QLabel *lbCorsoSeccoValutaAUTO_, *lbRateoCedolaValutaAUTO_, *lbPrzUnitValutaAUTO_;
};

}  // namespace movements
