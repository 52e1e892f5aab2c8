#pragma once
// Text files that the user fills by hand and the program imports (a bank statement pasted into
// an editor): their bytes turned into lines of text, whatever editor saved them.
//
// Encoding: UTF-8 (with or without its byte-order mark) when the bytes are valid UTF-8, else
// Windows-1252, the code page such files were written in: 0xE8 is "è", 0x80 is "€".
// Lines end at CR LF, at a lone CR or at a lone LF; a last line without an end is a line, an
// end at the very end of the file opens no empty line. A NUL stays in the text as a character.
//
//   righeFileTesto("riga 1\r\nriga 2\rriga 3\n")  -> {"riga 1", "riga 2", "riga 3"}
//   decodificaFileTesto("caff\xE8")                -> "caffè"
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace text {

QString decodificaFileTesto(const QByteArray& bytes);
QStringList dividiRighe(const QString& testo);
QStringList righeFileTesto(const QByteArray& bytes);  // decodificaFileTesto, then dividiRighe

}  // namespace text
