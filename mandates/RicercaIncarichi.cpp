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
enum Colonna {
  kKey, kCodice, kTitolo, kCodOggetto, kNote, kTipo, kApertura, kConsulente, kMin, kMax, kStato, kDataStato,
  kCodOggetto2, kDescrTipo = kCodOggetto2 + 7, kNomeConsulente, kDescrStato, kDescrOggetto1
};

QString testo(const db::Row& r, int colonna) {
  const QVariant v = r.value(colonna);
  return v.isNull() ? QString() : v.toString();
}
QString codice(const db::Row& r, int colonna) {
  const QVariant v = r.value(colonna);
  return v.isNull() ? QStringLiteral("0") : v.toString();
}

QStringList riga(const db::Row& r, int n) {
  QStringList c;
  c.reserve(kColonneIncarichi);
  std::array<QString, 8> oggetti;
  for (int i = 0; i < 8; ++i) oggetti[i] = text::trim(testo(r, kDescrOggetto1 + i));
  const QString note = testo(r, kNote);
  const qint64 consulente = r.value(kConsulente).toLongLong();
  const QString apertura = text::displayFromIso(testo(r, kApertura));
  const QString dataStato = testo(r, kDataStato);
  c << QString::number(n) << testo(r, kKey) << testo(r, kCodice) << testo(r, kTitolo) << sintesiOggetti(oggetti)
    << codice(r, kCodOggetto) << (text::trim(note).isEmpty() ? QString() : QStringLiteral("*")) << note
    << text::trim(testo(r, kDescrTipo)) << codice(r, kTipo) << apertura
    << (consulente == 0 ? QStringLiteral("Nessuna scelta") : text::trim(testo(r, kNomeConsulente)))
    << codice(r, kMin) << codice(r, kMax) << text::trim(testo(r, kDescrStato))
    << (dataStato.isEmpty() ? apertura : text::displayFromIso(dataStato)) << codice(r, kConsulente)
    << codice(r, kStato);
  for (int i = 0; i < 7; ++i) c << codice(r, kCodOggetto2 + i);
  return c;
}

}  // namespace

std::vector<QStringList> cercaIncarichi(ModoRicerca modo, const QString& testoCercato, std::optional<qint64> stato,
                                        std::optional<qint64> chiave) {
  const QString cercato = text::trim(testoCercato);
  QVariantList parametri;
  QString sql = QString(kSelect) + "WHERE 1 = 1";
  const bool conStato = modo == ModoRicerca::InizioTitolo || modo == ModoRicerca::Titolo || modo == ModoRicerca::Oggetto;
  if (conStato && stato) {
    sql += " AND i.codStato = ?";
    parametri << *stato;
  }
  int contiene = -1;  // the column checked again on every row found
  switch (modo) {
    case ModoRicerca::InizioTitolo:
      if (!cercato.isEmpty()) {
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
      contiene = kTitolo;
      break;
    case ModoRicerca::Oggetto:
      sql += db::containsCondition("i.noteOggetto", cercato, parametri);
      contiene = kNote;
      break;
    case ModoRicerca::Chiave:
      if (!chiave) return {};
      sql += " AND i.key = ?";
      parametri << *chiave;
      break;
  }
  std::vector<QStringList> out;
  db::Connection(shell::cnDbBrixo).forEach(sql + " ORDER BY i.Titolo, i.key", parametri, [&](const db::Row& r) {
    if (contiene >= 0 && !db::containsText(testo(r, contiene), cercato)) return true;
    out.push_back(riga(r, static_cast<int>(out.size()) + 1));
    return true;
  });
  return out;
}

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

}  // namespace mandates
