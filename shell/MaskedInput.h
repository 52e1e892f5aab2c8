#pragma once
// The input box that masks what is typed, with its own colours, prompt font and position:
// the services form asks the administrator's password through it ("*", "Courier New" 10,
// centred).
//
//   QString p = inputBoxMascherata("Inserisci la password", "BRIXO Funzioni amministratore", "password",
//                                  -1, -1, "", 0, 0, 0, "Courier New", 10, "*", false);
#include <QString>
#include <stdexcept>

namespace shell {

// Raised when the box is left without "OK" and the caller asked for an error.
class InputAnnullato : public std::runtime_error {
 public:
  InputAnnullato() : std::runtime_error("User Pressed \"Cancel\"") {}
  static constexpr qint64 kNumero = 0x80040001;  // the first error number an object defines
  qint64 numero() const { return kNumero; }
  QString descrizione() const { return QString::fromUtf8(what()); }
};

// The text typed when "OK" closed the box, else "" (or InputAnnullato with raiseOnCancel).
// x and y are twips, -1 centres that axis; colours are RGB values as 0x00BBGGRR, 0 keeps the
// system's; an empty font name keeps the default face, a size of 0 the default size; the first
// character of maskCharacter stands for each typed one, an empty mask leaves the text readable.
// The help file and context have no use on this system.
QString inputBoxMascherata(const QString& prompt, const QString& title, const QString& defaultText, double x,
                           double y, const QString& helpFile, long helpContext, long textColour, long backColour,
                           const QString& fontName, long fontSize, const QString& maskCharacter, bool raiseOnCancel);

}  // namespace shell
