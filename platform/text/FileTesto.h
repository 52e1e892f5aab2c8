#pragma once
// Text files that the user fills by hand and the program imports (a bank statement pasted into
// an editor): their bytes turned into lines of text, whatever editor saved them.
//
// Encoding: UTF-16 or UTF-32 when the file begins with their byte-order mark (as a Windows
// editor saves "Unicode"); otherwise UTF-8 (with or without its mark) when the bytes are valid
// UTF-8, else Windows-1252, the code page such files were written in: 0xE8 is "è", 0x80 is "€".
// A text that holds a NUL is in none of these (UTF-16 without its mark, a binary file), and so
// is a marked file that its encoding cannot read: it is refused whole, never read as garbage.
// Lines end at CR LF, at a lone CR or at a lone LF; a last line without an end is a line, an
// end at the very end of the file opens no empty line.
//
//   righeFileTesto("riga 1\r\nriga 2\rriga 3\n")  -> {"riga 1", "riga 2", "riga 3"}
//   decodificaFileTesto("caff\xE8")                -> "caffè"
//   decodificaFileTesto("\xFF\xFEO\0K\0")           -> "OK"
//   decodificaFileTesto("O\0K\0")                   -> nothing
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace text {

std::optional<QString> decodificaFileTesto(const QByteArray& bytes);
QStringList dividiRighe(const QString& testo);
std::optional<QStringList> righeFileTesto(const QByteArray& bytes);  // decodificaFileTesto, then dividiRighe

// The message of a file whose encoding cannot be read, naming it.
QString codificaIllegibile(const QString& nomeFile);

}  // namespace text
