/*
 * Turns the functions and texts of one code-and-description table into a working editor, and pairs
 * two such editors in one window. The base class receives a Setup built from them, then the
 * constructor names the controls, lays them out and loads the list. A click copies a row into the
 * entry boxes, and storing or deleting goes through the functions in table_ before the list is
 * read again. The paired window drives the activation of both halves and holds the exit they
 * share.
 */
#include "platform/forms/DescrTableEditor.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/db/Messaggi.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"

namespace forms {

// This text only states the range: the table's insert function decides that no code is free, so
// the two must agree.
const QString DescrTableEditor::kFull =
    QStringLiteral("Tabella piena: i codici da 1 a 150 sono tutti in uso.\nNessun record inserito.");

namespace {
// Runs while the base class is being initialised, before table_ and texts_ exist, so it works from
// its arguments alone.
CodeTableEditor::Setup setupOf(const DescrTableEditor::Table& table, const DescrTableEditor::Texts& texts,
                               QWidget* parent, std::function<void()> leave) {
  CodeTableEditor::Setup s;
  s.name = texts.name;
  s.title = texts.window;
  s.caption = {kNoveSpazi, texts.window};
  s.columns = texts.columns;
  // The function is copied into the lambda because the table itself is moved into table_
  // afterwards. Truncation is always reported as false, so every row returned is passed on as the
  // complete list.
  s.readRows = [rows = table.rows](bool& truncated) {
    truncated = false;
    return rows();
  };
  s.storeOrder = table.storeOrder;
  s.countText = "Record in tabella n.ro  ";
  s.exitTip = texts.exitTip;
  s.storeTip = "Accetta i nuovi valori";
  // A half: Escape in its list closes the whole window, as its "Rientro" does.
  if (parent) s.leave = [parent] { parent->close(); };
  else s.leave = std::move(leave);
  return s;
}
}  // namespace

// For a half, `leave` is ignored and the parent's close() takes its place.
DescrTableEditor::DescrTableEditor(Table table, Texts texts, QWidget* parent, std::function<void()> leave)
    : CodeTableEditor(setupOf(table, texts, parent, std::move(leave)), parent, parent ? Qt::Widget : Qt::Dialog),
      table_(std::move(table)),
      texts_(std::move(texts)) {
  const bool half = parent != nullptr;
  Grid1_->setObjectName(texts_.grid);
  nure_->setObjectName(texts_.count);
  inmod1_->setObjectName(texts_.modes + "_1");
  inmod2_->setObjectName(texts_.modes + "_2");
  ric_->setObjectName(texts_.list);
  modifi_->setObjectName(texts_.store);
  SSCommand1_->setObjectName(texts_.exit);

  descr_ = make<QLineEdit>(this, texts_.description);
  if (texts_.maxLength > 0) descr_->setMaxLength(texts_.maxLength);
  selectAllOnClick(descr_);
  code_ = make<QLineEdit>(this, texts_.code);
  // The code is shown but cannot be typed: it comes from the row clicked, and store() reads it
  // back to find the record to modify.
  code_->setReadOnly(true);
  code_->setMaximumWidth(50);

  auto* layout = new QVBoxLayout(this);
  QWidget* box = this;
  QVBoxLayout* inner = layout;
  if (half) {
    // QDialog makes itself a window when given plain widget flags; setting them again here embeds
    // the half in its parent. A change of flags can leave the widget hidden, hence the show()
    // further down.
    setWindowFlags(Qt::Widget);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* frame = make<QGroupBox>(this, texts_.name + "Cornice", texts_.frame);
    inner = new QVBoxLayout(frame);
    layout->addWidget(frame);
    box = frame;
    SSCommand1_->hide();  // the window's own "Rientro" closes both halves
  } else {
    code_->hide();
  }
  // In a half the controls must belong to the frame. The exit button is left out because a half
  // keeps it hidden.
  for (QWidget* w : std::initializer_list<QWidget*>{Grid1_, nure_, descr_, code_, inmod1_, inmod2_, ric_, modifi_})
    w->setParent(box);
  inner->addWidget(Grid1_, 1);
  inner->addWidget(nure_);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel("Descrizione", box));
  row->addWidget(descr_, 1);
  row->addWidget(code_);
  inner->addLayout(row);
  auto* modes = new QHBoxLayout;
  modes->addWidget(inmod1_);
  modes->addWidget(inmod2_);
  modes->addStretch(1);
  modes->addWidget(ric_);
  modes->addWidget(modifi_);
  if (!half) modes->addWidget(SSCommand1_);
  inner->addLayout(modes);
  if (half) show();
  else resize(560, 480);

  // Last, because choosing the mode and loading both empty the entry through clearEntry(), which
  // needs descr_ and code_ to exist.
  impostaModo(1);
  loadList();
}

DescrTableEditor::Texts DescrTableEditor::halfTexts(const QString& name, const QString& window,
                                                    const QString& singular, const QString& onTable) {
  Texts t;
  t.name = name;
  t.window = window;
  t.columns = {{"Sequ.", 600}, {"Nr.", 500}, {"Descrizione", 3500}};
  // Derived from the table name so that the hidden exits of two halves differ: "Qualifiche" gives
  // "QualificheUscita".
  t.exit = name + "Uscita";
  t.maxLength = 35;
  t.inserted = "Inserito nuovo record " + onTable + " " + name;
  t.modified = "Eseguita modifica su tabella " + name;
  t.onlyRow = "Deve essere presente almeno una " + singular + "!";
  t.question = "Vuoi veramente cancellare la " + singular.toLower() + ": ";
  t.withCode = "Vuoi veramente cancellare la " + singular.toLower() + " con codice ";
  t.refusalIcon = ui::vbInformation;
  return t;
}

void DescrTableEditor::clearEntry() {
  code_->clear();
  descr_->clear();
}

void DescrTableEditor::rowClicked(int r) {
  if (Grid1_->Col() == 0) return;  // the order column takes typed keys, not a choice
  Grid1_->setCol(1);
  const QString code = r >= 1 ? Grid1_->TextMatrix(r, 1) : QString();
  // Emptied before the code is checked, so a click on a row without a code leaves both boxes
  // blank.
  clearEntry();
  if (code.isEmpty()) return;
  // The mode must change before the boxes are filled, since a new mode empties them.
  if (inInserimento()) impostaModo(2);
  code_->setText(code);
  descr_->setText(Grid1_->TextMatrix(r, 2));
}

void DescrTableEditor::deleteRow(int r) {
  // Checked before any question is asked: with 1 row shown, or 0, the deletion stops here.
  if (rowsShown() <= 1) {
    ui::msgBox(texts_.onlyRow + "\nCancellazione annullata!", ui::vbExclamation);
    return;
  }
  const QString description = Grid1_->TextMatrix(r, 2);
  if (Grid1_->TextMatrix(r, 1).trimmed().isEmpty()) return;  // the blank row of an empty list
  const int code = Grid1_->TextMatrix(r, 1).toInt();
  if (!ui::confermaCancellazione({.prima = texts_.question,
                                  .nome = description,
                                  .dopo = "?",
                                  .senzaNome = texts_.withCode + QString::number(code) + "?"}))
    return;
  QString refused;
  try {
    // An empty answer lets the removal go ahead. Both calls share the try block, so a database
    // error in the check also prevents the removal.
    refused = table_.refusal(code, description);
    if (refused.isEmpty()) table_.remove(code);
  } catch (const db::Error& e) {
    // Nothing was deleted: the list stays as it was.
    ui::msgBox(db::saveErrorText(e));
    return;
  }
  if (!refused.isEmpty()) {
    ui::msgBox(refused, texts_.refusalIcon);
    if (!texts_.reloadAfterRefusal) return;
  }
  // Reached after a deletion, and after a refusal when reloadAfterRefusal is set.
  loadList();
}

void DescrTableEditor::store(bool insertion) {
  if (descr_->text().isEmpty()) {
    ui::msgBox("Manca la descrizione");
    return;
  }
  const QString description = descr_->text();
  if (insertion) {
    // An insert that returns no code becomes false here, which makes storeNew show kFull and keep
    // the list as it is.
    storeNew([&] { return table_.insert(description).has_value(); }, texts_.inserted, kFull);
  } else {
    // The record is chosen by the code box, so by the last row clicked, not by the list's current
    // row.
    const int code = static_cast<int>(text::val(code_->text()));
    storeChange([&] { return table_.exists(code); }, [&] { table_.modify(code, description); },
                "Non esiste il record da modificare", texts_.modified);
  }
  // Both branches end in insertion mode, even after a refusal or a database failure. Only the
  // missing description above returns with the mode unchanged.
  impostaModo(1);
}

// The halves need this window as their parent, so it is constructed first and receives them later
// through setHalves().
TwinTableWindow::TwinTableWindow(const QString& name, const QString& title, std::function<void()> leave,
                                 QWidget* parent)
    : QDialog(parent), title_(title), leave_(std::move(leave)) {
  setObjectName(name);
  setWindowTitle(title);
  forms::onShown(this, [this] { Form_Activate(); });
  forms::exitThrough(this, [this] { Rientra_Click(); });
}

// To be called once: it installs the window's layout, and a widget accepts only one.
void TwinTableWindow::setHalves(DescrTableEditor* left, DescrTableEditor* right) {
  halves_[0] = left;
  halves_[1] = right;
  auto* column = new QVBoxLayout(this);
  auto* editors = new QHBoxLayout;
  editors->addWidget(left);
  editors->addWidget(right);
  column->addLayout(editors, 1);
  auto* foot = new QHBoxLayout;
  foot->addStretch(1);
  auto* exit = make<QPushButton>(this, "Rientra", "Rientro");
  exit->setToolTip("Rientra in Tabelle Generali");
  // Otherwise Enter pressed in a description box could trigger the exit, as a dialog does with its
  // auto-default buttons.
  exit->setAutoDefault(false);
  foot->addWidget(exit);
  column->addLayout(foot);
  resize(900, 520);
  connect(exit, &QPushButton::clicked, this, &TwinTableWindow::Rientra_Click);
}

// The halves are embedded widgets, so their activation is passed on from here. The pointers are
// null until setHalves() has run.
void TwinTableWindow::Form_Activate() {
  setWindowTitle(caption(kNoveSpazi, title_));
  for (DescrTableEditor* h : halves_)
    if (h) h->Form_Activate();
}

void TwinTableWindow::Rientra_Click() {
  // Runs before the window closes; the test is needed because calling an empty std::function
  // throws.
  if (leave_) leave_();
  close();
}

}  // namespace forms
