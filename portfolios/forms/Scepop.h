#pragma once
// The "Vai a" popup of the portfolio views: the title of a portfolio and one button for each
// portfolio view. A choice opens that view on the same portfolio and closes the view that
// called the popup; "Annulla" opens and closes no view.
//
// The caller's side, by name (portfolios::mostraVaiA does all three):
//   1. its own number into the popup's `Tag`: "1" Portafo, "2" Deptito, "3" Ricporta,
//      "4" MovProd, "5" movBan, "7" pac, "8" Scadenziario, "9" AssetAllocation,
//      "10" AnalisiPerformance; "6" for a view that stays open (Portxnome, PortxIncarico,
//      Rendieffe, inqusce, Anaporta);
//   2. the portfolio's code into the hidden label `numero`;
//   3. the popup shown not modal; the caller closes it in its own unload.
// A choice (`rigo_Click` with the button's index) sets flagNavigazione to 1 with
// codPortNavigazione and titoloPortNavigazione, reloads the current-portfolio header, then
// loads the target: Portafo gets SSCodPort and RicercaCod; Ricporta and AnalisiPerformance
// codporta, Bancapar (without border) and Command5_Click; pac codPort, txtPortafoglio and
// mettidati; Scadenziario codporta, txtPortafoglio, dtpDataDA (the opening date) and
// mettiMov; AssetAllocation codporta, txtPortafoglio and Command5_Click; Deptito, MovProd
// and movBan are only shown (their activation takes the navigation globals). Then it closes
// the view `Tag` names, unless that is the view it just opened, and closes itself. "Annulla"
// sets flagNavigazione back to 0 and closes the popup. A view not available in this version
// is announced and nothing else happens.
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

namespace portfolios {

class Scepop : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString Tag READ Tag WRITE setTag)
 public:
  explicit Scepop(QWidget* parent = nullptr);
  QString Tag() const { return tag_; }

 public slots:
  void setTag(const QString& tag) { tag_ = tag; }
  void Form_Activate();
  void rigo_Click(int index);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void evidenzia(QPushButton* sotto);

  QString tag_;
  QLabel* lbInfo_;
  QLabel* numero_;
  QPushButton* rigo_[11] = {};
};

}  // namespace portfolios
