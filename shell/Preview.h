#pragma once
// The printing protocol and the print preview.
//
// A printing form:
//   1. empties and refills its staging table of rapp2000.mdb through cnRapp2000, writing
//      state().percorsoLogo into its column pathLogo;
//   2. sets state().nomeReport to a name of the report table below;
//   3. calls mostraViewer(), and reports a failure itself:
//
//   try {
//     ... fill the staging table ...
//     shell::state().nomeReport = "MovProd";
//     shell::mostraViewer();
//   } catch (const std::exception&) {
//     ui::msgBox(shell::erroreStampa);
//   }
//
// The preview opens the report file of the name from the folder RPTBRIXO of the program
// folder over rapp2000.mdb. A preview already open shows the new report.
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/report/Report.h"

namespace shell {

// What most printing forms say when the preview fails.
inline constexpr const char* erroreStampa = "Errore nella generazione della Stampa!";

struct VoceReport {
  const char* nome;     // the value of nomeReport
  const char* file;     // the report file in RPTBRIXO
  const char* tabella;  // the staging table its printing form fills
};

// The reports of the preview, in the order they are tried.
const std::vector<VoceReport>& tabellaReport();
// The row of a report name, ignoring case; nullptr when the name is not in the table.
const VoceReport* cercaReport(const QString& nome);

// The report named `nome` laid out over the staging tables of rapp2000.mdb, its named text
// items captioned from state().didascalieReport; nullptr when the
// name is not in the table. *file receives the report file opened. Throws report::Error when
// the file is missing or unreadable or its tables cannot be read.
std::shared_ptr<report::Document> preparaReport(const QString& nome, QString* file = nullptr);

// The file "Esporta PDF" proposes for a print: in the office's documents folder (Documenti of the
// data folder; the data folder itself while that is missing), named by the print's title and
// the day (shell::oggi()), the file's base name standing in for a print without a title:
//   pdfProposto("Movimenti prodotti", "cryMovProd.rpt") on 14/03/2025
//     -> "<dati>/Documenti/Movimenti prodotti 2025-03-14.pdf"
// A character a file name cannot hold ("/", ":", a control) becomes a blank.
QString pdfProposto(const QString& titolo, const QString& fileReport);

// Shows the preview `Viewer` of state().nomeReport (modally when asked: the profile print
// waits for it to close). A preview already open is loaded again with the new report.
// On failure the preview is left closed, the pointer at its default, and report::Error thrown.
void mostraViewer(bool modale = false);

// Fills the staging tables with `riempi`, then sets nomeReport and shows the preview of `nome`.
// A failure of either comes back as its number (0 for the report's own) and description.
// `modale`: the preview is shown modally and the call returns when it is closed.
// `didascalie`: the captions of the report's named text items (the labels of its header),
// handed over in state().didascalieReport.
std::optional<std::pair<int, QString>> stampa(const QString& nome, const std::function<void()>& riempi,
                                              bool modale = false, const QMap<QString, QString>& didascalie = {});

// A print that failed: erroreStampa, its number, "- " and its description, OK only. Nothing
// when it went well.
void segnalaErroreStampa(const std::optional<std::pair<int, QString>>& errore);

// stampa, then segnalaErroreStampa.
void stampaConErrore(const QString& nomeReport, const std::function<void()>& riempi, bool modale = false,
                     const QMap<QString, QString>& didascalie = {});

// Deletes every row of the staging table stagruppo. A failure reaches the caller (db::Error).
void svuotaStagruppo();

// Removes the obsolete report folder "RPT" of the program folder with its files; nothing when
// there is none. Throws std::runtime_error when it cannot be removed.
void rimuoviCartellaRPT();

}  // namespace shell
