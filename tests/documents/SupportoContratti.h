#pragma once
// An office for the contract-document tests: the document office (Supporto.h) with the
// delivered contract models (1..5 pre-contract, 6..10 contract, 11 post-contract, 12 identity),
// mandates and their holders, and contract documents filed for them.
#include <QDate>
#include <QString>

#include "app/sample/Anagrafica.h"
#include "app/sample/Incarichi.h"
#include "tests/documents/Supporto.h"

class QWidget;

namespace documentstest {

struct UfficioContratti : Ufficio {
  sample::Anagrafica ana{shell::cnDbBrixo};
  sample::Incarichi inc{shell::cnDbBrixo};
  UfficioContratti();
  // A mandate opened on 2 May 2019 in `stato` with `codice`, without holders.
  void incarico(qint64 key, int stato = 4, const QString& codice = QString(), const QString& titolo = "Gestione");
  // A contract document of model `modello`, number `numero`, its file in the archive.
  void contratto(qint64 keyIncarico, qint64 modello, int numero, const QString& blocco = QString(),
                 const QString& exten = ".pdf");
  // Documents for every mandatory model (1..10), numbers 1..10.
  void completo(qint64 keyIncarico);
  int stato(qint64 keyIncarico) const;
  QString codice(qint64 keyIncarico) const;
};

// ContrattiCheck opened for the mandate as the card opens it (shown, not waited on).
QWidget* contratti(qint64 keyIncarico, const QString& codice = QString(), const QString& titolo = "Gestione");
// A model row of the list picked by its key: the click that selects it.
void scegliModello(QWidget* f, qint64 modello);
// The text of a PDF (pdftotext).
QString testoPdf(const QString& percorso);

}  // namespace documentstest
