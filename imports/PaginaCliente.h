#pragma once
// A bank's client page that the user pastes into Temp/importaAnagrafica.txt, read into the
// persons of the account (one row each) and the account's description, NDG and risk profile.
// The reading converts and checks nothing: every value is the text the page holds.
//
// Two layouts. Without any line "Dati del singolo" the page is one client header; with it,
// a section "Dati del singolo o della cointestazione" holds the account and one section
// "Dati del singolo" follows for each holder. Lines are compared trimmed of white space and
// empty ones passed over; a data line is scanned without the white space before it and the
// blanks after it (a tab there stays: it closes the header after the sex). After a title line
// ("Anagrafica", "Residenza", "Domicilio", "Telefoni/Email", "Documento") the next line is
// dropped and the one after it, as it stands, is the data line.
// "Anagrafica" completes the person collected so far (when it has a name), as the end of the
// file does.
//
// A data line is cut at every single blank (two blanks give an empty word, a tab belongs to
// its word) and its words are looked up, case-sensitively:
//   "Cliente: ROSSI MARIO Ndg: 4711 x y z rischio: MEDIO Codice fiscale: CF0001 ..."
//     -> name "ROSSI MARIO", NDG 4711, profile MEDIO ("rischio:" exactly five words after
//        "Ndg:"); the labels show them
//   "fiscale:", "P.I.:", "Professione:"       the next word
//   "nascita:" (1st, 2nd, later)             date, place, province of birth
//   "Indirizzo: VIA VERDI 3 Citta: MILANO Cap: 20100 Sigla Provincia: MI"
//     -> residence (the first of a person), domicile (every later one)
//   "Tel. domicilio: 06 111 Tel. residenza: 02 222 Tel. ufficio: 02333"   (the first group)
//   "Tel. cell.: 333 444 Email: MROSSI"                                   (every later one)
// The single-section header line ends with the sex: its last word is the letter M or F and a
// tab ("... Provincia nascita: RM M\t"); a line that ends otherwise ends the reading, naming it.
// In the sections layout "Sesso:" takes the next word, which must be M or F, "rischio:" the
// next word, and the account line
// "Cliente: ROSSI MARIO E BIANCHI ANNA Ndg: 4711 Profilo di rischio: MEDIO x" sets the labels
// at the first word after the profile; a holder's "Ndg:" is read but neither shown nor stored.
//
// A key whose partner word is not on the line ("Email:" as the last word, "Indirizzo:"
// without "Citta:"), a sex that is not M or F, or a title among the file's last two lines, ends
// the reading with the line and the key: the persons before stay, the open one is not written.
// imports/doc/FormatoPaginaCliente.txt tells the format to the user, installed beside the program.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace imports {

inline constexpr const char* kFileAnagrafica = "importaAnagrafica.txt";
// The description of this format in Italian (imports/doc), installed in the program folder.
inline constexpr const char* kFileFormatoPagina = "FormatoPaginaCliente.txt";

// The columns of the persons grid `gridImportaNomi`.
namespace nomi {
enum : int { kNr, kE, kDenominazione, kSesso, kCodFis, kIva, kProfessione, kDataNasc, kLuogoNasc, kProvNasc,
             kIndirizzoRes, kCittaRes, kCapRes, kProvRes, kIndirizzoDom, kCittaDom, kCapDom, kProvDom, kTelDom,
             kTelRes, kTelUff, kCellulare, kEmail, kColonne };
}
inline constexpr int kCampiPersona = nomi::kColonne - 2;  // "Denominazione" to "email"

using PersonaLetta = std::array<QString, kCampiPersona>;

struct InterruzionePagina {
  int riga = 0;       // the file's line, from 1
  QString chiave;     // the key whose word is missing, or the title the file ends after
  QString descrizione;  // "riga 13: manca la parola dopo \"Email:\"."
};

struct PaginaCliente {
  std::vector<PersonaLetta> persone;
  QString descrizione, ndg, profilo;  // the three labels
  std::optional<InterruzionePagina> interruzione;
};

// Reads the lines of a page. `dopoRiga`, when given, runs after every line of the loops.
PaginaCliente leggiPaginaCliente(const QStringList& righe, const std::function<void()>& dopoRiga = {});

// The grid row of the n-th person (n from 1): "Nr.", an empty "E", the fields.
QStringList testiPersona(int n, const PersonaLetta& p);

// Surname and first names of a "Denominazione", split at every single blank:
//   "ROSSI MARIO" -> ROSSI / MARIO; "DE LUCA ANNA MARIA" -> DE LUCA / ANNA MARIA (a first word
//   of at most two characters is a particle, from three words on); "DE LUCA" -> DE / LUCA;
//   "BIANCHI CARLO ALBERTO" -> BIANCHI / CARLO ALBERTO; a single word "ROSSI" -> ROSSI / " ".
struct CognomeNome {
  QString cognome, nome;
};
CognomeNome separaCognomeNome(const QString& denominazione);

}  // namespace imports
