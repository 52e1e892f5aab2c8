#pragma once
// The results of a client's portfolios between two dates. The client summary `Portxnome` hands
// over its marked rows, its reference date (the end of the period) and its totals through
// `riceviSintesi`, then hides itself; this view computes the same figures at the start date
// (a Friday: by default the last one before the end date) and the results of the period: its
// gain, its average capital, its MWRR and the return on the average capital plus the initial
// result. "Stampa" prints them (report "portXnomePeriodi"); "Rientra" shows the client summary
// again, its figures untouched, and unloads this view.
#include <QDate>
#include <QString>
#include <QVariantList>
#include <QWidget>

#include "portfolios/Sintesi.h"

class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace portfolios {

class portXnomePeriodi : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString nomeCliente MEMBER nomeCliente)
 public:
  explicit portXnomePeriodi(QWidget* parent = nullptr);
  QString nomeCliente;

 public slots:
  // The hand-over: the marked rows of the client summary (every cell, columns 0 to 21), its date
  // and client, the captions of its totals of value, products, cash, average capital and gain,
  // and its total invested capital.
  void riceviSintesi(const QVariantList& righe, const QString& dataA, const QString& nome, const QString& valTot,
                     const QString& valProd, const QString& liqDisp, const QString& capMedio, const QString& guadPerd,
                     double totaleSaldoCapitale);
  void DownloadProgress(const QString& perc);
  void Form_Activate();
  void dtpDataDA_LostFocus();
  void SSC_Elabora_Click();
  void SSC_Stampa_Click();
  void rientro_Click();

 private:
  void azzeraTotali();
  bool calcolaSintesi();
  void calcolaRisultatiPeriodo();
  void stampaSintesi();
  QLabel* figura(QGroupBox* frame, const QString& nome, const QString& didascalia, int riga);
  QDate dataFine() const;

  QDateEdit* dtpDataDA_;
  QLabel* lbDataAL_;
  QPushButton *SSC_Elabora_, *SSC_Stampa_, *rientro_;
  QGroupBox *fraDati_, *fraSituazionePortDA_, *fraSituazionePortA_, *fraElabora_;
  QLineEdit* txtNome_;
  grid::FlexGrid* gridPortNom_;
  QLabel *lbSaldoCapitaleInvestitoDA_, *lbValoreTotaleDA_, *lbValoreProdottiDA_, *lbLiquiditaDA_, *lbcapInvestitoDA_,
      *lbDeltaDA_, *lbGuadPerdDA_;
  QLabel *lbSaldoCapitaleInvestitoA_, *lbValoreTotaleA_, *lbValoreProdottiA_, *lbLiquiditaA_, *lbcapInvestitoA_,
      *lbDeltaA_, *lbGuadPerdA_;
  QLabel *lbGuadagnoPeriodo_, *lbCapMedioInvestito_, *lbTotperi_, *lbTotcapi_, *lbCapMedioFINE_, *lbInfo_;
  QLineEdit *txtSommaNumeriDAL_, *txtSommaNumeriAL_, *txtStampaCapMedioPeriodo_, *txtStampaTotGG_;
  QFrame* fraAttendi_;
  QProgressBar* ProgressBar1_;
};

}  // namespace portfolios
