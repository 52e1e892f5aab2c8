#pragma once
// The monetary window "Rivalutazione monetaria e calcolo interessi", a view with the navigation
// menu. Its upper panel revalues (or devalues) a capital between two months by the price index;
// its lower panels choose the rate table of the interest computation (legal, conventional,
// central-bank, European Central Bank, prime-rate or Treasury-bill rates, with a late-payment
// surcharge) and keep the conventional rates the user enters, which live in
// revaluation::state() for the whole run.
//
// What the window keeps for the interest computation: the rate grid `Grid1` (rows 1 to Rows - 1
// hold one period each in date order, "Da", "A", "Tasso", the first row with an empty "Da" ends
// the list; the conventional rates get their "A" from ordiper), the result grid `Grid2` and the
// work grid `Grid3`, the dates `intda` and `inta`, and `miomese`/`mioanno`, the last official
// index month as the window loaded it (month from 0).
#include <QWidget>
#include <memory>

#include "revaluation/Interessi.h"
#include "revaluation/Rivalutazione.h"

class QCheckBox;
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

namespace revaluation {

class Rivalu : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int miomese READ miomese)
  Q_PROPERTY(int mioanno READ mioanno)
 public:
  explicit Rivalu(QWidget* parent = nullptr);
  ~Rivalu() override;
  shell::MenuNavigazione* menu() const { return menu_; }
  int miomese() const { return miomese_; }
  int mioanno() const { return mioanno_; }

 public slots:
  void Form_Activate();
  void Command1_Click();
  void SSCommand3_Click();
  void sta_Click();
  void opsta_Click(int index);
  void Capi_Click(int index);
  void secon_Click(int index);
  void Capiinte_LostFocus();

  // The revaluation of a capital. rouriva and roudeva return false when they refused (a month
  // without an index, or a field that is not a number): nothing changed then.
  void ric_Click();
  bool rouriva();
  bool roudeva();
  void Capitale_LostFocus();
  void cava_Click(int index);
  void riri_Click(int index);

  // The rate tables.
  void gri1();
  void puligri1();
  void Legali();
  void Banca();
  void primera();
  void Bce();
  void Bot();
  void lepe_Click(int index);
  void maggi_LostFocus();

  // The conventional rates.
  void modifi_Click();
  void CariPerso();
  void ordiper();
  void caritab();
  void pulitab();
  void Cancello();
  void Grid1_DblClick();
  void cmdPulisci2_Click();
  void cmdNascondi_Click();

  // The interest computation and the prints.
  void gri2();
  void puligri2();
  void puligri3();
  void SSCommand1_Click();
  void Stampainte();
  void Starivalu();

 private:
  DatiInteressi datiInteressi() const;
  void costruisci();
  void Form_Load();
  std::optional<DatiCapitale> datiCapitale();
  bool mostra(const EsitoCapitale& esito);
  void caricaTabella(const std::vector<QStringList>& righe);

  std::unique_ptr<shell::ClsResize> Resizer;
  shell::MenuNavigazione* menu_ = nullptr;
  int miomese_ = 0;
  int mioanno_ = 0;

  // Revaluation of a capital (Frame1).
  QComboBox *meda_, *annoda_, *mea_, *annoa_;
  QLineEdit *Capitale_, *pcriv_, *Soloriv_, *rivaluta_;
  QRadioButton *cava_[2], *riri_[2];
  QLabel *lb1_, *lb2_, *lb3_, *mese1_, *capi1_, *mese2_, *capi2_, *mese3_, *capi3_;

  // Rate tables (Frame9, Frame5) and conventional rates (Perso).
  grid::FlexGrid *Grid1_, *Grid2_, *Grid3_;
  QRadioButton* lepe_[6];
  QLineEdit *maggi_, *int3_;
  QGroupBox* Perso_;
  QDateEdit* int1_;

  // Interest computation (Frame4) and print choice (Frame10).
  QDateEdit *intda_, *inta_;
  QLineEdit *Capiinte_, *Rivalutazione_, *rivinti_, *solinte_, *inte_;
  QCheckBox* comovi_;
  QRadioButton *secon_[3], *Capi_[2], *opsta_[2], *meri_[2];
};

}  // namespace revaluation
