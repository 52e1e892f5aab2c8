// brixo-setup: lays out a ready installation (program folder and data folder).
//   brixo-setup <program folder> <data folder> [--vuota] [--ufficio "Nome"] [--report <folder>]
// The report definitions, the daily values merge program of this build and the descriptions of
// the import files' formats (FormatoTracciato.txt, FormatoPaginaCliente.txt) are copied in
// (shell::installazioneBrixo).
// Without --vuota the new installation is filled with a sample office.
//
// Technical support's tools on an installation (its program folder, or its Brixo.ini):
//   brixo-setup --controcodice <program folder> <user> <challenge>
//     prints the counter-code for the challenge shown in the login window and the user named
//     there ("" for the manager's name);
//   brixo-setup --codice-recupero <program folder>
//     draws a new one-time recovery code, stores its hash and prints the code, once;
//   brixo-setup --password-amministratore <program folder>
//     stores the hash of the administrator's password, typed twice on the terminal (not
//     shown), or read as one line from standard input when that is no terminal.
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <iostream>
#include <string>

#include "app/sample/UfficioEsempio.h"
#include "platform/db/Db.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Ui.h"
#include "shell/Accounts.h"
#include "shell/Installation.h"

namespace {

constexpr const char* kUso =
    "uso: brixo-setup <cartella programma> <cartella dati> [--vuota] [--ufficio NOME] [--report CARTELLA]\n"
    "  prepara un'installazione (senza --vuota, con un ufficio di esempio)\n"
    "strumenti dell'assistenza tecnica, su un'installazione (la sua cartella programma o il suo Brixo.ini):\n"
    "  brixo-setup --controcodice <cartella programma> <utente> <sfida>\n"
    "    il controcodice della sfida mostrata all'accesso, per l'utente indicato (\"\" per il nome del gestore)\n"
    "  brixo-setup --codice-recupero <cartella programma>\n"
    "    un nuovo codice di recupero monouso, stampato una sola volta\n"
    "  brixo-setup --password-amministratore <cartella programma>\n"
    "    la password amministratore, digitata due volte senza mostrarla o letta come una riga\n"
    "    dall'ingresso standard\n";

// The settings file of the installation named by a program folder or the file itself; false
// (said on standard error) when there is none.
bool usaImpostazioni(const QString& percorso) {
  QString ini = percorso;
  if (QFileInfo(ini).isDir()) ini = QDir(ini).filePath("Brixo.ini");
  if (!QFileInfo(ini).isFile()) {
    std::fprintf(stderr, "Impostazioni dell'installazione non trovate: %s\n", qPrintable(ini));
    return false;
  }
  settings::setFile(ini);
  return true;
}

int controcodice(const QStringList& args) {
  if (args.size() != 3) {
    std::fprintf(stderr, "uso: brixo-setup --controcodice <cartella programma> <utente> <sfida>\n");
    return 2;
  }
  if (!usaImpostazioni(args[0])) return 1;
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

int codiceRecupero(const QStringList& args) {
  if (args.size() != 1) {
    std::fprintf(stderr, "uso: brixo-setup --codice-recupero <cartella programma>\n");
    return 2;
  }
  if (!usaImpostazioni(args[0])) return 1;
  const QString codice = shell::nuovoCodiceRecupero();
  if (codice.isEmpty()) {
    std::fprintf(stderr, "Impossibile scrivere le impostazioni: %s\n", qPrintable(settings::file()));
    return 1;
  }
  std::printf("%s\n", qPrintable(codice));
  return 0;
}

// One line from standard input; on a terminal the prompt goes to standard error and what is
// typed is not shown.
std::string leggiRiga(const char* richiesta, bool terminale) {
  termios prima{};
  if (terminale) {
    std::fprintf(stderr, "%s", richiesta);
    std::fflush(stderr);
    tcgetattr(STDIN_FILENO, &prima);
    termios nascosto = prima;
    nascosto.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &nascosto);
  }
  std::string riga;
  std::getline(std::cin, riga);
  if (terminale) {
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &prima);
    std::fprintf(stderr, "\n");
  }
  if (!riga.empty() && riga.back() == '\r') riga.pop_back();
  return riga;
}

int passwordAmministratore(const QStringList& args) {
  if (args.size() != 1) {
    std::fprintf(stderr, "uso: brixo-setup --password-amministratore <cartella programma>\n");
    return 2;
  }
  if (!usaImpostazioni(args[0])) return 1;
  const bool terminale = isatty(STDIN_FILENO) != 0;
  const QString password = QString::fromStdString(leggiRiga("Password amministratore: ", terminale));
  if (shell::normalizzaChiave(password).isEmpty()) {
    std::fprintf(stderr, "La password non può essere vuota.\n");
    return 2;
  }
  if (terminale && QString::fromStdString(leggiRiga("Ripeti la password: ", true)) != password) {
    std::fprintf(stderr, "Le due password non coincidono: la password non è cambiata.\n");
    return 2;
  }
  if (!shell::impostaPasswordAmministratore(password)) {
    std::fprintf(stderr, "Impossibile scrivere le impostazioni: %s\n", qPrintable(settings::file()));
    return 1;
  }
  std::printf("Password amministratore impostata.\n");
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
  if (!args.isEmpty() && args.front() == "--codice-recupero") return codiceRecupero(args.mid(1));
  if (!args.isEmpty() && args.front() == "--password-amministratore") return passwordAmministratore(args.mid(1));
  const bool empty = args.removeAll("--vuota") > 0;
  shell::Installazione inst = shell::installazioneBrixo(QString(), QString());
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
    std::fprintf(stderr, "%s", kUso);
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
