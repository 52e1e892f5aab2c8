/*
 * Turns what the client cards hold into rows of `nomi` and back, searches names and deletes them.
 * The two writers build and check the column values with colonneNome before they open a
 * transaction, so a refused value never starts one. The list searches share one SELECT whose
 * columns become RigaNome by position, while the duplicate checks go through simile. Queries run
 * on a fresh cn(), except that nuovoCodiceNome takes the caller's connection to read inside its
 * transaction. Ask ostacoloCancellazione before cancellaNome, which itself checks only that the
 * row exists.
 */
#include "clients/Nomi.h"

#include "clients/DatiAggiuntivi.h"
#include "platform/grid/Elenco.h"
#include "platform/text/Text.h"
#include "schema/Schema.h"
#include "shell/Databases.h"
#include "shell/Intestazione.h"
#include "shell/Lookups.h"

namespace clients {
namespace {

db::Connection cn() { return db::Connection(shell::cnDbBrixo); }

// The columns a name list shows, with the profession's description, read by position.
const char* const kSelezioneRighe =
    "SELECT n.cnom, n.cog, n.nom, n.dana, n.tel, n.cellulare, n.email, n.TipoClass, p.prof AS descrProf "
    "FROM nomi n LEFT JOIN professioni p ON p.codpro = n.prof ";
// Positions in kSelezioneRighe, in the same order: a column added or moved there must be added or
// moved here, or rigaNome puts values in the wrong members without any error.
enum { kCnom, kCog, kNom, kDana, kTel, kCellulare, kEmail, kTipoClass, kDescrProf };

// A row of kSelezioneRighe, its values by position; the professions' descriptions, which repeat
// from row to row, made once each for the read.
RigaNome rigaNome(const db::RowView& v, db::SharedTexts& professioni) {
  RigaNome out;
  out.cnom = v.integer(kCnom);
  const QString cognome = text::trim(v.text(kCog)), nome = v.text(kNom);
  out.nominativo.reserve(cognome.size() + 1 + nome.size());
  out.nominativo += cognome;
  out.nominativo += QLatin1Char(' ');
  out.nominativo += nome;
  out.dataNascita = v.isNull(kDana) ? QString() : text::displayFromIso(v.text(kDana));
  out.professione = text::trim(professioni(v, kDescrProf));
  // The LEFT JOIN gives Null when no profession has the name's code, which an empty text in
  // `professione` could not tell apart from an empty description.
  out.professioneTrovata = !v.isNull(kDescrProf);
  out.tel = v.text(kTel);
  out.cellulare = v.text(kCellulare);
  out.email = v.text(kEmail);
  out.tipoClass = v.text(kTipoClass);
  return out;
}

// The shared profession texts live for this one read, so a description changed in the table shows
// at the next search. Returning true from the callback asks for the next row.
std::vector<RigaNome> righe(const QString& sql, const QVariantList& params) {
  std::vector<RigaNome> out;
  db::SharedTexts professioni;
  cn().forEachView(sql, params, [&](const db::RowView& v) {
    out.push_back(rigaNome(v, professioni));
    return true;
  });
  return out;
}

std::optional<NomeSimile> simile(const QString& sql, const QVariantList& params) {
  auto r = cn().first(sql, params);
  if (!r) return std::nullopt;
  return NomeSimile{r->integer("cnom"), r->text("cog"), r->text("nom")};
}

// Names without a tax code are stored with an empty text, so searching for "" would report the
// first of them as a duplicate. With "9999" in its place, an empty VAT number matches only a row
// that really holds 9999.
QString o9999(const QString& s) { return s.isEmpty() || s == " " ? QString("9999") : s; }

bool soloAscii(const QString& s) {
  for (QChar c : s)
    if (c.unicode() > 127) return false;
  return true;
}

}  // namespace

// The map leaves out cnom and indalt on purpose: inserisciNome adds the code itself, and
// riscriviNome must leave both as stored. Texts are trimmed except the first name, which is kept
// as typed.
QVariantMap colonneNome(const DatiScheda& d) {
  QVariantMap v;
  if (d.ditta) {
    v["cog"] = text::trim(d.Ditta);
    v["nom"] = " ";
    v["nodi"] = "D";
  } else {
    v["nodi"] = "N";
    v["nom"] = d.nome.isEmpty() ? QString(" ") : d.nome;
    v["cog"] = text::trim(d.Cogno);
  }
  // A name is stored with its surname or its company name, never blanks alone.
  if (v["cog"].toString().isEmpty()) db::refuse("Manca nome o Ditta");
  v["prof"] = shell::codiceProfessione(d.profe).toInt();
  v["dana"] = d.chkDataNascita ? QVariant(d.dtpDataNascita) : QVariant();
  v["indi"] = text::trim(d.indi);
  v["citta"] = text::trim(d.citta);
  v["luna"] = text::trim(d.luona);
  v["codcomu"] = text::trim(d.codcit);
  const QString codnas = text::trim(d.codnas);
  v["codnas"] = codnas.isEmpty() ? QString(" ") : codnas;
  v["sesso"] = text::trim(d.Sesso);
  v["prov"] = text::trim(d.prov);
  v["cap"] = text::trim(d.cap);
  v["tel"] = text::trim(d.tele);
  v["fax"] = text::trim(d.fax);
  v["cellulare"] = text::trim(d.cellula);
  v["email"] = text::trim(d.email);
  v["attiv"] = shell::codiceAttPer(d.Acti).toInt();
  v["codfis"] = text::trim(d.fisc);
  v["iva"] = text::trim(d.piva);
  v["TipoClass"] = static_cast<qint16>(d.cbClassificazione);
  // Checked last, on the values as they will be stored: blanks around a trimmed text do not count
  // towards its length, while those in `nom` do.
  schema::checkValues(schema::DbFile::Main, "nomi", v);
  return v;
}

// The reserved code is stepped over once: 99998 gives 100000, and as 100000 is then the highest,
// the next name takes 100001.
qint64 codiceSuccessivo(qint64 massimo) {
  const qint64 codice = massimo + 1;
  return codice == kCodiceRiservato ? codice + 1 : codice;
}

// Leaving the reserved row out of the maximum matters: with it, the first ordinary name would get
// 100000. In a table without ordinary names max() is Null, which reads as 0 and gives code 1. The
// caller must insert in the same transaction, or two names could be given one code.
qint64 nuovoCodiceNome(const db::Connection& db) {
  return codiceSuccessivo(db.scalar("SELECT max(cnom) FROM nomi WHERE cnom <> ?", {kCodiceRiservato}).toLongLong());
}

std::optional<NomeSimile> stessoCodiceFiscale(const QString& fisc, const QString& piva) {
  return simile("SELECT cnom, cog, nom FROM nomi WHERE codfis = ? OR iva = ? ORDER BY cnom LIMIT 1",
                {o9999(fisc), o9999(piva)});
}

// A company is compared by `cog` alone, so a person whose surname equals the company name is found
// too. For a person both sides are trimmed: a stored " Mario " matches a typed "mario", and an
// empty first name matches the single blank stored for it.
std::optional<NomeSimile> stessoNominativo(const DatiScheda& d) {
  if (d.ditta)
    return simile("SELECT cnom, cog, nom FROM nomi WHERE trim(cog) = ? COLLATE NOCASE ORDER BY cnom LIMIT 1",
                  {text::trim(d.Ditta)});
  return simile("SELECT cnom, cog, nom FROM nomi WHERE trim(cog) = ? COLLATE NOCASE AND trim(nom) = ? COLLATE NOCASE "
                "ORDER BY cnom LIMIT 1",
                {text::trim(d.Cogno), text::trim(d.nome)});
}

std::optional<NomeCaricato> leggiNome(qint64 cnom) {
  // The LEFT JOINs let a name load even when its profession or activity has no row. `n.*` already
  // has a column `prof`, the code, hence the alias for the description; `profTrovata` tests the
  // code, so a profession with an empty description still counts as found.
  auto r = cn().first(
      "SELECT n.*, p.prof AS descrProf, p.codpro AS profTrovata, a.descr AS descrAtt FROM nomi n "
      "LEFT JOIN professioni p ON p.codpro = n.prof LEFT JOIN Attper a ON a.cod = n.attiv WHERE n.cnom = ?",
      {cnom});
  if (!r) return std::nullopt;
  NomeCaricato n;
  n.cnom = r->integer("cnom");
  n.ditta = r->text("nodi") != "N";
  if (n.ditta) {
    // Cog "Alfa Srl" with nom " " shows as "Alfa Srl" and two blanks, which colonneNome trims when
    // the card is saved. A company stored as "Alfa" and "Srl" would be saved back with both words
    // in `cog`.
    n.Ditta = r->text("cog") + " " + r->text("nom");
  } else {
    n.nome = r->isNull("nom") ? QString(" ") : r->text("nom");
    n.Cogno = r->text("cog");
  }
  n.professioneTrovata = !r->isNull("profTrovata");
  n.profe = r->text("descrProf");
  if (!r->isNull("dana")) n.dana = text::fromIso(r->text("dana"));
  n.indi = r->text("indi");
  n.prov = r->text("prov");
  // A stored "0" stands for no place of birth, so the box stays empty.
  n.luona = r->text("luna") == "0" ? QString() : r->text("luna");
  n.Sesso = r->isNull("sesso") ? QString("M") : r->text("sesso");
  n.citta = r->text("citta");
  n.codcit = r->text("codcomu");
  n.codnas = r->text("codnas");
  n.cap = r->text("cap");
  n.tele = r->text("tel");
  n.fax = r->text("fax");
  if (!r->text("indalt").isEmpty()) n.indalt = r->text("indalt");
  n.Acti = r->text("descrAtt");
  n.fisc = r->text("codfis");
  n.piva = r->text("iva");
  n.cellula = r->text("cellulare");
  n.email = r->text("email");
  if (!r->isNull("TipoClass")) n.tipoClass = static_cast<qint16>(r->integer("TipoClass"));
  return n;
}

bool esistonoProfessioni() { return cn().first("SELECT 1 FROM professioni LIMIT 1").has_value(); }

// Both checks throw before the transaction opens. The row of `nomi` goes in before the additional
// data, because aggiungiDatiNuovoNome may then set `indalt` on that row. An exception before the
// commit leaves neither stored.
qint64 inserisciNome(const DatiScheda& d, const DatiAggiuntivi& agg) {
  QVariantMap v = colonneNome(d);
  controllaDatiAggiuntivi(agg);
  db::Connection db = cn();
  db::Transaction tx(db);
  const qint64 codice = nuovoCodiceNome(db);
  v["cnom"] = codice;
  db.insert("nomi", v);
  aggiungiDatiNuovoNome(db, codice, agg);
  tx.commit();
  return codice;
}

bool riscriviNome(qint64 cnom, const DatiScheda& d) {
  const QVariantMap v = colonneNome(d);
  db::Connection db = cn();
  db::Transaction tx(db);
  // The row is looked for inside the transaction, so it cannot vanish between this test and the
  // update; leaving here without a commit writes nothing.
  if (!db.first("SELECT cnom FROM nomi WHERE cnom = ?", {cnom})) return false;
  db.update("nomi", v, "cnom = ?", {cnom});
  tx.commit();
  return true;
}

std::optional<RigaNome> cercaPerCodice(qint64 cnom) {
  std::vector<RigaNome> r = righe(QString(kSelezioneRighe) + "WHERE n.cnom = ?", {cnom});
  if (r.empty()) return std::nullopt;
  return std::move(r.front());
}

// The length passed to substr is that of the typed text: "ros" compares three characters and finds
// "Rossi". An empty text compares zero characters and so lists every name whose surname is not
// Null.
std::vector<RigaNome> cercaPerIniziale(const QString& iniziale) {
  // The first n characters of the surname compared with the text as a value: "_" or "%"
  // typed in the box are characters like any other.
  return righe(QString(kSelezioneRighe) + "WHERE substr(n.cog, 1, ?) = ? COLLATE NOCASE",
               {static_cast<int>(iniziale.size()), iniziale});
}

namespace {
// Without ifnull a Null first name would make the whole joined text Null and the name would lose
// its place by surname. The code settles equal names, so the order is the same at each read.
const char* const kOrdineNominativo =
    "ORDER BY trim(ifnull(n.cog, '')) || ' ' || trim(ifnull(n.nom, '')) COLLATE NOCASE, n.cnom";
}  // namespace

std::vector<RigaNome> cercaPerStringa(const QString& testo) {
  const QString ordine = kOrdineNominativo;
  // The database folds only the letters A-Z: with such a text it picks the rows itself; the
  // match is then confirmed on every row, which also folds any other letter.
  const bool filtro = soloAscii(testo);
  // Surname and first name are joined with nothing between them: "Rossi" and "Mario" are searched
  // as "RossiMario", so "sim" finds the name.
  const QString dove = filtro ? "WHERE n.cnom <> ? AND instr(upper(ifnull(n.cog, '') || ifnull(n.nom, '')), upper(?)) > 0 "
                              : "WHERE n.cnom <> ? ";
  QVariantList params{kCodiceRiservato};
  // The text is bound only when the filter is in the query, since the other form has a single
  // placeholder.
  if (filtro) params << testo;
  std::vector<RigaNome> out;
  db::SharedTexts professioni;
  cn().forEachView(QString(kSelezioneRighe) + dove + ordine, params, [&](const db::RowView& v) {
    // For a text such as "niccolò" the query returns every name but the reserved one, and this
    // test alone selects: it matches "NICCOLÒ", which upper() in the database would not.
    if ((v.text(kCog) + v.text(kNom)).contains(testo, Qt::CaseInsensitive)) out.push_back(rigaNome(v, professioni));
    return true;
  });
  return out;
}

int contaNomi() { return cn().scalar("SELECT count(*) FROM nomi").toInt(); }

std::vector<RigaNome> tuttiINomi() {
  // Only a joined text of no characters at all is left out: a row with an empty surname and the
  // usual single blank as first name is still listed.
  std::vector<RigaNome> out =
      righe(QString(kSelezioneRighe) + "WHERE ifnull(n.cog, '') || ifnull(n.nom, '') <> '' " + kOrdineNominativo, {});
  for (RigaNome& r : out) r.tipoClass.clear();
  return out;
}

// The rows are taken by value because their texts are moved out; a caller that still needs its
// list must pass a copy.
std::vector<QStringList> testiNomi(std::vector<RigaNome> righe, bool conClasse) {
  std::vector<QStringList> out;
  out.reserve(righe.size());
  for (size_t i = 0; i < righe.size(); ++i) {
    RigaNome& r = righe[i];
    // All nine texts exist from the start, so the last stays empty when the classification is not
    // wanted. The reference and the pointer hold only until the next row is appended.
    QStringList& c = out.emplace_back(9);  // written in place, the rows' texts moved in
    QString* t = c.data();
    t[0] = grid::testoNumero(static_cast<int>(i) + 1);
    t[1] = QString::number(r.cnom);
    t[2] = std::move(r.nominativo);
    t[3] = std::move(r.dataNascita);
    t[4] = std::move(r.professione);
    t[5] = std::move(r.tel);
    t[6] = std::move(r.cellulare);
    t[7] = std::move(r.email);
    if (conClasse) t[8] = std::move(r.tipoClass);
  }
  return out;
}

bool haPortafogli(qint64 cnom) {
  return cn().first("SELECT 1 FROM portNom WHERE cnom = ? LIMIT 1", {cnom}).has_value();
}

QStringList professioniPerTipo(const QString& dino) {
  QStringList out;
  for (const db::Row& r : cn().query("SELECT prof FROM professioni WHERE dino = ? ORDER BY seque", {dino}))
    out << r.text("prof");
  return out;
}

QStringList descrizioniAttivita() {
  QStringList out;
  for (const db::Row& r : cn().query("SELECT descr FROM Attper ORDER BY seque")) out << r.text("descr");
  return out;
}

std::vector<Classificazione> classificazioni() {
  std::vector<Classificazione> out;
  for (const db::Row& r : cn().query("SELECT key, descr FROM TipiClassificazione ORDER BY key"))
    out.push_back({static_cast<int>(r.integer("key")), r.text("descr")});
  return out;
}

bool esistonoNomi() { return cn().first("SELECT 1 FROM nomi WHERE cnom <> ? LIMIT 1", {kCodiceRiservato}).has_value(); }

// The order decides the answer: links are reported before anything else, and a missing row only
// when neither a link nor an advisor refers to the code.
OstacoloCancellazione ostacoloCancellazione(qint64 cnom) {
  if (shell::collegamentiNome(cnom)) return OstacoloCancellazione::Collegato;
  if (cn().first("SELECT cod FROM Consulenti WHERE aggnom = ? LIMIT 1", {cnom})) return OstacoloCancellazione::Consulente;
  if (!cn().first("SELECT cnom FROM nomi WHERE cnom = ?", {cnom})) return OstacoloCancellazione::NonEsiste;
  return OstacoloCancellazione::Nessuno;
}

bool cancellaNome(qint64 cnom) {
  db::Connection db = cn();
  db::Transaction tx(db);
  // No row deleted means the name was already gone: the function leaves before touching its notes
  // and lines.
  if (db.exec("DELETE FROM nomi WHERE cnom = ?", {cnom}) == 0) return false;
  // Only the three kinds of note belonging to the additional data are removed; a row of another
  // `tiponota` stays. The address and notes lines go whatever their kind.
  db.exec("DELETE FROM nomiagg WHERE codnom = ? AND tiponota IN ('A', 'P', 'N')", {cnom});
  db.exec("DELETE FROM nomiindr WHERE codnom = ?", {cnom});
  tx.commit();
  return true;
}

}  // namespace clients
