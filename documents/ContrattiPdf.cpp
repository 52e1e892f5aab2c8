/*
 * Turns a contract model and a mandate into a PDF. The model's key picks an entry of kModelli,
 * which gives the staging table, the report and the file prefix. The text functions read holders
 * and mandate from the main database, preparaDatiContratto writes their results as the staging
 * table's one row in the report database, and produceContractPdf then builds the report from
 * there. That order matters: the report is built on a separate connection and needs the row
 * committed. The staging row is shared by all mandates, so it holds only the latest production of
 * its model.
 */
#include "documents/ContrattiPdf.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include "mandates/Lettori.h"
#include "platform/db/Db.h"
#include "platform/files/Files.h"
#include "platform/report/Report.h"
#include "platform/text/Text.h"
#include "shell/Cartelle.h"
#include "shell/Databases.h"
#include "shell/Parametri.h"
#include "shell/State.h"

namespace documents {
namespace {

db::Connection principale() { return db::Connection(shell::cnDbBrixo); }

// The keys are also the cases of the switch in preparaDatiContratto, so a renumbering must change
// both. An empty table name means that nothing is staged.
const ModelloPdf kModelli[] = {
    {1, "contrattoPre1", "cryPre1.rpt", "~tmpPre1"},
    {2, "contrattoPre2", "cryPre2.rpt", "~tmpPre2"},
    {3, "contrattoPre3", "cryPre3.rpt", "~tmpPre3"},
    {4, "contrattoPre4", "cryPre4.rpt", "~tmpPre4"},
    {5, "contrattoRicevutaPre", "cryRicevuta.rpt", "~tmpRic"},
    {6, "contrattoClassfClienti", "cryClassificazioneClientela.rpt", "~tmpClassCli"},
    {7, "contratto", "cryContratto.rpt", "~tmpContratto"},
    {8, "contrattoAllegatoA", "cryContrAllA.rpt", "~tmpContrAllA"},
    {9, "contrattoAllegatoB", "cryContrAllB.rpt", "~tmpContrAllB"},
    {10, "", "cryContrAllC.rpt", "~tmpContrAllC"},
};

// `oltre` is appended to the SQL as it stands, so it must start with a space and be text written
// in the code, never a value.
std::vector<db::Row> intestatari(qint64 keyIncarico, const QString& oltre) {
  return principale().query("SELECT * FROM IncarichiNomi WHERE keyIncarico = ?" + oltre, {keyIncarico});
}

// A holder whose name record is missing becomes an empty Nominativo, so the texts keep their
// separators and line breaks around empty pieces.
mandates::Nominativo nominativo(qint64 cnom) { return mandates::leggiNominativo(cnom).value_or(mandates::Nominativo{}); }

}  // namespace

// The pointer refers to the static table: it stays valid for the whole run and is not the caller's
// to free.
const ModelloPdf* modelloPdf(qint64 key) {
  for (const ModelloPdf& m : kModelli)
    if (m.key == key) return &m;
  return nullptr;
}

QString elencoIntestatari(qint64 keyIncarico) {
  QString s;
  for (const db::Row& r : intestatari(keyIncarico, " ORDER BY rowid")) {
    const mandates::Nominativo n = nominativo(r.integer("keyNome"));
    s += "- " + n.cog + " " + n.nom + ", " + n.codfis + "\n";
  }
  return s;
}

Destinatario destinatarioCliente(qint64 keyIncarico) {
  // If several holders have qualification 1, the one with the lowest rowid is the addressee.
  const auto righe = intestatari(keyIncarico, " AND codQualifica = 1 ORDER BY rowid LIMIT 1");
  if (righe.empty()) return {};
  const mandates::Nominativo n = nominativo(righe.front().integer("keyNome"));
  // The QString around the choice is needed: two plain C strings cannot be joined with +.
  return {QString(n.sesso == "M" ? "Egr. Sig." : "Egr. Sig.ra") + "\n" + n.cog + " " + n.nom + "\n" + n.indi + "\n" +
              n.cap + " - " + n.citta,
          n.descrTipoClass};
}

TestiContratto testiContratto(qint64 keyIncarico) {
  TestiContratto t;
  QString nomi;
  const auto righe = intestatari(keyIncarico, " ORDER BY codQualifica ASC, rowid");
  for (const db::Row& r : righe) {
    const mandates::Nominativo n = nominativo(r.integer("keyNome"));
    t.intestatari += QString(r.integer("codQualifica") == 1 ? "Cliente intestatario:" : "Cliente Cointestatario:") +
                     "\n" + n.cog + " " + n.nom + "\n" + n.indi + " " + n.cap + " " + n.citta + " " + n.prov + "\n" +
                     n.codfis + (n.sesso == "M" ? " Nato il " : " Nata il ") + n.dana + "\n" + n.descrProf + " " +
                     n.email + "\n\n";
    // Each name brings its own ", ", the last one included. The closing text starts with a space,
    // so two spaces stand before the bracket.
    nomi += n.cog + " " + n.nom + ", ";
  }
  // The singular is used for exactly one holder; a mandate without holders gets the plural with no
  // names.
  t.cliente = QString(righe.size() == 1 ? "Con la presente il sottoscritto " : "Con la presente i sottoscritti ") +
              nomi + " (di seguito \"il Cliente\")";
  return t;
}

// Index i from 2 to 8 matches column codOggetto<i>, while index 1 is the column without a number.
// The array starts zeroed, which is the result when the mandate is missing.
std::array<int, 9> leggiTipoOggettiIncarico(qint64 keyIncarico) {
  std::array<int, 9> v{};
  const auto r = principale().first("SELECT * FROM Incarichi WHERE key = ?", {keyIncarico});
  if (!r) return v;
  v[0] = static_cast<int>(r->integer("tipoIncarico"));
  v[1] = static_cast<int>(r->integer("codOggetto"));
  for (int i = 2; i <= 8; ++i) v[i] = static_cast<int>(r->integer("codOggetto" + QString::number(i)));
  return v;
}

void preparaDatiContratto(qint64 keyModello, qint64 keyIncarico) {
  const ModelloPdf* m = modelloPdf(keyModello);
  // `*m->tabella` is the first character of the name, so an empty name reads as false and the
  // model is left without staging.
  if (!m || !*m->tabella) return;
  const shell::RigheStampa righe = shell::righeStampa();
  // The nine print lines are taken by position: 0 to 2 header, 3 to 6 advisor, 7 and 8 footer.
  // Keys without a case below (1 to 4 and 9) store only these and the logo.
  QVariantMap riga{{"intestaRiga1", righe[0]},   {"intestaRiga2", righe[1]},   {"intestaRiga3", righe[2]},
                   {"datiConsuRiga1", righe[3]}, {"datiConsuRiga2", righe[4]}, {"datiConsuRiga3", righe[5]},
                   {"datiConsuRiga4", righe[6]}, {"piedeRiga1", righe[7]},     {"piedeRiga2", righe[8]},
                   {"pathLogo", shell::state().percorsoLogo}};
  // The texts are read before the staging transaction begins.
  switch (keyModello) {
    case 5:
      riga["intestatari"] = elencoIntestatari(keyIncarico);
      break;
    case 6: {
      const Destinatario d = destinatarioCliente(keyIncarico);
      riga["intestatario"] = d.intestatario;
      riga["qualificaAssegnata"] = d.qualificaAssegnata;
      break;
    }
    case 7: {
      const TestiContratto t = testiContratto(keyIncarico);
      riga["cliente"] = t.cliente;
      riga["intestatari"] = t.intestatari;
      break;
    }
    case 8: {
      const auto v = leggiTipoOggettiIncarico(keyIncarico);
      riga["tipoIncarico"] = v[0];
      riga["codoggetto"] = v[1];
      for (int i = 2; i <= 8; ++i) riga["codoggetto" + QString::number(i)] = v[i];
      break;
    }
    default:
      break;
  }
  db::Connection cn(shell::cnRapp2000);
  db::Transaction tx(cn);
  // A table name cannot be a bound value, so it is joined in; it comes from kModelli and never
  // from input. Emptying and inserting share the transaction, so a failed insert leaves the
  // previous row in place.
  cn.exec(QString("DELETE FROM ") + m->tabella);
  cn.insert(m->tabella, riga);
  tx.commit();
}

// Database and report errors become a message in the outcome; other exceptions pass through to the
// caller.
EsitoPdf produceContractPdf(qint64 keyModello, qint64 keyIncarico) {
  const ModelloPdf* m = modelloPdf(keyModello);
  if (!m) return {{}, "Report non disponibile", true};
  const auto errore = [](const QString& numero, const QString& descrizione) {
    return EsitoPdf{{}, "Errore num. " + numero + " " + descrizione + " in creazione PDF", false};
  };
  try {
    preparaDatiContratto(keyModello, keyIncarico);
    const QString cartellaReport = shell::percorsoCartella(shell::Cartella::ReportDq);
    const report::Document doc =
        report::build(files::inFolder(cartellaReport, QString::fromLatin1(m->report)), db::Connection(shell::cnRapp2000));
    const QString temp = shell::percorsoCartella(shell::Cartella::Temp);
    if (!files::makePrivateFolder(temp)) return errore("76", "Impossibile creare la cartella " + temp);
    QTemporaryFile file(QDir(temp).filePath(QString::fromLatin1(m->pdf) + "-XXXXXX.pdf"));
    // The file must outlive this object, because its path is handed to the caller, who removes it.
    file.setAutoRemove(false);
    if (!file.open()) return errore("75", "Impossibile creare il file in " + temp);
    // The X's of the template are replaced on opening, so the real name is known only now. The
    // file is then closed so that writePdf can open it by path.
    const QString percorso = file.fileName();
    file.close();
    QString motivo;
    if (!report::writePdf(doc, percorso, &motivo)) {
      // With automatic removal off, a partial PDF would otherwise stay in Temp.
      QFile::remove(percorso);
      return errore("75", motivo);
    }
    // Set after the writing, so the file ends with these rights even if the writer replaced it.
    QFile::setPermissions(percorso, QFile::ReadOwner | QFile::WriteOwner);
    return {percorso, {}, false};
  } catch (const db::Error& e) {
    return errore(QString::number(e.number()), e.description());
  } catch (const report::Error& e) {
    return errore("5", e.description());
  }
}

}  // namespace documents
