/*
 * Turns a file's bytes into text, the text into lines, and a refusal into a message for the user.
 * decodificaFileTesto looks for a UTF-16 or UTF-32 mark first; without one, codifiche examines the
 * bytes above 0x7F, and what it finds selects UTF-8, Windows-1252 or refusal. Those findings reach
 * the caller only when the two are mixed, and codificaIllegibile words its message from them. No
 * state is kept between calls.
 */
#include "platform/text/FileTesto.h"

#include <QStringDecoder>

namespace text {
namespace {

// The characters Windows-1252 puts at 0x80..0x9F; the bytes it leaves undefined read as the
// control character of the same number, as Latin-1 does.
constexpr char16_t kCp1252[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                  0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString daCp1252(const QByteArray& bytes) {
  QString out;
  out.reserve(bytes.size());
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    // Outside 0x80..0x9F the byte is its own code point: 0xE8 becomes U+00E8, while 0x80 takes
    // entry 0 of the table, U+20AC.
    out.append(b >= 0x80 && b < 0xA0 ? QChar(kCp1252[b - 0x80]) : QChar(b));
  }
  return out;
}

// The length of the UTF-8 sequence at `i` (a lead byte and its continuation bytes, as UTF-8
// writes a character from U+0080 to U+10FFFF, no surrogate), or 0 when none stands there.
int sequenzaUtf8(const QByteArray& b, qsizetype i) {
  // Past the end this reads 0, which no continuation range admits, so a sequence cut short by the
  // end of the file yields 0 without separate length checks.
  const auto u = [&](qsizetype k) { return k < b.size() ? static_cast<unsigned char>(b[k]) : 0u; };
  const auto segue = [&](qsizetype k, unsigned da = 0x80, unsigned a = 0xBF) { return u(k) >= da && u(k) <= a; };
  const unsigned c = u(i);
  if (c >= 0xC2 && c <= 0xDF) return segue(i + 1) ? 2 : 0;
  // A second byte below 0xA0 would spell a character under U+0800, which has a shorter form; 0xF0
  // below has the same kind of limit.
  if (c == 0xE0) return segue(i + 1, 0xA0) && segue(i + 2) ? 3 : 0;
  if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) return segue(i + 1) && segue(i + 2) ? 3 : 0;
  // From 0xA0 on, the second byte would give the surrogates U+D800..U+DFFF.
  if (c == 0xED) return segue(i + 1, 0x80, 0x9F) && segue(i + 2) ? 3 : 0;
  if (c == 0xF0) return segue(i + 1, 0x90) && segue(i + 2) && segue(i + 3) ? 4 : 0;
  if (c >= 0xF1 && c <= 0xF3) return segue(i + 1) && segue(i + 2) && segue(i + 3) ? 4 : 0;
  // A second byte above 0x8F would pass U+10FFFF.
  if (c == 0xF4) return segue(i + 1, 0x80, 0x8F) && segue(i + 2) && segue(i + 3) ? 4 : 0;
  return 0;
}

// Which of the bytes above 0x7F stand in UTF-8 sequences, line by line (lines counted as
// dividiRighe counts them); it stops at the first line where both kinds have been met.
TestoIllegibile codifiche(const QByteArray& b) {
  TestoIllegibile t;
  int riga = 1;
  for (qsizetype i = 0; i < b.size(); ++i) {
    const auto c = static_cast<unsigned char>(b[i]);
    if (c == '\r' || c == '\n') {
      // CR LF counts once, at its LF; a CR counts by itself only when no LF follows.
      if (c == '\n' || i + 1 >= b.size() || b[i + 1] != '\n') ++riga;
      continue;
    }
    if (c < 0x80) continue;
    if (const int n = sequenzaUtf8(b, i)) {
      if (t.rigaUtf8 == 0) {
        t.rigaUtf8 = riga;
        t.utf8 = QString::fromUtf8(b.mid(i, n));
        t.segnoUtf8 = i == 0 && n == 3 && b.startsWith("\xEF\xBB\xBF");
      }
      // Steps over the continuation bytes, which would otherwise be judged alone and taken for the
      // other encoding; the loop's own ++i covers the last one.
      i += n - 1;
    } else if (t.rigaAltra == 0) {
      t.rigaAltra = riga;
      t.byteAltro = c;
    }
    if (t.rigaUtf8 > 0 && t.rigaAltra > 0) {
      t.riga = riga;
      return t;
    }
  }
  return t;
}

}  // namespace

std::optional<QString> decodificaFileTesto(const QByteArray& bytes, TestoIllegibile* perche) {
  QString testo;
  // The marks of UTF-32 first: little-endian UTF-32's begins with UTF-16's.
  struct Segno {
    const char* byte;
    qsizetype lunghezza;
    QStringDecoder::Encoding codifica;
    qsizetype unita;  // bytes a character takes at least
  };
  // The lengths are spelled out because the UTF-32 marks contain zero bytes, where a C string
  // would end.
  static const Segno segni[] = {{"\xFF\xFE\0\0", 4, QStringDecoder::Utf32LE, 4},
                                {"\0\0\xFE\xFF", 4, QStringDecoder::Utf32BE, 4},
                                {"\xFF\xFE", 2, QStringDecoder::Utf16LE, 2},
                                {"\xFE\xFF", 2, QStringDecoder::Utf16BE, 2}};
  const Segno* segno = nullptr;
  for (const Segno& s : segni)
    if (bytes.startsWith(QByteArray(s.byte, s.lunghezza))) {
      segno = &s;
      break;
    }
  if (segno) {
    const QByteArray corpo = bytes.mid(segno->lunghezza);
    // A leftover part of a unit, such as 5 bytes of UTF-16, means a truncated file.
    if (corpo.size() % segno->unita != 0) return std::nullopt;
    // Only the mark itself is taken away: a second one is text (two files joined).
    QStringDecoder d(segno->codifica, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    testo = d.decode(corpo);
    if (d.hasError()) return std::nullopt;
  } else {
    const TestoIllegibile c = codifiche(bytes);
    if (c.riga > 0) {
      // Filled in for mixed encodings alone; the other refusals leave the caller's object as it
      // was, so it should arrive fresh, with `riga` 0.
      if (perche) *perche = c;
      return std::nullopt;
    }
    // Plain ASCII has neither kind of byte and takes the UTF-8 branch, with the same text either
    // way.
    if (c.rigaAltra > 0) {
      testo = daCp1252(bytes);
    } else {
      QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
      testo = utf8.decode(bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes);
      if (utf8.hasError()) return std::nullopt;
    }
  }
  // NUL is a valid character to the decoders, so they report no error for it: "O\0K\0" without a
  // mark passes as UTF-8 and is stopped here.
  if (testo.contains(QChar(u'\0'))) return std::nullopt;
  return testo;
}

QStringList dividiRighe(const QString& testo) {
  QStringList righe;
  qsizetype inizio = 0;
  const qsizetype n = testo.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = testo.at(i);
    if (c != u'\r' && c != u'\n') continue;
    righe << testo.mid(inizio, i - inizio);
    if (c == u'\r' && i + 1 < n && testo.at(i + 1) == u'\n') ++i;
    inizio = i + 1;
  }
  // After a final line end `inizio` equals `n`, so nothing is added; an empty text gives an empty
  // list.
  if (inizio < n) righe << testo.mid(inizio);
  return righe;
}

// An empty file is a success with no lines, distinct from the nullopt of a refusal.
std::optional<QStringList> righeFileTesto(const QByteArray& bytes, TestoIllegibile* perche) {
  const std::optional<QString> testo = decodificaFileTesto(bytes, perche);
  if (!testo) return std::nullopt;
  return dividiRighe(*testo);
}

QString codificaIllegibile(const QString& nomeFile, const TestoIllegibile& perche) {
  const QString file = QString::fromUtf8("Il file \"") + nomeFile + QString::fromUtf8("\" non può essere letto: ");
  if (perche.riga == 0)
    return file + QString::fromUtf8("la sua codifica dei caratteri non è riconosciuta.\r\n"
                                    "Salvarlo come testo ANSI, UTF-8 o Unicode (UTF-16 con il segno iniziale BOM) e "
                                    "riprovare.");
  const QString byte = "il byte 0x" + QString::number(perche.byteAltro, 16).toUpper() +
                       QString::fromUtf8(", che non è UTF-8 (in ANSI \"") +
                       daCp1252(QByteArray(1, static_cast<char>(perche.byteAltro))) + "\")";
  const QString utf8 = perche.segnoUtf8 ? QString::fromUtf8("il segno iniziale BOM di UTF-8")
                                        : "caratteri scritti in UTF-8 (\"" + perche.utf8 + "\")";
  QString riga;
  // `riga` is the larger of the two line numbers, so each unequal case describes that line first
  // and then cites the earlier one.
  if (perche.rigaUtf8 == perche.rigaAltra)
    riga = "la riga ha insieme " + utf8 + " e " + byte + ".";
  else if (perche.rigaUtf8 < perche.rigaAltra)
    riga = "la riga ha " + byte + ", mentre la riga " + QString::number(perche.rigaUtf8) + " ha " + utf8 + ".";
  else
    riga = "la riga ha " + utf8 + ", mentre la riga " + QString::number(perche.rigaAltra) + " ha " + byte + ".";
  return file + "mescola due codifiche dei caratteri.\r\nriga " + QString::number(perche.riga) + ": " + riga +
         "\r\nSalvarlo tutto in una sola codifica (UTF-8 o ANSI) e riprovare.";
}

}  // namespace text
