#pragma once
// The lists of investor profiles, read from the main database (cnDbBrixo) without writing:
//   - the profiles of one client, newest compilation date first (the client's profile list);
//   - the holders of a portfolio, each with its three newest profiles (the holders panel of the
//     asset-allocation view);
//   - the identity-document check: the additional-data rows (nomiagg) of portfolio holders
//     whose document is missing, expired at a date or expiring within a period;
//   - the profile check: the portfolio holders with at least one profile, or with none.
// A failing read throws db::Error, never a shorter list.
//
// Dates are real dates; 01/01/1899 (text::noDate) is the stored "no date" of an expiry or of a
// signature, and a null date column reads as that value too. Worked example of the document
// check at 15/03/2012, kind Scaduti: a holder's row expiring on 15/03/2012 is listed, one
// expiring on 16/03/2012 is not, a row without an expiry never is; a client without a
// portfolio is never listed, whatever his rows.
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace allocation {

// One stored profile as the lists show it.
struct ProfiloElencato {
  qint64 key = 0;
  qint64 codNom = 0;
  QDate dataComp;
  bool firmato = false;
  QDate dataFirma;  // text::noDate(): not signed
  int codTipologia = 0;
};

// The profiles of client `codNom`, newest compilation date first; `limite` > 0 keeps only the
// first `limite` of them.
std::vector<ProfiloElencato> profiliCliente(qint64 codNom, int limite = 0);

// A row of the client's profile list: "Nr.", key, "Data Comp.", "Fir." ("S"/"N"), "Data Firma"
// (a single blank when not signed) and "Adeguatezza" (the level's description, "Non definito"
// for 0 or a code without a row in Tipologie).
QStringList testiProfiloCliente(const ProfiloElencato& p, int nr);

// The four cells of a profile in the holders panel: key, "dd/mm/yyyy", "S"/"N", the signature
// date or " "; four empty cells when there is no profile.
QStringList celleProfilo(const ProfiloElencato* p);

// ---- holders of a portfolio ----------------------------------------------------------------
struct TitolareProfili {
  qint64 cnom = 0;
  QString nome;       // cognome and name, each trimmed
  QString perc;       // the share as stored
  int qualifica = 0;
  int parentela = 0;
  QDate datini;
  QDate datfin;       // invalid: none
  std::vector<ProfiloElencato> profili;  // the three newest at most, newest first
};

// The holder rows of portfolio `codPort` in ascending cnom (past holders included), each with
// its three newest profiles.
std::vector<TitolareProfili> titolariConProfili(qint64 codPort);

// ---- identity-document check ---------------------------------------------------------------
enum class RicercaDocumenti { SenzaDocumento = 0, Scaduti = 1, InScadenza = 2 };

struct DocumentoTitolare {
  qint64 codnom = 0;
  QString nome;
  QDate datascad;  // text::noDate(): no expiry given
  QString desnota;
};

struct EsitoDocumenti {
  int candidati = 0;  // the nomiagg rows of the kind, holders or not
  std::vector<DocumentoTitolare> righe;  // those of portfolio holders, earliest expiry first
};

// Scaduti: expiry on or before `da`; InScadenza: expiry from `da` to `a`, both included;
// SenzaDocumento: no expiry given (`da`, `a` unused). One row per nomiagg row: a holder with
// three rows of the kind is listed three times.
EsitoDocumenti cercaDocumenti(RicercaDocumenti tipo, const QDate& da, const QDate& a);

// "Nr.", "Dat.Sca" (" " for no date), code, name, note, and the expiry's day number ("" for no
// date) that the date column sorts on.
QStringList testiDocumento(const DocumentoTitolare& d, int nr);

// ---- profile check -------------------------------------------------------------------------
struct ProfiloTitolare {
  qint64 cnom = 0;
  QString nome;
  QDate dataComp;   // invalid: no profile
  QDate dataFirma;  // of the same profile
};

struct EsitoProfiliTitolari {
  int titolari = 0;  // distinct portfolio holders
  std::vector<ProfiloTitolare> righe;
};

// The distinct portfolio holders in ascending code, each once however many portfolios he
// holds: with `conProfilo` those with a profile (its dates from the newest one), otherwise
// those without any.
EsitoProfiliTitolari cercaTitolariProfilo(bool conProfilo);

// "Nr.", "Data Comp.", code, name, "Data Firma" (" " when not signed), and the day numbers of
// the two dates (D1, D2); a holder without a profile has the four date cells empty.
QStringList testiProfiloTitolare(const ProfiloTitolare& p, int nr);

}  // namespace allocation
