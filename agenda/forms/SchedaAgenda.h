#pragma once
// The agenda sheets: of a name (registered as "AgendaAttivita": the name's mandates, and its
// appointments and activities of the mandate selected, or of none) and of a mandate ("IncarichiAgendaAttivita":
// the mandate's appointments and activities of every name). One class; what sets the two apart
// is the table `VarianteScheda`. From a sheet the user opens the entry dialogs (new records, a
// row to change), the notes, and drags an appointment with the right button onto the
// activities to turn it into an activity; the middle button acts as a click.
//
// Callers of the name's sheet write lblcodNome, lbNome, lbTelefono, lbCell, lbEmail, then call
// predisponiUnicoIncarico (or caricaIncarichi, ricercaAgenda(0), ricercaAttivita(0)) and show
// it. Callers of the mandate's sheet write lbInfoIncarico and codIncarico and show it; it lists
// on every activation.
#include <QWidget>
#include <functional>

class QGroupBox;
class QLabel;
class QPlainTextEdit;

namespace grid {
class FlexGrid;
}

namespace agenda {

struct VarianteScheda {
  QString nome;  // the form's name, also what it writes into formChiamante before a dialog
  bool diNome;   // the sheet of a name
  QString titolo, titoloInsAge, titoloInsAtt, titoloModAppu, titoloDrop;
  QString separatoreDrop;  // between the office name and the drop's title
  QString descrizione;     // header of the activities' column 6
  int larghezzaSpese;      // of the activities' columns 11 and 12
  QString ultimaColonna;   // header of the last column of both grids
};
const VarianteScheda& schedaNome();
const VarianteScheda& schedaIncarico();

class SchedaAgenda : public QWidget {
  Q_OBJECT
 public:
  explicit SchedaAgenda(const VarianteScheda& v, QWidget* parent = nullptr);

  // The drag loop of an appointment: by default a QDrag carrying the key, dropped on
  // flxGridAtt. Tests put a direct drop in its place.
  static std::function<void(SchedaAgenda*, const QString& key)>& trascina();

 public slots:
  void predisponiUnicoIncarico();
  void gridAttivita();
  void ricercaAgenda(qint64 keyIncarico);
  void ricercaAttivita(qint64 keyIncarico);
  void ricercaAgenda();
  void ricercaAttivita();
  void caricaIncarichi();
  // The drop of the appointment `key` on the activities.
  void flxGridAtt_DragDrop(const QString& key);
  void Grid1_Click();
  void flxGridAgenda_Click();
  void flxGridAtt_Click();
  void SSC_InsAge_Click();
  void SSC_InsAttiv_Click();
  void SSC_Pulisci_Click();
  void SSC_Scheda_Click();
  void SSCommand1_Click();
  void cmdNascondiNote_Click();
  void Form_Activate();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void predisponiGridAgenda();
  void predisponiGridIncarichi();
  void selezionaIncarico(const QString& key, const QString& codice, const QString& titolo);
  void pulisciSelezione();
  qint64 incaricoSelezionato() const;
  qint64 keyScheda() const;  // the mandate whose records the lists show
  void passaIncarico(QWidget* dialogo, bool daRiga);
  void nomeNuovo(QWidget* dialogo);
  void clickAgenda(int riga, int col);
  void clickAttivita(int riga, int col);
  void apriNota(bool attivita, int riga);
  void premutoAgenda(QMouseEvent* e);

  const VarianteScheda& v_;
  QLabel *lbNome_ = nullptr, *lbTelefono_ = nullptr, *lbCell_ = nullptr, *lbEmail_ = nullptr;
  QLabel *lblcodNome_ = nullptr, *lbcodIncarico_ = nullptr, *codIncarico_ = nullptr, *lbInfoIncarico_ = nullptr;
  QLabel *lblContAgenda_ = nullptr, *lblContAttivita_ = nullptr, *lblCodKey_ = nullptr, *Label3_ = nullptr;
  grid::FlexGrid *Grid1_ = nullptr, *flxGridAgenda_ = nullptr, *flxGridAtt_ = nullptr;
  QGroupBox* fraNote_ = nullptr;
  QPlainTextEdit* txtDescrizioneOggetto_ = nullptr;
  QString strMessaggio;
};

}  // namespace agenda
