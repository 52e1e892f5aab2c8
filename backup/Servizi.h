#pragma once
// The services form's own work, without its window: the emptying of the update folder, the
// refresh of the updater from its newer copy and the archive handed to it, the products a
// MarketPro export lists, who may use the tools that change the database or the program or move
// it onto the saved copy, and the return from the saved copy ("Scambio"). The administrator's
// password is the accounts' (shell/Accounts.h).
//
// The update folder is the update window's own (products::updates::cartellaAggiornamenti):
// one function finds it for every window.
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

#include "backup/Ripristino.h"
#include "platform/settings/Settings.h"

namespace backup {

// The support recipient of the archive by e-mail, and the support site.
inline constexpr settings::Key kNomeAssistenza{"Assistenza/Nome", "Assistenza BRIXO"};
inline constexpr settings::Key kEmailAssistenza{"Assistenza/Email", "assistenza@brixo.it"};
inline constexpr settings::Key kSitoAssistenza{"Assistenza/Sito", "https://www.brixo.it/assistenza"};
// The page from which the remote-support program is downloaded.
inline constexpr settings::Key kPaginaTeleassistenza{"Assistenza/PaginaTeleassistenza",
                                                     "https://www.brixo.it/teleassistenza"};
// The remote-support program of the program folder, started by name.
inline constexpr const char* kProgrammaTeleassistenza = "TeamViewerQS_it";

// ---- "Svuota Aggiorna" -------------------------------------------------------------------
// The downloaded archives (*.rar, without regard to case) of the folder, by name.
QStringList archiviAggiornamento(const QString& cartella);
// Deletes them; the names that could not be deleted.
QStringList cancellaArchivi(const QString& cartella, const QStringList& nomi);
// "La cartella "Aggiorna" è stata svuotata. \r\nSi consiglia ..." / "... è vuota!\r\n..."
QString messaggioAggiorna(bool svuotata);

// ---- the updater ----------------------------------------------------------------------------
// BrixoAgg.new replaces BrixoAgg of the program folder when the updater is missing or its date
// of last change (the day alone, not the hour) is earlier. BrixoAgg.new stays. True when copied.
bool rinnovaAggiornatore(const QString& cartellaProgramma);
// The program archive "Agg. BRIXO" hands to the updater BrixoAgg: the newest program archive
// of the update folder (products::updates::archivioLocalePiuRecente) as a path, or an empty
// text when there is none. A program name there without a date throws db::Error 13. The
// archive reaches the updater only through products::updates::consegnaProgramma: its checked
// private copy named in tmp.dat.
QString archivioProgrammaLocale();

// ---- MarketPro ------------------------------------------------------------------------------
// The codes below 3000000 of ProdottiMovimenti and AssetElementi, each once, ascending.
// Throws db::Error.
std::vector<qint64> prodottiMarketPro();

// ---- who may ------------------------------------------------------------------------------
// Where accounts exist, only the manager logged in (shell::state().contaUtente) may empty,
// replace or repair the database, move the workstation onto the saved copy and back, or update
// the program.
bool gestoreAutorizzato();
inline constexpr const char* kSoloGestore = "Solo il gestore può accedere alla funzione";

// ---- "Scambio" ------------------------------------------------------------------------------
// Config.dat back from Configcp.dat (which stays); false when it cannot be restored.
bool ripristinaConfig();
// The main database that the restored Config.dat names: its folder trimmed, then dbBrixo.mdb.
QString databaseDaConfig();
// The restore of the saved copy of this workstation in place of `database`, as
// backup::proponiSostituzione (refused while another workstation is at work on it, ...), and
// its question, before backup::sostituisciDatabase does it:
//   "Attenzione !!! Il Dbase sostituito sarà \rconservato in <kept copy>." + descriviProposta
//   + "\rProseguo ? "
Proposta propostaScambio(const QString& database);
QString domandaScambio(const Proposta& p);
QString messaggioScambio(const Sostituzione& s);

}  // namespace backup
