#pragma once
// The product pop-up of the composition views (Ricporta, AnalisiPerformance): for the product
// of a row it opens the product's return up to the view's reference date (Rendieffe), the
// product card, the manual values form, or puts the ISIN on the clipboard.
//
// The opening view writes the product into `txtCodProd`, `txtDescr` and `txtValuta`, shows the
// pop-up (its activation copies the description into `lbDescrProd`), then writes
// `txtportafoglio`, `txtdataap`, `txtcodport`, `txtdatarif` (dd/mm/yyyy) and the ISIN into
// `txtIsin`: what the program writes there is also kept as the box's tag (its property "Tag").
// Every button but "ISIN in memoria" closes the pop-up after its action. The ISIN box takes
// only Ctrl+C; left blank it takes its tag back.
#include <QLineEdit>
#include <QWidget>

class QLabel;

namespace returns {

class RicportaPOPUP : public QWidget {
  Q_OBJECT
 public:
  explicit RicportaPOPUP(QWidget* parent = nullptr);

 public slots:
  void Form_Activate();
  void cmdDetRendieffe_Click();
  void cmdValoriProdotti_Click();
  void cmdInsValoriMan_Click();
  void cmdPulisciData_Click();
  void cmdEsci_Click();
  void txtIsin_LostFocus();

 private:
  void apriRendimentoProdotto();
  void apriSchedaValori();
  void apriValoriManuali();
  // Lets pending events run, runs `azione` under the hourglass, then closes the pop-up.
  void eseguiEChiudi(void (RicportaPOPUP::*azione)());
  qint64 chiave() const;
  void chiudi();

  QLineEdit *txtCodProd_, *txtDescr_, *txtValuta_, *txtportafoglio_, *txtdataap_, *txtcodport_, *txtdatarif_, *txtIsin_;
  QLabel* lbDescrProd_;
};

}  // namespace returns
