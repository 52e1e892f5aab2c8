#pragma once
// The investor profile form: one profile of a client (the questionnaire, the adequacy level,
// the signature and the notes), loaded, stored once per client and compilation date, signed
// and un-signed, deleted and printed at every save.
//
// The form reads shell::state().formChiamante when it is created, so an opener sets it first:
//   "Nomi"          the client's profile list opens a stored profile: every button is shown;
//   "AssetProfili"  the asset allocation view shows a holder's profile read-only: only
//                   "Rientra", the form shown modal;
//   anything else   a new profile: "Elimina Prof." disabled.
// An opener of a stored profile (the list, the asset allocation view):
//   shell::state().formChiamante = "AssetProfili";
//   QWidget* f = forms::load("Profili");
//   forms::setControlText(f, "codProfilo", "12");          // the profile's key
//   forms::setControlText(f, "txtCodNom", "7");            // the client
//   forms::setControlText(f, "dtpData", "02/05/2012");     // its compilation date
//   forms::findControl(f, "dtpData")->setProperty("Tag", "02/05/2012");  // the opening date
//   forms::call(f, "ricerca_e_mostra");                    // loads it (the stored date becomes
//                                                          // the opening date too)
//   forms::showModal("Profili");
// The list also calls verificaAppropriatezza and enables SSC_Elimina before showing it.
// A new profile: codProfilo "" and txtCodNom, then shown.
//
// Check boxes are named as the groups' arrays: "chkTip1TS_A_0" .. "chkInformazioni_1"; the mark
// labels "lblErrTip1TS_A" ..; a completed save, a delete and "Rientra" from the list go back to
// the list through the client card's SSC_Profili_Click.
#include <QDate>
#include <QString>
#include <QWidget>
#include <array>

#include "allocation/Questionario.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QGridLayout;

namespace allocation {

class Profili : public QWidget {
  Q_OBJECT
 public:
  explicit Profili(QWidget* parent = nullptr);

  // The opening date: the compilation date the profile was shown with, kept as the text of
  // dtpData's property "Tag" (the opener writes it; the load writes the stored date there).
  QDate dataApertura() const;
  // The fault counter and the decoded answer of a group, as the checks left them.
  int contatoreErrori() const { return errori_; }
  int risposta(int gruppo) const { return risposte_[gruppo]; }

 public slots:
  void Form_Activate();
  void verificaAppropriatezza();
  void ricerca_e_mostra();
  void validateAnswers();
  void cmdNote_Click();
  void SSC_Modifica_Click();
  void SSC_Stampa_Click();
  void SSC_Elimina_Click();
  void SSC_Rientra_Click();
  void chkFirmato_Click();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* pannelloSinistro();
  QWidget* pannelloDestro();
  void righeProdotti(QGridLayout* g);
  QWidget* gruppoInRiga(int g);
  QWidget* gruppoInColonna(int g);
  void creaCasella(int g, int i, QWidget* parent, const QString& testo = QString());
  QLabel* creaSegno(int g, QWidget* parent);

  void casellaCliccata(int g, int i, bool spuntata);
  void mostraSegno(int g, const QString& testo, bool rosso);
  void caricaAdeguatezza();
  void impostaDateIniziali();
  void abilitaCaselle(bool abilitate);
  void memorizzaProfilo();
  bool controllaRisposte();
  void registraRifiuto();
  void annullaFirma();
  void printProfile();
  void tornaAllaLista();
  qint64 codNome() const;

  std::array<std::array<QCheckBox*, 4>, kNumGruppi> caselle_{};
  std::array<QLabel*, kNumGruppi> segni_{};
  std::array<StatoGruppo, kNumGruppi> stati_;
  Risposte risposte_ = risposteVuote();
  int errori_ = 0;
  int stop_ = 0;

  QLabel* lblNome_;
  QDateEdit* dtpData_;
  QComboBox* cbAdeguatezza_;
  QCheckBox* chkFirmato_;
  QDateEdit* dtpDataFirma_;
  QPushButton* cmdNote_;
  QPushButton* SSC_Modifica_;
  QPushButton* SSC_Stampa_;
  QPushButton* SSC_Elimina_;
  QPushButton* SSC_Rientra_;
  QLineEdit* txtCodNom_;
  QLineEdit* codProfilo_;
  QGroupBox* fraNote_;
  QPlainTextEdit* txtNote_;
  QPlainTextEdit* txtInformazioni_;
};

}  // namespace allocation
