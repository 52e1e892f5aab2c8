/*
 * Empties the tables of the main database by walking a list of steps, each with a caption, its
 * tables and an optional condition. Both entry points open their own connection, run the deletes
 * in one transaction and hand a db::Error caught there back in the result. One walks the list and
 * picks steps out by number, the other takes the last entry, so the numbers and the order of the
 * list are part of the logic. The archive's files go after the commit, because a rollback could
 * not bring them back.
 */
#include "backup/Svuotamento.h"

#include <QDir>
#include <QFile>

#include "documents/Archivio.h"
#include "platform/ui/Ui.h"
#include "schema/Catalog.h"
#include "shell/Databases.h"

namespace backup {
namespace {

// These match `numero` in passiSvuotamento(): renumbering the list means changing them too.
constexpr int kPassoProdotti = 14;
constexpr int kPassoConsulenti = 4;
constexpr int kPassoListe = 20;

// Works inside the caller's transaction. A db::Error passes straight through, so the caller does
// not reach its commit.
void esegui(const db::Connection& cn, const PassoSvuotamento& p, const std::function<void(const QString&)>& avviso) {
  if (avviso) avviso(QString::fromUtf8(p.testo));
  // The one condition is applied to each table of the step, so it may name only columns that all
  // of them have.
  for (const QString& t : p.tabelle)
    cn.exec("DELETE FROM " + db::quoteId(t) + (p.condizione.isEmpty() ? QString() : " WHERE " + p.condizione));
  // The step has just deleted all the consultants; the standard row goes in within the same
  // transaction, so the table is not committed empty.
  if (p.numero == kPassoConsulenti)
    cn.insert("Consulenti", {{"cod", 1},
                             {"nome", "Titolare"},
                             {"aggnom", 1},
                             {"fattu", 1},
                             {"pratica", "S"},
                             {"NotaAsset", QString::fromUtf8(schema::catalog::clients::kNotaAssetStandard)},
                             {"firma", " "}});
}

// Every file of the folder (not its subfolders); the names that stay.
QStringList svuotaCartella(const QString& cartella) {
  QStringList rimasti;
  const QDir d(cartella);
  // A folder that does not exist has nothing to delete and counts as emptied.
  if (!d.exists()) return rimasti;
  // QDir leaves hidden and system files out unless asked for them, and they would stay behind
  // unreported.
  for (const QString& n : d.entryList(QDir::Files | QDir::Hidden | QDir::System))
    if (!QFile::remove(d.filePath(n))) rimasti << n;
  return rimasti;
}

}  // namespace

const std::vector<PassoSvuotamento>& passiSvuotamento() {
  // In SQL a comparison with NULL is not true, so step 14 keeps a product whose key or flagElab is
  // NULL, while step 17 names NULL and deletes those rows. With flagElab 1, key 3000005 goes and
  // 3000001 stays.
  static const std::vector<PassoSvuotamento> passi = {
      {1, "File_AgendaAttivita", " Cancello Agenda e Attività ", {"Agenda", "Attivita"}, {}},
      {2, "File_Asset", " Cancello Tabella Asset", {"Asset", "AssetElementi"}, {}},
      {3, "File_versione", " Cancello Tabella Chiavi ", {"Chiavi"}, {}},
      {4, "File_consulenti", " Cancello Tabella Consulenti ", {"Consulenti"}, {}},
      {5, "File_deptito", " Cancello Tabella DepTito ", {"Deptito"}, {}},
      {6, "File_documenti", " Cancello i Documenti ", {"Documenti"}, {}},
      {7, "File_Incarichi", " Cancello Tabella Incarichi", {"Incarichi", "IncarichiNomi"}, {}},
      {8, "File_movimenti", " Cancello i Movimenti Generali", {"Movimenti"}, {}},
      {9, "File_nomi", " Cancello Nomi Dati additivi  e ind. alternativo", {"nomi", "nomiagg", "nomiindr"}, {}},
      {10, "File_noteport", " Cancello Note Portafogli ", {"Noteport"}, {}},
      {11, "File_pac", " Cancello i Piani di Accumulo ", {"pac"}, {}},
      {12, "File_PCT", " Cancello Tabella PCT", {"PCT"}, {}},
      {13, "File_prodottiMovimenti", " Cancello tabella Movimenti dei Prodotti Finanziari", {"ProdottiMovimenti"}, {}},
      {14, "File_Prodotti", " Cancello Prodotti Finanziari e Gestori CARICATI dall'UTENTE ", {"Prodotti"},
       "flagElab <> 0 AND key > 3000000 AND key <> 3000001"},
      {15, "File_portafogli", " Cancello i Portafogli ", {"Portafogli"}, {}},
      {16, "File_portnom", " Cancello tabella portnom ", {"portNom"}, {}},
      {17, "File_ValoriProdPers", " Cancello tabella ValoriProdPers ", {"ValoriProdPers"},
       "key IS NULL OR key <> 3000001"},
      {18, "File_Terminali", " Cancello tabella Terminali ", {"Terminali"}, {}},
      {19, "File_Profili", " Cancello Tabella Profili", {"Profili"}, {}},
      {20, "File_ListePers", " Cancello Tabelle Liste Personali", {"ListePersonaliMaster", "ListePersonaliDetail"}, {}},
  };
  return passi;
}

EsitoSvuotamento svuotaDatabase(const SceltaSvuotamento& scelta, const std::function<void(const QString&)>& avviso) {
  EsitoSvuotamento esito;
  db::Connection cn(shell::cnDbBrixo);
  {
    ui::HourglassGuard clessidra;
    try {
      db::Transaction tx(cn);
      for (const PassoSvuotamento& p : passiSvuotamento()) {
        if (p.numero == kPassoListe) continue;
        if (p.numero == kPassoProdotti && !scelta.prodotti) continue;
        esegui(cn, p, avviso);
      }
      if (scelta.banche) cn.exec("DELETE FROM Banche");
      // Without the IS NULL test the rows that have no code would survive, since NULL <> 0 is not
      // true.
      if (scelta.attivitaPersonali) cn.exec("DELETE FROM Attper WHERE cod IS NULL OR cod <> 0");
      tx.commit();
    } catch (const db::Error& e) {
      esito.errore = e;
      return esito;
    }
  }
  // Set before the files are tried: ok speaks of the database alone, and fileRimasti has to be
  // looked at separately.
  esito.ok = true;
  // The rows are gone for good: their files follow.
  if (scelta.allegati) esito.fileRimasti = svuotaCartella(documents::cartellaArchivio());
  return esito;
}

EsitoSvuotamento svuotaListePersonali(const std::function<void(const QString&)>& avviso) {
  EsitoSvuotamento esito;
  db::Connection cn(shell::cnDbBrixo);
  ui::HourglassGuard clessidra;
  try {
    db::Transaction tx(cn);
    // back() is step 20 only while the personal lists stay last in the list.
    esegui(cn, passiSvuotamento().back(), avviso);
    tx.commit();
    esito.ok = true;
  } catch (const db::Error& e) {
    esito.errore = e;
  }
  return esito;
}

}  // namespace backup
