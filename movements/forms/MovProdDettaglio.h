#pragma once
// What the two movement detail dialogs share ("Dettagli movimento"): the four charges, the
// amounts of the side shown, the unit price, the currency and rate, the calculator frame and
// the buttons, with the write-back into MovProd and the answer left in formChiamante.
//
// A dialog is one instance per name; its public variables (flag, quoteIniziali,
// importoIniziale and, for bonds, swDaAutomatico) outlive the window: they are kept per
// dialog beside it and a new window starts from them, resetting only what its load sets.
//
// Two ways of use, both driven by MovProd:
//   view mode: shown not modal, "Rientra" and no "Conferma";
//   confirmation mode: shown modally before a store, "Annulla" and "Conferma". The answer is
//   formChiamante: "NO" after "Annulla", after a No to "Sono corretti tutti i dati?" and after
//   the close box or Escape (nothing written back then); empty or "SI" after a Yes.
#include <QDialog>
#include <QString>
#include <functional>

#include "movements/Dettagli.h"

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace movements {

struct VariabiliDettaglio {
  QString flag;               // "A" purchase, "V" sale
  double quoteIniziali = 0;   // units (nominal) of the side: kept, never read by the dialog
  double importoIniziale = 0; // the amount of the side as typed on MovProd
  int swDaAutomatico = 0;     // bonds: -1 when the prices come from the automatic calculation
};

class DettaglioMovimento : public QDialog {
  Q_OBJECT
  Q_PROPERTY(QString flag READ flag WRITE setFlag)
  Q_PROPERTY(double quoteIniziali READ quoteIniziali WRITE setQuoteIniziali)
  Q_PROPERTY(double importoIniziale READ importoIniziale WRITE setImportoIniziale)
 public:
  QString flag() const { return v_.flag; }
  void setFlag(const QString& f) { v_.flag = f; }
  double quoteIniziali() const { return v_.quoteIniziali; }
  void setQuoteIniziali(double q) { v_.quoteIniziali = q; }
  double importoIniziale() const { return v_.importoIniziale; }
  void setImportoIniziale(double i) { v_.importoIniziale = i; }

 public slots:
  void SSC_Annulla_Click();
  void SSC_Conferma_Click();
  virtual void SSC_Calcola_Click() = 0;
  virtual void aggiornaCambio() = 0;

 protected:
  DettaglioMovimento(const QString& nome, VariabiliDettaglio& variabili);
  // Lays the controls out; `extra` rows go below the unit price in the left frame,
  // `automatici` into "Dati Automatici", `calcolatrice` into "Calcolatrice".
  QGridLayout* grigliaSinistra() const { return sinistra_; }
  QGridLayout* grigliaAutomatici() const { return automatici_; }
  QGridLayout* grigliaCalcolatrice() const { return calcolatrice_; }
  static void riga(QGridLayout* g, QWidget* etichetta, QWidget* valore);
  QLabel* etichetta(QWidget* parent, const QString& nome, const QString& testo);
  QLabel* valore(QWidget* parent, const QString& nome, const QString& testo = "0");
  QLineEdit* casella(QWidget* parent, const QString& nome, const QString& testo = "0");

  // What runs as the focus leaves a box; not while the window closes or is destroyed.
  void seLascia(QWidget* casella, std::function<void()> fn);
  dettagli::Oneri oneri() const;
  QLineEdit* const* caselleOneri() const { return oneri_; }
  // Empty or not a number: "0"; then formatted.
  static void normalizza(QLineEdit* e, const QString& formato);
  static double numero(const QString& testo);
  // The charges, rate, unit price in the currency, detail colour and memorise flag into MovProd.
  void riportaComune() const;
  // The split of the side shown into its labels; false (message, labels emptied) when refused.
  bool mostraDivisione(int decimali, dettagli::Split* s);
  virtual void riportaDettagli() = 0;
  // The close box and Escape: nothing written back; a confirmation answers "NO".
  void chiudiSenzaRiportare();
  bool inConferma() const;

  VariabiliDettaglio& v_;
  QGroupBox *fraDettaglio_, *fraAcqVend_, *Frame1_, *Frame2_;
  QLineEdit *txtBolliDettaglio_, *txtSpeseDettaglio_, *txtCommissioniDettaglio_, *txtImposteDettaglio_;
  QLineEdit *txtCodProd_, *txtData_, *txtRappCambio_, *txtRappCambioMAN_;
  QLabel *lbTotOneri_, *lbQuoteAcqVend_, *lbQuoteDettaglio_, *lbImportoAcqVend_, *lbImportoTotaleDettaglio_;
  QLabel *lbImportoDettaglioDescr_, *lbImportoDettaglio_, *lbPrezzoUnitarioDettaglio_, *lbValutaProd_;
  QLabel *lbPrzUnitValuta_, *lbOneriMAN_;
  QCheckBox* chkMemorizzaPrz_;
  QPushButton *SSC_Annulla_, *SSC_Conferma_, *SSC_Calcola_;

 private:
  QLineEdit* oneri_[4];
  QGridLayout *sinistra_, *automatici_, *calcolatrice_;
};

// The fund and share movement detail.
class MovProdDettaglio : public DettaglioMovimento {
  Q_OBJECT
 public:
  explicit MovProdDettaglio(QWidget* parent = nullptr);
  static VariabiliDettaglio& variabili();

 public slots:
  void Form_Activate();
  void dividi();
  void aggiornaCambio() override;
  void SSC_Calcola_Click() override;
  void calcolaOneriManuali();

 protected:
  void riportaDettagli() override;

 private:
  QLabel *lbPrzUnit_, *lbRappCambio_;
  QLineEdit* txtPrezzoUnitarioMAN_;
};

}  // namespace movements
