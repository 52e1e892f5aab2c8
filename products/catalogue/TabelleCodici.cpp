/*
 * Loads and edits the catalogue's code tables through the shared scheme of the shell. Each table
 * is described once by a `TabellaCodici`, which the load and insert functions pass to
 * `caricaTabella` and `inserisciCodice`; updates and deletions are plain SQL by code. Loading is
 * also a write for tables with a sequence column, as it renumbers them. Class 1 is the fixed
 * fallback that products move to when their class is deleted.
 */
#include "products/catalogue/TabelleCodici.h"

#include "platform/text/Text.h"
#include "schema/Schema.h"
#include "shell/Lookups.h"
#include "shell/Databases.h"

namespace products {

// ---- banks -------------------------------------------------------------------------------------
const TabellaCodici& tabellaBanche() {
  // Built at the first call and kept for the whole run, so the returned reference stays valid. The
  // last two texts are the code column and the sequence column.
  static const TabellaCodici t{shell::cnDbBrixo, "Banche", "codBanca", "seque"};
  return t;
}

std::vector<Banca> caricaBanche() {
  std::vector<Banca> out;
  for (const db::Row& r : caricaTabella(tabellaBanche()))
    out.push_back({r.integer("codBanca"), r.text("Descr").trimmed(), r.text("abi").trimmed(), int(r.integer("seque"))});
  return out;
}

std::optional<int> inserisciBanca(const QString& descr, const QString& abi) {
  return inserisciCodice(tabellaBanche(), {{"Descr", descr.trimmed()}, {"abi", abi.trimmed()}});
}

bool modificaBanca(qint64 cod, const QString& descr, const QString& abi) {
  return db::Connection(shell::cnDbBrixo)
             .exec("UPDATE Banche SET Descr = ?, abi = ? WHERE codBanca = ?", {descr.trimmed(), abi.trimmed(), cod}) > 0;
}

VerificaCancellazioneBanca verificaCancellazioneBanca(qint64 cod, int bancheInGriglia) {
  VerificaCancellazioneBanca v;
  // The count comes from the caller's grid, not from the table, and is tested first: a sole bank
  // is refused without looking at portfolios.
  if (bancheInGriglia == 1) {
    v.esito = VerificaCancellazioneBanca::UnicaBanca;
    return v;
  }
  // Two rows are enough to tell none, one and several apart; the title is handed back only when
  // there is exactly one.
  const std::vector<db::Row> port =
      db::Connection(shell::cnDbBrixo).query("SELECT TitoloPort FROM Portafogli WHERE bancaIst = ? LIMIT 2", {cod});
  if (port.size() == 1) {
    v.esito = VerificaCancellazioneBanca::UnPortafoglio;
    v.titoloPortafoglio = port.front().text("TitoloPort");
  } else if (port.size() > 1) {
    v.esito = VerificaCancellazioneBanca::PiuPortafogli;
  }
  return v;
}

// Makes no check of its own: call `verificaCancellazioneBanca` first.
void cancellaBanca(qint64 cod) { db::Connection(shell::cnDbBrixo).exec("DELETE FROM Banche WHERE codBanca = ?", {cod}); }

// ---- asset classes ------------------------------------------------------------------------------
const TabellaCodici& tabellaMacroClassi() {
  static const TabellaCodici t{shell::cnDbBrixo, "TipologieUtenteMACRO", "cod", "seq"};
  return t;
}
const TabellaCodici& tabellaClassi() {
  static const TabellaCodici t{shell::cnDbBrixo, "TipologieUtente", "cod", "seq"};
  return t;
}

std::vector<Classe> caricaClassi() {
  std::vector<Classe> out;
  for (const db::Row& r : caricaTabella(tabellaClassi())) {
    const qint64 macro = r.integer("codMACRO");
    // One lookup per class, by the stored macro code; a class whose macro class was deleted is
    // still listed.
    out.push_back({r.integer("cod"), r.text("descrizione").trimmed(), macro, shell::descrMacroClasse(macro).trimmed()});
  }
  return out;
}

std::vector<MacroClasse> caricaMacroClassi() {
  std::vector<MacroClasse> out;
  for (const db::Row& r : caricaTabella(tabellaMacroClassi())) out.push_back({r.integer("cod"), r.text("descrizione").trimmed()});
  return out;
}

std::vector<MacroClasse> elencoMacroClassi() {
  std::vector<MacroClasse> out;
  // Queries directly instead of through `caricaTabella`, so filling a list renumbers nothing.
  for (const db::Row& r : db::Connection(shell::cnDbBrixo).query("SELECT cod, descrizione FROM TipologieUtenteMACRO ORDER BY seq"))
    out.push_back({r.integer("cod"), r.text("descrizione")});
  return out;
}

std::optional<int> inserisciMacroClasse(const QString& descrizione) {
  const db::Connection cn(shell::cnDbBrixo);
  db::Transaction tx(cn);  // the codes named by classes read in the insert's write transaction
  // With macro classes 1 and 2 present and a class still naming 3, the new one gets 4. Taking 3
  // would adopt that class.
  const std::set<qint64> nominati = shell::codiciUsati(cn, "TipologieUtente", "codMACRO");
  const std::optional<int> cod = inserisciCodice(tabellaMacroClassi(), {{"descrizione", descrizione.trimmed()}}, nominati);
  // Reached also when no code was free; there is then no new row and the caller gets nullopt.
  tx.commit();
  return cod;
}

std::optional<int> inserisciClasse(const QString& descrizione, qint64 codMacro) {
  return inserisciCodice(tabellaClassi(), {{"descrizione", descrizione.trimmed()}, {"codMACRO", codMacro}});
}

bool modificaMacroClasse(qint64 cod, const QString& descrizione) {
  // The guard is on the code alone, before any connection is opened.
  if (cod == 1) return false;
  return db::Connection(shell::cnDbBrixo)
             .exec("UPDATE TipologieUtenteMACRO SET descrizione = ? WHERE cod = ?", {descrizione.trimmed(), cod}) > 0;
}

bool modificaClasse(qint64 cod, const QString& descrizione, qint64 codMacro) {
  if (cod == 1) return false;
  return db::Connection(shell::cnDbBrixo)
             .exec("UPDATE TipologieUtente SET descrizione = ?, codMACRO = ? WHERE cod = ?",
                   {descrizione.trimmed(), codMacro, cod}) > 0;
}

bool cancellaMacroClasse(qint64 cod) {
  if (cod == 1) return false;
  return db::Connection(shell::cnDbBrixo).exec("DELETE FROM TipologieUtenteMACRO WHERE cod = ?", {cod}) > 0;
}

int prodottiDellaClasse(qint64 cod) {
  // Counts by the same column that `cancellaClasse` resets, so it tells beforehand how many
  // products a deletion would move to class 1.
  return db::Connection(shell::cnDbBrixo).scalar("SELECT COUNT(*) FROM InfoProdotti WHERE codTipoCLI = ?", {cod}).toInt();
}

bool cancellaClasse(qint64 cod) {
  // Class 1 receives the products of deleted classes, so it must always exist.
  if (cod == 1) return false;
  const db::Connection cn(shell::cnDbBrixo);
  db::Transaction tx(cn);
  // Products move before the class goes, in one transaction, so none is left naming a deleted
  // class: deleting class 5 carried by 12 products leaves those 12 in class 1.
  cn.exec("UPDATE InfoProdotti SET codTipoCLI = 1 WHERE codTipoCLI = ?", {cod});
  const int n = cn.exec("DELETE FROM TipologieUtente WHERE cod = ?", {cod});
  tx.commit();
  // Reports whether the class row existed, not whether products were moved.
  return n > 0;
}

// ---- product managers ---------------------------------------------------------------------------
const TabellaCodici& tabellaGestori() {
  // The empty last text means there is no sequence column, so loading these rows renumbers
  // nothing. This table is in the products database, unlike the others here.
  static const TabellaCodici t{shell::cnProdotti, "ProdottiGestori", "key", ""};
  return t;
}

std::vector<Gestore> caricaGestori() {
  std::vector<Gestore> out;
  for (const db::Row& r : caricaTabella(tabellaGestori()))
    out.push_back({r.integer("key"), r.text("descr").trimmed(), r.integer("flagAgg") != 0});
  return out;
}

std::optional<int> inserisciGestore(const QString& descr) {
  // The 1 marks the row as the user's, which `caricaGestori` reads back as `aggiunto`.
  return inserisciCodice(tabellaGestori(), {{"descr", descr.trimmed()}, {"flagAgg", 1}});
}

bool modificaGestore(qint64 key, const QString& descr) {
  // Matches by key only and does not look at `flagAgg`; limiting changes to the user's own
  // managers is up to the caller.
  return db::Connection(shell::cnProdotti).exec("UPDATE ProdottiGestori SET descr = ? WHERE key = ?", {descr.trimmed(), key}) > 0;
}

}  // namespace products
