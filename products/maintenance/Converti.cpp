/*
 * Links each synonym of the conversion database to a catalogue product through its ISIN. The
 * choices are collected in memory as Sinonimo records while reading, and written afterwards in a
 * single transaction, so an error during the lookups comes before any update.
 */
#include "products/maintenance/Converti.h"

#include <QCoreApplication>
#include <vector>

#include "engine/Errore.h"
#include "engine/Riferimenti.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "products/maintenance/Comune.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"

namespace products {

namespace {

struct Sinonimo {
  qint64 nr = 0;
  qint64 key = 0;
  qint64 tipo = 0;
  QString descr, valuta;
};

// Closes the conversion database at the end of the scope, whatever the way out.
struct ChiudiConverti {
  ~ChiudiConverti() { shell::chiudiConverti(); }
};

}  // namespace

int applicaConverti() {
  if (!shell::apriConverti()) return -1;
  int scritti = -1;
  {
    // Declared before the connections, so it is destroyed after them and the database closes once
    // they are gone. The inner block also makes the closing happen before the final message waits
    // for the user.
    ChiudiConverti chiudi;
    try {
      const db::Connection converti(shell::cnConverti), prodotti(shell::cnProdotti);
      std::vector<Sinonimo> decisi;
      for (const db::Row& r : converti.query("SELECT nr, isin FROM CONVERTI ORDER BY nr")) {
        const QString isin = text::trim(r.text("isin"));
        if (isin.isEmpty()) continue;
        const auto righe = prodotti.query("SELECT key, tipo FROM Prodotti WHERE isin = ? ORDER BY rowid", {isin});
        if (righe.empty()) continue;
        db::processEventsAtPace(QEventLoop::ExcludeUserInputEvents);
        Sinonimo s;
        s.nr = r.integer("nr");
        // The choice by counted values is needed only when several products share the ISIN; a
        // single match is taken without it.
        s.key = righe.size() == 1 ? righe.front().integer("key") : engine::prodottoDaIsin(isin);
        // The type comes from the row of the chosen key. With key 0 no row is taken and the type
        // stays 0.
        for (const db::Row& p : righe)
          if (p.integer("key") == s.key && s.key != 0) s.tipo = p.integer("tipo");
        s.descr = shell::descrProdotto(s.key);
        s.valuta = shell::valutaProdotto(s.key);
        decisi.push_back(s);
      }
      db::Transaction tx(converti);
      for (const Sinonimo& s : decisi)
        converti.exec("UPDATE CONVERTI SET keyProd = ?, TitoloBrixo = ?, Valuta = ?, tipoProd = ? WHERE nr = ?",
                      {s.key, s.descr, s.valuta, s.tipo, s.nr});
      tx.commit();
      scritti = static_cast<int>(decisi.size());
    } catch (const db::Error& e) {
      manutenzione::mostraErrore(e);
      return -1;
    } catch (const engine::Errore& e) {
      ui::msgBox("Errore n. " + QString::number(e.numero()) + " - " + e.descrizione(), ui::vbOKOnly);
      return -1;
    }
  }
  ui::msgBox("operazione completata");
  return scritti;
}

}  // namespace products
