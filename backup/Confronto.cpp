#include "backup/Confronto.h"

#include <algorithm>

#include "backup/Copie.h"
#include "backup/Salvataggio.h"
#include "platform/forms/Forms.h"
#include "platform/ui/Ui.h"
#include "shell/Program.h"

namespace backup {

const QStringList& tabelleConfrontate() {
  static const QStringList t = {"Agenda",      "nomi",       "Attivita",     "Portafogli", "portNom",
                                "Accesso",     "Ufficio",    "Consulenti",   "nomiagg",    "nomiindr",
                                "professioni", "Qualifiche", "StatoPort",    "Terminali",  "Versione",
                                "Comuni",      "AttivitaCod", "Attper",      "Banche",     "CartelleDoc",
                                "Chiavi",      "Deptito",    "Documenti",    "Movimenti",  "Noteport",
                                "pac",         "Parentele",  "ProdottiMovimenti", "TipoAttivita", "Tipologie",
                                "ValoriProdPers"};
  return t;
}

std::vector<RigaConfronto> confronta(const QString& inUso, const QString& salvato) {
  std::vector<RigaConfronto> out(tabelleConfrontate().size());
  const auto conta = [](const QString& file, auto membro, std::vector<RigaConfronto>& righe) {
    Connessione c("confronto", file, true);
    for (int i = 0; i < tabelleConfrontate().size(); ++i)
      righe[i].*membro = c.cn().scalar("SELECT COUNT(*) FROM " + db::quoteId(tabelleConfrontate()[i])).toLongLong();
  };
  conta(inUso, &RigaConfronto::inUso, out);
  conta(salvato, &RigaConfronto::salvato, out);
  return out;
}

std::vector<QStringList> righeConfronto(const std::vector<RigaConfronto>& righe) {
  std::vector<QStringList> out;
  for (const RigaConfronto& r : righe)
    out.push_back({QString::number(out.size() + 1), QString::number(r.inUso), QString::number(r.salvato),
                   QString::number(r.differenza())});
  return out;
}

void vero_salvo() {
  ui::setHourglass(true);
  std::vector<RigaConfronto> righe;
  try {
    righe = confronta(databaseDati(), copiaSalvata(0));
  } catch (const db::Error& e) {
    ui::setHourglass(false);
    if (fileOccupato(e)) {
      ui::msgBox("Altri utenti lavorano col Dbase. Impossibile operare");
      return;
    }
    if (const QString m = erroreColDatabaseIntero("vero_salvo", e, databaseDati(),
                                                     "Il confronto con la copia salvata non è stato fatto."); !m.isEmpty())
      ui::msgBox(m, ui::vbExclamation);
    else
      ui::msgBox(QString::number(e.number()) +
                 " Errore in vero_salvo() non recuperabile nel Dbase. Riparti dall'ultimo Dbase salvato");
    shell::endProgram();
    return;
  }
  QVariantList testi;
  for (const QStringList& r : righeConfronto(righe)) testi << r;
  const bool differenze =
      std::any_of(righe.begin(), righe.end(), [](const RigaConfronto& r) { return r.differenza() != 0; });
  forms::call(forms::load("Diffrec"), "riempi", {testi, differenze});
  ui::setHourglass(false);
  forms::showModal("Diffrec");
}

}  // namespace backup
