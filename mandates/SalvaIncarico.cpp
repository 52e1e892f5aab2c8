/*
 * Checks what the mandate card holds and then stores it. controlloDati runs the checks one after
 * the other, stops at the first refusal and may change the nominee rows, so the save must be given
 * those same rows afterwards. salvaIncarico shows no message: it converts and checks every value
 * first, then writes the mandate and its client links in a single transaction, and reports
 * problems by exception or through its result.
 */
#include "mandates/SalvaIncarico.h"

#include <QVariantMap>

#include "mandates/Incarichi.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "schema/Schema.h"
#include "shell/Databases.h"

namespace mandates {
namespace {

db::Connection principale() { return db::Connection(shell::cnDbBrixo); }

const char* const kColonneOggetti[8] = {"codOggetto",  "codOggetto2", "codOggetto3", "codOggetto4",
                                        "codOggetto5", "codOggetto6", "codOggetto7", "codOggetto8"};

// Shows the message and returns a default result, in which `accettato` and every request to the
// card are false.
EsitoControllo rifiuto(const QString& messaggio, int stile) {
  ui::msgBox(messaggio, stile);
  return {};
}

QString codiceEsistente(const QString& codice) {
  return "Codice \"" + codice + "\" già esistente in tabella!Memorizzazione non possibile";
}

EsitoControllo controlla(const SchedaIncarico& s, std::vector<RigaNominativo>& righe) {
  EsitoControllo esito;
  if (!s.inserimento && !s.chiave) {
    esito.inserimento =
        ui::msgBox("Incarico da modificare non selezionato \rVuoi passare ad inserimento ?", ui::vbYesNo) == ui::vbYes;
    return esito;
  }
  if (text::trim(s.titolo).isEmpty()) {
    esito.fuocoTitolo = true;
    ui::msgBox("Titolo incarico obbligatorio", ui::vbInformation);
    return esito;
  }
  if (s.dataStato < s.dataApertura)
    return rifiuto("La data di Stato non può essere mai inferiore alla data di apertura!", ui::vbExclamation);
  if (s.oggetti.empty() || s.oggetti.size() > 8) {
    esito.inizioOggetti = true;
    ui::msgBox(s.oggetti.empty() ? "Deve essere selezionato almeno un oggetto incarico!"
                                 : "Possono essere selezionati al max 8 oggetti per incarico!",
               ui::vbCritical);
    return esito;
  }
  // Must come before the counts below: a lone client with qualification "0" becomes "1" here and
  // passes both the qualification check and the invoice holder check. The change is made in the
  // caller's rows, so it can reach the save.
  if (righe.size() == 1 && !righe[0].annullata() && !righe[0].codnome.isEmpty()) {
    righe[0].qualifica = "Cliente intest. fatt.";
    righe[0].codqualifica = "1";
  }
  int nomi = 0, intestatari = 0;
  for (const RigaNominativo& r : righe) {
    if (!text::trim(r.codnome).isEmpty()) ++nomi;
    if (r.annullata()) continue;
    const QString qualifica = text::trim(r.codqualifica);
    if (qualifica == "1") ++intestatari;
    if (qualifica == "0") return rifiuto("Qualifica non indicata per \"" + r.nome + "\"", ui::vbExclamation);
    if (text::trim(r.codfunzione) == "0") return rifiuto("Funzione non indicata per \"" + r.nome + "\"", ui::vbExclamation);
  }
  if (nomi == 0) return rifiuto("Ci deve essere almeno un nome associato!", ui::vbExclamation);
  if (intestatari == 0)
    return rifiuto("Ci deve essere almeno un Cliente intestatario fattura associato!", ui::vbExclamation);
  // A second pass, so that a missing client or invoice holder is reported before any wrong date.
  for (const RigaNominativo& r : righe) {
    if (r.annullata()) continue;
    if (r.dataInizio.isEmpty()) return rifiuto("Data inizio non presente per " + r.nome, ui::vbExclamation);
    if (!text::isDate(r.dataInizio)) return rifiuto("Data inizio errata per " + r.nome, ui::vbExclamation);
  }
  const QString codice = text::trim(s.codice);
  if (text::val(codice) == 0 &&
      ui::msgBox("Nessun codice assegnato all'Incarico\r\nVuoi comunque continuare?", ui::vbYesNo) != ui::vbYes)
    return {};
  // In modify mode the mandate's own key goes along, so keeping its code unchanged is not taken
  // for a duplicate; an insert passes 0.
  if (codiceIncaricoInUso(principale(), codice, s.inserimento ? 0 : s.chiave.value_or(0)))
    return rifiuto(codiceEsistente(codice), ui::vbOKOnly);
  if (s.nessunConsulente)
    return rifiuto("Non è possibile memorizzare un Incarico se non è assegnato il Consulente!", ui::vbExclamation);
  esito.accettato = true;
  return esito;
}

// A date of the list ("" none); a text that is no date throws, as the old engine refused it.
QVariant data(const QString& testo) {
  if (text::trim(testo).isEmpty()) return QDate();  // stored as Null
  if (!text::isDate(testo)) throw db::Error(13, "Tipo non corrispondente");
  return text::parseDate(testo);
}

// An empty text or one such as "12a" throws instead of becoming 0, which would be stored as a key.
qint64 intero(const QString& testo) {
  bool ok = false;
  const qint64 n = text::trim(testo).toLongLong(&ok);
  if (!ok) throw db::Error(13, "Tipo non corrispondente");
  return n;
}

}  // namespace

// Turns exceptions into a message and a refusal, so the card need not catch them; a failure that
// is not a db::Error has no number and shows 0.
EsitoControllo controlloDati(const SchedaIncarico& scheda, std::vector<RigaNominativo>& righe) {
  try {
    return controlla(scheda, righe);
  } catch (const db::Error& e) {
    ui::msgBox(QString::number(e.number()) + " - " + e.description(), ui::vbOKOnly);
  } catch (const std::exception& e) {
    ui::msgBox("0 - " + QString::fromUtf8(e.what()), ui::vbOKOnly);
  }
  return {};
}

Salvataggio salvaIncarico(const SchedaIncarico& s, const std::vector<RigaNominativo>& righe) {
  QVariantMap valori{{"codice", text::trim(s.codice)},
                     {"Titolo", text::trim(s.titolo)},
                     {"noteOggetto", text::trim(s.note)},
                     {"tipoIncarico", s.tipo},
                     {"dataApertura", s.dataApertura},
                     {"codStato", s.stato},
                     {"dataStato", s.dataStato},
                     {"codConsulente", s.consulente},
                     {"incontriAnnoMIN", s.incontriMin},
                     {"incontriAnnoMAX", s.incontriMax}};
  // All eight columns are always written: with three objects, codOggetto4 to codOggetto8 get 0,
  // which on an update also clears objects that were removed.
  for (int i = 0; i < 8; ++i)
    valori.insert(kColonneOggetti[i], i < static_cast<int>(s.oggetti.size()) ? s.oggetti[i] : 0);
  schema::checkValues(schema::DbFile::Main, "Incarichi", valori);
  // The client rows are converted and checked before the transaction opens, so a bad number or
  // date stops the save with nothing written.
  std::vector<QVariantMap> nomi;
  for (const RigaNominativo& r : righe) {
    if (r.codnome.isEmpty()) continue;
    nomi.push_back({{"keyNome", intero(r.codnome)},
                    {"codQualifica", intero(r.codqualifica)},
                    {"keyFunzione", intero(r.codfunzione)},
                    {"dataInizio", data(r.dataInizio)},
                    {"dataFine", data(r.dataFine)}});
    schema::checkValues(schema::DbFile::Main, "IncarichiNomi", nomi.back());
  }

  const db::Connection cn = principale();
  db::Transaction tx(cn);
  Salvataggio esito;
  // Checked again inside the write: another workstation may have stored the code meanwhile.
  const QString codice = text::trim(s.codice);
  if (codiceIncaricoInUso(cn, codice, s.inserimento ? 0 : s.chiave.value_or(0))) db::refuse(codiceEsistente(codice));
  if (s.inserimento) {
    cn.insert("Incarichi", valori);
    // Read before the client links are inserted, because those inserts would change the last id.
    esito.chiave = cn.lastInsertId();
  } else {
    // No row updated means the mandate is gone; returning before the commit leaves nothing stored.
    if (!s.chiave || cn.update("Incarichi", valori, "key = ?", {*s.chiave}) == 0) return {Salvataggio::Scomparso, 0};
    esito.chiave = *s.chiave;
  }
  // Replacing all links spares comparing old and new rows, and clients taken off the card
  // disappear with the delete.
  cn.exec("DELETE FROM IncarichiNomi WHERE keyIncarico = ?", {esito.chiave});
  for (QVariantMap& n : nomi) {
    // The key joins the row only now, since a new mandate has none until its insert.
    n.insert("keyIncarico", esito.chiave);
    cn.insert("IncarichiNomi", n);
  }
  tx.commit();
  return esito;
}

}  // namespace mandates
