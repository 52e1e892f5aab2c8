#pragma once
// Text files that the user fills by hand and the program imports (a bank statement pasted into
// an editor): their bytes turned into lines of text, whatever editor saved them.
//
// Encoding, one a file: UTF-16 or UTF-32 when the file begins with their byte-order mark (as a
// Windows editor saves "Unicode"); otherwise the bytes above 0x7F decide:
//   - every one of them stands in a UTF-8 sequence: UTF-8 (with or without its mark);
//   - none of them stands in a UTF-8 sequence: Windows-1252, the code page such files were
//     written in (0xE8 is "è", 0x80 is "€");
//   - some do and some do not: two encodings in one file (a UTF-8 statement with a line pasted
//     from an ANSI one, or the other way round). Read either way some of its text would be
//     wrong ("Caffè" as "CaffÃ¨"), so the file is refused, naming the first line at which both
//     have been met.
// A text that holds a NUL is in none of these (UTF-16 without its mark, a binary file), and so
// is a marked file that its encoding cannot read: it is refused whole, never read as garbage.
// Lines end at CR LF, at a lone CR or at a lone LF; a last line without an end is a line, an
// end at the very end of the file opens no empty line.
//
//   righeFileTesto("riga 1\r\nriga 2\rriga 3\n")  -> {"riga 1", "riga 2", "riga 3"}
//   decodificaFileTesto("caff\xE8")                -> "caffè"
//   decodificaFileTesto("caff\xC3\xA8")            -> "caffè"
//   decodificaFileTesto("PI\xC3\x99\ncaff\xE8")    -> nothing: riga 2, with riga 1 in UTF-8
//   decodificaFileTesto("\xFF\xFEO\0K\0")           -> "OK"
//   decodificaFileTesto("O\0K\0")                   -> nothing
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace text {

// Why a file's bytes were refused. When the file mixes UTF-8 with another encoding: the first
// line at which both have been met (`riga`), the first line with a UTF-8 sequence and the first
// with a byte that is no UTF-8, and what each shows. Otherwise `riga` is 0.
struct TestoIllegibile {
  int riga = 0;
  int rigaUtf8 = 0, rigaAltra = 0;
  QString utf8;      // the first UTF-8 sequence, as its character
  unsigned char byteAltro = 0;  // the first byte that stands in no UTF-8 sequence
  bool segnoUtf8 = false;       // that sequence is the UTF-8 mark at the file's start
};

std::optional<QString> decodificaFileTesto(const QByteArray& bytes, TestoIllegibile* perche = nullptr);
QStringList dividiRighe(const QString& testo);
// decodificaFileTesto, then dividiRighe
std::optional<QStringList> righeFileTesto(const QByteArray& bytes, TestoIllegibile* perche = nullptr);

// The message of a file whose encoding cannot be read, naming it, and the line where it mixes
// two encodings when it does.
QString codificaIllegibile(const QString& nomeFile, const TestoIllegibile& perche = {});

}  // namespace text
