#include "imports/Portafoglio.h"

#include "imports/Tracciato.h"

#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "portfolios/Ricerche.h"
#include "schema/Schema.h"
#include "shell/Databases.h"

namespace imports {
namespace {

db::Connection principale() { return db::Connection(shell::cnDbBrixo); }

constexpr qint64 kCodiceMassimo = 32767;  // the portfolio codes of the imports are 16-bit

[[noreturn]] void errore(int numero, const QString& descrizione) {
  throw db::Error(numero, "Errore " + QString::number(numero) + " - " + descrizione +
                              " nella generazione del portafoglio!");
}

}  // namespace

int contaPortafogliNDG(const QString& ndg, int stato) {
  return static_cast<int>(portfolios::portafogliPerNDG(ndg, stato).size());
}

qint64 portafoglioDaNDG(const QString& ndg, int stato) {
  const auto codici = portfolios::portafogliPerNDG(ndg, stato);
  return codici.empty() ? -1 : codici.front();
}

qint64 codTipologiaDaDescr(const QString& descr) {
  const auto r = principale().first("SELECT codTipologia FROM Tipologie WHERE descr = ? ORDER BY codTipologia LIMIT 1",
                                    {text::trim(descr)});
  return r ? r->integer("codTipologia") : 1;
}

qint64 ultimoCodicePortafoglio() {
  const auto r = principale().first("SELECT max(codPort) AS m FROM Portafogli");
  return r ? r->integer("m") : 0;
}

qint64 creaPortafoglioImportato(const NuovoPortafoglio& p, qint64 codPort) {
  const db::Connection cn = principale();
  try {
    if (codPort > 0 && cn.first("SELECT 1 FROM Portafogli WHERE codPort = ?", {codPort})) {
      cn.exec("UPDATE Portafogli SET tipoGestione = ? WHERE codPort = ?", {p.tipoGestione, codPort});
      return codPort;
    }
    const qint64 codice = codPort > 0 ? codPort : ultimoCodicePortafoglio() + 1;
    if (codice > kCodiceMassimo) errore(6, "Overflow");
    if (!p.dataApertura.isValid()) errore(13, "Manca la data del primo movimento");
    const QString blank(" ");
    const QVariantMap riga{{"codPort", codice},        {"titoloPort", text::rtrim(p.titolo)},
                           {"oggetto", blank},         {"bancaIst", 1},
                           {"cc", blank},              {"cab", blank},
                           {"paese", blank},           {"cineur", blank},
                           {"cin", blank},             {"sede", blank},
                           {"NDG", p.ndg},             {"tipologia", p.tipologia},
                           {"stato", kStatoInVita},    {"datapertura", p.dataApertura},
                           {"dataStato", p.dataApertura}, {"consuTitolare", 1},
                           {"clienteRif", 0},          {"codcomu", blank},
                           {"Superpra", blank},        {"freqReport", 0},
                           {"tipoGestione", p.tipoGestione}, {"flagCopia", 0},
                           {"keyIncarico", 0}};
    schema::checkValues(schema::DbFile::Main, "Portafogli", riga);
    cn.insert("Portafogli", riga);
    return codice;
  } catch (const db::Error& e) {
    if (e.description().endsWith(" nella generazione del portafoglio!")) throw;
    errore(e.number(), e.description());
  }
}

qint64 portafoglioTracciato(const QString& ndg, const QString& titolo, const QString& profilo,
                            const QString& dataPrimoMov, int tipoGestione, qint64 codPort) {
  NuovoPortafoglio np;
  np.ndg = ndg;
  np.titolo = titolo;
  np.dataApertura = dataTracciato(dataPrimoMov);
  np.tipoGestione = tipoGestione;
  np.tipologia = codTipologiaDaDescr(profilo);
  return creaPortafoglioImportato(np, codPort);
}

}  // namespace imports
