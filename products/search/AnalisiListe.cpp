/*
 * Turns the fixed-income products of one personal list, or of all of them, into rows of display
 * text, and writes such rows to the table anaListePersonaliTLX for printing. The engine and shell
 * calls leave their results in shared state that the next call may overwrite, so values are copied
 * out in a strict order. The cell positions are the contract between analizzaReddFisso, which
 * fills them, and scriviStampa, which turns some back into numbers; moving a column means changing
 * both.
 */
#include "products/search/AnalisiListe.h"

#include "engine/Obbligazioni.h"
#include "engine/Riferimenti.h"
#include "engine/State.h"
#include "engine/Valori.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "products/search/ListePersonali.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"
#include "shell/State.h"

namespace products {

namespace {

// An unreadable date gives an empty cell; 31/12/2025 becomes "31/12/25".
QString breve(const QString& data) {
  const QDate d = text::parseDate(data);
  return d.isValid() ? d.toString("dd/MM/yy") : QString();
}

QString importo(double v) { return text::formatNumber(v, "#,##0.00"); }

QString numeroPieno(double v) { return text::numberToText(v); }

// Cells that are empty or not numeric count as 0, so a row without bond data can still be written
// to numeric fields.
double numero(const QString& cella) {
  bool ok = false;
  const double v = text::parseNumber(cella, &ok);
  return ok ? v : 0;
}

}  // namespace

// Percentage change with 5 decimals: 99 against 96 gives 3.125. A zero on either side yields 0,
// which avoids the division by zero and a false -100 when the current price is absent.
double variazionePrezzo(double prezzo, double precedente) {
  if (prezzo == 0 || precedente == 0) return 0;
  return text::roundHalfEven((prezzo - precedente) * 100 / precedente, 5);
}

std::vector<RigaAnalisi> analizzaReddFisso(std::optional<qint64> lista, const QDate& riferimento, int settimane,
                                           const std::function<void(int)>& progresso) {
  std::vector<qint64> chiavi;
  if (lista)
    for (const ElementoLista& e : elementi(*lista)) chiavi.push_back(e.key);
  else
    chiavi = prodottiDiTutteLeListe();
  // Bonds maturing before this day are left out. With a reference of 1 March the limit is 11
  // March: a maturity on the 10th is dropped, one on the 11th stays, and so does a product whose
  // maturity cannot be read.
  const QDate limite = riferimento.addDays(10);
  const QString r = text::toDisplay(riferimento);
  // Four weeks means 28 days back: from 29 March to 1 March.
  const QString precedente = text::toDisplay(riferimento.addDays(-7 * static_cast<qint64>(settimane)));
  engine::EngineState& s = engine::state();
  std::vector<RigaAnalisi> out;
  for (qint64 k : chiavi) {
    // Called for its effect on flagRedditoFisso, which the next line tests; the return value is
    // not used.
    shell::tipoProdotto(k);
    if (shell::state().flagRedditoFisso == 1) {
      const bool ok = engine::datiObbligazione(k, r, 0);
      // A copy, so the engine calls further down cannot change the figures while the row is being
      // filled.
      const engine::CalcoloObbligazione c = s.CalcoloObbligazione;
      const QDate scadenza = text::parseDate(c.dataScadenza);
      if (!(scadenza.isValid() && scadenza < limite)) {
        RigaAnalisi riga;
        auto& x = riga.celle;
        // Taken from the rows already kept, so products left out make no gaps in the numbering.
        x[0] = QString::number(out.size() + 1);
        x[1] = QString::number(k);
        x[2] = shell::descrTipologiaProdotto(k);
        x[3] = shell::descrProdotto(k);
        x[4] = shell::isinProdotto(k);
        x[5] = shell::valutaProdotto(k);
        // Without bond data the row is still listed, with its identifying cells only and conDati
        // not set here.
        if (ok) {
          // Price and date must be saved before valoreProdottoAllaData runs, because it leaves the
          // earlier price in these same two fields. Read afterwards, both prices would be equal
          // and the variation 0.
          const double prezzo = s.valoreEuro;
          const QString dataPrezzo = s.dataValore;
          x[6] = engine::descrTipoCoupon(QString::number(c.tipoCoupon));
          x[7] = engine::ratingSnP(k);
          x[8] = QString::number(c.numCedole);
          x[9] = numeroPieno(c.cedola);
          x[10] = importo(c.tresLordo);
          x[11] = importo(c.tresNetto);
          x[12] = breve(dataPrezzo);
          x[13] = importo(prezzo);
          x[14] = importo(c.corsoTelQuelLordo);
          x[15] = importo(c.corsoTelQuelNetto);
          engine::valoreProdottoAllaData(k, precedente, "");
          const double v = variazionePrezzo(prezzo, s.valoreEuro);
          x[17] = breve(s.dataValore);
          x[16] = importo(v);
          // No change counts as green.
          riga.coloreVariazione = v >= 0 ? kVerdeScuro : kRosso;
          x[18] = importo(c.trImm);
          x[19] = importo(c.trIst);
          x[20] = importo(c.trNom);
          x[21] = c.durataTesto;
          x[22] = numeroPieno(c.duration);
          x[23] = breve(c.dataEmissione);
          x[24] = breve(c.dataScadenza);
          x[25] = shell::codCategoriaProdotto(k);
          const qint64 classe = engine::tipoClienteProdotto(k);
          x[26] = QString::number(classe);
          x[27] = engine::descrTipologiaUtente(classe);
          x[28] = text::formatNumber(static_cast<double>(engine::lottoMinimo(k)), "#,##0");
          riga.conDati = true;
        }
        out.push_back(std::move(riga));
      }
    }
    // Called for each key, skipped ones included, but with the number of rows kept so far, so the
    // same figure can come several times.
    if (progresso) progresso(static_cast<int>(out.size()));
  }
  return out;
}

QString sottotitoloAnalisi(const QString& lista, const QString& data, const QString& settimane) {
  return "Lista personale: " + lista + " Al: " + data + " - Variazione prod. calcolata su ultime: " + settimane;
}

void scriviStampa(const std::vector<std::array<QString, kColonneAnalisi>>& righe, const Stampa& s) {
  const db::Connection cn(shell::cnRapp2000);
  // Emptying the table and refilling it belong to one transaction, and commit is reached only if
  // no insert has thrown.
  db::Transaction tx(cn);
  cn.exec("DELETE FROM anaListePersonaliTLX");
  int n = 0;
  for (const auto& x : righe) {
    // Rows without a key are passed over before n grows: of three rows with the second blank, the
    // others get 1 and 2.
    if (text::trim(x[1]).isEmpty()) continue;
    ++n;
    // Each record repeats the heading, subtitle and logo path. The maturity stays as the short
    // text of its cell, while amounts go through numero.
    cn.insert("anaListePersonaliTLX", {{"intestazione", s.intestazione},
                                       {"sottotitolo", s.sottotitolo},
                                       {"pathLogo", s.pathLogo},
                                       {"myNumRig", n},
                                       {"myIsin", x[4]},
                                       {"myDenominazione", x[3]},
                                       {"myValuta", x[5]},
                                       {"myTipoCoupon", x[6]},
                                       {"mySnP", x[7]},
                                       {"myTRNom", numero(x[20])},
                                       {"myTRESLordo", numero(x[10])},
                                       {"myTRESNetto", numero(x[11])},
                                       {"myDataScadenza", x[24]},
                                       {"myCorsoSecco", numero(x[13])},
                                       {"myNrCed", text::val(x[8])},
                                       {"myCedCorso", numero(x[9])},
                                       {"myLottoMinimo", numero(x[28])}});
  }
  tx.commit();
}

}  // namespace products
