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
    out.append(b >= 0x80 && b < 0xA0 ? QChar(kCp1252[b - 0x80]) : QChar(b));
  }
  return out;
}

}  // namespace

std::optional<QString> decodificaFileTesto(const QByteArray& bytes) {
  QString testo;
  // The marks of UTF-32 first: little-endian UTF-32's begins with UTF-16's.
  struct Segno {
    const char* byte;
    qsizetype lunghezza;
    QStringDecoder::Encoding codifica;
    qsizetype unita;  // bytes a character takes at least
  };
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
    if (corpo.size() % segno->unita != 0) return std::nullopt;
    QStringDecoder d(segno->codifica, QStringDecoder::Flag::Stateless);
    testo = d.decode(corpo);
    if (d.hasError()) return std::nullopt;
  } else {
    QByteArray corpo = bytes;
    if (corpo.startsWith("\xEF\xBB\xBF")) corpo.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    testo = utf8.decode(corpo);
    if (utf8.hasError()) testo = daCp1252(corpo);
  }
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
  if (inizio < n) righe << testo.mid(inizio);
  return righe;
}

std::optional<QStringList> righeFileTesto(const QByteArray& bytes) {
  const std::optional<QString> testo = decodificaFileTesto(bytes);
  if (!testo) return std::nullopt;
  return dividiRighe(*testo);
}

QString codificaIllegibile(const QString& nomeFile) {
  return QString::fromUtf8("Il file \"") + nomeFile +
         QString::fromUtf8("\" non può essere letto: la sua codifica dei caratteri non è riconosciuta.\r\n"
                           "Salvarlo come testo ANSI, UTF-8 o Unicode (UTF-16 con il segno iniziale BOM) e riprovare.");
}

}  // namespace text
