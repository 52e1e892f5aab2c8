#pragma once
// The document archive: the rows of `Documenti` and the files of the archive folder, kept by
// one set of rules for every window that files, lists, opens, locks, copies or deletes a
// document (the archive search, the documents of one owner, the contract documents) and for
// the services that empty an owner's documents (a mandate's deletion, the backup's emptying).
// No window here: each call takes plain values, returns its outcome, and throws db::Error for
// a failure of the database (the caller shows db::saveErrorText). None prompts.
//
// Owner code: a letter, "N" name, "P" portfolio, "I" mandate, "V" document type, and the
// owner's key in five digits:   codiceProprietario('N', 123) -> "N00123".
// Number (`prodoc`): the owner's highest number + 1 in five digits, from "00001"; after
// "00004" is deleted, the next filing is "00004" again. Numbers run to 99999; beyond, the
// filing is refused.
// Stored file: <archive>/<owner code>A<number><extension>, the archive being the folder
// "Documenti" of the data folder:   N00123, 00001, ".pdf" -> <data>/Documenti/N00123A00001.pdf
// The column `patdoc` receives the archive folder at filing and is only shown: the stored
// file is always rebuilt from the present archive, each piece checked (a row whose pieces
// would name a file outside the archive, "../" in its extension say, names no file).
// Extension: the suffix of the source's file name, dot included, case kept, at most 20
// characters ("/doc/Relazione.docx" -> ".docx"; "/doc.d/leggimi" -> "", no dot in the name).
// Default title: the source's file name without its last four characters, at most 50:
//   "/doc/Contratto.pdf" -> "Contratto"; "/doc/Relazione.docx" -> "Relazione."
// Lock: the stored file loses every write permission and `blocco` holds "X"; unlocking gives
// the owner back the right to write and empties `blocco`. A copy taken out of a locked
// document is read-only too. Copies into and out of the archive never carry execute rights.
#include <QDate>
#include <QString>
#include <QStringList>

#include "platform/db/Db.h"
#include <functional>
#include <optional>
#include <vector>

namespace documents {

inline constexpr int kNumeroMassimo = 99999;
inline constexpr int kLunghezzaTitolo = 50;
inline constexpr int kLunghezzaEstensione = 20;

// The archive folder: "Documenti" of the data folder (shell::state().percorsoDati).
QString cartellaArchivio();
QString codiceProprietario(QChar lettera, qint64 chiave);
QString titoloPredefinito(const QString& sorgente);
QString estensione(const QString& sorgente);
// "N00123A00001": the owner code, "A" and the number, as the grids show the stored name.
QString nomeDocumento(const QString& cnom, const QString& prodoc);
// The stored file of a row, inside the archive; "" when a piece is not what filing writes
// (owner code of a letter and five digits, number of five digits, extension of a dot and at
// most 19 characters without separators).
QString percorsoArchiviato(const QString& cnom, const QString& prodoc, const QString& exten);
// The text shown for a row whose stored file cannot be named.
QString messaggioPercorsoNonValido(const QString& cnom, const QString& prodoc, const QString& exten);

// One row of Documenti, its texts as stored (not trimmed); `datdoc` is the stored text.
struct Documento {
  QString cnom, prodoc, datdoc, desdoc, patdoc, exten, blocco;
  bool cnomNullo = false, prodocNullo = false, desdocNullo = false, extenNullo = false, patdocNullo = false;
  bool bloccato() const { return blocco == "X"; }
};

// The owner's next number (1 for an owner without documents); reads the main database.
int prossimoNumero(const QString& cnom);

// ---- filing ---------------------------------------------------------------------------------
struct Archiviazione {
  QString cnom;         // owner code
  QString titolo;       // typed title; blank: the default title of the source
  QString sorgente;     // the file to copy into the archive
  QDate data;           // datdoc
  qint64 keyDocContratto = 0;
  int numero = 0;       // 0: the owner's next number; else the number given (contract filing)
  // Contract filing: numbers run per mandate (the highest of the mandate's rows, whatever their
  // owner code, or of the owner code, + 1) when > 0 and `numero` is 0.
  qint64 numeraPerIncarico = 0;
  // With `numero`: the row of that number is overwritten (title, date, folder, extension) and
  // its stored file replaced; a stored file of another extension is removed after the commit.
  bool sostituisci = false;
  // Runs inside the filing's write transaction, after the row is written (the mandate's state
  // step); what it throws rolls the filing back whole.
  std::function<void(const db::Connection&)> nellaTransazione;
};
struct EsitoArchiviazione {
  enum Stato {
    Archiviato,
    SorgenteNonTrovata,  // not an existing regular file: nothing stored
    NumeriEsauriti,      // the owner has reached 99999
    CodiceNonValido,     // the owner code is not a letter and a number
    CopiaFallita,        // the archive could not receive the file: nothing stored
  } stato = Archiviato;
  Documento documento;  // the row stored
  QString percorso;     // the stored file
};
// Files a document: the source is copied under a temporary name inside the archive (created
// when missing), then number, row and the rename to the stored name run in one write
// transaction; a failure at any point leaves neither row nor file. A file already under the
// stored name (the document replaced) stays until the commit and the copy takes its name after
// it: a commit that fails (or a program ended before it) leaves the old row with the old file.
// Throws db::Error (nothing left behind) for a failure of the database.
EsitoArchiviazione archivia(const Archiviazione& a);
// The message of a refused filing ("" for Archiviato).
QString messaggioArchiviazione(const EsitoArchiviazione& e, const QString& sorgente);

// ---- one stored document ----------------------------------------------------------------------
struct EsitoOperazione {
  bool riuscita = true;
  QString messaggio;  // what to show when not riuscita ("Errore nr. 53 ...")
};
// Lock and unlock: the file's rights, then `blocco`. A file whose rights cannot be changed
// changes nothing.
EsitoOperazione blocca(const QString& cnom, const QString& prodoc, const QString& exten);
EsitoOperazione sblocca(const QString& cnom, const QString& prodoc, const QString& exten);
// Deletion: the stored file, then the row. A file that is there and cannot be removed stops
// the deletion (row kept); a missing file is reported (`messaggio`, riuscita true) and the row
// deleted. `righe` gives the rows deleted (0 when it was gone already).
struct EsitoCancellazione {
  bool riuscita = true;
  QString messaggio;
  int righe = 0;
};
EsitoCancellazione cancella(const QString& cnom, const QString& prodoc, const QString& exten);
// Where a copy out goes: `cartella`/`nome` + exten trimmed; "" for a name that leaves the folder
// (separators, "..").
QString destinazioneCopia(const QString& cartella, const QString& nome, const QString& exten);
// Copies the stored file to destinazioneCopia(); the copy is private, read-only when the
// document is locked. A file of that name is replaced only with `sostituisci` (the caller has
// asked). Refused: a name that leaves the folder, a missing stored file ("Manca il documento da
// copiare"), a file there without `sostituisci` ("Il file ... esiste già").
EsitoOperazione copiaFuori(const QString& cnom, const QString& prodoc, const QString& exten, bool bloccato,
                           const QString& cartella, const QString& nome, bool sostituisci = false);
// "Il file <path> esiste già: sostituirlo?", the question before a copy over a file.
QString domandaSostituzione(const QString& destinazione);
// Whether the desktop may open the file: false for a file it would run (a program, a script,
// a launcher, by its content's type, or any file with execute rights) or a missing one.
bool apribile(const QString& percorso);
// Stores the row's date and title (trimmed); false when the row is gone. Throws db::Error.
bool modificaDocumento(const QString& cnom, const QString& prodoc, const QDate& data, const QString& titolo);

// ---- lists ------------------------------------------------------------------------------------
// The documents of one owner by number; at most `limite` + 1 rows are read (so that a caller
// knows there were more).
std::vector<Documento> documentiProprietario(const QString& cnom, int limite);
// The rows meeting `condizione` (a condition written in the code, its values bound in `p`).
std::vector<Documento> documentiDove(const QString& condizione, const QVariantList& p);
// The archive search: the kind (0 every owner, else the letter), one owner's code, the date
// interval (when `conDate`) and a text contained in the title, without regard to case; by
// date, title and extension. Every value bound.
struct Ricerca {
  QChar lettera;     // null: every kind
  QString cnom;      // "" no owner chosen
  bool conDate = false;
  QDate da, a;
  QString testo;
};
// The nine cells of a grid row (column 0 the number), as the document grids show them; a date
// that is not a date shows `oggi` and adds the trimmed title to `dateInvalide`.
QStringList celleDocumento(const Documento& d, int numero, const QDate& oggi, QStringList* dateInvalide);
// The rows of `documenti`, numbered from 1, each as celleDocumento gives it (the invalid dates'
// titles added to `dateInvalide` in the rows' order); the texts rows repeat (dates, extensions,
// folders, marks) are made once and shared.
std::vector<QStringList> celleDocumenti(const std::vector<Documento>& documenti, const QDate& oggi,
                                       QStringList& dateInvalide);
// The grid rows of the archive search `r`, and of the first `limite` documents of one owner by
// number (`altri` true when it has more), as celleDocumenti gives them, written as the rows are
// read (no list of documents made between).
std::vector<QStringList> righeCerca(const Ricerca& r, const QDate& oggi, QStringList& dateInvalide);
std::vector<QStringList> righeProprietario(const QString& cnom, int limite, const QDate& oggi,
                                           QStringList& dateInvalide, bool& altri);
// The rows whose column 2 holds `testo` trimmed (without regard to case; "" holds in every one),
// as indices into `righe`.
std::vector<int> righeCheContengono(const std::vector<QStringList>& righe, const QString& testo);

// ---- emptying -----------------------------------------------------------------------------------
// Deletes every document of an owner, files first; a file that is there and cannot be removed
// keeps its row and is named in the result. Throws db::Error.
QStringList cancellaDocumentiProprietario(const QString& cnom);

}  // namespace documents
