#pragma once
// The texts of figures that repeat from row to row of a list (units, amounts), each distinct
// figure written once for the list and its text shared by the rows that show it, with the number
// the text shows (what text::formatMoney(v, shown) gives); past kMassimo distinct figures the
// others are written one by one. A writer that gives only the text shares its texts the same way.
//   text::TestiRipetuti importi(static_cast<text::TestiRipetuti::Scrivi>(&text::formatMoney));
//   double mostrato = 0;
//   importi(1234.567, mostrato);  // "1.234,57", mostrato 1234.57; the next 1234.567 shares it
#include <QHash>
#include <QString>
#include <cstring>

namespace text {

class TestiRipetuti {
 public:
  using Scrivi = QString (*)(double, double&);
  using ScriviTesto = QString (*)(double);
  explicit TestiRipetuti(Scrivi scrivi) : scrivi_(scrivi) {}
  explicit TestiRipetuti(ScriviTesto scrivi) : scriviTesto_(scrivi) {}

  QString operator()(double v) {
    double mostrato = 0;
    return (*this)(v, mostrato);
  }

  QString operator()(double v, double& mostrato) {
    quint64 bit = 0;  // the figure exactly: -0 and 0, or two NaNs, are told apart as their bits
    std::memcpy(&bit, &v, sizeof v);
    const auto it = testi_.constFind(bit);
    if (it != testi_.constEnd()) {
      mostrato = it->mostrato;
      return it->testo;
    }
    Testo t;
    if (scrivi_) {
      t.testo = scrivi_(v, t.mostrato);
    } else {
      t.testo = scriviTesto_(v);
      t.mostrato = v;
    }
    mostrato = t.mostrato;
    if (testi_.size() < kMassimo) testi_.insert(bit, t);
    return t.testo;
  }

 private:
  struct Testo {
    QString testo;
    double mostrato = 0;
  };
  static constexpr qsizetype kMassimo = 1024;
  Scrivi scrivi_ = nullptr;
  ScriviTesto scriviTesto_ = nullptr;
  QHash<quint64, Testo> testi_;
};

}  // namespace text
