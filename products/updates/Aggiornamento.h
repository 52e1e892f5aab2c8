#pragma once
// The automatic update: the three steps the update window runs, in this order, each writing
// what it does into the window's log.
//
//   products database  a newer PRBX archive of the update folder is installed (after a
//                      question), else the notice's products item is downloaded and installed
//                      (after a question); Prodotti.mdb is replaced with its connections
//                      closed, ProdottiOLD.mdb copied first, and reopened on every way out. An
//                      error puts ProdottiOLD.mdb back and ends the run (the recovery).
//   program            a newer BX archive of the update folder (after a question: it was not
//                      downloaded by the program), else the notice's latest program item
//                      downloaded over https, is named in tmp.dat and handed to the outside
//                      updater AggBX, after which the program ends.
//   daily values       (only while daily values are wanted) a newer PRQN archive of the update
//                      folder, else the notice's daily item downloaded, is unpacked into the
//                      program folder (Quenta.mdb) and Velodrin is started to merge it. An error
//                      ends the run through the same recovery message.
//
// Every archive is unpacked or handed to AggBX only with the maker's signature beside it
// (Firma.h): a download fetches the signature after the archive. The archive is copied onto
// this workstation's private folder and checked before anything is replaced; what is unpacked
// or named in tmp.dat is that checked copy. A refused archive is logged and said, and its step
// ends with nothing changed.
// A step whose kind the notice does not name, and no local archive either, finds nothing newer.
// Errors outside the recoveries (a name of the update folder without a date, a missing notice
// in the products step...) reach the caller as db::Error, and the remaining steps do not run.
#include <QString>

namespace products::updates {

// What the run asks of the window that carries it.
class Finestra {
 public:
  virtual ~Finestra() = default;
  // Appends the time of day, the message and CR LF (without CR LF when `aCapo` is false).
  virtual void registra(const QString& messaggio, bool aCapo = true) = 0;
  // The download of an archive with the window's display (scaricaArchivio).
  virtual bool scarica(const QString& indirizzo, const QString& destinazione) = 0;
  virtual void bloccaMenu() = 0;          // the main menu's controls off, its minimize button on
  virtual void sbloccaMenu() = 0;         // the main menu's controls on again
  virtual void mostraDataProdotti() = 0;  // the main menu shows the products date
  virtual void minimizza() = 0;
  virtual void chiudi() = 0;              // gives the main menu its controls back and closes
};

enum class Esito {
  Prosegue,          // the step ended; the next one runs
  Interrotto,        // a recovery closed the window: the run ends
  ProgrammaTerminato,  // the program ended (AggBX started)
};

class Aggiornamento {
 public:
  explicit Aggiornamento(Finestra& finestra) : f_(finestra) {}
  // The steps in order, until one does not return Prosegue.
  Esito esegui();
  Esito aggiornaDatabaseProdotti();
  Esito aggiornaProgramma();
  Esito aggiornaProdottiQuotidiani();

 private:
  Esito avviaProgrammaAggiornamento();
  void installaProdotti(const QString& archivio);
  void fineProdotti();
  Esito recuperoProdotti(const QString& errore);
  void installaGiornaliero(const QString& archivio);
  Finestra& f_;
};

// A program archive handed to an outside updater (AggBX, or BrixoAgg of the services form):
// tmp.dat deleted, the archive's checked private copy made (copiaVerificata) and named in
// tmp.dat, the one line the updater reads. Returns the copy; throws db::Error 75 when the
// archive is refused, with no tmp.dat left.
QString consegnaProgramma(const QString& archivio);

// "Si è verificato un errore nell'aggiornamento di Brixo..." (both recoveries).
QString messaggioRecupero();

// Starts Velodrin hidden, not awaited, in the program folder (where it finds Quenta.mdb and
// Prodotti.mdb); nothing when it is missing.
void importaValoriDay();

// The program file copied to Brixo_OLD before a program update: the running program unless
// set (tests; an empty text gives the running program back).
void impostaFileProgramma(const QString& path);

}  // namespace products::updates
