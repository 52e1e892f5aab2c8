#pragma once
// The product search behind the picker `Fondi`: the query chosen from the picker's filters,
// the listing of its rows with the date of each product's latest value, the products in use,
// and the filter of rows already listed. No window: the picker fills its grids from the rows
// handed to it and lets the message loop run through `eventi`.
//
//   Criteri c;                           // scope "TUTTI", option "ISIN", no filters
//   c.testo = "IT00"; c.perDescrizione = false;
//   Interrogazione q = interrogazione(c);  // isin LIKE '%IT00%' ESCAPE '\', no scope condition
//   std::vector<RigaProdotto> righe = esegui(q);  // products database, else the main database
//
// Which text condition a search gets (T type, G manager, C category, X a text):
//   X alone, T+X, C+X: contains X, in the description or in the ISIN; refused under 3 characters;
//   G+X and any two or three codes with X: contains X in the description, ISIN equal to X;
//   codes alone: no text condition.
// "KEY=123" lists product 123 whatever the scope and codes; a rest that is no key finds nothing.
#include <QDate>
#include <QHash>
#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>
#include <vector>

namespace products {

// The scopes of the combo `cbScelta`, by index.
enum class Ambito { Utilizzati = 0, Automatici = 1, Personali = 2, Tutti = 3 };

// The picker's filters as the search reads them.
struct Criteri {
  QString testo;                // txtRicerca as typed
  bool perDescrizione = false;  // optFind(1) "In descr. prodotti"; else optFind(2) "ISIN"
  Ambito ambito = Ambito::Tutti;
  QString codTipo, codGestore, codCategoria;  // empty: no filter
  bool ultimi = false;          // optScelta(1) "Ultimi"
  QString nrUltimi = "200";     // txtNrUltimi
  bool fTrova = false;          // a search by the beginning of the description
  QDate dataInVita;             // dtpDataInVita: least date of the latest value
};

struct Interrogazione {
  enum class Tipo { Chiave, Iniziale, Utilizzati, Filtri };
  Tipo tipo = Tipo::Filtri;
  bool rifiutata = false;       // a text under 3 characters where the table refuses it
  bool selezionaTutti = false;  // refused with a type: the option "Tutti" is selected
  bool nienteDaTrovare = false; // "KEY=" followed by no key
  QString where;                // the conditions after WHERE ("" for none)
  QVariantList parametri;
  bool perChiaveDiscendente = false;  // "Ultimi" in the scope "Prodotti Automatici"
};

// "Ultimi" with the scope "Prodotti Automatici": the number of rows asked (0 for an empty box).
bool modoUltimi(const Criteri& c);
int numeroUltimi(const Criteri& c);

Interrogazione interrogazione(const Criteri& c);
// A text for LIKE with '\' as its escape character: %, _ and \ stand for themselves.
QString escapeLike(const QString& s);
// The summary of the texts searched: "ABC" then "DEF" give "ABC + DEF"; an empty text "TUTTI".
QString aggiornaRiepilogo(const QString& precedente, const QString& testo);

// A product row as the search reads it.
struct RigaProdotto {
  qint64 key = 0;
  QString isin, descr, valuta, item0, escluso;
  qint64 tipo = 0, gestore = 0, categoria = 0;
  QDate dataUltValore;  // products database only
};

// Runs the query on the products database and, when it returns nothing, on the main database.
std::vector<RigaProdotto> esegui(const Interrogazione& q);
// The same, each row handed to `riga` as it is read until `riga` returns false; returns the
// number of rows read.
size_t scorri(const Interrogazione& q, const std::function<bool(const RigaProdotto&)>& riga);
// The question above 1,000 rows, unless "Ultimi" asks for fewer than 1,000 of them (then it
// is never asked, whatever the number of rows).
bool chiedereConferma(const Criteri& c, size_t righe);
// Whether a row is valued: not an ISIN search with a text, not the pseudo-product, and a scope
// of "Prodotti Automatici" or "TUTTI".
bool daValutare(const Criteri& c, qint64 key);

// The descriptions of the three code tables, read once per search.
struct Decodifiche {
  QHash<qint64, QString> tipi, gestori, categorie;
  static Decodifiche carica();
};

// One listed row: the eleven cells of the result grid.
struct RigaElencata {
  QString celle[11];
};
RigaElencata rigaElencata(int numero, const RigaProdotto& p, const QString& data, const Decodifiche& d);

// How a listing ended.
enum class Fine { Normale, Conteggio, Stop };

// What the listing asks of its window.
struct Ascoltatore {
  std::function<void()> eventi;   // lets the message loop run once
  std::function<bool()> fermato;  // Stop was asked (the request is kept until the listing ends)
  std::function<void(const RigaElencata&)> scrivi;  // a listed row
  std::function<void(int elencati)> progresso;      // after every row read
};

// Lists the rows of a query: excluded rows skipped, valued rows (engine::valoreProdottoAllaData
// at `oggi`) dated on or after `dataInVita` only (a product without values is not listed, and
// the rows after it are), "Ultimi" ending at its number. A Stop seen while a row was valued
// ends the listing before that row is listed.
Fine elenca(const std::vector<RigaProdotto>& righe, const Criteri& c, const QDate& oggi, const Ascoltatore& a,
            int* elencati);
// The same over the rows of the query in key order descending (the order of "Ultimi"), read a
// block at a time as the listing goes on and ending with it: for a search that asks no question
// on the number of rows ("Ultimi" under 1,000), which then reads no more rows than it lists, but
// for those of a block of rows left unlisted where some rows are passed over. No statement is
// running while a block is listed. `letti`: the rows read (0: the query found nothing).
// Both list by blocks of rows whose values are read once per file for the whole block
// (engine::BloccoValori).
Fine elenca(const Interrogazione& q, const Criteri& c, const QDate& oggi, const Ascoltatore& a, int* elencati,
            size_t* letti);

// The maker's products used in a product movement or an allocation proposal (keys below
// 3000000, each once, in the order read).
std::vector<qint64> prodottiUtilizzati();
// The row of a maker's product, none when the products database has no such key.
std::optional<RigaProdotto> prodottoCatalogo(qint64 key);
// Lists the products in use whose description (or ISIN) contains the text, any case; the date
// column is their DataUltValore. False when it ended on Stop.
bool elencaUtilizzati(const std::vector<qint64>& codici, const Criteri& c, const Ascoltatore& a, int* elencati);

// The rows (1-based indices into `valori`) whose text contains `testo` trimmed, in capitals.
std::vector<int> filtra(const std::vector<QString>& valori, const QString& testo);

}  // namespace products
