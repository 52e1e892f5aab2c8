#pragma once
// The drive, folder and file lists that follow each other (the pickers of a folder or a file):
// `Drive1` the drives, `Dir1` the folders of the current one, `File1` its files.
//
// A "drive" is a mounted volume; "C:" stands for the home folder, the first one listed. The
// folder list shows ".." (the parent, where there is one) and the sub-folders in order of name;
// a click on one goes into it. Each drive remembers the folder it was left in.
//
//   auto* liste = new forms::ListeFile(this);            // controls named Drive1, Dir1, File1
//   liste->scegliUnita("C:");                            // the home folder
//   liste->vaiA("/srv/archivio");                        // false: not a readable folder, nothing moves
//   connect(liste, &forms::ListeFile::cartellaCambiata, ...);   // every move of the lists
//
// A drive that cannot be read says "Periferica non disponibile": the folder and file lists stay
// where they were, the drive list keeps showing the drive chosen.
#include <QObject>
#include <QMap>
#include <QString>
#include <QStringList>
#include <vector>

class QComboBox;
class QListWidget;
class QListWidgetItem;
class QWidget;

namespace forms {

class ListeFile : public QObject {
  Q_OBJECT
 public:
  struct Unita {
    QString nome;    // "C:" for the home folder, else the volume's root
    QString radice;  // the folder it stands for
  };
  // The home folder as "C:", then every mounted volume that can be read.
  static std::vector<Unita> unita();

  // `filtri` choose the files listed ("*.mdb"); none lists every file.
  explicit ListeFile(QWidget* parent, const QStringList& filtri = {});

  QComboBox* Drive1() const { return Drive1_; }
  QListWidget* Dir1() const { return Dir1_; }
  QListWidget* File1() const { return File1_; }
  QString cartella() const { return cartella_; }

  bool vaiA(const QString& cartella);        // moves drive, folder and file lists together
  bool scegliUnita(const QString& nome);     // "C:", or a volume's root; false when unreadable
  // The drive that holds `percorso` (the volume with the longest root above it; "C:" for the
  // home folder and what lies under it).
  QString unitaDi(const QString& percorso) const;

 signals:
  void cartellaCambiata(const QString& cartella);
  void fileCliccato(const QString& nome);

 private:
  void Drive1_Change(int indice);
  void Dir1_Click(QListWidgetItem* voce);
  void riempi();
  QComboBox* Drive1_;
  QListWidget* Dir1_;
  QListWidget* File1_;
  QStringList filtri_;
  std::vector<Unita> unita_;
  QMap<QString, QString> ultimaCartella_;  // by drive
  QString cartella_;
  bool muovendo_ = false;
};

}  // namespace forms
