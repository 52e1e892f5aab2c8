/*
 * Builds the tax code of a person from name, sex, birth date and birthplace. calcolaCodiceFiscale
 * looks the place up in the database and hands over to componiCodiceFiscale, which works on its
 * arguments alone, joining the 15 characters and adding the check character.
 */
#include "clients/CodiceFiscale.h"

#include "platform/db/Db.h"
#include "shell/Databases.h"

namespace clients {
namespace {

bool vocale(QChar c) { return QStringLiteral("AEIOU").contains(c); }
bool maiuscola(QChar c) { return c >= 'A' && c <= 'Z'; }
bool cifra(QChar c) { return c >= '0' && c <= '9'; }

// Values of the characters in odd positions, A..Z; the digits 0..9 count as A..J.
constexpr int kDispari[26] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21, 2, 4, 18, 20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23};

}  // namespace

QString letterePersona(const QString& testo, bool nome) {
  QString consonanti, vocali;
  for (QChar c : testo) {
    if (!maiuscola(c)) continue;
    (vocale(c) ? vocali : consonanti) += c;
  }
  // ROBERTO has the consonants R, B, R, T and gives RRT; MARCO has just three and gives MRC by the
  // next rule. Lower-case letters were skipped above, so "Rossi" would give RXX.
  if (nome && consonanti.size() >= 4) return QString(consonanti[0]) + consonanti[2] + consonanti[3];
  if (consonanti.size() >= 3) return consonanti.left(3);
  return (consonanti + vocali + "XXX").left(3);
}

QString carattereControllo(const QString& primi15) {
  int somma = 0;
  for (int i = 0; i < 15 && i < primi15.size(); ++i) {
    const QChar c = primi15[i];
    int indice;
    if (cifra(c)) indice = c.unicode() - '0';
    else if (maiuscola(c)) indice = c.unicode() - 'A';
    else continue;
    // `i` counts from 0, so an even index is an odd position. For RSSMRA80A41H501 the sum is 102,
    // and 102 % 26 = 24 gives Y.
    const bool dispari = (i % 2) == 0;  // position i + 1
    somma += dispari ? kDispari[indice] : (cifra(c) ? c.unicode() - '0' : indice);
  }
  return QString(QChar('A' + somma % 26));
}

// `nascita` must be a valid date: an invalid QDate has month 0, and the month letter is read at
// month() - 1.
QString componiCodiceFiscale(const QString& cognome, const QString& nome, const QString& sesso, const QDate& nascita,
                             const QString& luogo) {
  static const QString lettereMesi = "ABCDEHLMPRST";
  int giorno = nascita.day();
  if (sesso.compare("F", Qt::CaseInsensitive) == 0) giorno += 40;
  const QString codice = letterePersona(cognome, false) + letterePersona(nome, true) +
                         QString::number(nascita.year() % 100).rightJustified(2, '0') +
                         lettereMesi[nascita.month() - 1] + QString::number(giorno).rightJustified(2, '0') +
                         luogo.leftJustified(4, ' ', true);
  // The other parts hold only letters and zero-padded digits, so a blank can come only from
  // `luogo`.
  if (codice.contains(' ')) return codice;
  return codice + carattereControllo(codice);
}

QString calcolaCodiceFiscale(const QString& cognome, const QString& nome, const QString& sesso, const QDate& nascita,
                             const QString& codiceComune) {
  QString luogo;
  // The code is taken as stored, not as typed: a lower-case letter would add nothing to the check
  // sum.
  if (const auto r = db::Connection(shell::cnDbBrixo)
                         .first("SELECT codcomx FROM comuni WHERE codcomx = ? COLLATE NOCASE", {codiceComune}))
    luogo = r->text("codcomx");
  return componiCodiceFiscale(cognome, nome, sesso, nascita, luogo);
}

}  // namespace clients
