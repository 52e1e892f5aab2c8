/*
 * Reads the delivered CSV files of a folder into one Tabelle. The index comes first, because the
 * last official month is found from it and the two presumed months are counted from that one;
 * linking factors and rate periods follow independently. A missing file or a malformed line
 * throws, naming the file, so the caller receives complete tables or none. Numbers shown to the
 * user are also kept as text with a decimal comma.
 */
#include "revaluation/Tabelle.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <map>
#include <stdexcept>

#include "platform/text/Text.h"

namespace revaluation {
namespace {

[[noreturn]] void guasto(const QString& file, int riga) {
  throw std::runtime_error(
      QString("Tabelle di rivalutazione danneggiate: %1, riga %2").arg(file).arg(riga).toStdString());
}

// The lines of a delivered file after its heading, each split on ';' into `campi` fields.
struct Riga {
  // Counted from 1 with the heading included, so the number in an error message is the line seen
  // in an editor.
  int numero;
  QStringList campi;
};
std::vector<Riga> righe(const QString& cartella, const QString& file, int campi) {
  QFile f(QDir(cartella).filePath(file));
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
    throw std::runtime_error(QString("Tabelle di rivalutazione: manca il file %1").arg(file).toStdString());
  std::vector<Riga> out;
  const QStringList linee = QString::fromUtf8(f.readAll()).split('\n');
  for (int i = 1; i < linee.size(); ++i) {
    const QString l = linee[i].trimmed();
    if (l.isEmpty()) continue;
    const QStringList c = l.split(';');
    // Empty fields are kept by the split, so a line ending in ';' still has its last field; the
    // optional rates and estimates depend on this.
    if (c.size() != campi) guasto(file, i + 1);
    out.push_back({i + 1, c});
  }
  return out;
}

int intero(const Riga& r, int i, const QString& file) {
  bool ok = false;
  const int v = r.campi[i].trimmed().toInt(&ok);
  if (!ok) guasto(file, r.numero);
  return v;
}

// A number written with a decimal point, as the files hold them.
double numero(const QString& s, const QString& file, int riga) {
  bool ok = false;
  const double v = s.trimmed().toDouble(&ok);
  if (!ok) guasto(file, riga);
  return v;
}

QString testoItaliano(const QString& s) { return QString(s.trimmed()).replace('.', ','); }

std::vector<PeriodoTasso> periodi(const QString& cartella, const QString& file) {
  std::vector<PeriodoTasso> out;
  for (const Riga& r : righe(cartella, file, 3)) {
    PeriodoTasso p;
    p.da = QDate::fromString(r.campi[0].trimmed(), Qt::ISODate);
    p.a = QDate::fromString(r.campi[1].trimmed(), Qt::ISODate);
    if (!p.da.isValid() || !p.a.isValid()) guasto(file, r.numero);
    // A period without a rate is still listed, with tasso left unset, so that a lookup can tell it
    // from a rate of 0.
    if (!r.campi[2].trimmed().isEmpty()) {
      p.tasso = numero(r.campi[2], file, r.numero);
      p.testoTasso = testoItaliano(r.campi[2]);
    }
    out.push_back(p);
  }
  return out;
}

}  // namespace

QString didascaliaMese(const QString& nomeMese, int anno) {
  return text::padRight(nomeMese, 12) + QString::number(anno) + "   ";
}

Tabelle leggiTabelle(const QString& cartella, const std::array<QString, 13>& nomiMesi) {
  Tabelle t;

  // The index: year;base;month;index, month 13 the yearly average.
  const QString foi = "foi.csv";
  // The map sorts the years whatever the order of the lines. tabellaIndici inherits that order,
  // and the code below relies on back() being the latest year.
  std::map<int, AnnoIndici> anni;
  std::map<int, std::array<QString, 13>> testi;
  for (const Riga& r : righe(cartella, foi, 4)) {
    const int anno = intero(r, 0, foi), base = intero(r, 1, foi), mese = intero(r, 2, foi);
    if (mese < 1 || mese > 13) guasto(foi, r.numero);
    AnnoIndici& a = anni[anno];
    // A year of 0 marks an entry just created by the subscript. After that each line of the year
    // must repeat the same base, since a row holds one base for all its months.
    if (a.anno != 0 && a.base != base) guasto(foi, r.numero);
    a.anno = anno;
    a.base = base;
    a.indice[mese - 1] = numero(r.campi[3], foi, r.numero);
    // The text is taken from the file rather than rewritten from the number, so "101.30" is shown
    // as "101,30" with its final zero.
    testi[anno][mese - 1] = testoItaliano(r.campi[3]);
  }
  if (anni.empty()) guasto(foi, 1);
  for (int anno = anni.begin()->first; anno <= anni.rbegin()->first; ++anno)
    if (!anni.count(anno)) guasto(foi, 1);  // a year missing in the middle
  for (const auto& [anno, a] : anni) t.tabellaIndici.push_back(a);

  // The last official month: the last month with an index.
  MeseIndice& ultimo = t.indiciPresunti[0];
  // Goes back from December of the latest year, leaving out the yearly average in slot 13. The
  // break leaves the inner loop alone; the test on ultimo.mese ends the outer one.
  for (auto it = anni.rbegin(); it != anni.rend() && ultimo.mese == 0; ++it)
    for (int m = 12; m >= 1; --m)
      if (it->second.indice[m - 1] != 0) {
        ultimo.anno = it->first;
        ultimo.mese = m;
        ultimo.indice = it->second.indice[m - 1];
        ultimo.testoIndice = testi[it->first][m - 1];
        break;
      }
  // Must precede the caption, whose subscript would be -1 without a month.
  if (ultimo.mese == 0) guasto(foi, 1);
  ultimo.didascalia = didascaliaMese(nomiMesi[ultimo.mese - 1], ultimo.anno);

  // The two presumed months, with the estimates an office writes into their lines.
  const QString presunti = "indici-presunti.csv";
  const std::vector<Riga> stime = righe(cartella, presunti, 3);
  for (int i = 1; i <= 2; ++i) {
    MeseIndice& p = t.indiciPresunti[i];
    // addMonths carries over the year: after November 2017 come December 2017 and January 2018.
    const QDate d = QDate(ultimo.anno, ultimo.mese, 1).addMonths(i);
    p.anno = d.year();
    p.mese = d.month();
    // Without an estimate a presumed month repeats the last official index. When several lines
    // estimate the same month, the last one wins.
    p.indice = ultimo.indice;
    p.testoIndice = ultimo.testoIndice;
    for (const Riga& r : stime)
      if (intero(r, 0, presunti) == p.anno && intero(r, 1, presunti) == p.mese && !r.campi[2].trimmed().isEmpty()) {
        p.indice = numero(r.campi[2], presunti, r.numero);
        p.testoIndice = testoItaliano(r.campi[2]);
      }
    p.didascalia = didascaliaMese(nomiMesi[p.mese - 1], p.anno);
    // The empty row lets coefficienteRivalutazione find a base for the new year and go on to the
    // presumed index. After December 2017 January adds 2018, and February finds it already there.
    if (p.anno > t.tabellaIndici.back().anno) {
      AnnoIndici nuovo;
      nuovo.anno = p.anno;
      nuovo.base = t.tabellaIndici.back().base;
      t.tabellaIndici.push_back(nuovo);
    }
  }

  const QString raccordi = "coefficienti-raccordo.csv";
  // Each line links one direction only, from the first base to the second; the reverse needs a
  // line of its own.
  for (const Riga& r : righe(cartella, raccordi, 3))
    t.coefficientiRaccordo.push_back(
        {intero(r, 0, raccordi), intero(r, 1, raccordi), numero(r.campi[2], raccordi, r.numero)});

  // Periods keep the order of their file, which decides the match if two of them hold the same
  // date.
  t.tassiLegali = periodi(cartella, "tassi-legali.csv");
  t.tassiBanca = periodi(cartella, "tassi-banca-italia.csv");
  t.tassiBCE = periodi(cartella, "tassi-bce.csv");
  t.primeRate = periodi(cartella, "prime-rate.csv");
  t.rendimentiBOT = periodi(cartella, "rendimenti-bot.csv");
  return t;
}

}  // namespace revaluation
