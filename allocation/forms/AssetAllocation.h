#pragma once
// The asset allocation view: the proposals of a portfolio (or of every portfolio) listed by
// the last n or by dates, filtered by execution; a proposal selected with its header and its
// elements; the entry of elements by amount, by units or both with the totals; the save, copy
// and deletion of a proposal with its notes; the guard before leaving the view.
//
// Other windows drive it by name: a portfolio view hands its portfolio over by setting
// flagNavigazione to 1, writing `codporta` and `txtPortafoglio` and calling Command5_Click; the
// composition picker writes `txtcodProd`, `txtFondo`, `txtQuote`, `txtImporto`.
//
// It carries the navigation menu, whose entries first run the guard controllaModificheInCorso
// (but for the few the menu leaves unguarded), and the "Vai a" popup (number 9) on a right
// press over the window, the two lists and three of its frames while a portfolio is loaded.
//
// The element grid shows `elementi_`, the list the entry works on; its "Seq." cells are typed
// into and read back into the list.
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "allocation/Elementi.h"
#include "allocation/ModiProposta.h"
#include "allocation/Proposte.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QPushButton;
class QRadioButton;

namespace grid {
class FlexGrid;
}
namespace shell {
class ClsResize;
class MenuNavigazione;
}

namespace allocation {

class PannelloTitolari;

class AssetAllocation : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int controlloFallito READ controlloFallito)
 public:
  explicit AssetAllocation(QWidget* parent = nullptr);
  ~AssetAllocation() override;

  int controlloFallito() const { return controlloFallito_; }
  const ModiProposta& modi() const { return modi_; }
  const std::vector<Elemento>& elementi() const { return elementi_; }

  // What a check and a save read of the view.
  qint64 codicePortafoglio() const;
  QDate dataProposta() const;
  QString titoloPortafoglio() const;

 public slots:
  // Public members, in their order.
  void Command5_Click();
  void mettiTestata();

  // Activation, resets, search conditions.
  void Form_Activate();
  void azzeraMaschera();
  void mettiElementi();
  void svuotaGrigliaProposte();
  void sele_Click(int index);
  void numero_LostFocus();
  void cmdPulisciStringa_Click();
  void SSC_Ricerca_Click();
  void cmdPulisci_Click();
  void Command2_Click();
  void cmdInfoAgg_Click();
  void SSC_Stampa_Click();
  void flxTestata_Click();
  void flxTestata_DblClick();

  // Proposal records.
  void SSC_Memorizza_Click();
  void controllaDatiProposta();
  void controllaModificheInCorso();
  void SSC_CopiaAsset_Click();
  void SSC_Pulisci_Click();
  void cmdNoteTestata_Click();
  void cmdNoteElemento_Click();
  void chkEseguito_Click();
  void txtDataEsecuzione_DblClick();
  void txtDataEsecuzione_LostFocus();

  // Elements and totals.
  void cmdTrovaFondi_Click();
  void cbTipoValori_Click();
  void SSC_AggGriglia_Click();
  void flxElementi_Click();
  void flxElementi_DblClick();
  void SSC_ListaRin_Click();
  void SSC_PulisciElementi_Click();
  void pulisciElemento();
  void calcolaTotaliProposta();
  void txtQuote_LostFocus();
  void txtImporto_LostFocus();

  // Verification.
  void SSC_Verifica_Click();
  void cmdComposizione_Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void costruisci();
  void collegaEventi();
  void impostaGrigliaProposte();
  void impostaGrigliaElementi();
  void mostraModi();
  void mostraElementi();
  void svuotaGrigliaElementi();
  void scriviIntestazione();
  void pulisciTestata();
  void messaggioGlobale(const QString& azione);
  bool salva();
  bool preparaNuovaComposizione(ValoriPrimaPerProdotto& prima);
  void apriNota(const QString& chi, const QString& didascalia);
  Testata testataMostrata() const;
  qint64 prodottoScelto() const;
  int rigaElemento(qint64 id) const;  // index in elementi_ of the element with that identity, -1
  bool tastoSeq(int key, const QString& text);
  void vaiA(QMouseEvent* event);

  std::unique_ptr<shell::ClsResize> Resizer;
  shell::MenuNavigazione* menu_ = nullptr;
  ModiProposta modi_;
  int controlloFallito_ = 0;
  std::vector<PropostaElencata> proposte_;
  std::vector<Elemento> elementi_;
  qint64 prossimoId_ = 1;
  qint64 elementoCaricato_ = 0;  // identity of the element loaded for modification, 0: none
  // The proposal as it was selected in the list: the guard asks to save only what differs.
  Testata testataCaricata_;
  std::vector<Elemento> elementiCaricati_;

  QLineEdit *txtPortafoglio_, *codporta_, *numero_, *txtRicercaDescrizione_, *txtKeyTestata_, *txtRigaTestata_;
  QLineEdit *txtDescrizione_, *txtDataAccettazione_, *txtLiquidita_, *txtDataEsecuzione_;
  QLineEdit *txtcodProd_, *txtNumProg_, *txtFondo_, *txtQuote_, *txtImporto_;
  QLabel *lblInfoConsu_, *lbnu_, *lbda_, *lba_, *lbRicDesc_, *lblContAsset_;
  QLabel *lbTotAcquisti_, *lbTotVendite_, *lbTotLiquidita_;
  QComboBox *cbtipoAsset_, *cbTipoValori_, *cbQuoteEuro_;
  QRadioButton *sele1_, *sele2_;
  QDateEdit *dtpDataDA_, *dtpDataA_, *dtpDataProposta_;
  QCheckBox* chkEseguito_;
  QPushButton *cmdPulisciStringa_, *SSC_Memorizza_, *SSC_CopiaAsset_, *SSC_Stampa_, *SSC_AggGriglia_;
  QPushButton *SSC_ListaRin_, *SSC_PulisciElementi_, *SSC_Verifica_;
  QGroupBox *Frame1_, *fraInseriModifica_, *fraElementi_;
  PannelloTitolari* fraInfoAggiuntive_;
  QFrame* fraAttendi_;
  grid::FlexGrid *flxTestata_, *flxElementi_;
};

}  // namespace allocation
