#pragma once
// The hub of the general tables: every button opens one maintenance window and closes the
// hub; those windows bring the hub back when the user leaves them.
#include <QWidget>
#include <memory>

class QFrame;

namespace shell {

class ClsResize;
class MenuNavigazione;

class TabelleGen : public QWidget {
  Q_OBJECT
 public:
  explicit TabelleGen(QWidget* parent = nullptr);
  ~TabelleGen() override;
  MenuNavigazione* menu() const { return menu_; }

 public slots:
  void Form_Activate();
  void SSCommand6_Click();                 // "Prodotti Personali"
  void SSCommand9_Click();                 // "Indici Personali"
  void SSCommand10_Click();                // "Liste Personali"
  void SSC_TabGestori_Click();             // "Gestori Prodotti"
  void SSCommand4_Click();                 // "Ricerca Prodotti"
  void SSC_ValoriProdUnit_Click();         // "Ins. manuale valori prodotti"
  void SS_Tipologie_Click();               // "Tipologie Portafogli"
  void SSC_verificaFondi_Click();          // "Analisi Fondi"
  void SSC_verificaTLX_Click();            // "Analisi Reddito Fisso"
  void SSC_AnalisiMedieCategorie_Click();  // "Analisi Medie Categorie"
  void SSCommand7_Click();                 // "Elenco Valori Valute"
  void SSC_TipologieUtente_Click();        // "Elenco Asset Class"
  void SSC_TabIndici_Click();              // "Elenco Indici"
  void SSC_ProdottiVariati_Click();        // "Prodotti Variati"
  void SS_StatoPortafogli_Click();         // "Stato Portafogli"
  void SS_TabBanche_Click();               // "Banche"
  void SSCommand3_Click();                 // "Attività"
  void SSCommand2_Click();                 // "Comuni"
  void SSCommand8_Click();                 // "Documenti Contratti"
  void SSC_OggettoIncarichi_Click();       // "Oggetto Incarichi"
  void SS_ConsuTitolare_Click();           // "Consulenti "
  void SSCommand5_Click();                 // "Tipologie Documenti"
  void SSC_TabProfessioni_Click();         // "Professioni"
  void SSC_TabelleIncarico_Click();        // "Qualif./Funz. Incarico"
  void SSCommand1_Click();                 // "R I E N T R O"

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void apriTabella(const QString& nome);
  void apriAnalisi(const QString& nome);

  std::unique_ptr<ClsResize> Resizer;
  MenuNavigazione* menu_;
  QFrame* fraAttendi_;
};

}  // namespace shell
