#pragma once
// The contract documents produced as PDF: each of the models 1 to 10 has a report in the
// program folder's RPTDQ, fed by one row of its own staging table of the report database
// (model 10 has none: its report reads the database as it is). A production empties the
// model's table and writes its one row (the print header, advisor and footer lines, the logo,
// the model's own texts) in one transaction, then renders the report into a new file of its
// own in the program folder's Temp (owner-only), whose path it returns; the caller files it and
// removes it.
//
//   key 7, mandate 12 with holders Rossi Mario (qualification 1) and Bianchi Anna (2):
//     cliente = "Con la presente i sottoscritti Rossi Mario, Bianchi Anna,  (di seguito \"il Cliente\")"
//
// The texts, each with the mandate key; a missing name leaves its pieces empty:
//   elencoIntestatari   "- Rossi Mario, RSSMRA...\n" per holder, in table order; "" for none
//   destinatarioCliente "Egr. Sig.\nRossi Mario\nVia Roma 1\n00100 - Roma" for the principal
//                       holder ("Egr. Sig.ra" unless the sex is exactly "M"); "" without one
//   testiContratto      the holders' blocks by qualification and the opening sentence
//   leggiTipoOggettiIncarico  the type and the eight object codes; zeros without the row
#include <QString>
#include <array>

namespace documents {

struct ModelloPdf {
  int key;
  const char* tabella;  // "" for model 10
  const char* report;   // in RPTDQ
  const char* pdf;      // the name the PDF's file begins with
};
// The model's entry; nullptr for a key without a report.
const ModelloPdf* modelloPdf(qint64 key);

QString elencoIntestatari(qint64 keyIncarico);
struct Destinatario {
  QString intestatario;        // "" without a principal holder
  QString qualificaAssegnata;  // the principal holder's classification
};
Destinatario destinatarioCliente(qint64 keyIncarico);
struct TestiContratto {
  QString cliente;
  QString intestatari;
};
TestiContratto testiContratto(qint64 keyIncarico);
// tipoIncarico, codOggetto ... codOggetto8.
std::array<int, 9> leggiTipoOggettiIncarico(qint64 keyIncarico);

// Fills the model's staging row (keys 1 to 9; nothing for 10). Throws db::Error.
void preparaDatiContratto(qint64 keyModello, qint64 keyIncarico);

struct EsitoPdf {
  QString percorso;   // the PDF written; "" none
  QString messaggio;  // why none ("Report non disponibile", "Errore num. ... in creazione PDF")
  bool informazione = false;  // the message takes the information icon
};
EsitoPdf produceContractPdf(qint64 keyModello, qint64 keyIncarico);

}  // namespace documents
