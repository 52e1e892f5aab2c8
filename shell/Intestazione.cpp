/*
 * Loads the header of a portfolio into the shared state and answers questions about a client's
 * links, all from the main database. Results travel mostly through state():
 * intestazionePortafoglio overwrites the current portfolio's fields, and firmaConsulenteNome calls
 * it and then reads the adviser code back from there. The descriptions come from the lookups, one
 * of which writes to the same state.
 */
#include "shell/Intestazione.h"

#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"
#include "shell/State.h"

namespace shell {
namespace {

db::Connection principale() { return db::Connection(cnDbBrixo); }

// Turns a code typed or stored as text into a number for the query; text that is no number ends in
// error 13.
QVariant numero(const QString& codice) {
  bool ok = false;
  const double v = text::parseNumber(text::trim(codice), &ok);
  if (!ok) throw db::Error(13, "Tipo non corrispondente");
  return v;
}

}  // namespace

void intestazionePortafoglio(const QString& codPort) {
  ShellState& s = state();
  // Emptied before anything can fail, so the fields of the portfolio shown earlier do not pass for
  // those of this one.
  s.valoreRitorno.clear();
  s.descrGestionePortCorrente.clear();
  s.descrTipologiaPortCorrente.clear();
  s.codTipologiaPortCorrente = 0;
  s.tipoGestionePortCorrente = "0";
  s.consulentePortCorrente.clear();
  s.nomeConsulentePortCorrente.clear();

  const QVariant codice = numero(codPort);
  auto r = principale().first("SELECT * FROM Portafogli WHERE codPort = ?", {codice});
  if (!r) return;
  // A column left empty (Null) reads as none: no title, no adviser, no typology.
  s.titoloPortScelto = r->text("titoloPort");
  const qint64 consulente = r->integer("consuTitolare");
  s.consulentePortCorrente = QString::number(consulente);
  // Mode 0 asks for the adviser's name; firmaConsulenteNome below uses mode 1, the signature.
  s.nomeConsulentePortCorrente = datiConsulente(static_cast<int>(consulente), 0);

  const qint64 gestione = r->integer("tipoGestione");
  s.tipoGestionePortCorrente = QString::number(gestione);
  if (gestione == 0) s.descrGestionePortCorrente = "Solo Globale";
  else if (gestione == 1) s.descrGestionePortCorrente = "Solo Prodotti";
  else if (gestione == 2) s.descrGestionePortCorrente = "Totale";

  const qint64 tipologia = r->integer("tipologia");
  s.codTipologiaPortCorrente = static_cast<int>(tipologia);
  // This call sets codTipologiaPortCorrente too, overriding the line above: with typology 7 and no
  // such row in Tipologie, the code goes from 7 back to 0 and the description is "Non definito".
  s.descrTipologiaPortCorrente = descrTipologiaPortafoglio(QString::number(tipologia));
  // An opening date left Null raises error 94 here; being the last step, it leaves the other
  // fields filled.
  s.valoreRitorno = dataAperturaPortafoglio(codice.toLongLong());
}

QString firmaConsulenteNome(qint64 cnom) {
  auto r = principale().first("SELECT * FROM portNom WHERE cnom = ?", {cnom});
  if (!r) return QString();
  intestazionePortafoglio(QString::number(r->integer("codport")));
  // The adviser is taken from the header just loaded. For adviser 0 the answer is "Nessuna
  // scelta", not an empty text.
  return datiConsulente(static_cast<int>(text::val(state().consulentePortCorrente)), 1);
}

// Asks each table for one linked row, as existence is enough. Client 42 is looked up as 42, but as
// "N00042" in Documenti.
bool collegamentiNome(qint64 cnom) {
  ShellState& s = state();
  s.collegamentiTrovati.clear();
  struct Collegamento {
    const char* table;
    const char* column;
    const char* line;
  };
  static const Collegamento collegamenti[] = {
      {"Agenda", "codNome", "- Esiste almeno un appuntamento in AGENDA collegato!"},
      {"Attivita", "codNome", "- Esiste almeno un'ATTIVITA' collegata!"},
      {"Documenti", "cnom", "- Esiste almeno un DOCUMENTO collegato!"},
      {"Profili", "codNom", "- Esiste almeno un PROFILO collegato!"},
      {"IncarichiNomi", "keyNome", "- Esiste almeno un INCARICO collegato!"},
      {"portNom", "cnom", "- Esiste almeno un PORTAFOGLIO collegato!"},
  };
  QString righe;
  for (const Collegamento& c : collegamenti) {
    // Documents name their owner by a code: "N" and the client code in five digits.
    const QVariant valore = QString(c.table) == "Documenti" ? QVariant("N" + text::zeroPad(cnom, 5)) : QVariant(cnom);
    // Table and column names cannot be bound as parameters, so they are quoted into the text from
    // the fixed list above; the value is bound.
    if (principale().first(QString("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1").arg(db::quoteId(c.table), db::quoteId(c.column)),
                           {valore}))
      righe += QString(c.line) + "\r\n";
  }
  s.collegamentiTrovati = righe;
  return !text::trim(righe).isEmpty();
}

// The title is bound as a parameter, so quotes in it need no escaping.
bool esisteTitoloPortafoglio(const QString& titolo) {
  return principale().scalar("SELECT count(*) FROM Portafogli WHERE titoloPort = ?", {titolo}).toLongLong() > 0;
}

}  // namespace shell
