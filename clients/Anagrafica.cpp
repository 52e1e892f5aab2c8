/*
 * Stores a new name or rewrites a stored one for either client card, wrapping the database calls
 * in checks, questions and messages. Both routines stop at the first obstacle, and the Gemello
 * passed in supplies the texts and icons in which the cards differ. A db::Error from the duplicate
 * searches or from the save ends in the same message helper. The shared state receives the new
 * code only once the insertion has succeeded.
 */
#include "clients/Anagrafica.h"

#include "clients/State.h"
#include "platform/db/Messaggi.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"

namespace clients {

// Values go to fields by position: a field added or moved in Gemello must be added or moved here
// and in kNominsMin too.
const Gemello kNomins{
    ui::vbExclamation,
    "Inserito nome ",
    "",
    ui::vbExclamation,
    ui::vbInformation,
    "Stai in modifica.\r\nVuoi comunque memorizzare i dati immessi?",
    "Non esiste il nome da modificare",
    "Eseguita modifica",
    true,
    true,
    true,
    true,
    true,
};

// The last field, conteggioSenzaNomi, is not listed and keeps its default, false.
const Gemello kNominsMin{
    0,
    "Inserito nuovo nome ",
    " in griglia",
    0,
    0,
    "Manca nome da modificare\rVuoi passare ad inserimento ?",
    "Non esiste il nome  da modificare",
    "",
    false,
    false,
    false,
    false,
};

namespace {

void erroreSalvataggio(const db::Error& e, const Gemello& g) {
  ui::msgBox(db::saveErrorText(e), db::isBusy(e) ? g.iconaOccupato : ui::vbOKOnly);
}

// Without a match there is no question and the insertion goes on. The default button is No, so a
// hasty Enter does not insert a duplicate.
bool inserireComunque(const std::optional<NomeSimile>& n, const QString& motivo) {
  if (!n) return true;
  return ui::msgBox("Esiste in anagrafica " + n->cog + " " + n->nom + motivo + "\rDevo inserire ?",
                    ui::vbYesNo | ui::vbDefaultButton2) == ui::vbYes;
}

}  // namespace

std::optional<qint64> memorizzaNome(const QString& code, const DatiScheda& d, const DatiAggiuntivi& agg,
                                    const Gemello& g) {
  if (!code.isEmpty()) {
    ui::msgBox("Non si può inserire un nome che ha un codice", g.iconaControlli);
    return std::nullopt;
  }
  if (d.profe.isEmpty()) {
    ui::msgBox("Professione obbligatoria", g.iconaControlli);
    return std::nullopt;
  }
  if (text::trim(d.Ditta).isEmpty() && text::trim(d.Cogno).isEmpty()) {
    ui::msgBox("Manca nome o Ditta", g.iconaControlli);
    return std::nullopt;
  }
  qint64 codice = 0;
  try {
    if (!inserireComunque(stessoCodiceFiscale(d.fisc, d.piva), " con lo stesso cod.fiscale/P.Iva")) return std::nullopt;
    const auto stesso = stessoNominativo(d);
    // The text is built before inserireComunque makes its own test, so `stesso` must be checked
    // here before it is dereferenced.
    if (!inserireComunque(stesso, stesso ? " con codice " + QString::number(stesso->cnom) : QString()))
      return std::nullopt;
    codice = inserisciNome(d, agg);
  } catch (const db::Error& e) {
    erroreSalvataggio(e, g);
    return std::nullopt;
  }
  state().codNomeCorrente = codice;
  ui::msgBox(g.inserito + QString::number(codice) + g.dopoCodice, g.iconaInserito);
  return codice;
}

EsitoModifica modificaNome(const QString& code, bool caricatoIntero, const DatiScheda& d, const Gemello& g) {
  if (code.isEmpty())
    return ui::msgBox(g.mancaNome, ui::vbYesNo) == ui::vbYes ? EsitoModifica::PassaAdInserimento : EsitoModifica::NonPassa;
  if (!caricatoIntero) {
    ui::msgBox(kProfessioneErrata, ui::vbOKOnly, "Brixo");
    return EsitoModifica::Rifiutata;
  }
  try {
    // A false result is a missing row, reported apart from a db::Error.
    if (!riscriviNome(static_cast<qint64>(text::val(code)), d)) {
      ui::msgBox(g.nonEsisteDaModificare, ui::vbOKOnly, "Ricerca per codice");
      return EsitoModifica::NonEsiste;
    }
  } catch (const db::Error& e) {
    erroreSalvataggio(e, g);
    return EsitoModifica::Errore;
  }
  if (!g.modificaEseguita.isEmpty()) ui::msgBox(g.modificaEseguita, ui::vbInformation);
  return EsitoModifica::Eseguita;
}

}  // namespace clients
