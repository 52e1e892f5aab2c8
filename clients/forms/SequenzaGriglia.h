#pragma once
// The order typed into the first column of a code table's list (professions, personal
// activities, advisors). The edit is idle (riga -1, pendente 0) until a key is typed in the
// order column; it is stored when a key is typed in another row or when the list is left.
//
//   tasto('1'); tasto('5');   // the cell of the current row reads "...15", pendente 1
//   <key in another row>      // stores it (memorizzaSequenza), the key itself is dropped
#include <QObject>
#include <QString>
#include <functional>

namespace grid {
class FlexGrid;
}

namespace clients {

class SequenzaGriglia : public QObject {
  Q_OBJECT
 public:
  // `tabella`/`colonnaCodice`: the table and its code column; the list holds the order in
  // column 0 and the code in `colonnaGrigliaCodice`.
  SequenzaGriglia(grid::FlexGrid* griglia, int colonnaGrigliaCodice, const char* tabella, const char* colonnaCodice,
                  bool baseInUnaParola, QObject* parent);

  // Calls `tasto` on every key typed into the list and `uscita` when the list loses focus
  // to another control of the window.
  void collega(std::function<void(int)> tasto, std::function<void()> uscita);

  // A key typed into the list (VB key code: 8 Backspace, 92 "\" empties the cell).
  void tasto(int keyAscii);
  // Stores the pending order; on "Sequenza non numerica" or a database error it stays pending.
  void memorizza();
  void uscita();   // the list lost focus
  void annulla();  // drops the edit without storing it
  int riga() const { return riga_; }
  int pendente() const { return pendente_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  grid::FlexGrid* griglia_;
  int colonnaCodice_;
  const char* tabella_;
  const char* nomeColonnaCodice_;
  bool baseInUnaParola_;
  int riga_ = -1;
  int pendente_ = 0;
  bool inMemorizza_ = false;
  std::function<void(int)> onTasto_;
  std::function<void()> onUscita_;
};

}  // namespace clients
