/*
 * Turns product grid rows into tables held in the shared engine and returns states. Each builder
 * resets its own table before filling it, so a second run replaces the earlier result instead of
 * adding to it. Row 0 stays an empty placeholder and data starts at index 1, which is why the
 * searches start there and the counts are size less one. gruppi copies a finished group table into
 * plain structs, and rigaVarianza reshapes a single row without touching the tables.
 */
#include "returns/AnalisiComposizione.h"

#include <QVariant>

#include "engine/State.h"
#include "platform/text/Text.h"
#include "returns/Composizione.h"
#include "returns/State.h"
#include "shell/Lookups.h"
#include "shell/State.h"

namespace returns {
namespace {

// Zero-based positions in a grid row. A row too short for a column gives an empty text through
// cella.
enum Colonna {
  cCodice = 1, cValuta = 5, cQuote = 7, cValore = 8, cPeso = 16, cCodTipologia = 23, cTipologia = 24,
  cCodCategoria = 25, cCategoria = 26, cValUnit = 27, cCodTipoCli = 29, cAssetClass = 30
};

QString cella(const QStringList& riga, int col) { return col < riga.size() ? riga[col] : QString(); }
double numero(const QStringList& riga, int col) { return numeroCella(cella(riga, col)); }
qint64 intero(const QStringList& riga, int col) { return static_cast<qint64>(text::val(text::trim(cella(riga, col)))); }

}  // namespace

// Finds the code by linear search and adds to its row, or appends a new one. The description is
// taken from the first row that carries the code; later ones are ignored.
void sommaGruppo(std::vector<std::vector<QVariant>>& tabella, qint64 codice, const QString& descrizione, double peso,
                 double valore) {
  if (tabella.empty()) tabella.emplace_back(6);
  for (size_t i = 1; i < tabella.size(); ++i) {
    std::vector<QVariant>& r = tabella[i];
    if (r[2].toLongLong() != codice) continue;
    r[4] = r[4].toDouble() + peso;
    r[5] = r[5].toDouble() + valore;
    return;
  }
  std::vector<QVariant> r(6);
  // Taken before the push, the size equals the index the row will get: with row 0 and two groups
  // present, the third gets ordinal 3.
  r[1] = static_cast<qint64>(tabella.size());
  r[2] = codice;
  r[3] = codice == 0 ? QString("NON DEFINITA") : descrizione;
  r[4] = peso;
  r[5] = valore;
  tabella.push_back(std::move(r));
}

void tabelleCategoriaTipologia(const RigheGriglia& righe) {
  engine::EngineState& s = engine::state();
  s.matrice.assign(1, std::vector<QVariant>(6));
  s.matrice2.assign(1, std::vector<QVariant>(6));
  for (const QStringList& r : righe)
    sommaGruppo(s.matrice, intero(r, cCodCategoria), cella(r, cCategoria), numero(r, cPeso), numero(r, cValore));
  for (const QStringList& r : righe)
    sommaGruppo(s.matrice2, intero(r, cCodTipologia), cella(r, cTipologia), numero(r, cPeso), numero(r, cValore));
  // Counts matrice alone; the rows of matrice2 have to be counted from its own size.
  s.numRigheMatrice = static_cast<int>(s.matrice.size()) - 1;
}

std::vector<Gruppo> gruppi(const std::vector<std::vector<QVariant>>& tabella) {
  std::vector<Gruppo> g;
  for (size_t i = 1; i < tabella.size(); ++i) {
    const std::vector<QVariant>& r = tabella[i];
    // A row of fewer than six cells would be read past its end below.
    if (r.size() < 6) continue;
    g.push_back({r[2].toLongLong(), r[3].toString(), r[4].toDouble(), r[5].toDouble()});
  }
  return g;
}

void tabellaAssetClass(const RigheGriglia& righe) {
  ReturnsState& s = state();
  s.matriceAssetClass.assign(1, std::vector<QVariant>(4));
  for (const QStringList& r : righe) {
    const qint64 codice = intero(r, cCodTipoCli);
    const double valore = numero(r, cValore);
    bool trovato = false;
    for (size_t i = 1; i < s.matriceAssetClass.size() && !trovato; ++i) {
      std::vector<QVariant>& e = s.matriceAssetClass[i];
      if (e[1].toLongLong() != codice) continue;
      e[2] = e[2].toDouble() + valore;
      trovato = true;
    }
    if (!trovato) s.matriceAssetClass.push_back({QVariant(), codice, valore, cella(r, cAssetClass)});
  }
  s.numAssetClass = static_cast<long>(s.matriceAssetClass.size()) - 1;
}

void composizioneDaGriglia(const RigheGriglia& righe) {
  engine::EngineState& s = engine::state();
  s.composizioneAnalisi.assign(righe.size() + 1, std::vector<QVariant>(3));
  for (size_t i = 0; i < righe.size(); ++i) {
    s.composizioneAnalisi[i + 1][1] = intero(righe[i], cCodice);
    s.composizioneAnalisi[i + 1][2] = numero(righe[i], cQuote);
  }
  s.numProdComposizione = static_cast<long>(righe.size());
}

int elencoEsportazione(const RigheGriglia& righe) { return engine::elencoEsportazione(righe, cCodice, cValuta); }

QStringList rigaVarianza(const QStringList& riga) {
  QStringList v;
  // Thirty empty cells come first so the copies can assign by index; 21, 27 and 28 stay empty.
  for (int c = 0; c < 30; ++c) v << QString();
  for (int c = 0; c <= 20; ++c) v[c] = cella(riga, c);
  v[22] = cella(riga, 21);
  for (int c = 23; c <= 26; ++c) v[c] = cella(riga, c);
  double unitario = numero(riga, cValUnit);
  // Must precede the test, which reads the flag from the shared shell state. With the flag at 1, a
  // unit value of 98.5 becomes 0.985.
  shell::tipoProdotto(intero(riga, cCodice));
  if (shell::state().flagRedditoFisso == 1) unitario /= 100;
  v[29] = text::numberToText(unitario);
  return v;
}

}  // namespace returns
