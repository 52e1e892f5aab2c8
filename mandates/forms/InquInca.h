#pragma once
// The mandate inquiry (`InquInca`, navigation menu "INCARICHI" > "Inquiry"): the mandates
// whose title begins with a letter of a range of initials, filtered by advisor, type, state,
// object (in any of the eight object columns) and a range of opening dates. A click on the "N"
// mark shows the mandate's note; a double click, answered Yes, opens the mandate card on that
// mandate (by its key) and closes the inquiry. It carries the navigation menu, its own entry
// switched off; closing it also closes the portfolio views' pop-up `scepop`.
#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace grid {
class FlexGrid;
}
namespace shell {
class ClsResize;
class MenuNavigazione;
}  // namespace shell

namespace mandates {

struct FiltriInquiry;

class InquInca : public QWidget {
  Q_OBJECT
 public:
  explicit InquInca(QWidget* parent = nullptr);
  ~InquInca() override;

  shell::MenuNavigazione* menu() const { return menu_; }
  // Lists the mandates meeting the filters (every value bound), replacing the list.
  void ricercaIncarichi(const FiltriInquiry& filtri);

 public slots:
  void Form_Activate();
  void ric_Click();
  void chkTutteDate_Click();
  void gridIncarichi_Click();
  void gridIncarichi_DblClick();
  void cmdNascondiNote_Click();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void riempiComboInquiry();

  shell::MenuNavigazione* menu_ = nullptr;
  std::unique_ptr<shell::ClsResize> resize_;
  QLineEdit *txtInizialeDA_, *txtInizialeA_;
  QCheckBox* chkTutteDate_;
  QDateEdit *dtp_dataDA_, *dtp_dataA_;
  QLabel *lblDa_, *lblA_;
  QComboBox *cbConsTitolare_, *cbTipoIncarico_, *cbStatoIncarico_, *cbOggetto_;
  grid::FlexGrid* gridIncarichi_;
  QLabel* nure_;
  QGroupBox* fraNote_;
  QPlainTextEdit* txtDescrizioneOggetto_;
};

}  // namespace mandates
