#pragma once
// The cash movements view of a portfolio, or of every portfolio: the list with its running
// balance, the totals and the balance at a date, the entry, change and deletion of a
// movement, the print, the navigation menu of the portfolio views and the automatic
// generation of the movements from the product movements.
//
// Other windows drive it by name (the navigation menu, the "Vai a" popup, the global return
// view): they write the portfolio's code into `codporta` and its title into `Bancapar`, set
// flagNavigazione and call Command5_Click; or they call the list members themselves, in this
// order:
//   mettimoviTMP();                       // reads the movements into the hidden list
//   riordimoviTMP(); riportadatiGriglia(); // orders it, copies the wanted rows into grid2
//   calcolaTotali(); aggiornaSaldoTOTALE(); // the totals box, and the balance at "Saldo al"
// The members read their conditions from the view's controls only and write into its grids
// and labels only. A reading that lists nothing empties grid2 and zeroes the totals; the
// question on all portfolios answered No leaves everything as it was (nessunMovimento is 1
// in both cases, and ordering and copying may then be skipped).
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "movements/Cassa.h"
#include "movements/ListaCassa.h"

class QComboBox;
class QDateEdit;
class QGroupBox;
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

class movBan : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int nessunMovimento READ nessunMovimento)
 public:
  explicit movBan(QWidget* parent = nullptr);
  ~movBan() override;
  int nessunMovimento() const { return nessunMovimento_; }
  shell::MenuNavigazione* menu() const { return menu_; }

 public slots:
  // The public interface, in its order.
  void canceda();
  void mettimovi() {}  // called by the global return view; does nothing
  void calcolaTotali();
  void mettimoviTMP();
  void riportadatiGriglia();
  void Command5_Click();
  void riordimoviTMP();
  void gri2();
  void griTMP();
  void Carica();
  void aggiornaSaldoTOTALE();

  // Activation, search conditions, entry date, global return.
  void Form_Activate();
  void sele_Click(int index);
  void numero_LostFocus();
  void dtpDataSaldo_Change();
  void dtpDataMov_Change();
  void UpDown1_DownClick();
  void UpDown1_UpClick();
  void SS_Rendimenti_Click();
  void help_Click();
  void Command1_Click();

  // Entry, change, deletion, resets.
  void modifi_Click();
  void grid2_Click();
  void grid2_DblClick();
  void cmannu_Click();
  void cmRinu_Click();
  void cmdPulisci_Click();
  void importou_LostFocus();
  void importoe_LostFocus();

  // Print and automatic generation.
  void SSC_Stampa_Click();
  void SSC_GeneraMov_Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // The movement as it was loaded for change (Carica) or last stored: a change compares it with
  // the row as stored, so that another workstation's change is never overwritten unseen.
  std::optional<MovimentoCassa> caricato_;
  void costruisci();
  void riempiComboMovimenti();
  void caricaIntestazione();
  void leggiElenco();  // the reading with the list's redraw off, as the stores and the refresh run it
  void modoInserimento();
  void modoVariazione();
  void svuotaGriglia();
  void svuotaGrigliaTMP();
  void mostraRighe();
  void scriviSaldo(QLabel* label, double valore, const QString& suffisso = QString());
  void vaiA(QMouseEvent* event);
  CondizioniCassa condizioni() const;
  double importoCasella(const QLineEdit* box) const;
  qint64 codice() const;
  bool portafoglioCaricato() const;

  std::unique_ptr<shell::ClsResize> Resizer;
  shell::MenuNavigazione* menu_ = nullptr;
  int nessunMovimento_ = 0;
  int tuttiConfermato_ = 0;
  // The hidden list: every row read, in the order chosen; never null. The rows of grid2 may be
  // this very list (every row shown), which is then copied before it is ordered anew.
  std::shared_ptr<std::vector<RigaCassa>> gridTMP_;
  std::shared_ptr<const std::vector<RigaCassa>> mostrate_;  // the rows of grid2; never null
  // The last reading's conditions and running balance (its rows are in gridTMP_), until the
  // balance at "Saldo al" next asks: it takes its figure from them when they are its rows.
  std::optional<LetturaCassa> ultimaLettura_;

  QLineEdit *Bancapar_, *codporta_, *txtCodGestione_, *numero_, *importou_, *importoe_, *descri_, *codmovi_;
  QLabel *lbAperto_, *lblGestione_, *lblProfilo_, *lblConsulente_, *ssaldo2_, *dowope_;
  QLabel *nudare_, *dare_, *Nuavere_, *avere_, *nusa_, *Saldo_, *lbNrOneri_, *lbTotOneri_;
  QLabel *lbnu_, *lbda_, *lba_;
  QComboBox *cbStatoRicerca_, *cbTipoRicerca_, *Tipordi_, *cbTipo_;
  QRadioButton *sele1_, *sele2_;
  QDateEdit *dtpDataSaldo_, *dtpDataDA_, *dtpDataA_, *dtpDataMov_;
  QPushButton *modifi_, *cmannu_;
  QGroupBox *Frame1_, *fradati_;
  grid::FlexGrid* grid2_;
};

}  // namespace movements
