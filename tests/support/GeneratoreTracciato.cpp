#include "tests/support/GeneratoreTracciato.h"

#include <QDate>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>

namespace generatore {
namespace {

struct Prodotto {
  qint64 key;
  const char* titolo;
  const char* isin;
};

constexpr Prodotto kProdotti[] = {{101, "FONDO ALFA", "IT0000000101"},
                                  {102, "BTP 4% 01/08/2034", "IT0000000102"},
                                  {103, "FONDO BETA USD", "LU0000000103"},
                                  {3000000, "PRONTI CONTRO TERMINE EUR", ""},
                                  {0, "FONDO IGNOTO", ""}};

bool valuta(const QString& c) {
  return c.compare("EUR", Qt::CaseInsensitive) == 0 || c.compare("USD", Qt::CaseInsensitive) == 0;
}

bool chiusura(const QString& campo) { return campo == "-" || valuta(campo); }

// Words of descriptions without digits; none begins like a currency code.
const QStringList kParole = {"Sottoscrizione", "Rimborso", "Cedola", "Dividendo", "PCT", "Acquisto", "Vendita",
                             "Commissioni", "Spese", "quote", "di", "gestione", "dell'Ufficio", "Comm.", "p.c.t.",
                             "(Cl.A)", "Città", "Società", "Rettifica", "BTP", "CCT", "Italia", "Sott./Rimb.",
                             "semestrale", "ritenuta", "Fondo", "Azionario", "Obbligazionario", "più"};

// Lines of no rule that a statement has between its movements: totals (some closing as a
// movement does), balances, headings (one beginning with "Prodotto"), rules, page numbers in each
// of their shapes, empty lines.
const QStringList kSenzaRegola = {"Totale movimenti del prodotto 12.345,67",
                                  "Totale movimenti del prodotto",
                                  "Saldo quote alla fine del periodo",
                                  "Data Ope. Data Val. Descrizione Imp. Lordo Spese Imp. Netto Quote",
                                  "Prodotto Descrizione Quote Controvalore",
                                  "Pagina 2 di 5",
                                  "Pagina 3",
                                  "PAGINA 4 DI 9",
                                  "2",
                                  "1234",
                                  "- 3 -",
                                  "4/7",
                                  "1 di 3",
                                  "Saldo del prodotto al 31/05/2010 12.345,67",
                                  "Cod. prodotto Descrizione Quote al 12/2024",
                                  "NDG Intestazione",
                                  ""};
// Lines of no rule that close as a movement does: after a line cut right after its description,
// a movement would take them as its continuation.
const QStringList kTotaliChiusi = {"Totale movimenti del prodotto 12.345,67 EUR", "Saldo quote alla fine del periodo 150,00000 -",
                                   "Controvalore alla data 98.765,43 EUR", "Totale 1.000,00 0 1.000,00 -"};
const QStringList kRighe = {"----------------------------------------", "========================================",
                            "________________________________________", "****************************************"};

// The head line of a product as statements write it and the format reads it (the marker in any
// case, after blanks or a contract), and as it is written so that no rule reads it.
const QStringList kProdotto = {"Prodotto: ", "Prodotto: ", "Prodotto: ", "Contratto 55 Prodotto: ", "PRODOTTO: ",
                               "  Prodotto: ", "prodotto: "};
// The product line as statements and copies spell it otherwise (%1 its code, %2 its title).
const QStringList kProdottoMalScritto = {
    "Prodotto : %1/%2",        "Prodotto %1/%2",          "PRODOTTO : %1/%2",        "  Prodotto : %1/%2",
    "Contratto 56 Prodotto %1/%2", "Contratto 56 Prodotto : %1/%2", "Prodotto %1 %2",  "Prodotto n. %1/%2",
    "Prodotto nr.%1/%2",       "Prodotto - %1/%2",        "Prodotto- %1/%2",         "Prodotto %1 - %2",
    "Prodotto %1\\%2",        "Cod. Prodotto: %1/%2",    "Prodotto n° %1/%2",       "Prodotto %1: %2",
    "Prodotto.%1/%2",          "Prodotto(%1) %2",         "Contratto n. 56 Prodotto %1 %2", "Codice prodotto %1/%2",
    "PRODOTTO N. %1 - %2",     "prodotto%1/%2",           "Prodotto\t%1/%2",         "Prodotto %1 \u2013 %2",
    "Prodotto;%1/%2",          "* Prodotto %1/%2",        "Contratto 56 - Prodotto %1 %2", "Prod. %1/%2",
    "PROD.: %1 %2",            "Cod. prod. %1/%2"};
// The customer line spelt otherwise (%1 its NDG, %2 its holder).
const QStringList kClienteMalScritto = {
    "NDG %1 Intestazione: %2",   "NDG : %1 Intestazione: %2", "  ndg %1 Intestazione %2",  "NDG.: %1 Intestazione: %2",
    "N.D.G.: %1 Intestazione: %2", "NDG n. %1 Intestazione: %2", "NDG- %1 Intestazione: %2", "NDG %1 %2",
    "Cliente NDG: %1 Intestazione: %2", "NDG.%1 Intestazione: %2", "ndg:%1 %2", "NDG - %1 - Intestazione: %2",
    "Codice NDG %1 Intestazione %2"};

// A page's head as a statement repeats it on every page: a page number, the title, the customer,
// the profile, a column heading, and (made apart) the product line.
const QStringList kTestaPagina = {"Pagina 2 di 3", "- 2 -", "2", "Estratto conto movimenti titoli",
                                  "NDG: 00123 Intestazione: ROSSI MARIO", "  NDG: 123 Intestazione: ROSSI MARIO",
                                  "Data Ope. Data Val. Descrizione Imp. Lordo Spese Imp. Netto Quote",
                                  "Prodotto Descrizione Quote Controvalore", "Banca Esempio - Estratto conto"};

// Characters that show nothing: the byte-order mark, a zero-width space, a word joiner.
const QString kInvisibili[] = {QString(QChar(0xFEFF)), QString(QChar(0x200B)), QString(QChar(0x2060))};

// A value as it is written, and what it is worth.
struct Valore {
  QString testo;
  double valore = 0;
  QString intera;   // its whole digits, ungrouped
  int decimali = 0; // how many
  bool negativo = false, piu = false, gruppi = false;
};

bool cifra(QChar c) { return c >= u'0' && c <= u'9'; }
bool soloCifre(const QString& s) { return !s.isEmpty() && std::all_of(s.begin(), s.end(), cifra); }

// The format's shapes as it states them: a number, and every field a description may hold.
const QRegularExpression kNumero("^[+-]?(0|[1-9][0-9]*|[1-9][0-9]{0,2}(\\.[0-9]{3})+)(,[0-9]+)?$");
bool numeroDelFormato(const QString& s) { return kNumero.match(s).hasMatch(); }
bool campoDelFormato(const QString& s) {
  static const QRegularExpression data("^[0-9]{1,4}[/.-][0-9]{1,2}[/.-][0-9]{2,4}$");  // a date, in any shape
  static const QRegularExpression ordinale("^[0-9]+[°ºª]$");
  static const QRegularExpression mese("^[0-9]{1,2}/[0-9]{4}$");
  static const QRegularExpression codice("^\\p{L}[\\p{L}0-9./_'-]*$");
  if (numeroDelFormato(s) || soloCifre(s) || data.match(s).hasMatch() || ordinale.match(s).hasMatch() ||
      mese.match(s).hasMatch())
    return true;
  if (s.endsWith('%') && numeroDelFormato(s.chopped(1))) return true;
  return codice.match(s).hasMatch();
}

// Digits alone (no sign, no decimals, no thousands points), not "0": such a value may also be
// a word of the description.
bool comeParola(const QString& campo) {
  return !campo.isEmpty() && campo[0] != u'0' && std::all_of(campo.begin(), campo.end(), cifra);
}
// A number without a sign, with decimals or thousands points: on a line of fewer than seven
// values it may end the description too (a rate, a size).
bool numeroComeParola(const Valore& v) { return !v.negativo && !v.piu && (v.decimali > 0 || v.gruppi); }

// Two neighbours that may be one amount with a blank between its thousands: "12" or "-1.234"
// (digits of one to three, then groups of three), and "345,67", "234.567" or "100" (three
// digits, then a point, a comma or nothing).
bool vicinoMigliaia(const QString& a, const QString& b) {
  qsizetype i = a.startsWith(u'-') || a.startsWith(u'+') ? 1 : 0, prime = 0;
  if (i >= a.size() || a[i] == u'0') return false;
  while (i < a.size() && cifra(a[i])) ++i, ++prime;
  if (prime > 3) return false;
  while (i < a.size()) {
    if (a[i] != u'.' || i + 3 >= a.size() || !cifra(a[i + 1]) || !cifra(a[i + 2]) || !cifra(a[i + 3])) return false;
    i += 4;
  }
  return b.size() >= 3 && cifra(b[0]) && cifra(b[1]) && cifra(b[2]) &&
         (b.size() == 3 || b[3] == u',' || b[3] == u'.');
}

// A wrap at the blank between `a` and `b` that the format cannot tell from a field cut in two.
bool giunturaIncerta(const QString& a, const QString& b) {
  return !a.isEmpty() && !b.isEmpty() && cifra(a.back()) && (cifra(b[0]) || b[0] == u',' || b[0] == u'.') &&
         campoDelFormato(a + b);
}

QString raggruppa(const QString& cifre, QChar separatore) {
  QString out;
  for (qsizetype i = 0; i < cifre.size(); ++i) {
    if (i > 0 && (cifre.size() - i) % 3 == 0) out += separatore;
    out += cifre[i];
  }
  return out;
}

QString due(int n) { return QString(QChar(u'0' + n / 10)) + QChar(u'0' + n % 10); }
QString data(const QDate& d) { return due(d.day()) + "/" + due(d.month()) + "/" + QString::number(d.year()); }

std::optional<QByteArray> ansi(const QString& testo) {
  QByteArray out;
  out.reserve(testo.size());
  for (const QChar c : testo) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) out += static_cast<char>(u);
    else if (u == u'€') out += '\x80';
    else if (u == u'–') out += '\x96';
    else return std::nullopt;
  }
  return out;
}

bool nonAscii(const QString& s) {
  return std::any_of(s.begin(), s.end(), [](QChar c) { return c.unicode() >= 0x80; });
}

// The file's bytes, its lines ended as `fini` says: UTF-8 without or with BOM (modo 0, 1),
// Windows-1252 when every character has its byte (2, else UTF-8), UTF-16 little-endian after
// its mark (3). Line `rigaAnsi` (from 1), when given, is written in Windows-1252 inside UTF-8.
QByteArray codifica(const QStringList& righe, const QStringList& fini, int modo, int rigaAnsi) {
  QString testo;
  for (qsizetype i = 0; i < righe.size(); ++i) testo += righe[i] + fini[i];
  if (modo == 2) {
    if (const auto b = ansi(testo)) return *b;
    modo = 0;
  }
  if (modo == 3) {
    QByteArray out("\xFF\xFE");
    for (const QChar c : testo) out.append(static_cast<char>(c.unicode() & 0xFF)).append(static_cast<char>(c.unicode() >> 8));
    return out;
  }
  QByteArray out = modo == 1 ? QByteArray("\xEF\xBB\xBF") : QByteArray();
  for (qsizetype i = 0; i < righe.size(); ++i)
    out += (i + 1 == rigaAnsi ? ansi(righe[i]).value() : righe[i].toUtf8()) + fini[i].toUtf8();
  return out;
}

// One movement line being made: its fields and what stands between them.
struct Riga {
  QStringList campi;
  QStringList separatori;  // separatori[i] stands before campi[i + 1]
  int fase = 0;            // fields after the entry before the values: dates and words
  int parole = 0;          // of which words
  std::vector<int> date;   // the indexes of its dates in `campi`
  int valori = 0;
  std::vector<Valore> numeri;
  QString inizio, fine;  // before the line, after its closing

  int primoValore() const { return 1 + fase; }
  int chiude() const { return static_cast<int>(campi.size()) - 1; }
  QString testo() const {
    QString t = inizio + campi[0];
    for (qsizetype i = 1; i < campi.size(); ++i) t += separatori[i - 1] + campi[i];
    return t + fine;
  }
  void inserisci(int dove, const QString& campo, const QString& separatore = " ") {
    campi.insert(dove, campo);
    separatori.insert(dove - 1, separatore);
  }
  // The line cut in two before field `campo`, the second part beginning with `testa`.
  QStringList divisa(int campo, const QString& primaFine, const QString& testa) const {
    Riga prima = *this;
    prima.campi = campi.mid(0, campo);
    if (!primaFine.isEmpty()) prima.campi << primaFine;
    prima.separatori = separatori.mid(0, prima.campi.size() - 1);
    prima.fine.clear();
    QString resto = testa;
    for (qsizetype c = campo + 1; c < campi.size(); ++c) resto += separatori[c - 1] + campi[c];
    return {prima.testo(), resto + fine};
  }
};

class Fabbrica {
 public:
  Fabbrica(std::mt19937_64& caso, const QDate& da, const QDate& a) : caso_(caso), da_(da), a_(a) {}

  int tra(int da, int a) { return std::uniform_int_distribution<int>(da, a)(caso_); }
  bool probabile(double p) { return std::bernoulli_distribution(p)(caso_); }
  template <class T>
  const T& uno(const std::vector<T>& v) { return v[static_cast<size_t>(tra(0, static_cast<int>(v.size()) - 1))]; }
  QString una(const QStringList& v) { return v[tra(0, static_cast<int>(v.size()) - 1)]; }
  template <size_t N>
  QString una(const char* const (&v)[N]) { return QString::fromUtf8(v[tra(0, static_cast<int>(N) - 1)]); }
  template <size_t N>
  QString una(const QString (&v)[N]) { return v[tra(0, static_cast<int>(N) - 1)]; }
  template <size_t N>
  int uno(const int (&v)[N]) { return v[tra(0, static_cast<int>(N) - 1)]; }

  QDate giorno() { return QDate(2000, 1, 1).addDays(tra(0, 11322)); }
  QDate nelPeriodo() { return QDate::fromJulianDay(tra(static_cast<int>(da_.toJulianDay()), static_cast<int>(a_.toJulianDay()))); }
  QDate fuoriPeriodo() {
    return probabile(0.7) ? a_.addDays(tra(1, 9000)) : da_.addDays(-tra(1, 3000));
  }

  QString cifre(int n) {
    QString s;
    for (int i = 0; i < n; ++i) s += QChar(u'0' + tra(0, 9));
    return s;
  }

  Valore valore() {
    Valore v;
    qint64 intera = 0;
    static constexpr qint64 kDieci[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
    static constexpr int kDecimaliZero[] = {0, 0, 2, 5};
    static constexpr int kDecimali[] = {1, 2, 2, 2, 3, 5};
    const int genere = tra(0, 49);
    if (genere <= 9) {
      v.decimali = uno(kDecimaliZero);
    } else if (genere <= 12) {
      intera = genere <= 11 ? tra(1, 999) : static_cast<qint64>(tra(1, 999)) * 1000 + tra(0, 999);
    } else {
      const int cifreIntere = tra(0, 9);
      intera = cifreIntere == 0 ? 0 : kDieci[cifreIntere - 1] + tra(0, 899999999) % (9 * kDieci[cifreIntere - 1]);
      v.decimali = uno(kDecimali);
    }
    const QString frazione = cifre(v.decimali);
    v.intera = QString::number(intera);
    v.negativo = probabile(0.3);
    v.piu = !v.negativo && probabile(0.03);
    v.gruppi = intera >= 1000 && probabile(0.8);
    v.testo = (v.negativo ? "-" : v.piu ? "+" : "") + (v.gruppi ? raggruppa(v.intera, u'.') : v.intera) +
              (v.decimali > 0 ? "," + frazione : QString());
    // The exact decimal over a power of ten: both exact doubles, the quotient rounded once.
    const double mantissa = static_cast<double>(intera * kDieci[v.decimali] + (frazione.isEmpty() ? 0 : frazione.toLongLong()));
    v.valore = mantissa / static_cast<double>(kDieci[v.decimali]);
    if (v.negativo) v.valore = -v.valore;
    return v;
  }

  // A word of a description, and whether it is digits alone that may be a value ("2027").
  QString parola(bool& cifreSole) {
    cifreSole = false;
    static constexpr const char* kCodici[] = {"Az1", "Cl2", "BTP-1MZ26", "CCT-EU15AP25", "Serie3"};
    static constexpr const char* kPercentuali[] = {"4%", "3,5%", "0,75%", "2,25%", "1,125%"};
    const int genere = tra(0, 99);
    if (genere < 64) return una(kParole);
    if (genere < 70) return (probabile(0.5) ? "IT" : "LU") + cifre(10);
    if (genere < 73) return una(kCodici);
    if (genere < 81) return una(kPercentuali);
    if (genere < 83) return QString::number(tra(1, 4)) + "°";
    if (genere < 88) return due(tra(1, 12)) + "/" + QString::number(tra(2020, 2060));
    if (genere < 94) return "0" + cifre(tra(1, 3));
    cifreSole = true;
    return probabile(0.7) ? QString::number(tra(1990, 2060)) : QString::number(tra(1, 999));
  }

  // A good movement line and its meaning, its dates in the layout given.
  Riga riga(MovimentoGenerato& m, Date disposizione) {
    Riga r;
    r.campi << data(giorno());
    Date d = disposizione;
    bool senzaData = false;
    if (d == Date::misto) {
      const int k = tra(0, 19);
      d = k < 11 ? Date::prima : k < 15 ? Date::dopo : Date::primaEDopo;
      senzaData = k == 19;
    }
    static constexpr int kParoleRiga[] = {0, 1, 1, 2, 2, 3, 3, 4, 5};
    const int parole = std::max(uno(kParoleRiga), senzaData || d == Date::prima ? 0 : 1);
    // The description phase: its fields, and of each whether it is a date or digits.
    QStringList fase;
    std::vector<bool> eData, cifreSole;
    const auto aggiungi = [&](qsizetype dove, const QString& campo, bool data, bool cifre) {
      fase.insert(dove, campo);
      eData.insert(eData.begin() + dove, data);
      cifreSole.insert(cifreSole.begin() + dove, cifre);
    };
    if (!senzaData && d != Date::dopo)
      for (int i = d == Date::prima && probabile(0.1) ? 2 : 1; i > 0; --i) aggiungi(fase.size(), data(giorno()), true, false);
    const qsizetype primaParola = fase.size();
    QStringList descrizione;
    for (int i = 0; i < parole; ++i) {
      bool cifre = false;
      const QString p = parola(cifre);
      descrizione << p;
      aggiungi(fase.size(), p, false, cifre);
    }
    if (!senzaData && d != Date::prima) {
      // After a word: most often right before the values, else among the words.
      const qsizetype dove = probabile(0.7) ? fase.size() : primaParola + tra(1, parole);
      aggiungi(dove, data(nelPeriodo()), true, false);
      if (probabile(0.15)) aggiungi(dove, data(giorno()), true, false);  // an earlier one, replaced
    }
    for (qsizetype i = 0; i < fase.size(); ++i) {
      r.campi << fase[i];
      if (eData[static_cast<size_t>(i)]) {
        r.date.push_back(static_cast<int>(r.campi.size()) - 1);
        m.data = fase[i];
      }
    }
    r.fase = static_cast<int>(fase.size());
    r.parole = static_cast<int>(descrizione.size());
    m.tipo = descrizione.join(' ');
    // As statements write them: most lines with all seven values, coupons and fees with one.
    const int valori = probabile(0.65) ? 7 : probabile(0.7) ? 1 : tra(2, 6);
    for (int i = 0; i < valori; ++i) {
      r.numeri.push_back(valore());
      // An amount of digits alone first is rare.
      while (i == 0 && comeParola(r.numeri.back().testo) && probabile(0.8)) r.numeri.back() = valore();
      r.campi << r.numeri.back().testo;
      m.valori[static_cast<size_t>(i)] = r.numeri.back().valore;
    }
    r.valori = valori;
    static constexpr const char* kChiusure[] = {"-", "-", "EUR", "EUR", "EUR", "USD"};
    const QString fine = una(kChiusure);
    r.campi << fine;
    m.valuta = valori == 7 && fine != "-" ? fine : QString();
    for (qsizetype i = 1; i < r.campi.size(); ++i) r.separatori << " ";
    // What the format leaves open: digits at the end of the description or first among the
    // values; on a line of fewer than seven values a decimal or grouped number first; neighbours
    // like "12 345,67" or "1 100", from the digits that end the description on.
    const bool ultimaCifre = !fase.isEmpty() && cifreSole.back();
    const Valore& primo = r.numeri[0];
    bool incerta = ultimaCifre || comeParola(primo.testo) || (valori >= 2 && valori < 7 && numeroComeParola(primo));
    int inizio = r.primoValore();
    while (inizio > 1 && soloCifre(r.campi[inizio - 1])) --inizio;
    for (int i = inizio; i + 1 < r.chiude(); ++i)
      if (vicinoMigliaia(r.campi[i], r.campi[i + 1])) incerta = true;
    m.atteso = incerta ? Atteso::letturaORifiuto : Atteso::lettura;
    return r;
  }

  // Spoils the line so that no good line can come of it; false when this spoiling does not
  // apply to it.
  bool guasta(Riga& r, int modo, QString& cosa) {
    const int v0 = r.primoValore();
    const auto unValore = [&]() { return tra(0, r.valori - 1); };
    switch (modo) {
      case 0: {  // a blank that is no ASCII blank, or a tab, between two fields
        const int i = tra(0, static_cast<int>(r.separatori.size()) - 1);
        const QString b = una({QString(QChar(0x00A0)), QString(QChar(0x2009)), QString(QChar(0x202F)),
                               QString(QChar(0x200B)), QString(QChar(0xFEFF)), QString(QChar(0x2060)), "\t"});
        r.separatori[i] = b;
        cosa = QString("U+%1 tra i campi %2 e %3").arg(b[0].unicode(), 4, 16, QChar('0')).arg(i).arg(i + 1);
        return true;
      }
      case 1: {  // a no-break or thin space between the thousands
        for (int k = 0; k < r.valori; ++k)
          if (r.numeri[static_cast<size_t>(k)].gruppi) {
            QString& t = r.campi[v0 + k];
            t.replace(t.indexOf('.'), 1, probabile(0.5) ? QChar(0x00A0) : QChar(0x202F));
            cosa = "spazio speciale nelle migliaia di " + t;
            return true;
          }
        return false;
      }
      case 2: {  // a minus that is not "-"
        const int k = unValore();
        QString& t = r.campi[v0 + k];
        const QChar meno = probabile(0.5) ? QChar(0x2212) : QChar(0x2013);
        if (t.startsWith('-') || t.startsWith('+')) t[0] = meno;
        else t.prepend(meno);
        cosa = "meno Unicode in " + t;
        return true;
      }
      case 3: {  // digits of another script
        const bool inParola = r.parole > 0 && comeParola(r.campi[v0 - 1]) && probabile(0.3);
        QString& t = r.campi[inParola ? v0 - 1 : v0 + unValore()];
        for (QChar& c : t)
          if (c >= u'0' && c <= u'9') c = QChar(0xFF10 + (c.unicode() - u'0'));
        cosa = "cifre a larghezza piena in " + t;
        return true;
      }
      case 4: {  // a sign apart
        const int k = unValore();
        QString t = r.campi[v0 + k];
        QString segno = probabile(0.5) ? "-" : "+";
        if (t.startsWith('-') || t.startsWith('+')) {
          segno = t.left(1);
          t.remove(0, 1);
        }
        r.campi[v0 + k] = t;
        r.inserisci(v0 + k, segno);
        cosa = "segno staccato " + segno + " " + t;
        return true;
      }
      case 5: {  // a value in another shape
        const int k = unValore();
        const Valore& v = r.numeri[static_cast<size_t>(k)];
        QString& t = r.campi[v0 + k];
        const QString segno = v.negativo ? "-" : "";
        const QString nudo = t.mid(v.negativo || v.piu ? 1 : 0);
        const QString decimali = v.decimali > 0 ? t.mid(t.indexOf(',') + 1) : QString();
        const bool grande = v.intera.size() >= 4;
        std::vector<QString> forme = {"(" + nudo + ")", nudo + "-", "€" + t, t + "€", "EUR" + nudo, t + "EUR",
                                      segno + v.intera + "e" + QString::number(tra(0, 9))};
        if (v.decimali > 0 && (grande || v.decimali != 3))
          forme.push_back(segno + raggruppa(v.intera, u',') + "." + decimali);
        if (grande) {
          forme.push_back(segno + raggruppa(v.intera, u'\'') + (v.decimali > 0 ? "," + decimali : QString()));
          forme.push_back(segno + raggruppa(v.intera, u',') + "," + (v.decimali > 0 ? decimali : "00"));
        }
        if (v.intera == "0" && v.decimali > 0) forme.push_back(segno + "," + decimali);
        if (v.decimali == 0) forme.push_back(t + ",");
        if (v.decimali > 0 && v.intera != "0") forme.push_back(segno + "0" + nudo);
        t = uno(forme);
        cosa = "altra forma " + t;
        return true;
      }
      case 6: {  // the thousands split by a blank (units "2 500" too)
        for (int k = 0; k < r.valori; ++k) {
          const QString t = r.campi[v0 + k];
          QList<qsizetype> punti;
          for (qsizetype i = 0; i < t.size(); ++i)
            if (t[i] == u'.' || t[i] == u',') punti << i;
          if (punti.isEmpty()) continue;
          const qsizetype i = punti[tra(0, static_cast<int>(punti.size()) - 1)];
          r.campi[v0 + k] = t.left(i);
          r.inserisci(v0 + k + 1, t.mid(t[i] == u',' ? i : i + 1));
          cosa = "importo diviso " + t.left(i) + " " + t.mid(t[i] == u',' ? i : i + 1);
          return true;
        }
        return false;
      }
      case 7: {  // two values run together, both with decimals
        for (int k = 0; k + 1 < r.valori; ++k)
          if (r.campi[v0 + k].contains(',') && r.campi[v0 + k + 1].contains(',')) {
            r.campi[v0 + k] += r.campi[v0 + k + 1];
            r.campi.removeAt(v0 + k + 1);
            r.separatori.removeAt(v0 + k);
            cosa = "valori uniti " + r.campi[v0 + k];
            return true;
          }
        return false;
      }
      case 8:    // a word among the values
      case 9: {  // an empty field among the values
        // Only after a value that cannot be a word: else the field could close the description.
        int primoNumero = -1;
        for (int k = 0; k < r.valori; ++k)
          if (!comeParola(r.campi[v0 + k]) && !numeroComeParola(r.numeri[static_cast<size_t>(k)])) {
            primoNumero = k;
            break;
          }
        if (primoNumero < 0 || primoNumero + 1 >= r.valori) return false;
        const int k = tra(primoNumero + 1, r.valori - 1);
        if (modo == 8) {
          r.campi[v0 + k] = una({"n.d.", "abc", "EUR", "quote"});
          cosa = "parola tra i valori " + r.campi[v0 + k];
        } else {
          r.separatori[v0 + k - 1] = "  ";
          cosa = "due spazi prima del valore " + QString::number(k + 1);
        }
        return true;
      }
      case 10: {  // an eighth value
        if (r.valori != 7 || comeParola(r.campi[v0])) return false;
        r.inserisci(r.chiude(), valore().testo);
        cosa = "ottavo valore";
        return true;
      }
      case 11: {  // a date in another shape, or a day that does not exist
        const int i = !r.date.empty() && probabile(0.7) ? r.date[static_cast<size_t>(tra(0, static_cast<int>(r.date.size()) - 1))] : 0;
        const QDate d = giorno();
        r.campi[i] = una({"31/02/2010", "30/02/2024", d.toString("d/M/yyyy"), d.toString("dd-MM-yyyy"),
                          d.toString("yyyy-MM-dd"), d.toString("dd.MM.yy"), d.toString("dd/MM/yy")});
        if (r.campi[i] == d.toString("dd/MM/yyyy")) r.campi[i] = "31/04/2011";  // "d/M/yyyy" of a two-digit day and month
        cosa = "data " + r.campi[i];
        return true;
      }
      case 12: {  // a currency code as the description's last word, the values after it
        r.inserisci(v0, probabile(0.5) ? "EUR" : "USD");
        ++r.fase;
        cosa = "descrizione che finisce con " + r.campi[v0];
        return true;
      }
      case 13: {  // the thousands of the first value written with blanks ("5 082 497,63")
        if (!r.numeri[0].gruppi) return false;
        QString& t = r.campi[v0];
        if (probabile(0.6)) t.replace('.', ' ');
        else t[t.indexOf('.', probabile(0.5) ? 0 : t.lastIndexOf('.'))] = ' ';
        cosa = "migliaia del primo valore con gli spazi: " + t;
        return true;
      }
      case 14: {  // a rate or a size written as a number at the end of the description
        if (r.valori == 6) return false;  // with it, seven values: a good line of other values
        static constexpr const char* kNumeri[] = {"3,75", "0,50", "4,125", "2.500", "1.000", "12,5"};
        r.inserisci(v0, una(kNumeri));
        ++r.fase;
        cosa = "numero alla fine della descrizione: " + r.campi[v0];
        return true;
      }
      case 15: {  // a date after the description outside the period (a maturity)
        if (r.parole == 0) return false;
        r.inserisci(v0, data(fuoriPeriodo()));
        ++r.fase;
        cosa = "data fuori periodo dopo la descrizione: " + r.campi[v0];
        return true;
      }
      case 16: {  // an invisible character at the line's start
        r.inizio = una(kInvisibili) + (probabile(0.3) ? " " : "") + r.inizio;
        cosa = QString("U+%1 all'inizio").arg(r.inizio[0].unicode(), 4, 16, QChar('0'));
        return true;
      }
      default:
        return false;
    }
  }
  static constexpr int kGuasti = 17;

 private:
  std::mt19937_64& caso_;
  QDate da_, a_;
};

}  // namespace

imports::Ricerche ricerche() {
  imports::Ricerche r;
  r.prodottoDaTitolo = [](const QString& t) {
    for (const Prodotto& p : kProdotti)
      if (t.compare(QString::fromUtf8(p.titolo), Qt::CaseInsensitive) == 0)
        return imports::ProdottoConvertito{p.key, QString::fromUtf8(p.isin)};
    return imports::ProdottoConvertito{};
  };
  r.valutaValida = valuta;
  return r;
}

TracciatoGenerato Generatore::tracciato(int movimenti) { return fai(movimenti, false, Date::misto); }
TracciatoGenerato Generatore::tracciatoPulito(int movimenti, Date date) { return fai(movimenti, true, date); }

TracciatoGenerato Generatore::fai(int movimenti, bool pulito, Date disposizione) {
  TracciatoGenerato out;
  std::uniform_int_distribution<int> anni(0, 10000);
  const QDate da = QDate(2000, 1, 1).addDays(anni(caso_));
  const QDate a = da.addDays(std::uniform_int_distribution<int>(60, 1500)(caso_));
  Fabbrica f(caso_, da, a);
  // What is spoiled: one of the last three movement lines (or a line just before it), a line of
  // the head, or the file's encoding.
  enum class Guasto { nessuno, movimento, testa, codifica };
  Guasto guasto = Guasto::nessuno;
  if (!pulito && f.probabile(0.75)) {
    const int k = f.tra(0, 99);
    guasto = k < 92 ? Guasto::movimento : k < 96 ? Guasto::testa : Guasto::codifica;
  }
  const int guasta = guasto == Guasto::nessuno ? -1 : std::max(0, movimenti - 1 - f.tra(0, 2));
  int rigaAnsi = 0;
  QStringList righe = {guasto == Guasto::codifica ? QString::fromUtf8("Estratto conto – movimenti titoli")
                                                  : QString("Estratto conto movimenti titoli"),
                       "Da " + data(da) + " A " + data(a)};
  if (f.probabile(0.4)) righe << "NDG Intestazione Profilo di rischio" << "00123 ROSSI MARIO Prudente";
  // The customer, sometimes after blanks: read from the trimmed line.
  static constexpr const char* kPrimaDelCliente[] = {"", "", "", "", "  ", "\t", " "};
  righe << f.una(kPrimaDelCliente) + QString("NDG: 00123 Intestazione: ROSSI MARIO");
  out.rigaCliente = static_cast<int>(righe.size());
  if (guasto == Guasto::testa) {
    if (f.probabile(0.5)) {
      // At the file's very start U+FEFF is the mark of UTF-8, which the decoding takes away.
      const int i = f.tra(0, static_cast<int>(righe.size()) - 1);
      righe[i].prepend(i == 0 ? kInvisibili[f.tra(1, 2)] : f.una(kInvisibili));
      out.teste.push_back({i + 1, "carattere invisibile all'inizio della riga " + QString::number(i + 1)});
    } else {
      // The customer spelt otherwise than the format writes it.
      righe.last() = f.una(kClienteMalScritto).arg("00123", "ROSSI MARIO");
      out.teste.push_back({out.rigaCliente, "riga del cliente scritta in un altro modo: " + righe.last()});
    }
  }
  const Prodotto* prodotto = nullptr;
  for (int i = 0; i < movimenti; ++i) {
    if (!prodotto || f.probabile(0.3)) {
      prodotto = &kProdotti[f.tra(0, 4)];
      righe << f.una(kProdotto) + QString::number(i + 1) + "/" + QString::fromUtf8(prodotto->titolo);
    }
    if (f.probabile(0.06)) righe << f.una(kSenzaRegola);
    if (f.probabile(0.02))
      righe << f.una(kPrimaDelCliente) +
                   (f.probabile(0.5) ? QString("NDG: 123 Intestazione: ROSSI MARIO") : QString("NDG: 00123 Intestazione: ROSSI MARIO"));
    // The spoiling of the movement's line, or of a line made before it.
    const int modo = i == guasta && guasto == Guasto::movimento ? f.tra(0, 33) : -1;
    if (modo == 28 || modo == 32) {
      // A product line spelt so that no rule reads it: its movements would go under the
      // product before.
      const Prodotto& altro = kProdotti[f.tra(0, 4)];
      righe << f.una(kProdottoMalScritto).arg(i + 1).arg(QString::fromUtf8(altro.titolo));
      out.teste.push_back({static_cast<int>(righe.size()), "riga del prodotto scritta in un altro modo: " + righe.last()});
    } else if (modo == 33) {
      // The customer line spelt otherwise further on: another customer's, or the same one's on a
      // page's head.
      righe << f.una(kClienteMalScritto).arg(f.probabile(0.5) ? QString::number(f.tra(900, 99999)) : QString("00123"),
                                               f.probabile(0.5) ? QString("BIANCHI ANNA") : QString("ROSSI MARIO"))
            << "Prodotto: " + QString::number(i + 1) + "/FONDO ALFA";
      out.teste.push_back({static_cast<int>(righe.size()) - 1, "cliente scritto in un altro modo: " + righe[righe.size() - 2]});
    } else if (modo == 24 || modo == 25) {
      const QString testa = modo == 24 ? "Prodotto: " : "Contratto 56 Prodotto: ";
      righe << f.una(kInvisibili) + testa + QString::number(i + 1) + "/" + QString::fromUtf8(prodotto->titolo);
      out.teste.push_back({static_cast<int>(righe.size()), "carattere invisibile all'inizio di " + righe.last()});
    } else if (modo == 26 || modo == 27) {
      righe << "NDG: " + QString::number(f.tra(900, 999)) + " Intestazione: BIANCHI ANNA"
            << "Prodotto: " + QString::number(i + 1) + "/FONDO ALFA";
      out.teste.push_back({static_cast<int>(righe.size()) - 1, "secondo cliente: " + righe[righe.size() - 2]});
    }
    MovimentoGenerato m;
    Riga r;
    do {
      m = MovimentoGenerato{};
      m.keyProd = prodotto->key;
      m.titolo = QString::fromUtf8(prodotto->titolo);
      m.isin = QString::fromUtf8(prodotto->isin);
      m.elencato = prodotto->key != 0;
      r = f.riga(m, disposizione);
    } while (pulito && m.atteso != Atteso::lettura);
    m.riga = static_cast<int>(righe.size()) + 1;
    // What leaves the line good.
    static constexpr const char* kDopo[] = {" ", "  ", "\t", " \t "};
    if (f.probabile(0.1)) r.fine = f.una(kDopo);
    if (f.probabile(0.05)) r.inizio = f.probabile(0.5) ? "  " : "\t";
    if (f.probabile(0.08)) {
      // Before a date, a word of the description, or the first value.
      const int dove = f.tra(1, r.primoValore());
      r.separatori[dove - 1] = "  ";
      m.guasto = "due spazi nella descrizione";
    }
    QStringList fisiche;
    if ((modo >= 0 && modo < 24) || modo == 29 || modo == 30 || modo == 31) {
      QString cosa;
      const int v0 = r.primoValore();
      if (modo == 17) {
        // Cut short, never on a closing code.
        const QString intera = r.testo();
        const qsizetype entrata = r.inizio.size() + r.campi[0].size() + 1;
        for (int prova = 0; prova < 20 && cosa.isEmpty(); ++prova) {
          const qsizetype taglio = f.tra(static_cast<int>(entrata), static_cast<int>(intera.size()) - 1);
          QString corta = intera.left(taglio);
          while (corta.endsWith(' ') || corta.endsWith('\t')) corta.chop(1);
          if (chiusura(corta.mid(corta.lastIndexOf(' ') + 1))) continue;
          fisiche = {corta};
          cosa = "riga tagliata: " + corta;
        }
      } else if (modo == 18 || modo == 19) {
        // Carried on on the next line inside a value, right after its point or comma.
        for (int k = 0; k < r.valori && cosa.isEmpty(); ++k) {
          const QString t = r.campi[v0 + k];
          const qsizetype s = std::max(t.indexOf('.'), t.indexOf(','));
          if (s < 0) continue;
          fisiche = r.divisa(v0 + k, t.left(s + 1), t.mid(s + 1));
          cosa = "valore diviso su due righe: " + t;
        }
      } else if (modo == 20) {
        // Cut after the sign of a value: the line closes on it ("... PCT Rimborso -").
        for (int k = 0; k < r.valori && cosa.isEmpty(); ++k) {
          const QString t = r.campi[v0 + k];
          if (!t.startsWith('-')) continue;
          fisiche = r.divisa(v0 + k, "-", (f.probabile(0.3) ? "  " : "") + t.mid(1));
          cosa = "tagliata dopo il segno di " + t;
          // The rest maybe on the next page: after an empty line, a page number, a footer, a heading.
          for (int n = f.tra(0, 3); n > 0; --n) fisiche.insert(1, f.probabile(0.2) ? f.una(kRighe) : f.una(kSenzaRegola));
          if (fisiche.size() > 2) cosa += QString(" (il resto dopo %1 righe)").arg(fisiche.size() - 2);
        }
      } else if (modo == 30 || modo == 31) {
        // Cut right after the minus of a later value, the line closed by it ("... Rimborso -520,00
        // 0,00 -520,00 -"), its rest after the next page's head: a page number, the title, the
        // customer, the product line again (or the next product's), a column heading.
        if (r.valori >= 2) {
          const int k = f.tra(1, r.valori - 1);
          QString& t = r.campi[v0 + k];
          if (t.startsWith('+')) t.remove(0, 1);
          if (!t.startsWith('-')) t.prepend('-');
          fisiche = r.divisa(v0 + k, "-", t.mid(1));
          QStringList testa;
          for (int n = f.tra(1, 4); n > 0; --n) testa << f.una(kTestaPagina);
          const Prodotto& dopo = f.probabile(0.8) ? *prodotto : kProdotti[f.tra(0, 4)];
          testa.insert(f.tra(0, static_cast<int>(testa.size())),
                       f.una(kProdotto) + QString::number(f.tra(1, 99)) + "/" + QString::fromUtf8(dopo.titolo));
          if (f.probabile(0.2)) testa << "NDG Intestazione Profilo di rischio" << "00123 ROSSI MARIO Prudente";
          for (qsizetype n = 0; n < testa.size(); ++n) fisiche.insert(1 + n, testa[n]);
          cosa = "tagliata dopo il segno di " + t + ", il resto dopo la testa della pagina (" + testa.join(" | ") + ")";
        }
      } else if (modo == 29) {
        // Cut right after its description, before a line of its own that closes as a movement
        // does (a total, a balance): the values are lost.
        fisiche = {r.divisa(v0, QString(), QString())[0], f.una(kTotaliChiusi)};
        cosa = "tagliata dopo la descrizione, prima di " + fisiche[1];
      } else if (modo == 21) {
        // Wrapped after a description that ends with a currency code ("... Fondo Monetario EUR").
        r.inserisci(v0, f.probabile(0.5) ? "EUR" : "USD");
        fisiche = r.divisa(v0 + 1, QString(), (f.probabile(0.3) ? "  " : "") + r.campi[v0 + 1]);
        cosa = "a capo dopo la descrizione che finisce con " + r.campi[v0];
      } else if (modo == 22 || modo == 23) {
        // Carried on on the next line between two digits of a value, or before its point or comma.
        for (int k = 0; k < r.valori && cosa.isEmpty(); ++k) {
          const QString t = r.campi[v0 + k];
          QList<qsizetype> tagli;
          for (qsizetype c = 1; c < t.size(); ++c)
            if (cifra(t[c - 1]) && (cifra(t[c]) || t[c] == u',' || t[c] == u'.')) tagli << c;
          if (tagli.isEmpty()) continue;
          const qsizetype c = tagli[f.tra(0, static_cast<int>(tagli.size()) - 1)];
          fisiche = r.divisa(v0 + k, t.left(c), t.mid(c));
          cosa = "valore diviso fra due cifre su due righe: " + t.left(c) + " | " + t.mid(c);
        }
      } else {
        for (int prova = modo; prova < modo + Fabbrica::kGuasti && cosa.isEmpty(); ++prova) f.guasta(r, prova % Fabbrica::kGuasti, cosa);
        fisiche = {r.testo()};
      }
      if (cosa.isEmpty()) {
        for (int prova = 0; prova < Fabbrica::kGuasti && cosa.isEmpty(); ++prova) f.guasta(r, (modo + prova) % Fabbrica::kGuasti, cosa);
        fisiche = {r.testo()};
      }
      m.atteso = Atteso::rifiuto;
      m.guasto = cosa;
    } else if (f.probabile(0.08) && r.campi.size() > 2) {
      // Carried on on the next line at a blank: never after a closing, never before a field that
      // begins like a movement.
      const int dopo = f.tra(1, static_cast<int>(r.campi.size()) - 1);
      static const QRegularExpression dataInizio("^[0-9]{1,4}[/.-][0-9]{1,2}[/.-][0-9]{2,4}");
      const bool vuoti = std::any_of(r.separatori.begin(), r.separatori.end(), [](const QString& s) { return s != " "; });
      const bool incerta = giunturaIncerta(r.campi[dopo - 1], r.campi[dopo]);
      // A continuation that begins with a word of the description, on a line of fewer than seven
      // values, cannot be told from a total or a balance that closed a line cut there.
      const bool comeTotale = dopo < r.primoValore() && r.valori < 7;
      if (!vuoti && !chiusura(r.campi[dopo - 1]) && !dataInizio.match(r.campi[dopo]).hasMatch() &&
          !(pulito && (incerta || comeTotale))) {
        Riga prima = r;
        prima.campi = r.campi.mid(0, dopo);
        prima.separatori = r.separatori.mid(0, dopo - 1);
        prima.fine = f.probabile(0.3) ? " " : "";
        QString resto = (f.probabile(0.3) ? "   " : "") + r.campi[dopo];
        for (qsizetype c = dopo + 1; c < r.campi.size(); ++c) resto += " " + r.campi[c];
        fisiche = {prima.testo(), resto + r.fine};
        m.guasto = "continua alla riga dopo";
        if (comeTotale) {
          m.atteso = Atteso::rifiuto;
          m.guasto = "continua alla riga dopo con una parola della descrizione, meno di sette valori";
        } else if (incerta && m.atteso == Atteso::lettura) {
          m.atteso = Atteso::letturaORifiuto;
        }
      }
    }
    if (fisiche.isEmpty()) fisiche << r.testo();
    if (guasto == Guasto::codifica && i == guasta) {
      // One line of the file in Windows-1252, the rest in UTF-8.
      if (!nonAscii(fisiche[0])) fisiche[0].replace(r.campi[0] + " ", r.campi[0] + " " + QString::fromUtf8("Società "));
      rigaAnsi = f.probabile(0.5) ? 1 : m.riga;
      m.guasto = "riga " + QString::number(rigaAnsi) + " in Windows-1252";
    }
    m.testo = fisiche.join(" | ");
    righe << fisiche;
    out.movimenti.push_back(std::move(m));
    // Lines of no rule after the movement: rules, totals and balances (some closing as a movement
    // does), headings, page numbers, empty lines.
    if (f.probabile(0.1))
      for (int n = f.tra(1, 3); n > 0; --n) {
        const int k = f.tra(0, 9);
        righe << (k < 3 ? f.una(kRighe) : k < 5 ? f.una(kTotaliChiusi) : f.una(kSenzaRegola));
      }
    // A page's head repeated: the same customer and product go on.
    if (f.probabile(0.06)) {
      QStringList testa;
      for (int n = f.tra(1, 4); n > 0; --n) testa << f.una(kTestaPagina);
      if (f.probabile(0.7))
        testa.insert(f.tra(0, static_cast<int>(testa.size())),
                     f.una(kProdotto) + QString::number(f.tra(1, 99)) + "/" + QString::fromUtf8(prodotto->titolo));
      if (f.probabile(0.2)) testa << "NDG Intestazione Profilo di rischio" << "00123 ROSSI MARIO Prudente";
      righe << testa;
    }
  }
  if (f.probabile(0.3)) righe << "Fine estratto";
  // Line ends: CR LF, LF or CR, line by line; the last one with or without.
  QStringList fini;
  for (qsizetype i = 0; i < righe.size(); ++i) {
    // A lone CR before an empty line ended by LF would make one CR LF of the two.
    const bool vuotaDopo = i + 1 < righe.size() && righe[i + 1].isEmpty();
    static constexpr const char* kFini[] = {"\r\n", "\r\n", "\n", "\r"};
    QString fine;
    if (i + 1 < righe.size() || f.probabile(0.5)) {
      fine = f.una(kFini);
      if (vuotaDopo && fine == "\r") fine = "\n";
    }
    fini << fine;
  }
  int modo = std::vector<int>{0, 0, 0, 0, 1, 2, 2, 3}[static_cast<size_t>(f.tra(0, 7))];
  if (rigaAnsi > 0) {
    modo = f.tra(0, 1);
    // The line at which the decoding has met both encodings.
    bool utf8 = modo == 1, altra = false;
    for (qsizetype i = 0; i < righe.size() && out.rigaMista == 0; ++i) {
      if (nonAscii(righe[i])) (i + 1 == rigaAnsi ? altra : utf8) = true;
      if (utf8 && altra) out.rigaMista = static_cast<int>(i) + 1;
    }
  }
  out.byte = codifica(righe, fini, modo, rigaAnsi);
  return out;
}

void verifica(const TracciatoGenerato& g, const std::optional<QStringList>& righe, const text::TestoIllegibile& perche,
              const imports::Tracciato& t, Verifica& v) {
  const auto viola = [&v](const QString& cosa) {
    ++v.violazioni;
    if (v.esempi.size() < 20) v.esempi << cosa;
  };
  if (g.rigaMista > 0) {
    if (righe) viola(QString("file di due codifiche letto (riga %1)").arg(g.rigaMista));
    else if (perche.riga != g.rigaMista)
      viola(QString("file di due codifiche rifiutato alla riga %1 invece di %2").arg(perche.riga).arg(g.rigaMista));
    else ++v.fileMisti;
    return;
  }
  if (!righe) {
    viola(QString("file illeggibile (riga %1)").arg(perche.riga));
    return;
  }
  const int fermata = t.errore ? t.errore->riga : std::numeric_limits<int>::max();
  if (t.errore && !t.errore->descrizione.startsWith("riga " + QString::number(fermata) + ": "))
    viola("messaggio senza la sua riga: " + t.errore->descrizione);
  const int testa = g.teste.empty() ? std::numeric_limits<int>::max() : g.teste.front().riga;
  if (fermata > testa) viola("riga guasta letta: riga " + QString::number(testa) + " [" + g.teste.front().guasto + "]");
  bool trovata = !t.errore;
  if (t.errore && fermata == testa) {
    trovata = true;
    ++v.rifiutate, ++v.guaste, ++v.testeGuaste;
  }
  std::vector<const MovimentoGenerato*> elencati;
  QDate prima;
  QString primaData;
  for (const MovimentoGenerato& m : g.movimenti) {
    if (m.riga > fermata || m.riga > testa) break;
    ++v.righe;
    if (m.atteso == Atteso::rifiuto) ++v.guaste;
    else if (m.atteso == Atteso::lettura) ++v.pulite;
    else ++v.incerte;
    if (m.riga == fermata) {
      trovata = true;
      if (m.atteso == Atteso::lettura)
        viola("riga buona rifiutata: " + m.testo + " [" + m.guasto + "] -> " + t.errore->descrizione);
      else {
        ++v.rifiutate;
        if (m.atteso == Atteso::letturaORifiuto) ++v.buoneRifiutate;
      }
      break;
    }
    if (m.atteso == Atteso::rifiuto) viola("riga guasta letta: " + m.testo + " [" + m.guasto + "]");
    // The earliest date of the movements: their own dates, not those of their descriptions.
    if (!m.data.isEmpty()) {
      const QDate giorno = QDate::fromString(m.data, "dd/MM/yyyy");
      if (!prima.isValid() || giorno < prima) prima = giorno, primaData = m.data;
    }
    if (m.elencato) elencati.push_back(&m);
    else ++v.lette;  // read, and not listed: its title is to be identified
  }
  if (!trovata) viola("lettura fermata alla riga " + QString::number(fermata) + ", che non è un movimento: " +
                      t.errore->descrizione);
  if (t.movimenti.size() != elencati.size())
    viola(QString("%1 movimenti letti invece di %2").arg(t.movimenti.size()).arg(elencati.size()));
  if (fermata > g.rigaCliente &&
      (!t.intestazione || t.intestazione->ndg != "00123" || t.intestazione->titolo != "ROSSI MARIO"))
    viola("cliente letto \"" + (t.intestazione ? t.intestazione->ndg + "\" \"" + t.intestazione->titolo : QString()) +
          "\" invece di \"00123\" \"ROSSI MARIO\"");
  if (t.dataPrimoMov != primaData) viola("prima data " + t.dataPrimoMov + " invece di " + primaData);
  for (size_t i = 0; i < std::min(t.movimenti.size(), elencati.size()); ++i) {
    const imports::MovimentoLetto& l = t.movimenti[i];
    const MovimentoGenerato& m = *elencati[i];
    const bool uguale = l.rigaFile == m.riga && l.data == m.data && l.tipo == m.tipo && l.valori == m.valori &&
                        l.valuta == m.valuta && l.keyProd == m.keyProd && l.titolo == m.titolo && l.isin == m.isin;
    if (uguale) {
      ++v.lette;
      continue;
    }
    QStringList valori;
    for (double x : l.valori) valori << QString::number(x, 'g', 17);
    viola(QString("riga %1 letta diversa: %2 [%3] -> riga %4, %5, \"%6\", %7, %8")
              .arg(m.riga)
              .arg(m.testo, m.guasto)
              .arg(l.rigaFile)
              .arg(l.data, l.tipo, valori.join(' '), l.valuta));
  }
}

void leggiEVerifica(const TracciatoGenerato& g, const imports::Ricerche& r, Verifica& v) {
  text::TestoIllegibile perche;
  const std::optional<QStringList> righe = text::righeFileTesto(g.byte, &perche);
  const imports::Tracciato t = righe ? imports::leggiTracciato(*righe, r) : imports::Tracciato{};
  verifica(g, righe, perche, t, v);
}

}  // namespace generatore
