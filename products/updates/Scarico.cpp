#include "platform/db/Db.h"
#include "products/updates/Scarico.h"

#include <QCoreApplication>
#include <QDir>

#include "platform/net/Net.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "products/updates/Archivi.h"

namespace products::updates {

QString testoStato(int fase, const QString& info) {
  static const char* const testi[] = {"Cerco indirizzo...", "Indirizzo trovato..", "Connessione...",
                                      "Connesso...",        "Richiesta dati...",   "Richiesta Inviata...",
                                      "Ricevo risposta...", "Risposta ricevuta...", "Disconnessione...",
                                      "Disconnesso!"};
  if (fase >= 1 && fase <= 10) return QString::fromUtf8(testi[fase - 1]) + info;
  if (fase == 11) return "ERRORE IN COMUNICAZIONE!";
  if (fase == 12) return "Operazione di scarico completata!";
  return QString();
}

QString testoDimensione(qint64 lunghezza) {
  double mb = static_cast<double>(lunghezza) / 1000000.0;
  if (mb > 0.009) mb = text::roundHalfEven(mb, 2);
  return "Dimensione file da scaricare: " + QString::number(lunghezza) + " bytes (circa " + text::numberToText(mb) +
         " MB)";
}

QString testoRicevuti(qint64 ricevuti) { return QString::number(ricevuti) + " bytes ricevuti"; }

int percentuale(qint64 ricevuti, qint64 lunghezza) {
  if (lunghezza <= 0) return 0;
  return static_cast<int>(text::roundHalfEven(static_cast<double>(ricevuti) * 100.0 / static_cast<double>(lunghezza), 0));
}

bool scaricaArchivio(const QString& indirizzo, const QString& destinazione, const Visore& v) {
  db::processEventsAtPace();
  if (indirizzo.isEmpty()) {
    ui::msgBox("Manca l'indirizzo del sito degli aggiornamenti: va indicato nel file Brixo.ini, sezione "
               "[Aggiornamenti], voce Indirizzo.",
               ui::vbExclamation);
    return false;
  }
  net::Scarico scarico;
  QObject ricevitore;  // the window's thread receives the transfer's signals
  QObject::connect(&scarico, &net::Scarico::fase, &ricevitore, [&v](int fase) {
    if (v.stato) v.stato(fase);
  });
  QObject::connect(&scarico, &net::Scarico::intestazioniRicevute, &ricevitore, [&v](qint64 lunghezza, long) {
    if (v.dimensione) v.dimensione(testoDimensione(lunghezza));
  });
  QObject::connect(&scarico, &net::Scarico::avanzamento, &ricevitore, [&v](qint64 ricevuti, qint64 lunghezza) {
    if (v.avanzamento) v.avanzamento(percentuale(ricevuti, lunghezza));
    if (v.ricevuti) v.ricevuti(testoRicevuti(ricevuti));
  });
  net::Richiesta richiesta;
  richiesta.url = indirizzo;
  richiesta.intestazioni = {{"Range", "bytes=0-"}};
  richiesta.fileCA = certificatoSito();
  scarico.avvia(richiesta, destinazione);
  const net::Risposta r = scarico.attendi();

  using Esito = net::Risposta::Esito;
  switch (r.esito) {
    case Esito::Completa: return true;
    case Esito::Rifiutata:
      if (r.intestazioni.stato == 200 || r.intestazioni.stato == 206) {
        if (v.dimensione) v.dimensione(kNessunFile);
      } else {
        ui::msgBox("Il sito non ha dato l'archivio " + indirizzo + "\r\nRisposta: " +
                   QString::fromLatin1(r.intestazioni.rigaStato).section(' ', 1));
      }
      return false;
    case Esito::ErroreConnessione:
      if (v.stato) v.stato(11);
      ui::msgBox("Impossibile stabilire la connessione!", ui::vbExclamation);
      ui::setHourglass(false);
      if (v.erroreConnessione) v.erroreConnessione();
      return false;
    case Esito::Errore: ui::msgBox(QString::number(r.codice) + " " + r.descrizione); return false;
    case Esito::Annullata: return false;
  }
  return false;
}

}  // namespace products::updates
