#pragma once
// "Creazione archivio compresso e invio per E mail": packs the main database in use into a zip
// archive at a path the user chooses, lists the zip archives of its folder, and sends the
// archive to the support address through the desktop's mail program (backup/ArchivioZip.h).
#include <QWidget>

class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace backup {

class Zipdb : public QWidget {
  Q_OBJECT
 public:
  explicit Zipdb(QWidget* parent = nullptr);

 public slots:
  void cmdApriArchivio_Click();
  void cmdElabora_Click();
  void cmdEMail_Click();
  void SSCommand1_Click();
  void txtNomeFile_LostFocus();

 private:
  void impostaPercorsoArchivio();
  void caricaElencoArchivi(const QString& cartella);
  QString unitaArchivio_, cartellaArchivio_;
  QLineEdit* txtNomeFile_ = nullptr;
  grid::FlexGrid* LstFiles_ = nullptr;
  QGroupBox* fraPercorso_ = nullptr;
  QProgressBar* ProgressBar1_ = nullptr;
  QPushButton* cmdEMail_ = nullptr;
};

}  // namespace backup
