#pragma once
// The full client card: the window in which names are found (by code, by initial, by a string
// in surname and first name, or all of them), entered, changed and deleted, with the envelope,
// the e-mail and the views of the name on the card (portfolios, additional data, documents,
// appointments and activities, profiles, mandates, client sheet). It carries the navigation
// menu; every entry closes the card.
//
// Other views open it on a name:
//   QWidget* card = forms::show("Nomins");
//   forms::setControlText(card, "listanom", "12");
//   forms::call(card, "percod_Click");              // "Sei in inserimento" while inserting
// and read the name loaded from the label `code` (empty: none).
#include "clients/forms/SchedaNome.h"

class QMenuBar;

namespace clients {

class Nomins : public SchedaNome {
  Q_OBJECT
 public:
  explicit Nomins(QWidget* parent = nullptr);

 public slots:
  void Form_Activate();
  void SSC_tutti_Click();  // "Tutti"
  void Grid1_DblClick();   // deletion
  void modifi_Click();     // "Memorizza"
  void Command1_Click();   // "-": minimise
  // The envelope and the e-mail.
  void SSCommand1_Click();  // "Buste"
  void Stabu();
  bool PrtIntalled();
  void cmdEmail_Click();
  // The views of the name.
  void Cmprat_Click();              // "Portafogli"
  void Aggi_Click();                // "Aggiuntivi"
  void SSCommand2_Click();          // "Allegati"
  void SSC_AgendaAttivita_Click();  // "Attività"
  void SSC_Profili_Click();         // "Profili"
  void SSC_IncarichiXNome_Click();  // "Incarichi"
  void SSC_Scheda_Click();          // "Scheda"
  void help_Click();                // "&Help" and F1: the program's help

 protected:
  void closeEvent(QCloseEvent* e) override;
  void reject() override;
  std::vector<QWidget*> controlliRicerca() const override;

 private:
  void proponiIncarico(qint64 codice);
  bool inviaMail(const QString& indirizzo, const QString& allegato);
  QString nominativoBreve() const;   // Ditta, or Cogno, one blank, nome
  QString nominativo() const;        // Ditta, or Cogno, two blanks, nome, trimmed

  QLabel* desTutti_;
  QPushButton *SSC_tutti_, *modifi_, *Cmprat_;
  QLineEdit* txtcodNome_;
  int nonMemorizza = 0;
};

}  // namespace clients
