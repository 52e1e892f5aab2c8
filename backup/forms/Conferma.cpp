/*
 * Asks, replaces and, if the database changed meanwhile, proposes and asks again, until a refusal,
 * a No or another outcome ends the loop.
 */
#include "backup/forms/Conferma.h"

#include "platform/ui/Ui.h"
#include "shell/Log.h"

namespace backup {

std::optional<Sostituzione> confermaSostituzione(Proposta proposta,
                                                 const std::function<QString(const Proposta&)>& domanda, int stile) {
  for (;;) {
    if (proposta.rifiutata()) return proposta.rifiuto;
    if (ui::msgBox(domanda(proposta), stile) != ui::vbYes) return std::nullopt;
    Sostituzione esito;
    {
      ui::HourglassGuard attesa;
      esito = sostituisciDatabase(proposta);
    }
    if (esito.esito != EsitoSostituzione::DatabaseCambiato) return esito;
    shell::registraEvento("Ripristino di " + proposta.database + ": il database in uso è cambiato dopo la domanda, "
                          "chiesta di nuovo");
    {
      ui::HourglassGuard attesa;
      // Copied out first, because the assignment below overwrites the proposal they come from.
      const QString scelta = proposta.scelta, database = proposta.database;
      proposta = proponiSostituzione(scelta, database);
    }
    // Set after the assignment, which would wipe it; the next question reads it.
    proposta.dopoCambio = true;
  }
}

}  // namespace backup
