#pragma once
// The main menu: the window from which the user opens every area of the program. It is
// loaded anew at start and at every return from a view; each load resets the variables that
// windows hand to each other, checks the main database's version against the program's and
// offers the updates the update notice names.
#include <QMainWindow>
#include <QPointer>
#include <memory>

class QFrame;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace shell {

class ClsResize;

class Menugen : public QMainWindow {
  Q_OBJECT
 public:
  explicit Menugen(QWidget* parent = nullptr);
  ~Menugen() override;

  void setVisible(bool visible) override;

 public slots:
  // The load's first part (frame hidden, shared variables reset), once: a service that writes
  // into the system-update frame while the menu is not loaded runs it first, and the later
  // show then leaves the frame as that service left it.
  void Form_Load();
  // Writes the version and the program date into the configuration database's version row.
  void aggconfig(const QString& versi, const QString& daversi);
  void cercaggnew();
  // The system-update frame: the progress of a run, 0 to 100.
  void DownloadProgress(const QString& perc);
  void SSC_Rientra_Click();
  // Turns off every control whose value is empty (buttons, progress bars at 0, labels and
  // frames without caption); abilitaControlli turns back on exactly those.
  void disabilitaControlli();
  void abilitaControlli();
  // Saves the main database through the backup service.
  void savedb();

  void Form_Activate();
  // Views
  void SSCommand1_Click();   // "Anagrafica Nomi"
  void SSCommand14_Click();  // "Incarichi Profess."
  void SSCommand8_Click();   // "Anagrafica Portafogli"
  void SSCommand15_Click();  // "Agenda e Attività"
  void SSCommand5_Click();   // "Gestione Globale"
  void SSCommand13_Click();  // "Gestione Prodotti"
  void SS_Asset_Click();     // "Asset Allocation"
  void SSCommand3_Click();   // "Analisi Prodotti"
  void SSCommand9_Click();   // "Documenti "
  void SSCommand7_Click();   // "Tabelle Generali"
  void SSCommand12_Click();  // "Funz. monetarie"
  void SSCommand4_Click();   // "Servizi"
  void SSCommand6_Click();   // "Conf.generale"
  // Services and exit
  void SSCommand10_Click();  // "Salva Db"
  void SSCommand11_Click();  // "Chiudi"
  // Links, help, minimise, timers
  void SSCommand2_Click();
  void SSC_FacebookLINK_Click();
  void SSC_Twitter_Click();
  void mnuHelp_Click();
  void Command2_Click();
  // The hidden maintenance button: the weekly fill of early 2019, then its import.
  void Command1_Click();
  void Timer1_Timer();
  void Timer3_Timer();

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void caricaPrimaDiMostrare();
  void caricaDopoAverMostrato();
  void apriVista(const QString& nome);
  void apriIndirizzo(const QString& indirizzo);
  void offriAggiornamenti(const QString& prodotti, const QString& programma, const QString& giornaliera);
  QList<QWidget*> controlli() const;

  bool caricato_ = false;  // the load's first part has run (at the first use or show)
  bool mostrato_ = false;
  QString elapsAlCaricamento_;
  std::unique_ptr<ClsResize> Resizer;
  QList<QPointer<QWidget>> disabilitati_;

  QFrame* fraStudio_;
  QLabel* Studio_;
  QLabel* versus_;
  QLabel* davers_;
  QLabel* lblDataProdotti_;
  QLabel* perdb_;
  QLabel* lblPercorsoProg_;
  QLabel* giorno_;
  QLabel* orario_;
  QLabel* elaps_;
  QFrame* fraAttendi_;
  QLabel* lbAttendi_;
  QGroupBox* fraInfo_;
  QProgressBar* ProgressBar1_;
  QLabel* lblInfo_;
  QLabel* lblRiepilogo_;
  QPushButton* SSC_Rientra_;
  QPushButton* Command2_;
  QPushButton* SSCommand1_;
  QPushButton* SSCommand6_;
  QPushButton* SSCommand10_;
  QPushButton* SSCommand11_;
  QTimer* Timer1_;
  QTimer* Timer3_;
};

}  // namespace shell
