#include "shell/MenuGenerale.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include "platform/db/Db.h"
#include "platform/files/Files.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/Hooks.h"
#include "shell/Program.h"

namespace shell {

void azzeraVarGlobali() {
  ShellState& s = state();
  for (QString* v : {&s.titoloPortNavigazione, &s.codPortNavigazione, &s.valoreRitorno, &s.codPortScelto,
                     &s.titoloPortScelto, &s.codProdScelto, &s.descrProdScelto, &s.valutaProdScelto, &s.isinProdScelto,
                     &s.codTipoScelto, &s.descrTipoScelto, &s.codGestoreScelto, &s.descrGestoreScelto,
                     &s.codCategoriaScelta, &s.descrCategoriaScelta, &s.codNomeScelto, &s.nomeScelto,
                     &s.codTipoDocScelto, &s.descrTipoDocScelto, &s.codPacScelto, &s.dataRiferimentoPopup,
                     &s.formChiamante, &s.flagMemorizzaPrezzo, &s.consulentePortCorrente, &s.nomeConsulentePortCorrente,
                     &s.descrGestionePortCorrente, &s.descrTipologiaPortCorrente, &s.collegamentiTrovati})
    v->clear();
  s.flagNavigazione = 0;
  s.flagRedditoFisso = 0;
  s.tipoGestionePortCorrente = "0";
  s.codTipologiaPortCorrente = 0;
  for (const auto& azzera : hooks().azzeraVarGlobali)
    if (azzera) azzera();
}

EsitoVersione confrontaVersione(const QString& versioneDb, const QString& versioneProg) {
  const int c = QString::compare(versioneDb, versioneProg, Qt::CaseSensitive);
  if (c == 0) return EsitoVersione::Uguale;
  return c > 0 ? EsitoVersione::DbPiuNuovo : EsitoVersione::DbPrecedente;
}

bool aggiornabile(const QString& versioneDb, const QString& versioneProg) {
  if (QString::compare(versioneProg.left(2), versioneDb.left(2), Qt::CaseSensitive) > 0) return true;
  return text::val(versioneProg.right(1)) == text::val(versioneDb.right(1)) + 1;
}

QString dataDbConSecolo(const QString& dataDb) {
  if (QString::compare(dataDb.right(2), "70") > 0) return dataDb.left(6) + "19" + dataDb.right(2);
  return dataDb;
}

QString dataProgrammaConSecolo(const QString& davers) {
  if (QString::compare(davers.right(2), "70") < 0) return davers.left(6) + "20" + davers.right(2);
  return davers;
}

bool aggconfig(const QString& versi, const QString& daversi) {
  const QString data = daversi.left(6) + daversi.right(2);
  db::Connection cfg(cnDbconfig);
  if (!cfg.first("SELECT * FROM versione WHERE cod = 1")) return false;
  cfg.exec("UPDATE versione SET versione = ?, data = ? WHERE cod = 1", {versi, data});
  return true;
}

void cercaggnew() {
  const QString nuovo = programFile("BrixoAgg.new");
  if (!files::fileExists(nuovo)) return;
  const QString agg = QDir(state().percorsoProgramma).filePath("BrixoAgg");
  if (!files::copyReplacing(nuovo, agg)) return;
  QFile::setPermissions(agg, QFile::permissions(agg) | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
  QFile::remove(nuovo);
}

QStringList vociRiga(const QString& riga) {
  QStringList voci;
  int i = 0;
  const int n = riga.size();
  for (;;) {
    while (i < n && (riga[i] == ' ' || riga[i] == '\t')) ++i;
    QString voce;
    if (i < n && riga[i] == '"') {
      const int chiusa = riga.indexOf('"', i + 1);
      voce = riga.mid(i + 1, chiusa < 0 ? -1 : chiusa - i - 1);
      i = chiusa < 0 ? n : chiusa + 1;
      while (i < n && riga[i] != ',') ++i;  // what follows the closing quote up to the comma
    } else {
      const int virgola = riga.indexOf(',', i);
      voce = riga.mid(i, virgola < 0 ? -1 : virgola - i);
      i = virgola < 0 ? n : virgola;
    }
    voci << voce;
    if (i >= n) break;
    ++i;  // the comma
  }
  return voci;
}

AvvisoAggiornamenti leggiAvviso(const QString& path) {
  AvvisoAggiornamenti a;
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return a;
  QTextStream in(&f);
  while (!in.atEnd()) {
    for (const QString& voce : vociRiga(in.readLine())) {
      if (voce.startsWith("PRBX")) a.rigaProdotti = voce;
      if (voce.startsWith("BX")) {
        a.rigaProgramma = voce;
        a.vociProgramma << voce;
      }
      if (voce.startsWith("PRQN")) a.rigaGiornaliera = voce;
    }
  }
  return a;
}

QDate dataRiga(const QString& riga) {
  const QString anno = text::mid(riga, 5, 2), mese = text::mid(riga, 7, 2), giorno = text::mid(riga, 9, 2);
  for (const QString& parte : {anno, mese, giorno}) {
    if (parte.size() != 2) return QDate();
    for (const QChar c : parte)
      if (!c.isDigit()) return QDate();
  }
  return QDate(2000 + anno.toInt(), mese.toInt(), giorno.toInt());
}

QDate dataRigaLetta(const QString& riga) {
  const QDate d = dataRiga(riga);
  if (!d.isValid()) throw db::Error(13, "Tipo non corrispondente");
  return d;
}

QString voceProgrammaPiuRecente(const AvvisoAggiornamenti& avviso) {
  QString scelta;
  QDate data = text::noDate();
  for (const QString& voce : avviso.vociProgramma) {
    const QDate d = dataRigaLetta(voce);
    if (d > data) {
      scelta = voce;
      data = d;
    }
  }
  return scelta;
}

EsitoAvviso valutaAvviso(const AvvisoAggiornamenti& avviso, const QDate& dataProdotti, const QDate& dataProgramma,
                         bool conGiornalieri) {
  if (avviso.rigaProdotti.isEmpty()) return EsitoAvviso::Fine;
  const QDate prodotti = dataRiga(avviso.rigaProdotti);
  if (!prodotti.isValid()) return EsitoAvviso::Fine;
  // A products date that cannot be read is older than anything the notice names.
  auto precede = [&dataProdotti](const QDate& d) { return !dataProdotti.isValid() || dataProdotti < d; };
  bool offerta = precede(prodotti);
  if (!avviso.rigaProgramma.isEmpty() && dataProgramma < dataRigaLetta(avviso.rigaProgramma)) offerta = true;
  if (conGiornalieri && !avviso.rigaGiornaliera.isEmpty() && precede(dataRigaLetta(avviso.rigaGiornaliera))) offerta = true;
  return offerta ? EsitoAvviso::Offerta : EsitoAvviso::NessunaOfferta;
}

void dataUltimoAggiornamento() {
  ShellState& s = state();
  auto r = db::Connection(cnProdotti).first("SELECT * FROM UltDataAgg");
  s.ultDataAggProdotti = r ? text::displayFromIso(r->text("data")) : QString();
}

QString tempoTrascorso(long oraSecondi, long avvio) {
  long trascorsi = oraSecondi - avvio;
  if (trascorsi < 0) trascorsi += 86400;
  const long secondi = trascorsi % 60;
  const long minuti = (trascorsi / 60) % 60;
  const long ore = trascorsi / 3600;
  return text::zeroPad(ore, 2) + "." + text::zeroPad(minuti, 2) + "." + text::zeroPad(secondi, 2);
}

}  // namespace shell
