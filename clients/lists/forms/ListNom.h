#pragma once
// The name picker `ListNom`, opened modally by the agenda, the activities and the document
// archive. The caller's protocol:
//
//   shell::state().codNomeScelto.clear();                   // when it tests for an empty pick
//   forms::setControlText(forms::load("ListNom"), "codnome", testo);
//   forms::showModal("ListNom");
//   // a non-empty codNomeScelto: the code (cnom as text) of the name picked, nomeScelto its
//   // text ("cog nom"); the picker writes them only on a pick
//
// The picker searches the text of `codnome` (never changed by it; rules in
// clients/lists/ListaNomi.h) when it is shown and whenever the user comes back to it from another
// window, not when its own message box closes. A search of 3 or more characters that finds
// nothing, or an empty registry, says "Nessun Nominativo trovato!" and closes the picker; a
// shorter one says "Non esistono nomi con iniziale ' " + text + " '" and stays open with an
// empty list. A click on a name row picks it and closes; the header or an empty row does
// nothing. "Rientra" (`cmannu`) closes without a pick.
#include <QDialog>

class QLabel;
class QLineEdit;

namespace grid {
class FlexGrid;
}

namespace clients {

class ListNom : public QDialog {
  Q_OBJECT
 public:
  explicit ListNom(QWidget* parent = nullptr);

 public slots:
  void gri1();
  void Form_Activate();
  void Grid1_Click();
  void cmannu_Click();

 protected:
  bool event(QEvent* e) override;

 private:
  void cercaNomi();
  void pulisciGrigliaNomi();
  int messaggio(const QString& testo, int stile);
  void chiudi();

  QLineEdit* codnome_;
  grid::FlexGrid* Grid1_;
  QLabel* lblCont_;
  bool inRicerca_ = false;
  bool mioMessaggio_ = false;
  bool daRifare_ = false;
};

}  // namespace clients
