#pragma once
// The copy of a portfolio: a new portfolio in state 3 ("Copia/Simulazione") with the source's
// header, holders, portfolio values, cash movements, product movements, savings plans and
// repurchase agreements. Activities, appointments, notes, documents and asset-allocation
// proposals stay with the source, and copied movements lose their link to a proposal.
//
// The copy is one transaction: the new code (the highest plus one) is read inside it, every
// row is written, and a failure leaves nothing of the copy. Rows are copied in ascending
// source key, so that movements of one day keep their order. A copied plan or agreement takes
// the key of its own insert, and the copied movements that named the source's plan or
// agreement name the copy's; the copied agreement's purchase and repayment rows are the
// copied movement rows. Running units and values are rounded to 4 decimals, halves to even:
//
//   Portafogli 57 is the highest code; copiaPortafoglio(12, "Rossi Copia")
//     -> {Copiato, 58}: portfolio 58, state 3, flagCopia 12
//   a movement with valoreDopoOp 0.03125 -> 0.0312 in the copy, 0.09375 -> 0.0938
#include <QString>

namespace portfolios {

struct EsitoCopia {
  enum Esito {
    Copiato,
    TitoloVuoto,       // "Titolo obbligatorio"
    TitoloEsistente,   // another portfolio has the title: nothing written
    SorgenteMancante,  // the source has no row (deleted meanwhile): nothing written
  };
  Esito esito = Copiato;
  qint64 codPort = 0;  // the copy's code
};

// Copies portfolio `sorgente` under `titolo` (stored as typed). The title checks run first;
// throws db::Error when a write fails (nothing of the copy is left).
EsitoCopia copiaPortafoglio(qint64 sorgente, const QString& titolo);

}  // namespace portfolios
