#pragma once
// The portfolio card: portfolios entered, found, changed with their holders, and the other
// views of a portfolio reached from its menu and its popup.
//
// What other windows use by name:
//   - `SSCodPort` (label) and `RicercaCod` (member): a view writes the code of a portfolio and
//     calls RicercaCod, which lists that portfolio alone and loads it with its holders
//     ("Non esiste Portafogli con codice dato" for a code no portfolio has, or that is no whole
//     number; refused in "Inserimento" with "Non sono possibili ricerche in inserimento").
//     `txtTitolo` holds its title; RicercaCod refills it from the database.
//   - The public variables (Qt properties): `tmp`, the code a qualification or kinship
//     picker hands back (the card puts the holder's code there before it opens the picker:
//     "Annulla" leaves the holder as it was); `codNome`, `nome`, `cognome`, the name the name
//     picker NominsMin hands back (a company: its name in `nome`, `cognome` empty); `rigasel`,
//     the holders row last clicked; `Vuoicanc`, 1 when the next change of mode keeps the fields.
//   - Activation with flagNavigazione 1 (the "Vai a" popup): the flag goes back to 0, the
//     popup's title lands in the search box and its code in SSCodPort; the popup calls
//     RicercaCod next.
// The navigation menu (shell::MenuNavigazione) hands the card's portfolio to the other views;
// "&MENU" first asks to save a portfolio being modified.
#include <QDate>
#include <QString>
#include <QWidget>
#include <optional>

#include "portfolios/Ricerche.h"
#include "portfolios/Titolari.h"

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

namespace portfolios {

class Portafo : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int tmp MEMBER tmp)
  Q_PROPERTY(QString codNome MEMBER codNome)
  Q_PROPERTY(QString nome MEMBER nome)
  Q_PROPERTY(QString cognome MEMBER cognome)
  Q_PROPERTY(int rigasel MEMBER rigasel)
  Q_PROPERTY(int Vuoicanc MEMBER Vuoicanc)
 public:
  explicit Portafo(QWidget* parent = nullptr);
  ~Portafo() override;

  int tmp = 0;
  QString codNome, nome, cognome;
  int rigasel = 0;
  int Vuoicanc = 0;

  shell::MenuNavigazione* menu() const { return menu_; }

 public slots:
  void RicercaCod();
  void riempiCombo();
  void Form_Activate();
  void inmod_Click(int index);
  void gridPortafogli_Click();
  void gridPortafogli_DblClick();
  void CMmodi_Click();
  void Controllo_dati();
  void controllaTipoGestione();
  void SSC_RicercaTitolo_Click();
  void SSC_RicercaStrTitolo_Click();
  void SSC_RicercaStrOggetto_Click();
  void gridNomi_Click();
  void gridNomi_DblClick();
  void gridNomi_KeyPress(int KeyAscii);
  void gridNomi_MouseDown(int Button);
  void SS_InserisciNome_Click();
  void SSC_InserisciNomiINca_Click();
  void carisuper(const QString& supercodi);
  void txtSede_LostFocus();
  void txtTitolo_LostFocus();
  void cbFreqReport_LostFocus();
  void dtpDataApertura_LostFocus();
  void dtpDataStato_LostFocus();
  void Command1_Click();
  void cmdPulisci2_Click();
  void cmdBanche_Click();
  void SSC_TabelleQualPort_Click();
  void cmdInfoInca_Click();
  void cmdListaInca_Click();
  void SSC_CancellaPort_Click();
  void SSC_CopiaPorta_Click();
  void SSCommand2_Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void costruisci();
  bool inInserimento() const;
  void selezionaModo(int index);
  void intestaGrigliaPortafogli();
  void intestaGrigliaNomi();
  void pulisciGrigliaPortafogli();
  void pulisciGrigliaNomi();
  void pulisciCampiPortafoglio();
  void caricaPortafoglio();
  void caricaNomiPortafoglio();
  bool memorizzaPortafoglio();
  bool modificaPortafoglio();
  bool leggiCampi(DatiPortafoglio& dati, std::vector<Titolare>& titolari);
  void riempiGrigliaPortafogli(std::vector<RigaPortafoglio>&& righe);
  void ricercaStringa(Campo campo);
  std::optional<qint64> statoRicerca() const;
  std::vector<RigaTitolare> righeTitolari() const;
  void scriviRiga(int riga, const RigaTitolare& t);
  void scegliCodice(int colonna);
  void scegliData(int colonna);
  void apriVaiA();
  void impostaApertura(const QDate& data);

  shell::MenuNavigazione* menu_ = nullptr;
  std::unique_ptr<shell::ClsResize> resize_;
  QString codPortScheda;
  int flagModifica = 0;
  int erroreDati = 0;  // the outcome of the last check: Controllo_dati and the management-type guard
  QDate aperturaNota_;  // the opening date the holders' start dates follow
  // The codes of the loaded portfolio, kept when its combo has no item for them.
  std::optional<qint64> bancaCaricata_, consulenteCaricato_, tipologiaCaricata_, statoCaricato_, gestioneCaricata_;

  QRadioButton* inmod_[3] = {};
  QGroupBox *sin_, *des_, *Frame1_;
  QPushButton *SSC_RicercaTitolo_, *SSC_RicercaStrTitolo_, *SSC_RicercaStrOggetto_;
  QLineEdit* txtRicercaGenerale_;
  QLabel* Label10_;
  QComboBox* cbStatoRicerca_;
  QLabel* SSCodPort_;
  QLineEdit *codcomu_, *codatto_;
  QLineEdit *txtTitolo_, *txtOggetto_, *txtSede_, *txtNDG_, *txtIT_, *txtCinEUR_, *txtCIN_, *txtCab_, *txtNcc_;
  QComboBox *cbConsTitolare_, *cbTipologie_, *cbTipoGestione_, *cbFreqReport_, *cbStato_, *cbBanche_;
  QDateEdit *dtpDataApertura_, *dtpDataStato_;
  QLabel *labda_, *lbSpiaIncarico_, *lbCodInca_;
  QLineEdit *txtKeyInca_, *txtSuperPort_;
  grid::FlexGrid *gridPortafogli_, *gridNomi_;
  QPushButton *CMmodi_, *SSC_CopiaPorta_, *SSC_CancellaPort_;
  QLabel *nure_, *lblAvvisa_, *lblNomiCont_;
};

}  // namespace portfolios
