#pragma once
// The product movements view of a portfolio ("acquisti e vendite"): the list of the movements
// of one product or of the whole portfolio with its filters and totals, the units held before
// the operation and the automatic value, the balance at a date, the selection, the deletion,
// the edit modes and the repurchase agreements ("PRONTI CONTRO TERMINE").
//
// Other windows drive it by name: they write the portfolio into `codeBan`, `txtPortafoglio`,
// `dtap` and `dtpDataDA`, the product into `lbl_codProdotto` and `txtFondo` (and
// codProdCorrente), set flagNavigazione and call its public members:
//   Command5_Click();        // loads the portfolio (the picker unless flagNavigazione is 1)
//   cmdTrovaFondi_Click();   // loads the product (the picker unless flagNavigazione is 1)
//   mettiMovProdotto();      // the list and its totals, from the database
//   canceda(); Carica();     // a stored movement (codmovi) loaded for change
// The state lives in the controls; the mode is the caption of `modifi` ("Inserimento",
// "Modifica") and, for the agreements, of `SSC_modifi`.
#include <QDate>
#include <QVariant>
#include <QWidget>
#include <memory>
#include <optional>

#include "movements/Pct.h"
#include "movements/SalvaProdotti.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QHBoxLayout;
class QVBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace grid {
class FlexGrid;
}
namespace shell {
class ClsResize;
class MenuNavigazione;
}  // namespace shell

namespace movements {

class MovProd : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int flagErrore READ flagErrore)
 public:
  explicit MovProd(QWidget* parent = nullptr);
  ~MovProd() override;
  int flagErrore() const { return flagErrore_; }
  shell::MenuNavigazione* menu() const { return menu_; }

 public slots:
  // The public members, in their order.
  void canceda();
  void mettiMovProdotto();
  void cmannu_Click();
  void cmdCalcolaValProd_Click();
  void calcValProd(bool flag);
  void cmdTrovaFondi_Click();
  void cercaQuotePrecedenti();
  void Command5_Click();
  QVariant creadata(const QString& giorno, const QString& mese, const QString& anno);
  void Carica();
  void chdope();
  void controdata();

  // Activation, the list and its search panel.
  void Form_Activate();
  void gridFondi_Click();
  void gridFondi_DblClick();
  void sele_Click(int index);
  void cbScelta_Click();
  void numero_LostFocus();
  void cmdPulisciData_Click();
  void SSC_Aggiorna_Click();
  void calcolaSaldoProdotti();
  void dtpDataSaldo_Change();
  void UpDown1_UpClick();
  void UpDown1_DownClick();

  // Edit modes and the product and portfolio boxes.
  void cmdPulisci_Click();
  void cmdPulisci2_Click();
  void cmdValoriProdotti_Click();
  void cmdDatiAggiuntiviTLX_Click();
  void Command2_Click();
  void help_Click();

  // Repurchase agreements.
  void SSC_modifi_Click();
  void SSC_Pulisci_Click();
  void pulisciPCT();
  void caricaPCT();
  void calcolaRendimentoPCT();

  // The three buttons beside the list.
  void SS_Rendimenti_Click();
  void SSC_MovSosp_Click();
  void SSC_VediAsset_Click();

  // The save and the print (MovProdSalva.cpp).
  void modifi_Click();
  void SS_Stampa_Click();
  void cmdAvviaStampa_Click();
  void cmdEsciStampa_Click();
  // The detail dialogs and the automatic calculation (MovProdDettagli.cpp). The store path
  // asks confermaDettaglio(): the detail dialog shown modally, true unless it answered "NO".
  void predisponiDettaglio();
  void predisponiDettaglioCedDiv();
  void predisponiDettaglioTLX();
  void predisponiDettaglioCedDivTLX();
  void SSC_Dettaglio_Click();
  bool confermaDettaglio();
  void SSC_CalcoloAuto_Click();
  void calcoloAutomatico();
  void calcoloAutomaticoImporto(int flag);
  void calcoloAutomaticoQuote(int flag);
  void calcoloAutomaticoTLX(int flag);
  void predisponiCalcAutoTLX(int flag);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void pulisciCampi();  // canceda's emptying of the entry, without the balance
  void saldoAZero();    // the balance shown as 0,00, as when it cannot be read
  void costruisci();
  void costruisciTesta(QVBoxLayout* colonna);
  void costruisciElenco(QHBoxLayout* centro);
  QGroupBox* costruisciDati();
  QGroupBox* costruisciPCT();
  void collegaEventi();
  void impostaGridFondi();
  void riempiFiltroDIVCED();
  void riempiScelta(bool tutti);
  void aspettoProdotto(bool obbligazione);
  void azzeraTotali();
  void cercaQuotePrecedentiMovimento(qint64 key);
  void spostaData(int giorni);
  void cancellaMovimento();
  void cancellaPCT();
  void numeraRighe();
  void resetDopoCancellazione();
  bool inserisciPCT();  // false when nothing was stored: the frame keeps what was typed
  bool modificaPCT();
  void vaiA(QMouseEvent* event);
  void messaggioGlobale();
  void avvisoValore(const QString& testo, bool rosso);
  QString captionProdotto(const QString& inizio) const;
  qint64 codice() const;
  qint64 prodotto() const;
  bool perNumero() const;
  bool tuttiScelto() const;
  // The save (MovProdSalva.cpp).
  void valoriAllaDataOperazione();
  void controllaMovimentoFondi();
  void controllaMovimentoRedditoFisso();
  bool inserisciMovimentoProdotto(bool consentiNegative, bool rigeneraCedole);
  bool modificaMovimentoProdotto(bool consentiNegative, bool rigeneraCedole);
  bool memorizzaMovimento(bool modifica, bool consentiNegative, bool rigeneraCedole);
  bool campiNumerici(std::initializer_list<QWidget*> campi);
  void dopoMemorizzazione();
  void memorizzaValorePersonale(double valore);
  void cancellaValorePersonale();
  void tornaInInserimento();
  void stampaMovimentiProdotti();
  void costruisciStampa(QWidget* frame);
  QWidget* predisponi(const QString& dialogo, bool cedDiv);
  QWidget* apriDettaglio(bool conferma);
  void calcoloAutomaticoFondo(int flag, bool daImporto);
  void riquadroDettaglio(QWidget* dialogo) const;

  std::unique_ptr<shell::ClsResize> Resizer;
  shell::MenuNavigazione* menu_ = nullptr;
  int flagErrore_ = 0;
  // The euro unit price the automatic calculation handed back unchanged (the product's own
  // value, as the calculation found it): written into lbValoreProdottoMan, it is no manual
  // value the user typed, and the save does not offer to keep it. Empty after any other entry.
  QString prezzoAutomatico_;
  // The movement as it was loaded for change (Carica) or last stored: a change compares it with
  // the row as stored, so that another workstation's change is never overwritten unseen.
  std::optional<movements::MovimentoProdotto> caricato_;
  std::optional<movements::DatiPCT> pctCaricato_;  // the agreement as loaded into the frame
  // The product and the operation date that "Quote prima op.", "Valore Automatico" and "Valore
  // prima op." were last computed for (calcValProd). A date typed since leaves them as they
  // were until "C" is pressed; the save computes them for its own date first.
  qint64 prodottoValori_ = 0;
  QDate dataValori_;
  QDate quoteAl_;  // the date "Quote prima op." was last computed for

  QLineEdit *codeBan_, *txtPortafoglio_, *txtFondo_, *codmovi_, *numero_, *txtnumrig_;
  QLineEdit *txtQuotePrimaOp_, *txtValoreProdotto_, *txtValIniz_, *importoe_, *importou_;
  QLineEdit *txtQuoteAcquistate_, *txtQuoteVendute_, *txtQuoteDopoOp_, *txtValoreDopoOp_;
  QLineEdit *txtKeyTestata_, *txtKeyElemento_, *txtbolli_, *txtcommissioni_, *txtspese_, *txtimposte_;
  QLineEdit *txtCambio_, *txtflagMemPrz_, *txtCorsoSeccoDett_, *txtPrzUnitValuta_, *txtRateoCed_;
  QLineEdit *txtRateoNettoAutomatico_, *txCorsoSeccoAutomatico_, *txtC_;
  QLineEdit *txtImportoAcq_, *txtImportoRimborso_, *txtDescrizione_, *txtCodPCT_;
  QLabel *dtap_, *lblInfo_, *lbl_codProdotto_, *lbCont_, *ssaldo2_, *dowope_, *lblAvvisaValore_;
  QLabel *lbValAuto_, *lbPrezzoNetto_, *lbCorsoSecco_, *lbValoriManuali_, *lbValoreProdottoMan_, *lbRateoCedola_;
  QLabel *SS_lblQuoteAcquistate_, *SS_lblQuoteVendute_, *lbRendimento_;
  QLabel *nudare_, *dare_, *Nuavere_, *avere_, *nusa_, *Saldo_;
  QLabel *lbTotBolli_, *lbTotSpese_, *lbTotCommissioni_, *lbTotImposte_, *lbTotOneri_;
  QLabel *lbnu_, *SSP_cambia_, *lbda_, *lba_;
  QComboBox *cbScelta_, *cbFiltroDIVCED_;
  QRadioButton *sele1_, *sele2_, *optStampa0_;
  QDateEdit *dtpDataSaldo_, *dtpDataOperazione_, *dtpDataAL_, *dtpDataDA_, *dtpDataA_, *dptDataAcq_, *dtpDataRimborso_;
  QCheckBox *chkShort_, *chkBlocca_, *chkCedDiv0_, *chkCedDiv1_;
  QPushButton *modifi_, *cmannu_, *SSC_Dettaglio_, *cmdDatiAggiuntiviTLX_, *SS_Stampa_, *SS_Rendimenti_;
  QPushButton *cmdPulisciData_, *SSC_modifi_;
  QGroupBox *fradati_, *fraPCT_, *fraOptStampa_;
  QWidget* fraAttendi_;
  grid::FlexGrid* gridFondi_;
};

}  // namespace movements
