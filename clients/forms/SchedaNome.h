#pragma once
// What the two client cards share: the name fields with their entry behaviour, the mode
// ("Inserimento"/"Modifica") and kind ("Ditta"/"Nome") options, the names grid, and the twin
// routines (clearing, loading, storing, rewriting, the lists, the additional data), each run
// with the card's Gemello. A card derives from it, places the frames in its own layout and
// adds its own controls.
//
//   Frame2: inmod_1 "Inserimento", inmod_2 "Modifica"      Frame1: dinom_1 "Ditta", dinom_2 "Nome"
//   Frame3: code, Ditta, Cogno, nome, profe, Acti, cbClassificazione, Sesso, chkDataNascita,
//           dtpDataNascita, indi, citta, cap, prov, luona, fisc, piva, tele, fax, cellula, email,
//           the hidden codcit, codnas, indalt, and the buttons cmdProfessioni, Command7,
//           Command6/ricco (residence), Command2/ricna (birthplace), Command4 (tax code)
//   search: sin " Ricerca del nominativo per", percod "Codice", pernom "Iniziale",
//           des "Ricerca per stringa su", perstr "nome", the box listanom, the count label nure
//   Grid1:  the names grid: Nr., Cod., name, birth date, profession, telephone, mobile, e-mail
//           and the hidden classification key
#include <QDialog>
#include <vector>

#include "clients/Anagrafica.h"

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

namespace clients {

class SchedaNome : public QDialog {
  Q_OBJECT
 public:
  SchedaNome(const Gemello& gemello, QWidget* parent = nullptr);
  ~SchedaNome() override;

  // What the card holds, as typed.
  DatiScheda dati() const;
  bool inInserimento() const;
  bool ditta() const;

 public slots:
  // The lists.
  void profenintab();
  void profedintab();
  void ordina();
  void caricaClassificazioni();
  // The twin routines.
  void pulisciScheda();
  void pulisciGriglia();
  void caricaNome(qint64 codice);
  bool memorizzaNome();  // true when the name was stored
  void modificaNome();
  void recagg(qint64 Nodamod);
  // The searches and the grid.
  void percod_Click();  // "Codice"
  void pernom_Click();  // "Iniziale"
  void perstr_Click();  // "nome": the search by string
  void Grid1_Click();
  // The kind switch.
  void dinom_Click(int index);
  // Field entry.
  void Cogno_LostFocus();
  void Ditta_LostFocus();
  void nome_LostFocus();
  void citta_LostFocus();
  void luona_LostFocus();
  void ricco_Click();
  void ricna_Click();
  void Command6_Click();
  void Command2_Click();
  void Command4_Click();
  void Command7_Click();
  void cmdProfessioni_Click();
  void profe_Click();
  void chkDataNascita_Click();

 protected:
  // The mode switch of the card: the card cleared (unless Vuoicanc keeps it), the captions
  // coloured, and in "Inserimento" the grid emptied and the search controls hidden.
  virtual void inmod_Click(int index);
  // The controls shown only in "Modifica".
  virtual std::vector<QWidget*> controlliRicerca() const;
  // The deletion once the card's own refusals are past: "Sei sicuro di voler cancellare «ROSSI
  // MARIO»?" naming the stored name, the name with its notes and lines in one transaction, the
  // card cleared and the grid row marked "A N N U L L A T O".
  void cancellaDopoConferma(qint64 codice);
  // After a search or a click has loaded a name into the card.
  virtual void nomeCaricato() {}
  void impostaGriglia();
  void riempiRiga(int riga, const RigaNome& r, bool conClasse = true);
  // The rows found into the list at once, below its heading, numbered from 1 (none: the list
  // stays as it is); the classification too when `conClasse`, else each row keeps the one its
  // place in the list held.
  void mostraNomi(std::vector<RigaNome>&& righe, bool conClasse);
  void righeTrovate(int conteggio);
  // The outcome of the last modificaNome, for the card's save button.
  EsitoModifica esitoModifica() const { return esitoModifica_; }
  void selezionaInmod(int index);
  void selezionaDinom(int index);
  void coloraInmod();
  void coloraDinom();
  void mostraCampiTipo(bool ditta);  // the name boxes of a company or of a person
  void fuocoSulNome();

  const Gemello& gemello_;
  int Vuoicanc = 0;

  QGroupBox* Frame1_;
  QGroupBox* Frame2_;
  QGroupBox* Frame3_;
  QRadioButton* inmod_[3] = {};
  QRadioButton* dinom_[3] = {};
  QLineEdit* listanom_;
  grid::FlexGrid* Grid1_;
  QLabel* sin_;
  QLabel* des_;
  QLabel* nure_;
  QPushButton *percod_, *pernom_, *perstr_;
  int rigagri = 0;  // the grid row of the name a click loaded

  QLabel* code_;
  QLabel* Etditta_;
  QLabel* etnome_;
  QLabel* spariz_;
  QLineEdit *Ditta_, *Cogno_, *nome_;
  QComboBox *profe_, *Acti_, *cbClassificazione_, *Sesso_;
  QCheckBox* chkDataNascita_;
  QDateEdit* dtpDataNascita_;
  QLineEdit *indi_, *citta_, *cap_, *prov_, *codcit_, *luona_, *codnas_, *fisc_, *piva_, *tele_, *fax_, *cellula_,
      *email_, *indalt_;
  QPushButton *cmdProfessioni_, *Command7_, *Command6_, *ricco_, *Command2_, *ricna_, *Command4_;

 private:
  void intestazioneNuovoNome(const QString& nunome);
  void primaMaiuscola(QLineEdit* box);
  bool cercaComune(const QString& testo);
  bool pickerComune(QLineEdit* box);
  void riempiProfessioni(const QString& dino);

  std::vector<QObject*> uscite_;
  bool caricatoIntero_ = true;
  EsitoModifica esitoModifica_ = EsitoModifica::Eseguita;
};

}  // namespace clients
