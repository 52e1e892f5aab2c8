#pragma once
// What the full client card sends out for a name: the envelope with its address, and the
// address handed to the mail program.
//
// Envelope options: print 5 of the workstation's print options (shell::state().opzioniStampa),
// options 1 to 4: the address source (1 registry record, 2 alternative address; 0 or no value:
// no envelope), the layout (1 "Orizzontale", printed portrait, orientation 1; 2 "Verticale",
// landscape, orientation 2), the blank lines at the top and the blank spaces at the left.
//
// Where the text starts (inizioBusta), with w and h the width and height of "A" in the font:
//   1 space, 1 line, w 160, h 276  ->  x = 300 + 1 * 160 = 460, y = 500 + 1 * 276 = 776 twips
//
// The lines of the registry record (righeAnagrafica):
//   company "Alfa Srl" " ", Via Po 3, 20100 Milano (MI) -> "Spett.le" | "Alfa Srl  " | "Via Po 3" | "20100 - Milano (MI)"
//   person "Rossi" "Mario", title "Dott.", no address    -> "Egr. Dott." | "Mario Rossi" | "" | ""
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

class QPrinter;

namespace clients {

struct OpzioniBusta {
  int fonte = 1;         // 1 registry record, 2 alternative address
  int disposizione = 1;  // 1 "Orizzontale", 2 "Verticale"; 0 when neither is chosen
  int righe = 1;         // blank lines at the top
  int spazi = 1;         // blank spaces at the left
};
// The options of print 5; `fonte` 0 when option 1 is 0 or has no value.
OpzioniBusta opzioniBusta();
void memorizzaOpzioniBusta(const OpzioniBusta& o);

// The page orientation of a layout: 1 (portrait) for "Orizzontale", 2 (landscape) otherwise.
int orientamentoBusta(int disposizione);

struct Punto {
  long x = 0, y = 0;  // twips
};
// The start of the first line: x = 300 + S * w, y = 500 + L * h, S and L the spaces and lines
// rounded to whole numbers, the results rounded too.
Punto inizioBusta(double spazi, double righe, double w, double h);

// The registry data the address is built from (Null counts as empty).
struct DatiBusta {
  QString nodi;
  QVariant cog, nom, profrid, indi, cap, citta, prov;
};
// The four lines of the registry record.
QStringList righeAnagrafica(const DatiBusta& d);

enum class EsitoRighe { Pronte, NomeMancante, IndirizzoMancante };
struct RigheBusta {
  EsitoRighe esito = EsitoRighe::Pronte;
  QStringList righe;
};
// The lines of the name's envelope: the registry record with its profession (none when the
// name or its profession has no row), or the nine lines of the alternative address, a line
// that is Null, empty or blank printed as one blank (none without an alternative address).
RigheBusta righeBusta(qint64 codice, int fonte);

// Prints the lines on one page of `stampante`, "Times New Roman" 12, from the start that the
// options give, one line under the other at the height of the font. False when the printer
// failed.
bool stampaBusta(QPrinter& stampante, const QStringList& righe, const OpzioniBusta& o);

// The address handed to the mail program for `email` (trimmed): "mailto:" and the address
// percent-encoded. Nothing for an empty address or one holding control characters.
std::optional<QString> indirizzoPosta(const QString& email);

}  // namespace clients
