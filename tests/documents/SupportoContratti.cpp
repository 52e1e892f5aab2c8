/*
 * Extends the document office with mandates and the contract documents filed for them, and drives
 * the ContrattiCheck window. Rows go in through the sample builders or plain SQL, and stato() and
 * codice() read them back from the database, so a test sees what was really stored.
 */
#include "tests/documents/SupportoContratti.h"

#include <gtest/gtest.h>

#include <QProcess>

#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "tests/support/Widgets.h"

namespace documentstest {

// The Ufficio base is built first and opens the database, then ana and inc, so the builders can
// already write here.
UfficioContratti::UfficioContratti() {
  ana.professione({1, "Impiegato", "Sig.", "N", 10});
  ana.classificazione(1, "Cliente al dettaglio");
}

void UfficioContratti::incarico(qint64 key, int stato, const QString& codice, const QString& titolo) {
  sample::Incarico i;
  i.key = key;
  i.codice = codice;
  i.titolo = titolo;
  i.codStato = stato;
  inc.incarico(i);
}

void UfficioContratti::contratto(qint64 keyIncarico, qint64 modello, int numero, const QString& blocco,
                                 const QString& exten) {
  const QString cnom = "I" + text::zeroPad(keyIncarico, 5);
  documento(cnom, numero, "2024-01-10", "Modello " + QString::number(modello), exten, true, blocco);
  // documento() fills neither key, so the row just inserted is found again by owner and number and
  // tied to its mandate and model.
  cn().exec("UPDATE Documenti SET keyIncarico = ?, keyDocContratto = ? WHERE cnom = ? AND prodoc = ?",
            {keyIncarico, modello, cnom, text::zeroPad(numero, 5)});
}

void UfficioContratti::completo(qint64 keyIncarico) {
  for (int m = 1; m <= 10; ++m) contratto(keyIncarico, m, m);
}

int UfficioContratti::stato(qint64 keyIncarico) const {
  return cn().scalar("SELECT codStato FROM Incarichi WHERE key = ?", {keyIncarico}).toInt();
}

QString UfficioContratti::codice(qint64 keyIncarico) const {
  return cn().scalar("SELECT codice FROM Incarichi WHERE key = ?", {keyIncarico}).toString();
}

QWidget* contratti(qint64 keyIncarico, const QString& codice, const QString& titolo) {
  QWidget* f = forms::load("ContrattiCheck");
  forms::setControlText(f, "txtkeyInca", QString::number(keyIncarico));
  forms::setControlText(f, "fraTipoDoc", "Incarico: " + codice + "  \"" + titolo + "\"");
  forms::setControlText(f, "txtDataApertura", "02/05/2019");
  return forms::show("ContrattiCheck");
}

void scegliModello(QWidget* f, qint64 modello) {
  grid::FlexGrid* g = griglia(f, "flxDocumento");
  // Row 0 is the heading. Column 2 holds the model's key, compared as text; a model that is not in
  // the list at this moment fails the test without stopping it.
  for (int r = 1; r < g->Rows(); ++r)
    if (g->TextMatrix(r, 2) == QString::number(modello)) {
      testsupport::clickCell(g, r, 4);
      return;
    }
  ADD_FAILURE() << "model " << modello << " not listed";
}

QString testoPdf(const QString& percorso) {
  QProcess p;
  p.start("pdftotext", {"-layout", percorso, "-"});
  // Waits at most 30 seconds; if pdftotext cannot be started the result is an empty text, not an
  // error.
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace documentstest
