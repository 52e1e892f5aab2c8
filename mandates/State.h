#pragma once
// The shared variables of the mandates, which the mandate routines fill and the forms of many
// subsystems read right after the call:
//   - the current mandate (leggiIncarico), which the mandate pickers also set and the
//     portfolio, appointment, activity and document forms read;
//   - the results of the mandatory contract-documents check, of the reader of one document
//     model and of the decoding of a document's owner code;
//   - the record of the last name read (leggiNominativo) and the counters of a name's
//     mandates and portfolios;
//   - the row of a names grid that receives a name being added.
// resetState() gives each test a clean start.
#include <QString>
#include <vector>

namespace mandates {

// One mandatory contract-document model and what the mandate has filed with it.
struct DocObbligatorio {
  qint64 key = 0;        // ContrattoDoc.key
  qint64 depositati = 0;  // Documenti rows of the mandate filed with this model
  QString descrizione;   // ContrattoDoc.Descrizione as stored
};

struct MandatesState {
  // The current mandate.
  qint64 keyIncaricoCorrente = 0;  // 0: none
  QString codiceIncaricoCorrente;  // "yyyy-nnnn"; "" for none or a code not assigned yet
  QString titoloIncaricoCorrente;
  qint64 codOggettoIncaricoCorrente = 0;
  QString noteOggettoIncaricoCorrente;
  qint64 tipoIncaricoCorrente = 0;
  QString dataAperturaIncaricoCorrente;  // dd/mm/yyyy
  qint64 codStatoIncaricoCorrente = 0;
  QString dataStatoIncaricoCorrente;  // dd/mm/yyyy; "" without a state date
  qint64 codConsulenteIncaricoCorrente = 0;
  qint64 incontriAnnoMinIncaricoCorrente = 0;
  qint64 incontriAnnoMaxIncaricoCorrente = 0;
  qint64 numIncarichiNominativo = 0;

  // The mandatory contract documents of the last mandate checked.
  std::vector<DocObbligatorio> docObbligatori;
  int numDocObbligatori = 0;
  int docObbligatoriCompilati = 0;
  qint64 ultimoDocObbligatorio = 0;
  bool docObbligatoriCompleti = false;

  // The last contract-document model read.
  qint64 keyModelloContratto = 0;
  qint64 sequeModelloContratto = 0;
  int tipoDocModelloContratto = 0;
  QString descrModelloContratto;
  int univocoModelloContratto = 0;
  QString pathModelloContratto;

  // The owner of the last document code decoded (the mandate's part is keyIncaricoCorrente).
  qint64 keyNomeDocumento = 0;
  qint64 keyPortDocumento = 0;
  qint64 keyTipoDocumento = 0;

  // The last name read, as stored (not trimmed).
  qint64 cnomNominativo = 0;
  QString nomNominativo, cogNominativo, sessoNominativo, indiNominativo, capNominativo, cittaNominativo;
  QString codfisNominativo, ivaNominativo, danaNominativo;  // danaNominativo dd/mm/yyyy
  qint64 tipoClassNominativo = 0;
  QString descrTipoClassNominativo, provNominativo, telNominativo, cellulareNominativo, faxNominativo;
  QString profNominativo = "0";
  QString descrProfNominativo, emailNominativo;
  qint64 numPortafogliNominativo = 0;

  int rigaNuovoNome = 0;
};

MandatesState& state();
void resetState();

}  // namespace mandates
