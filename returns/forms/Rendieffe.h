#pragma once
// The effective return of one product held in one portfolio: the holding intervals of the
// product, the grid of its movements and value rows with R.E.P., R.N.P. and R.A.P. per row, the
// summary of the newest row with the average prices, the return between two marked rows, the
// chart of unit value and units held, the print, and the small value panel with its USD to EUR
// converter.
//
// Opened by name by the product movements view and by the product pop-up of the composition
// views (RicportaPOPUP): they set formChiamante, codProdScelto and descrProdScelto, write the
// caption, `fraTitolo`, `dtpDataElaborazione`, `codporta`, `codprod` and `fradati` (the pop-up
// also the variable `valuta`), reset engine numIntervalli, call predisponiForm and show it.
// predisponiForm computes at once for a single holding interval; with several it lists them
// and "Elab. Periodo" computes the one picked. An open interval picked ends today from the
// movements view, at the reference date that the pop-up wrote into `dtpDataElaborazione`.
//
// The rows are kept as values (righe()), in the grid's order; the grid shows them.
#include <QWidget>
#include <memory>
#include <vector>

#include "platform/chart/Chart.h"
#include "returns/RendimentoProdotto.h"

class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace grid {
class FlexGrid;
}
namespace shell {
class ClsResize;
}

namespace returns {

class Rendieffe : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString valuta READ valuta WRITE setValuta)
 public:
  explicit Rendieffe(QWidget* parent = nullptr);
  ~Rendieffe() override;
  QString valuta() const { return valuta_; }
  void setValuta(const QString& v) { valuta_ = v; }
  const std::vector<RigaProdotto>& righe() const { return righe_; }
  const SerieProdotto& serie() const { return serie_; }
  double ultQuota() const { return ultQuota_; }

 public slots:
  // The public interface, in its order.
  void canceda();
  void mettidepo();
  void mettidepoPCT();
  void predisponiForm();
  void gri2();
  void SSC_Visualizza_Click();
  void clearElabora();
  void pulirappo();
  void azztot();
  void converti();
  void altrivalori();
  void riseque();
  double REGPortXPCT(double valore, qint64 codPort, qint64 codProd, qint64 riga);
  void gri1();

  void cmrie_Click();
  void cmdNascondiNote_Click();
  void SS_AcqVen_Click();
  void SSC_Stampa_Click();
  void SSC_InserisciValorePers_Click();
  void cmdScadenza_Click();
  void SSC_Rientra_Click();
  void SSCommand2_Click();
  void cmannu_Click();
  void modifi_Click() {}
  void cmdConverti_Click();
  void cmdElabora_Click();
  void cmdRientra_Click();
  void cmdValoriProdotti_Click();
  void grid2_Click();
  void Grid1_Click();
  void datadep_DblClick();
  void datadep_LostFocus();
  void valore_LostFocus();
  void quota_LostFocus();
  void txtCambioEUR_Change();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void costruisci();
  qint64 codice() const;
  qint64 prodotto() const;
  void mostraRighe();
  void caricaECalcola(Sintesi& sintesi);  // the rows and their returns
  void mettiRiepilogo(const Sintesi& sintesi);
  void disegnaGraficoProdotto();
  void VediDatiChart(const QString& titolo, const QString& nota);
  void MSChart1_Click(const chart::Parte& parte);
  void stampaRendimento();
  void vaiA(QMouseEvent* event);
  void abilitaComandi(bool si);

  std::unique_ptr<shell::ClsResize> Resizer;
  std::vector<RigaProdotto> righe_;
  SerieProdotto serie_;
  int righeGrafico_ = 0;
  chart::PenneGriglia stileGrigliaAsseX_;  // the X axis's grid-line pens as designed, kept at load
  QString valuta_;
  double ultQuota_ = 0;
  QDate dataRiferimento_;
  bool grigliaRinviata_ = false;  // a computation draws the grid once, at its end  // the processing date the opener wrote, for an open interval

  QLineEdit *codporta_, *codprod_, *txtNumero_, *txtDataInizio_, *txtDataFine_, *txtGiorni_;
  QLineEdit *datadep_, *valore_, *quota_, *txtCambioEUR_;
  QLineEdit *da_, *a_, *totperi_, *Totcapi_, *txtGuadPerd_, *txtVariazione_;
  QDateEdit* dtpDataElaborazione_;
  QLabel *lblValoreUDS_, *lblRisultatoEUR_, *lblInfoQuote_, *lblInfoValore_;
  QLabel *lbQuoteDisponibili_, *lbValore_, *lbSaldoCapInv_, *lbGuadPerd_, *lbREP_, *lbVarPerc_, *lbRAP_, *lbRNP_;
  QLabel *lbCapInvMedio_, *lbOneri_, *lbPrezzoAttuale_, *lbDiCui_, *lbGuadCorsoSecco_;
  QLabel *lbPMA_, *lbPMV_, *lbPMQ_, *lbPMC_;
  QPushButton *SSC_Visualizza_, *SS_AcqVen_, *SSC_Stampa_, *SSC_InserisciValorePers_, *cmdScadenza_, *cmrie_;
  QPushButton *SSC_Rientra_, *SSCommand2_, *cmannu_, *modifi_;
  QGroupBox *fraTitolo_, *fraComandi2_, *fradati_, *frmConverti_, *SSFrame1_, *fraListaIntervalli_;
  QGroupBox *Frame5_, *fraData_, *fraPRZ_, *fraPrezzi_;
  QFrame* fraAttendi_;
  grid::FlexGrid *grid2_, *Grid1_;
  chart::Chart* MSChart1_;
};

// The product card of `key` as the return views open it: shown, then filled; without values it
// says `senzaValori` and stays open, empty.
// With `disegnaComunque` the card computes its change and draws its chart even without values.
void apriSchedaValori(qint64 key, const QString& descrizione, const QString& senzaValori, bool disegnaComunque);

}  // namespace returns
