#pragma once
// The mandate card: mandates searched, loaded, entered and changed with their objects and
// clients (the nominee list, edited with the right mouse button).
//
// What other windows use by name:
//   - `SSCodIncarico` (label): the key of the mandate on the card, set by a load and a save and
//     emptied by a change of mode (a save then never lands on a mandate no longer shown).
//   - `ricercaGenerale(modo)`: lists mandates by title initials (1), code (2), title text (3),
//     note text (4) or by the key in SSCodIncarico (6); `selezionaRiga(riga)` loads a listed
//     mandate (0: the row last clicked). A form that shows one mandate writes its key into
//     SSCodIncarico and txtRicercaGenerale, calls ricercaGenerale(6) and selezionaRiga(1), and
//     shows the card.
//   - `riempiCombo(flag)`: the choice lists (-1: the object list only, after its editor).
//   - `Controllo_dati()`: the checks of "Memorizza"; 0 passed, 1 refused.
//   - A new mandate for a client: `inmod_1` clicked (insert mode, card cleared), the title in
//     `txtTitoloIncarico`, the client's row in `gridNomi` (columns 0-8: number, name,
//     qualification, function, start and end dates, client code, qualification and function
//     keys), then the card shown.
//   - The public variables (Qt properties): `tmp`, the key the qualification and function
//     pickers hand back (the card puts the row's own key there first: "Annulla" changes
//     nothing); `codNome`, `nome`, `cognome`, the name the name picker hands back (a company: its
//     name in `nome`, `cognome` empty).
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

#include "mandates/StatoScheda.h"

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace grid {
class FlexGrid;
}
namespace shell {
class ClsResize;
class MenuNavigazione;
}  // namespace shell

namespace mandates {

struct SchedaIncarico;

class Incarichi : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int tmp MEMBER tmp)
  Q_PROPERTY(QString codNome MEMBER codNome)
  Q_PROPERTY(QString nome MEMBER nome)
  Q_PROPERTY(QString cognome MEMBER cognome)
 public:
  explicit Incarichi(QWidget* parent = nullptr);
  ~Incarichi() override;

  int tmp = 0;
  QString codNome, nome, cognome;

  shell::MenuNavigazione* menu() const { return menu_; }
  const StatoScheda& statoScheda() const { return stato_; }

 public slots:
  void ricercaGenerale(int modo);
  void riempiCombo(int flag);
  void selezionaRiga(int riga);
  int Controllo_dati();

  void Form_Activate();
  void inmod_Click(int index);
  void SSC_RicercaTitolo_Click();
  void SSC_RicCodice_Click();
  void SSC_RicercaStrTitolo_Click();
  void SSC_RicercaStrOggetto_Click();
  void gridIncarichi_Click();
  void CMmodi_Click();
  void cmdVediNote_Click();
  void cmdNascondiNote_Click();
  void Command1_Click();
  bool cbIncontriMIN_Validate();
  bool cbIncontriMAX_Validate();
  void dtpDataStato_LostFocus();

  void gridNomi_Click();
  void gridNomi_DblClick();
  void gridNomi_KeyPress(int KeyAscii);
  void gridNomi_MouseDown(int Button);
  void SS_InserisciNome_Click();

  // The linked forms and the lookup-table editors.
  void SSC_AgendaAttivita_Click();
  void SSC_DocContratti_Click();
  void SSCommand2_Click();
  void Cmprat_Click();
  void SSC_EliminaIncarico_Click();
  void SSC_TabelleQualInca_Click();
  void cmdBanche_Click();
  void help_Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void costruisci();
  bool inInserimento() const;
  void selezionaModo(int index);
  void applica(const StatoScheda::Aspetto& a);
  void impostaGridIncarichi();
  void impostaGridNomi();
  void pulisciGridIncarichi();
  void pulisciGridNomi();
  void pulisciCampi();
  void deselezionaOggetti();
  void azzeraScheda();
  void bloccaCodiceStato();
  void selezionaOggetto(qint64 key);
  void mostraOggettoSelezionato();
  void primoOggetto();
  void caricaGridNomi();
  void ricercaBottone(int modo);
  SchedaIncarico leggiScheda() const;
  bool incontriValidi(bool lasciandoMax);
  void scegliCodice(int colonna);
  void scegliData(int colonna);
  qint64 chiaveScheda() const;

  shell::MenuNavigazione* menu_ = nullptr;
  std::unique_ptr<shell::ClsResize> resize_;
  StatoScheda stato_;
  int erroreDati = 0;
  int rigasel = 0;
  // The codes of the loaded mandate that its list has no entry for, kept by the save.
  std::optional<qint64> tipoCaricato_, consulenteCaricato_, statoCaricato_, minCaricato_, maxCaricato_;

  QRadioButton* inmod_[3] = {};
  QGroupBox *Frame4_, *Frame5_, *fraNote_;
  QPushButton *SSC_RicercaTitolo_, *SSC_RicCodice_, *SSC_RicercaStrTitolo_, *SSC_RicercaStrOggetto_;
  QLineEdit* txtRicercaGenerale_;
  QLabel *Label10_, *SSCodIncarico_;
  QComboBox* cbStatoRicerca_;
  QPlainTextEdit* txtDescrizioneOggetto_;
  QLineEdit *txtCodiceIncarico_, *txtTitoloIncarico_;
  QListWidget* lstOggetto_;
  QLabel* lbAnteprimaDescr_;
  QComboBox *cbTipoIncarico_, *cbConsTitolare_, *cbIncontriMIN_, *cbIncontriMAX_, *cbStato_;
  QDateEdit *dtpDataApertura_, *dtpDataStato_;
  grid::FlexGrid *gridNomi_, *gridIncarichi_;
  QLabel *lblNomiCont_, *nure_, *lblAvvisa_;
};

}  // namespace mandates
