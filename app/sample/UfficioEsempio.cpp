#include "app/sample/UfficioEsempio.h"

#include <QDir>
#include <stdexcept>

#include "app/sample/Anagrafica.h"
#include "app/sample/Incarichi.h"
#include "app/sample/Sample.h"
#include "engine/State.h"
#include "platform/db/Db.h"
#include "portfolios/Portafogli.h"
#include "products/maintenance/Statistiche.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/Office.h"
#include "shell/Parametri.h"
#include "shell/State.h"

namespace sample {
namespace {

// The program's own connections to the new installation's main database, products database
// and value packs, opened as a start opens them, for the services that complete the office;
// closed again at the end, with the shared variables the opening set given back as they were.
class ConnessioniProgramma {
 public:
  ConnessioniProgramma(const QString& programFolder, const QString& dataFolder)
      : shell_(shell::state()), engine_(engine::state()) {
    shell::state().percorsoProgramma = QDir(programFolder).absolutePath() + "/";
    db::open(shell::cnDbBrixo, QDir(dataFolder).filePath("dbBrixo.mdb"));
    shell::apriProdotti();
    for (int n = 0; n < 8; ++n) shell::apriPacchettoProdotti(n);
  }
  ~ConnessioniProgramma() {
    for (int n = 0; n < 8; ++n) shell::chiudiPacchettoProdotti(n);
    shell::chiudiProdotti();
    db::close(shell::cnDbBrixo);
    shell::state() = shell_;
    engine::state() = engine_;
  }
  ConnessioniProgramma(const ConnessioniProgramma&) = delete;
  ConnessioniProgramma& operator=(const ConnessioniProgramma&) = delete;

 private:
  shell::ShellState shell_;
  engine::EngineState engine_;
};

// Each portfolio's account holder, the client its title names, holding it whole since it was
// opened, stored as the portfolio card stores it.
void intestaPortafogli() {
  const std::pair<qint64, qint64> intestatari[] = {{1, 1}, {2, 2}};  // portfolio, client
  for (const auto& [codPort, cnom] : intestatari) {
    const std::optional<portfolios::DatiPortafoglio> dati = portfolios::caricaPortafoglio(codPort);
    if (!dati) continue;
    portfolios::modificaPortafoglio(codPort, *dati, {{cnom, 100, 1, 0, dati->datapertura, {}}});
  }
}

// The period statistics of the catalogue, as the administrator's run stores them: what the
// screening, the product card and the category averages read.
void statisticheProdotti() {
  const products::AvanzamentoPannello nessuno;
  products::aggiungiFlagProdValorizzati();
  products::marcaProdottiValorizzati(nessuno);
  products::variazioniProdotti(nessuno);
  products::medieCategorie(nessuno);
}

// The titles a bank's statement gives the bond and the dollar fund, identified once and
// remembered as the statement import remembers them (beside those of two funds): the statement
// of README's example lists the movements of all its products.
void sinonimiEstrattoConto(const QString& dataFolder) {
  Ufficio uff(dataFolder);
  uff.sinonimo(107, "BTP 4% DIECI ANNI");
  uff.sinonimo(104, "FDO AZ AMERICA USD");
}

// The office's own headings of its prints (the phone book's letterhead, the contracts' heading,
// advisor's lines and footer), as an advisor writes them in the print parameters: the office's
// name as the set-up stored it, its address, and its advisor, given a name of his own.
void intestazioniStampe() {
  const db::Connection cn(shell::cnDbBrixo);
  const QString consulente = "Luca Ferri";
  cn.exec("UPDATE Consulenti SET nome = ?, firma = ? WHERE cod = 1", {consulente, consulente});
  const QString studio = text::trim(shell::nomeStudio());
  const QString indirizzo = "Via Manzoni 14 - 20121 Milano (MI)";
  const QString partitaIva = "P. IVA 09876543210";
  const shell::RigheStampa righe{studio,
                                 indirizzo,
                                 "Tel. 02 8765432 - studio@example.it",
                                 "Consulente: " + consulente,
                                 "Consulente finanziario autonomo iscritto all'albo unico, n. 1234",
                                 "Cell. 333 1234567 - luca.ferri@example.it",
                                 partitaIva,
                                 studio + " - " + indirizzo + " - " + partitaIva,
                                 "Documento riservato al cliente: i dati personali sono trattati secondo il "
                                 "Regolamento UE 2016/679."};
  if (!shell::salvaRigheStampa(righe)) throw std::runtime_error("Manca la riga dei parametri di stampa (Parametri).");
}

}  // namespace

void preparaUfficioEsempio(const QString& programFolder, const QString& dataFolder) {
  riempiUfficioEsempio(programFolder, dataFolder);
  sinonimiEstrattoConto(dataFolder);
  riempiAnagraficaEsempio(dataFolder);
  riempiIncarichiEsempio(dataFolder);
  ConnessioniProgramma programma(programFolder, dataFolder);
  intestaPortafogli();
  statisticheProdotti();
  intestazioniStampe();
}

}  // namespace sample
