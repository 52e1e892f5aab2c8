#include "mandates/Incarichi.h"

#include <algorithm>

#include "mandates/State.h"
#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"

namespace mandates {
namespace {

db::Connection principale() { return db::Connection(shell::cnDbBrixo); }

const char* const kColonneOggetti[8] = {"codOggetto",  "codOggetto2", "codOggetto3", "codOggetto4",
                                        "codOggetto5", "codOggetto6", "codOggetto7", "codOggetto8"};

}  // namespace

std::optional<Incarico> leggiIncarico(qint64 key) {
  MandatesState& s = state();
  s.keyIncaricoCorrente = 0;
  for (QString* t : {&s.codiceIncaricoCorrente, &s.titoloIncaricoCorrente, &s.noteOggettoIncaricoCorrente,
                     &s.dataAperturaIncaricoCorrente, &s.dataStatoIncaricoCorrente})
    t->clear();
  for (qint64* n : {&s.codOggettoIncaricoCorrente, &s.tipoIncaricoCorrente, &s.codStatoIncaricoCorrente,
                    &s.codConsulenteIncaricoCorrente, &s.incontriAnnoMinIncaricoCorrente,
                    &s.incontriAnnoMaxIncaricoCorrente})
    *n = 0;
  const auto r = principale().first("SELECT * FROM Incarichi WHERE key = ?", {key});
  if (!r) return std::nullopt;
  Incarico i;
  i.key = r->integer("key");
  i.codice = text::trim(r->text("codice"));
  i.titolo = text::trim(r->text("Titolo"));
  i.codOggetto = r->integer("codOggetto");
  i.noteOggetto = text::trim(r->text("noteOggetto"));
  i.tipoIncarico = r->integer("tipoIncarico");
  i.dataApertura = text::displayFromIso(r->text("dataApertura"));
  i.codStato = r->integer("codStato");
  i.dataStato = text::displayFromIso(r->text("dataStato"));
  i.codConsulente = r->integer("codConsulente");
  i.incontriAnnoMIN = r->integer("incontriAnnoMIN");
  i.incontriAnnoMAX = r->integer("incontriAnnoMAX");

  s.keyIncaricoCorrente = i.key;
  s.codiceIncaricoCorrente = i.codice;
  s.titoloIncaricoCorrente = i.titolo;
  s.codOggettoIncaricoCorrente = i.codOggetto;
  s.noteOggettoIncaricoCorrente = i.noteOggetto;
  s.tipoIncaricoCorrente = i.tipoIncarico;
  s.dataAperturaIncaricoCorrente = i.dataApertura;
  s.codStatoIncaricoCorrente = i.codStato;
  s.dataStatoIncaricoCorrente = i.dataStato;
  s.codConsulenteIncaricoCorrente = i.codConsulente;
  s.incontriAnnoMinIncaricoCorrente = i.incontriAnnoMIN;
  s.incontriAnnoMaxIncaricoCorrente = i.incontriAnnoMAX;
  return i;
}

QString sintesiOggetti(const std::array<QString, 8>& descrizioni) {
  QString out;
  for (const QString& d : descrizioni) {
    if (d.isEmpty()) continue;
    if (!out.isEmpty()) return out + " + altri";
    out = d;
  }
  return out;
}

QString oggettiIncarico(qint64 key) {
  const auto r = principale().first("SELECT * FROM Incarichi WHERE key = ?", {key});
  if (!r) return QString();
  std::array<QString, 8> descrizioni;
  for (int i = 0; i < 8; ++i) {
    const qint64 oggetto = r->integer(kColonneOggetti[i]);
    if (oggetto != 0) descrizioni[i] = shell::descrOggettoIncarico(static_cast<int>(oggetto));
  }
  return sintesiOggetti(descrizioni);
}

std::optional<QString> titoloIncarico(qint64 key) {
  const auto r = principale().first("SELECT Titolo FROM Incarichi WHERE key = ?", {key});
  if (!r) return std::nullopt;
  return r->text("Titolo");
}

qint64 statoIncarico(qint64 key) {
  const auto r = principale().first("SELECT codStato FROM Incarichi WHERE key = ?", {key});
  return r ? r->integer("codStato") : -1;
}

bool portafogliIncarico(qint64 key) {
  return principale().first("SELECT 1 FROM Portafogli WHERE keyIncarico = ? LIMIT 1", {key}).has_value();
}

bool esistonoIncarichiNominativo(qint64 keyNome) {
  return principale().first("SELECT 1 FROM IncarichiNomi WHERE keyNome = ? LIMIT 1", {keyNome}).has_value();
}

qint64 contaIncarichiNominativo(qint64 keyNome) {
  qint64& n = state().numIncarichiNominativo;
  n = 0;
  n = principale().scalar("SELECT count(*) FROM IncarichiNomi WHERE keyNome = ?", {keyNome}).toLongLong();
  return n;
}

std::vector<qint64> nomiIncarico(qint64 keyIncarico) {
  std::vector<qint64> out;
  for (const db::Row& r :
       principale().query("SELECT keyNome FROM IncarichiNomi WHERE keyIncarico = ? ORDER BY keyNome", {keyIncarico}))
    out.push_back(r.integer("keyNome"));
  return out;
}

std::optional<int> numeroCodice(int anno, const QString& codice) {
  const QString prefisso = text::zeroPad(anno, 4) + "-";
  const QString c = text::trim(codice);
  if (!c.startsWith(prefisso)) return std::nullopt;
  const QString cifre = c.mid(prefisso.size());
  if (cifre.isEmpty() || cifre.size() > 4) return std::nullopt;
  int numero = 0;
  for (const QChar ch : cifre) {
    if (ch < u'0' || ch > u'9') return std::nullopt;
    numero = numero * 10 + (ch.unicode() - u'0');
  }
  return numero;
}

QString nuovoCodiceIncarico(const QDate& dataApertura) {
  if (!dataApertura.isValid()) throw db::Error(13, "Tipo non corrispondente");
  const int anno = dataApertura.year();
  const QString prefisso = text::zeroPad(anno, 4);
  int piuAlto = 0;
  for (const db::Row& r : principale().query("SELECT codice FROM Incarichi WHERE substr(codice, 1, 5) = ?",
                                             {prefisso + "-"}))
    piuAlto = std::max(piuAlto, numeroCodice(anno, r.text("codice")).value_or(0));
  if (piuAlto >= 9999)
    throw db::Error(db::err::kFieldTooSmall,
                    "Gli Incarichi del " + prefisso + " hanno già tutti i 9999 codici: nessun codice assegnato.");
  return prefisso + "-" + text::zeroPad(piuAlto + 1, 4);
}

bool codiceIncaricoInUso(const db::Connection& cn, const QString& codice, qint64 escluso) {
  const QString c = text::trim(codice);
  return !c.isEmpty() && cn.first("SELECT 1 FROM Incarichi WHERE codice = ? AND key <> ? LIMIT 1", {c, escluso});
}

int nominativiPortafoglio(qint64 codPort) {
  return static_cast<int>(
      principale().scalar("SELECT COUNT(*) FROM portNom WHERE codPort = ?", {codPort}).toLongLong());
}

}  // namespace mandates
