#pragma once
// The additional data of a name: three notes with the identity document, the nine lines of the
// alternative address and nine lines of notes. One shared instance serves both client cards:
// their loads fill it (recagg), the insertion of a new name reads it, and for a stored name
// the full card shows it and it saves itself ("Mem./Rientro"). It reads the full card's
// `code` (the stored name's code) and `inmod_1` ("Inserimento" selected). Closing it discards
// what it holds.
#include <QDialog>

#include "clients/DatiAggiuntivi.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace clients {

class Aggiunt : public QDialog {
  Q_OBJECT
 public:
  explicit Aggiunt(QWidget* parent = nullptr);

  DatiAggiuntivi dati() const;
  // Shows what is stored for a name (the document only when `documento`); a kind without a
  // row, and an address line stored blank, leave their boxes as they are.
  void mostra(const DatiAggiuntiviSalvati& d, bool documento);
  // Empties the three notes and the heading's `nume`, and the eighteen lines with `righe`.
  void svuota(bool righe);

 public slots:
  void Form_Activate();
  void SSCommand1_Click();  // "Mem./Rientro"
  void crealti_Click();     // "Crea ind. alt."
  void SSCommand2_Click();  // "Annulla"
  void chkDataEmissione_Click();
  void chkDataScadenza_Click();
  void mettind();

 private:
  QLabel* nume_;
  QLabel* nunome_;
  QLineEdit *agg_, *co_, *note_, *txtAutoritaEmittente_, *txtCittaEmissione_;
  QCheckBox *chkDataEmissione_, *chkDataScadenza_;
  QDateEdit *dtpDataEmissione_, *dtpDataScadenza_;
  QLineEdit* riga_[9];
  QLineEdit* nome_[9];
  QPushButton *SSCommand1_, *crealti_, *SSCommand2_;
};

}  // namespace clients
