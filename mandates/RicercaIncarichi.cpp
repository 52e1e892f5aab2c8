/*
 * Builds the lists of mandates and nominees as rows of display texts. The card's search, the
 * picker and the inquiry each assemble a text of " AND ..." conditions with a parallel list of
 * bound values, then pass both to elenca, which adds them to one shared SELECT and walks the rows;
 * riga turns each row into the card's 25 texts. Placeholders are positional, so a condition and
 * its value must be appended together and in the same order. The lists of names and mandates
 * linked through IncarichiNomi run queries of their own.
 */
#include "mandates/RicercaIncarichi.h"

#include <array>

#include "mandates/Incarichi.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"

namespace mandates {
namespace {

// Every mandate with the descriptions of its objects, type, advisor and state. Rows are read
// by position, in the order of this list.
const char* const kSelect =
    "SELECT i.key, i.codice, i.Titolo, i.codOggetto, i.noteOggetto, i.tipoIncarico, i.dataApertura, "
    "i.codConsulente, i.incontriAnnoMIN, i.incontriAnnoMAX, i.codStato, i.dataStato, "
    "i.codOggetto2, i.codOggetto3, i.codOggetto4, i.codOggetto5, i.codOggetto6, i.codOggetto7, i.codOggetto8, "
    "t.descr, c.nome, s.descr, o1.descr, o2.descr, o3.descr, o4.descr, o5.descr, o6.descr, o7.descr, o8.descr "
    "FROM Incarichi i "
    "LEFT JOIN IncarichiTipo t ON t.key = i.tipoIncarico "
    "LEFT JOIN Consulenti c ON c.cod = i.codConsulente "
    "LEFT JOIN IncarichiStato s ON s.key = i.codStato "
    "LEFT JOIN IncarichiOggetto o1 ON o1.key = i.codOggetto "
    "LEFT JOIN IncarichiOggetto o2 ON o2.key = i.codOggetto2 "
    "LEFT JOIN IncarichiOggetto o3 ON o3.key = i.codOggetto3 "
    "LEFT JOIN IncarichiOggetto o4 ON o4.key = i.codOggetto4 "
    "LEFT JOIN IncarichiOggetto o5 ON o5.key = i.codOggetto5 "
    "LEFT JOIN IncarichiOggetto o6 ON o6.key = i.codOggetto6 "
    "LEFT JOIN IncarichiOggetto o7 ON o7.key = i.codOggetto7 "
    "LEFT JOIN IncarichiOggetto o8 ON o8.key = i.codOggetto8 ";
// Positions in kSelect, so a column added or moved there must be moved here too. Objects 2 to 8
// take positions 12 to 18, hence the + 7: the type's description is at 19, the advisor's name at
// 20, the state's at 21 and the eight object descriptions run from 22 to 29.
enum Colonna {
  kKey, kCodice, kTitolo, kCodOggetto, kNote, kTipo, kApertura, kConsulente, kMin, kMax, kStato, kDataStato,
  kCodOggetto2, kDescrTipo = kCodOggetto2 + 7, kNomeConsulente, kDescrStato, kDescrOggetto1
};

// Gives "0" for a Null, so that a code never set and a code stored as 0 read the same in the
// lists.
QString codice(const db::Row& r, int colonna) {
  const QVariant v = r.value(colonna);
  return v.isNull() ? QStringLiteral("0") : db::text(v);
}

// `dataStatoApertura`: a mandate without a state date shows its opening date there (the card).
QStringList riga(const db::Row& r, int n, bool dataStatoApertura = true) {
  QStringList c;
  c.reserve(kColonneIncarichi);
  std::array<QString, 8> oggetti;
  // The outer joins give no description for an object slot that is unused, so its text stays empty
  // here and sintesiOggetti receives all eight in slot order.
  for (int i = 0; i < 8; ++i) oggetti[i] = text::trim(r.text(kDescrOggetto1 + i));
  const QString note = r.text(kNote);
  const qint64 consulente = r.value(kConsulente).toLongLong();
  const QString apertura = text::displayFromIso(r.text(kApertura));
  const QString dataStato = r.text(kDataStato);
  // The order of these 18 texts is a contract: listaIncarichi picks from them by index. A Null
  // advisor converts to 0 and so shows "Nessuna scelta", while a code without a row in Consulenti
  // shows an empty name.
  c << QString::number(n) << r.text(kKey) << r.text(kCodice) << r.text(kTitolo) << sintesiOggetti(oggetti)
    << codice(r, kCodOggetto) << (text::trim(note).isEmpty() ? QString() : QStringLiteral("*")) << note
    << text::trim(r.text(kDescrTipo)) << codice(r, kTipo) << apertura
    << (consulente == 0 ? QStringLiteral("Nessuna scelta") : text::trim(r.text(kNomeConsulente)))
    << codice(r, kMin) << codice(r, kMax) << text::trim(r.text(kDescrStato))
    << (dataStato.isEmpty() ? (dataStatoApertura ? apertura : QString()) : text::displayFromIso(dataStato)) << codice(r, kConsulente)
    << codice(r, kStato);
  // The keys of objects 2 to 8 close the row: 18 texts before them plus 7 make the 25 of
  // kColonneIncarichi.
  for (int i = 0; i < 7; ++i) c << codice(r, kCodOggetto2 + i);
  return c;
}

// The rows of the mandates meeting `condizione` (" AND ..." with its bound values), by title
// then key; with `colonna` >= 0 only those whose column holds `contiene` (case ignored).
template <typename F>
void elenca(const QString& condizione, const QVariantList& parametri, int colonna, const QString& contiene, F&& f) {
  // "WHERE 1 = 1" lets every condition start with " AND", and an empty condition still gives valid
  // SQL. The key settles the order of mandates with equal titles.
  db::Connection(shell::cnDbBrixo)
      .forEach(QString(kSelect) + "WHERE 1 = 1" + condizione + " ORDER BY i.Titolo, i.key", parametri,
               [&](const db::Row& r) {
                 // A row that fails this second test never reaches `f`, so callers that number
                 // rows by what they have collected leave no gaps.
                 if (colonna >= 0 && !db::containsText(r.text(colonna), contiene)) return true;
                 f(r);
                 return true;
               });
}

}  // namespace

// Turns the mode into one condition, after the state's when that applies, and collects the rows
// numbered from 1.
std::vector<QStringList> cercaIncarichi(ModoRicerca modo, const QString& testoCercato, std::optional<qint64> stato,
                                        std::optional<qint64> chiave) {
  const QString cercato = text::trim(testoCercato);
  QVariantList parametri;
  QString sql;  // the conditions after WHERE
  // A search by code or by key ignores the state filter, because it points at given mandates
  // whatever state they are in.
  const bool conStato = modo == ModoRicerca::InizioTitolo || modo == ModoRicerca::Titolo || modo == ModoRicerca::Oggetto;
  if (conStato && stato) {
    sql += " AND i.codStato = ?";
    parametri << *stato;
  }
  int contiene = -1;  // the column checked again on every row found
  switch (modo) {
    case ModoRicerca::InizioTitolo:
      if (!cercato.isEmpty()) {
        // Comparing a cut of the title, rather than using LIKE, keeps % and _ in the typed text
        // ordinary characters. For "ro" the bound values are 2 and "ro", so "Rossi" matches
        // through its first two characters.
        sql += " AND substr(i.Titolo, 1, ?) = ? COLLATE NOCASE";
        parametri << cercato.size() << cercato;
      }
      break;
    case ModoRicerca::Codice:
      sql += " AND i.codice = ?";
      parametri << cercato;
      break;
    case ModoRicerca::Titolo:
      sql += db::containsCondition("i.Titolo", cercato, parametri);
      // Names the column that elenca tests again on the text actually read; the SQL condition
      // alone does not decide the match.
      contiene = kTitolo;
      break;
    case ModoRicerca::Oggetto:
      sql += db::containsCondition("i.noteOggetto", cercato, parametri);
      contiene = kNote;
      break;
    case ModoRicerca::Chiave:
      // Without a key there is nothing to look for, so the result is empty and the database is not
      // read.
      if (!chiave) return {};
      sql += " AND i.key = ?";
      parametri << *chiave;
      break;
  }
  std::vector<QStringList> out;
  elenca(sql, parametri, contiene, cercato,
         [&](const db::Row& r) { out.push_back(riga(r, static_cast<int>(out.size()) + 1)); });
  return out;
}

EsitoLista listaIncarichi(CampoLista campo, const QString& testoCercato, std::optional<qint64> stato) {
  // The column name is joined into the SQL text, which is acceptable only because it is one of
  // these two constants; the typed text is always bound.
  const QString colonna = campo == CampoLista::Codice ? "i.codice" : "i.Titolo";
  const QString cercato = text::trim(testoCercato);
  QString condizione;
  QVariantList parametri;
  if (stato) {
    condizione += " AND i.codStato = ?";
    parametri << *stato;
  }
  // The length is measured after trimming but the short search below uses the raw text: " 20" has
  // three characters typed and two trimmed, so it takes the prefix branch and is compared with the
  // first three characters of the column.
  const bool contiene = cercato.size() >= 3;
  if (contiene) {
    condizione += db::containsCondition(colonna, cercato, parametri);
  } else if (!cercato.isEmpty()) {
    condizione += " AND substr(" + colonna + ", 1, ?) = ? COLLATE NOCASE";
    parametri << testoCercato.size() << testoCercato;
  }
  EsitoLista esito;
  // The column tested again must be the one searched; -1 turns that test off for a short or empty
  // text.
  elenca(condizione, parametri, contiene ? (campo == CampoLista::Codice ? kCodice : kTitolo) : -1, cercato,
         [&](const db::Row& r) {
           // The running number is not part of the picker's row, so 0 is passed and c[0] dropped.
           // The indexes below are those of riga: 17 and 14 are the state's key and description,
           // 16 and 11 the advisor's code and name.
           const QStringList c = riga(r, 0);
           esito.righe.push_back({c[1], text::trim(c[2]), text::trim(c[3]), c[5], c[4], c[9], c[8], c[10], c[17],
                                  c[14], c[16], c[11]});
         });
  if (!esito.righe.empty()) return esito;
  esito.esito = EsitoLista::NessunoTrovato;
  // Only a short text needs this second query. If "zz" finds nothing but the state has mandates,
  // the answer is NessunoConIniziale; if the state has none, it stays NessunoTrovato.
  if (!contiene && !cercato.isEmpty()) {
    // A short text that no row begins with, in a state that has mandates.
    const bool statoConIncarichi =
        db::Connection(shell::cnDbBrixo)
            .first(QString("SELECT 1 FROM Incarichi i WHERE 1 = 1") + (stato ? " AND i.codStato = ?" : "") + " LIMIT 1",
                   stato ? QVariantList{*stato} : QVariantList{})
            .has_value();
    if (statoConIncarichi) esito.esito = EsitoLista::NessunoConIniziale;
  }
  return esito;
}

std::pair<QString, QString> inizialiInquiry(const QString& da, const QString& a) {
  QString primo = text::trim(da), ultimo = text::trim(a);
  if (primo.isEmpty()) primo = "A";
  if (ultimo.isEmpty()) ultimo = "Z";
  return {primo.left(1).toUpper(), ultimo.left(1).toUpper()};
}

// Adds one condition for each filter that is set; the condition on the initials is always present.
std::vector<QStringList> ricercaInquiry(const FiltriInquiry& f) {
  QString condizione;
  QVariantList parametri;
  if (f.inizialeDa.compare(f.inizialeA, Qt::CaseInsensitive) == 0) {
    condizione += " AND substr(i.Titolo, 1, 1) = ? COLLATE NOCASE";
    parametri << f.inizialeDa;
  } else {
    // Only the first character is compared, so with "R" and "T" a title such as "Tavola" is still
    // included. Initials in reverse order find nothing, and "A" to "Z" leaves out empty titles and
    // those that begin with a digit.
    condizione += " AND substr(i.Titolo, 1, 1) COLLATE NOCASE BETWEEN ? AND ?";
    parametri << f.inizialeDa << f.inizialeA;
  }
  // Pairs each optional filter with its condition, so the loop cannot add the SQL without its
  // value.
  const std::pair<const std::optional<qint64>*, const char*> uguali[] = {
      {&f.consulente, " AND i.codConsulente = ?"}, {&f.tipo, " AND i.tipoIncarico = ?"}, {&f.stato, " AND i.codStato = ?"}};
  for (const auto& [valore, sql] : uguali)
    if (*valore) {
      condizione += sql;
      parametri << **valore;
    }
  if (f.oggetto) {
    // The object is bound once and compared with eight columns; a mandate is listed once even if
    // several of them hold it.
    condizione += " AND ? IN (i.codOggetto, i.codOggetto2, i.codOggetto3, i.codOggetto4, i.codOggetto5, "
                  "i.codOggetto6, i.codOggetto7, i.codOggetto8)";
    parametri << *f.oggetto;
  }
  if (f.date) {
    // Cutting to ten characters drops a time stored after the date, so the last day counts in
    // full. ISO dates sort as text in calendar order, which makes BETWEEN valid here.
    condizione += " AND substr(i.dataApertura, 1, 10) BETWEEN ? AND ?";
    parametri << f.date->first.toString(Qt::ISODate) << f.date->second.toString(Qt::ISODate);
  }
  std::vector<QStringList> out;
  elenca(condizione, parametri, -1, {},
         [&](const db::Row& r) { out.push_back(riga(r, static_cast<int>(out.size()) + 1, false)); });
  return out;
}

// Starts from the links and joins the rest to them, so a link survives when its mandate, function
// or qualification row does not. The aliases are needed because three joined tables have a column
// called descr and the values are read by name.
std::vector<QStringList> incarichiNominativo(qint64 cnom) {
  std::vector<QStringList> out;
  const auto testo = [](const db::Row& r, const char* c) { return text::trim(r.text(c)); };
  db::Connection(shell::cnDbBrixo)
      .forEach("SELECT n.keyIncarico, n.keyFunzione, n.codQualifica, n.dataInizio, n.dataFine, i.codice, i.Titolo, "
               "i.codStato, i.dataStato, f.descr AS funzione, q.descr AS qualifica, s.descr AS stato "
               "FROM IncarichiNomi n "
               "LEFT JOIN Incarichi i ON i.key = n.keyIncarico "
               "LEFT JOIN IncarichiFunzioni f ON f.key = n.keyFunzione "
               "LEFT JOIN IncarichiQualifiche q ON q.key = n.codQualifica "
               "LEFT JOIN IncarichiStato s ON s.key = i.codStato "
               "WHERE n.keyNome = ? ORDER BY n.keyIncarico",
               {cnom}, [&](const db::Row& r) {
                 out.push_back({QString::number(out.size() + 1), QString::number(r.integer("keyIncarico")),
                                r.text("codice"), r.text("Titolo"), QString::number(r.integer("keyFunzione")),
                                r.text("funzione"), QString::number(r.integer("codQualifica")),
                                r.text("qualifica"), text::displayFromIso(r.text("dataInizio")),
                                text::displayFromIso(r.text("dataFine")), QString::number(r.integer("codStato")),
                                r.text("stato"), text::displayFromIso(r.text("dataStato"))});
                 return true;
               });
  return out;
}

// The key mode leaves the switch for the last message, the only one that uses `chiave`. With an
// empty text the first mode names just the state, since no initial was asked for.
QString nessunIncarico(ModoRicerca modo, const QString& testo, const QString& filtro, const QString& chiave) {
  const QString conStato = "Stato incarico \"" + filtro + "\"!";
  switch (modo) {
    case ModoRicerca::InizioTitolo:
      return testo.isEmpty() ? "Nessun Incarico memorizzato con " + conStato
                             : "Nessun Incarico memorizzato con iniziale \"" + testo + "\" e " + conStato;
    case ModoRicerca::Codice:
      return "Nessun Incarico memorizzato con il codice \"" + testo + "\"!";
    case ModoRicerca::Titolo:
      return "Nessun Incarico memorizzato con il titolo \"" + testo + "\" e " + conStato;
    case ModoRicerca::Oggetto:
      return "Nessun Incarico memorizzato con \"" + testo + "\" come stringa in descrizione oggetto  e " + conStato;
    case ModoRicerca::Chiave:
      break;
  }
  return "Nessun Incarico memorizzato con codice \"" + chiave + "\"!";
}

// Names and descriptions come from the shell's lookups, row by row, not from joins; the three keys
// follow as text after the display columns.
std::vector<QStringList> nominativiIncarico(qint64 key) {
  std::vector<QStringList> out;
  for (const db::Row& r : db::Connection(shell::cnDbBrixo)
                              .query("SELECT keyNome, codQualifica, keyFunzione, dataInizio, dataFine "
                                     "FROM IncarichiNomi WHERE keyIncarico = ? ORDER BY keyNome",
                                     {key})) {
    const qint64 nome = r.integer("keyNome"), qualifica = r.integer("codQualifica"), funzione = r.integer("keyFunzione");
    out.push_back({QString::number(out.size() + 1), shell::cognomeNome(nome),
                   shell::descrQualificaIncarico(static_cast<int>(qualifica)),
                   shell::descrFunzioneIncarico(static_cast<int>(funzione)),
                   text::displayFromIso(r.text("dataInizio")), text::displayFromIso(r.text("dataFine")),
                   QString::number(nome), QString::number(qualifica), QString::number(funzione)});
  }
  return out;
}

NominativiConConteggio nominativiConConteggio(qint64 key) {
  NominativiConConteggio n;
  n.righe = nominativiIncarico(key);
  if (n.righe.empty()) {
    n.conteggio = "Non ci sono nomi memorizzati per l'Incarico selezionato!";
    return n;
  }
  // Must run before the title is taken from the shared state, or the line could name the mandate
  // that was current before. An empty list returns earlier and leaves the current mandate as it
  // was.
  leggiIncarico(key);
  n.conteggio = "Nominativi collegati all'Incarico '" + state().titoloIncaricoCorrente + "' : n.ro " +
                QString::number(n.righe.size());
  return n;
}

QString anteprimaNota(const QString& nota) {
  const QString n = text::trim(nota);
  if (n.isEmpty()) return "Nessuna nota presente";
  // Exactly 20 characters are shown whole; 21 become the first 20 plus the dots, so the preview is
  // never longer than 23.
  if (n.size() <= 20) return n;
  return n.left(20) + "...";
}

}  // namespace mandates
