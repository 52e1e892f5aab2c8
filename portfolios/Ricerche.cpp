#include "portfolios/Ricerche.h"

#include "platform/db/Db.h"
#include "platform/grid/Elenco.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"

namespace portfolios {
namespace {

db::Connection principale() { return db::Connection(shell::cnDbBrixo); }

// Every portfolio with the descriptions of its bank, typology, advisor (0 when it has none)
// and state. Rows are read by position, in the order of this list.
const char* const kSelect =
    "SELECT p.codPort, p.titoloPort, p.oggetto, p.cab, p.cc, p.sede, p.NDG, p.datapertura, p.dataStato, "
    "p.tipologia, p.consuTitolare, p.stato, b.Descr AS descrBanca, t.descr AS descrTipologia, "
    "c.nome AS nomeConsulente, s.descr AS descrStato "
    "FROM Portafogli p "
    "LEFT JOIN Banche b ON b.codBanca = p.bancaIst "
    "LEFT JOIN Tipologie t ON t.codTipologia = p.tipologia "
    "LEFT JOIN Consulenti c ON c.cod = coalesce(p.consuTitolare, 0) "
    "LEFT JOIN StatoPort s ON s.codStato = p.stato ";
enum Colonna {
  kCodPort, kTitolo, kOggetto, kCab, kCc, kSede, kNDG, kApertura, kDataStato,
  kTipologia, kConsulente, kStato, kDescrBanca, kDescrTipologia, kNomeConsulente, kDescrStato
};

QString oBlank(const QString& t) { return t.isEmpty() ? QStringLiteral(" ") : t; }

// Columns 0 to 13 of a listed row, numbered n, from its texts by position (room made for 17):
// `t(k)` is the text of column k.
template <class Testo>
RigaPortafoglio riga(const Testo& t, int n) {
  RigaPortafoglio riga;
  riga.reserve(17);
  riga.resize(14);
  QString* c = riga.data();
  c[0] = grid::testoNumero(n);
  c[1] = t(kCodPort);
  c[2] = t(kTitolo);
  c[3] = oBlank(t(kOggetto));
  c[4] = text::trim(t(kDescrBanca));
  c[5] = t(kCab);
  c[6] = t(kCc);
  c[7] = oBlank(t(kSede));
  c[8] = t(kNDG);
  c[9] = t(kDescrTipologia);
  c[10] = t(kNomeConsulente);
  c[11] = oBlank(text::displayFromIso(t(kApertura)));
  c[12] = t(kDescrStato);
  c[13] = oBlank(text::displayFromIso(t(kDataStato)));
  return riga;
}

RigaPortafoglio riga(const QVariantList& v, int n) {
  return riga([&v](int k) { return db::text(v[k]); }, n);
}

// The texts of a read of many portfolios: those of the columns that repeat from row to row (the
// descriptions of banks, typologies, advisors and states, and their codes) made once each.
class TestiLetti {
 public:
  QString operator()(const db::RowView& v, int k) {
    switch (k) {
      case kDescrBanca: case kDescrTipologia: case kNomeConsulente: case kDescrStato:
      case kTipologia: case kConsulente: case kStato:
        return condivisi_[k](v, k);
      default:
        return v.text(k);
    }
  }

 private:
  db::SharedTexts condivisi_[kDescrStato + 1];
};

// The state condition and its value.
QString condizioneStato(const std::optional<qint64>& stato, QVariantList& parametri) {
  if (!stato) return QString();
  parametri << *stato;
  return " AND p.stato = ?";
}

}  // namespace

std::vector<RigaPortafoglio> ricercaIniziale(const QString& testo, std::optional<qint64> stato) {
  QVariantList parametri;
  QString sql = QString(kSelect) + "WHERE 1 = 1" + condizioneStato(stato, parametri);
  if (!text::trim(testo).isEmpty()) {
    sql += " AND substr(p.titoloPort, 1, ?) = ? COLLATE NOCASE";
    parametri << testo.size() << testo;
  }
  std::vector<RigaPortafoglio> out;
  TestiLetti testi;
  principale().forEachView(sql + " ORDER BY p.titoloPort", parametri, [&](const db::RowView& v) {
    const auto t = [&](int k) { return testi(v, k); };
    RigaPortafoglio& r = out.emplace_back(riga(t, static_cast<int>(out.size()) + 1));
    r.resize(17);
    QString* c = r.data();
    c[14] = oBlank(t(kTipologia));
    c[15] = oBlank(t(kConsulente));
    c[16] = oBlank(t(kStato));
    return true;
  });
  return out;
}

std::vector<RigaPortafoglio> ricercaStringa(const QString& testo, std::optional<qint64> stato, Campo campo) {
  QVariantList parametri;
  const char* colonna = campo == Campo::Titolo ? "titoloPort" : "oggetto";
  QString sql = QString(kSelect) + "WHERE 1 = 1" + condizioneStato(stato, parametri);
  sql += db::containsCondition("p." + QString::fromLatin1(colonna), testo, parametri) + " ORDER BY p.titoloPort";  // values in this order
  const int indice = campo == Campo::Titolo ? kTitolo : kOggetto;
  std::vector<RigaPortafoglio> out;
  TestiLetti testi;
  principale().forEachView(sql, parametri, [&](const db::RowView& v) {
    if (!db::containsText(v.text(indice), testo)) return true;
    const auto t = [&](int k) { return testi(v, k); };
    RigaPortafoglio& c = out.emplace_back(riga(t, static_cast<int>(out.size()) + 1));
    if (campo == Campo::Titolo && v.utf8(kDataStato).isEmpty())
      c[13] = text::displayFromIso(t(kApertura));
    return true;
  });
  return out;
}

std::optional<RigaPortafoglio> rigaPortafoglio(qint64 codPort) {
  const auto r = principale().first(QString(kSelect) + "WHERE p.codPort = ?", {codPort});
  if (!r) return std::nullopt;
  return riga(r->values(), 1);
}

namespace {
// The picker's columns of a portfolio.
const char* const kSelectListban =
    "SELECT p.codPort, p.titoloPort, p.datapertura, p.tipoGestione, p.tipologia, s.stato AS lettera "
    "FROM Portafogli p LEFT JOIN StatoPort s ON s.codStato = p.stato WHERE ";

// A row of kSelectListban, by position.
// `t(k)` is the text of column k, `intero(k)` its value as an integer.
template <class Testo, class Intero>
RigaListban rigaListban(const Testo& t, const Intero& intero) {
  RigaListban l;
  l.titolo = text::trim(t(1));
  l.datapertura = text::displayFromIso(t(2));
  l.codPort = t(0);
  l.stato = text::trim(t(5));
  const qint64 gestione = intero(3);
  l.codGestione = QString::number(gestione);
  l.gestione = gestione == 0 ? "G" : gestione == 1 ? "P" : gestione == 2 ? "T" : "";
  l.codTipologia = t(4);
  return l;
}

RigaListban rigaListban(const db::Row& r) {
  return rigaListban([&r](int k) { return r.text(k); }, [&r](int k) { return r.value(k).toLongLong(); });
}
}  // namespace

namespace {

// The digits of an NDG read as a number, without blanks and leading zeros; nothing when the
// NDG does not begin with a digit.
std::optional<QString> cifreNDG(const QString& ndg) {
  const QString senzaBlank = QString(ndg).remove(' ');
  if (senzaBlank.isEmpty() || !senzaBlank.at(0).isDigit()) return std::nullopt;
  qsizetype fine = 0;
  while (fine < senzaBlank.size() && senzaBlank.at(fine).isDigit()) ++fine;
  qsizetype inizio = 0;
  while (inizio < fine && senzaBlank.at(inizio) == '0') ++inizio;
  return senzaBlank.mid(inizio, fine - inizio);
}

// The portfolios of an NDG in a state, as rows of `select` (its WHERE ends before the state).
std::vector<db::Row> righePerNDG(const QString& select, const QString& ndg, qint64 stato, const QString& ordine) {
  QString sql = select;
  QVariantList parametri;
  if (stato > 0) {
    sql += " p.stato = ?";
    parametri << stato;
  } else {
    sql += " 1 = 1";
  }
  std::vector<db::Row> out;
  if (text::trim(ndg).isEmpty()) return out;
  for (const db::Row& r : principale().query(sql + " ORDER BY " + ordine, parametri))
    if (ndgCorrisponde(r.text("NDG"), ndg)) out.push_back(r);
  return out;
}

}  // namespace

bool ndgCorrisponde(const QString& memorizzato, const QString& cercato) {
  if (text::trim(cercato).isEmpty()) return false;
  const auto a = cifreNDG(memorizzato);
  const auto b = cifreNDG(cercato);
  if (a || b) return a && b && *a == *b;
  return text::trim(memorizzato).compare(text::trim(cercato), Qt::CaseInsensitive) == 0;
}

std::vector<qint64> portafogliPerNDG(const QString& ndg, qint64 stato) {
  std::vector<qint64> out;
  for (const db::Row& r : righePerNDG("SELECT p.codPort, p.NDG FROM Portafogli p WHERE", ndg, stato, "p.codPort"))
    out.push_back(r.integer("codPort"));
  return out;
}

std::vector<RigaListban> cercaPerNDG(const QString& ndg, qint64 stato) {
  const QString select = QString(kSelectListban).replace(" FROM Portafogli", ", p.NDG FROM Portafogli");
  std::vector<RigaListban> out;
  for (const db::Row& r : righePerNDG(select, ndg, stato, "p.titoloPort")) out.push_back(rigaListban(r));
  return out;
}

RicercaListban cercaListban(std::optional<qint64> stato, const QString& Bancapar, const QString& txtPortafoglio) {
  RicercaListban esito;
  esito.Bancapar = Bancapar;
  esito.txtPortafoglio = txtPortafoglio;
  const QString condizione = stato ? "stato = ?" : "stato >= 0";
  const QVariantList parametriStato = stato ? QVariantList{*stato} : QVariantList{};
  const db::Connection cn = principale();

  // The text searched once the boxes have been exchanged.
  const QString testo = text::trim(txtPortafoglio).isEmpty() ? Bancapar : txtPortafoglio;
  const bool ovunque = text::trim(testo).size() >= 3;
  const QString select = QString(kSelectListban) + "p." + condizione;

  // No portfolio in the state: the boxes stay as they were.
  if (!cn.first("SELECT 1 FROM Portafogli p WHERE p." + condizione + " LIMIT 1", parametriStato)) return esito;
  const QString cercato = text::trim(testo);
  // The rows read by position; the states and typologies, which repeat, made once each.
  db::SharedTexts stati, tipologie;
  const auto leggi = [&](const QString& sql, const QVariantList& parametri) {
    cn.forEachView(sql, parametri, [&](const db::RowView& v) {
      if (ovunque && !db::containsText(v.text(1), cercato)) return true;
      const auto t = [&](int k) { return k == 5 ? stati(v, k) : k == 4 ? tipologie(v, k) : v.text(k); };
      esito.righe.push_back(rigaListban(t, [&v](int k) { return v.integer(k); }));
      return true;
    });
  };
  esito.Bancapar = testo;
  esito.txtPortafoglio = testo;
  if (ovunque) {
    QVariantList parametri = parametriStato;
    leggi(select + db::containsCondition("p.titoloPort", cercato, parametri) + " ORDER BY p.titoloPort", parametri);
  } else {
    QVariantList parametri = parametriStato;
    parametri << testo.size() << testo;
    leggi(select + " AND substr(p.titoloPort, 1, ?) = ? COLLATE NOCASE ORDER BY p.titoloPort", parametri);
    if (esito.righe.empty()) {
      esito.esito = RicercaListban::NessunaIniziale;
      return esito;
    }
  }
  esito.esito = esito.righe.empty() ? RicercaListban::Nessuno : RicercaListban::Trovati;
  return esito;
}

}  // namespace portfolios
