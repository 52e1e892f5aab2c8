/*
 * Drives a window that lists a code table in a grid and inserts, changes or deletes its rows, with
 * the table's own details supplied by Setup and by hooks such as store, rowClicked and deleteRow.
 * loadList reads the rows through setup_.readRows and fills the grid below its heading row. The
 * two radio buttons choose between inserting and modifying, and modifi_Click passes that choice to
 * store. The storeNew and storeChange helpers run the database work, show its outcome and reload
 * the list after a success. Keys typed in the grid go to order_, which is also told when the grid
 * loses the focus and is cancelled when the window is activated.
 */
#include "platform/forms/CodeTableEditor.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "platform/db/Messaggi.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Ui.h"

namespace forms {

CodeTableEditor::CodeTableEditor(const Setup& setup, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), setup_(setup) {
  setObjectName(setup.name);
  setWindowTitle(setup.title);
  Grid1_ = make<grid::FlexGrid>(this, "Grid1");
  nure_ = make<QLabel>(this, "nure", " ");
  inmod1_ = make<QRadioButton>(this, "inmod_1", "Inserimento");
  inmod2_ = make<QRadioButton>(this, "inmod_2", "Modifica");
  ric_ = make<QPushButton>(this, "ric", "Lista/Rin.");
  modifi_ = make<QPushButton>(this, "modifi", "Memorizza");
  SSCommand1_ = make<QPushButton>(this, "SSCommand1", setup.exitCaption);
  ric_->setToolTip(setup.listTip);
  modifi_->setToolTip(setup.storeTip);
  SSCommand1_->setToolTip(setup.exitTip);
  for (QPushButton* b : {ric_, modifi_, SSCommand1_}) b->setAutoDefault(false);

  connect(ric_, &QPushButton::clicked, this, &CodeTableEditor::ric_Click);
  connect(modifi_, &QPushButton::clicked, this, &CodeTableEditor::modifi_Click);
  connect(SSCommand1_, &QPushButton::clicked, this, &CodeTableEditor::SSCommand1_Click);
  connect(inmod1_, &QRadioButton::clicked, this, [this] { inmod_Click(1); });
  connect(inmod2_, &QRadioButton::clicked, this, [this] { inmod_Click(2); });
  connect(Grid1_, &grid::FlexGrid::Click, this, &CodeTableEditor::Grid1_Click);
  connect(Grid1_, &grid::FlexGrid::DblClick, this, &CodeTableEditor::Grid1_DblClick);
  order_ = new TypedOrder(Grid1_, setup.codeColumn, setup.storeOrder, setup.databaseInOneWord, this);
  // A window closing is no leaving: its list keeps no pending order to store then.
  order_->connectTo([this](int k) { Grid1_KeyPress(k); }, [this] {
    if (isVisible()) Grid1_LostFocus();
  });
  onShown(this, [this] { Form_Activate(); });
  exitThrough(this, [this] { SSCommand1_Click(); });

  const int n = static_cast<int>(setup.columns.size());
  Grid1_->setCols(n);
  // Row 0 holds the column titles and row 1 is a blank data row, the same shape loadList gives an
  // empty list.
  Grid1_->setRows(2);
  for (int c = 0; c < n; ++c) {
    Grid1_->setTextMatrix(0, c, QString::fromUtf8(setup.columns[c].title));
    Grid1_->setColWidth(c, setup.columns[c].twips);
  }
}

void CodeTableEditor::Form_Activate() {
  setWindowTitle(caption(setup_.caption.first, setup_.caption.second));
  order_->cancel();
}

QHBoxLayout* CodeTableEditor::buttonRow() {
  auto* row = new QHBoxLayout;
  row->addWidget(ric_);
  row->addWidget(modifi_);
  row->addStretch();
  row->addWidget(SSCommand1_);
  return row;
}

// Names that match neither a line edit nor a combo box are passed over; a combo box goes back to
// its first item, not to a blank.
void CodeTableEditor::clearEntry() {
  for (const QString& name : setup_.entry) {
    QWidget* box = findControl(this, name);
    if (auto* line = qobject_cast<QLineEdit*>(box)) line->clear();
    else if (auto* list = qobject_cast<QComboBox*>(box)) list->setCurrentIndex(0);
  }
}

bool CodeTableEditor::inInserimento() const { return inmod1_->isChecked(); }

void CodeTableEditor::impostaModo(int index) {
  (index == 1 ? inmod1_ : inmod2_)->setChecked(true);
  // QRadioButton sends clicked for a user's press but not for setChecked, so the work of a mode
  // change has to be called here.
  inmod_Click(index);
}

void CodeTableEditor::inmod_Click(int index) {
  // Cleared before modeChosen, so that whatever the hook writes in the entry boxes is kept.
  clearEntry();
  modeChosen(index);
  setCaptionRed(inmod1_, index != 1);
  setCaptionRed(inmod2_, index == 1);
}

void CodeTableEditor::modifi_Click() { store(inInserimento()); }

void CodeTableEditor::ric_Click() { loadList(); }

void CodeTableEditor::SSCommand1_Click() {
  // Runs ahead of close(), while the window is still open.
  if (setup_.leave) setup_.leave();
  close();
}

void CodeTableEditor::Grid1_Click() { rowClicked(Grid1_->Row()); }

void CodeTableEditor::Grid1_DblClick() {
  const int r = Grid1_->MouseRow();
  // Row 0 is the heading: a double click there, or outside the rows, deletes nothing.
  if (r < 1 || r >= Grid1_->Rows()) return;
  // The row under the mouse becomes the current one first, so deleteRow finds the grid's Row()
  // equal to its argument.
  Grid1_->setRow(r);
  deleteRow(r);
}

void CodeTableEditor::Grid1_KeyPress(int keyAscii) { order_->key(keyAscii); }

void CodeTableEditor::Grid1_LostFocus() { order_->left(); }

void CodeTableEditor::loadList() {
  clearEntry();
  // The old rows go before the reading starts: after a database error the list is blank and
  // rowsShown_ is 0, rather than showing stale data.
  Grid1_->fill({});
  Grid1_->setRows(2);
  rowsShown_ = 0;
  std::vector<QStringList> rows;
  bool truncated = false;
  try {
    rows = setup_.readRows(truncated);
  } catch (const db::Error& e) {
    ui::msgBox(setup_.listErrorText ? setup_.listErrorText(e) : db::saveErrorText(e));
    return;
  }
  rowsShown_ = static_cast<int>(rows.size());
  if (rows.empty()) return;
  Grid1_->setRows(rowsShown_ + 1);
  // With an order column the data moves one column right: rows[i][0] lands in column 1, and column
  // 0 gets a number computed from the position. With an orderStep of 10, three rows show 10, 20
  // and 30.
  const int first = setup_.orderColumn ? 1 : 0;
  for (int i = 0; i < rowsShown_; ++i) {
    if (setup_.orderColumn) Grid1_->setTextMatrix(i + 1, 0, QString::number((i + 1) * setup_.orderStep));
    for (int c = 0; c < rows[i].size(); ++c) Grid1_->setTextMatrix(i + 1, c + first, rows[i][c]);
  }
  if (truncated) ui::msgBox("Caricato il max consentito dalla griglia");
  nure_->setText(setup_.countText + QString::number(rowsShown_));
  Grid1_->setTopRow(1);
  Grid1_->setRow(1);
}

namespace {
// Runs a store; a database failure is shown with its text and gives false.
bool stored(const std::function<void()>& store, QString (*text)(const db::Error&)) {
  // Only db::Error is turned into a message and false; any other exception passes through to the
  // caller.
  try {
    store();
    return true;
  } catch (const db::Error& e) {
    ui::msgBox(text(e));
    return false;
  }
}
QString saveText(const db::Error& e) { return db::saveErrorText(e); }
}  // namespace

// For an insert that cannot be refused: the wrapper always reports true, so the empty refusal text
// is never shown.
void CodeTableEditor::storeNew(const std::function<void()>& insert, const QString& done) {
  storeNew(
      [&] {
        insert();
        return true;
      },
      done, {});
}

void CodeTableEditor::storeNew(const std::function<bool()>& insert, const QString& done, const QString& refused) {
  bool inserted = false;
  // A database failure (already shown by stored) and a refusal both return early, with the list
  // not reloaded and the typed entry left in place.
  if (!stored([&] { inserted = insert(); }, db::insertErrorText)) return;
  if (!inserted) {
    ui::msgBox(refused, ui::vbExclamation);
    return;
  }
  ui::msgBox(done);
  loadList();
  clearEntry();
}

void CodeTableEditor::storeChange(const std::function<bool()>& exists, const std::function<void()>& modify,
                                  const QString& missing, const QString& done) {
  bool gone = false;
  // The check and the change share one stored call, so a database error in either gives one
  // message and ends the operation.
  const auto change = [&] {
    gone = !exists();
    if (!gone) modify();
  };
  if (!stored(change, saveText)) return;
  ui::msgBox(gone ? missing : done);
  // When the row no longer exists, the entry and the list stay as they were.
  if (gone) return;
  clearEntry();
  loadList();
}

}  // namespace forms
