#pragma once
// The update window: opened by the main menu when the update notice offers something newer,
// it runs the products-database, program and daily-values steps (updates::Aggiornamento),
// writing each action with the time of day into its log, and closes itself at the end. While
// the steps run, its buttons and the main menu's stay off (the main menu's minimize button
// and this window's "-" excepted), and a second start is refused.
#include <QWidget>
#include <memory>

#include "products/updates/Aggiornamento.h"

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace products {

struct VistaScarico;

class AggSito : public QWidget, private updates::Finestra {
  Q_OBJECT
 public:
  explicit AggSito(QWidget* parent = nullptr);
  ~AggSito() override;

 public slots:
  void importaValoriDay();
  // Brings the window to the front.
  void mostraME();
  // Runs the steps; also called by the main menu. An error outside the steps' recoveries
  // reaches the caller (the main menu's load reports it) with the window's exit enabled.
  void SSC_Aggiornamento_Click();
  void SSC_Esci_Click();
  void Command1_Click();
  void Command2_Click();
  void Inet1_StateChanged(int stato);
  void mostraAvanzamento(const QString& perc);
  void Form_Activate();

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  // updates::Finestra
  void registra(const QString& messaggio, bool aCapo) override;
  bool scarica(const QString& indirizzo, const QString& destinazione) override;
  void bloccaMenu() override;
  void sbloccaMenu() override;
  void mostraDataProdotti() override;
  void minimizza() override;
  void chiudi() override;

  void fineEsecuzione();

  QGroupBox *Frame1_, *fraAggiornamento_;
  QLabel *Label1_, *Label2_, *Label3_, *lblBXProd_, *lblBXProg_, *lbBXProdDay_;
  QPushButton *SSC_Aggiornamento_, *SSC_Esci_, *Command1_, *Command2_;
  QPlainTextEdit* txtLOG_;
  std::unique_ptr<VistaScarico> scarico_;
  bool inCorso_ = false;
  bool chiusura_ = false;  // a recovery closed the window while the steps ran
};

}  // namespace products
