// The stored proposals: the list with its executed filter and description search, the save in
// one transaction with the signed liquidity and the figures before, the update of a header
// that is gone, the deletion refused for an executed proposal.
#include <gtest/gtest.h>

#include "allocation/Proposte.h"
#include "app/sample/Sample.h"
#include "platform/db/Db.h"
#include "shell/Databases.h"
#include "shell/State.h"
#include "tests/support/Installation.h"

using namespace allocation;

namespace {

QDate d(int y, int m, int g) { return QDate(y, m, g); }

sample::Proposta proposta(int codPort, const QDate& data, const QString& descrizione) {
  sample::Proposta p;
  p.codPort = codPort;
  p.dataProposta = data;
  p.descrizione = descrizione;
  return p;
}

// Fixture on a temporary installation. inst is declared before cn, so it is built first and
// destroyed last. cn itself is built before SetUp opens the databases, so no query may go through
// it until SetUp has run.
struct Proposte : ::testing::Test {
  testsupport::TempInstallation inst;
  db::Connection cn{shell::cnDbBrixo};

  void SetUp() override {
    {
      // Portfolios 7 and 8 are written and this Ufficio is gone before openDatabases runs. Tests
      // that need more rows make their own Ufficio on the same folder.
      sample::Ufficio uff(inst.dataFolder());
      uff.portafoglio({7, "Rossi Mario"});
      uff.portafoglio({8, "Bianchi Anna"});
    }
    inst.openDatabases();
  }
  // A proposal executed by a movement of its element on `esecuzione`.
  qint64 eseguita(sample::Ufficio& uff, int codPort, const QDate& data, const QString& descr, const QDate& esecuzione) {
    // Writes a header, one element of product 101 and a movement of that product carrying the
    // header's key. That link is what makes the proposal count as executed in the list, in the
    // update and in the deletion.
    const qint64 key = uff.proposta(proposta(codPort, data, descr));
    uff.elementoAsset(key, codPort, 101);
    sample::Movimento m = sample::movimento(codPort, 101, esecuzione, 100, 10, 10, 100);
    m.keyTestata = static_cast<int>(key);
    uff.movimento(m);
    return key;
  }
  // The table name is joined into the SQL text because a table cannot be a bound parameter;
  // callers pass literals.
  int conta(const QString& tabella) const { return cn.scalar("SELECT count(*) FROM " + tabella).toInt(); }
};

Elemento elemento(qint64 codProd, double quote, double importo, int modo, const QString& seq) {
  Elemento e;
  e.codProd = codProd;
  e.quote = quote;
  e.importo = importo;
  e.flagAcqVend = modo;
  e.seq = seq;
  return e;
}

}  // namespace

TEST_F(Proposte, LatestExecutedCountListedProposalsNotRowsRead) {
  sample::Ufficio uff(inst.dataFolder());
  // The executed proposals are older than the twenty unexecuted ones of June. If the limit of 5
  // were applied to rows read before the filter, the five newest would all be of June and the list
  // would come out empty.
  for (int i = 1; i <= 6; ++i) eseguita(uff, 7, d(2024, 1, i), QString("Eseguita %1").arg(i), d(2024, 2, i));
  for (int i = 1; i <= 20; ++i) uff.proposta(proposta(7, d(2024, 6, i), QString("Nuova %1").arg(i)));
  // Shares its date with "Eseguita 6" but has no movement, so the executed filter must leave it
  // out.
  uff.proposta(proposta(8, d(2024, 1, 6), "Altro portafoglio"));

  CondizioniProposte c;
  c.n = 5;
  c.filtro = FiltroEseguiti::Eseguiti;
  std::vector<int> contatore;
  std::vector<PropostaElencata> r = elencaProposte(c, [&](int n) { contatore.push_back(n); });
  ASSERT_EQ(r.size(), 5u);
  EXPECT_EQ(r[0].descrizione, "Eseguita 6");
  EXPECT_EQ(r[0].dataEsecuzione, d(2024, 2, 6));
  EXPECT_EQ(r[4].descrizione, "Eseguita 2");
  // The callback gets the running count of listed proposals, so the rows the filter drops do not
  // move it.
  EXPECT_EQ(contatore, (std::vector<int>{1, 2, 3, 4, 5}));
  // The second argument becomes cell 0, the row number. Cell 8 is the execution date, here the
  // movement's 06/02/2024; the same cell is read below for an unexecuted proposal.
  EXPECT_EQ(celleProposta(r[0], 1).join('|'), "1|" + QString::number(r[0].key) +
                                                 "|06/01/2024|Eseguita 6||7|Rossi Mario|01/01/1899|06/02/2024|0,00||0");

  // Same date: ascending portfolio. Not executed: a single blank under "Data Esec.".
  c = {};
  c.filtro = FiltroEseguiti::NonEseguiti;
  c.n = 30;
  r = elencaProposte(c);
  // 20 of June plus the one of portfolio 8. The limit of 30 does not cut in, and the oldest date
  // comes last.
  ASSERT_EQ(r.size(), 21u);
  EXPECT_EQ(r.back().descrizione, "Altro portafoglio");
  EXPECT_EQ(celleProposta(r.back(), 21)[8], " ");
  // With codPort at its default both portfolios were listed; setting it narrows the list to one of
  // them.
  c.codPort = 8;
  c.filtro = FiltroEseguiti::Tutti;
  EXPECT_EQ(elencaProposte(c).size(), 1u);
}

TEST_F(Proposte, DateRangeAndDescriptionMatchedAsText) {
  sample::Ufficio uff(inst.dataFolder());
  uff.proposta(proposta(7, d(2024, 3, 1), "Ribilanciamento \"prudente\""));
  uff.proposta(proposta(7, d(2024, 3, 2), "Ribilanciamento 100%"));
  uff.proposta(proposta(7, d(2024, 3, 3), "Ribilanciamento 1000"));
  // Has the same quoted word as the first proposal, so only the date range can keep it out.
  uff.proposta(proposta(7, d(2024, 5, 1), "Fuori periodo \"prudente\""));
  CondizioniProposte c;
  // With ultimi off, the range da..a chooses the proposals instead of the latest n.
  c.ultimi = false;
  c.da = d(2024, 3, 1);
  c.a = d(2024, 3, 31);
  c.descrizione = "\"prudente\"";
  std::vector<PropostaElencata> r = elencaProposte(c);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].descrizione, "Ribilanciamento \"prudente\"");
  c.descrizione = "100%";  // the percent sign is no wildcard
  // Read as a LIKE wildcard, "100%" would match "Ribilanciamento 1000" as well and give two rows.
  ASSERT_EQ(elencaProposte(c).size(), 1u);
  c.descrizione = "   ";  // blanks only: no condition
  EXPECT_EQ(elencaProposte(c).size(), 3u);
  c.da = d(2024, 4, 1);  // From after To
  EXPECT_TRUE(elencaProposte(c).empty());
}

TEST_F(Proposte, SaveStoresSignedLiquidityFiguresBeforeAndNewElementKeys) {
  // The liquidity is signed: purchases of 1500 less sales of 500 need 1000 of cash, hence -1000.
  // The blanks around the description are there to be trimmed by the save.
  Testata t{7, d(2024, 6, 30), "  Ribilanciamento  ", "nota", -1000, true, d(2024, 7, 1)};
  std::vector<Elemento> e = {elemento(101, 0, 1500, 0, "10"), elemento(102, -20, -500, 1, "20")};
  // Figures in the order valorePrec, CTVPrec, variazionePrec, REGPrec, with 800 - 600 = 200.
  // Product 101 has no entry, so its row must store zeros.
  ValoriPrimaPerProdotto prima = {{102, {800, 600, 200, 3.5}}};
  // The last argument is the state of the data from which the figures before were computed. Taken
  // right here it is current, so the save stores prima as given; after another workstation's write
  // the save computes them again, as VerificaTest.cpp shows.
  const qint64 key = inserisciProposta(t, e, prima, statoComposizione());
  auto h = cn.first("SELECT * FROM Asset WHERE key = ?", {key});
  ASSERT_TRUE(h);
  EXPECT_DOUBLE_EQ(h->number("liquidita"), -1000);  // the proposal needs 1,000 of cash
  EXPECT_EQ(h->text("Descrizione"), "Ribilanciamento");
  EXPECT_EQ(h->text("dataProposta"), "2024-06-30");
  // 1899-01-01 is stored where there is no date.
  EXPECT_EQ(h->text("dataAccettazione"), "1899-01-01");
  EXPECT_EQ(h->text("dataEsecuzione"), "2024-07-01");
  EXPECT_EQ(h->integer("flagFirma"), 1);
  auto righe = cn.query("SELECT * FROM AssetElementi WHERE keyTestata = ? ORDER BY nProg", {key});
  ASSERT_EQ(righe.size(), 2u);
  EXPECT_EQ(righe[0].integer("flagAcqVend"), 0);
  EXPECT_EQ(righe[1].integer("flagAcqVend"), 1);
  EXPECT_DOUBLE_EQ(righe[0].number("valorePrec"), 0);  // not held before
  EXPECT_DOUBLE_EQ(righe[1].number("valorePrec"), 800);
  EXPECT_DOUBLE_EQ(righe[1].number("CTVPrec"), 600);
  EXPECT_DOUBLE_EQ(righe[1].number("variazionePrec"), 200);
  EXPECT_DOUBLE_EQ(righe[1].number("REGPrec"), 3.5);
  // The element was given no portfolio; its row takes it from the header.
  EXPECT_EQ(righe[1].integer("codPort"), 7);

  const std::vector<Elemento> letti = elementiProposta(key);
  ASSERT_EQ(letti.size(), 2u);
  EXPECT_DOUBLE_EQ(letti[1].importo, -500);
  EXPECT_EQ(letti[1].seq, "20");

  // An update keeps the header's key and gives the elements new keys; without elements the
  // header stands alone. The user's mark off stores no execution date.
  const qint64 primo = righe[0].integer("key");
  // The date 01/07/2024 stays in t, so the mark alone decides whether it is stored.
  t.eseguito = false;
  // The header was saved with an execution date through the user's mark, and the update still goes
  // through. A mark does not lock a proposal; a movement does, as the next test shows.
  EXPECT_EQ(aggiornaProposta(key, t, {e[1]}, prima, statoComposizione()), EsitoAggiornamento::Aggiornata);
  righe = cn.query("SELECT key FROM AssetElementi WHERE keyTestata = ?", {key});
  ASSERT_EQ(righe.size(), 1u);
  EXPECT_GT(righe[0].integer("key"), primo);
  EXPECT_EQ(cn.scalar("SELECT dataEsecuzione FROM Asset WHERE key = ?", {key}).toString(), "1899-01-01");
  EXPECT_EQ(aggiornaProposta(key, t, {}, prima, statoComposizione()), EsitoAggiornamento::Aggiornata);
  EXPECT_EQ(conta("AssetElementi"), 0);
  EXPECT_EQ(conta("Asset"), 1);
}

TEST_F(Proposte, UpdateOfAGoneOrExecutedHeaderWritesNothing) {
  const Testata t{7, d(2024, 6, 30), "Prova", "", 0, false, {}};
  const qint64 key = inserisciProposta(t, {elemento(101, 0, 100, 0, "10")}, {}, statoComposizione());
  cn.exec("DELETE FROM Asset WHERE key = ?", {key});  // another workstation deleted it
  EXPECT_EQ(aggiornaProposta(key, t, {elemento(102, 0, 100, 0, "10")}, {}, statoComposizione()),
            EsitoAggiornamento::TestataMancante);
  // The DELETE above names only Asset, so the row of 101 may still be there. Product 102 came only
  // with the refused update, which makes its count the telling one.
  EXPECT_EQ(cn.scalar("SELECT count(*) FROM AssetElementi WHERE codProd = 102").toInt(), 0);
  // The header of another portfolio is not this one.
  const qint64 altra = inserisciProposta(t, {}, {}, statoComposizione());
  Testata diversa = t;
  diversa.codPort = 8;
  // The key exists but belongs to portfolio 7: the update looks for key and portfolio together.
  EXPECT_EQ(aggiornaProposta(altra, diversa, {}, {}, statoComposizione()), EsitoAggiornamento::TestataMancante);

  sample::Ufficio uff(inst.dataFolder());
  const qint64 es = eseguita(uff, 7, d(2024, 1, 1), "Eseguita", d(2024, 2, 1));
  EXPECT_EQ(aggiornaProposta(es, t, {}, {}, statoComposizione()), EsitoAggiornamento::Eseguita);
  EXPECT_EQ(cn.scalar("SELECT Descrizione FROM Asset WHERE key = ?", {es}).toString(), "Eseguita");
  EXPECT_EQ(cancellaProposta(es), EsitoCancellazione::Eseguita);
  EXPECT_EQ(cn.scalar("SELECT count(*) FROM AssetElementi WHERE keyTestata = ?", {es}).toInt(), 1);
  // This header has no movement, so unlike the executed one it can be deleted.
  EXPECT_EQ(cancellaProposta(altra), EsitoCancellazione::Cancellata);
  EXPECT_FALSE(cn.first("SELECT key FROM Asset WHERE key = ?", {altra}));
}

TEST_F(Proposte, AFailureHalfWayLeavesNothing) {
  // The third element row fails: neither the header nor the first two stay.
  cn.exec("CREATE TRIGGER rifiuta BEFORE INSERT ON AssetElementi WHEN NEW.codProd = 999 "
          "BEGIN SELECT RAISE(ABORT, 'rifiutato'); END");
  const Testata t{7, d(2024, 6, 30), "Prova", "", 0, false, {}};
  const std::vector<Elemento> e = {elemento(101, 0, 100, 0, "10"), elemento(102, 0, 100, 0, "20"),
                                   elemento(999, 0, 100, 0, "30")};
  EXPECT_THROW(inserisciProposta(t, e, {}, statoComposizione()), db::Error);
  EXPECT_EQ(conta("Asset"), 0);
  EXPECT_EQ(conta("AssetElementi"), 0);

  // An update that fails keeps the stored proposal whole.
  const qint64 key = inserisciProposta(t, {e[0], e[1]}, {}, statoComposizione());
  // The new elements include product 999, so the trigger aborts after the update has begun to
  // replace the rows.
  EXPECT_THROW(aggiornaProposta(key, t, e, {}, statoComposizione()), db::Error);
  // The two old rows must be back: the replacement is undone as a whole, not just its failing
  // insert.
  EXPECT_EQ(conta("AssetElementi"), 2);

  // A deletion that fails half-way deletes nothing.
  cn.exec("CREATE TRIGGER nonCancellare BEFORE DELETE ON AssetElementi BEGIN SELECT RAISE(ABORT, 'no'); END");
  // The trigger refuses the element rows; the header must survive even if it was deleted before
  // them.
  EXPECT_THROW(cancellaProposta(key), db::Error);
  EXPECT_EQ(conta("Asset"), 1);
}

// An empty box counts as 0. 32767, the largest signed 16-bit number, is accepted, while 40000
// gives -1 instead of wrapping round.
TEST(ProposteUltimi, TypedCount) {
  EXPECT_EQ(numeroUltimi("5"), 5);
  EXPECT_EQ(numeroUltimi(""), 0);
  EXPECT_EQ(numeroUltimi("32767"), 32767);
  EXPECT_EQ(numeroUltimi("40000"), -1);
}
