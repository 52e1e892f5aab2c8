#pragma once
// The archive search: the documents of every owner, of one kind (names, mandates, portfolios,
// document types) or of one owner picked in that kind's picker, by date interval and by a text
// in the title; a text search while rows are on show refines them in memory. The family's
// operations work on the rows, and new documents are filed for the owner chosen. It carries
// the navigation menu, its own entry left as it is.
#include <QStringList>
#include <vector>

#include "documents/Archivio.h"
#include "documents/forms/FinestraDocumenti.h"

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;

namespace shell {
class MenuNavigazione;
}

namespace documents {

class qryDoc : public FinestraDocumenti {
  Q_OBJECT
 public:
  explicit qryDoc(QWidget* parent = nullptr);

 public slots:
  void stadocu() {}
  void canceda();
  void Form_Activate();
  void cbScelta_Click();
  void cmdTrova_Click();
  void cmdPulisci_Click();
  void SS_RicercaData_Click();
  void SSRicercaStringa_Click();
  void SSCommand1_Click();  // "Pulisci"
  void Command1_Click();    // "-": minimises

 protected:
  QString codiceProprietario() const override;
  bool proprietarioScelto() const override;
  void clickColonna(int riga, int colonna) override;

 private:
  void caricaDocumenti();
  void svuotaGrigliaAppoggio();
  void bordo(bool piatto);
  QComboBox* cbScelta_;
  QLineEdit* txtRicercaPortNom_;
  QPushButton* cmdTrova_;
  QPushButton* cmdPulisci_;
  QLabel* lblCodice_;
  QDateEdit* dtpDataDA_;
  QDateEdit* dtpDataA_;
  QLineEdit* txtStringa_;
  QLineEdit* cnom_;
  QLabel* lblCont_;
  QGroupBox* fraInseri_;
  shell::MenuNavigazione* menu_;

  int flag = 0;
  int contaDocumenti = 0;
  QString testiCercati;
  Ricerca ricerca_;  // the last search (the old strSql)
  // The rows on show as the search gave them (the old hidden grid gridTMP): a text search
  // refines these.
  std::vector<QStringList> righe_;
};

}  // namespace documents
