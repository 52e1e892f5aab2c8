#pragma once
// User accounts (`chiavi` of the main database): the key filter of the name and password
// boxes, password hashes, look-ups by name, the manager's maintenance of the accounts, and
// the recovery protocol run with technical support.
//
// Passwords are never stored as typed: `chiave` holds an Argon2id hash (libsodium) of the
// normalised password, i.e. after the key filter, without blanks at both ends and in
// capitals, so "  segreto_1 " and "SEGRETO?1" are the same password. A missing, empty or
// blank `chiave` means the account has no password (a new account holds a single blank).
//
// Recovery with support: technical support and the installation share a bound of the
// challenges and a secret of 32 random bytes, which the set-up draws for each installation and
// writes into Brixo.ini, section [Accesso] (no value lives in the program). With the secret
// empty this recovery is off, both ways. The login draws a challenge; support answers with the
// counter-code of that challenge for the user named in the login window, a keyed function that
// only the holder of the secret can compute:
//   HMAC-SHA-256(secret, challenge + "\n" + name in normal form), its first 8 bytes read as
//   an unsigned big-endian number, modulo 10^10, written with 10 digits.
// With the secret 00 01 02 ... 1f: challenge 123456 for "bianchi" -> "2259992004", for
// "Gestore" -> "2196238618", for the manager's name recovery (no name) -> "8009071507";
// challenge 123457 for "bianchi" -> "3558321005". Pairs known from earlier recoveries tell
// nothing about the answer to another challenge or another name. Support computes it with
//   brixo-setup --controcodice <program folder> <name> <challenge>
//
// The recovery code is a one-time code of eight digits, typed as the password: with a name it
// lets that account set a new password, without one it shows the manager's name. Brixo.ini
// keeps only its Argon2id hash (as `chiave` keeps a password's); the set-up draws a new one,
// prints it once and stores its hash:
//   brixo-setup --codice-recupero <program folder>
// It is spent by the new password it lets set: the login takes it out of the settings in one
// step under their lock (checked and emptied, prendiCodiceRecupero), so that of two programs
// given it at once one alone gets it, and gives it back (restituisciCodiceRecupero) when the
// password window closes without a new password. Once spent the recovery by code stays off
// until a new one is drawn. An empty setting is no code; a value that is not a hash (a code
// kept in clear by an earlier version) is no code either, and the start removes it
// (scartaCodiceInChiaro).
//
// The administrator's password, which opens the administrator panel of the services form, is
// a hash of the same kind in [Servizi] PasswordAmministratore: none is delivered, the set-up
// (brixo-setup --password-amministratore) or the manager, from the accounts window, sets it.
#include <QByteArray>
#include <QString>
#include <QTime>
#include <optional>
#include <vector>

#include "platform/settings/Settings.h"

namespace shell {

inline constexpr settings::Key kCodiceRecupero{"Accesso/CodiceRecupero", ""};  // Argon2id hash
inline constexpr settings::Key kLimiteControcodice{"Accesso/LimiteControcodice", ""};
inline constexpr settings::Key kSegretoControcodice{"Accesso/SegretoControcodice", ""};  // 64 hex digits
inline constexpr settings::Key kTentativiFalliti{"Accesso/TentativiFalliti", "0"};
inline constexpr settings::Key kUltimoTentativoFallito{"Accesso/UltimoTentativoFallito", ""};  // UTC, ISO

inline constexpr int kTentativiMassimi = 3;
inline constexpr int kMinutiBlocco = 15;
inline constexpr int kCifreControcodice = 10;  // what the counter-code box takes
inline constexpr int kCifreCodiceRecupero = 8;
// The hash of the administrator's password (hashPassword of what is typed); none set: every
// entry is refused.
inline constexpr settings::Key kPasswordAmministratore{"Servizi/PasswordAmministratore", ""};

// Role codes of a login, in `valoreRitorno`.
inline constexpr const char* kRuoloGestore = "9999";
inline constexpr const char* kRuoloUtente = "8888";
inline constexpr const char* kRuoloRifiutato = "0000";

// ---- key filter and normal form ------------------------------------------------
// A typed character with code 92 to 122 moves 32 codes down: 'a'..'z' -> 'A'..'Z' and
// '\\' ']' '^' '_' '`' -> '<' '=' '>' '?' '@'; every other character passes unchanged.
QChar filtroChiave(QChar c);
QString filtraChiave(const QString& typed);
// The form names and passwords are compared in: filtered, without blanks at both ends, capitals.
QString normalizzaChiave(const QString& typed);

// ---- passwords -------------------------------------------------------------------
// The value stored for a typed password: its hash, or "" when it normalises to nothing.
QString hashPassword(const QString& typed);
// True when the stored value is a hash of the typed password. A stored value that is not a
// hash never matches.
bool verificaPassword(const QString& stored, const QString& typed);
bool senzaPassword(const QString& stored);  // missing, empty or blanks only

// ---- accounts --------------------------------------------------------------------
struct Utente {
  qint64 conta = 0;
  QString utente;
  QString gestore;
  QString chiave;  // the stored hash (never shown)
  QString dataEntrata, oraEntrata, dataUscita, oraUscita;  // ISO texts, "" when missing
  bool isGestore() const;
  bool haPassword() const { return !senzaPassword(chiave); }
};

int contaUtenti();
// The account whose name matches `nome` in normal form (lowest `conta` first); with
// soloGestore only the manager's account.
std::optional<Utente> cercaUtente(const QString& nome, bool soloGestore = false);
std::optional<Utente> utenteDaConta(qint64 conta);
std::optional<Utente> primoGestore();
std::vector<Utente> elencoUtenti();  // ordered by name
bool mancaGestore();                 // accounts exist but none is the manager's

// Writes today's date and the time of day as the account's last login.
void registraEntrata(qint64 conta);
// Stores the typed password (an empty one leaves the account without a password).
// False when the account does not exist.
bool impostaPassword(qint64 conta, const QString& typed);

// The manager's maintenance. Each returns the message to show; `ok` tells success. A name
// made of blanks is a missing name; one longer than its column is refused.
struct Esito {
  bool ok = false;
  QString messaggio;
  bool rifiutatoDaControllo = false;  // a second manager or a name already used
};
Esito inserisciUtente(const QString& nome, const QString& gestore);
// conta 0 means no account was picked from the list.
Esito modificaUtente(qint64 conta, const QString& nome, const QString& gestore);
bool cancellaUtente(qint64 conta);  // false when there is no such account

// ---- recovery ----------------------------------------------------------------------
// Writes into the settings file at iniPath the values of the recovery with support it does not
// hold yet, drawn at random: the bound of the challenges (six digits) and the secret (32
// bytes). A value set on purpose, an empty secret included, stays. No recovery code is drawn
// here. False when the file cannot be written.
bool preparaRecupero(const QString& iniPath);
// The recovery with support is on: a bound that is a positive whole number and a secret of 32
// bytes.
bool recuperoAttivo();
// A new challenge: a random whole number from 1 to the bound plus the seconds since midnight;
// "" while the recovery is off.
QString nuovaSfida();
// The counter-code of a challenge for the user typed in the login window (any case and
// blanks; no name for the manager's name); nullopt when the challenge is not a number or the
// recovery is off.
std::optional<QString> controcodiceAtteso(const QString& sfida, const QString& utente);
// The same with a given secret (32 bytes): the function support and the program share.
std::optional<QString> controcodice(const QByteArray& segreto, const QString& sfida, const QString& utente);

// The recovery code: a new one drawn, its hash stored in the settings file; the code, shown
// once by the caller, or "" when the file cannot be written.
QString nuovoCodiceRecupero();
bool codiceRecuperoImpostato();  // the setting holds a hash
// True when the typed text (in normal form) is the recovery code set now. Spends nothing.
bool verificaCodiceRecupero(const QString& typed);
enum class EsitoCodice {
  NonValido,     // not the code set now (none is set, another program took it, a wrong one)
  Preso,         // the code: the setting is emptied, its hash handed over in *preso
  NonAnnullato,  // the code, but the settings could not be locked or written: not to be honoured
};
// Checks the typed text against the recovery code and empties the setting when it matches, in
// one step under the settings lock: of two programs given the code at once exactly one gets
// Preso.
EsitoCodice prendiCodiceRecupero(const QString& typed, QString* preso);
// Puts back a code taken and not spent (the hash prendiCodiceRecupero handed over). False when
// it cannot, or when the setting holds a code again (a new one drawn meanwhile, which stays).
bool restituisciCodiceRecupero(const QString& preso);
// A setting that holds anything but a hash (a code in clear) is emptied; true when it was.
bool scartaCodiceInChiaro();

// ---- failed logins ----------------------------------------------------------------------
// Failed attempts are counted in the settings ([Accesso]), so that a restart keeps them, twice:
//   - for the workstation, every failure in a row (TentativiFalliti, UltimoTentativoFallito),
//     cleared by any login completed here;
//   - for the account each one tried, apart: an account of `chiavi` by its `conta`
//     (TentativiFallitiUtente<conta>, ...) and the administrator's password
//     (TentativiFallitiAmministratore, ...), cleared only when that account is entered.
// Each count forgets its failures kMinutiBlocco minutes after the last. The third failure in a
// row of either begins the lockout: the program ends and every login of the workstation stays
// refused for kMinutiBlocco minutes. So two wrong passwords of the manager, a user's own right
// login, then one more wrong password of the manager lock the login, as three in a row do.
// No secret is checked whose failure could not be counted: where the settings file takes no
// write (the file or its folder read-only, a full disk) each failure would be lost and every
// restart would begin again from none, so the attempt is refused before anything is checked
// (tentativiRegistrabili), saying why (messaggioNonRegistrabili), until the file is mended.
struct Bersaglio {
  enum class Tipo { Nessuno, Account, Amministratore };
  Tipo tipo = Tipo::Nessuno;  // Nessuno: no account (a name that is none, a challenge drawn)
  qint64 conta = 0;
  QString nome;  // the account's name, for the log
  static Bersaglio account(const Utente& u);
  static Bersaglio amministratore();
};

enum class EsitoAccesso {
  Concesso,   // the password is right: the failures of the workstation and of the account are cleared
  Rifiutato,  // wrong: one failed attempt more against both
  Bloccato,   // wrong, and a count reached kTentativiMassimi (the lockout begins), or the lockout
              // already lasted (begun by another program meanwhile: nothing checked)
  NonRegistrabile,  // the failures cannot be written now: nothing checked (the refusal is logged)
};
// Checks a typed password against the account's stored one and counts the outcome, in one step
// under the settings lock, so that programs started side by side get no more tries together
// than one alone. A wrong one is written to the log of events with `motivo`, for `utente` (the
// name typed).
EsitoAccesso provaPassword(const Bersaglio& b, const QString& stored, const QString& typed, const QString& motivo,
                           const QString& utente = QString());

// Whether a failure can be counted now: under the settings lock the workstation's count is
// written back as it stands, the way every count is written. False when the lock cannot be
// taken or the file takes no write; the refusal is then written to the log of events (where the
// log can be written) for `utente`, the name typed.
bool tentativiRegistrabili(const QString& utente = QString());
// "Impossibile registrare i tentativi di accesso in /prog/Brixo.ini: ...", what to mend.
QString messaggioNonRegistrabili();

// The workstation's failures counted now (with no account: b left empty), or those against the
// account; 0 once kMinutiBlocco minutes have passed since the last.
int tentativiFalliti(const Bersaglio& b = {});
// Counts one more failure at this moment against the workstation and the account, written at
// once; returns the larger of the two counts (kTentativiMassimi or more: the lockout begins).
int registraTentativoFallito(const Bersaglio& b = {});
// The same, with the failure written to the log of events: why, and the count of the account
// tried (else the workstation's), for the user given (the name typed at the login, which names
// the account tried); the failure that begins the lockout writes the lockout too, naming the
// account whose count began it.
int tentativoFallito(const QString& motivo, const Bersaglio& b = {}, const QString& utente = QString());
// A login completed on the account: the workstation's failures in a row and those against the
// account are cleared (the failures against other accounts stay).
void azzeraTentativiFalliti(const Bersaglio& b = {});
// The minutes (rounded up) for which the login stays refused; 0 when it is not.
int minutiDiBlocco();
// The time of day, on the program's clock (shell::istante), by which the lockout is over: the
// moment it ends, rounded up to the minute; invalid when the login is not refused. A lockout
// begun at 15:27:00 ends at 15:42; one begun at 15:27:20 is over by 15:43.
QTime fineDelBlocco();
// "Troppi tentativi di accesso non riusciti: l'accesso è bloccato per 15 minuti, fino alle
// 15:42.", for the lockout as it stands (minutiDiBlocco, fineDelBlocco) or as given.
QString messaggioBlocco();
QString messaggioBlocco(int minuti, const QTime& fine);

// ---- the administrator's password -----------------------------------------------------
// Stores the hash of the typed password; false when it normalises to nothing or the settings
// file cannot be written. Written to the log of events.
bool impostaPasswordAmministratore(const QString& typed);
using EsitoAmministratore = EsitoAccesso;
// Checks a typed administrator password (provaPassword, counted against the administrator's
// password); none typed (the box cancelled) or none set: Rifiutato, and no attempt. Each outcome
// is written to the log of events.
EsitoAmministratore accessoAmministratore(const QString& typed);
// True while no administrator password is set (the setting blank): the panel is refused, and
// the refusal written to the log of events, before any password is asked for.
bool senzaPasswordAmministratore();
// What the panel then says: that none is set, and where the manager sets one.
QString messaggioSenzaPasswordAmministratore();

}  // namespace shell
