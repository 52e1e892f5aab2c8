// The download of an archive from the local HTTPS site, through the pack window's
// DownloadFile: its display, the file it leaves, and every way it can go wrong.
#include <QFileInfo>
#include <QProgressBar>

#include "platform/forms/Forms.h"
#include "platform/settings/Settings.h"
#include "products/updates/Archivi.h"
#include "products/updates/Scarico.h"
#include "shell/State.h"
#include "tests/support/Widgets.h"
#include "tests/updates/Fixture.h"

namespace {

using namespace updatestest;
using testsupport::Contains;

// Runs DownloadFile on the AggiornaFile form against the fixture's server, then compares what it
// leaves behind: the file at the destination, the form's labels and bar, and
// shell::state().erroreScarico. A test puts an archive under the site folder with scrivi, builds
// its address with indirizzo, and calls scarica, which loads the form and returns the download's
// result. The readers testo and barra look at the loaded form, so they come after that call. Where
// a message box is due, prompter is told of it before the call that raises it. The text and
// percentage functions at the end need none of this and run without the fixture.
struct Scarico : Aggiornamenti {
  static QWidget* finestra() { return forms::load("AggiornaFile"); }
  // The arguments go by position, address first and destination second. The form's answer comes
  // back as a variant, and one that holds nothing would turn into false.
  static bool scarica(const QString& indirizzo, const QString& destinazione) {
    return forms::call(finestra(), "DownloadFile", {indirizzo, destinazione}).toBool();
  }
  static QString testo(const char* controllo) { return forms::controlText(forms::loaded("AggiornaFile"), controllo); }
  static int barra() { return testsupport::control<QProgressBar>(forms::loaded("AggiornaFile"), "ProgressBar1")->value(); }
  QString destinazione() const { return cartellaPacchetti("scaricato.rar"); }
  // The mode goes into the server's base address, and the tests use it to pick a kind of answer:
  // "404", "corto" or "senza-lunghezza". Without one the archive is served whole.
  QString indirizzo(const QString& nome, const QString& modo = QString()) const {
    return server->indirizzo(modo) + "/Download/Brixo/" + nome;
  }
};

TEST_F(Scarico, TheWholeBodyIsWrittenAndShown) {
  // The size label counts an MB as 1,000,000 bytes and writes a decimal comma: 5000 bytes keep
  // three decimals as 0,005, while 9001 bytes are 0.009001 and become 0,01.
  struct Caso {
    qint64 byte;
    const char* dimensione;  // empty: not checked
  } casi[] = {
      {2048, ""},  // two chunks of 1,024 and the end
      {2049, ""},  // a last chunk of one byte
      {1, ""},
      {5000, "Dimensione file da scaricare: 5000 bytes (circa 0,005 MB)"},
      {9001, "Dimensione file da scaricare: 9001 bytes (circa 0,01 MB)"},
      {1234567, "Dimensione file da scaricare: 1234567 bytes (circa 1,23 MB)"},
  };
  // The cases share one destination, so from the second on a file is already there. The 1-byte
  // body follows the 2049-byte one and would show any leftover bytes.
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.byte);
    const QString nome = QString("f%1.rar").arg(c.byte);
    scrivi(sito("Download/Brixo/" + nome), dati(c.byte, static_cast<int>(c.byte)));
    // Set to 1 first, so that the 0 expected below has to be written by the download itself.
    shell::state().erroreScarico = 1;
    ASSERT_TRUE(scarica(indirizzo(nome), destinazione()));
    EXPECT_EQ(leggi(destinazione()), dati(c.byte, static_cast<int>(c.byte)));
    EXPECT_EQ(diritti(destinazione()), 0600);  // new for the first, kept afterwards
    EXPECT_EQ(shell::state().erroreScarico, 0);
    EXPECT_EQ(barra(), 100);
    EXPECT_EQ(testo("lblBytesScaricati"), QString("%1 bytes ricevuti").arg(c.byte));
    EXPECT_EQ(testo("lblStato"), "Operazione di scarico completata!");
    if (*c.dimensione) {
      EXPECT_EQ(testo("lblDimensioneFile"), c.dimensione);
    }
    // The whole file is asked for, every time.
    EXPECT_EQ(server->richieste().last(), "GET /Download/Brixo/" + nome + " Range=bytes=0-");
  }
}

TEST_F(Scarico, AnOlderLongerFileLeavesNoTail) {
  // The old file is 5000 bytes and the new one 2048: writing over the start alone would leave 2952
  // old bytes behind.
  scrivi(destinazione(), dati(5000, 9));
  scrivi(sito("Download/Brixo/corto.rar"), dati(2048));
  ASSERT_TRUE(scarica(indirizzo("corto.rar"), destinazione()));
  EXPECT_EQ(leggi(destinazione()), dati(2048));
}

// A body of many megabytes is sent on to the disk while it comes: whole after a complete
// download, and gone with its temporary when the transfer breaks off halfway.
TEST_F(Scarico, ALargeBodyArrivesWholeOrNotAtAll) {
  // 20 << 20 is 20,971,520 bytes.
  const QByteArray grande = dati(20 << 20, 7);
  scrivi(sito("Download/Brixo/grande.rar"), grande);
  ASSERT_TRUE(scarica(indirizzo("grande.rar"), destinazione()));
  // Compared inside EXPECT_TRUE, so a mismatch does not print two arrays of 20 MB.
  EXPECT_TRUE(leggi(destinazione()) == grande);
  EXPECT_EQ(testo("lblBytesScaricati"), QString("%1 bytes ricevuti").arg(grande.size()));

  scrivi(destinazione(), "vecchio");
  prompter->expectMsgBox(Contains("prima della fine del file"));
  EXPECT_FALSE(scarica(indirizzo("grande.rar", "corto"), destinazione()));
  EXPECT_EQ(leggi(destinazione()), "vecchio");
  // QDir::Hidden also lists dot files, so a temporary with a hidden name would be seen.
  EXPECT_EQ(QDir(cartellaPacchetti()).entryList(QDir::Files | QDir::Hidden), QStringList{"scaricato.rar"});
}

// Unlike the other failures, this one announces no message box: the reason appears in
// lblDimensioneFile and the flag is 1.
TEST_F(Scarico, NoLengthMeansNothingToDownload) {
  scrivi(sito("Download/Brixo/a.rar"), dati(3000));
  EXPECT_FALSE(scarica(indirizzo("a.rar", "senza-lunghezza"), destinazione()));
  EXPECT_EQ(testo("lblDimensioneFile"), "Nessun file da scaricare!");
  EXPECT_EQ(shell::state().erroreScarico, 1);
  EXPECT_FALSE(QFileInfo::exists(destinazione()));
  EXPECT_EQ(QDir(cartellaPacchetti()).entryList(QDir::Files | QDir::Hidden), QStringList());  // no temporary left
}

TEST_F(Scarico, AWrongAnswerIsAFailureAndTheOldFileStays) {
  scrivi(sito("Download/Brixo/a.rar"), dati(300000));
  struct Caso {
    const char* modo;
    // Holds either a whole text, as for "404", or a Contains match, as for "corto", which stops at
    // 150000 of 300000 bytes.
    testsupport::Text messaggio;
  } casi[] = {
      {"404", "Il sito non ha dato l'archivio " + indirizzo("a.rar", "404") + "\r\nRisposta: 404 Not Found"},
      {"corto", Contains("18 Il trasferimento si è interrotto prima della fine del file (ricevuti 150000 byte di 300000)")},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.modo);
    // Written again for each case, so both start from the same old content.
    scrivi(destinazione(), "vecchio");
    prompter->expectMsgBox(c.messaggio);
    EXPECT_FALSE(scarica(indirizzo("a.rar", c.modo), destinazione()));
    EXPECT_EQ(shell::state().erroreScarico, 1);
    EXPECT_EQ(leggi(destinazione()), "vecchio");
  }
}

TEST_F(Scarico, NoConnectionShowsTheErrorStateAndClosesThePackWindow) {
  scrivi(sito("Download/Brixo/a.rar"), dati(100));
  // The first case keeps the right certificate and changes the address to a port without a
  // listener; the second keeps the server's address and changes the trusted authority.
  struct Caso {
    const char* cosa;
    QString indirizzo;
    QString autorita;
  } casi[] = {
      {"nessuno in ascolto", "https://localhost:1/Download/Brixo/a.rar", server->certificato()},
      {"certificato non riconosciuto", indirizzo("a.rar"), ""},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.cosa);
    settings::setText(settings::kUpdateSiteCA.name, c.autorita);
    QWidget* w = finestra();
    // Shown beforehand, because a window that was never shown is not visible either and the check
    // below would prove nothing.
    w->show();
    prompter->expectMsgBox("Impossibile stabilire la connessione!");
    EXPECT_FALSE(scarica(c.indirizzo, destinazione()));
    EXPECT_EQ(testo("lblStato"), "ERRORE IN COMUNICAZIONE!");
    EXPECT_EQ(shell::state().erroreScarico, 1);
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(QFileInfo::exists(destinazione()));
    // Unloaded last, after w has been read, so the next case does not start with this one's label
    // text.
    forms::unload("AggiornaFile");
  }
}

TEST_F(Scarico, OnlyHttpsIsUsed) {
  const QString http = QString(indirizzo("a.rar")).replace("https://", "http://");
  prompter->expectMsgBox("1 Indirizzo non ammesso: si scarica soltanto con https: " + http);
  EXPECT_FALSE(scarica(http, destinazione()));
  EXPECT_TRUE(server->richieste().isEmpty());

  // The setting has to change before indirizzoArchivio is called, since that call builds the
  // address under test.
  settings::setText(settings::kUpdateSite.name, "");
  prompter->expectMsgBox(Contains("Manca l'indirizzo del sito degli aggiornamenti"));
  EXPECT_FALSE(scarica(products::updates::indirizzoArchivio("PRBX230415"), destinazione()));
}

TEST(TestiScarico, SizesStatesAndShares) {
  using namespace products::updates;
  EXPECT_EQ(testoStato(1), "Cerco indirizzo...");
  // State 2 appends the extra text, while state 11 ignores it.
  EXPECT_EQ(testoStato(2, " x"), "Indirizzo trovato.. x");
  EXPECT_EQ(testoStato(10), "Disconnesso!");
  EXPECT_EQ(testoStato(11, " x"), "ERRORE IN COMUNICAZIONE!");
  EXPECT_EQ(testoStato(13), "");
  EXPECT_EQ(testoDimensione(15000), "Dimensione file da scaricare: 15000 bytes (circa 0,02 MB)");  // 0.015: half to even
  // Halves go to the even number: 100 * 1 / 200 is 0.5 and gives 0, 100 * 3 / 200 is 1.5 and gives
  // 2.
  EXPECT_EQ(percentuale(1, 200), 0);   // 0.5
  EXPECT_EQ(percentuale(3, 200), 2);   // 1.5
  // A total of zero gives 0 instead of a division by zero.
  EXPECT_EQ(percentuale(0, 0), 0);
}

}  // namespace
