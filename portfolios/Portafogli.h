#pragma once
// The portfolios (`Portafogli`) with their holders (`portNom`), as the portfolio card reads
// and writes them, and the lists its combos offer.
//
// A portfolio is stored with all its holders at once: the row and every holder in one
// transaction, the holders rewritten whole each time (a holder left out is removed). A new
// portfolio takes the highest code plus one, read inside the transaction that inserts it, so
// that two workstations saving at the same moment never get the same code:
//
//   Titolare t{57, 100.0, 1, 0, QDate(2020, 1, 2)};
//   qint64 cod = memorizzaPortafoglio(dati, {t});   // 58 when the highest code was 57
//
// Codes of the combos are optional: a portfolio whose bank (state, typology, advisor) has no
// row any more shows no item and, saved again, keeps the code it had (a Null stays Null).
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace portfolios {

// The fields of the card, as the card shows them and as they are written.
struct DatiPortafoglio {
  QString titoloPort, oggetto, cc, cab, NDG, sede;
  QString paese, cineur, cin;  // written trimmed, a single blank when empty
  QString Superpra;
  QString codcomu = "0000";    // the seat's municipality, "0000" for none
  QString freqReport = "30";   // the combo's text: any digits
  std::optional<qint64> bancaIst, consuTitolare, tipologia, stato, tipoGestione;
  QDate datapertura, dataStato;
  qint64 keyIncarico = 0;      // the linked mandate, 0 for none
};

// One holder as stored: share in percent, qualification (1 the account holder), kinship (0
// none), the period (an invalid end date is stored as Null: the name still holds it).
struct Titolare {
  qint64 cnom = 0;
  double perc = 0;
  int qualifica = 0;
  int parentela = 0;
  QDate datini;
  QDate datfin;
};

// The fields of portfolio `codPort` as the card shows them (nothing when there is no row):
// title trimmed, and a single blank for a Null or empty title, object, account, CAB, NDG,
// country and check digits; the seat "" and the municipality "0000" when missing; the state
// date is the opening date when it has none.
std::optional<DatiPortafoglio> caricaPortafoglio(qint64 codPort);

// Inserts a new portfolio with its holders; returns its code. Values are checked before the
// transaction opens: a title of blanks ("Titolo obbligatorio"), no opening date, values that do
// not fit the table are refused (db::Error::isRefusedValue). Throws db::Error (nothing stored).
qint64 memorizzaPortafoglio(const DatiPortafoglio& dati, const std::vector<Titolare>& titolari);
// Rewrites portfolio `codPort` and all its holders; false (nothing written) when the row is
// gone (another workstation deleted it). Throws db::Error (nothing stored).
bool modificaPortafoglio(qint64 codPort, const DatiPortafoglio& dati, const std::vector<Titolare>& titolari);

// True when the portfolio has product data: a row of ProdottiMovimenti, PCT, pac or Asset.
bool esistonoDatiProdotti(qint64 codPort);

// An item of a combo: its text and its code (item data).
struct Voce {
  QString testo;
  qint64 dato = 0;
};
struct VociScheda {
  std::vector<Voce> stati;       // StatoPort by codStato: descr
  std::vector<Voce> consulenti;  // Consulenti by seque: nome
  std::vector<Voce> banche;      // Banche by seque: "Descr - ABI abi"
  std::vector<Voce> tipologie;   // Tipologie by seque: descr
};
VociScheda vociScheda();

}  // namespace portfolios
