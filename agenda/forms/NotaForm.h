#pragma once
// The note of one appointment (`AgendaNote`, column nota of Agenda) or one activity
// (`AttivitaNote`, of Attivita): one window class, the table, the caption and the closing
// refresh given as parameters. The caller writes lblcodKey (the row's key), txtNote (the stored
// note), lbcodinca (the sheet's mandate key) and the caption of fraNote, then shows it.
// "Memorizza Nota" and "Cancella Nota" (after its question) write the note in one transaction and
// close; a row deleted meanwhile writes nothing and closes as usual. Whatever closes it, it then
// refreshes by formChiamante (agenda/Richiami.h).
#include <QDialog>
#include <vector>

#include "agenda/Appuntamenti.h"
#include "agenda/Richiami.h"

class QGroupBox;
class QLabel;
class QPlainTextEdit;

namespace agenda {

struct TipoNota {
  QString nome;                 // "AgendaNote", "AttivitaNote"
  TabellaNote tabella;
  QString titolo;               // "Note Appuntamento", "Note Attività"
  QString tipMemorizza;         // tooltip of "Memorizza Nota"
  const std::vector<Richiamo>* richiami;
};
const TipoNota& notaAppuntamento();
const TipoNota& notaAttivita();

class NotaForm : public QDialog {
  Q_OBJECT
 public:
  explicit NotaForm(const TipoNota& tipo, QWidget* parent = nullptr);

 public slots:
  void SSC_MemorizzaNota_Click();
  void SSC_CancNota_Click();
  void SSC_Ricerca_Click();

 protected:
  void done(int r) override;

 private:
  const TipoNota& tipo_;
  QLabel *lblcodKey_, *lbcodinca_;
  QPlainTextEdit* txtNote_;
  QGroupBox* fraNote_;
  bool chiuso_ = false;
};

}  // namespace agenda
