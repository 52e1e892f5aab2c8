#include "tests/support/FileDanneggiato.h"

#include <gtest/gtest.h>

#include <QFile>

namespace testsupport {

void danneggiaPagina(const QString& file, const QByteArray& marker) {
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite)) << file.toStdString();
  const QByteArray bytes = f.readAll();
  ASSERT_GT(bytes.size(), 100);
  // The page size is a big-endian number at offset 16 of the header (1 stands for 65536).
  int pagina = (static_cast<unsigned char>(bytes[16]) << 8) | static_cast<unsigned char>(bytes[17]);
  if (pagina == 1) pagina = 65536;
  const qsizetype at = bytes.indexOf(marker);
  ASSERT_GT(at, pagina) << marker.toStdString();
  ASSERT_TRUE(f.seek(at / pagina * pagina));
  ASSERT_EQ(f.write(QByteArray(pagina, '\xA5')), pagina);
}

}  // namespace testsupport
