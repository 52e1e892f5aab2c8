#pragma once
// What the client summary `Portxnome` and the mandate summary `PortxIncarico` share: the key box
// `codNom` written by the card that opens the view, the state filter `cbStato`, the earliest
// opening date `txtData`, the grid `gridPortNom` with its marks, the wait band and progress bar,
// the totals frame `fraTotali`, the buttons "Rientra", "Elabora" and "Stampa", the menu "Help".
//
// The card writes its key into `codNom`, calls `ricPortafogli` and shows the view; while the view
// is active the card stays hidden. The view has no close box: it is left through "Rientra",
// which shows the card again and unloads the view. A right click on a listed row opens the
// "Vai a" pop-up with the number "6", so the view stays open behind the view opened from it.
#include <QDate>
#include <QString>
#include <QWidget>
#include <map>

#include "portfolios/Sintesi.h"
#include "portfolios/StampaSintesi.h"

class QComboBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace portfolios {

class VistaSintesi : public QWidget {
  Q_OBJECT
 public:
  // `scheda` the card that opens the view; `totali` the names of the ten totals boxes in the
  // order saldo, valore totale, prodotti, liquidità, guadagno, REG, capitale medio, giorni,
  // variazione, REG capitalizzato, with their captions.
  VistaSintesi(const QString& nome, const QString& scheda, VarianteSintesi variante,
               const std::vector<std::pair<QString, QString>>& totali, bool caselle);

 public slots:
  void ricPortafogli();
  void DownloadProgress(const QString& perc);
  void SSC_Elabora_Click();
  void SSC_Stampa_Click();
  void rientro_Click();
  void hel_Click();
  void gridPortNom_Click();
  void gridPortNom_MouseDown(int riga);  // the right button on a row

 protected:
  virtual ElencoSintesi elenca(qint64 chiave, int stato) = 0;
  virtual QDate dataRiferimento() const = 0;
  virtual void stampaSintesi() = 0;
  // The buttons a computation enables and a change of the marks disables.
  virtual void abilitaComandi(bool attivi);
  // After the totals are written: what the view adds of its own.
  virtual void dopoCalcolo(const Sintesi&) {}
  virtual void azzeraTotali();

  bool eventFilter(QObject* watched, QEvent* e) override;
  void caricaStati();
  // The totals as the boxes show them, for the prints.
  TotaliMostrati totaliMostrati() const;
  void scriviTotale(int indice, const QString& testo, bool colorato = false, double valore = 0);
  QString testoTotale(int indice) const;

  QString scheda_;
  VarianteSintesi variante_;
  QLineEdit *codNom_, *txtData_;
  QComboBox* cbStato_;
  QHBoxLayout* comandi_;  // Frame1's row: the view adds its own controls
  QGroupBox *fraDati_, *fraTotali_;
  QGridLayout* totali_;
  grid::FlexGrid* gridPortNom_;
  QFrame* fraAttendi_;
  QProgressBar* ProgressBar1_;
  QPushButton *rientro_, *SSC_Elabora_, *SSC_Stampa_;
  std::vector<QWidget*> caselleTotali_;
  bool caselle_;

 private:
  void calcolaSintesi();
};

}  // namespace portfolios
