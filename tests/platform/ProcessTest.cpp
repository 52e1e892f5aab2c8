// Opening a document or an address on the desktop: the desktop's opener is asked, and what it
// could not open is told, never taken as opened.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/process/Process.h"
#include "tests/support/Apritore.h"
#include "tests/support/ScriptedPrompter.h"

namespace {

TEST(Process, WhatTheOpenerCouldNotOpenIsToldNamingTheFileAndItsFolder) {
  QTemporaryDir cartella;
  const QString file = QDir(cartella.path()).filePath("Contratto 12.pdf");
  QFile(file).open(QIODevice::WriteOnly);
  process::setOpenerWait(500);
  struct Caso {
    int esito, secondi;
    bool aperto;
  } casi[] = {{0, 0, true}, {3, 0, false}, {4, 0, false}, {0, 2, true} /* the opener waits for its program */};
  for (const Caso& c : casi) {
    testsupport::Apritore apritore(c.esito, c.secondi);
    QString motivo;
    EXPECT_EQ(process::openDocument(file, &motivo), c.aperto) << c.esito;
    EXPECT_EQ(apritore.aperti(), QStringList{file});
    EXPECT_EQ(motivo.isEmpty(), c.aperto) << motivo.toStdString();
  }

  testsupport::ScriptedPrompter p;
  testsupport::Apritore nessuno(3);
  p.expectMsgBox("Spiacente non riesco ad aprire il file\r\n\"Contratto 12.pdf\" nella cartella " + cartella.path() +
                 "\r\n(manca un programma del desktop per aprirlo)");
  EXPECT_FALSE(process::openDocumentOrSay(file, "Spiacente non riesco ad aprire il file", 64));
  // A missing file is not handed to the opener; an address goes as it stands.
  p.expectMsgBox(testsupport::Contains("\"manca.pdf\" nella cartella " + cartella.path() + "\r\n(il file non esiste)"));
  EXPECT_FALSE(process::openDocumentOrSay(QDir(cartella.path()).filePath("manca.pdf"), "Spiacente", 64));
  p.expectMsgBox("Spiacente non riesco a collegarmi\r\nhttps://esempio.invalid/pagina\r\n"
                 "(nessun programma del desktop apre questo indirizzo)");
  testsupport::Apritore rifiuta(4);
  EXPECT_FALSE(process::openDocumentOrSay("https://esempio.invalid/pagina", "Spiacente non riesco a collegarmi", 64));
  EXPECT_EQ(rifiuta.aperti(), QStringList{"https://esempio.invalid/pagina"});
  EXPECT_EQ(p.pending(), 0);
  process::setOpenerWait(2000);
}

}  // namespace
