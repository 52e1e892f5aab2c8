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

bool numero(const QString& campo, double& valore) {
  bool ok = false;
  valore = text::parseNumber(campo, &ok);
  return ok;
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
      : righe_(righe), ricerche_(r), dopo_(dopo) {}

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
    // exist ("31/02/2010") is a movement that cannot be read.
    const QString inizio = text::left(trimmed, 10);
    int parti[3];
    if (!formaData(inizio, parti)) return;
    if (!dataTracciato(inizio).isValid()) throw Interruzione{13, "la data \"" + inizio + "\" non è valida."};
    movimento(riga, fisica);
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
    i.periodoDa = periodoDa_;
    i.periodoA = periodoA_;
    i.da = dataTracciato(periodoDa_);
    i.a = dataTracciato(periodoA_);
    if (!i.da.isValid() || !i.a.isValid())
      throw Interruzione{13, "il periodo \"" + periodoDa_ + "\" - \"" + periodoA_ + "\" della riga " +
                         QString::number(rigaPeriodo_) + " non è una coppia di date valide."};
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
      throw Interruzione{6, "il valore \"" + campo + "\" di " + QString::fromUtf8(kNomiValori[posizione - 1]) +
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
    const FaseDescrizione fase = faseDescrizione(campi);
    m.tipo = fase.descrizione;
    for (const QString& campo : fase.date) {
      const QDate d = dataTracciato(campo);
      if (!d.isValid()) throw Interruzione{13, "la data \"" + campo + "\" non è valida."};
      m.data = campo;
      if (!primaData_.isValid() || d < primaData_) {
        primaData_ = d;
        t_.dataPrimoMov = campo;
      }
    }
    if (fase.primoNumero > 0) {
      m.valori[0] = entroIlLimite(1, campi.at(fase.primoNumero), fase.valore);
      int posizione = 1;
      for (qsizetype c = fase.primoNumero + 1; c < campi.size() && posizione < 8; ++c) {
        const QString& campo = campi.at(c);
        ++posizione;
        if (posizione == 8) {
          if (valutaValida(campo)) m.valuta = campo;
          break;
        }
        double v = 0;
        if (numero(campo, v)) {
          m.valori[static_cast<size_t>(posizione - 1)] = entroIlLimite(posizione, campo, v);
          continue;
        }
        // The line's closing "-" or currency may come before the seventh value: the values it
        // does not write are 0. Any other field where a value belongs refuses the line.
        if (c == campi.size() - 1 && (text::trim(campo) == "-" || valutaValida(campo))) break;
        const QString nome = QString::fromUtf8(kNomiValori[posizione - 1]);
        if (campo.isEmpty())
          throw Interruzione{13, "manca il valore di " + nome + " (due spazi di seguito nella riga)."};
        throw Interruzione{13, "il valore \"" + campo + "\" di " + nome + " non è un numero."};
      }
    }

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
  QString titolo_, isin_;
  qint64 key_ = 0, chiavePrecedente_ = 0;
  QDate primaData_;
  QHash<QString, bool> valute_;
};

QString importo(double v) { return text::formatNumber(v, "#,##0.00"); }

}  // namespace

bool escluso(const QString& marca) { return marca.compare(kEscluso, kNoCase) == 0; }

QDate dataTracciato(const QString& testo) {
  int parti[3];
  if (!formaData(testo, parti)) return QDate();
  return QDate(parti[2], parti[1], parti[0]);  // invalid when the day does not exist
}

FaseDescrizione faseDescrizione(const QStringList& campi) {
  FaseDescrizione f;
  for (qsizetype c = 1; c < campi.size(); ++c) {
    const QString& campo = campi.at(c);
    if (campo.indexOf('/') == 2) {
      f.date << campo;
    } else if (numero(campo, f.valore)) {
      f.primoNumero = c;
      return f;
    } else if (!campo.isEmpty()) {
      f.descrizione = text::trim(f.descrizione + ' ' + campo);
    }
  }
  f.valore = 0;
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
