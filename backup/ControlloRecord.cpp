/*
 * Compares a source database with its compacted copy, by row counts and a page check, and turns
 * the outcome into a verdict for the save. contaRecord gathers the figures, the row functions lay
 * them out as fixed-width text, and rip_copia runs both around a modal report shown only when
 * something differs. The work copy's fingerprint is compared before the counts, after them and
 * when they fail, because figures taken from a replaced file would prove nothing. The result is
 * also left in the shared backup state.
 */
#include "backup/ControlloRecord.h"

#include <algorithm>

#include "backup/Copie.h"
#include "backup/Salvataggio.h"
#include "backup/State.h"
#include "platform/forms/Forms.h"
#include "platform/ui/Ui.h"
#include "shell/Program.h"
#include "shell/State.h"

namespace backup {
namespace {

const char* const kTitolo = "      Salvataggio Dbase ";
const char* const kIntestazione = "File                 Part. U.R.      Part. conta       Salvato";

bool stessoNome(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The label of a table outside the twelve: its name, then blanks to the width of the others.
QString etichettaAltra(const QString& tabella) { return tabella.leftJustified(16) + ' '; }

// The rows of a table stepped through one by one to the end; a row that cannot be read throws.
qint64 righePercorse(const db::Connection& cn, const QString& tabella) {
  qint64 righe = 0;
  // Returning true asks for the next row, so the walk reaches the end of the table.
  cn.forEach("SELECT 1 FROM " + db::quoteId(tabella), {}, [&](const db::Row&) {
    ++righe;
    return true;
  });
  return righe;
}

}  // namespace

bool ControlloRecord::perdita() const {
  // A damaged copy counts as a loss even when all the row counts agree.
  return !integra() || std::any_of(tabelle.begin(), tabelle.end(), [](const auto& t) { return t.differisce(); });
}

const std::vector<TabellaContata>& tabelleContate() {
  static const std::vector<TabellaContata> t = {
      {"nomi", "Nomi             "},       {"Portafogli", "tbPortafogli         "},
      {"portNom", "portNom           "},    {"Accesso", "Accesso          "},
      {"Ufficio", "Uffici           "},     {"Consulenti", "consulenti      "},
      {"nomiagg", "Nomi agg.       "},      {"nomiindr", "Nomi ind.       "},
      {"professioni", "Professioni     "},  {"Terminali", "Terminali       "},
      {"Versione", "Versione        "},     {"Comuni", "Comuni           "},
  };
  return t;
}

ControlloRecord contaRecord(const QString& sorgente, const QString& copia) {
  ControlloRecord out;
  std::vector<ConteggioTabella> altre;
  const auto conta = [](const db::Connection& cn, const QString& tabella) {
    return cn.scalar("SELECT COUNT(*) FROM " + db::quoteId(tabella)).toLongLong();
  };
  {
    // The inner block closes the source before the copy is opened; the two lists outlive it
    // because the copy's counts are still to be filled in.
    Connessione s("sorgente", sorgente, true);
    // The fixed tables go in without asking whether the source has them, so one that is absent
    // makes its count query throw instead of being skipped.
    for (const TabellaContata& t : tabelleContate()) out.tabelle.push_back({t.tabella, t.etichetta});
    for (const QString& nome : s.cn().tables()) {
      // Names are matched without regard to case, so a source table "Nomi" is recognised as the
      // listed "nomi" and not counted a second time.
      const bool fissa = std::any_of(tabelleContate().begin(), tabelleContate().end(),
                                     [&](const TabellaContata& t) { return stessoNome(t.tabella, nome); });
      if (!fissa) altre.push_back({nome, etichettaAltra(nome)});
    }
    for (auto* elenco : {&out.tabelle, &altre})
      for (ConteggioTabella& t : *elenco) {
        t.contaUR = conta(s.cn(), t.tabella);
        t.contaPassi = righePercorse(s.cn(), t.tabella);
      }
  }
  Connessione c("copia", copia, true);
  for (auto* elenco : {&out.tabelle, &altre})
    for (ConteggioTabella& t : *elenco) t.salvato = conta(c.cn(), t.tabella);
  // Counts of 5, 5 and 5 drop the table from the report; 5, 5 and 4 append it after the fixed
  // ones.
  for (const ConteggioTabella& t : altre)
    if (t.differisce()) out.tabelle.push_back(t);
  QStringList problemi;
  // SQLite answers a single row "ok" for a whole file, which the join leaves as it is and
  // integra() expects exactly; otherwise each row describes a problem.
  for (const db::Row& r : c.cn().query("PRAGMA integrity_check")) problemi << r.value(0).toString();
  out.integrita = problemi.join("; ");
  return out;
}

QString rigaRapporto(const ConteggioTabella& t) {
  const QString c1 = QString::number(t.contaUR);
  // With count 1 = 120, three characters, 10 blanks follow; the max keeps the number of blanks
  // from going negative on a very long count.
  QString riga = t.etichetta + c1 + QString(std::max(0, 13 - int(c1.size())), ' ') + QString::number(t.contaPassi);
  // A 17-character label, 13 for the first count and 3 for the second make 33, so 7 blanks are
  // added to reach 40.
  if (riga.size() < 40) riga += QString(40 - riga.size(), ' ');
  return riga + QString::number(t.salvato);
}

QStringList righeRapporto(const ControlloRecord& c, std::vector<bool>* rosse) {
  QStringList righe{kTitolo, kIntestazione};
  // Marks and rows share their indexes, so the title and the header need an entry each; every
  // later row must add its mark too.
  std::vector<bool> rosso{false, false};
  for (const ConteggioTabella& t : c.tabelle) {
    righe << rigaRapporto(t);
    rosso.push_back(t.differisce());
  }
  if (!c.integra()) {
    righe << "Copia danneggiata: " + c.integrita;
    rosso.push_back(true);
  }
  if (rosse) *rosse = rosso;
  return righe;
}

Verdetto rip_copia(const Impronta& copia) {
  BackupState& b = state();
  const auto altroSalvataggio = [&] {
    ui::setHourglass(false);
    ui::msgBox(messaggioAltroSalvataggio(), ui::vbExclamation);
    return Verdetto::AltroSalvataggio;
  };
  // Counts of another save's copy, or of none, say nothing of this one.
  const auto cambiata = [&] { return improntaDi(copiaLavoro()) != copia; };
  if (!copia.presente || cambiata()) return altroSalvataggio();
  ui::setHourglass(true);
  ControlloRecord esito;
  try {
    esito = contaRecord(shell::state().percorsoDbBrixo, copiaLavoro());
  } catch (const db::Error& e) {
    // A replaced or removed copy can itself cause the failure, so this is tested first; otherwise
    // another save's work would end the program as an unrecoverable error.
    if (cambiata()) return altroSalvataggio();
    ui::setHourglass(false);
    if (fileOccupato(e)) {
      ui::msgBox("Altri utenti lavorano col Dbase. Impossibile operare");
      return Verdetto::NonControllato;
    }
    if (const QString m = erroreColDatabaseIntero("rip_copia", e, shell::state().percorsoDbBrixo); !m.isEmpty())
      ui::msgBox(m, ui::vbExclamation);
    else
      ui::msgBox(QString::number(e.number()) +
                 " Errore in rip_copia() non recuperabile nel Dbase. Riparti dall'ultimo Dbase salvato");
    shell::endProgram();
    return Verdetto::Terminato;
  }
  // The file may have been swapped while it was being counted. Leaving here keeps perditaRecord at
  // its former value, as the failure paths above do.
  if (cambiata()) return altroSalvataggio();
  ui::setHourglass(false);
  b.perditaRecord = esito.perdita() ? 1 : 0;
  if (b.perditaRecord == 0) return Verdetto::Superato;

  std::vector<bool> rosse;
  const QStringList righe = righeRapporto(esito, &rosse);
  QVariantList segni;
  for (bool r : rosse) segni << r;
  forms::call(forms::load("Diffrec3"), "riempi", {righe, segni});
  // Only "Forza" lets the save go on; "Esci" also writes "99999" into valoreRitorno.
  b.perditaRecord = forms::showModal("Diffrec3") == kRapportoForzato ? 0 : 1;
  // The program can end while the modal report is open, so this comes before the verdict is drawn
  // from the answer.
  if (shell::programEnded()) return Verdetto::Terminato;
  return b.perditaRecord == 1 ? Verdetto::Perdita : Verdetto::Superato;
}

}  // namespace backup
