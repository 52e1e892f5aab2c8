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
// Recovery: technical support and the installation share a recovery code, two factors and a
// bound, which the set-up draws at random for each installation and writes into Brixo.ini,
// section [Accesso] (no value lives in the program). With the code empty the recovery is off,
// both ways. The login draws a challenge; support answers with
//   counter-code = challenge + first digit * factor 1 + last digit * factor 2,
// less the bound once when the sum exceeds it. With factors 11111 and 22222 and the bound
// 900000: challenge 123456 -> 123456 + 1*11111 + 6*22222 = 267899; challenge 900000 ->
// 900000 + 9*11111 + 0*22222 = 999999, over the bound -> 99999.
#include <QString>
#include <optional>
#include <vector>

#include "platform/settings/Settings.h"

namespace shell {

inline constexpr settings::Key kCodiceRecupero{"Accesso/CodiceRecupero", ""};
inline constexpr settings::Key kFattoreControcodice1{"Accesso/FattoreControcodice1", ""};
inline constexpr settings::Key kFattoreControcodice2{"Accesso/FattoreControcodice2", ""};
inline constexpr settings::Key kLimiteControcodice{"Accesso/LimiteControcodice", ""};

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
// Writes into the settings file at iniPath the recovery values it does not hold yet, drawn
// at random: the code (eight digits), the two factors (five digits each) and the bound (six
// digits). A value set on purpose, an empty code included, stays. False when the file cannot
// be written.
bool preparaRecupero(const QString& iniPath);
// The recovery is on: a code, and factors and a bound that are positive whole numbers.
bool recuperoAttivo();
QString codiceRecupero();  // "" while the recovery is off
// A new challenge: a random whole number from 1 to the bound plus the seconds since midnight;
// "" while the recovery is off.
QString nuovaSfida();
// The counter-code expected for a challenge; nullopt when the challenge is not a number or
// the recovery is off.
std::optional<QString> controcodiceAtteso(const QString& sfida);

}  // namespace shell
