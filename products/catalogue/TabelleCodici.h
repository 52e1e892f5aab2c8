#pragma once
// The small code tables of the catalogue the user keeps: banks (`Banche`), asset classes and
// macro asset classes (`TipologieUtente`, `TipologieUtenteMACRO`) and product managers
// (`ProdottiGestori` of the products database). They share the scheme of shell/TabelleCodici.h:
// - a new row takes the lowest free code from 1 to 150, found and written in one write
//   transaction; with all 150 taken the insert is refused, never a second row with one code;
//     codes 1, 2, 4 taken -> 3;  1..150 taken -> nothing
// - the tables with a sequence column renumber it 10, 20, 30 ... in the current order at each
//   load (one transaction), and a new row gets the sequence 22222, so it comes last.
// Every function throws db::Error on a database failure (busy 3186-3189 included).
#include <QString>
#include <QVariant>
#include <optional>
#include <set>
#include <vector>

#include "platform/db/Db.h"
#include "shell/TabelleCodici.h"

namespace products {

// The scheme the catalogue's tables share is the shell's (shell/TabelleCodici.h).
using shell::caricaTabella;
using shell::codiceLibero;
using shell::colonnaSequenza;
using shell::esisteCodice;
using shell::inserisciCodice;
using shell::kCodiceMassimo;
using shell::kSequenzaNuova;
using shell::kTuttiICodiciUsati;
using shell::ordineDigitato;
using shell::TabellaCodici;

// ---- banks -------------------------------------------------------------------------------------
const TabellaCodici& tabellaBanche();
struct Banca {
  qint64 cod = 0;
  QString descr, abi;
  int seque = 0;
};
std::vector<Banca> caricaBanche();  // renumbers `seque` as above
// Descr and ABI stored trimmed. nullopt: all 150 codes taken.
std::optional<int> inserisciBanca(const QString& descr, const QString& abi);
bool modificaBanca(qint64 cod, const QString& descr, const QString& abi);  // false: no such bank

// Whether a bank may be deleted: refused while it is the only one or a portfolio names it.
struct VerificaCancellazioneBanca {
  enum Esito { Possibile, UnicaBanca, UnPortafoglio, PiuPortafogli } esito = Possibile;
  QString titoloPortafoglio;  // UnPortafoglio: the `TitoloPort` of the portfolio
};
VerificaCancellazioneBanca verificaCancellazioneBanca(qint64 cod, int bancheInGriglia);
void cancellaBanca(qint64 cod);

// ---- macro asset classes ------------------------------------------------------------------------
const TabellaCodici& tabellaMacroClassi();
const TabellaCodici& tabellaClassi();
// A new macro class: besides the codes of the macro classes, the codes still named in
// `TipologieUtente.codMACRO` (by classes of a deleted macro class) are skipped, so a new macro
// class never silently takes those classes.
std::optional<int> inserisciMacroClasse(const QString& descrizione);
struct Classe {
  qint64 cod = 0;
  QString descrizione;
  qint64 codMacro = 0;
  QString descrMacro;  // empty when the macro class has no row
};
// The asset classes in sequence order (renumbered as every load), with their macro class.
std::vector<Classe> caricaClassi();
struct MacroClasse {
  qint64 cod = 0;
  QString descrizione;
};
std::vector<MacroClasse> caricaMacroClassi();  // renumbers `seq` as every load
// The macro classes in sequence order as stored, for the list of a class's macro class.
std::vector<MacroClasse> elencoMacroClassi();
// A new asset class in macro class `codMacro`; nullopt when all 150 codes are taken.
std::optional<int> inserisciClasse(const QString& descrizione, qint64 codMacro);

// Code 1 ("Non definito") of each table is never modified or deleted: these return false
// without writing for it (and for a code with no row).
bool modificaMacroClasse(qint64 cod, const QString& descrizione);
bool modificaClasse(qint64 cod, const QString& descrizione, qint64 codMacro);
bool cancellaMacroClasse(qint64 cod);  // the classes naming it are left as they are
// How many products (`InfoProdotti` rows) carry the class.
int prodottiDellaClasse(qint64 cod);
// Deletes the class, and in the same transaction gives class 1 to the products that carried
// it (their TER untouched; the rows stay).
bool cancellaClasse(qint64 cod);

// ---- product managers (`ProdottiGestori` of the products database) ------------------------------
const TabellaCodici& tabellaGestori();
struct Gestore {
  qint64 key = 0;
  QString descr;
  bool aggiunto = false;  // added by the user (`flagAgg` not 0): "S", its name may change; else "N"
};
std::vector<Gestore> caricaGestori();  // in key order
// A manager added by the user (`flagAgg` 1); nullopt when all 150 codes are taken.
std::optional<int> inserisciGestore(const QString& descr);
bool modificaGestore(qint64 key, const QString& descr);  // false: no such row; key and flagAgg kept

}  // namespace products
