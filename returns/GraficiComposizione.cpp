/*
 * Works out the figures behind the asset-class and macro-class charts, hands the macro slices to
 * the engine's shared matrice and stores print rows in the report database. Class percentages come
 * first, because the macro classes add up rows that already carry them, and the slices kept there
 * are what fills matrice.
 */
#include "returns/GraficiComposizione.h"

#include "engine/Riferimenti.h"
#include "engine/State.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "returns/State.h"
#include "shell/Databases.h"

namespace returns {

ClassiAsset classiAsset() {
  ReturnsState& s = state();
  ClassiAsset a;
  // Row 0 holds no class, so the last usable index is size - 1; an empty matrix gives -1 and
  // neither loop runs.
  const long n = std::min<long>(s.numAssetClass, static_cast<long>(s.matriceAssetClass.size()) - 1);
  for (long i = 1; i <= n; ++i) a.totale += s.matriceAssetClass[static_cast<size_t>(i)][2].toDouble();
  for (long i = 1; i <= n; ++i) {
    std::vector<QVariant>& r = s.matriceAssetClass[static_cast<size_t>(i)];
    if (r.size() < 4) r.resize(4);
    ClasseAsset c;
    c.codice = r[1].toLongLong();
    c.valore = r[2].toDouble();
    c.perc = a.totale <= 0 ? 0 : text::roundHalfEven(100 * c.valore / a.totale, 1);
    r[3] = c.perc;
    c.descrizione = engine::descrTipologiaUtente(c.codice);
    c.macro = engine::macroDiTipologia(c.codice);
    c.descrMacro = engine::descrMacroTipologia(c.macro);
    a.classi.push_back(c);
  }
  return a;
}

ClassiMacro classiMacro(const std::vector<RigaClasse>& righe) {
  ClassiMacro m;
  for (const db::Row& r : db::Connection(shell::cnDbBrixo).query("SELECT cod, descrizione FROM TipologieUtenteMACRO")) {
    MacroClasse e{r.value(0).toLongLong(), r.value(1).toString()};
    for (const RigaClasse& c : righe) {
      if (c.macro != e.codice) continue;
      // Adding percentages that are already rounded can miss 100: three classes of 33.3 in one
      // macro class give 99.9.
      e.perc += c.perc;
      e.valore += c.valore;
    }
    m.totale += e.valore;
    if (e.perc > 0) m.mostrate.push_back(e);
  }
  return m;
}

void matriceMacro(const std::vector<MacroClasse>& mostrate, const QStringList& percentuali) {
  engine::EngineState& s = engine::state();
  s.matrice.assign(mostrate.size() + 1, std::vector<QVariant>(4));
  for (size_t i = 0; i < mostrate.size(); ++i) {
    s.matrice[i + 1][1] = mostrate[i].codice;
    s.matrice[i + 1][2] = mostrate[i].descrizione;
    // Texts pair with slices by position; a list that is too short or an empty text yields "0".
    s.matrice[i + 1][3] = i < static_cast<size_t>(percentuali.size()) && !percentuali[static_cast<int>(i)].isEmpty()
                              ? percentuali[static_cast<int>(i)]
                              : QString("0");
  }
  s.numRigheMatrice = mostrate.empty() ? 1 : static_cast<int>(mostrate.size());
}

void scriviStaging(const QString& tabella, const std::vector<QVariantMap>& righe) {
  const db::Connection cn(shell::cnRapp2000);
  // Deletion and inserts share one transaction, so an exception before the commit leaves the old
  // rows in place. An empty righe simply clears the table.
  db::Transaction tx(cn);
  cn.exec("DELETE FROM " + db::quoteId(tabella));
  for (const QVariantMap& r : righe) cn.insert(tabella, r);
  tx.commit();
}

}  // namespace returns
