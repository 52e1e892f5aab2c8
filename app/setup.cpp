// brixo-setup: lays out a ready installation (program folder and data folder).
//   brixo-setup <program folder> <data folder> [--vuota] [--ufficio "Nome"] [--report <folder>]
// The report definitions and the daily values merge program of this build are copied in.
// Without --vuota the new installation is filled with a sample office.
//
// Technical support answers a password recovery with the installation's own secret:
//   brixo-setup --controcodice <program folder or its Brixo.ini> <user> <challenge>
// prints the counter-code for the challenge shown in the login window and the user named
// there ("" for the manager's name).
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "app/sample/UfficioEsempio.h"
#include "platform/db/Db.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Ui.h"
#include "shell/Accounts.h"
#include "shell/Installation.h"

namespace {

int controcodice(const QStringList& args) {
  if (args.size() != 3) {
    std::fprintf(stderr, "uso: brixo-setup --controcodice <cartella programma> <utente> <sfida>\n");
    return 2;
  }
  QString ini = args[0];
  if (QFileInfo(ini).isDir()) ini = QDir(ini).filePath("Brixo.ini");
  if (!QFileInfo(ini).isFile()) {
    std::fprintf(stderr, "Impostazioni dell'installazione non trovate: %s\n", qPrintable(ini));
    return 1;
  }
  settings::setFile(ini);
  if (!shell::recuperoAttivo()) {
    std::fprintf(stderr, "Il recupero della password non è attivo in questa installazione.\n");
    return 1;
  }
  const auto risposta = shell::controcodiceAtteso(args[2], args[1]);
  if (!risposta) {
    std::fprintf(stderr, "La sfida deve essere un numero: %s\n", qPrintable(args[2]));
    return 2;
  }
  std::printf("%s\n", qPrintable(*risposta));
  return 0;
}

// The set-up has no window: a message of the services it runs (a failure) is written to the
// error output, a question answered with its cancelling choice, and the set-up ends with 1.
class Console final : public ui::Prompter {
 public:
  bool detto = false;
  int msgBox(const QString& prompt, int style, const QString&) override {
    detto = true;
    std::fprintf(stderr, "%s\n", qPrintable(QString(prompt).replace("\r\n", "\n")));
    switch (ui::buttonsOf(style)) {
      case ui::vbOKCancel:
      case ui::vbRetryCancel:
      case ui::vbYesNoCancel: return ui::vbCancel;
      case ui::vbYesNo: return ui::vbNo;
      case ui::vbAbortRetryIgnore: return ui::vbAbort;
      default: return ui::vbOK;
    }
  }
  QString inputBox(const QString& prompt, const QString& title, const QString&, bool, bool* accepted) override {
    msgBox(prompt, ui::vbOKCancel, title);
    if (accepted) *accepted = false;
    return QString();
  }
  QString chooseFile(const QString&, const QString&, const QList<ui::FileFilter>&, bool) override { return {}; }
  QString chooseFolder(const QString&, const QString&) override { return {}; }
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QStringList args = app.arguments().mid(1);
  if (!args.isEmpty() && args.front() == "--controcodice") return controcodice(args.mid(1));
  const bool empty = args.removeAll("--vuota") > 0;
  shell::Installazione inst;
  inst.cartellaReport = QString::fromUtf8(BRIXO_REPORTS_DIR);
  inst.velodrin = QString::fromUtf8(BRIXO_VELODRIN);
  for (int i = 0; i < args.size(); ++i) {
    if (args[i] == "--ufficio" && i + 1 < args.size()) {
      inst.nomeUfficio = args[i + 1];
      args.removeAt(i + 1);
      args.removeAt(i--);
    } else if (args[i] == "--report" && i + 1 < args.size()) {
      inst.cartellaReport = args[i + 1];
      args.removeAt(i + 1);
      args.removeAt(i--);
    }
  }
  if (args.size() != 2) {
    std::fprintf(stderr, "uso: brixo-setup <cartella programma> <cartella dati> [--vuota] [--ufficio NOME] [--report CARTELLA]\n");
    return 2;
  }
  inst.cartellaProgramma = QDir(args[0]).absolutePath();
  inst.cartellaDati = QDir(args[1]).absolutePath();
  const bool fresh = !QFileInfo::exists(QDir(inst.cartellaDati).filePath("dbBrixo.mdb"));
  Console console;
  ui::setPrompter(&console);
  try {
    shell::preparaInstallazione(inst);
    if (fresh && !empty) sample::preparaUfficioEsempio(inst.cartellaProgramma, inst.cartellaDati);
  } catch (const db::Error& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  if (console.detto) return 1;
  std::printf("Installazione pronta in %s (dati in %s)\n", qPrintable(inst.cartellaProgramma), qPrintable(inst.cartellaDati));
  return 0;
}
