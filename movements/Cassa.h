#pragma once
// The cash movements of a portfolio (table `Movimenti`), one row at a time: the checks of an
// entry, and the row read, inserted, changed and deleted.
//
// A cash movement carries one signed amount in euro: positive for money paid in, negative for
// money taken out, never 0 when stored by the entry. Its type is 0 "Normale" (capital moved,
// the only type the return computations count as capital) or a charge, 1 "Bolli", 2
// "Imposte", 3 "Commissioni", 4 "Spese", 5 "Spese di consulenza", which the entry stores only
// with an outflow:
//   controllaMovimentoCassa(7, 0, 120.50, 1) -> "Gli oneri possono essere definiti solamente per importi in uscita"
//   importoMovimentoCassa(120.50, 0)          -> -120.5
//   importoMovimentoCassa(0, 120.50)          -> 120.5
//
// Each write is one short transaction; a failure throws db::Error and leaves the table as it
// was. The service refuses, before the transaction, what the entry's checks refuse (no
// portfolio, an amount of 0, a charge paid in) and a movement without a date, an amount that is
// no finite number ("Importo non valido") or whose size reaches schema::kLimiteValori, a type
// that is none of 0 to 5 (kTipoCassaNonValido), or a description longer than its column (70
// characters): db::Error::isRefusedValue, its description the message to show.
#include <QDate>
#include <QString>
#include <optional>

namespace movements {

struct MovimentoCassa {
  qint64 keyMov = 0;
  qint64 codport = 0;
  QDate datope;
  double importo = 0;
  int tipo = 0;
  QString descri;
};

inline constexpr const char* kTipoCassaNonValido = "Tipo di movimento non valido";

// The checks of a store, in their order: the message of the first that fails (shown with
// the critical icon), or "" when the movement may be stored.
QString controllaMovimentoCassa(qint64 codPort, double uscita, double entrata, int tipo);
// The stored amount: minus the outflow when there is one, else the inflow.
double importoMovimentoCassa(double uscita, double entrata);

std::optional<MovimentoCassa> leggiMovimentoCassa(qint64 keyMov);
// Adds the movement and returns the key the database gave it (this insert's own, whatever
// other workstations insert meanwhile).
qint64 inserisciMovimentoCassa(const MovimentoCassa& m);
enum class EsitoModificaCassa {
  Modificato,
  Mancante,         // no such row: nothing written
  CambiatoAltrove,  // another workstation changed the row since it was loaded: nothing written
};
// The message of a change refused because the row changed meanwhile.
inline constexpr const char* kCassaCambiataAltrove =
    "Il movimento è stato modificato da un'altra postazione: ricaricarlo prima di salvare.";
// Rewrites the row of m.keyMov. Given `comeCaricato`, the row as the window loaded it, it first
// compares it inside the write with the row as stored now (date, amount, type, description,
// portfolio): changed meanwhile, nothing is written.
EsitoModificaCassa modificaMovimentoCassa(const MovimentoCassa& m, const MovimentoCassa* comeCaricato = nullptr);
// False (nothing deleted) when there is no such row.
bool cancellaMovimentoCassa(qint64 keyMov);

}  // namespace movements
