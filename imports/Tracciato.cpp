#include "imports/Tracciato.h"

#include <QHash>
#include <cmath>
#include <memory>

#include "engine/Valori.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "schema/Limiti.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"

namespace imports {
namespace {

constexpr Qt::CaseSensitivity kNoCase = Qt::CaseInsensitive;

bool iniziaCon(const QString& trimmed, const char* marcatore) {
  const QString m = QString::fromUtf8(marcatore);
  return text::left(trimmed, static_cast<int>(m.size())).compare(m, kNoCase) == 0;
}

// A failure of the reading, thrown to its loop.
struct Interruzione {
  int numero;
  QString descrizione;
};

bool cifra(QChar c) { return c >= u'0' && c <= u'9'; }

// What a field where a value belongs holds.
enum class Lettura { nessuna, numero, fuoriMisura };

// A number in the shape the statement writes it: an optional sign, the whole part "0" or digits
// without a leading zero, ungrouped or in groups of three after the first "." ("1.234.567"), then
// an optional "," with at least one decimal. A number of that shape too large for a double is
// out of measure.
//   "1.000,00" -> 1000   "-10.050,00" -> -10050   "0" -> 0   "1234,5" -> 1234.5   "+2" -> 2
//   "1,234.56", "1.234.56", "000,00", "05", ",5", "1,", "100,00-", "(100,00)", "1e3" -> none
Lettura numeroTracciato(const QString& campo, double& valore) {
  const qsizetype n = campo.size();
  qsizetype i = 0;
  if (i < n && (campo.at(i) == u'+' || campo.at(i) == u'-')) ++i;
  if (i >= n || !cifra(campo.at(i))) return Lettura::nessuna;
  if (campo.at(i) == u'0') {
    ++i;
  } else {
    qsizetype prime = 0;
    while (i < n && cifra(campo.at(i))) ++i, ++prime;
    if (i < n && campo.at(i) == u'.') {
      if (prime > 3) return Lettura::nessuna;
      while (i < n && campo.at(i) == u'.') {
        ++i;
        for (int k = 0; k < 3; ++k, ++i)
          if (i >= n || !cifra(campo.at(i))) return Lettura::nessuna;
      }
    }
  }
  if (i < n && campo.at(i) == u',') {
    if (++i >= n) return Lettura::nessuna;
    while (i < n && cifra(campo.at(i))) ++i;
  }
  if (i != n) return Lettura::nessuna;
  bool ok = false;
  valore = text::parseNumber(campo, &ok);
  return ok ? Lettura::numero : Lettura::fuoriMisura;
}

// Whether `codice`, the three characters at one end of a field, is a currency code stuck to the
// digit `accanto` beside it ("EUR100,00").
bool valutaAttaccata(QStringView codice, QChar accanto, const std::function<bool(const QString&)>& valuta) {
  for (const QChar c : codice)
    if (!c.isLetter()) return false;
  return cifra(accanto) && valuta && valuta(codice.toString());
}

// Whether a field that is no number has the look of an amount all the same: digits with other
// separators, signs or brackets around them, an exponent, a currency stuck to them. Such a field
// where the values begin is a value written wrong, never a word of the description.
//   "100,00-", "(100,00)", "1,234.56", "1'000,00", "1e3", "EUR100,00", "100,00€", ",50", "1," -> yes
//   "3,5%", "12/2024", "Az1", "BTP2027", "10-12", "-" -> no
bool sembraImporto(const QString& campo, const std::function<bool(const QString&)>& valuta) {
  QStringView s(campo);
  const auto togliSegni = [&s] {
    const QStringView segni(u"()+-");
    while (!s.isEmpty() && segni.contains(s.front())) s = s.mid(1);
    while (!s.isEmpty() && segni.contains(s.back())) s.chop(1);
  };
  togliSegni();
  if (s.startsWith(u'€')) s = s.mid(1);
  else if (s.size() > 3 && valutaAttaccata(s.left(3), s.at(3), valuta)) s = s.mid(3);
  if (s.endsWith(u'€')) s.chop(1);
  else if (s.size() > 3 && valutaAttaccata(s.right(3), s.at(s.size() - 4), valuta)) s.chop(3);
  togliSegni();
  bool cifre = false, esponente = false;
  for (qsizetype i = 0; i < s.size(); ++i) {
    const QChar c = s.at(i);
    if (cifra(c)) {
      cifre = true;
    } else if (c == u'e' || c == u'E') {
      if (esponente || i == 0 || !cifra(s.at(i - 1)) || i + 1 == s.size()) return false;
      esponente = true;
      if (s.at(i + 1) == u'+' || s.at(i + 1) == u'-') ++i;
    } else if (c != u'.' && c != u',' && c != u'\'' && c != u'\u2019') {
      return false;
    }
  }
  return cifre;
}

// A value or something meant as one.
bool sembraValore(const QString& campo, const std::function<bool(const QString&)>& valuta) {
  double v = 0;
  return numeroTracciato(campo, v) != Lettura::nessuna || sembraImporto(campo, valuta);
}

// An amount written with a blank between its thousands ("1 000,00", "12 345,67"): a whole number
// of one to three digits, then a field of groups of three with decimals.
bool spezzato(const QString& primo, const QString& secondo) {
  if (primo.isEmpty() || primo.size() > 3 || primo.at(0) == u'0') return false;
  for (const QChar c : primo)
    if (!cifra(c)) return false;
  qsizetype i = 0;
  do {
    if (i > 0 && secondo.at(i++) != u'.') return false;
    for (int k = 0; k < 3; ++k, ++i)
      if (i >= secondo.size() || !cifra(secondo.at(i))) return false;
  } while (i < secondo.size() && secondo.at(i) != u',');
  return i + 1 < secondo.size();  // the decimals follow; numeroTracciato checks them
}

// Digits only: a number of the description ("2027") when the line has more values than places.
bool soloCifre(const QString& campo) {
  if (campo.isEmpty()) return false;
  for (const QChar c : campo)
    if (!cifra(c)) return false;
  return true;
}

// Three groups of digits joined by "/", "-" or ".", as a date is written in one shape or
// another: day, month and year of one or two, one or two, and two or four digits, or the year
// of four first ("1/3/2010", "01-03-2010", "01.03.10", "2010-03-01").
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

// A value as a message quotes it: a very long one cut.
QString citato(const QString& campo) {
  return "\"" + (campo.size() > 40 ? campo.left(30) + QString("…") : campo) + "\"";
}

// The values of a movement line by position, named as the movements grid heads them.
constexpr const char* kNomiValori[7] = {"Imp. Lordo", "Spese",  "Imp. Netto",    "Quote",
                                        "Val.Unit.EUR", "Cambio", "Val.Unit.Orig."};

// Day, month and year of a text shaped dd/mm/yyyy (digits where the shape has them), whether
// or not the day exists.
bool formaData(const QString& testo, int parti[3]) {
  if (testo.size() != 10 || testo.at(2) != u'/' || testo.at(5) != u'/') return false;
  const int inizio[3] = {0, 3, 6}, lunghezza[3] = {2, 2, 4};
  for (int p = 0; p < 3; ++p) {
    parti[p] = 0;
    for (int i = inizio[p]; i < inizio[p] + lunghezza[p]; ++i) {
      const QChar c = testo.at(i);
      if (c < u'0' || c > u'9') return false;
      parti[p] = parti[p] * 10 + (c.unicode() - u'0');
    }
  }
  return true;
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
        t_.errore = ErroreLettura{i.numero, fisica, "riga " + QString::number(fisica) + ": " + i.descrizione};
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
    if (iniziaCon(trimmed, "NDG:") && !t_.intestazione) {
      intestazione(riga, fisica);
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
      return;
    }
    if (!dataTracciato(inizio).isValid()) throw Interruzione{13, "la data \"" + inizio + "\" non è valida."};
    movimento(riga, fisica);
  }

  static QString fuoriForma(const QString& data) {
    return "la data " + citato(data) + " non è nella forma gg/mm/aaaa.";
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
  }

  QString prossima(int fisica) {
    if (indice_ >= righe_.size())
      throw Interruzione{62, "il movimento della riga " + QString::number(fisica) +
                         " continua oltre la fine del file."};
    return righe_.at(indice_++);
  }

  // A value whose size the tables refuse (schema::kLimiteValori) refuses the line.
  static double entroIlLimite(int posizione, const QString& campo, double valore) {
    if (std::fabs(valore) >= schema::kLimiteValori)
      throw Interruzione{6, "il valore " + citato(campo) + " di " + QString::fromUtf8(kNomiValori[posizione - 1]) +
                                " è fuori misura: in valore assoluto deve essere minore di " +
                                schema::kLimiteValoriTesto + "."};
    return valore;
  }

  bool valutaValida(const QString& codice) {
    const auto it = valute_.constFind(codice);
    if (it != valute_.cend()) return *it;
    const bool v = ricerche_.valutaValida(codice);
    valute_.insert(codice, v);
    return v;
  }

  // The values from the first one on: seven at most, then the currency. The line's closing "-"
  // or currency may come before the seventh value, the values it does not write are 0. Any
  // other field where a value belongs refuses the line, and so does a value past the seventh.
  void valori(const QStringList& campi, qsizetype primo, MovimentoLetto& m) {
    int posizione = 0;
    for (qsizetype c = primo; c < campi.size(); ++c) {
      const QString& campo = campi.at(c);
      if (++posizione == 8) {
        if (valutaValida(campo)) m.valuta = campo;
        else if (sembraValore(campo, valuta_))
          throw Interruzione{13, "la riga ha più di sette valori: " + citato(campo) +
                                     " dopo Val.Unit.Orig. è di troppo."};
        return;
      }
      const QString nome = QString::fromUtf8(kNomiValori[posizione - 1]);
      if (posizione == 1 && c + 1 < campi.size() && spezzato(campo, campi.at(c + 1)))
        throw Interruzione{13, "il valore " + citato(campo + ' ' + campi.at(c + 1)) + " di " + nome +
                                   " non è un numero."};
      double v = 0;
      const Lettura l = numeroTracciato(campo, v);
      if (l != Lettura::nessuna) {
        const double letto = l == Lettura::numero ? v : HUGE_VAL;  // a number too large for a double
        m.valori[static_cast<size_t>(posizione - 1)] = entroIlLimite(posizione, campo, letto);
        continue;
      }
      if (c == campi.size() - 1 && (text::trim(campo) == "-" || valutaValida(campo))) return;
      if (campo.isEmpty())
        throw Interruzione{13, "manca il valore di " + nome + " (due spazi di seguito nella riga)."};
      throw Interruzione{13, "il valore " + citato(campo) + " di " + nome + " non è un numero."};
    }
  }

  void movimento(QString riga, int fisica) {
    QString chiusura = text::right(riga, 3);
    QString senzaCifre;
    for (const QChar c : chiusura)
      if (c < u'0' || c > u'9') senzaCifre += c;
    if (text::trim(senzaCifre) == "-") chiusura = "EUR";
    if (!valutaValida(chiusura)) {
      riga += ' ' + prossima(fisica);
      if (text::right(riga, 18).compare("Compensi Rettifica", kNoCase) == 0)
        for (int i = 0; i < 3; ++i) riga += ' ' + prossima(fisica);
    }

    MovimentoLetto m;
    m.keyProd = key_;
    m.isin = isin_;
    m.titolo = titolo_;
    m.rigaFile = fisica;
    const QStringList campi = riga.split(' ');
    const FaseDescrizione fase = faseDescrizione(campi, valuta_);
    m.tipo = fase.descrizione;
    for (const QString& campo : fase.date) {
      int parti[3];
      if (!formaData(campo, parti)) throw Interruzione{13, fuoriForma(campo)};
      const QDate d = dataTracciato(campo);
      if (!d.isValid()) throw Interruzione{13, "la data \"" + campo + "\" non è valida."};
      m.data = campo;
      if (!primaData_.isValid() || d < primaData_) {
        primaData_ = d;
        t_.dataPrimoMov = campo;
      }
    }
    if (fase.primoNumero > 0) valori(campi, fase.primoNumero, m);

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
  int rigaPeriodo_ = 2;
  bool periodoLetto_ = false;  // line 2 was the period, not taken by the profile
  QString titolo_, isin_;
  qint64 key_ = 0, chiavePrecedente_ = 0;
  QDate primaData_;
  QHash<QString, bool> valute_;
  const std::function<bool(const QString&)> valuta_;  // valutaValida, for faseDescrizione
};

QString importo(double v) { return text::formatNumber(v, "#,##0.00"); }

}  // namespace

bool escluso(const QString& marca) { return marca.compare(kEscluso, kNoCase) == 0; }

QDate dataTracciato(const QString& testo) {
  int parti[3];
  if (!formaData(testo, parti)) return QDate();
  return QDate(parti[2], parti[1], parti[0]);  // invalid when the day does not exist
}

FaseDescrizione faseDescrizione(const QStringList& campi, const std::function<bool(const QString&)>& valuta) {
  FaseDescrizione f;
  const auto parola = [&f](const QString& campo) { f.descrizione = text::trim(f.descrizione + ' ' + campo); };
  for (qsizetype c = 1; c < campi.size(); ++c) {
    const QString& campo = campi.at(c);
    if ((campo.indexOf('/') == 2 && campo.indexOf('/', 3) > 0) || aspettoData(campo)) {
      f.date << campo;
    } else if (sembraValore(campo, valuta)) {
      f.primoNumero = c;
      break;
    } else if (!campo.isEmpty()) {
      parola(campo);
    }
  }
  if (f.primoNumero < 0) return f;
  // More values than places: numbers of the description before them ("BTP 2027") are words.
  qsizetype fine = campi.size();
  if (!sembraValore(campi.last(), valuta)) --fine;  // the closing code
  const qsizetype troppi = fine - f.primoNumero - 7;
  if (troppi <= 0) return f;
  const qsizetype primo = f.primoNumero + troppi;
  for (qsizetype c = f.primoNumero; c < primo; ++c)
    if (!soloCifre(campi.at(c))) return f;
  if (spezzato(campi.at(primo - 1), campi.at(primo))) return f;
  for (qsizetype c = f.primoNumero; c < primo; ++c) parola(campi.at(c));
  f.primoNumero = primo;
  return f;
}

bool clienteTracciato(const QString& riga, QString& ndg, QString& titolo) {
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
