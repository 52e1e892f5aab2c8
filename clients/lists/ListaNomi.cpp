/*
 * Finds the names for the picker from a typed text. The trimmed length chooses between matching
 * the start of the surname and looking anywhere in the full name; one query form serves both, and
 * each accepted row becomes five texts.
 */
#include "clients/lists/ListaNomi.h"

#include "clients/lists/Comune.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"

namespace clients::lists {

namespace {
const char* const kColonne =
    "SELECT n.cnom, n.cog, n.nom, n.dana, n.prof, p.prof AS descrProf FROM nomi n "
    "LEFT JOIN professioni p ON p.codpro = n.prof ";
// cnom comes last so that namesakes equal in all the rest keep a fixed order.
const char* const kOrdine = " ORDER BY n.cog, n.nom, n.dana, n.prof, n.cnom";
}  // namespace

EsitoListaNomi cercaListaNomi(const QString& testo) {
  EsitoListaNomi esito;
  const QString cercato = text::trim(testo);
  esito.breve = cercato.size() < 3;
  QString dove;
  QVariantList parametri;
  if (esito.breve) {
    dove = "WHERE substr(n.cog, 1, ?) = ? COLLATE NOCASE";
    // The untrimmed text is bound: "ab " counts as short, yet compares three characters.
    parametri << testo.size() << testo;
  } else {
    dove = "WHERE 1 = 1" + db::containsCondition("(coalesce(n.cog, '') || ' ' || coalesce(n.nom, ''))", cercato, parametri);
  }
  db::Connection(shell::cnDbBrixo).forEach(kColonne + dove + kOrdine, parametri, [&](const db::Row& r) {
    // The database condition reads the name untrimmed; this test on the trimmed name decides.
    // Returning true skips the row and reads on.
    if (!esito.breve && !db::containsText(text::trim(r.text("cog") + " " + r.text("nom")), cercato)) return true;
    esito.righe.push_back({QString::number(esito.righe.size() + 1), QString::number(r.integer("cnom")),
                           text::trim(r.text("cog")) + " " + text::trim(r.text("nom")),
                           dataNascita(r),
                           r.isNull("prof") ? QString() : text::trim(r.text("descrProf"))});
    return true;
  });
  return esito;
}

QString messaggioNessunaIniziale(const QString& testo) { return "Non esistono nomi con iniziale ' " + testo + " '"; }

}  // namespace clients::lists
