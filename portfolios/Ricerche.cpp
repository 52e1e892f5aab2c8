#include "portfolios/Ricerche.h"

#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"

namespace portfolios {
namespace {

db::Connection principale() { return db::Connection(shell::cnDbBrixo); }

// Every portfolio with the descriptions of its bank, typology, advisor (0 when it has none)
// and state.
const char* const kSelect =
    "SELECT p.codPort, p.titoloPort, p.oggetto, p.cab, p.cc, p.sede, p.NDG, p.datapertura, p.dataStato, "
    "p.tipologia, p.consuTitolare, p.stato, b.Descr AS descrBanca, t.descr AS descrTipologia, "
    "c.nome AS nomeConsulente, s.descr AS descrStato "
    "FROM Portafogli p "
    "LEFT JOIN Banche b ON b.codBanca = p.bancaIst "
    "LEFT JOIN Tipologie t ON t.codTipologia = p.tipologia "
    "LEFT JOIN Consulenti c ON c.cod = coalesce(p.consuTitolare, 0) "
    "LEFT JOIN StatoPort s ON s.codStato = p.stato ";

QString oBlank(const QString& t) { return t.isEmpty() ? QStringLiteral(" ") : t; }

// Columns 1 to 13 of a listed row, numbered n.
RigaPortafoglio riga(const db::Row& r, int n) {
  RigaPortafoglio c;
  c[0] = QString::number(n);
  c[1] = r.text("codPort");
  c[2] = r.text("titoloPort");
  c[3] = oBlank(r.text("oggetto"));
  c[4] = text::trim(r.text("descrBanca"));
  c[5] = r.text("cab");
  c[6] = r.text("cc");
  c[7] = oBlank(r.text("sede"));
  c[8] = r.text("NDG");
  c[9] = r.text("descrTipologia");
  c[10] = r.text("nomeConsulente");
  c[11] = oBlank(text::displayFromIso(r.text("datapertura")));
  c[12] = r.text("descrStato");
  c[13] = oBlank(text::displayFromIso(r.text("dataStato")));
  return c;
}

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
  principale().forEach(sql + " ORDER BY p.titoloPort", parametri, [&](const db::Row& r) {
    RigaPortafoglio c = riga(r, static_cast<int>(out.size()) + 1);
    c[14] = oBlank(r.text("tipologia"));
    c[15] = oBlank(r.text("consuTitolare"));
    c[16] = oBlank(r.text("stato"));
    out.push_back(c);
    return true;
  });
  return out;
}

std::vector<RigaPortafoglio> ricercaStringa(const QString& testo, std::optional<qint64> stato, Campo campo) {
  QVariantList parametri;
  const QString sql = QString(kSelect) + "WHERE 1 = 1" + condizioneStato(stato, parametri) + " ORDER BY p.titoloPort";
  const char* colonna = campo == Campo::Titolo ? "titoloPort" : "oggetto";
  std::vector<RigaPortafoglio> out;
  principale().forEach(sql, parametri, [&](const db::Row& r) {
    const QString valore = r.text(colonna);
    if (valore.isEmpty() || !valore.contains(testo, Qt::CaseInsensitive)) return true;
    RigaPortafoglio c = riga(r, static_cast<int>(out.size()) + 1);
    if (campo == Campo::Titolo && r.text("dataStato").isEmpty())
      c[13] = text::displayFromIso(r.text("datapertura"));
    out.push_back(c);
    return true;
  });
  return out;
}

std::optional<RigaPortafoglio> rigaPortafoglio(qint64 codPort) {
  const auto r = principale().first(QString(kSelect) + "WHERE p.codPort = ?", {codPort});
  if (!r) return std::nullopt;
  return riga(*r, 1);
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
  const QString select =
      "SELECT p.codPort, p.titoloPort, p.datapertura, p.tipoGestione, p.tipologia, s.stato AS lettera "
      "FROM Portafogli p LEFT JOIN StatoPort s ON s.codStato = p.stato WHERE p." + condizione;

  std::vector<db::Row> righe;
  if (ovunque) {
    righe = cn.query(select + " ORDER BY p.titoloPort", parametriStato);
    if (righe.empty()) return esito;
  } else if (!cn.first("SELECT 1 FROM Portafogli p WHERE p." + condizione + " LIMIT 1", parametriStato)) {
    return esito;
  }
  esito.Bancapar = testo;
  esito.txtPortafoglio = testo;

  if (!ovunque) {
    QVariantList parametri = parametriStato;
    parametri << testo.size() << testo;
    righe = cn.query(select + " AND substr(p.titoloPort, 1, ?) = ? COLLATE NOCASE ORDER BY p.titoloPort", parametri);
    if (righe.empty()) {
      esito.esito = RicercaListban::NessunaIniziale;
      return esito;
    }
  }
  const QString cercato = text::trim(testo);
  for (const db::Row& r : righe) {
    const QString titolo = r.text("titoloPort");
    if (ovunque && !titolo.contains(cercato, Qt::CaseInsensitive)) continue;
    RigaListban l;
    l.titolo = text::trim(titolo);
    l.datapertura = text::displayFromIso(r.text("datapertura"));
    l.codPort = r.text("codPort");
    l.stato = text::trim(r.text("lettera"));
    const qint64 gestione = r.integer("tipoGestione");
    l.codGestione = QString::number(gestione);
    l.gestione = gestione == 0 ? "G" : gestione == 1 ? "P" : gestione == 2 ? "T" : "";
    l.codTipologia = r.text("tipologia");
    esito.righe.push_back(l);
  }
  esito.esito = esito.righe.empty() ? RicercaListban::Nessuno : RicercaListban::Trovati;
  return esito;
}

}  // namespace portfolios
