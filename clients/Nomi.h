#pragma once
// The names of the registry (clients: persons and companies), one row of `nomi` each, keyed by
// the code `cnom`. The client cards hand over what their boxes hold (DatiScheda); this module
// turns it into the stored row, gives new codes, reads a name back for a card, searches and
// deletes names. It shows nothing; failures pass to the caller as db::Error.
//
// Stored forms (colonneNome):
//   person  Cogno "  Rossi ", nome " Mario "  -> nodi "N", cog "Rossi", nom " Mario " (as typed)
//   person  Cogno "Rossi",    nome ""         -> nom " "
//   company Ditta " Alfa Srl "                -> nodi "D", cog "Alfa Srl", nom " "
//   birth date box unticked -> dana Null; place-of-birth code "" -> codnas " "
//   profession / activity texts that name no row -> prof 1 / attiv 0
//
// Codes: the highest code other than the reserved 99999, plus one; 1 in an empty table; the
// code after 99998 is 100000, so a new name never takes the reserved code.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <array>
#include <optional>
#include <vector>

#include "platform/db/Db.h"

namespace clients {

inline constexpr qint64 kCodiceRiservato = 99999;

// What a client card holds, as typed: each member is named as the control it comes from.
struct DatiScheda {
  bool ditta = false;  // dinom(1) "Ditta" selected; otherwise dinom(2) "Nome"
  QString Ditta, Cogno, nome;
  QString profe, Acti;  // the descriptions shown in the lists
  bool chkDataNascita = false;
  QDate dtpDataNascita;
  QString indi, citta, luona, codcit, codnas, Sesso, cap, tele, prov, fisc, cellula, email, piva, fax;
  int cbClassificazione = 0;  // the item data (key) of the classification selected
};

// The columns of `nomi` for what the card holds (every column but cnom, indalt and the three
// columns no card writes). Reads the professions and activities for their codes. A surname (or
// company name) of blanks ("Manca nome o Ditta") and a text longer than its column are refused
// (db::Error with the message to show).
QVariantMap colonneNome(const DatiScheda& d);

// The code the next name takes (read inside the caller's transaction).
qint64 nuovoCodiceNome(const db::Connection& cn);
// The code after `massimo`, the highest ordinary code (0 when there is none).
qint64 codiceSuccessivo(qint64 massimo);

// A name found by the duplicate checks of the insertion.
struct NomeSimile {
  qint64 cnom = 0;
  QString cog, nom;  // as stored, Null as ""
};
// The first name whose tax code is `fisc` or whose VAT number is `piva` (texts as typed; an
// empty text or a single blank stands for "9999"). Ignores case; the reserved row takes part.
std::optional<NomeSimile> stessoCodiceFiscale(const QString& fisc, const QString& piva);
// The first name with the same trimmed surname and first name (a person) or the same trimmed
// surname whatever its first name (a company). Ignores case; the reserved row takes part.
std::optional<NomeSimile> stessoNominativo(const DatiScheda& d);

// A name as a card shows it on loading (texts of its boxes); every text is what the card puts
// in the control of the same name.
struct NomeCaricato {
  qint64 cnom = 0;
  bool ditta = false;    // nodi other than "N"
  QString Ditta;         // company: cog, a blank and nom ("Alfa " + " " for nom " ")
  QString Cogno, nome;   // person: cog; nom, a single blank when Null
  bool professioneTrovata = false;  // `prof` names a profession
  QString profe;         // that profession's description; "" when none
  std::optional<QDate> dana;
  QString indi, prov, luona, Sesso, citta, codcit, codnas, cap, tele, fax;
  std::optional<QString> indalt;  // only when neither Null nor empty
  QString Acti;          // the activity's description; "" when none
  QString fisc, piva, cellula, email;
  std::optional<int> tipoClass;  // Null: none
};
// The name of that code as a card loads it; nothing when there is no such row.
std::optional<NomeCaricato> leggiNome(qint64 cnom);
bool esistonoProfessioni();

// Inserts a new name with its additional data in one transaction of the main database, under
// the code nuovoCodiceNome() reads inside it. Returns the code. Throws db::Error; nothing is
// then stored.
struct DatiAggiuntivi;
qint64 inserisciNome(const DatiScheda& d, const DatiAggiuntivi& agg);

// Rewrites the row of a stored name with what the card holds, in one transaction; false
// (nothing written) when the row no longer exists. Throws db::Error; the row is then as it was.
bool riscriviNome(qint64 cnom, const DatiScheda& d);

// ---- searches -----------------------------------------------------------------------
// One row of a list of names, as the name lists show it.
struct RigaNome {
  qint64 cnom = 0;
  QString nominativo;   // trimmed cog, a blank, nom as stored
  QString dataNascita;  // dd/mm/yyyy; "" without a date
  QString professione;  // the profession's trimmed description; "" when none
  bool professioneTrovata = false;  // `prof` names a row of professioni
  QString tel, cellulare, email;
  QString tipoClass;    // the classification key as text; "" when Null
};
std::optional<RigaNome> cercaPerCodice(qint64 cnom);  // the reserved row too
// Names whose surname begins with `iniziale` (ignoring case; the text is no pattern), in the
// order the database keeps them; the reserved row too.
std::vector<RigaNome> cercaPerIniziale(const QString& iniziale);
// Names but the reserved one whose surname followed directly by the first name holds `testo`
// anywhere, ignoring case, in the order of the trimmed surname and first name.
std::vector<RigaNome> cercaPerStringa(const QString& testo);

// Every name, the reserved one too, whose surname followed by its first name is not empty, in
// the order of the search by string; the classification is left out. `contaNomi` counts every
// row, so that the card can ask before a long list.
int contaNomi();
std::vector<RigaNome> tuttiINomi();
// The texts of the cards' list, a row of nine a name, numbered from 1: "Nr.", code, name, date of
// birth, profession, telephone, mobile, e-mail, and the classification when `conClasse` (else
// left empty).
std::vector<QStringList> testiNomi(std::vector<RigaNome> righe, bool conClasse);
// Whether the name holds a share of a portfolio (a row of portNom).
bool haPortafogli(qint64 cnom);

// ---- the cards' lists ------------------------------------------------------------------
QStringList professioniPerTipo(const QString& dino);  // `prof` of "N" persons or "D" companies, by `seque`
QStringList descrizioniAttivita();                    // `descr` of the personal activities, by `seque`
struct Classificazione {
  int key = 0;
  QString descr;
};
std::vector<Classificazione> classificazioni();  // by key
bool esistonoNomi();  // a name other than the reserved one

// ---- deletion -----------------------------------------------------------------------
enum class OstacoloCancellazione {
  Nessuno,
  Collegato,   // other records refer to the name (shell::collegamentiNome; its lines are in the state)
  Consulente,  // the name is an advisor of the office
  NonEsiste,
};
OstacoloCancellazione ostacoloCancellazione(qint64 cnom);
// Deletes the name with its notes and lines in one transaction; false when the row was gone.
bool cancellaNome(qint64 cnom);

}  // namespace clients
