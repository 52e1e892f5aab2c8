#pragma once
// The savings plans view ("Inserimento Piani di accumulo"): the upper frame picks a portfolio
// and a product, which filter the list of plans and, with the plan boxes, make the entry of a
// new plan; "Inserisci" checks it, stores the plan with its instalments and hands it to
// `pacModifi`. The list `flxGridPAC` is filled by "Ricerca" (`mettidati`); a double click on a
// plan opens `pacModifi` on it, on a heading sorts the list; a right click opens "Vai a".
//
// Callers hand a portfolio over after the load and before showing it: they write `codPort`
// (the code), `txtPortafoglio` (the title) and optionally `lbl_codProdotto` (a product key);
// the "Vai a" popup then calls `mettidati`, the navigation menu leaves the list empty.
#include <QWidget>
#include <memory>
#include <vector>

#include "movements/Pac.h"

class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QPushButton;

namespace grid {
class FlexGrid;
}
namespace shell {
class ClsResize;
class MenuNavigazione;
}  // namespace shell

namespace movements {

class pac : public QWidget {
  Q_OBJECT
  Q_PROPERTY(qint64 codPacMemorizzato READ codPacMemorizzato)
  Q_PROPERTY(int erroreSviluppo READ erroreSviluppo)
 public:
  explicit pac(QWidget* parent = nullptr);
  ~pac() override;
  qint64 codPacMemorizzato() const { return codPacMemorizzato_; }
  int erroreSviluppo() const { return erroreSviluppo_; }
  shell::MenuNavigazione* menu() const { return menu_; }

 public slots:
  // The public interface, in its order.
  void cmdRicercaPort_Click();
  void canceda();
  void SS_Pulisci_Click();
  void GridPAC();
  void mettidati();
  void clearpac();

  void Form_Activate();
  void modifi_Click();
  void cmdPulisci2_Click();
  void cmdTrovaFondi_Click();
  void cmdPulisci_Click();
  void cmdValoriProdotti_Click();
  void flxGridPAC_DblClick();
  void cbScelta_Click();
  void Command1_Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void costruisci();
  void sviluppaPAC(const PianoPac& piano);
  void consegnaPacModifi(const PianoPac& piano);
  void ordina(int colonna);
  void vaiA(QMouseEvent* event);
  void riquadroVuoto(QLineEdit* box, bool vuoto);
  PianoPac piano() const;
  qint64 codicePortafoglio() const;
  qint64 codiceProdotto() const;

  std::unique_ptr<shell::ClsResize> Resizer;
  shell::MenuNavigazione* menu_ = nullptr;
  qint64 codPacMemorizzato_ = 0;
  int erroreSviluppo_ = 0;
  int giorniRicerca_ = 25;
  QString tagOrdine_ = "0";

  QLineEdit *txtPortafoglio_, *codPort_, *txtFondo_, *txtDescrizione_, *txtNrRate_, *txtFreq_, *txtImporto_,
      *txtImportoPrerata_;
  QLabel *lbl_codProdotto_, *lbl_codGestore_, *lblCont_;
  QDateEdit *dtpData1aRata_, *dtpDataPreRata_, *dtpDataDA_, *dtpDataA_;
  QComboBox* cbScelta_;
  QGroupBox *fraDate_, *fraRicerca_;
  QFrame* fraAttendi_;
  grid::FlexGrid* flxGridPAC_;
};

}  // namespace movements
