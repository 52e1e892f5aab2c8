#include "tests/support/GeneratoreTracciato.h"

#include <QDate>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "platform/text/FileTesto.h"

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

// A value as it is written, and what it is worth.
struct Valore {
  QString testo;
  double valore = 0;
  QString intera;   // its whole digits, ungrouped
  int decimali = 0; // how many
  bool negativo = false, piu = false, gruppi = false;
};

bool cifra(QChar c) { return c >= u'0' && c <= u'9'; }

// Digits alone (no sign, no decimals, no thousands points), not "0": such a value may also be
// a word of the description.
bool comeParola(const QString& campo) {
  return !campo.isEmpty() && campo[0] != u'0' && std::all_of(campo.begin(), campo.end(), cifra);
}

// Two neighbours that may be one amount with a blank between its thousands: "12" or "-1.234"
// (digits of one to three, then groups of three), and "345,67" or "234.567" (three digits, then
// a point or a comma).
bool vicinoMigliaia(const QString& a, const QString& b) {
  qsizetype i = a.startsWith(u'-') || a.startsWith(u'+') ? 1 : 0, prime = 0;
  if (i >= a.size() || a[i] == u'0') return false;
  while (i < a.size() && cifra(a[i])) ++i, ++prime;
  if (prime > 3) return false;
  while (i < a.size()) {
    if (a[i] != u'.' || i + 3 >= a.size() || !cifra(a[i + 1]) || !cifra(a[i + 2]) || !cifra(a[i + 3])) return false;
    i += 4;
  }
  return b.size() > 3 && cifra(b[0]) && cifra(b[1]) && cifra(b[2]) && (b[3] == u',' || b[3] == u'.');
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

// The file's bytes: UTF-8 with or without BOM, Windows-1252 when every character has its byte,
// or UTF-16 little-endian after its mark.
QByteArray codifica(const QString& testo, int modo) {
  if (modo == 2) {
    QByteArray out;
    out.reserve(static_cast<qsizetype>(testo.size()) * 1 + 8);
    for (const QChar c : testo) {
      const char16_t u = c.unicode();
      if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) out += static_cast<char>(u);
      else if (u == u'€') out += '\x80';
      else return codifica(testo, 0);
    }
    return out;
  }
  if (modo == 3) {
    QByteArray out("\xFF\xFE");
    for (const QChar c : testo) out.append(static_cast<char>(c.unicode() & 0xFF)).append(static_cast<char>(c.unicode() >> 8));
    return out;
  }
  return (modo == 1 ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + testo.toUtf8();
}

// One movement line being made: its fields and what stands between them.
struct Riga {
  QStringList campi;
  QStringList separatori;  // separatori[i] stands before campi[i + 1]
  int date = 0, parole = 0, valori = 0;  // how many of each after the entry
  std::vector<Valore> numeri;
  QString inizio, fine;  // before the line, after its closing

  int primoValore() const { return 1 + date + parole; }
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
};

class Fabbrica {
 public:
  Fabbrica(std::mt19937_64& caso) : caso_(caso) {}

  int tra(int da, int a) { return std::uniform_int_distribution<int>(da, a)(caso_); }
  bool probabile(double p) { return std::bernoulli_distribution(p)(caso_); }
  template <class T>
  const T& uno(const std::vector<T>& v) { return v[static_cast<size_t>(tra(0, static_cast<int>(v.size()) - 1))]; }
  QString una(const QStringList& v) { return v[tra(0, static_cast<int>(v.size()) - 1)]; }
  template <size_t N>
  QString una(const char* const (&v)[N]) { return QString::fromUtf8(v[tra(0, static_cast<int>(N) - 1)]); }
  template <size_t N>
  int uno(const int (&v)[N]) { return v[tra(0, static_cast<int>(N) - 1)]; }

  QDate giorno() { return QDate(2000, 1, 1).addDays(tra(0, 11322)); }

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

  // A word of a description, and whether it is digits alone.
  QString parola(bool conData, bool& cifreSole) {
    cifreSole = false;
    static constexpr const char* kCodici[] = {"Az1", "Cl2", "BTP-1MZ26", "CCT-EU15AP25", "Serie3"};
    static constexpr const char* kPercentuali[] = {"4%", "3,5%", "0,75%", "2,25%", "1,125%"};
    const int genere = tra(0, 99);
    if (genere < 62) return una(kParole);
    if (genere < 68) return (probabile(0.5) ? "IT" : "LU") + cifre(10);
    if (genere < 71) return una(kCodici);
    if (genere < 79) return una(kPercentuali);
    if (genere < 81) return QString::number(tra(1, 4)) + "°";
    if (genere < 85) return due(tra(1, 12)) + "/" + QString::number(tra(2020, 2060));
    if (genere < 91 && conData) return data(giorno());
    if (genere < 96) return "0" + cifre(tra(1, 3));
    cifreSole = true;
    return probabile(0.7) ? QString::number(tra(1990, 2060)) : QString::number(tra(1, 999));
  }

  // A good movement line and its meaning.
  Riga riga(MovimentoGenerato& m) {
    Riga r;
    r.campi << data(giorno());
    static constexpr int kDate[] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2};
    static constexpr int kParoleRiga[] = {0, 1, 1, 2, 2, 3, 3, 4, 5};
    static constexpr const char* kChiusure[] = {"-", "-", "EUR", "EUR", "EUR", "USD"};
    const int date = uno(kDate);
    for (int i = 0; i < date; ++i) {
      r.campi << data(giorno());
      m.date << r.campi.last();
      m.data = r.campi.last();
    }
    r.date = date;
    const int parole = uno(kParoleRiga);
    bool ultimaCifre = false;
    QStringList descrizione;
    for (int i = 0; i < parole; ++i) {
      bool cifreSole = false;
      // A date first would be the movement's date; in a line without one it could be taken for it.
      QString p = parola(i > 0 && date > 0, cifreSole);
      descrizione << p;
      r.campi << p;
      ultimaCifre = cifreSole;
    }
    r.parole = parole;
    m.tipo = descrizione.join(' ');
    const int valori = probabile(0.4) ? 7 : tra(0, 6);
    for (int i = 0; i < valori; ++i) {
      r.numeri.push_back(valore());
      r.campi << r.numeri.back().testo;
      m.valori[static_cast<size_t>(i)] = r.numeri.back().valore;
    }
    r.valori = valori;
    const QString fine = una(kChiusure);
    r.campi << fine;
    m.valuta = valori == 7 && fine != "-" ? fine : QString();
    for (qsizetype i = 1; i < r.campi.size(); ++i) r.separatori << " ";
    // Digits at the end of the description or at the start of the values, or neighbours like
    // "12 345,67": a reader may not tell, and refuse.
    bool incerta = ultimaCifre || (valori > 0 && comeParola(r.numeri[0].testo));
    for (int i = r.primoValore() - (parole > 0 ? 1 : 0); i + 1 < r.chiude(); ++i)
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
                               QString(QChar(0x200B)), QString(QChar(0xFEFF)), "\t"});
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
        if (r.valori == 0) return false;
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
        if (!inParola && r.valori == 0) return false;
        QString& t = r.campi[inParola ? v0 - 1 : v0 + unValore()];
        for (QChar& c : t)
          if (c >= u'0' && c <= u'9') c = QChar(0xFF10 + (c.unicode() - u'0'));
        cosa = "cifre a larghezza piena in " + t;
        return true;
      }
      case 4: {  // a sign apart
        if (r.valori == 0) return false;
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
        if (r.valori == 0) return false;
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
      case 6: {  // the thousands split by a blank where the rest still has a point or a comma
        for (int k = 0; k < r.valori; ++k) {
          const QString t = r.campi[v0 + k];
          QList<qsizetype> punti;
          for (qsizetype i = 0; i < t.size(); ++i)
            if ((t[i] == u'.' && (t.indexOf('.', i + 1) > 0 || t.indexOf(',', i + 1) > 0)) || t[i] == u',') punti << i;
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
          if (!comeParola(r.campi[v0 + k])) {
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
        const int i = r.date > 0 && probabile(0.7) ? tra(1, r.date) : 0;
        const QDate d = giorno();
        r.campi[i] = una({"31/02/2010", "30/02/2024", d.toString("d/M/yyyy"), d.toString("dd-MM-yyyy"),
                          d.toString("yyyy-MM-dd"), d.toString("dd.MM.yy"), d.toString("dd/MM/yy")});
        if (r.campi[i] == d.toString("dd/MM/yyyy")) r.campi[i] = "31/04/2011";  // "d/M/yyyy" of a two-digit day and month
        cosa = "data " + r.campi[i];
        return true;
      }
      default:
        return false;
    }
  }

 private:
  std::mt19937_64& caso_;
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

TracciatoGenerato Generatore::tracciato(int movimenti) {
  TracciatoGenerato out;
  Fabbrica f(caso_);
  QStringList righe = {"Estratto conto movimenti titoli", "Da 01/01/2000 A 31/12/2030"};
  if (f.probabile(0.4)) righe << "NDG Intestazione Profilo di rischio" << "00123 ROSSI MARIO Prudente";
  righe << "NDG: 00123 Intestazione: ROSSI MARIO";
  // The spoiled line among the last three, so that the reading reaches most lines before it; one
  // or two lines after it still show what it takes with it.
  const int guasta = f.probabile(0.75) ? std::max(0, movimenti - 1 - f.tra(0, 2)) : -1;
  const Prodotto* prodotto = nullptr;
  for (int i = 0; i < movimenti; ++i) {
    if (!prodotto || f.probabile(0.3)) {
      prodotto = &kProdotti[f.tra(0, 4)];
      const QString testa = f.probabile(0.15) ? "Contratto 55 Prodotto: " : "Prodotto: ";
      righe << testa + QString::number(i + 1) + "/" + QString::fromUtf8(prodotto->titolo);
    }
    if (f.probabile(0.05)) righe << (f.probabile(0.5) ? "Totale movimenti del prodotto" : "");
    MovimentoGenerato m;
    m.keyProd = prodotto->key;
    m.titolo = QString::fromUtf8(prodotto->titolo);
    m.isin = QString::fromUtf8(prodotto->isin);
    m.elencato = prodotto->key != 0;
    Riga r = f.riga(m);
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
    if (i == guasta) {
      QString cosa;
      const int modo = f.tra(0, 14);
      if (modo <= 11) {
        for (int prova = modo; prova < modo + 12; ++prova)
          if (f.guasta(r, prova % 12, cosa)) break;
        fisiche << r.testo();
      } else if (modo == 12) {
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
        if (cosa.isEmpty()) {
          r.campi.removeLast();
          r.separatori.removeLast();
          fisiche = {r.testo()};
          cosa = "senza chiusura";
        }
      } else {
        // Carried on on the next line inside a value, right after its point or comma.
        for (int k = 0; k < r.valori && cosa.isEmpty(); ++k) {
          const QString t = r.campi[r.primoValore() + k];
          const qsizetype s = std::max(t.indexOf('.'), t.indexOf(','));
          if (s < 0) continue;
          Riga prima = r, dopo = r;
          prima.campi = r.campi.mid(0, r.primoValore() + k);
          prima.campi << t.left(s + 1);
          prima.separatori = r.separatori.mid(0, prima.campi.size() - 1);
          prima.fine.clear();
          QString resto = t.mid(s + 1);
          for (qsizetype c = r.primoValore() + k + 1; c < r.campi.size(); ++c) resto += r.separatori[c - 1] + r.campi[c];
          fisiche = {prima.testo(), resto + r.fine};
          cosa = "valore diviso su due righe: " + t;
        }
        if (cosa.isEmpty()) {
          f.guasta(r, 11, cosa);
          fisiche = {r.testo()};
        }
      }
      m.atteso = Atteso::rifiuto;
      m.guasto = cosa;
    } else if (f.probabile(0.08) && r.campi.size() > 2) {
      // Carried on on the next line at a blank: never after a closing, never before a field that
      // begins like a movement.
      const int dopo = f.tra(1, static_cast<int>(r.campi.size()) - 1);
      static const QRegularExpression dataInizio("^[0-9]{1,4}[/.-][0-9]{1,2}[/.-][0-9]{2,4}");
      const bool vuoti = std::any_of(r.separatori.begin(), r.separatori.end(), [](const QString& s) { return s != " "; });
      if (!vuoti && !chiusura(r.campi[dopo - 1]) && !dataInizio.match(r.campi[dopo]).hasMatch()) {
        Riga prima = r;
        prima.campi = r.campi.mid(0, dopo);
        prima.separatori = r.separatori.mid(0, dopo - 1);
        prima.fine = f.probabile(0.3) ? " " : "";
        QString resto = (f.probabile(0.3) ? "   " : "") + r.campi[dopo];
        for (qsizetype c = dopo + 1; c < r.campi.size(); ++c) resto += " " + r.campi[c];
        fisiche = {prima.testo(), resto + r.fine};
        m.guasto = "continua alla riga dopo";
      }
    }
    if (fisiche.isEmpty()) fisiche << r.testo();
    m.testo = fisiche.join(" | ");
    righe << fisiche;
    out.movimenti.push_back(std::move(m));
  }
  if (f.probabile(0.3)) righe << "Fine estratto";
  // Line ends: CR LF, LF or CR, line by line; the last one with or without.
  QString testo;
  for (qsizetype i = 0; i < righe.size(); ++i) {
    testo += righe[i];
    // A lone CR before an empty line ended by LF would make one CR LF of the two.
    const bool vuotaDopo = i + 1 < righe.size() && righe[i + 1].isEmpty();
    static constexpr const char* kFini[] = {"\r\n", "\r\n", "\n", "\r"};
    if (i + 1 < righe.size() || f.probabile(0.5)) {
      const QString fine = f.una(kFini);
      testo += vuotaDopo && fine == "\r" ? "\n" : fine;
    }
  }
  out.byte = codifica(testo, std::vector<int>{0, 0, 0, 0, 1, 2, 2, 3}[static_cast<size_t>(f.tra(0, 7))]);
  return out;
}

void verifica(const TracciatoGenerato& g, const imports::Tracciato& t, Verifica& v) {
  const auto viola = [&v](const QString& cosa) {
    ++v.violazioni;
    if (v.esempi.size() < 20) v.esempi << cosa;
  };
  const int fermata = t.errore ? t.errore->riga : std::numeric_limits<int>::max();
  if (t.errore && !t.errore->descrizione.startsWith("riga " + QString::number(fermata) + ": "))
    viola("messaggio senza la sua riga: " + t.errore->descrizione);
  std::vector<const MovimentoGenerato*> elencati;
  bool trovata = !t.errore;
  QDate prima;
  QString primaData;
  for (const MovimentoGenerato& m : g.movimenti) {
    if (m.riga > fermata) break;
    ++v.righe;
    if (m.atteso == Atteso::rifiuto) ++v.guaste;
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
    for (const QString& d : m.date) {
      const QDate giorno = QDate::fromString(d, "dd/MM/yyyy");
      if (!prima.isValid() || giorno < prima) prima = giorno, primaData = d;
    }
    if (m.elencato) elencati.push_back(&m);
    else ++v.lette;  // read, and not listed: its title is to be identified
  }
  if (!trovata) viola("lettura fermata alla riga " + QString::number(fermata) + ", che non è un movimento: " +
                      t.errore->descrizione);
  if (t.movimenti.size() != elencati.size())
    viola(QString("%1 movimenti letti invece di %2").arg(t.movimenti.size()).arg(elencati.size()));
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

}  // namespace generatore
