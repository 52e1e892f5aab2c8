#pragma once
// The services form: the tools that look after the main database and the installation, and
// the tools of other subsystems, each opened by name. The work lives in backup/Servizi.h,
// backup/Riparazione.h and the other subsystems' services; the window reads nothing itself.
//
// The tools that change the database or the program ("Svuota", "Posizionam.", "Scambio",
// "Nullo", "Correggi lungh. zero", "Agg. BRIXO") are the manager's alone where accounts exist.
// "Funz. Amministratore" asks the administrator's password; a wrong one is a failed attempt
// toward the lockout of the login. The moves onto the saved copy and back, the administrator
// panel opened or refused are written to the log of events.
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;
class QTimer;

namespace backup {

class Ripristi : public QWidget {
  Q_OBJECT
 public:
  explicit Ripristi(QWidget* parent = nullptr);

 public slots:
  void Form_Activate();
  void Timer1_Timer();
  void SSC_ImportaTracciato_Click();
  void SSC_ImportaAnagrafica_Click();
  void SSC_ImportaDaror_Click();
  void SSC_VediMyConverti_Click();
  void SSC_Parametri_Click();
  void SSC_ImportaXRAY_Click();
  void SSC_FunzAmministratore_Click();
  void SSC_ScaricaTV_Click();
  void nullo_Click();
  void SSC_LunghZero_Click();
  void SSC_ImportaProdNuovi_Click();
  void SSC_AllineaProdotti_Click();
  void SSC_NuovoAllineamento_Click();
  void SSC_Confronta_Click();
  void SSC_InviaDB_Click();
  void SSC_SvuotaDB_Click();
  void SSC_SvuotaAgg_Click();
  void passa_Click();
  void Termina_Click();
  void Falso_Click();
  void reale_Click();
  void Nureco_Click();
  void SSCommand4_Click();
  void cmdCopiaFD_Click();
  void cmdAggSila_Click();
  void SSCommand1_Click();
  void Command1_Click();

 private:
  void Form_Load();
  bool soloGestore();
  void nascondiPer(const QString& nome);
  void sostituisciCon(const QString& nome);
  void conAttesa(const std::function<void()>& lavoro);
  QLabel* lbPercorsoProg_ = nullptr;
  QLabel* lblPercorsoDatabase_ = nullptr;
  QLabel* salvata_ = nullptr;
  QFrame* fraAttendi_ = nullptr;
  QPushButton* Falso_ = nullptr;
  QPushButton* reale_ = nullptr;
  QTimer* Timer1_ = nullptr;
};

}  // namespace backup
