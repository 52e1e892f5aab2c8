#pragma once
// The order typed into the first column of a code table's list (professions, personal
// activities, advisors, and the code tables of the catalogue). The edit is idle (row -1,
// pending 0) until a key is typed in the order column; it is stored when a key is typed in
// another row or when the list is left.
//
//   key('1'); key('5');   // the cell of the current row reads "...15", pending 1
//   <key in another row>  // stores it through the window's store function; the key is dropped
#include <QObject>
#include <QString>
#include <functional>

namespace grid {
class FlexGrid;
}

namespace forms {

class TypedOrder : public QObject {
  Q_OBJECT
 public:
  enum class Outcome {
    Stored,
    NotNumeric,  // "Sequenza non numerica": the edit stays open on its row
    Dropped,     // the row carries nothing to order: the edit ends
  };
  // Stores the order typed for the row whose code is `code`; throws db::Error.
  using Store = std::function<Outcome(const QString& order, const QString& code)>;

  // The list holds the order in column 0 and the code in `codeColumn`. Without a store the
  // list takes no typed order: its keys do nothing. A database error is
  // reported with db::saveErrorText (`databaseInOneWord` as it names it).
  TypedOrder(grid::FlexGrid* list, int codeColumn, Store store, bool databaseInOneWord, QObject* parent);

  // Calls `key` on every key typed into the list and `left` when the list loses the focus to
  // another control of the window (the window's KeyPress and LostFocus members).
  void connectTo(std::function<void(int)> key, std::function<void()> left);
  // The list column that holds the order (0 unless set).
  void setOrderColumn(int col) { orderColumn_ = col; }

  // A key typed into the list (VB key code: 8 Backspace, 92 "\" empties the cell).
  void key(int keyAscii);
  // Stores the pending order; on "Sequenza non numerica" or a database error it stays pending.
  void store();
  void left();    // the list lost the focus
  void cancel();  // drops the edit without storing it
  int row() const { return row_; }
  int pending() const { return pending_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  grid::FlexGrid* list_;
  int codeColumn_;
  int orderColumn_ = 0;
  Store store_;
  bool databaseInOneWord_;
  int row_ = -1;
  int pending_ = 0;
  bool storing_ = false;
  std::function<void(int)> onKey_;
  std::function<void()> onLeft_;
};

}  // namespace forms
