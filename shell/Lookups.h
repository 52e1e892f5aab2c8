#pragma once
// Code-to-description lookups: small read-only functions that turn a code into the text a
// view shows (a client's name, a portfolio's title, a product's description...), a few
// reverse lookups and three product counters. They read the main database (cnDbBrixo) and
// the products database (cnProdotti), write no row and show no message.
//
// A code with no row gives the "no row" value of its lookup: an empty text, except
//   descrTipologiaPortafoglio -> "Non definito", codiceProfessione -> "1", codiceAttPer -> "0",
//   statoPortafoglio -> -1, tipoProdotto and chiaveProdottoSistema -> 0;
//   datiConsulente(0, any mode) -> "Nessuna scelta" without reading the table.
//
// Product lookups search the products database first and the main database only when it
// has no row for the key; the description tables of products (ProdottiCategoria,
// ProdottiGestori, ProdottiTipologia) are read from the products database only:
//   descrGestoreProdotto(3000001) of a personal product whose gestore is 7
//     -> descr of ProdottiGestori key 7 in Prodotti.mdb, "" when Prodotti.mdb has no manager 7.
//
// Failures pass to the caller as db::Error: a connection that is not open, a table that
// cannot be read, a text code that holds no number (13), and a Null in the column a lookup
// returns (94). Only dataUltValoreProdotto and dataScadenzaTLX turn a Null into "", and only
// the three counters trap failures (they then count 0).
#include <QHash>
#include <QString>
#include <QVariant>
#include <array>
#include <optional>
#include <vector>

namespace shell {

// ---- main database, by code ----------------------------------------------------------
QString cognomeNome(qint64 cnom);                       // "cog nom", each trimmed
QString descrAttivitaCod(int key);                      // not trimmed
QString datiConsulente(int cod, int modo);              // modo 0: nome, 1: firma, other: ""
QString descrStatoPortafoglio(int codStato, int modo);  // modo 0: stato, 1: descr, other: ""
int statoPortafoglio(qint64 codPort);                   // -1 without the portfolio
QString titoloPortafoglio(qint64 codPort);
QString dataAperturaPortafoglio(qint64 codPort);        // dd/mm/yyyy
// Sets codTipologiaPortCorrente: 0 first, the typology's code when it is found.
QString descrTipologiaPortafoglio(const QString& codTipologia);  // not trimmed
QString datiBanca(const QString& codBanca, int modo);   // Descr (every caller passes modo -1)
QString descrMacroClasse(qint64 cod);
QString descrProfessione(int codpro);
QString descrAttPer(const QString& cod);
// "PcT 1.234,50% 01.02.19 - 01.08.19  descr": yield, purchase and repayment dates, two
// blanks and the description as stored.
QString descrPCT(qint64 key);
QString descrFunzioneIncarico(int key);
QString descrQualificaIncarico(int key);
QString descrOggettoIncarico(int key);
QString descrTipoIncarico(int key);
QString descrStatoIncarico(int key);
QString descrParentela(int codParentela);
QString descrQualifica(int codQualifica);
QString descrCartellaDoc(int keyCartella);

// ---- products database only ----------------------------------------------------------
QString descrProdottiCategoria(qint64 key);
QString descrProdottiGestori(qint64 key);
QString descrProdottiTipologia(qint64 key);
qint64 chiaveProdottoSistema(const QString& item0);  // the key of a maker code, 0 when none
QString dataUltValoreProdotto(qint64 key);           // dd/mm/yyyy; "" when none or Null
QString dataScadenzaTLX(qint64 key);                 // dd/mm/yyyy; "" when none or Null

// ---- a product: products database first, then main database ----------------------------
QString descrProdotto(qint64 key);
QString isinProdotto(qint64 key);
QString valutaProdotto(qint64 key);
QString codCategoriaProdotto(qint64 key);
QString codTipologiaProdotto(qint64 key);
// The product's type; sets flagRedditoFisso to 1 for the fixed-income types 11-23, 25, 29
// and 30, else 0 (also without the product).
qint64 tipoProdotto(qint64 key);
bool tipoRedditoFisso(qint64 tipo);
QString descrCategoriaProdotto(qint64 key);
QString descrGestoreProdotto(qint64 key);
QString descrTipologiaProdotto(qint64 key);

// ---- reverse lookups and counters ------------------------------------------------------
// The profession code a name is stored with when its profession text names no profession:
// what the client card stores, and a client page's new client.
inline constexpr int kProfessioneNonTrovata = 1;
QString codiceProfessione(const QString& prof);  // kProfessioneNonTrovata when no profession has that text
QString codiceAttPer(const QString& descr);      // "0" when no activity has that text
// Products of both databases with that category, manager or type; 0 on any failure.
qint64 contaProdottiCategoria(qint64 categoria);
QString contaProdottiGestore(int gestore);
QString contaProdottiTipo(qint64 tipo);

// ---- the catalogue rows of a block of products, read at once ---------------------------
// A reader that looks up many products one after another (the check of a value file, a line
// a product) asks, for every one, the same few questions of its catalogue row. While an Uso
// of a BloccoProdotti lives, the product lookups above (and engine::item0DaChiave) answer for
// the products of the block from their rows read at once, a few hundred keys a statement: the
// row of the products database, else of the main database, as each lookup would find it; and
// the description of a manager, category or type code from the first lookup of that code.
// Every answer, failures included, is the one the lookup gives reading the files; a product
// outside the block, or a column the block does not read, goes to the files as before. The
// block answers only inside its caller's own lookups (an Uso around them, not around the
// window events a progress report lets run), and only while the products database stays the
// connection it was read from.
//
//   shell::BloccoProdotti blocco;
//   blocco.leggi({101, 102, 103});                     // two statements, one per database
//   { shell::BloccoProdotti::Uso uso(blocco); shell::descrProdotto(102); }  // no statement
class BloccoProdotti {
 public:
  // The columns of a product's row the block reads.
  enum Colonna { Item0, Isin, Descr, Valuta, Tipo, Gestore, Categoria, NumColonne };
  using Riga = std::array<QVariant, NumColonne>;

  BloccoProdotti() = default;
  ~BloccoProdotti();
  BloccoProdotti(const BloccoProdotti&) = delete;
  BloccoProdotti& operator=(const BloccoProdotti&) = delete;

  // Reads the rows of the keys not read yet (nothing while the products database is closed).
  // Throws db::Error as the lookups would.
  void leggi(const std::vector<qint64>& chiavi);
  bool contiene(qint64 key) const { return righe_.contains(key); }
  // The row of a key read (of the products database, else of the main one; none when neither
  // has it); null for a key not read.
  const std::optional<Riga>* riga(qint64 key) const;

  class Uso {
   public:
    explicit Uso(BloccoProdotti& b);
    ~Uso();
    Uso(const Uso&) = delete;
    Uso& operator=(const Uso&) = delete;

   private:
    BloccoProdotti* prima_;
  };

  // For the lookups: the block in use, else null; perProdotto only when it holds the key.
  static BloccoProdotti* inUso();
  static const BloccoProdotti* perProdotto(qint64 key);
  // The description of a code of column c found by a lookup in use of the block.
  std::optional<QString> descrizione(Colonna c, const QString& codice) const;
  void ricordaDescrizione(Colonna c, const QString& codice, const QString& descrizione);

 private:
  quint64 serial_ = 0;  // of the products database the rows were read from
  QHash<qint64, std::optional<Riga>> righe_;
  std::array<QHash<QString, QString>, NumColonne> descrizioni_;  // by code
};

}  // namespace shell
