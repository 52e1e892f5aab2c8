/*
 * Turns filled staging tables into a print preview and proposes a file name for its PDF. stampa
 * runs the caller's fill, puts the report name and captions into the shared state and calls
 * mostraViewer; preparaReport finds the name in the table, loads the report file, reads its data
 * and lays out the document. Name and captions travel through state(), not as arguments of
 * mostraViewer, so they must be set before it is called. Failures travel as exceptions, and stampa
 * turns the database and report ones into a number and a text for segnalaErroreStampa.
 */
#include "shell/Preview.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

#include "platform/db/Db.h"
#include "platform/files/Files.h"
#include "platform/forms/Forms.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/Cartelle.h"
#include "shell/Databases.h"
#include "shell/Oggi.h"
#include "shell/Program.h"
#include "shell/State.h"

namespace shell {

// Several reports can share one staging table: "MovProd" and "MovProdONERI" both use movprod with
// different report files.
const std::vector<VoceReport>& tabellaReport() {
  static const std::vector<VoceReport> t = {
      {"schedaNome", "schedaNome.rpt", "schedaCliente"},
      {"Ricporta", "cryRicporta.rpt", "ricporta"},
      {"RicportaTipoCLI", "cryRicportaTipoUtente.rpt", "ricporta"},
      {"RicportaCategoria", "cryRicportaCategoria.rpt", "ricporta"},
      {"RicportaTipologia", "cryRicportaTipologia.rpt", "ricporta"},
      {"RicportaLegenda", "cryRicportaLegenda.rpt", "ricPortaLegenda"},
      {"graficoRicPortaTipologia", "cryGraficoRicPortaTipologia.rpt", "graficoRicportaTipologia"},
      {"graficoAssetClass", "cryGraficoTipoUtente.rpt", "graficoRicPortaTipoUtente"},
      {"graficoMacro", "cryGraficoMacro.rpt", "graficoMACROAssetClass"},
      {"graficoRicPortaCategoria", "cryGraficoTipoCategoria.rpt", "graficoRicportaCategoria"},
      {"portXNome", "cryPortXNome.rpt", "portXNome"},
      {"portXNomePeriodi", "cryPortXNomePeriodi.rpt", "portXNomePeriodi"},
      {"DeptitoPeriodi", "cryDeptitoREGPeriodo.rpt", "depTitoREGPeriodi"},
      {"REGAuto", "cryREGAuto.rpt", "REGAuto"},
      {"REGAutoPeriodi", "cryREGAutoPeriodi.rpt", "REGAutoPeriodo"},
      {"Profili", "cryProfili.rpt", "Profili"},
      {"variazioniPeriodi", "cryVariazioni.rpt", "stampaVariazionePeriodi"},
      {"anaProdTipoUte", "cryAnaProdTipoUtente.rpt", "analisiProd"},
      {"StampaAsset", "cryAsset.rpt", "stampaAsset"},
      {"Deptito", "cryDeptito.rpt", "regPortafoglio"},
      {"MovBan", "cryMovban.rpt", "movban"},
      {"Rendieffe", "cryRendieffe.rpt", "rendieffe"},
      {"RendieffeTLX", "cryRendieffeTLX.rpt", "rendieffe"},
      {"MovProd", "cryMovProd.rpt", "movprod"},
      {"MovProdONERI", "cryMovProdOneri.rpt", "movprod"},
      {"dividendiElabora", "cryDivAuto.rpt", "dividendiElabora"},
      {"verificaCalcolaTLX", "cryVerificaCalcolaTLX.rpt", "verificaCalcolaTLX"},
      {"anaListePersonaliTLX", "cryAnaListePersonaliTLX.rpt", "anaListePersonaliTLX"},
      // The client lists: the address labels and the phone book.
      {"Rptetiche", "Rptetiche.rpt", "etiche"},
      {"Car08n", "Car08n.rpt", "stagruppo"},
      // The prints of the monetary window; the revaluation print shows its header only.
      {"Rptinte", "Rptinte.rpt", "Pranou"},
      {"Rptriva", "Rptriva.rpt", "Pranou"},
  };
  return t;
}

// The pointer stays valid for the whole run, because it points into the static table, which is
// never changed.
const VoceReport* cercaReport(const QString& nome) {
  for (const VoceReport& v : tabellaReport())
    if (nome.compare(QString::fromLatin1(v.nome), Qt::CaseInsensitive) == 0) return &v;
  return nullptr;
}

std::shared_ptr<report::Document> preparaReport(const QString& nome, QString* file) {
  const VoceReport* voce = cercaReport(nome);
  if (!voce) return nullptr;
  const QString folder = percorsoCartella(Cartella::ReportBrixo);
  const QString path = files::inFolder(folder, QString::fromLatin1(voce->file));
  // Set before the definition is loaded, so the caller has the path even when loading throws; an
  // unknown name leaves *file untouched.
  if (file) *file = path;
  report::Definition def = report::loadDefinition(path);
  report::setCaptions(def, state().didascalieReport);

  // The report reads the staging tables of the report database of the program folder.
  const QString rapporti = programFile("rapp2000.mdb");
  // A connection that is already open is reused and left open. Otherwise a read-only one is opened
  // under its own name and closed again on success and on failure.
  const bool shared = db::isOpen(cnRapp2000);
  const QString own = "cnViewer";
  db::OpenOptions soloLettura;
  soloLettura.readOnly = true;
  report::Data data;
  try {
    const db::Connection cn = shared ? db::get(cnRapp2000) : db::open(own, rapporti, soloLettura);
    data = report::readData(def, cn);
  } catch (const db::Error& e) {
    if (!shared) db::close(own);
    // Translated so that callers see one error type for the report; stampa then returns it with
    // number 0.
    throw report::Error(e.description());
  } catch (...) {
    if (!shared) db::close(own);
    throw;
  }
  if (!shared) db::close(own);
  // The layout works on the data already read, so the connection is no longer needed here.
  return std::make_shared<report::Document>(report::layout(def, data));
}

QString pdfProposto(const QString& titolo, const QString& fileReport) {
  QString nome;
  // A title of blanks only counts as missing, and "cryMovProd.rpt" then gives "cryMovProd".
  // Characters outside the accepted set become blanks, which simplified() trims and collapses:
  // "A/B: C" ends as "A B C".
  for (const QChar c : text::trim(titolo).isEmpty() ? QFileInfo(fileReport).completeBaseName() : titolo)
    nome += c.isLetterOrNumber() || QStringLiteral(" -_',.()&").contains(c) ? c : QChar(' ');
  nome = nome.simplified();
  while (nome.startsWith('.')) nome.remove(0, 1);  // no hidden file
  // A title such as "///" or "..." has nothing left at this point.
  if (nome.isEmpty()) nome = QStringLiteral("Stampa");
  QString cartella = percorsoCartella(Cartella::Documenti);
  if (!QFileInfo(cartella).isDir()) cartella = sediProgramma().dati;
  return QDir(cartella).filePath(nome + " " + oggi().toString(Qt::ISODate) + ".pdf");
}

void mostraViewer(bool modale) {
  ui::HourglassGuard clessidra;
  // An open preview is reloaded in place. If that fails it is unloaded, so it does not stay on
  // screen with a report that could not be loaded.
  if (QWidget* open = forms::loaded("Viewer")) {
    try {
      forms::call(open, "caricaReport");
    } catch (...) {
      forms::unload("Viewer");
      throw;
    }
    if (modale) forms::hide("Viewer");  // modality takes effect when it is shown again
  }
  if (modale) {
    // The load (and its failure) comes first, then the wait for the window to close.
    if (!forms::load("Viewer")) return;
    // The guard lives until this function returns, which is after the modal window closes, so the
    // pointer is reset by hand before the wait.
    ui::setHourglass(false);
    forms::showModal("Viewer");
  } else {
    forms::show("Viewer");
  }
}

void svuotaStagruppo() { db::Connection(cnRapp2000).exec("DELETE FROM stagruppo"); }

void rimuoviCartellaRPT() {
  const QDir program(state().percorsoProgramma);
  // Names are compared ignoring case, so "rpt" and "RPT" both go where the file system lets them
  // exist side by side. The first folder that cannot be removed stops the loop.
  for (const QString& entry : program.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    if (entry.compare("RPT", Qt::CaseInsensitive) != 0) continue;
    if (!QDir(program.filePath(entry)).removeRecursively())
      throw std::runtime_error(QString("Impossibile rimuovere la cartella %1").arg(program.filePath(entry)).toStdString());
  }
}

std::optional<std::pair<int, QString>> stampa(const QString& nome, const std::function<void()>& riempi,
                                              bool modale, const QMap<QString, QString>& didascalie) {
  try {
    // The fill comes first: if it throws, the state keeps the previous name and captions and no
    // preview opens.
    riempi();
    state().nomeReport = nome;
    // Replaced on each print, so an empty map clears the captions of the print before.
    state().didascalieReport = didascalie;
    mostraViewer(modale);
  } catch (const db::Error& e) {
    return std::make_pair(e.number(), e.description());
  } catch (const report::Error& e) {
    // The 0 marks a failure of the report itself, as against the number of a database error.
    return std::make_pair(0, e.description());
  }
  return std::nullopt;
}

void segnalaErroreStampa(const std::optional<std::pair<int, QString>>& errore) {
  // A report failure shows the fixed message and, on the next line, "0- " followed by its
  // description.
  if (errore) ui::msgBox(QString(erroreStampa) + "\r\n" + QString::number(errore->first) + "- " + errore->second);
}

void stampaConErrore(const QString& nomeReport, const std::function<void()>& riempi, bool modale,
                     const QMap<QString, QString>& didascalie) {
  segnalaErroreStampa(stampa(nomeReport, riempi, modale, didascalie));
}

}  // namespace shell
