#pragma once
// The load of the main menu, without its window: the reads and writes it makes after the
// window shows itself, the version check of the main database with its outcomes (the schema
// upgrade, the updater, the end of the program), the version rows, the office name and the
// offer of the updates the notice names. The window shows what the load returns.
//
//   const CaricamentoMenugen c = shell::caricaMenugen();
//   davers->setText(c.davers);
//   if (c.esito == CaricamentoMenugen::Esito::Prosegue) ... wait frame, products date ...
#include <QString>
#include <functional>

#include "shell/MenuGenerale.h"

namespace shell {

struct CaricamentoMenugen {
  enum class Esito {
    Interrotto,  // the load ended early (the program may have ended: programEnded())
    DbSalvato,   // a saved copy of the database is in use: the band shows it and the load ends
    Prosegue,    // the window runs the last steps: the wait frame and the date of the products
  };
  Esito esito = Esito::Interrotto;
  // The program date as the window shows it: "19-02-19", or "19-02-2019" once compared with
  // the database's date.
  QString davers;
  bool ufficioLetto = false;  // nomeUfficio was read from `Accesso`
  // The user accepted the offer of the updates the notice names: the window hands its lines
  // to the update window.
  bool offertaAccettata = false;
  AvvisoAggiornamenti avviso;
};

// The load from the version row of the main database to the update notice, after the window
// has shown itself. Prompts as it goes; a failing step is reported by its label (see
// passoCaricamento) and ends the load.
CaricamentoMenugen caricaMenugen();

// Runs a step of the load under its label. A database failure shows the label, then the
// error number and description (a file not found opens the configuration database again
// instead), and gives false.
bool passoCaricamento(const QString& passo, const std::function<void()>& azione);

// aggconfig with the message "Non esiste il file versioni su dbconfig" when the configuration
// database has no version row.
void aggiornaVersioneConfig(const QString& versi, const QString& daversi);

// Starts the updater of the program folder, not awaited; a clear message when it is missing
// (false then).
bool avviaAggiornatore();

}  // namespace shell
