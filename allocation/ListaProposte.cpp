/*
 * Turns stored proposals and their elements into rows of finished cell texts, and works out the
 * totals and the hand-over of an element. SQL selects by portfolio and proposal date; the row
 * callback then drops what fails the description text or the executed filter, with the execution
 * date looked up through the engine functions. The callback returns true to go on to the next row
 * and false to stop reading. The total and hand-over functions read no table and work on the
 * values passed in.
 */
#include "allocation/ListaProposte.h"

#include <QHash>

#include "engine/Movimenti.h"
#include "engine/State.h"
#include "engine/Valori.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "products/card/Valori.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"

namespace allocation {
namespace {

// The execution date as the lists show it: " " for none.
QString esecuzione(const QString& data) { return text::parseDate(data) == text::noDate() ? QString(" ") : data; }

QString giorno(const QVariant& iso) { return text::toDisplay(text::fromIso(iso.toString())); }

}  // namespace

std::vector<RigaProposta> proposte(const RicercaProposte& r, const Conteggio& conteggio) {
  // The columns are read by position below, so their order here and the row.value indexes must
  // change together. WHERE 1 = 1 lets the conditions that apply be appended with AND, even when
  // there are none.
  QString sql = "SELECT key, codPort, dataProposta, dataAccettazione, liquidita, Descrizione, note, flagFirma "
                "FROM Asset WHERE 1 = 1";
  QVariantList p;
  if (r.codPort > 0) {
    sql += " AND codPort = ?";
    p << r.codPort;
  }
  const QString cerca = text::trim(r.descrizione);
  if (r.perData) {
    sql += " AND dataProposta >= ? AND dataProposta <= ?";
    p << text::toIso(r.da) << text::toIso(r.a);
  }
  sql += " ORDER BY codPort ASC, dataProposta DESC";
  // The limit counts kept proposals, so it cannot be an SQL LIMIT: rows dropped by the executed
  // filter must not use up places. A search by date has no limit.
  const int limite = r.perData ? 0 : r.numero;
  std::vector<RigaProposta> out;
  QHash<qint64, QString> titoli;
  db::Connection(shell::cnDbBrixo).forEach(sql, p, [&](const db::Row& row) {
    const QString descrizione = row.value(5).toString();
    // cerca only tells whether a text was given; the comparison takes the text as typed, outer
    // blanks included.
    if (r.perData && !cerca.isEmpty() && !descrizione.contains(r.descrizione, Qt::CaseInsensitive)) return true;
    const qint64 key = row.value(0).toLongLong();
    const QString eseguita = engine::dataPrimoMovimentoTestata(QString::number(key));
    const bool nonEseguita = text::parseDate(eseguita) == text::noDate();
    if ((r.tipo == TipoAsset::Eseguiti && nonEseguita) || (r.tipo == TipoAsset::NonEseguiti && !nonEseguita))
      return true;
    const qint64 codPort = row.value(1).toLongLong();
    // Titles are looked up once per portfolio and reused for its other proposals.
    if (!titoli.contains(codPort)) titoli.insert(codPort, shell::titoloPortafoglio(codPort));
    const QString nota = text::trim(row.value(6).toString());
    RigaProposta rp;
    // The number is taken before the push, so kept rows count 1, 2, 3 without gaps whatever was
    // skipped.
    rp.celle = {QString::number(out.size() + 1),
                QString::number(key),
                giorno(row.value(2)),
                descrizione,
                nota.isEmpty() ? QString() : QString("*"),
                QString::number(codPort),
                titoli.value(codPort),
                giorno(row.value(3)),
                esecuzione(eseguita),
                text::formatMoney(row.value(4).toDouble()),
                nota,
                QString::number(row.value(7).toInt())};
    out.push_back(std::move(rp));
    if (conteggio) conteggio(static_cast<int>(out.size()));
    // With a limit of 30 the thirtieth kept row returns false and ends the read.
    return limite <= 0 || static_cast<int>(out.size()) < limite;
  });
  return out;
}

std::vector<RigaElemento> elementi(qint64 keyTestata, const Conteggio& conteggio) {
  std::vector<RigaElemento> out;
  db::Connection(shell::cnDbBrixo)
      .forEach("SELECT key, nProg, codPort, codProd, quote, importo, note, flagAcqVend FROM AssetElementi "
               "WHERE keyTestata = ? ORDER BY nProg ASC",
               {keyTestata}, [&](const db::Row& row) {
                 const qint64 key = row.value(0).toLongLong();
                 const qint64 prod = row.value(3).toLongLong();
                 const double quote = row.value(4).toDouble(), importo = row.value(5).toDouble();
                 const QString nota = row.value(6).toString();
                 RigaElemento e;
                 // The note mark ignores blanks, but the note cell keeps the stored text. A cell
                 // left out here would shift the ones after it without a compile error, since
                 // std::array fills up its end with empty strings.
                 e.celle = {QString::number(out.size() + 1),
                            QString::number(row.value(1).toLongLong()),
                            QString::number(row.value(2).toLongLong()),
                            QString::number(prod),
                            shell::descrGestoreProdotto(prod),
                            shell::descrProdotto(prod),
                            shell::isinProdotto(prod),
                            text::trim(nota).isEmpty() ? QString() : QString("*"),
                            text::formatUnits(quote),
                            text::formatMoney(importo),
                            QString(),
                            esecuzione(engine::dataPrimoMovimentoElemento(QString::number(key))),
                            shell::descrCategoriaProdotto(prod),
                            nota,
                            QString::number(row.value(7).toInt()),
                            shell::codCategoriaProdotto(prod),
                            shell::codTipologiaProdotto(prod),
                            shell::descrTipologiaProdotto(prod),
                            QString::number(key)};
                 e.colori[8] = returns::segno(quote);
                 e.colori[9] = returns::segno(importo);
                 out.push_back(std::move(e));
                 if (conteggio) conteggio(static_cast<int>(out.size()));
                 return true;
               });
  return out;
}

TotaliElementi totaliElementi(const std::vector<double>& importi) {
  TotaliElementi t;
  for (double a : importi) {
    if (a > 0) t.acquisti += a;
    else if (a < 0) t.vendite += a;
  }
  // Sales are held as a negative sum, so amounts 500 and -800 give 800 - 500 = 300.
  t.liquidita = -t.vendite - t.acquisti;
  return t;
}

double volatilitaElemento(qint64 codProd, const QDate& dataProposta) {
  return products::volatilitaAllaData(codProd, dataProposta);
}

Consegna consegna(qint64 codProd, int flagAcqVend, double quote, double importo, const QString& dataEsecuzione) {
  Consegna c;
  if (codProd == engine::codProdPCT && importo < 0) {
    c.rifiutata = true;
    c.messaggio = QString::fromUtf8(
        "Non è possibile inserire il rimborso di un PcT perché già inserito in fase di acquisto!");
    return c;
  }
  // The blank that esecuzione gives for no date is trimmed away here, so an element without an
  // execution date is not refused.
  if (!text::trim(dataEsecuzione).isEmpty()) {
    c.rifiutata = true;
    c.messaggio = QString::fromUtf8("Elemento già eseguito!");
    return c;
  }
  // For 10 units and 500 euro, mode 0 passes 0 and 500, mode 1 passes 10 and 0, and another mode
  // passes both.
  c.quote = flagAcqVend == 0 ? 0 : quote;
  c.importo = flagAcqVend == 1 ? 0 : importo;
  return c;
}

}  // namespace allocation
