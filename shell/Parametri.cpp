/*
 * Moves the print lines between the `Parametri` row and their copy in the shared state.
 * leggiParametriStampa fills the copy, righeStampa hands it out without touching the database, and
 * salvaRigheStampa updates row and copy together.
 */
#include "shell/Parametri.h"

#include <QDir>

#include "platform/db/Db.h"
#include "shell/Cartelle.h"
#include "shell/Databases.h"
#include "shell/State.h"

namespace shell {
namespace {

// One index means the same line here, in copie and in RigheStampa, so the three orders must change
// together: index 7 is PiedeRiga1 in each.
constexpr std::array<const char*, 9> kColonne = {"intestaRiga1",   "intestaRiga2",   "intestaRiga3",
                                                  "datiConsuRiga1", "datiConsuRiga2", "datiConsuRiga3",
                                                  "datiConsuRiga4", "PiedeRiga1",     "PiedeRiga2"};

std::array<QString*, 9> copie(ShellState& s) {
  return {&s.stampaIntestaRiga1,   &s.stampaIntestaRiga2,   &s.stampaIntestaRiga3,
          &s.stampaDatiConsuRiga1, &s.stampaDatiConsuRiga2, &s.stampaDatiConsuRiga3,
          &s.stampaDatiConsuRiga4, &s.stampaPiedeRiga1,     &s.stampaPiedeRiga2};
}

}  // namespace

void leggiParametriStampa() {
  ShellState& s = state();
  s.contrattiInPDF = 0;
  for (QString* riga : copie(s)) riga->clear();
  s.percorsoLogo.clear();
  auto row = db::Connection(cnDbBrixo).first("SELECT * FROM Parametri WHERE cod = 1");
  if (!row) return;
  s.contrattiInPDF = static_cast<int>(row->integer("flagContrattiPDF"));
  const auto righe = copie(s);
  for (size_t i = 0; i < righe.size(); ++i) *righe[i] = row->text(kColonne[i]);
  s.percorsoLogo = QDir(percorsoCartella(Cartella::Loghi)).filePath("Logo.bmp");
}

RigheStampa righeStampa() {
  RigheStampa out;
  const auto righe = copie(state());
  for (size_t i = 0; i < righe.size(); ++i) out[i] = *righe[i];
  return out;
}

bool salvaRigheStampa(const RigheStampa& righe) {
  db::Connection cn(cnDbBrixo);
  if (!cn.first("SELECT cod FROM Parametri WHERE cod = 1")) return false;
  QStringList sets;
  QVariantList values;
  for (size_t i = 0; i < kColonne.size(); ++i) {
    sets << QString(kColonne[i]) + " = ?";
    // Names and values grow in the same loop, so the nth placeholder receives the nth value.
    values << (righe[i].isNull() ? QString("") : righe[i]);  // an empty box is stored as empty text
  }
  cn.exec("UPDATE Parametri SET " + sets.join(", ") + " WHERE cod = 1", values);
  // Reached only when exec has not thrown, so the copy never runs ahead of the row.
  const auto copia = copie(state());
  for (size_t i = 0; i < copia.size(); ++i) *copia[i] = righe[i];
  return true;
}

}  // namespace shell
