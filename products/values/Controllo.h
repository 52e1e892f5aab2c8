#pragma once
// The administrator's check of the daily values of the catalogue: the newest values of a
// product, newest first, and the percentage variation of each value against the newer one
// before it, |100 x (newer - older) / newer|, written on the older value's row:
//   newer 100, older 10  -> 90,0        newer 10, older 100 -> 900,0
// A key scan flags a pair whose variation is above 0 and strictly above the threshold (60
// and a variation of 60,0: not flagged); an examination by ISIN flags every pair. A pair
// whose newer value is 0 has no variation and is never flagged.
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace products {

struct ImpostazioniControllo {
  int numeroValori = 900;       // N: at most N - 1 values are examined
  int soglia = 60;              // percent
  bool perIsin = false;         // "ISIN": every pair flagged, types 1 and 9 examined
  QString valuta = "TUTTE";     // the currency item chosen ("EUR (Euro)": its first three characters)
  QString tipo = "TUTTE";       // the type description chosen
};

struct RigaControllo {
  QDate data;
  double valore = 0;
  std::optional<double> variazione;  // set on flagged rows only
};

struct EsameProdotto {
  enum Esito {
    Saltato,      // no product, type 1 or 9 in a key scan, or left out by a filter
    Errore,       // its values could not be read (`errore` says why)
    NessunaCoppia,  // read, nothing flagged
    Segnalato,    // at least one flagged pair
  } esito = Saltato;
  std::vector<RigaControllo> righe;  // the values examined, newest first
  QString errore;
};

// |100 x (newer - older) / newer|. A newer value of 0 after one that was not 0 is a fall to
// zero, -100 (flagged whatever the threshold); 0 after 0 is no change.
//   100 after 60: 40. 60 after 100: 66.67. 0 after 12,5: -100.
inline constexpr double kCadutaAZero = -100;
double variazioneValori(double nuovo, double vecchio);
// Flags the pairs of `righe` (newest first) by the rule above; true when any is flagged.
bool segnaVariazioni(std::vector<RigaControllo>& righe, int soglia, bool tutte);

// Examines one key: its type and the filters, then its N - 1 newest automatic values.
EsameProdotto esaminaProdotto(qint64 key, const ImpostazioniControllo& imp);

// The filter lists: "TUTTE", "EUR (Euro)", then each currency "USD  (Dollaro USA)" in code
// order; "TUTTE", then each type description in key order. An empty currency table gives an
// empty list (the window then fills nothing further).
QStringList vociValute();
QStringList vociTipi();

// What the window shows and records of a product listed or recorded.
struct SchedaControllo {
  QString descr, gestore, categoria, isin, descrTipo, item0, valuta;
  // isin + " - " + descr + " - " + gestore + " - " + descrTipo + " Nr. " + count
  QString riga(int numero) const;
};
SchedaControllo schedaControllo(qint64 key);

// Way 1: the product's row of ProdottiDaCorreggere, added only when it has none (the first
// recording and its threshold stay). Throws db::Error.
void registraDaCorreggere(qint64 key, const SchedaControllo& s, int soglia);

// The print: the staging table emptied and one row per grid row that carries a value.
struct RigaStampaVariazioni {
  QString data, valore, variazione;  // as the grid shows them
};
void scriviStampaVariazioni(const QString& descrizioneCompleta, const QString& valuta,
                            const std::vector<RigaStampaVariazioni>& righe);

}  // namespace products
