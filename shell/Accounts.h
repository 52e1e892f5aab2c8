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
// Setting a new password with it consumes it: the recovery by code stays off until a new one
// is drawn. An empty setting is no code; a value that is not a hash (a code kept in clear by an
// earlier version) is no code either, and the start removes it (scartaCodiceInChiaro).
//
// The administrator's password, which opens the administrator panel of the services form, is
// a hash of the same kind in [Servizi] PasswordAmministratore: none is delivered, the set-up
// (brixo-setup --password-amministratore) or the manager, from the accounts window, sets it.
#include <QByteArray>
#include <QString>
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
// True when the typed text (in normal form) is the recovery code set now.
bool verificaCodiceRecupero(const QString& typed);
// Spends the code: the setting is emptied. False when the file cannot be written (then the
// code must not be honoured).
bool consumaCodiceRecupero();
// A setting that holds anything but a hash (a code in clear) is emptied; true when it was.
bool scartaCodiceInChiaro();

// ---- the administrator's password -----------------------------------------------------
// Stores the hash of the typed password; false when it normalises to nothing or the settings
// file cannot be written. Written to the log of events.
bool impostaPasswordAmministratore(const QString& typed);
enum class EsitoAmministratore {
  Concesso,   // the password is right: the failed attempts are cleared
  Rifiutato,  // wrong: one failed attempt more; none typed (the box cancelled) or none set: no attempt
  Bloccato,   // wrong, and the failed attempts reached kTentativiMassimi: the lockout begins
};
// Checks a typed administrator password; each outcome is written to the log of events.
EsitoAmministratore accessoAmministratore(const QString& typed);

// ---- failed logins ----------------------------------------------------------------------
// The failures counted now: 0 once kMinutiBlocco minutes have passed since the last one.
int tentativiFalliti();
// Counts one more failure at this moment, written at once; returns the count.
int registraTentativoFallito();
// The same, with the failure written to the log of events (why, and for whom when nobody is
// logged in yet: the name typed); the failure that reaches kTentativiMassimi writes the
// lockout too. Returns the count.
int tentativoFallito(const QString& motivo, const QString& utente = QString());
void azzeraTentativiFalliti();
// The minutes (rounded up) for which the login stays refused; 0 when it is not.
int minutiDiBlocco();
QString messaggioBlocco(int minuti);  // "Troppi tentativi di accesso non riusciti: ..."

}  // namespace shell
