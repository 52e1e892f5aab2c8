#pragma once
// The form registry: every window is reached by its name (as VB reached a form by name).
// Each subsystem registers its forms from one registration function that the program
// calls at start; a form is loaded once (one instance per name) until it is unloaded.
//
//   forms::registerForm("Menugen", [] { return new Menugen; });
//   QWidget* w = forms::show("Menugen");       // loads it when needed, shows it not modal
//   forms::unload("Menugen");                  // closes and destroys it
//
// Asking for a name nobody registered shows a clear message and does nothing else.
//
// The seams: windows hand values to each other by writing into each other's controls and
// calling each other's public members by name. Names are matched without regard to case (the
// old platform did, and the program spells some names two ways: "codeBan" and "codeban"); an
// exact match wins over one that differs in case only.
//
//   forms::setControlText(w, "codPorta", "12");   // finds the box "codporta"
//   forms::call(w, "command5_click");              // runs the slot Command5_Click
//   forms::call(w, "selezionaScelta", {1});        // with arguments; returns the member's result
//
// A name that matches no control or member of the window is an error, never a silent no-op:
// it goes to the missing-name handler, which in the program logs a line (category
// "brixo.forms") and in the tests throws forms::MissingName.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <stdexcept>

class QWidget;

namespace forms {

using Factory = std::function<QWidget*()>;

void registerForm(const QString& name, Factory factory);
bool isRegistered(const QString& name);
void unregisterForm(const QString& name);  // tests

QWidget* loaded(const QString& name);  // the loaded instance, or nullptr
QWidget* load(const QString& name);    // loaded instance or a new one; nullptr (with the message) when unknown
template <class T>
T* loadAs(const QString& name) {
  return dynamic_cast<T*>(load(name));
}
QWidget* show(const QString& name);    // load + show not modal + raise
// Shows the form modally and returns when it is hidden or closed (QDialog::exec for dialogs).
// A form that closed is unloaded; one that hid itself stays loaded until unloaded. Like a
// message box it waits on the user (ui::WaitingOnUser): refused inside an open write
// transaction, read transactions of a computation suspended meanwhile.
int showModal(const QString& name);
void hide(const QString& name);
void unload(const QString& name);      // close and destroy; harmless when not loaded
void unloadAll();
QStringList loadedNames();
QStringList registeredNames();  // every window the program can open, by name
// Paints a window at once (a splash shown before a long step).
void paintNow(QWidget* form);
// Closes every loaded form and every other visible top-level window (the end of the
// program); closing a dialog also ends its modal loop.
void closeAll();

// ---- the seams -------------------------------------------------------------------------------

// A name that matches no control or member of a window.
class MissingName : public std::runtime_error {
 public:
  MissingName(const QString& form, const QString& name, const QString& what);
  const QString& form() const { return form_; }
  const QString& name() const { return name_; }

 private:
  QString form_, name_;
};
// Receives every missing name: the window's name, the name asked for and what was wanted
// ("controllo", "membro", ...). The default logs a line; tests install one that throws.
using MissingNameHandler = std::function<void(const QString& form, const QString& name, const QString& what)>;
void setMissingNameHandler(MissingNameHandler handler);
void throwOnMissingNames();  // tests: every missing name throws MissingName

// The control named `control` in `form` (or the form itself), without regard to case;
// nullptr when there is none. Nothing is reported: for callers that only ask.
QWidget* findControl(QWidget* form, const QString& control);
// Whether `form` has a public member (slot or Q_INVOKABLE) of that name taking `arguments`
// arguments, without regard to case.
bool hasMember(QWidget* form, const QString& member, int arguments = 0);

// Writes into a control of a loaded form by its objectName: the way forms hand values to
// each other. The control may be a line edit, label, combo box, button caption, check box
// (text "1"/"0"), a date edit or a calendar (dd/mm/yyyy). Returns false (and reports) when
// the control is missing or takes no text; a null form (not loaded) does nothing.
bool setControlText(QWidget* form, const QString& control, const QString& text);
QString controlText(QWidget* form, const QString& control);
// Draws a box or label of a loaded form without its border. False when the control is missing.
bool removeBorder(QWidget* form, const QString& control);
// Calls a public member by name (a slot or Q_INVOKABLE) with `arguments`, each converted to
// the member's parameter type, and returns its result (an invalid QVariant for a member with
// no result, or when the form has no such member). What the member throws reaches the caller.
QVariant call(QWidget* form, const QString& member, const QVariantList& arguments = {});

// Writes and reads a public variable of a loaded window: a property its class declares
// (Q_PROPERTY), found without regard to case. False (and reported) when the window has none of
// that name; a null form (not loaded) does nothing.
//   forms::setVariable(forms::loaded("Portafo"), "codNome", "12");
bool setVariable(QWidget* form, const QString& variable, const QVariant& value);
QVariant variable(QWidget* form, const QString& variable);
bool hasVariable(QWidget* form, const QString& variable);

// A control, member or variable that one window (or service) reads, writes or calls by name on
// another: a row of the seam contract, which the tests check against every registered window.
struct Seam {
  QString from;   // who goes by name
  QString form;   // the window reached
  QString name;   // the control, member or variable
  bool member = false;
  int arguments = 0;  // of a member
  bool variable = false;  // a public variable (property) rather than a control
};
// Whether `form` has what the seam names (a control, or a member taking its arguments).
bool satisfies(QWidget* form, const Seam& seam);

// The text shown for an unregistered window.
QString unavailableMessage(const QString& name);

}  // namespace forms
