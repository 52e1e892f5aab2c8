#pragma once
// The code tables of the portfolios and their editors' stores: the typologies with their
// volatility bound (`Tipologie`), the states (`StatoPort`), and the qualifications and
// kinships of the holders (`Qualifiche`, `Parentele`). Every function throws db::Error.
//
//   elencoTipologie()              // lists by seque and rewrites seque as 10, 20, 30 ...
//   memorizzaVolatilita(2, 6.0)    // -> ValoreEsistente when another typology has 6
//   inserisciStato("X", "Nuovo")   // -> {Inserito, 7} when the highest code was 6
//   Titolari q = Titolari::qualifiche();
//   q.inserisci("Procuratore")     // -> the lowest code from 1 to 150 with no row
#include <QString>
#include <QStringList>
#include <vector>

namespace portfolios {

// ---- typologies ----

struct Tipologia {
  int codice = 0;
  QString descrizione;  // trimmed
  double devStdMAX = 0;
};
// Every typology by seque, renumbering seque as 10, 20, 30 ... in that order.
std::vector<Tipologia> elencoTipologie();

enum class EsitoVolatilita { Memorizzata, ValoreEsistente, Mancante };
// Stores the bound of typology `codice` unless a typology (itself included) has it already.
EsitoVolatilita memorizzaVolatilita(int codice, double devStdMAX);

// ---- states ----

struct Stato {
  int codice = 0;
  QString stato, descrizione;  // description trimmed
};
// The states with a code above 0, by code.
std::vector<Stato> elencoStati();
// True when a portfolio is in state `codice`.
bool statoInUso(int codice);

struct EsitoStato {
  enum Esito { Inserito, LetteraEsistente };
  Esito esito = Inserito;
  int codice = 0;
};
// Adds a state under the highest code plus one (1 for an empty table): the letter code in
// capitals, the description trimmed; refused when a state has that letter code.
EsitoStato inserisciStato(const QString& stato, const QString& descrizione);
// Rewrites state `codice`: its letter code (in capitals) unless it is one of 1 to 3, and its
// description trimmed. False when there is no such state.
bool modificaStato(int codice, const QString& stato, const QString& descrizione);

// ---- qualifications and kinships ----

class CodiciTitolari {
 public:
  static CodiciTitolari qualifiche();
  static CodiciTitolari parentele();

  const char* tabella() const { return tabella_; }
  const char* colonna() const { return colonna_; }
  // The rows by seque as {code, description trimmed}, renumbering seque 10, 20, 30 ...
  std::vector<QStringList> elenco() const;
  // Adds the description (trimmed) under the lowest free code from 1 to 150, seque 22222;
  // with all of them taken, code 150 is refused by the key (db::Error 3022).
  int inserisci(const QString& descrizione) const;
  bool esiste(int codice) const;
  void modifica(int codice, const QString& descrizione) const;
  // True when a holder (`portNom`) carries the code.
  bool inUso(int codice) const;
  void cancella(int codice) const;

 private:
  CodiciTitolari(const char* tabella, const char* colonna, const char* colonnaTitolari)
      : tabella_(tabella), colonna_(colonna), colonnaTitolari_(colonnaTitolari) {}
  const char* tabella_;
  const char* colonna_;
  const char* colonnaTitolari_;
};

}  // namespace portfolios
