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
#include <QString>
#include <QStringList>
#include <functional>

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
int showModal(const QString& name);
void hide(const QString& name);
void unload(const QString& name);      // close and destroy; harmless when not loaded
void unloadAll();
QStringList loadedNames();

// Writes into a control of a loaded form by its objectName: the way forms hand values to
// each other. The control may be a line edit, label, combo box, button caption, check box
// (text "1"/"0"), a date edit or a calendar (dd/mm/yyyy). Returns false when the control is missing.
bool setControlText(QWidget* form, const QString& control, const QString& text);
QString controlText(QWidget* form, const QString& control);
// Draws a box or label of a loaded form without its border. False when the control is missing.
bool removeBorder(QWidget* form, const QString& control);
// Calls a public load member by name (a slot or Q_INVOKABLE); false when it has none.
bool call(QWidget* form, const char* member);

// The text shown for an unregistered window.
QString unavailableMessage(const QString& name);

}  // namespace forms
