/*
 * Fills the main database with names and then portfolios computed from loop counters, with no
 * random values, so equal arguments give equal data. A portfolio derives its title from its first
 * holder's code by the same arithmetic that named that holder. `clienti` must be above zero when
 * portfolios are requested, because it is the divisor that picks holders.
 */
#include "bench/portfolios/UfficioPortafogli.h"

#include <QDate>

#include "app/sample/Anagrafica.h"
#include "app/sample/Portafogli.h"
#include "platform/db/Db.h"
#include "shell/Databases.h"

namespace benchufficio {

void riempiNomiPortafogli(int clienti, int portafogli) {
  db::Connection cn(shell::cnDbBrixo);
  const char* cognomi[] = {"Rossi",  "Russo",   "Ferrari", "Esposito", "Bianchi", "Romano",  "Colombo", "Ricci",
                           "Marino", "Greco",   "Bruno",   "Gallo",    "Conti",   "De Luca", "Mancini", "Costa",
                           "Giordano", "Rizzo", "Lombardi", "Moretti"};
  const char* nomiPropri[] = {"Mario", "Luigi", "Giuseppe", "Anna",  "Maria", "Giovanni", "Francesca", "Paolo",
                              "Laura", "Marco", "Giulia",   "Luca",  "Chiara", "Andrea",  "Sara",      "Stefano"};
  const char* scopi[] = {"Dossier titoli", "Gestione prudente", "Fondo pensione", "Risparmio", "Conto deposito"};
  {
    db::Transaction tx(cn);
    sample::Anagrafica a(shell::cnDbBrixo);
    a.professione({1, "Impiegato", "Sig.", "N", 10});
    // The first name advances once per 20 surnames, so full names repeat after 320 clients.
    for (int i = 0; i < clienti; ++i) a.nome({i + 1, cognomi[i % 20], nomiPropri[(i / 20) % 16]});
    cn.exec("INSERT OR IGNORE INTO Consulenti (cod, nome, seque) VALUES (2, 'Verdi Carla', 20)");
    sample::Portafogli pf(shell::cnDbBrixo);
    pf.banca({1, "Banca Popolare", "05034", 10});
    pf.banca({2, "Cassa Rurale", "08000", 20});
    pf.banca({3, "Banca Nazionale", "01005", 30});
    // Indexed by p % 10, so six portfolios in ten get state 1, the one the picker benchmark lists.
    const int stati[] = {1, 1, 1, 1, 1, 1, 2, 3, 5, 6};
    for (int p = 1; p <= portafogli; ++p) {
      // With 2000 clients, portfolio 3 gets holder 22, index 21, hence the title "Russo Luigi -
      // Risparmio 3".
      const int titolare = (p * 7) % clienti + 1;
      sample::Scheda s{p, QString("%1 %2 - %3 %4")
                              .arg(cognomi[(titolare - 1) % 20], nomiPropri[((titolare - 1) / 20) % 16],
                                   scopi[p % 5])
                              .arg(p)};
      s.oggetto = scopi[(p + 2) % 5];
      s.stato = stati[p % 10];
      s.tipologia = p % 4 + 1;
      s.consuTitolare = p % 2 + 1;
      s.bancaIst = p % 3 + 1;
      s.datapertura = QDate(2010, 1, 4).addDays(p);
      s.dataStato = s.datapertura;
      s.sede = "ROMA";
      s.codcomu = "H501";
      s.NDG = QString::number(100000 + p);
      s.cab = "03200";
      s.cc = QString("%1").arg(p, 12, 10, QChar('0'));
      pf.scheda(s);
      const int n = p % 3 + 1;
      // Holders lie 97 codes apart, wrapping at `clienti`, with equal shares: portfolio 2 gets 15,
      // 112 and 209 at a third each.
      for (int h = 0; h < n; ++h)
        pf.titolare({p, (titolare - 1 + h * 97) % clienti + 1, 100.0 / n, h == 0 ? 1 : 2, 0, s.datapertura});
    }
    tx.commit();
  }
}

}  // namespace benchufficio
