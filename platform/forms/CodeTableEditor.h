#pragma once
// The skeleton of a code-table editor (professions, personal activities, advisors, and the
// small code tables of the catalogue, portfolios and mandates): the list `Grid1` with the order
// typed into its first column, the option pair `inmod_1` "Inserimento" / `inmod_2` "Modifica"
// (the option not chosen has its caption in red), "Memorizza" (`modifi`) that inserts or
// modifies as the option says, "Lista/Rin." (`ric`) that reloads the list, the exit button
// `SSCommand1`, the count label `nure`, and deletion by double click on a row.
//
// An editor derives from it, places the controls it made in its own layout and fills in what
// is its own: how the list is read, what the entry boxes are, what a click, a double click and
// each store do, and where the exit leads. The close box and Escape do what the exit does.
//
//   class Professi : public forms::CodeTableEditor {
//     Professi() : CodeTableEditor({.name = "Professi", .columns = {{"Seq", 600}, {"codProf", 1}, ...},
//                                   .storeOrder = ..., .countText = "Professioni  in tabella n.ro  "}) {
//       ... layout with Grid1_, nure_, inmod1_, inmod2_, ric_, modifi_, SSCommand1_ ...
//       impostaModo(1);
//       loadList();
//     }
//     void store(bool insertion) override {
//       if (insertion) storeNew([&] { inserisciProfessione(...); }, "Inserita nuova professione");
//       else storeChange(...);
//     }
//   };
#include <QDialog>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

#include "platform/forms/TypedOrder.h"

class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;

namespace db {
class Error;
}
namespace grid {
class FlexGrid;
}

namespace forms {

class CodeTableEditor : public QDialog {
  Q_OBJECT
 public:
  struct Column {
    const char* title;
    int twips;  // 1 hides a column that still carries data
  };
  // Members left out of a brace list take their defaults.
  struct Setup {
    QString name = {};   // the window's objectName
    QString title = {};  // the window title until the first activation
    std::pair<QString, QString> caption = {};  // separator and title of the caption set at every activation
    std::vector<Column> columns = {};
    std::vector<QString> entry = {};  // the entry boxes a new mode, a store or a reload empties
    int codeColumn = 1;               // the list column holding the row's code
    // The rows of the table in their order, each from column 1 of the list on (the code
    // first); `truncated` when the table holds more than the list may. Throws db::Error.
    std::function<std::vector<QStringList>(bool& truncated)> readRows = {};
    TypedOrder::Store storeOrder = {};  // none: the list takes no typed order, its keys do nothing
    int orderStep = 10;                 // column 0 shows the row number times this
    bool orderColumn = true;            // false: no order column, the rows fill the list from column 0
    bool databaseInOneWord = false;  // the typed order's error text says "Database"
    QString countText = {};          // `nure`: this text followed by the number of rows
    QString exitCaption = "Rientro";
    QString exitTip = {}, listTip = {}, storeTip = {};
    // The message of a list that cannot be read (db::saveErrorText when not given).
    std::function<QString(const db::Error&)> listErrorText = {};
    // The exit button's own work before the window closes (the hub shown again...).
    std::function<void()> leave = {};
  };

 public slots:
  void Form_Activate();            // the caption; a typed order left pending is dropped
  void inmod_Click(int index);     // 1 "Inserimento", 2 "Modifica"
  virtual void modifi_Click();     // "Memorizza"
  virtual void ric_Click();        // "Lista/Rin."
  void SSCommand1_Click();         // the exit
  void Grid1_Click();
  void Grid1_DblClick();           // the row under the pointer becomes current and is offered for deletion
  void Grid1_KeyPress(int keyAscii);
  void Grid1_LostFocus();

 protected:
  explicit CodeTableEditor(const Setup& setup, QWidget* parent = nullptr, Qt::WindowFlags flags = {});

  // ---- what each editor fills in ----
  virtual void clearEntry();                 // empties the entry boxes (combo boxes: the first item)
  virtual void modeChosen(int /*index*/) {}  // after the entry is emptied for a new mode
  virtual void rowClicked(int row) = 0;
  virtual void deleteRow(int row) = 0;
  virtual void store(bool insertion) = 0;    // "Memorizza", as the option says

  // ---- what the editors use ----
  // Reads the list again: the entry and the list emptied, then the rows shown from row 1 with
  // the order (row number x 10) in column 0; "Caricato il max consentito dalla griglia" when
  // more rows are in the table than the list holds; the count in `nure`; row 1 current.
  virtual void loadList();
  // "Lista/Rin." and "Memorizza" on the left, the exit on the right.
  QHBoxLayout* buttonRow();
  void impostaModo(int index);  // chooses the option and runs inmod_Click
  bool inInserimento() const;
  int rowsShown() const { return rowsShown_; }
  // An insertion: a database failure is shown with its insertion text; otherwise `done`, and
  // the list read again with the entry emptied.
  void storeNew(const std::function<void()>& insert, const QString& done);
  // The same for an insertion that may be refused (`insert` gives false): `refused` is shown
  // and the list stays as it is.
  void storeNew(const std::function<bool()>& insert, const QString& done, const QString& refused);
  // A modification: `missing` when `exists` finds the row gone, else `modify`; a database
  // failure is shown with its save text; otherwise `done`, and the list read again.
  void storeChange(const std::function<bool()>& exists, const std::function<void()>& modify, const QString& missing,
                   const QString& done);

  grid::FlexGrid* Grid1_;
  QLabel* nure_;
  QRadioButton* inmod1_;
  QRadioButton* inmod2_;
  QPushButton* ric_;
  QPushButton* modifi_;
  QPushButton* SSCommand1_;
  TypedOrder* order_;

 private:
  Setup setup_;
  int rowsShown_ = 0;
};

}  // namespace forms
