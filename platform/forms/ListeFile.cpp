/*
 * Keeps three lists, of drives, folders and files, on one current folder. Clicks on a drive or a
 * folder and calls from the program all end in vaiA, which checks the folder, records it, refills
 * the lists and then signals the move. The drives are read once, at construction; the folder and
 * file lists stay empty until the first successful vaiA.
 */
#include "platform/forms/ListeFile.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStorageInfo>

#include "platform/ui/Ui.h"

namespace forms {
namespace {

const QString kSu = "..";

// A folder needs both permissions: read to list its names, execute to enter it.
bool leggibile(const QString& cartella) {
  const QFileInfo info(cartella);
  return info.isDir() && info.isReadable() && info.isExecutable();
}

// Compares whole path components: "/srv/arch" does not hold "/srv/archivio". "/" already ends in
// its slash, so none is added. `percorso` must come already cleaned.
bool sotto(const QString& radice, const QString& percorso) {
  const QString r = QDir::cleanPath(radice);
  return percorso == r || percorso.startsWith(r == "/" ? r : r + '/');
}

}  // namespace

std::vector<ListeFile::Unita> ListeFile::unita() {
  std::vector<Unita> u{{"C:", QDir::cleanPath(QDir::homePath())}};
  for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
    if (!v.isValid() || !v.isReady()) continue;
    const QString r = QDir::cleanPath(v.rootPath());
    if (r.startsWith("/proc") || r.startsWith("/sys") || r.startsWith("/dev") || r.startsWith("/run") ||
        r.startsWith("/snap"))
      continue;
    // A home folder that is itself a mount point is already listed as "C:" and gets no second
    // entry.
    if (std::none_of(u.begin(), u.end(), [&](const Unita& x) { return x.radice == r; })) u.push_back({r, r});
  }
  // The root is always there, even where the mount table cannot be read (a chroot without /proc):
  // every folder then has a drive.
  if (std::none_of(u.begin(), u.end(), [](const Unita& x) { return x.radice == "/"; })) u.push_back({"/", "/"});
  return u;
}

ListeFile::ListeFile(QWidget* parent, const QStringList& filtri) : QObject(parent), filtri_(filtri) {
  Drive1_ = new QComboBox(parent);
  Drive1_->setObjectName("Drive1");
  Dir1_ = new QListWidget(parent);
  Dir1_->setObjectName("Dir1");
  File1_ = new QListWidget(parent);
  File1_->setObjectName("File1");
  unita_ = unita();
  for (const Unita& u : unita_) Drive1_->addItem(u.nome);
  connect(Drive1_, &QComboBox::activated, this, &ListeFile::Drive1_Change);
  connect(Dir1_, &QListWidget::itemClicked, this, &ListeFile::Dir1_Click);
  connect(File1_, &QListWidget::itemClicked, this, [this](QListWidgetItem* v) { emit fileCliccato(v->text()); });
}

QString ListeFile::unitaDi(const QString& percorso) const {
  const QString p = QDir::cleanPath(QDir(percorso).absolutePath());
  const Unita* migliore = nullptr;
  // With roots "/" and "/home/u", "/home/u/doc" matches both and the longer one wins.
  for (const Unita& u : unita_)
    if (sotto(u.radice, p) && (!migliore || u.radice.size() > migliore->radice.size())) migliore = &u;
  return migliore ? migliore->nome : QString();
}

bool ListeFile::vaiA(const QString& cartella) {
  // Refused before anything changes, so a failed move leaves folder, lists and memory as they
  // were.
  if (cartella.isEmpty() || !leggibile(cartella)) return false;
  cartella_ = QDir::cleanPath(QDir(cartella).absolutePath());
  const QString nome = unitaDi(cartella_);
  if (!nome.isEmpty()) {
    ultimaCartella_[nome] = cartella_;
    QSignalBlocker blocco(Drive1_);
    Drive1_->setCurrentIndex(Drive1_->findText(nome));
  }
  riempi();
  emit cartellaCambiata(cartella_);
  return true;
}

bool ListeFile::scegliUnita(const QString& nome) {
  const int i = Drive1_->findText(nome);
  if (i < 0) return false;
  {
    QSignalBlocker blocco(Drive1_);
    Drive1_->setCurrentIndex(i);
  }
  // The remembered folder may have gone since; the drive's root is then tried. `i` serves both the
  // combo and unita_, which the constructor fills in the same order.
  const QString dove = ultimaCartella_.value(nome, unita_[i].radice);
  if (vaiA(dove) || vaiA(unita_[i].radice)) return true;
  return false;
}

void ListeFile::Drive1_Change(int indice) {
  if (indice < 0 || indice >= static_cast<int>(unita_.size())) return;
  if (!scegliUnita(unita_[indice].nome)) ui::msgBox("Periferica non disponibile");
}

void ListeFile::Dir1_Click(QListWidgetItem* voce) {
  if (!voce) return;
  // The path is worked out before vaiA, whose refill deletes `voce`.
  const QString dove = voce->text() == kSu ? QFileInfo(cartella_).path() : QDir(cartella_).filePath(voce->text());
  vaiA(dove);
}

void ListeFile::riempi() {
  Dir1_->clear();
  File1_->clear();
  const QDir d(cartella_);
  // At the root there is no parent to go up to.
  if (!d.isRoot()) Dir1_->addItem(kSu);
  Dir1_->addItems(d.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
  File1_->addItems(d.entryList(filtri_, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

}  // namespace forms
