#include "imports/Tracciato.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/Valori.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "schema/Limiti.h"
#include "shell/Databases.h"
#include "shell/State.h"
#include "shell/Lookups.h"

namespace imports {

QString descrizioneFormato(const QString& fileImportazione, const QString& fileFormato, const QString& esempi) {
  return "Il formato del file Temp/" + fileImportazione + ", con " + esempi +
         QString::fromUtf8(" e il significato di ogni messaggio, è descritto nel file ") +
         QDir(shell::state().percorsoProgramma).filePath(fileFormato) + ".";
}
namespace {

constexpr Qt::CaseSensitivity kNoCase = Qt::CaseInsensitive;
using Valuta = std::function<bool(const QString&)>;

bool iniziaCon(const QString& trimmed, const char* marcatore) {
  return trimmed.startsWith(QLatin1StringView(marcatore), kNoCase);
}

// A failure of the reading, thrown to its loop.
struct Interruzione {
  int numero;
  QString descrizione;
  int riga = 0;  // the line it concerns, when not the line being read
};

bool cifra(QChar c) { return c >= u'0' && c <= u'9'; }

// A number as the grammar writes it, and what its shape tells.
//   "1.000,00" -> numero, gruppi, decimali   "2027" -> numero, intere 4   "-1" -> numero, segno
//   "0" -> numero, zero   "1.234.56", "05", ",5", "1,", "100,00-" -> none
struct FormaNumero {
  bool numero = false;
  bool segno = false, zero = false, gruppi = false, decimali = false;
  qsizetype intere = 0;  // the digits before the first "." or ","
};

FormaNumero formaNumero(QStringView s) {
  FormaNumero f;
  const qsizetype n = s.size();
  qsizetype i = 0;
  if (i < n && (s[i] == u'+' || s[i] == u'-')) f.segno = true, ++i;
  if (i >= n || !cifra(s[i])) return f;
  if (s[i] == u'0') {
    f.zero = true;
    f.intere = 1;
    ++i;
  } else {
    while (i < n && cifra(s[i])) ++i, ++f.intere;
    if (i < n && s[i] == u'.') {
      if (f.intere > 3) return f;
      while (i < n && s[i] == u'.') {
        ++i;
        for (int k = 0; k < 3; ++k, ++i)
          if (i >= n || !cifra(s[i])) return f;
      }
      f.gruppi = true;
    }
  }
  if (i < n && s[i] == u',') {
    if (++i >= n) return f;
    while (i < n && cifra(s[i])) ++i;
    f.decimali = true;
  }
  f.numero = i == n;
  return f;
}

// Digits alone, without a sign and not "0": a year or a code of a description, or a value.
bool intero(const FormaNumero& f) { return f.numero && !f.segno && !f.zero && !f.gruppi && !f.decimali; }

// The first part of an amount written with a blank between its thousands ("12", "-1", "1.234")
// and the part after the blank ("345,67", "234.567,89").
bool testaMigliaia(const FormaNumero& f) { return f.numero && !f.zero && !f.decimali && f.intere <= 3; }
bool treCifreESeparatore(QStringView s) {
  return s.size() > 3 && cifra(s[0]) && cifra(s[1]) && cifra(s[2]) && (s[3] == u',' || s[3] == u'.');
}
// Whether two fields, joined by a thousands point, make one grouped amount: "5" and "082",
// "12" and "345,67", "1" and "100", "-1.234" and "567,89".
bool unImporto(QStringView testa, QStringView coda) {
  if (!testaMigliaia(formaNumero(testa))) return false;
  const FormaNumero f = formaNumero(QString(testa.toString() + u'.' + coda.toString()));
  return f.numero && f.gruppi;
}
bool soloCifre(QStringView s) { return !s.isEmpty() && std::all_of(s.begin(), s.end(), cifra); }
// A number that may be a word of the description too: unsigned, with decimals or thousands
// points ("3,75" a rate written without "%", "2.500" a size).
bool numeroComeParola(const FormaNumero& f) { return f.numero && !f.segno && (f.decimali || f.gruppi); }

// The value of a number of the grammar; HUGE_VAL when too large for a double.
double valoreNumero(QStringView s) {
  char corto[64];
  std::string lungo;
  char* a = corto;
  if (s.size() >= static_cast<qsizetype>(sizeof corto)) {
    lungo.resize(static_cast<size_t>(s.size()));
    a = lungo.data();
  }
  qsizetype n = 0;
  bool cifreIntere = false, inDecimali = false;
  for (const QChar c : s) {
    if (c == u'.' || c == u'+') continue;
    if (c == u',') {
      a[n++] = '.';
      inDecimali = true;
      continue;
    }
    if (!inDecimali && c != u'0' && cifra(c)) cifreIntere = true;
    a[n++] = static_cast<char>(c.unicode());
  }
  double v = 0;
  const auto r = std::from_chars(a, a + n, v);
  if (r.ec == std::errc::result_out_of_range) return cifreIntere ? HUGE_VAL : 0.0;
  return v;
}

// Three groups of digits joined by "/", "-" or ".", as a date is written in one shape or
// another: day, month and year of one or two, one or two, and two or four digits, or the year
// of four first ("1/3/2010", "01-03-2010", "01.03.10", "2010-03-01"). No number of the grammar
// has this shape.
bool aspettoData(QStringView s) {
  int gruppi[3] = {0, 0, 0};
  int g = 0;
  for (const QChar c : s) {
    if (cifra(c)) {
      ++gruppi[g];
      continue;
    }
    if ((c != u'/' && c != u'-' && c != u'.') || gruppi[g] == 0 || g == 2) return false;
    ++g;
  }
  const auto corto = [](int l) { return l == 1 || l == 2; };
  if (g != 2) return false;
  return (corto(gruppi[0]) && corto(gruppi[1]) && (gruppi[2] == 2 || gruppi[2] == 4)) ||
         (gruppi[0] == 4 && corto(gruppi[1]) && corto(gruppi[2]));
}

// Day, month and year of a text shaped dd/mm/yyyy (digits where the shape has them), whether
// or not the day exists.
bool formaData(QStringView testo, int parti[3]) {
  if (testo.size() != 10 || testo[2] != u'/' || testo[5] != u'/') return false;
  const int inizio[3] = {0, 3, 6}, lunghezza[3] = {2, 2, 4};
  for (int p = 0; p < 3; ++p) {
    parti[p] = 0;
    for (int i = inizio[p]; i < inizio[p] + lunghezza[p]; ++i) {
      const QChar c = testo[i];
      if (!cifra(c)) return false;
      parti[p] = parti[p] * 10 + (c.unicode() - u'0');
    }
  }
  return true;
}

QDate dataDi(QStringView testo) {
  int parti[3];
  if (!formaData(testo, parti)) return QDate();
  return QDate(parti[2], parti[1], parti[0]);  // invalid when the day does not exist
}

// A value or a field as a message quotes it: a very long one cut.
QString citato(QStringView campo) {
  return "\"" + (campo.size() > 40 ? campo.left(30).toString() + QString("…") : campo.toString()) + "\"";
}

QString fuoriForma(QStringView data) { return "la data " + citato(data) + " non è nella forma gg/mm/aaaa."; }
QString nonValida(QStringView data) { return "la data " + citato(data) + " non è valida."; }

// The values of a movement line by position, named as the movements grid heads them.
constexpr const char* kNomiValori[7] = {"Imp. Lordo", "Spese",  "Imp. Netto",    "Quote",
                                        "Val.Unit.EUR", "Cambio", "Val.Unit.Orig."};
QString nomeValore(int posizione) { return QString::fromUtf8(kNomiValori[posizione - 1]); }

// The blanks a line is trimmed of at either end: blank, tab, CR.
bool bordo(QChar c) { return c == u' ' || c == u'\t' || c == u'\r'; }

QString senzaBordi(const QString& riga) {
  qsizetype fine = riga.size();
  while (fine > 0 && bordo(riga[fine - 1])) --fine;
  qsizetype inizio = 0;
  while (inizio < fine && bordo(riga[inizio])) ++inizio;
  if (inizio == 0 && fine == riga.size()) return riga;
  return riga.mid(inizio, fine - inizio);
}

QString ultimoCampo(const QString& testo) { return testo.mid(testo.lastIndexOf(u' ') + 1); }

bool chiusura(QStringView campo, const Valuta& valuta) {
  return campo == u"-" || (!campo.isEmpty() && valuta(campo.toString()));
}

bool ammessoInMovimento(QChar c) {
  return (c.unicode() >= 0x20 && c.unicode() < 0x7F) || (c.unicode() >= 0xA0 && c.isPrint() && !c.isSpace());
}

// A field whose characters that the grammar does not allow all stand between two digits, and
// that reads as an amount with thousands points once they are points: "1\u00A0000,00",
// "5\u202F082\u202F497,63". Spaces of another kind were its thousands separators.
bool migliaiaConAltriSpazi(const QString& campo) {
  QString punti = campo;
  for (qsizetype i = 0; i < punti.size(); ++i) {
    if (ammessoInMovimento(punti[i])) continue;
    if (i == 0 || i + 1 >= punti.size() || !cifra(punti[i - 1]) || !cifra(punti[i + 1])) return false;
    punti[i] = u'.';
  }
  const FormaNumero f = formaNumero(punti);
  return f.numero && f.gruppi;
}

// The first character of a movement text that the grammar does not allow, named with the
// field that holds it: a blank other than U+0020, a tab, a control or format character.
std::optional<QString> carattereNonAmmesso(const QString& testo) {
  for (qsizetype i = 0; i < testo.size(); ++i) {
    const QChar c = testo[i];
    if ((c.unicode() >= 0x20 && c.unicode() < 0x7F) || ammessoInMovimento(c)) continue;  // most are ASCII
    const qsizetype da = testo.lastIndexOf(u' ', i) + 1;
    const qsizetype a = testo.indexOf(u' ', i);
    const QString campo = testo.mid(da, a < 0 ? -1 : a - da);
    const QString codice = "U+" + QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0');
    if (migliaiaConAltriSpazi(campo)) {
      QString punti = campo;
      for (QChar& p : punti)
        if (!ammessoInMovimento(p)) p = u'.';
      return "il campo " + citato(campo) + " contiene il carattere " + codice +
             " fra due cifre: le migliaia si separano con il punto (" + citato(punti) + ").";
    }
    return "il campo " + citato(campo) + " contiene il carattere " + codice +
           ", che in una riga di movimento non è ammesso: i campi si separano con uno spazio normale.";
  }
  return std::nullopt;
}

// The first format or control character of a line, whatever the line is (a tab and a CR aside:
// the rules take them as blanks): it shows nothing, and it changes what the line is ("\uFEFF
// Prodotto: 2/FONDO BETA" would be no product line). A byte-order mark is allowed only as the
// file's first bytes, which the decoding takes away.
//   "riga 8: la riga ha all'inizio il carattere invisibile U+FEFF (...), che non è ammesso ..."
std::optional<QString> carattereInvisibile(const QString& riga, const QString& soggetto) {
  for (qsizetype i = 0; i < riga.size(); ++i) {
    const char16_t u = riga[i].unicode();
    if ((u >= 0x20 && u < 0x7F) || u == u'\t' || u == u'\r') continue;
    const QChar::Category k = riga[i].category();
    const bool controllo = k == QChar::Other_Control;
    if (!controllo && k != QChar::Other_Format && k != QChar::Separator_Line && k != QChar::Separator_Paragraph)
      continue;
    const QString codice = "U+" + QString::number(u, 16).toUpper().rightJustified(4, u'0');
    const QString nome = controllo ? "il carattere di controllo " + codice
                         : u == 0xFEFF
                             ? "il carattere invisibile " + codice +
                                   " (il segno BOM, che sta solo in testa a un file: due file uniti?)"
                             : "il carattere invisibile " + codice;
    qsizetype inizio = 0;
    while (inizio < i && (riga[inizio] == u' ' || riga[inizio] == u'\t')) ++inizio;
    QString dove = "all'inizio";
    if (inizio < i) {
      const qsizetype da = riga.lastIndexOf(u' ', i) + 1;
      const qsizetype a = riga.indexOf(u' ', i);
      dove = "nel campo " + citato(QStringView(riga).mid(da, a < 0 ? -1 : a - da));
    }
    return soggetto + " ha " + dove + " " + nome + ", che non è ammesso in nessuna riga del tracciato: toglierlo e "
           "riprovare.";
  }
  return std::nullopt;
}

// What a field of the dates and the description is.
enum class Campo { vuoto, intero, numero, parola, data, altro };

struct Classe {
  Campo tipo = Campo::altro;
  QString errore;  // a date in another shape, or a day that does not exist
};

// A word of a description that carries digits: a percentage ("3,5%"), an ordinal ("1°"), a
// month ("12/2024"), digits with a leading zero ("007").
bool parolaConCifre(QStringView s) {
  if (s.endsWith(u'%')) return formaNumero(s.chopped(1)).numero;
  qsizetype i = 0;
  while (i < s.size() && cifra(s[i])) ++i;
  if (i == 0) return false;
  if (i == s.size()) return true;  // digits only: "0" and numbers are told apart before
  if (i + 1 == s.size() && (s[i] == u'°' || s[i] == u'º' || s[i] == u'ª')) return true;
  return i <= 2 && s[i] == u'/' && s.size() == i + 5 && std::all_of(s.begin() + i + 1, s.end(), cifra);
}

// A plain word (a letter, no digit of any script) or a code (a letter first, then letters,
// digits 0-9 and - . / _ ', with a digit, the letters before its first digit no currency code).
bool parolaSemplice(QStringView s, const Valuta& valuta) {
  bool lettera = false, numero = false;
  for (const QChar c : s) {
    if (c.isLetter()) lettera = true;
    else if (c.isNumber()) numero = true;
  }
  if (!lettera) return false;
  if (!numero) return true;
  if (!s[0].isLetter()) return false;
  QString lettere;
  qsizetype i = 0;
  for (; i < s.size() && !cifra(s[i]); ++i) {
    if (s[i].isLetter()) lettere += s[i];
    else if (!QStringView(u"-./_'").contains(s[i])) return false;
  }
  for (; i < s.size(); ++i)
    if (!cifra(s[i]) && !s[i].isLetter() && !QStringView(u"-./_'").contains(s[i])) return false;
  return !valuta(lettere);
}

Classe classe(QStringView campo, const Valuta& valuta) {
  if (campo.isEmpty()) return {Campo::vuoto, {}};
  int parti[3];
  if (formaData(campo, parti)) {
    if (!dataDi(campo).isValid()) return {Campo::altro, nonValida(campo)};
    return {Campo::data, {}};
  }
  if (aspettoData(campo)) return {Campo::altro, fuoriForma(campo)};
  const FormaNumero f = formaNumero(campo);
  if (f.numero) return {intero(f) ? Campo::intero : Campo::numero, {}};
  if (parolaConCifre(campo) || parolaSemplice(campo, valuta)) return {Campo::parola, {}};
  return {Campo::altro, {}};
}

// A movement text cut into its fields, read to its values or refused.
class LetturaRiga {
 public:
  LetturaRiga(const QString& testo, const Valuta& valuta) : valuta_(valuta) {
    testo_ = senzaBordi(testo);
    if (const auto c = carattereNonAmmesso(testo_)) {
      rifiuta(*c);
      return;
    }
    campi_ = QStringView(testo_).split(u' ');
    const QStringView entrata = campi_.first();
    if (!chiusura(campi_.last(), valuta_))
      rifiuta("il movimento non termina con una valuta o con \"-\" (l'ultimo campo è " + citato(campi_.last()) + ").");
    else if (campi_.size() < 2 || !dataDi(entrata).isValid())
      rifiuta(formaData(entrata, parti_) ? nonValida(entrata) : fuoriForma(entrata));
    else
      leggi();
  }

  RigaMovimento risultato() { return std::move(r_); }

  // The description by the collection's rule: the words before the first field that cannot be
  // one, when a number follows them.
  static std::optional<QString> parolePrimaDeiNumeri(const QString& testo, const Valuta& valuta) {
    const QStringList campi = senzaBordi(testo).split(u' ');
    QStringList parole;
    qsizetype c = 1;
    for (; c < campi.size(); ++c) {
      const Campo k = classe(campi[c], valuta).tipo;
      if (k == Campo::intero || k == Campo::numero) return parole.join(u' ');
      if (k == Campo::altro) break;
      if (k == Campo::parola) parole << campi[c];  // dates and empty fields are passed over
    }
    for (; c < campi.size(); ++c)
      if (formaNumero(campi[c]).numero) return parole.join(u' ');
    return std::nullopt;
  }

 private:
  void rifiuta(const QString& perche, int numero = 13) {
    r_.errore = numero;
    r_.rifiuto = perche;
  }

  // The columns a field of the value part may stand in, by where the values may begin.
  static QString colonne(qsizetype q, qsizetype primo, qsizetype ultimo) {
    QStringList nomi;
    for (qsizetype s = ultimo; s >= primo; --s)
      if (q - s < 7) nomi << nomeValore(static_cast<int>(q - s + 1));
    return nomi.join(" o di ");
  }

  void leggi() {
    const qsizetype m = campi_.size();
    const QStringView chiude = campi_[m - 1];
    const QList<QStringView> parte = campi_.mid(1, m - 2);  // the description phase and the values
    const qsizetype n = parte.size();
    // The description phase: dates, words, digits and empty fields up to the first field that
    // can be none of them. Each date becomes the movement's date in turn: the last one stays.
    std::vector<Campo> tipi(static_cast<size_t>(n), Campo::altro);
    bool parola = false;
    qsizetype p = 0;
    for (; p < n; ++p) {
      const Classe k = classe(parte[p], valuta_);
      if (!k.errore.isEmpty()) return rifiuta(k.errore);
      tipi[static_cast<size_t>(p)] = k.tipo;
      if (k.tipo == Campo::data) {
        r_.data = parte[p].toString();
        r_.dataDopoDescrizione = parola;
      } else if (k.tipo == Campo::parola || k.tipo == Campo::intero) {
        parola = true;
      } else if (k.tipo != Campo::vuoto) {
        break;
      }
    }
    // Digits just before it may be words or values.
    qsizetype incerti = 0;
    while (p - incerti > 0 && tipi[static_cast<size_t>(p - incerti - 1)] == Campo::intero) ++incerti;
    // From there on, only numbers, seven at most.
    for (qsizetype q = p; q < n; ++q) {
      if (q - p == 7)
        return rifiuta("la riga ha più di sette valori: " + citato(parte[q]) + " dopo Val.Unit.Orig. è di troppo.");
      if (formaNumero(parte[q]).numero) continue;
      const QString dove = colonne(q, p - incerti, p);
      if (parte[q].isEmpty()) return rifiuta("manca il valore di " + dove + " (due spazi di seguito nella riga).");
      if (q > 0 && testaMigliaia(formaNumero(parte[q - 1])) && treCifreESeparatore(parte[q]))
        return rifiuta("il valore " + citato(parte[q - 1].toString() + ' ' + parte[q].toString()) +
                       " non è un numero: le migliaia si separano con il punto.");
      return rifiuta("il valore " + citato(parte[q]) + " di " + dove + " non è un numero.");
    }
    // An amount written with a blank between its thousands, from the digits that end the
    // description ("Imposta di bollo 5 082 497,63") to the last value ("1 100").
    qsizetype cifre = p;
    while (cifre > 0 && soloCifre(parte[cifre - 1])) --cifre;
    for (qsizetype j = cifre; j + 1 < n; ++j)
      if (unImporto(parte[j], parte[j + 1]))
        return rifiuta(citato(parte[j].toString() + ' ' + parte[j + 1].toString()) +
                       " può essere un solo importo scritto con uno spazio tra le migliaia o due valori: scrivere le "
                       "migliaia con il punto o ogni valore con i suoi decimali.");
    const qsizetype primo = std::max(p - incerti, n - 7);  // the earliest start of the values
    if (primo < p) {
      QStringList incerto;
      for (qsizetype k = primo; k < p; ++k) incerto << parte[k].toString();
      return rifiuta("non si può dire dove finisce la descrizione e dove cominciano i valori: " + citato(incerto.join(u' ')) +
                     " può essere dell'una o degli altri. Scrivere tutti e sette i valori (0 dove mancano), gli "
                     "importi con i decimali.");
    }
    // With fewer than seven values, a decimal number or a grouped integer first may end the
    // description as well ("Cedola Obbl. Intesa 3,75 2028 18,75 -"), when a value follows it.
    if (n - p >= 2 && n - p < 7 && numeroComeParola(formaNumero(parte[p])))
      return rifiuta("non si può dire dove finisce la descrizione e dove cominciano i valori: " + citato(parte[p]) +
                     " può essere dell'una o degli altri. Scrivere tutti e sette i valori (0 dove mancano), o un "
                     "tasso con \"%\" (\"3,75%\").");
    QStringList parole;
    for (qsizetype k = 0; k < p; ++k)
      if (tipi[static_cast<size_t>(k)] == Campo::parola || tipi[static_cast<size_t>(k)] == Campo::intero)
        parole << parte[k].toString();
    if (!parole.isEmpty() && valuta_(parole.last()))
      return rifiuta("la valuta " + citato(parole.last()) +
                     " sta prima dei valori: la valuta si scrive solo in fondo alla riga, dopo i sette valori.");
    r_.descrizione = parole.join(u' ');
    for (qsizetype q = p; q < n; ++q) {
      const double v = valoreNumero(parte[q]);
      const int posizione = static_cast<int>(q - p + 1);
      if (!(std::fabs(v) < schema::kLimiteValori))
        return rifiuta("il valore " + citato(parte[q]) + " di " + nomeValore(posizione) +
                           " è fuori misura: in valore assoluto deve essere minore di " + schema::kLimiteValoriTesto + ".",
                       6);
      r_.valori[static_cast<size_t>(posizione - 1)] = v;
    }
    r_.numeroValori = static_cast<int>(n - p);
    r_.campoPrimoValore = static_cast<int>(p) + 1;
    if (n - p == 7 && chiude != u"-") r_.valuta = chiude.toString();
  }

  const Valuta& valuta_;
  QString testo_;
  QList<QStringView> campi_;
  int parti_[3] = {0, 0, 0};
  RigaMovimento r_;
};

// The head words. A line that the rules do not read, whose first word is "Prodotto" or "NDG"
// and which holds a digit, is a head line written otherwise than the format writes it ("Prodotto
// 2 FONDO BETA", "Prodotto n. 2/FONDO BETA", "Prodotto- 2/...", "NDG.: 99999 Intestazione: ...",
// "Contratto 55 Prodotto 2/..."): read as no rule, the movements after it would go under the
// product before, or into the portfolio of the customer before. So is a line that holds the word
// "Prodotto" followed further on by a code and "/" ("Cod. Prodotto: 2/FONDO BETA"), or the word
// "NDG" followed further on by a code and the word "Intestazione" ("Cliente NDG: 902
// Intestazione: BIANCHI"). Without a digit such a line is a heading ("Prodotto Descrizione Quote
// ...", "NDG Intestazione Profilo di rischio").
enum class Testa { nessuna, prodotto, cliente };

// A word: a run of letters, the points inside an abbreviation ("N.D.G.") taken away, case folded.
// `i` moves past it; none (and `i` at the digit) when a digit comes before a letter.
QString parolaDa(QStringView s, qsizetype& i) {
  while (i < s.size() && !s[i].isLetter()) {
    if (s[i].isDigit()) return {};
    ++i;
  }
  QString parola;
  while (i < s.size() && (s[i].isLetter() || (s[i] == u'.' && i + 1 < s.size() && s[i + 1].isLetter()))) {
    if (s[i].isLetter()) parola += s[i].toCaseFolded();
    ++i;
  }
  return parola;
}

// "Prodotto", or its abbreviation "Prod." ("Prod. 2/FONDO BETA", "Cod. prod. 2/...").
bool parolaProdotto(QStringView parola) { return parola == u"prodotto" || parola == u"prod"; }
bool parolaDiTesta(const QString& parola) { return parolaProdotto(parola) || parola == u"ndg"; }
bool conCifra(QStringView s) { return std::any_of(s.begin(), s.end(), [](QChar c) { return c.isDigit(); }); }

// The first word of a trimmed line: after the blanks and the punctuation before it, or after
// "Contratto" and its code ("Contratto 55 Prodotto ...", "Contratto n. 55 Prodotto ...").
QString primaParola(QStringView t) {
  qsizetype i = 0;
  const QString prima = parolaDa(t, i);
  if (prima != u"contratto") return prima;
  for (int campi = 0; campi < 3; ++campi) {
    while (i < t.size() && t[i].isSpace()) ++i;
    qsizetype fine = i;
    while (fine < t.size() && !t[fine].isSpace()) ++fine;
    const QStringView campo = t.mid(i, fine - i);
    qsizetype j = 0;
    if (const QString p = parolaDa(campo, j); parolaDiTesta(p)) return p;  // no code
    i = fine;
    if (campo.isEmpty() || conCifra(campo)) break;  // the code
  }
  return parolaDa(t, i);
}

// Where each word of a line that `cercata` takes begins and ends.
template <typename Parola>
std::vector<std::pair<qsizetype, qsizetype>> posizioniParola(QStringView t, Parola cercata) {
  std::vector<std::pair<qsizetype, qsizetype>> out;
  for (qsizetype i = 0; i < t.size();) {
    while (i < t.size() && !t[i].isLetter()) ++i;
    const qsizetype inizio = i;
    QString parola;
    while (i < t.size() && (t[i].isLetter() || (t[i] == u'.' && i + 1 < t.size() && t[i + 1].isLetter()))) {
      if (t[i].isLetter()) parola += t[i].toCaseFolded();
      ++i;
    }
    if (cercata(parola)) out.emplace_back(inizio, i);
  }
  return out;
}

// A code and "/" in the text after the word "Prodotto": letters and digits with a digit, then
// "/", never the shape of a date, a month or a page ("31/05/2010", "12/2024", "1/3").
// Captured: the code, the text after "/".
const QRegularExpression& codiceEBarra() {
  static const QRegularExpression r("([\\p{L}\\p{N}]*\\p{N}[\\p{L}\\p{N}]*)\\s*/(\\S*)");
  return r;
}
bool dataOPagina(const QString& codice, const QString& dopo) {
  const QString campo = codice + '/' + dopo;
  static const QRegularExpression cifreBarra("^[0-9]+(/[0-9]+)+$");
  int parti[3];
  return formaData(campo, parti) || aspettoData(campo) || cifreBarra.match(campo).hasMatch();
}
bool prodottoConCodice(QStringView t) {
  for (const auto& [inizio, fine] : posizioniParola(t, parolaProdotto))
    for (auto m = codiceEBarra().globalMatch(t.mid(fine)); m.hasNext();) {
      const auto c = m.next();
      if (!dataOPagina(c.captured(1), c.captured(2))) return true;
    }
  return false;
}
bool clienteConCodice(QStringView t) {
  const auto ndg = posizioniParola(t, [](QStringView p) { return p == u"ndg"; });
  const auto intestazione = posizioniParola(t, [](QStringView p) { return p == u"intestazione"; });
  for (const auto& n : ndg)
    for (const auto& i : intestazione)
      if (i.first > n.second && conCifra(t.mid(n.second, i.first - n.second))) return true;
  return false;
}

Testa testaScritta(QStringView trimmed) {
  if (!conCifra(trimmed)) return Testa::nessuna;  // most lines of no rule: headings, titles, rules
  const QString prima = primaParola(trimmed);
  if (parolaProdotto(prima)) return Testa::prodotto;
  if (prima == u"ndg") return Testa::cliente;
  if (prodottoConCodice(trimmed)) return Testa::prodotto;
  if (clienteConCodice(trimmed)) return Testa::cliente;
  return Testa::nessuna;
}

// The line as the format writes it, where the line says it without a doubt: the code right
// before the first "/" after "Prodotto" (only words and punctuation between: "Prodotto n. 2/FONDO
// BETA", "Cod. Prodotto: 2/FONDO BETA" -> "Prodotto: 2/FONDO BETA"; "Contratto 55 " stays before
// it); the code the last field between "NDG" and "Intestazione" (the fields before it without
// digits). None where the code or the title cannot be told ("Prodotto 2 FONDO BETA").
std::optional<QString> scrittaComeIlFormato(const QString& t, Testa testa) {
  if (testa == Testa::prodotto) {
    static const QRegularExpression dopo("^[^\\p{N}/\\\\]*?([\\p{L}\\p{N}]*\\p{N}[\\p{L}\\p{N}]*)\\s*/\\s*(\\S.*)$");
    qsizetype j = 0;
    const bool contratto = parolaDa(t, j) == u"contratto";
    for (const auto& [inizio, fine] : posizioniParola(t, parolaProdotto))
      if (const auto m = dopo.match(QStringView(t).mid(fine)); m.hasMatch())
        return (contratto ? t.left(inizio) : QString()) + "Prodotto: " + m.captured(1) + "/" + m.captured(2);
    return std::nullopt;
  }
  for (const auto& n : posizioniParola(t, [](QStringView p) { return p == u"ndg"; }))
    for (const auto& i : posizioniParola(t, [](QStringView p) { return p == u"intestazione"; })) {
      if (i.first <= n.second) continue;
      QStringList campi = t.mid(n.second, i.first - n.second).split(u' ', Qt::SkipEmptyParts);
      for (QString& c : campi) {
        while (!c.isEmpty() && !c.front().isLetterOrNumber()) c.remove(0, 1);
        while (!c.isEmpty() && !c.back().isLetterOrNumber()) c.chop(1);
      }
      campi.removeAll(QString());
      if (campi.isEmpty()) continue;
      const QString codice = campi.takeLast();
      const bool certo = conCifra(codice) && std::all_of(codice.begin(), codice.end(), [](QChar c) { return c.isLetterOrNumber(); }) &&
                         std::none_of(campi.begin(), campi.end(), [](const QString& c) { return conCifra(c); });
      QString titolo = t.mid(i.second).trimmed();
      if (titolo.startsWith(u':')) titolo = titolo.mid(1).trimmed();
      if (certo && !titolo.isEmpty()) return "NDG: " + codice + " Intestazione: " + titolo;
      return std::nullopt;
    }
  return std::nullopt;
}

QString nomeTesta(Testa t) { return t == Testa::prodotto ? "la riga di un prodotto" : "la riga del cliente"; }

// Why a head line written otherwise stops the reading, and how it is written.
QString testaAltrimenti(const QString& trimmed, Testa testa, bool clienteLetto) {
  const QString conseguenza =
      testa == Testa::prodotto ? QString("i movimenti che la seguono andrebbero sotto il prodotto prima")
      : clienteLetto ? QString("se è un altro cliente, i suoi movimenti andrebbero nel portafoglio del cliente prima")
                     : QString("il cliente non sarebbe letto");
  const QString forma = testa == Testa::prodotto ? "«Prodotto: codice/titolo»" : "«NDG: codice Intestazione: intestatario»";
  const auto corretta = scrittaComeIlFormato(trimmed, testa);
  return "la riga " + citato(trimmed) + " è scritta come " + nomeTesta(testa) + ", ma non lo è: " + conseguenza +
         ". Si scrive " + forma + (corretta ? ": " + citato(*corretta) : QString()) + ".";
}

// Whether a line, trimmed, begins like a movement: a date, in the statement's shape or another.
bool inizioDiMovimento(const QString& trimmed) {
  qsizetype fine = 0;
  while (fine < trimmed.size() && !trimmed[fine].isSpace()) ++fine;
  int parti[3];
  return formaData(QStringView(trimmed).left(std::min<qsizetype>(10, trimmed.size())), parti) ||
         aspettoData(QStringView(trimmed).left(fine));
}

// What a line is when it is a movement or a head line, read as one or written as one: a line
// a movement may not take as its continuation.
QString rigaDiTesta(const QString& riga) {
  const QString trimmed = text::trim(riga);
  if (inizioDiMovimento(trimmed)) return "un altro movimento";
  if (iniziaCon(trimmed, "Prodotto:")) return "la riga di un prodotto";
  if (iniziaCon(trimmed, "NDG:")) return "la riga del cliente";
  if (iniziaCon(trimmed, "Contratto") && trimmed.indexOf("Prodotto:", 8, kNoCase) >= 0) return "la riga di un contratto";
  if (trimmed.compare("NDG Intestazione Profilo di rischio", kNoCase) == 0) return "l'intestazione del profilo di rischio";
  if (const Testa t = testaScritta(trimmed); t != Testa::nessuna) return nomeTesta(t) + " scritta in un altro modo";
  return {};
}

// A page number alone: "2" (at most four digits), "2 di 5", "2/5", "Pagina 2", "Pagina 2 di 5",
// "- 2 -".
bool numeroDiPagina(const QString& trimmed) {
  static const QRegularExpression pagina(
      "^([0-9]{1,4}|[0-9]+\\s+di\\s+[0-9]+|[0-9]+/[0-9]+|pagina\\s+[0-9]+(\\s+di\\s+[0-9]+)?|-\\s+[0-9]+\\s+-)$",
      QRegularExpression::CaseInsensitiveOption);
  return pagina.match(trimmed).hasMatch();
}

// A sign as a value is written or spoiled: "+", "-", the minus sign U+2212, the en dash U+2013
// that word processors put for it, their small and fullwidth forms.
bool segno(QChar c) { return QStringView(u"+-\u2212\u2013\uFE62\uFE63\uFF0B\uFF0D").contains(c); }

// Whether a line, trimmed, begins with a digit (of any script) or with a sign followed by a
// digit, as the rest of a movement does ("50,00000 10,40 ...", "-5,00 ..."); never a rule of
// dashes, nor "- 2 -".
bool iniziaConUnNumero(QStringView trimmed) {
  if (trimmed.isEmpty()) return false;
  if (trimmed[0].isDigit()) return true;
  return segno(trimmed[0]) && trimmed.size() > 1 && trimmed[1].isDigit();
}

class Lettore {
 public:
  Lettore(const QStringList& righe, const Ricerche& r, const std::function<void(const Tracciato&)>& dopo)
      : righe_(righe), ricerche_(r), dopo_(dopo), valuta_([this](const QString& c) { return valutaValida(c); }) {}

  Tracciato leggi() {
    while (indice_ < righe_.size()) {
      const int fisica = static_cast<int>(indice_) + 1;
      const QString riga = righe_.at(indice_++);
      ++numero_;
      try {
        regola(riga, fisica);
      } catch (const Interruzione& i) {
        const int dove = i.riga > 0 ? i.riga : fisica;
        t_.errore = ErroreLettura{i.numero, dove, "riga " + QString::number(dove) + ": " + i.descrizione};
        return std::move(t_);
      } catch (const db::Error& e) {
        t_.errore = ErroreLettura{e.number(), fisica, "riga " + QString::number(fisica) + ": " + e.description()};
        return std::move(t_);
      }
      if (dopo_) dopo_(t_);
    }
    return std::move(t_);
  }

 private:
  void regola(QString riga, int fisica) {
    if (const auto c = carattereInvisibile(riga, "la riga")) throw Interruzione{13, *c};
    if (profiloSegue_) {
      profiloSegue_ = false;
      const qsizetype b = riga.lastIndexOf(' ');
      t_.profilo = b < 0 ? riga : riga.mid(b + 1);
      return;
    }
    if (riga.compare("NDG Intestazione Profilo di rischio", kNoCase) == 0) {
      profiloSegue_ = true;
      return;
    }
    if (numero_ == 2) {
      periodoLetto_ = true;
      periodoDa_ = text::mid(riga, 4, 10);
      periodoA_ = text::mid(riga, 17, 10);
      daPeriodo_ = dataTracciato(periodoDa_);
      aPeriodo_ = dataTracciato(periodoA_);
      rigaPeriodo_ = fisica;
      return;
    }
    QString trimmed = text::trim(riga);
    if (iniziaCon(trimmed, "Contratto")) {
      const qsizetype p = riga.indexOf("Prodotto:", 8, kNoCase);
      if (p >= 0) {
        riga = riga.mid(p);
        trimmed = text::trim(riga);
      }
    }
    if (iniziaCon(trimmed, "Prodotto:")) {
      prodotto(riga, trimmed);
      return;
    }
    if (iniziaCon(trimmed, "NDG:")) {
      if (t_.intestazione) altroCliente(riga);
      else intestazione(riga, fisica);
      return;
    }
    // A line that begins with a date is a movement; one that begins with a day that does not
    // exist ("31/02/2010"), or with a date in another shape ("1/3/2010"), is a movement that
    // cannot be read.
    const QString inizio = text::left(trimmed, 10);
    int parti[3];
    if (!formaData(inizio, parti)) {
      qsizetype fine = 0;
      while (fine < trimmed.size() && !trimmed.at(fine).isSpace()) ++fine;
      const QStringView primo = QStringView(trimmed).left(fine);
      if (aspettoData(primo)) throw Interruzione{13, fuoriForma(primo.toString())};
      senzaRegola(trimmed);
      return;
    }
    if (!dataTracciato(inizio).isValid()) throw Interruzione{13, nonValida(inizio)};
    movimento(riga, fisica);
  }

  // A line no rule reads. Line 1 is free (a title), and so is every line before the first
  // movement (a bank's address, a reference number). A head line written otherwise stops the
  // reading wherever it stands. From the first movement on, a line of no rule is an empty line, a
  // page number alone, a rule (dashes, equals signs, underscores, stars) or text that does not
  // begin with a digit or with a sign followed by a digit; any other stops the reading, naming
  // it and the last movement, whose rest it may be.
  void senzaRegola(const QString& trimmed) {
    if (numero_ == 1) return;
    if (const Testa t = testaScritta(trimmed); t != Testa::nessuna)
      throw Interruzione{13, testaAltrimenti(trimmed, t, t_.intestazione.has_value())};
    if (!movimentoLetto_ || !iniziaConUnNumero(trimmed) || numeroDiPagina(trimmed)) return;
    const QString questa = "riga " + QString::number(indice_) + " (" + citato(trimmed) + ")";
    const QString comincia = trimmed[0].isDigit() ? "un numero" : "un segno e una cifra";
    const QString nonE = " e non è un movimento né un numero di pagina: ";
    const QString scrivere = " Scrivere ogni movimento su una riga, con tutti i suoi valori.";
    if (!ultimo_)
      throw Interruzione{13, "la riga " + citato(trimmed) + " comincia con " + comincia + nonE +
                                 "può essere il seguito di un movimento, andato a capo o alla pagina dopo." + scrivere};
    // The movement it may continue is in doubt: it is no longer among the rows read.
    const UltimoMovimento u = *ultimo_;
    t_.movimenti.resize(u.movimenti);
    t_.prodotti.resize(u.prodotti);
    t_.incerti.resize(u.incerti);
    t_.dataPrimoMov = u.dataPrimoMov;
    const qsizetype dopo = u.fine + 1, prima = indice_ - 1;  // the lines between, from 1
    const QString tra = dopo > prima   ? QString(" ")
                        : dopo == prima ? ", dopo la riga " + QString::number(dopo) + ", "
                                        : ", dopo le righe " + QString::number(dopo) + "-" + QString::number(prima) + ", ";
    throw Interruzione{13,
                       "il movimento è seguito" + tra + "dalla " + questa + ", che comincia con " + comincia + nonE +
                           "può esserne il seguito, andato a capo o alla pagina dopo." + scrivere,
                       u.riga};
  }

  void prodotto(const QString& riga, const QString& trimmed) {
    const qsizetype barra = riga.indexOf('/');
    titolo_ = barra < 0 ? trimmed : text::trim(riga.mid(barra + 1));
    const ProdottoConvertito p = ricerche_.prodottoDaTitolo(titolo_);
    key_ = p.key;
    isin_ = p.isin;
  }

  void intestazione(const QString& riga, int fisica) {
    Intestazione i;
    i.riga = fisica;
    if (!clienteTracciato(riga, i.ndg, i.titolo))
      throw Interruzione{5, "manca \"Intestazione:\" nella riga del cliente."};
    if (i.ndg.isEmpty()) throw Interruzione{5, "manca il codice NDG del cliente."};
    const QString esempio = " (\"Da 01/03/2010 A 31/05/2010\": le date ai caratteri 4-13 e 17-26).";
    if (!periodoLetto_)
      throw Interruzione{13, "manca il periodo: la riga 2 deve essere il periodo" + esempio +
                                 (numero_ > 2 ? " Qui la riga 2 è del profilo di rischio: l'intestazione "
                                                "\"NDG Intestazione Profilo di rischio\" va dalla riga 3 in poi."
                                              : "")};
    i.periodoDa = periodoDa_;
    i.periodoA = periodoA_;
    i.da = dataTracciato(periodoDa_);
    i.a = dataTracciato(periodoA_);
    if (!i.da.isValid() || !i.a.isValid())
      throw Interruzione{13, "il periodo \"" + periodoDa_ + "\" - \"" + periodoA_ + "\" della riga " +
                         QString::number(rigaPeriodo_) + " non è una coppia di date valide" + esempio};
    t_.intestazione = i;
    ultimo_.reset();  // a movement before the customer line is none of the customer's
  }

  // A holder line after the first: the same customer again is a line like any other; another
  // one (a second statement pasted after the first) stops the reading, so that no customer's
  // movements go into another's portfolio.
  void altroCliente(const QString& riga) {
    QString ndg, titolo;
    if (!clienteTracciato(riga, ndg, titolo))
      throw Interruzione{5, "manca \"Intestazione:\" nella seconda riga del cliente: non si può dire se il cliente è "
                            "lo stesso."};
    if (ndg.isEmpty()) throw Interruzione{5, "manca il codice NDG nella seconda riga del cliente."};
    if (!stessoNdg(ndg, t_.intestazione->ndg))
      throw Interruzione{5, "un secondo cliente (NDG " + ndg + ") nello stesso file: importare un estratto alla volta."};
  }

  // The same NDG: the same text (without regard to case), or the same number ("00123", "123").
  static bool stessoNdg(const QString& a, const QString& b) {
    if (a.compare(b, kNoCase) == 0) return true;
    if (!soloCifre(a) || !soloCifre(b)) return false;
    const auto senzaZeri = [](const QString& s) {
      qsizetype i = 0;
      while (i + 1 < s.size() && s[i] == u'0') ++i;
      return QStringView(s).mid(i);
    };
    return senzaZeri(a) == senzaZeri(b);
  }

  bool valutaValida(const QString& codice) {
    const auto it = valute_.constFind(codice);
    if (it != valute_.cend()) return *it;
    const bool v = ricerche_.valutaValida(codice);
    valute_.insert(codice, v);
    return v;
  }

  // The next line, as the continuation of the movement of line `fisica` whose text so far is
  // `testo`: never past the end of the file, never a movement or a head line, and never where
  // the break may have cut a field in two ("... 5,0" then "0 995,00 ...": "5,00", or "5,0" and
  // "0"?).
  QString continuazione(const QString& testo, int fisica) {
    const QString fine = "non termina con una valuta o con \"-\" (l'ultimo campo è " + citato(ultimoCampo(testo)) + ")";
    if (indice_ >= righe_.size())
      throw Interruzione{62, "il movimento della riga " + QString::number(fisica) +
                                 " continua oltre la fine del file: " + fine + "."};
    const QString riga = righe_.at(indice_++);
    const QString numero = QString::number(indice_);
    if (const auto c = carattereInvisibile(riga, "la riga " + numero + ", che continua il movimento,"))
      throw Interruzione{13, *c};
    const QString testa = rigaDiTesta(riga);
    if (!testa.isEmpty())
      throw Interruzione{13, "il movimento " + fine + ", e la riga " + numero + " che dovrebbe completarlo è " + testa + "."};
    const QString seguito = senzaBordi(riga);
    const QString prima = ultimoCampo(testo);
    const qsizetype spazio = seguito.indexOf(u' ');
    const QString dopo = spazio < 0 ? seguito : seguito.left(spazio);
    if (!prima.isEmpty() && cifra(prima.back()) && !dopo.isEmpty() &&
        (cifra(dopo.front()) || dopo.front() == u',' || dopo.front() == u'.')) {
      const Classe unito = classe(QString(prima + dopo), valuta_);
      if (unito.tipo != Campo::altro || !unito.errore.isEmpty())
        throw Interruzione{13, "la riga " + QString::number(indice_ - 1) + " finisce con " + citato(prima) +
                                   " e la riga " + numero + ", che la continua, comincia con " + citato(dopo) +
                                   ": un campo diviso fra le due righe (" + citato(QString(prima + dopo)) +
                                   ") o due campi? Scrivere il movimento su una riga sola."};
    }
    return seguito;
  }

  // The movement's whole text: the line, and its continuation when it does not close; with the
  // first continuation line and the field of the text it begins at.
  struct TestoMovimento {
    QString testo;
    int rigaSeguito = 0;   // 0: the line closes
    int campoSeguito = 0;  // the field of `testo` (0 = the entry date) that line begins at
  };
  TestoMovimento testoCompleto(const QString& riga, int fisica) {
    TestoMovimento t{senzaBordi(riga)};
    QString& testo = t.testo;
    if (const auto c = carattereNonAmmesso(testo)) throw Interruzione{13, *c};
    if (rigaChiusa(testo, valuta_)) return t;
    const qsizetype prima = indice_ + 1;
    t.rigaSeguito = static_cast<int>(prima);
    t.campoSeguito = static_cast<int>(testo.count(u' ')) + 1;
    testo += ' ' + continuazione(testo, fisica);
    if (testo.endsWith("Compensi Rettifica", kNoCase))
      for (int i = 0; i < 3; ++i) testo += ' ' + continuazione(testo, fisica);
    if (!rigaChiusa(testo, valuta_))
      throw Interruzione{13, "il movimento non termina con una valuta o con \"-\" neppure con " +
                                 (indice_ == prima ? "la riga " + QString::number(prima)
                                                   : "le righe " + QString::number(prima) + "-" + QString::number(indice_)) +
                                 " (l'ultimo campo è " + citato(ultimoCampo(testo)) + ")."};
    return t;
  }

  // A continuation that begins with a word of the description and leaves the movement without
  // all seven values: a line of its own (a total, a balance) that closed the cut line, not its
  // rest ("... Sottoscrizione Fondo" then "Totale movimenti del prodotto 12.345,67 EUR").
  QString rigaASe(const TestoMovimento& t, const RigaMovimento& r, int fisica) const {
    const QString aperta = senzaBordi(righe_.at(fisica - 1));
    return "il movimento non termina con una valuta o con \"-\" (l'ultimo campo è " + citato(ultimoCampo(aperta)) +
           ") e la riga " + QString::number(t.rigaSeguito) + " (" + citato(text::trim(righe_.at(t.rigaSeguito - 1))) +
           "), che lo continuerebbe, comincia con una parola: unite, le due righe danno un movimento di " +
           QString::number(r.numeroValori) + (r.numeroValori == 1 ? " valore" : " valori") +
           " invece di sette. La riga " + QString::number(t.rigaSeguito) +
           " è una riga a sé (un totale, un saldo) o il seguito del movimento? Scrivere ogni movimento su una riga, "
           "con tutti e sette i suoi valori.";
  }

  // The line after a movement, named as a message names it: "riga 6 (\"...\")".
  QString rigaDopo() const {
    if (indice_ >= righe_.size()) return {};
    return "riga " + QString::number(indice_ + 1) + " (" + citato(text::trim(righe_.at(indice_))) + ")";
  }

  // A movement without any value closed on a word of its description or on the sign of its
  // first value: the rest went on the next line, which nothing would read.
  QString senzaValori(const QString& testo) const {
    const QString chiude = ultimoCampo(testo);
    const QString dopo = rigaDopo();
    return "il movimento non ha nessun valore: la riga finisce con " + citato(chiude) +
           (chiude == "-" ? ", che può essere il segno del primo valore andato a capo"
                          : ", che può essere l'ultima parola della descrizione, con i valori andati a capo") +
           (dopo.isEmpty() ? QString("; è l'ultima riga del file")
                           : "; la " + dopo + ", che segue, può esserne il seguito") +
           ". Scrivere ogni movimento su una riga, con i suoi valori.";
  }

  // A date after the words of the description is the movement's date: it must be a day of the
  // statement's period (a bond's maturity in the description is none).
  void nelPeriodo(const QString& data) const {
    if (!daPeriodo_.isValid() || !aPeriodo_.isValid())
      throw Interruzione{13, "la data " + citato(data) +
                                 " dopo la descrizione è la data del movimento, ma il periodo della riga 2 non è una "
                                 "coppia di date valide con cui confrontarla."};
    const QDate d = dataTracciato(data);
    if (d < daPeriodo_ || d > aPeriodo_)
      throw Interruzione{13, "la data " + citato(data) +
                                 " dopo la descrizione è la data del movimento, ma è fuori dal periodo dell'estratto "
                                 "(dal " + periodoDa_ + " al " + periodoA_ +
                                 "): se è un'altra data (la scadenza di un titolo), toglierla dalla descrizione o "
                                 "scrivere dopo di essa la data del movimento."};
  }

  void movimento(const QString& riga, int fisica) {
    const TestoMovimento testo = testoCompleto(riga, fisica);
    RigaMovimento r = leggiRigaMovimento(testo.testo, valuta_);
    if (r.errore != 0) throw Interruzione{r.errore, r.rifiuto};
    if (testo.rigaSeguito > 0 && testo.campoSeguito < r.campoPrimoValore && r.numeroValori < 7)
      throw Interruzione{13, rigaASe(testo, r, fisica)};
    if (r.numeroValori == 0) throw Interruzione{13, senzaValori(testo.testo)};
    if (r.dataDopoDescrizione) nelPeriodo(r.data);
    movimentoLetto_ = true;
    ultimo_ = UltimoMovimento{fisica, static_cast<int>(indice_), t_.movimenti.size(), t_.prodotti.size(),
                              t_.incerti.size(), t_.dataPrimoMov};
    if (!r.data.isEmpty()) {
      const QDate d = dataTracciato(r.data);
      if (!primaData_.isValid() || d < primaData_) {
        primaData_ = d;
        t_.dataPrimoMov = r.data;
      }
    }
    MovimentoLetto m;
    m.keyProd = key_;
    m.isin = isin_;
    m.titolo = titolo_;
    m.rigaFile = fisica;
    m.data = std::move(r.data);
    m.tipo = std::move(r.descrizione);
    m.valori = r.valori;
    m.valuta = std::move(r.valuta);

    if (!titolo_.isEmpty() && key_ == 0) {
      for (const TitoloIncerto& i : t_.incerti)
        if (i.titolo.compare(titolo_, kNoCase) == 0) return;
      t_.incerti.push_back({titolo_, isin_, m.valuta});
      return;
    }
    if (key_ != chiavePrecedente_) {
      t_.prodotti.push_back({titolo_, isin_, m.valuta, key_});
      chiavePrecedente_ = key_;
    }
    m.sort = static_cast<int>(t_.movimenti.size()) + 1;
    t_.movimenti.push_back(std::move(m));
  }

  const QStringList& righe_;
  const Ricerche& ricerche_;
  const std::function<void(const Tracciato&)>& dopo_;
  Tracciato t_;
  qsizetype indice_ = 0;
  int numero_ = 0;
  bool profiloSegue_ = false;
  QString periodoDa_, periodoA_;
  QDate daPeriodo_, aPeriodo_;
  int rigaPeriodo_ = 2;
  bool periodoLetto_ = false;  // line 2 was the period, not taken by the profile
  QString titolo_, isin_;
  qint64 key_ = 0, chiavePrecedente_ = 0;
  QDate primaData_;
  bool movimentoLetto_ = false;  // from the first movement on, a line of no rule is judged
  // The last movement read under the customer, and what the rows read were before it.
  struct UltimoMovimento {
    int riga = 0, fine = 0;  // its first and last line
    size_t movimenti = 0, prodotti = 0, incerti = 0;
    QString dataPrimoMov;
  };
  std::optional<UltimoMovimento> ultimo_;
  QHash<QString, bool> valute_;
  const Valuta valuta_;  // valutaValida, cached
};

QString importo(double v) { return text::formatNumber(v, "#,##0.00"); }

}  // namespace

bool escluso(const QString& marca) { return marca.compare(kEscluso, kNoCase) == 0; }

QDate dataTracciato(const QString& testo) { return dataDi(testo); }

RigaMovimento leggiRigaMovimento(const QString& testo, const std::function<bool(const QString&)>& valuta) {
  return LetturaRiga(testo, valuta).risultato();
}

bool rigaChiusa(const QString& riga, const std::function<bool(const QString&)>& valuta) {
  return chiusura(ultimoCampo(senzaBordi(riga)), valuta);
}

std::optional<QString> descrizioneDaRaccogliere(const QString& testo,
                                                const std::function<bool(const QString&)>& valuta) {
  const RigaMovimento r = leggiRigaMovimento(testo, valuta);
  if (r.errore == 0) return r.numeroValori > 0 ? std::optional<QString>(r.descrizione) : std::nullopt;
  return LetturaRiga::parolePrimaDeiNumeri(testo, valuta);
}

bool clienteTracciato(const QString& rigaLetta, QString& ndg, QString& titolo) {
  // Blanks before "NDG:" change nothing: the positions count from "NDG:", as the rule finds it.
  const QString riga = text::ltrim(rigaLetta);
  const qsizetype p = riga.indexOf("Intestazione:", 0, kNoCase);
  if (p < 0) return false;
  const int lunghezza = static_cast<int>(p) + 1 - 6;  // between "NDG:" and "Intestazione:"
  ndg = lunghezza > 0 ? text::trim(text::mid(riga, 5, lunghezza)) : QString();
  const qsizetype q = riga.indexOf("e:", 0, kNoCase);
  titolo = riga.mid(q + 3);
  return true;
}

Ricerche ricercheDatabase() {
  Ricerche r;
  r.prodottoDaTitolo = [](const QString& titolo) {
    ProdottoConvertito p;
    const auto c = db::Connection(shell::cnConverti)
                       .first("SELECT keyProd, isin FROM CONVERTI WHERE Titolo = ? ORDER BY nr LIMIT 1", {titolo});
    if (c && c->integer("keyProd") != 0) return ProdottoConvertito{c->integer("keyProd"), c->text("isin")};
    const auto m = db::Connection(shell::cnDbBrixo)
                       .first("SELECT KeyProd FROM myConverti WHERE TitoloF = ? ORDER BY rowid LIMIT 1", {titolo});
    if (m) p = {m->integer("KeyProd"), shell::isinProdotto(m->integer("KeyProd"))};
    return p;
  };
  r.valutaValida = [](const QString& codice) { return engine::valutaValida(codice); };
  return r;
}

Tracciato leggiTracciato(const QStringList& righe, const Ricerche& ricerche,
                         const std::function<void(const Tracciato&)>& dopoRiga) {
  return Lettore(righe, ricerche, dopoRiga).leggi();
}

QStringList testiMovimento(const MovimentoLetto& m) {
  const auto& v = m.valori;
  return {QString::number(m.sort), QString::number(m.keyProd), m.isin, m.titolo, m.data, m.tipo,
          importo(v[0]), importo(v[1]), importo(v[2]), text::formatNumber(v[3], "#,##0.00000"),
          importo(v[4]), importo(v[5]), importo(v[6]), m.valuta, QString(), QString::number(m.sort)};
}

QStringList testiProdotto(const ProdottoLetto& p) {
  return {QString(), QString(), p.titolo, p.isin, p.valuta, QString::number(p.keyProd)};
}

QStringList testiIncerto(const TitoloIncerto& t) {
  return {QString(), t.titolo, t.isin, t.valuta, QString(), QString(), QString()};
}

}  // namespace imports
