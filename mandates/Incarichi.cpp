#include "mandates/Incarichi.h"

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

std::optional<QString> codiceSuccessivo(int anno, const QString& piuAlto) {
  const QString prefisso = text::zeroPad(anno, 4);
  int numero = 0;
  // The number that the last four characters begin with; none reads 0.
  for (const QChar c : text::right(piuAlto, 4)) {
    if (!c.isDigit() || c.unicode() > 127) break;
    numero = numero * 10 + c.digitValue();
  }
  ++numero;
  if (numero > 9999) return std::nullopt;
  return prefisso + "-" + text::zeroPad(numero, 4);
}

QString nuovoCodiceIncarico(const QDate& dataApertura) {
  if (!dataApertura.isValid()) throw db::Error(13, "Tipo non corrispondente");
  const QString anno = text::zeroPad(dataApertura.year(), 4);
  const auto r = principale().first(
      "SELECT codice FROM Incarichi WHERE substr(codice, 1, 4) = ? ORDER BY codice DESC LIMIT 1", {anno});
  const auto codice = codiceSuccessivo(dataApertura.year(), r ? r->text("codice") : QString());
  if (!codice)
    throw db::Error(db::err::kFieldTooSmall,
                    "Gli Incarichi del " + anno + " hanno già tutti i 9999 codici: nessun codice assegnato.");
  return *codice;
}

int nominativiPortafoglio(qint64 codPort) {
  return static_cast<int>(
      principale().scalar("SELECT COUNT(*) FROM portNom WHERE codPort = ?", {codPort}).toLongLong());
}

}  // namespace mandates
