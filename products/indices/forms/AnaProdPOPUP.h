#pragma once
// The pop-up of actions on one product of the products analysis (`Anaprod`): the product's
// values card, its manual values, the portfolios that hold it, or its ISIN on the clipboard.
// It reads no database: it hands its fields on to the window it opens.
//
// Protocol of the caller (opened by name, modeless): write the fields, then
// forms::show("AnaProdPOPUP"). A second product written while the pop-up is open replaces the
// first and brings it forward.
//   txtCodProd       the product key as text ("Codice")
//   txtDescrGestore  the manager ("Gestore")
//   lbDescrProd      the product name ("Denominazione prodotto")
//   txtCodIsin       the ISIN, or "ISIN non presente" when the cell is blank ("Cod. ISIN")
//   txtIsin          the same text: what the caller writes is also the box's tag, which the box
//                    takes back when it is left blank
//   txtValUnit       the unit value as shown ("Val. Unit."), handed on as text
//   txtCodStato      the portfolio-state filter as its code, "0" for every state
//   txtDataInizio    "31/10/2007" (not read)
//   txtDataFine      the analysis's reference date, dd/mm/yyyy
// formChiamante is neither read nor changed: the manual values form loads the product only
// while it is empty, as the analysis leaves it.
//
// "Vedi tutti i valori", "Inserisci i valori manuali" and "Vedi tutti i portafogli collegati"
// open their window (valoriProdotti, tabValoriUnitari, Anaporta) and close the pop-up; "ISIN in
// memoria" copies the ISIN box and leaves it open; "Esci" closes it. The ISIN box takes only
// Ctrl+C.
#include <QWidget>

class QLabel;
class QLineEdit;

namespace products::indices {

class AnaProdPOPUP : public QWidget {
  Q_OBJECT
 public:
  explicit AnaProdPOPUP(QWidget* parent = nullptr);

 public slots:
  void cmdValoriProdotti_Click();
  void cmdInsValoriMan_Click();
  void cmdVediPortPrd_Click();
  void cmdPulisciData_Click();
  void cmdEsci_Click();
  void txtIsin_LostFocus();

 private:
  void apriValoriProdotto();
  void apriValoriManuali();
  void apriPortafogliProdotto();
  void eseguiEChiudi(void (AnaProdPOPUP::*azione)());
  qint64 chiave() const;
  void chiudi();

  QLineEdit *txtCodProd_, *txtDescrGestore_, *txtCodIsin_, *txtValUnit_, *txtCodStato_, *txtDataInizio_,
      *txtDataFine_, *txtIsin_;
  QLabel* lbDescrProd_;
};

}  // namespace products::indices
