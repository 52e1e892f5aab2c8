#pragma once
// The editor of a code table whose rows are a code and a description (the qualifications and
// kinships of portfolio holders, the objects, qualifications and functions of mandates), on
// the skeleton of CodeTableEditor: the list (order typed into column 0, then the code and the
// trimmed description), the description box and the hidden code box, "Memorizza" that inserts
// under the lowest free code or rewrites the description of the row clicked, deletion by double
// click after a confirmation and the table's use check, never of the last row.
//
// Standing alone it is a window of its own; `TwinTableWindow` puts two of them side by side
// under one title and one exit ("Rientro"), each half naming its controls apart:
//
//   auto* q = new forms::DescrTableEditor(tabellaQualifiche, testiQualifiche, window);
//   new forms::TwinTableWindow("TabIncaricoQualificheFunzioni", "Tipi Nominativi Incarichi", q, f,
//                              [] { ... the hub shown again ... });
#include <QDialog>
#include <QString>
#include <functional>
#include <optional>

#include "platform/forms/CodeTableEditor.h"

class QLineEdit;

namespace forms {

class DescrTableEditor : public CodeTableEditor {
  Q_OBJECT
 public:
  // What the editor does with its table; every function may throw db::Error.
  struct Table {
    // The rows in their order as {code, description trimmed}, the order renumbered 10, 20, 30.
    std::function<std::vector<QStringList>()> rows;
    // Adds the description; the code given, or nothing when no code is free (nothing written).
    std::function<std::optional<int>(const QString&)> insert;
    std::function<bool(int)> exists;
    std::function<void(int, const QString&)> modify;
    // Why the row may not be deleted ("": it may), shown with `refusalIcon`.
    std::function<QString(int code, const QString& description)> refusal;
    std::function<void(int)> remove;
    TypedOrder::Store storeOrder;
  };
  struct Texts {
    QString name;                 // the editor's objectName
    QString window;               // the window title (a caption title with nine blanks before it)
    std::vector<Column> columns;  // order, code, description
    // Control names: the list, the count, the description box, the code box, the option pair's
    // prefix ("inmod" gives inmod_1, inmod_2), "Lista/Rin.", "Memorizza", the exit.
    QString grid = "Grid1", count = "nure", description = "descr", code = "codTipoDoc", modes = "inmod",
            list = "ric", store = "modifi", exit = "SSCommand1";
    int maxLength = 0;  // of the description box; 0: none
    QString inserted, modified;
    QString onlyRow;       // the deletion of the last row: this, then "Cancellazione annullata!"
    QString question;      // the confirmation: this, the description and "?"
    // A row without a description is named by what it is and its code instead: this, the code
    // and "?" ("Vuoi veramente cancellare la qualifica con codice " -> "... codice 3?").
    QString withCode = "Vuoi veramente cancellare la voce con codice ";
    int refusalIcon = 0;
    bool reloadAfterRefusal = false;
    QString exitTip = {};
    QString frame = {};  // a half's frame caption (halves only)
  };
  // `parent` given: a half of a TwinTableWindow, a part of it; otherwise a window of its own
  // that `leave` runs for before it closes.
  DescrTableEditor(Table table, Texts texts, QWidget* parent = nullptr, std::function<void()> leave = {});

  // The texts of a half whose table is `name` ("Qualifiche") and a row a `singular` ("Qualifica"):
  // "Inserito nuovo record <onTable> Qualifiche" (onTable "su tabella" or "in tabella"),
  // "Eseguita modifica su tabella Qualifiche", "Deve essere presente almeno una Qualifica!",
  // "Vuoi veramente cancellare la qualifica: " ("... la qualifica con codice " for a row without a
  // description); the columns "Sequ.", "Nr.", "Descrizione"; 35
  // characters; refusals in an information box, the list then left as it is. Control names
  // and the frame caption are the caller's to set.
  static Texts halfTexts(const QString& name, const QString& window, const QString& singular, const QString& onTable);

  // "Tabella piena: ..." when no code from 1 to 150 is free.
  static const QString kFull;

 protected:
  void clearEntry() override;
  void rowClicked(int row) override;
  void deleteRow(int row) override;
  void store(bool insertion) override;

 private:
  Table table_;
  Texts texts_;
  QLineEdit *descr_, *code_;
};

// Two DescrTableEditor halves side by side under one title and one exit, "Rientra" ("Rientro"):
// the exit, the close box and Escape run `leave` and close the window; every activation drops
// the orders left typed in either list.
class TwinTableWindow : public QDialog {
  Q_OBJECT
 public:
  TwinTableWindow(const QString& name, const QString& title, std::function<void()> leave = {},
                  QWidget* parent = nullptr);
  // Builds the two halves (children of this window) and lays them out.
  void setHalves(DescrTableEditor* left, DescrTableEditor* right);

 public slots:
  void Form_Activate();
  void Rientra_Click();

 private:
  QString title_;
  std::function<void()> leave_;
  DescrTableEditor* halves_[2] = {};
};

}  // namespace forms
