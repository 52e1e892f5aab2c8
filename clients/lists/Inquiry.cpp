/*
 * Runs the four searches of the names inquiry and reads the lists its filters offer. The typed
 * text is checked first, since the check may rewrite it; the same text then goes to the row count
 * and to the search. Both build their condition in one function, so the progress range and the
 * rows read agree. The search lets the database select and order the rows, then applies the
 * filters row by row, leaving the tests that need further queries for last.
 */
#include "clients/lists/Inquiry.h"

#include "clients/Nomi.h"
#include "clients/lists/Comune.h"
#include "mandates/Incarichi.h"
#include "mandates/Lettori.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"

namespace clients::lists {

namespace {

db::Connection principale() { return db::Connection(shell::cnDbBrixo); }

// The LEFT JOIN keeps the names whose profession code has no row. Two columns are called prof:
// n.prof is the code the filter compares, p.prof the description, hence the alias. The closing
// blank separates this text from the condition appended to it.
const char* const kColonne =
    "SELECT n.cnom, n.cog, n.nom, n.dana, n.indi, n.citta, n.tel, n.email, n.attiv, n.prof, n.TipoClass, "
    "p.prof AS descrProf FROM nomi n LEFT JOIN professioni p ON p.codpro = n.prof ";

// The query of a search: its condition and order, the text bound.
struct Interrogazione {
  QString dove;
  QString ordine;
  QVariantList parametri;
};

// The condition may name only columns of n, because the row count uses it without the join.
// Parameters are bound by position: Iniziali adds the length, then the text, so "RO" gives
// substr(n.cog, 1, 2) = "RO". In NelNome the coalesce keeps a Null surname or first name from
// making the whole concatenation Null.
Interrogazione interrogazione(RicercaInquiry ricerca, const QString& testo) {
  Interrogazione q;
  switch (ricerca) {
    case RicercaInquiry::Codice:
      q.dove = "WHERE n.cnom >= ?";
      q.ordine = " ORDER BY n.cnom";
      q.parametri << static_cast<qint64>(text::val(testo));
      break;
    case RicercaInquiry::Iniziale:
      q.dove = "WHERE n.cog >= ?";
      q.ordine = kOrdineNome;
      q.parametri << testo;
      break;
    case RicercaInquiry::Iniziali:
      q.dove = "WHERE substr(n.cog, 1, ?) = ? COLLATE NOCASE";
      q.ordine = kOrdineNome;
      q.parametri << testo.size() << testo;
      break;
    case RicercaInquiry::NelNome:
      // The database narrows the rows where it can; the match itself is made below.
      q.dove = "WHERE 1 = 1" + db::containsCondition("(coalesce(n.cog, '') || coalesce(n.nom, ''))", testo, q.parametri);
      q.ordine = " ORDER BY n.cnom";
      break;
  }
  return q;
}

bool passaCondizione(CondizioneInquiry c, qint64 incarichi, qint64 portafogli) {
  switch (c) {
    case CondizioneInquiry::Tutti: return true;
    case CondizioneInquiry::ConIncarico: return incarichi > 0;
    case CondizioneInquiry::SenzaIncarico: return incarichi == 0;
    case CondizioneInquiry::ConPortafoglio: return portafogli > 0;
    case CondizioneInquiry::SenzaPortafoglio: return portafogli == 0;
  }
  return true;
}

}  // namespace

std::optional<QString> controllaTestoInquiry(RicercaInquiry ricerca, QString& testo) {
  switch (ricerca) {
    case RicercaInquiry::Codice:
      if (testo.isEmpty() || !text::isNumeric(testo)) return QString("Richiesto campo numerico ");
      return std::nullopt;
    case RicercaInquiry::Iniziale:
    case RicercaInquiry::Iniziali:
      if (testo.isEmpty()) testo = "A";
      return std::nullopt;
    case RicercaInquiry::NelNome:
      // The leading blank is tested before the length: " ab" gets this message, "ab" the next one.
      if (testo.isEmpty() || testo.startsWith(' ')) return QString("Stringa di ricerca  manca o ha spazio iniziale");
      if (testo.size() < 3) return QString(" Stringa di almeno tre caratteri");
      return std::nullopt;
  }
  return std::nullopt;
}

// Counts before any filter and with the reserved row, just as `letti` does, so a search that skips
// many names still moves through the whole range.
int righeDaEsaminare(RicercaInquiry ricerca, const QString& testo) {
  const Interrogazione q = interrogazione(ricerca, testo);
  return principale().scalar("SELECT count(*) FROM nomi n " + q.dove, q.parametri).toInt();
}

EsitoInquiry cercaNomiInquiry(RicercaInquiry ricerca, const QString& testo, const FiltriInquiry& f,
                              const std::function<void(int)>& avanza) {
  const Interrogazione q = interrogazione(ricerca, testo);
  const bool conConti = ricerca == RicercaInquiry::Codice || ricerca == RicercaInquiry::Iniziale;
  EsitoInquiry esito;
  principale().forEach(kColonne + q.dove + q.ordine, q.parametri, [&](const db::Row& r) {
    ++esito.letti;
    // Each way out of the row callback passes here, so skipped rows advance the progress too.
    // Returning false ends the reading; the row that reaches the cap is not reported to `avanza`.
    const auto continua = [&] {
      if (static_cast<int>(esito.righe.size()) >= kMassimoInquiry) {
        esito.massimo = true;
        return false;
      }
      if (avanza) avanza(esito.letti);
      return true;
    };
    const qint64 cnom = r.integer("cnom");
    if (cnom == kCodiceRiservato) return continua();
    if (ricerca == RicercaInquiry::NelNome && !db::containsText(r.text("cog") + r.text("nom"), testo)) return continua();
    if (f.citta && (r.isNull("citta") || r.text("citta") != *f.citta)) return continua();
    if (f.attivita && r.integer("attiv") != *f.attivita) return continua();
    if (f.professione && r.integer("prof") != *f.professione) return continua();
    if (f.classificazione && r.integer("TipoClass") != *f.classificazione) return continua();
    // Other values of `clienti` skip the query. With 2, a name that has a portfolio gives true !=
    // false and is left out.
    if (f.clienti == 1 || f.clienti == 2) {
      const bool conPortafoglio =
          principale().first("SELECT 1 FROM portNom WHERE cnom = ? LIMIT 1", {cnom}).has_value();
      if (conPortafoglio != (f.clienti == 1)) return continua();
    }
    qint64 incarichi = 0, portafogli = 0;
    // Counted only when the grid shows the numbers or the condition needs them. Otherwise both
    // stay 0, which does no harm because Tutti lets every name through.
    if (conConti || f.condizione != CondizioneInquiry::Tutti) {
      incarichi = mandates::contaIncarichiNominativo(cnom);
      portafogli = mandates::contaPortafogliNominativo(cnom);
    }
    if (!passaCondizione(f.condizione, incarichi, portafogli)) return continua();

    QStringList riga;
    riga.reserve(kColonneInquiry);
    // The number is taken before the row is added: the first name gets 1 and rejected names leave
    // no gap. The position of each text is its grid column, so the empty ones must stay.
    riga << QString::number(esito.righe.size() + 1) << QString() << QString::number(cnom)
         << text::trim(r.text("cog")) + " " + r.text("nom") << QString()
         << dataNascita(r)
         << text::trim(r.text("descrProf")) << QString() << r.text("indi") << r.text("citta") << QString()
         << QString() << r.text("tel") << r.text("email")
         << (conConti ? QString::number(incarichi) : QString()) << (conConti ? QString::number(portafogli) : QString());
    esito.righe.push_back(std::move(riga));
    return continua();
  });
  return esito;
}

ListeInquiry listeInquiry() {
  ListeInquiry l;
  const db::Connection cn = principale();
  for (const db::Row& r : cn.query("SELECT prof FROM professioni ORDER BY seque, codpro")) l.professioni << r.text("prof");
  for (const db::Row& r : cn.query("SELECT DISTINCT citta FROM nomi WHERE citta IS NOT NULL ORDER BY citta"))
    l.citta << r.text("citta");
  for (const db::Row& r : cn.query("SELECT descr FROM Attper ORDER BY seque, cod")) l.attivita << r.text("descr");
  for (const db::Row& r : cn.query("SELECT key, descr FROM TipiClassificazione ORDER BY key"))
    l.classificazioni.emplace_back(r.text("descr"), static_cast<int>(r.integer("key")));
  return l;
}

std::optional<int> nomiInArchivio() {
  const int n = principale().scalar("SELECT count(*) FROM nomi").toInt();
  // Tested before the subtraction, which would give -1; a table of one row gives 0, not an empty
  // result.
  if (n == 0) return std::nullopt;
  return n - 1;
}

}  // namespace clients::lists
