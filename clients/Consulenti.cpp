/*
 * Keeps the Consulenti table: listing, lookup, insertion, change and deletion, with the outcome of
 * a change told to the user through message boxes. Typed texts pass through the small helpers at
 * the top, then valoriComuni and valoriFinali put them in the column map that insertion and change
 * both build. Those two operations run a local check before the transaction and again inside it,
 * and the write rests on the second answer. Listing renumbers seque, the order that
 * caricaConsulenti later follows when it fills the table held in the state.
 */
#include "clients/Consulenti.h"

#include "clients/AttivitaPersonali.h"
#include "clients/Messaggi.h"
#include "clients/State.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "schema/Schema.h"
#include "shell/Databases.h"

namespace clients {
namespace {

db::Connection cn() { return db::Connection(shell::cnDbBrixo); }

// The pattern keeps at least one decimal and at most two, so 12.5 reads "12,5" and 12 reads
// "12,0". A missing rate gives a bare "0" instead, without decimals.
QString tariffa(const db::Row& r, const char* colonna) {
  if (r.isNull(colonna) || r.text(colonna).isEmpty()) return "0";
  return text::formatNumber(r.number(colonna), "###,##0.0#");
}

// Passing through a number normalises the stored text, and anything that is not numeric shows as
// "0".
QString cifraOZero(const db::Row& r, const char* colonna) {
  const QString v = r.text(colonna);
  return text::isNumeric(v) ? text::numberToText(text::parseNumber(v)) : QString("0");
}

// Unreadable or empty text counts as 0. For the invoice code this matters, because 0 means "none"
// and skips the duplicate lookup.
double numeroOZero(const QString& s) {
  bool ok = false;
  const double v = text::parseNumber(s, &ok);
  return ok ? v : 0.0;
}

// Tests only for emptiness, so a text made of spaces passes unchanged unless the caller trims it
// first, as valoriFinali does for NotaAsset.
QString oBlank(const QString& s) { return s.isEmpty() ? QString(" ") : s; }
// Tests the trimmed text but returns the original, so a signature typed with leading spaces keeps
// them, while one of spaces alone becomes a single blank.
QString oBlankSeVuoto(const QString& s) { return text::trim(s).isEmpty() ? QString(" ") : s; }

// The values both stores write in the same way.
void valoriComuni(const DatiConsulente& d, QVariantMap& v) {
  v["funz"] = d.fustu.isEmpty() ? QString(" ") : d.fustu;
  // Without a numeric link the key stays out of the map, so an update leaves the stored aggnom as
  // it is.
  if (text::isNumeric(d.agga)) v["aggnom"] = qint64(text::parseNumber(d.agga));
  v["tariint"] = numeroOZero(d.tarstu);
  v["tariest"] = numeroOZero(d.tarfu);
}

// The invoice code arrives already converted, so the value stored is the same one the caller's
// checks looked at.
void valoriFinali(const DatiConsulente& d, int fattura, QVariantMap& v) {
  v["fattu"] = fattura;
  v["pratica"] = d.prati ? "S" : "N";
  v["firma"] = oBlankSeVuoto(d.firma);
  v["NotaAsset"] = oBlank(text::trim(d.notaAsset));
  v["NotaAltri"] = oBlankSeVuoto(d.notaAltri);
}

// Stands for "exclude nobody" in altroConFattura: advisor codes are not negative, so cod <> -1
// holds for them and an insertion is compared with the whole table.
constexpr qint64 kNessunCodice = -1;

// Takes the caller's connection so that, inside a transaction, the lookup runs on the connection
// that will write. `escluso` keeps an advisor being changed from clashing with its own row.
bool altroConFattura(const db::Connection& db, int fattura, qint64 escluso) {
  return db.first("SELECT cod FROM Consulenti WHERE fattu = ? AND cod <> ?", {fattura, escluso}).has_value();
}

// The first code from 2 to 299 without a row.
std::optional<qint64> primoCodiceLibero(const db::Connection& db) {
  // Gaps left by deletions are filled first: with 2, 3 and 5 taken the result is 4. Starting from
  // 2 keeps code 1 out of reach.
  for (qint64 codice = 2; codice <= kMaxRigheConsulenti; ++codice)
    if (!db.first("SELECT cod FROM Consulenti WHERE cod = ?", {codice})) return codice;
  return std::nullopt;
}

}  // namespace

// Reading and renumbering share one transaction, so the list returned and the seque values written
// describe the same order.
ElencoConsulenti caricaListaConsulenti() {
  ElencoConsulenti out;
  std::vector<qint64> codici;
  db::Connection db = cn();
  db::Transaction tx(db);
  db.forEach("SELECT * FROM Consulenti WHERE cod <> 0 ORDER BY seque", {}, [&](const db::Row& r) {
    // The test comes before the row is added: exactly 299 rows leave troncato false, and a 300th
    // sets it and stops the reading. Rows past the limit keep their old seque.
    if (static_cast<int>(out.righe.size()) == kMaxRigheConsulenti) {
      out.troncato = true;
      return false;
    }
    RigaConsulente c;
    c.cod = r.text("cod");
    c.nome = text::trim(r.text("nome"));
    c.funz = r.text("funz");
    c.aggnom = r.text("aggnom");
    c.tariint = tariffa(r, "tariint");
    c.tariest = tariffa(r, "tariest");
    c.fattu = cifraOZero(r, "fattu");
    c.pratica = r.text("pratica") == "S" ? "S" : "N";
    c.lettera = cifraOZero(r, "lettera");
    c.firma = r.isNull("firma") ? QString(" ") : r.text("firma");
    c.notaAsset = r.isNull("NotaAsset") ? QString(" ") : r.text("NotaAsset");
    c.notaAltri = r.isNull("NotaAltri") ? QString(" ") : r.text("NotaAltri");
    out.righe.push_back(c);
    // The numeric codes are kept beside the display rows, at the same index, so that the updates
    // can wait until the reading has finished.
    codici.push_back(r.integer("cod"));
    return true;
  });
  // Positions 0, 1, 2 become 10, 20, 30, up to 2990 for the last row the list can hold.
  for (size_t i = 0; i < codici.size(); ++i)
    db.exec("UPDATE Consulenti SET seque = ? WHERE cod = ?", {qint64((i + 1) * 10), codici[i]});
  tx.commit();
  return out;
}

void caricaConsulenti() {
  // Built apart and moved into the state only when complete, so a failed query leaves the previous
  // table in place.
  std::vector<ConsulenteInMemoria> t;
  for (const db::Row& r : cn().query("SELECT cod, nome, tariint, tariest FROM Consulenti ORDER BY seque"))
    t.push_back({r.text("cod"), r.text("nome"), r.number("tariint"), r.number("tariest")});
  t.push_back({"9999", "XXXX", 0, 0});
  state().tabellaConsulenti = std::move(t);
}

qint64 consulenteHaPortafogli(const QString& cod) {
  return cn().scalar("SELECT COUNT(*) FROM Portafogli WHERE consuTitolare = ?", {text::val(cod)}).toLongLong();
}

QString noteConsulente(qint64 cod, int tipo) {
  // The kind is settled before the query, so the column choice below has only two cases to tell
  // apart.
  if (tipo != 0 && tipo != 1) return "0";
  const auto r = cn().first("SELECT NotaAsset, NotaAltri FROM Consulenti WHERE cod = ?", {cod});
  if (!r) return "0";
  return r->text(tipo == 0 ? "NotaAsset" : "NotaAltri");
}

std::optional<qint64> codiceLiberoConsulente() { return primoCodiceLibero(cn()); }

// The checks come first, each with its message, while no transaction is open; the
// transaction opens only to write, and inside it the code is chosen and the invoice code
// looked up again, since another workstation may have taken either meanwhile.
std::optional<qint64> inserisciConsulente(const DatiConsulente& d) {
  std::optional<qint64> codice;
  QString rifiuto;
  // The cast drops decimals, so "3,7" is checked and stored as 3.
  const int fattura = static_cast<int>(numeroOZero(d.fattu));
  const int lettera = static_cast<int>(numeroOZero(d.lettere));
  try {
    db::Connection db = cn();
    // Returns the message of the first rule broken, or an empty text when the values can be
    // stored. The order decides which message the user sees when several rules fail. It captures
    // by reference and reads the table afresh at each call.
    const auto controlla = [&]() -> QString {
      if (!primoCodiceLibero(db)) return "Superati 299 Consulenti Titolari. Nessun inserimento";
      if (text::trim(d.costu).isEmpty()) return "Manca il nome del Consulente";
      if (fattura != 0 && altroConFattura(db, fattura, kNessunCodice))
        return "Esiste già un Consulente con quel codice abil. fatture !";
      if (lettera >= 10) return "Codice per lettera max 9";
      return QString();
    };
    rifiuto = controlla();
    if (rifiuto.isEmpty()) {
      QVariantMap v;
      v["nome"] = d.costu;
      valoriComuni(d, v);
      // Above the 2990 that renumbering can reach, so a new advisor sorts after the renumbered
      // rows until the next list load gives it a regular place.
      v["seque"] = 9999;
      v["lettera"] = lettera;
      valoriFinali(d, fattura, v);
      // Runs before the transaction opens, and before cod is in the map; a refusal here goes to
      // the handler below.
      schema::checkValues(schema::DbFile::Main, "Consulenti", v);
      db::Transaction tx(db);
      rifiuto = controlla();
      if (rifiuto.isEmpty()) {
        // The check just above found a free code in this same transaction, so the optional holds a
        // value and can be dereferenced.
        codice = primoCodiceLibero(db);
        v["cod"] = *codice;
        db.insert("Consulenti", v);
        tx.commit();
      }
    }
  } catch (const db::Error& e) {
    if (e.number() == db::err::kDuplicateKey) ui::msgBox("Esiste già un Consulente con quel codice studio!");
    else ui::msgBox(messaggioErroreInserimento(e));
    return std::nullopt;
  }
  // Shown only after the try block, when the transaction has gone out of scope; a refusal from the
  // second check has therefore written nothing and holds nothing open while the user reads.
  if (!rifiuto.isEmpty()) {
    ui::msgBox(rifiuto);
    return std::nullopt;
  }
  // Only a reminder after the commit: the advisor is stored and its code is returned whatever the
  // user does. It concerns invoice codes 1 to 9 without a numeric registry link.
  if (!text::isNumeric(d.agga) && fattura >= 1 && fattura <= 9)
    ui::msgBox("Il nominativo inserito può emettere fatture: è opportuno associarlo ad un nome dell'anagrafica per "
               "non avere documenti senza intestazione dell' emittente");
  return codice;
}

bool modificaConsulente(const DatiConsulente& d) {
  // "0" is the initial value of codstu in DatiConsulente, so it means that no advisor has been
  // chosen.
  if (d.codstu == "0") {
    ui::msgBox("Manca Consulente da modificare");
    return false;
  }
  QString rifiuto, titolo;
  try {
    db::Connection db = cn();
    const qint64 codice = qint64(text::val(d.codstu));
    const int lettera = static_cast<int>(numeroOZero(d.lettere));
    const int fattura = static_cast<int>(numeroOZero(d.fattu));
    // The checks first, each with its message; the invoice code is looked up again inside the
    // transaction, since another workstation may have taken it meanwhile.
    const auto controlla = [&]() -> QString {
      const auto riga = db.first("SELECT fattu FROM Consulenti WHERE cod = ?", {codice});
      if (!riga) {
        // Only the missing row has a title of its own; the other refusals leave `titolo` empty.
        titolo = "Ricerca per codice";
        return "Non esiste il nome  da modificare";
      }
      if (lettera >= 10) return "Codice per lettera max 9";
      // An invoice code equal to the stored one is not looked up again, so other fields can be
      // changed without raising the duplicate message.
      if (fattura != 0 && fattura != riga->integer("fattu") && altroConFattura(db, fattura, codice))
        return "Esiste già un Consulente con quel codice abil. fatture !";
      return QString();
    };
    rifiuto = controlla();
    if (rifiuto.isEmpty()) {
      QVariantMap v;
      v["nome"] = d.costu;
      v["lettera"] = lettera;
      valoriComuni(d, v);
      // Giving up the invoice code also empties the three riga columns. With any other code they
      // are not in the map, so the update leaves them alone.
      if (fattura == 0) {
        v["riga1"] = QString();
        v["riga2"] = QString();
        v["riga3"] = QString();
      }
      valoriFinali(d, fattura, v);
      schema::checkValues(schema::DbFile::Main, "Consulenti", v);
      db::Transaction tx(db);
      rifiuto = controlla();
      if (rifiuto.isEmpty()) {
        db.update("Consulenti", v, "cod = ?", {codice});
        tx.commit();
      }
    }
  } catch (const db::Error& e) {
    ui::msgBox(messaggioErroreSalvataggio(e));
    return false;
  }
  if (!rifiuto.isEmpty()) {
    ui::msgBox(rifiuto, ui::vbOKOnly, titolo);
    return false;
  }
  ui::msgBox("Eseguita modifica", ui::vbInformation);
  return true;
}

// The order of the steps decides what the user sees: the row must exist and not be the office
// holder's, then comes the confirmation, and only after it the search for references. From the
// first query on, the numeric code read from the row is used in place of the text received.
bool cancellaConsulente(const QString& cod, const QString& nome) {
  db::Connection db = cn();
  const auto riga = db.first("SELECT cod FROM Consulenti WHERE cod = ?", {cod});
  if (!riga) {
    ui::msgBox("Non esiste il nome da cancellare", ui::vbOKOnly, "Ricerca per codice");
    return false;
  }
  const qint64 codice = riga->integer("cod");
  if (codice == kCodiceTitolare) {
    ui::msgBox("Il Consulente Titolare (codice 1) è richiesto dal programma!\r\nCancellazione non possibile!",
               ui::vbExclamation);
    return false;
  }
  if (!ui::confermaCancellazioneVoce(nome, "il consulente con codice " + QString::number(codice))) return false;

  // Two rows are enough to tell none, one and several apart: with one the message can name it,
  // with more it only says so. The appointment and activity queries below work in the same way.
  const std::vector<db::Row> portafogli =
      db.query("SELECT titoloPort FROM Portafogli WHERE consuTitolare = ? LIMIT 2", {codice});
  if (portafogli.size() == 1) {
    ui::msgBox("Il consulente gestisce il portafoglio: " + portafogli[0].text("titoloPort") +
                   "\r\nCancellazione non possibile!",
               ui::vbExclamation);
    return false;
  }
  if (portafogli.size() > 1) {
    ui::msgBox("Il consulente gestisce più portafogli. Cancellazione non possibile!", ui::vbExclamation);
    return false;
  }
  const std::vector<db::Row> appuntamenti = db.query("SELECT data FROM Agenda WHERE respo = ? LIMIT 2", {codice});
  if (appuntamenti.size() == 1) {
    ui::msgBox("Per il consulente è memorizzato un appuntamento in data: " +
                   text::displayFromIso(appuntamenti[0].text("data")) + "\r\nCancellazione non possibile!",
               ui::vbExclamation);
    return false;
  }
  if (appuntamenti.size() > 1) {
    ui::msgBox("Per il consulente sono presenti più appuntamenti. Cancellazione non possibile!", ui::vbExclamation);
    return false;
  }
  const std::vector<db::Row> attivita = db.query("SELECT data FROM Attivita WHERE respo = ? LIMIT 2", {codice});
  if (attivita.size() == 1) {
    ui::msgBox("Per il consulente è memorizzata un'attività in data: " + text::displayFromIso(attivita[0].text("data")) +
                   "\r\nCancellazione non possibile!",
               ui::vbExclamation);
    return false;
  }
  if (attivita.size() > 1) {
    ui::msgBox("Per il consulente sono presenti più attività. Cancellazione non possibile!", ui::vbExclamation);
    return false;
  }
  // Reached only when the three reference queries returned no row.
  db.exec("DELETE FROM Consulenti WHERE cod = ?", {codice});
  return true;
}

// Gives nothing when the registry has no such code. The birth date is turned from its ISO form
// into the display form, and a null first name becomes one blank.
std::optional<NomeAnagrafico> nomeAnagrafico(qint64 cnom) {
  const auto r = cn().first("SELECT * FROM nomi WHERE cnom = ?", {cnom});
  if (!r) return std::nullopt;
  NomeAnagrafico n;
  n.code = r->text("cnom");
  n.nome = r->isNull("nom") ? QString(" ") : r->text("nom");
  n.cogno = r->text("cog");
  n.danas = text::displayFromIso(r->text("dana"));
  n.indi = r->text("indi");
  n.citta = r->text("citta");
  n.cap = r->text("cap");
  n.tele = r->text("tel");
  n.fax = r->text("fax");
  n.acti = descrAttPer(r->text("attiv"));
  n.fisc = r->text("codfis");
  n.piva = r->text("iva");
  return n;
}

}  // namespace clients
