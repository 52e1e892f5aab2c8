#include "tests/documents/Supporto.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <sys/stat.h>

#include "mandates/State.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/process/Process.h"
#include "platform/text/Text.h"
#include "shell/Lookups.h"
#include "shell/Oggi.h"
#include "shell/State.h"
#include "tests/support/Widgets.h"

namespace documentstest {

Ufficio::Ufficio() {
  inst.openDatabases();
  shell::state().nomeUfficio = "Studio Prova";
  shell::impostaOggi(kOggi);
  QDir().mkpath(sorgenti());
  // The lambda holds `this`, so the office must stay at its address while it is registered;
  // aperturaRiesce is read at each opening, so a test can change it at any time.
  process::setDocumentOpener([this](const QString& p) {
    aperti << p;
    return aperturaRiesce;
  });
  Sostituti::registra();
}

// The body runs before inst is destroyed, so archivio() and sorgenti() can still be asked for
// their folders. The opener has to go because it refers to this object.
Ufficio::~Ufficio() {
  process::setDocumentOpener(nullptr);
  shell::impostaOggi(QDate());
  // A read-only folder left by a test would stop the temporary folder's removal.
  for (const QString& d : {archivio(), sorgenti()}) QFile::setPermissions(d, QFileDevice::Permissions(0x7700));
}

QString Ufficio::archivio() const { return QDir(inst.dataFolder()).filePath("Documenti"); }
QString Ufficio::sorgenti() const { return QDir(inst.root()).filePath("sorgenti"); }
QString Ufficio::file(const QString& nome) const { return QDir(archivio()).filePath(nome); }

QString Ufficio::sorgente(const QString& nome, const QByteArray& contenuto) {
  const QString p = QDir(sorgenti()).filePath(nome);
  QFile f(p);
  f.open(QIODevice::WriteOnly);
  f.write(contenuto);
  return p;
}

void Ufficio::documento(const QString& cnom, int numero, const QString& data, const QString& titolo,
                        const QString& exten, bool conFile, const QString& blocco) {
  // Number 1 of owner I00012 gives prodoc 00001 and, with the default extension, the file
  // I00012A00001.pdf.
  const QString prodoc = text::zeroPad(numero, 5);
  // A null exten or blocco is stored as NULL, an empty one as empty text.
  cn().exec("INSERT INTO Documenti (cnom, prodoc, datdoc, desdoc, patdoc, exten, blocco) VALUES (?, ?, ?, ?, ?, ?, ?)",
            {cnom, prodoc, data, titolo, archivio(), exten.isNull() ? QVariant() : QVariant(exten),
             blocco.isNull() ? QVariant() : QVariant(blocco)});
  if (conFile) {
    QFile f(file(cnom + "A" + prodoc + exten));
    f.open(QIODevice::WriteOnly);
    f.write(titolo.toUtf8());
    f.close();
    // Set explicitly, so the rights are 0600 whatever the umask of the machine running the test.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }
}

int Ufficio::righe(const QString& cnom) const {
  return cnom.isEmpty() ? cn().scalar("SELECT count(*) FROM Documenti").toInt()
                        : cn().scalar("SELECT count(*) FROM Documenti WHERE cnom = ?", {cnom}).toInt();
}

grid::FlexGrid* griglia(QWidget* f, const QString& nome) { return testsupport::control<grid::FlexGrid>(f, nome); }

QStringList riga(QWidget* f, int r, const QString& nome) {
  grid::FlexGrid* g = griglia(f, nome);
  QStringList out;
  for (int c = 0; c < g->Cols(); ++c) out << g->TextMatrix(r, c);
  return out;
}

QString cella(QWidget* f, int r, int c, const QString& nome) { return griglia(f, nome)->TextMatrix(r, c); }

QWidget* allegati(const QString& cnom, const QString& titolo) {
  QWidget* w = forms::load("Allegati");
  forms::setControlText(w, "nunome", "Documenti collegati al nome");
  forms::setControlText(w, "propri", titolo);
  forms::setControlText(w, "cnom", cnom);
  return forms::show("Allegati");
}

void pickerFile(const QString& percorso) {
  // The answer runs after this function has returned, hence the capture by value.
  testsupport::whenShown("Altralle", [percorso](QWidget* w) {
    if (percorso.isEmpty()) {
      forms::call(w, "SSCommand1_Click");
      return;
    }
    forms::setControlText(w, "LabPath", percorso);
    forms::call(w, "SSCommand2_Click");
  });
}

void pickerCartella(const QString& cartella, const QString& nome) {
  testsupport::whenShown("Copydoc", [cartella, nome](QWidget* w) {
    if (cartella.isEmpty()) {
      forms::call(w, "SSCommand1_Click");
      return;
    }
    forms::setControlText(w, "LabPath", cartella);
    forms::setControlText(w, "Nocopy", nome);
    forms::call(w, "SSCommand2_Click");
  });
}

int diritti(const QString& percorso) {
  struct stat st {};
  if (::stat(QFile::encodeName(percorso).constData(), &st) != 0) return -1;
  // The mask drops the file type bits: a regular file's mode 0100600 gives 0600. A failed stat
  // gives -1, which no set of rights can equal.
  return static_cast<int>(st.st_mode & 07777);
}

namespace {

class ListNom : public QDialog {
  Q_OBJECT
 public:
  ListNom() {
    setObjectName("ListNom");
    forms::make<QLineEdit>(this, "codnome");
  }

 protected:
  void showEvent(QShowEvent* e) override {
    QDialog::showEvent(e);
    // The zero timer lets the show event finish; reading the field, answering and closing then
    // happen from the event loop.
    QTimer::singleShot(0, this, [this] {
      Sostituti::cercato = forms::controlText(this, "codnome");
      // With 0 the shell state is left as it was, as when the window is closed without a choice.
      if (Sostituti::nome) {
        shell::state().codNomeScelto = QString::number(Sostituti::nome);
        shell::state().nomeScelto = shell::cognomeNome(Sostituti::nome);
      }
      close();
    });
  }
};

class ListInca : public QDialog {
  Q_OBJECT
 public:
  ListInca() {
    setObjectName("ListInca");
    forms::make<QLineEdit>(this, "txtIncarico");
  }

 public slots:
  // Here the search text is recorded when the caller runs the search, not on showing as in
  // ListNom.
  void SSC_RicercaCod_Click() { Sostituti::cercato = forms::controlText(this, "txtIncarico"); }

 protected:
  void showEvent(QShowEvent* e) override {
    QDialog::showEvent(e);
    QTimer::singleShot(0, this, [this] {
      if (Sostituti::incarico) mandates::state().keyIncaricoCorrente = Sostituti::incarico;
      close();
    });
  }
};

}  // namespace

void Sostituti::registra() {
  // The fields are static and outlive each office; clearing them keeps one test's choice from
  // reaching the next.
  nome = incarico = 0;
  cercato.clear();
  // In place of the real pickers, whoever registered them.
  forms::unregisterForm("ListNom");
  forms::unregisterForm("ListInca");
  forms::registerForm("ListNom", [] { return new ListNom; });
  forms::registerForm("ListInca", [] { return new ListInca; });
}

}  // namespace documentstest

#include "Supporto.moc"
