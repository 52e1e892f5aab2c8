#include "shell/Accounts.h"

#include <sodium.h>

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QRandomGenerator>
#include <QTime>
#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "platform/db/Db.h"
#include "platform/forms/Entry.h"
#include "platform/text/Text.h"
#include "schema/Schema.h"
#include "shell/Databases.h"
#include "shell/ErroriDb.h"
#include "shell/Log.h"
#include "shell/Oggi.h"

namespace shell {
namespace {

db::Connection cn() { return db::Connection(cnDbBrixo); }

void initSodium() {
  static const bool ready = sodium_init() >= 0;
  if (!ready) throw std::runtime_error("Libreria crittografica non disponibile");
}

Utente fromRow(const db::Row& r) {
  Utente u;
  u.conta = r.integer("conta");
  u.utente = r.text("utente");
  u.gestore = r.text("gestore");
  u.chiave = r.text("chiave");
  u.dataEntrata = r.text("dataentrata");
  u.oraEntrata = r.text("oraentrata");
  u.dataUscita = r.text("datauscita");
  u.oraUscita = r.text("orauscita");
  return u;
}

std::vector<Utente> tutti(const QString& order) {
  std::vector<Utente> out;
  for (const db::Row& r : cn().query("SELECT * FROM chiavi ORDER BY " + order)) out.push_back(fromRow(r));
  return out;
}

bool stessoNome(const QString& a, const QString& b) { return normalizzaChiave(a) == normalizzaChiave(b); }

QString ruolo(bool gestore) { return gestore ? "gestore" : "utente"; }
bool ruoloGestore(const QString& gestore) { return text::trim(gestore).compare("S", Qt::CaseInsensitive) == 0; }

// A positive whole number of the settings; 0 when missing or anything else.
qint64 impostazione(const settings::Key& key) {
  bool ok = false;
  const qint64 v = text::trim(settings::text(key)).toLongLong(&ok);
  return ok && v > 0 ? v : 0;
}

QString casuale(int da, int a) { return QString::number(QRandomGenerator::system()->bounded(da, a + 1)); }

// The installation's secret of the counter-codes; empty when it is missing or malformed.
QByteArray segretoRecupero() {
  const QByteArray hex = text::trim(settings::text(kSegretoControcodice)).toLatin1();
  if (hex.size() != 2 * crypto_auth_hmacsha256_KEYBYTES) return QByteArray();
  for (char c : hex)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return QByteArray();
  return QByteArray::fromHex(hex);
}

}  // namespace

bool Utente::isGestore() const { return ruoloGestore(gestore); }

QChar filtroChiave(QChar c) { return forms::keyChar(c); }

QString filtraChiave(const QString& typed) { return forms::keyText(typed); }

QString normalizzaChiave(const QString& typed) { return text::trim(filtraChiave(typed)).toUpper(); }

QString hashPassword(const QString& typed) {
  const QByteArray pwd = normalizzaChiave(typed).toUtf8();
  if (pwd.isEmpty()) return QString();
  initSodium();
  char out[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(out, pwd.constData(), static_cast<unsigned long long>(pwd.size()),
                        crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    throw std::runtime_error("Memoria insufficiente per cifrare la password");
  return QString::fromLatin1(out);
}

bool verificaPassword(const QString& stored, const QString& typed) {
  const QByteArray hash = text::trim(stored).toLatin1();
  if (hash.isEmpty() || hash.size() >= crypto_pwhash_STRBYTES) return false;
  initSodium();
  const QByteArray pwd = normalizzaChiave(typed).toUtf8();
  return crypto_pwhash_str_verify(hash.constData(), pwd.constData(), static_cast<unsigned long long>(pwd.size())) == 0;
}

bool senzaPassword(const QString& stored) { return text::trim(stored).isEmpty(); }

int contaUtenti() { return cn().scalar("SELECT count(*) FROM chiavi").toInt(); }

std::optional<Utente> cercaUtente(const QString& nome, bool soloGestore) {
  for (const Utente& u : tutti("conta"))
    if (stessoNome(u.utente, nome) && (!soloGestore || u.isGestore())) return u;
  return std::nullopt;
}

std::optional<Utente> utenteDaConta(qint64 conta) {
  auto r = cn().first("SELECT * FROM chiavi WHERE conta = ?", {conta});
  if (!r) return std::nullopt;
  return fromRow(*r);
}

std::optional<Utente> primoGestore() {
  for (const Utente& u : tutti("conta"))
    if (u.isGestore()) return u;
  return std::nullopt;
}

std::vector<Utente> elencoUtenti() { return tutti("utente, conta"); }

bool mancaGestore() {
  const std::vector<Utente> all = tutti("conta");
  if (all.empty()) return false;
  for (const Utente& u : all)
    if (u.isGestore()) return false;
  return true;
}

void registraEntrata(qint64 conta) {
  const QDateTime ora = shell::istante();  // one read: no midnight between the day and the time
  cn().exec("UPDATE chiavi SET dataentrata = ?, oraentrata = ? WHERE conta = ?",
            {text::toIso(ora.date()), text::timeText(ora.time()), conta});
}

bool impostaPassword(qint64 conta, const QString& typed) {
  const QString stored = hashPassword(typed);
  return cn().exec("UPDATE chiavi SET chiave = ? WHERE conta = ?", {stored, conta}) > 0;
}

Esito inserisciUtente(const QString& nome, const QString& gestore) {
  if (text::trim(nome).isEmpty()) return {false, "Manca nome"};
  try {
    schema::checkValues(schema::DbFile::Main, "chiavi", {{"utente", nome}, {"gestore", gestore}});
    db::Transaction tx(cn());
    const std::vector<Utente> all = tutti("conta");
    for (const Utente& u : all)
      if (gestore == "S" && u.isGestore()) return {false, "Esiste già un gestore", true};
    for (const Utente& u : all)
      if (stessoNome(u.utente, nome)) return {false, "Esiste già un utente con lo stesso nome", true};
    cn().exec("INSERT INTO chiavi (utente, gestore, chiave) VALUES (?, ?, ' ')", {nome, gestore});
    tx.commit();
  } catch (const db::Error& e) {
    if (e.number() == db::err::kDuplicateKey) return {false, "Esiste già un utente con lo stesso nome"};
    if (e.isRefusedValue()) return {false, e.description()};
    return {false, "errore n. " + QString::number(e.number()) + " " + e.description()};
  }
  registraEvento(QString("Inserito l'account \"%1\" con ruolo %2").arg(text::trim(nome), ruolo(ruoloGestore(gestore))));
  return {true, "Inserito nuovo utente"};
}

Esito modificaUtente(qint64 conta, const QString& nome, const QString& gestore) {
  if (conta == 0) return {false, "Scegli nella lista l'utente da modificare"};
  if (text::trim(nome).isEmpty()) return {false, "Manca nome utente da modificare"};
  Utente prima;
  try {
    schema::checkValues(schema::DbFile::Main, "chiavi", {{"utente", nome}, {"gestore", gestore}});
    db::Transaction tx(cn());
    const std::vector<Utente> all = tutti("conta");
    bool esiste = false;
    for (const Utente& u : all) esiste = esiste || u.conta == conta;
    if (!esiste) return {false, "Non esiste l' utente da modificare"};
    for (const Utente& u : all)
      if (gestore == "S" && u.isGestore() && u.conta != conta) return {false, "Esiste già un gestore", true};
    for (const Utente& u : all)
      if (u.conta != conta && stessoNome(u.utente, nome)) return {false, "Esiste già un utente con lo stesso nome", true};
    for (const Utente& u : all)
      if (u.conta == conta) prima = u;
    cn().exec("UPDATE chiavi SET utente = ?, gestore = ? WHERE conta = ?", {nome, gestore, conta});
    tx.commit();
  } catch (const db::Error& e) {
    return {false, messaggioErroreModifica(e)};
  }
  const QString vecchio = text::trim(prima.utente);
  if (text::trim(nome) != vecchio)
    registraEvento(QString("L'account \"%1\" ora si chiama \"%2\"").arg(vecchio, text::trim(nome)));
  if (ruoloGestore(gestore) != prima.isGestore())
    registraEvento(QString("L'account \"%1\" passa dal ruolo %2 al ruolo %3")
                       .arg(text::trim(nome), ruolo(prima.isGestore()), ruolo(ruoloGestore(gestore))));
  return {true, "eseguita modifica"};
}

bool cancellaUtente(qint64 conta) {
  const auto u = utenteDaConta(conta);
  if (!u || cn().exec("DELETE FROM chiavi WHERE conta = ?", {conta}) == 0) return false;
  registraEvento(QString("Cancellato l'account \"%1\" con ruolo %2").arg(text::trim(u->utente), ruolo(u->isGestore())));
  return true;
}

bool preparaRecupero(const QString& iniPath) {
  initSodium();
  QByteArray segreto(crypto_auth_hmacsha256_KEYBYTES, '\0');
  randombytes_buf(segreto.data(), static_cast<size_t>(segreto.size()));
  return settings::setMissing(iniPath, {{kLimiteControcodice.name, casuale(100000, 999999)},
                                        {kSegretoControcodice.name, QString::fromLatin1(segreto.toHex())}});
}

bool recuperoAttivo() { return impostazione(kLimiteControcodice) > 0 && !segretoRecupero().isEmpty(); }

QString nuovaSfida() {
  if (!recuperoAttivo()) return QString();
  const qint64 limite = impostazione(kLimiteControcodice);
  const double estratto = QRandomGenerator::system()->generateDouble() * static_cast<double>(limite) + 1.0;
  const qint64 secondi = QTime(0, 0).secsTo(shell::adesso());
  return QString::number(static_cast<qint64>(estratto) + secondi);
}

std::optional<QString> controcodice(const QByteArray& segreto, const QString& sfida, const QString& utente) {
  if (segreto.size() != crypto_auth_hmacsha256_KEYBYTES) return std::nullopt;
  const QString t = text::trim(sfida);
  if (t.isEmpty() || t.size() > 15) return std::nullopt;
  for (QChar c : t)
    if (c < '0' || c > '9') return std::nullopt;
  initSodium();
  const QByteArray messaggio = QString::number(t.toLongLong()).toLatin1() + '\n' + normalizzaChiave(utente).toUtf8();
  unsigned char mac[crypto_auth_hmacsha256_BYTES];
  crypto_auth_hmacsha256(mac, reinterpret_cast<const unsigned char*>(messaggio.constData()),
                         static_cast<unsigned long long>(messaggio.size()),
                         reinterpret_cast<const unsigned char*>(segreto.constData()));
  quint64 numero = 0;
  for (int i = 0; i < 8; ++i) numero = numero << 8 | mac[i];
  sodium_memzero(mac, sizeof mac);
  quint64 modulo = 1;
  for (int i = 0; i < kCifreControcodice; ++i) modulo *= 10;
  return QString::number(numero % modulo).rightJustified(kCifreControcodice, '0');
}

std::optional<QString> controcodiceAtteso(const QString& sfida, const QString& utente) {
  if (!recuperoAttivo()) return std::nullopt;
  return controcodice(segretoRecupero(), sfida, utente);
}

// ---- the recovery code ---------------------------------------------------------------------

namespace {

bool eUnHash(const QString& valore) { return text::trim(valore).startsWith("$argon2id$"); }

bool soloCifre(const QString& t, int cifre) {
  if (t.size() != cifre) return false;
  for (QChar c : t)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

QString nuovoCodiceRecupero() {
  const QString codice = casuale(10000000, 99999999);
  const QString hash = hashPassword(codice);
  settings::Blocco blocco;  // not between the taking of a code and its giving back
  if (!blocco.preso() || !settings::setText(kCodiceRecupero.name, hash)) return QString();
  registraEvento("Nuovo codice di recupero impostato");
  return codice;
}

bool codiceRecuperoImpostato() { return eUnHash(settings::text(kCodiceRecupero)); }

bool verificaCodiceRecupero(const QString& typed) {
  const QString codice = normalizzaChiave(typed);
  if (!soloCifre(codice, kCifreCodiceRecupero) || !codiceRecuperoImpostato()) return false;
  return verificaPassword(settings::text(kCodiceRecupero), codice);
}

EsitoCodice prendiCodiceRecupero(const QString& typed, QString* preso) {
  if (!soloCifre(normalizzaChiave(typed), kCifreCodiceRecupero)) return EsitoCodice::NonValido;
  settings::Blocco blocco;
  if (!blocco.preso()) return verificaCodiceRecupero(typed) ? EsitoCodice::NonAnnullato : EsitoCodice::NonValido;
  const QString hash = settings::text(kCodiceRecupero);
  if (!eUnHash(hash) || !verificaPassword(hash, typed)) return EsitoCodice::NonValido;
  if (!settings::setText(kCodiceRecupero.name, QString())) return EsitoCodice::NonAnnullato;
  if (preso) *preso = hash;
  return EsitoCodice::Preso;
}

bool restituisciCodiceRecupero(const QString& preso) {
  if (!eUnHash(preso)) return false;
  settings::Blocco blocco;
  if (!blocco.preso() || !text::trim(settings::text(kCodiceRecupero)).isEmpty()) return false;
  return settings::setText(kCodiceRecupero.name, preso);
}

bool scartaCodiceInChiaro() {
  settings::Blocco blocco;
  const QString valore = text::trim(settings::text(kCodiceRecupero));
  if (valore.isEmpty() || eUnHash(valore)) return false;
  return settings::setText(kCodiceRecupero.name, QString());
}

// ---- failed logins -----------------------------------------------------------------------

Bersaglio Bersaglio::account(const Utente& u) { return {Tipo::Account, u.conta, text::trim(u.utente)}; }
Bersaglio Bersaglio::amministratore() { return {Tipo::Amministratore, 0, QString()}; }

namespace {

// The two settings of a count: the failures and the time of the last (UTC, ISO).
struct Chiavi {
  QString falliti, ultimo;
};

Chiavi chiavi(const Bersaglio& b) {
  QString suffisso;
  if (b.tipo == Bersaglio::Tipo::Account) suffisso = "Utente" + QString::number(b.conta);
  if (b.tipo == Bersaglio::Tipo::Amministratore) suffisso = "Amministratore";
  return {kTentativiFalliti.name + suffisso, kUltimoTentativoFallito.name + suffisso};
}

// Seconds since the last failure of a count; nullopt when none is recorded. A time ahead of the
// clock (the clock set back) counts as a failure now.
std::optional<qint64> secondiDallUltimo(const Chiavi& c) {
  const QDateTime ultimo = QDateTime::fromString(settings::text(c.ultimo, QString()), Qt::ISODate);
  if (!ultimo.isValid()) return std::nullopt;
  return std::max<qint64>(0, ultimo.secsTo(shell::istante().toUTC()));
}

int contati(const Chiavi& c) {
  const auto secondi = secondiDallUltimo(c);
  if (!secondi || *secondi >= kMinutiBlocco * 60) return 0;
  bool ok = false;
  const int n = settings::text(c.falliti, "0").trimmed().toInt(&ok);
  return ok ? std::max(0, n) : 0;
}

bool conAccount(const Bersaglio& b) { return b.tipo != Bersaglio::Tipo::Nessuno; }

// The failure counted: the workstation's count, and the account's; the account that reaches the
// limit brings the workstation's there too, so that the lockout holds every login.
struct Conteggio {
  int postazione = 0, account = 0;
  bool scritto = false;  // the settings file took it
  int massimo() const { return std::max(postazione, account); }
};

Conteggio conta(const Bersaglio& b) {
  const Chiavi w = chiavi({}), a = chiavi(b);
  Conteggio n{contati(w) + 1, conAccount(b) ? contati(a) + 1 : 0};
  if (n.account >= kTentativiMassimi) n.postazione = std::max(n.postazione, n.account);
  const QString ora = shell::istante().toUTC().toString(Qt::ISODate);
  QList<QPair<QString, QString>> valori{{w.falliti, QString::number(n.postazione)}, {w.ultimo, ora}};
  if (conAccount(b)) {
    valori.append({a.falliti, QString::number(n.account)});
    valori.append({a.ultimo, ora});
  }
  n.scritto = settings::setTexts(valori);
  return n;
}

QString nomeBersaglio(const Bersaglio& b) {
  if (b.tipo == Bersaglio::Tipo::Account) return QString("sull'account \"%1\"").arg(b.nome);
  if (b.tipo == Bersaglio::Tipo::Amministratore) return "sulla password amministratore";
  return QString();
}

// One failure counted and logged (tentativoFallito).
Conteggio fallimento(const QString& motivo, const Bersaglio& b, const QString& utente) {
  settings::Blocco blocco;
  const Conteggio n = conta(b);
  // The number is the account's own count when one was tried (the name typed, the line's user,
  // is that account), else the workstation's.
  registraEvento(
      QString("%1 (tentativo non riuscito n. %2)").arg(motivo, QString::number(conAccount(b) ? n.account : n.postazione)),
      utente);
  if (n.massimo() >= kTentativiMassimi) {
    const bool dellAccount = conAccount(b) && n.account >= kTentativiMassimi;
    registraEvento(QString("Accesso bloccato per %1 minuti dopo %2 tentativi non riusciti%3")
                       .arg(QString::number(kMinutiBlocco), QString::number(dellAccount ? n.account : n.postazione),
                            dellAccount ? " " + nomeBersaglio(b) : QString()),
                   utente);
  }
  return n;
}

}  // namespace

int tentativiFalliti(const Bersaglio& b) { return contati(chiavi(b)); }

int registraTentativoFallito(const Bersaglio& b) {
  settings::Blocco blocco;  // counted all the same when another program held it for the whole wait
  return conta(b).massimo();
}

int tentativoFallito(const QString& motivo, const Bersaglio& b, const QString& utente) {
  return fallimento(motivo, b, utente).massimo();
}

bool tentativiRegistrabili(const QString& utente) {
  settings::Blocco blocco;  // written back as read: no count of another program lost meanwhile
  if (blocco.preso() && settings::setText(kTentativiFalliti.name, settings::text(kTentativiFalliti))) return true;
  registraEvento("Accesso rifiutato senza controllo: impossibile registrare i tentativi in " +
                     QDir::toNativeSeparators(settings::file()),
                 utente);
  return false;
}

QString messaggioNonRegistrabili() {
  return "Impossibile registrare i tentativi di accesso in " + QDir::toNativeSeparators(settings::file()) +
         ": l'accesso non è consentito finché il file non si può scrivere.\r\nControllare che il file e la sua "
         "cartella non siano di sola lettura e che il disco non sia pieno, poi riprovare.";
}

void azzeraTentativiFalliti(const Bersaglio& b) {
  settings::Blocco blocco;
  QList<QPair<QString, QString>> valori;
  for (const Chiavi& c : conAccount(b) ? QList<Chiavi>{chiavi({}), chiavi(b)} : QList<Chiavi>{chiavi({})})
    if (settings::text(c.falliti, "0").trimmed() != "0") valori.append({c.falliti, "0"});
  if (!valori.isEmpty()) settings::setTexts(valori);
}

EsitoAccesso provaPassword(const Bersaglio& b, const QString& stored, const QString& typed, const QString& motivo,
                           const QString& utente) {
  settings::Blocco blocco;
  if (minutiDiBlocco() > 0) return EsitoAccesso::Bloccato;
  if (!tentativiRegistrabili(utente)) return EsitoAccesso::NonRegistrabile;
  if (verificaPassword(stored, typed)) {
    azzeraTentativiFalliti(b);
    return EsitoAccesso::Concesso;
  }
  const Conteggio n = fallimento(motivo, b, utente);
  if (!n.scritto) return EsitoAccesso::NonRegistrabile;  // the file refused it after all: not to be tried again
  return n.massimo() >= kTentativiMassimi ? EsitoAccesso::Bloccato : EsitoAccesso::Rifiutato;
}

namespace {
// The seconds the lockout still lasts; 0 when the login is not refused.
qint64 secondiDiBlocco() {
  const Chiavi w = chiavi({});
  if (contati(w) < kTentativiMassimi) return 0;
  return std::max<qint64>(1, kMinutiBlocco * 60 - secondiDallUltimo(w).value_or(0));
}
}  // namespace

int minutiDiBlocco() { return static_cast<int>((secondiDiBlocco() + 59) / 60); }

QTime fineDelBlocco() {
  const qint64 restano = secondiDiBlocco();
  if (restano == 0) return QTime();
  const QDateTime fine = shell::istante().addSecs(restano);
  const QTime t = fine.time();
  const QTime minuto(t.hour(), t.minute());
  return minuto == t ? minuto : minuto.addSecs(60);  // the lockout is over by then
}

QString messaggioBlocco(int minuti, const QTime& fine) {
  return QString("Troppi tentativi di accesso non riusciti: l'accesso è bloccato per %1 minut%2, fino alle %3.")
      .arg(minuti)
      .arg(minuti == 1 ? "o" : "i")
      .arg(fine.toString("HH:mm"));
}

QString messaggioBlocco() { return messaggioBlocco(minutiDiBlocco(), fineDelBlocco()); }

// ---- the administrator's password -------------------------------------------------------------

bool impostaPasswordAmministratore(const QString& typed) {
  const QString hash = hashPassword(typed);
  if (hash.isEmpty() || !settings::setText(kPasswordAmministratore.name, hash)) return false;
  registraEvento("Password amministratore impostata");
  return true;
}

bool senzaPasswordAmministratore() {
  if (!senzaPassword(settings::text(kPasswordAmministratore))) return false;
  registraEvento("Funzioni amministratore rifiutate: nessuna password amministratore impostata");
  return true;
}

QString messaggioSenzaPasswordAmministratore() {
  return "Nessuna password amministratore impostata: le funzioni amministratore restano chiuse.\r\n"
         "Il gestore la imposta da \"Dich. utenti\", con il pulsante \"Password amministratore\" della finestra "
         "degli utenti.";
}

EsitoAmministratore accessoAmministratore(const QString& typed) {
  if (senzaPasswordAmministratore()) return EsitoAccesso::Rifiutato;
  if (normalizzaChiave(typed).isEmpty()) {
    registraEvento("Funzioni amministratore rifiutate: nessuna password digitata");
    return EsitoAccesso::Rifiutato;
  }
  const EsitoAccesso esito = provaPassword(Bersaglio::amministratore(), settings::text(kPasswordAmministratore), typed,
                                           "Funzioni amministratore rifiutate: password errata");
  if (esito == EsitoAccesso::Concesso) registraEvento("Funzioni amministratore aperte");
  return esito;
}

}  // namespace shell
