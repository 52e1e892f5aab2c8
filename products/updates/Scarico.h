#pragma once
// The download of one archive from the update site into a local file, with the display of the
// window that carries it (the update window and the pack window show the same things).
//
// The whole file is asked for every time ("Range: bytes=0-"). Only an answer 200 or 206 that
// announces its length is taken, and the file is complete only when that length has arrived:
// it is written under a temporary name and renamed over the destination, so a failed
// download leaves the destination as it was (and an older, longer file leaves no tail).
//
//   Visore v;  v.dimensione = [this](const QString& t) { lblDimensioneFile->setText(t); };  ...
//   if (scaricaArchivio(indirizzoArchivio("PRBX230415"), locale, v)) ...
#include <QString>
#include <functional>

namespace products::updates {

// The state text of a phase of the transfer (1 "Cerco indirizzo..." .. 12 "Operazione di scarico
// completata!"), with `info` appended to the phases 1 to 10; empty for any other number.
QString testoStato(int fase, const QString& info = QString());
// "Dimensione file da scaricare: 1234567 bytes (circa 1,23 MB)": decimal megabytes, rounded
// to two decimals when above 0.009 ("0,01" for 9,001 bytes) and shown as computed below it
// ("0,005" for 5,000 bytes).
QString testoDimensione(qint64 lunghezza);
QString testoRicevuti(qint64 ricevuti);  // "2048 bytes ricevuti"
// The share received, 0 to 100, half to even.
int percentuale(qint64 ricevuti, qint64 lunghezza);

inline const char* kNessunFile = "Nessun file da scaricare!";

// What the carrying window shows; a member left empty shows nothing.
struct Visore {
  std::function<void(int fase)> stato;                // lblStato, through testoStato
  std::function<void(const QString&)> dimensione;     // lblDimensioneFile
  std::function<void(const QString&)> ricevuti;       // lblBytesScaricati
  std::function<void(int percento)> avanzamento;      // ProgressBar1
  // The window's own action once a connection could not be made ("Impossibile stabilire la
  // connessione!" already shown, the pointer back to the arrow).
  std::function<void()> erroreConnessione;
};

// Downloads `indirizzo` into `destinazione` while the calling window's events run (the transfer
// has a thread of its own). True only after a complete download. Otherwise:
//   - no length announced, or 0: the size label shows "Nessun file da scaricare!", no message;
//   - another answer than 200/206: a message naming it;
//   - no connection: state 11, "Impossibile stabilire la connessione!", the window's action;
//   - any other error: a message with its number and description;
//   - no address (the update site is not set): a message saying where to set it.
bool scaricaArchivio(const QString& indirizzo, const QString& destinazione, const Visore& visore);

}  // namespace products::updates
