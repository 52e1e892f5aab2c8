// The movements' bond data editor, opened as the product movements form opens it: the maker's
// data beside the user's, the figures at the movement's date, the coupon history oldest first,
// the validation and save, copy, clear, restore, delete, and another product in the same window.
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>

#include "tests/catalogue/Fixture.h"

using namespace catalogotest;

namespace {

const char* kTlx = "tlxDatiAggiuntivi";
// The first question of a save. It is asked before the data are validated, so the tests expect it
// ahead of each refusal as well as ahead of a completed save.
const QString kConferma =
    "I dati salvati saranno presi in considerazione in tutte le elaborazioni di questo prodotto.\r\nVuoi veramente salvare?";

// The product movements form as it opens the editor for a movement (a stand-in).
void apriDaMovimento(qint64 key, const QString& isin, const QString& descr, const QString& data) {
  // The key and the date go into the window before aggiornaDati is called, and the window is shown
  // last. A second call for another product works on the window already open, without unloading it
  // first.
  QWidget* w = forms::load(kTlx);
  w->setWindowTitle(isin + " - \"" + descr + "\"");
  forms::setControlText(w, "txtCodProd", QString::number(key));
  forms::setControlText(w, "lbDataTLX", data);
  forms::call(w, "aggiornaDati");
  forms::show(kTlx);
}

// Sets up two bonds of the same type: 107 with the maker's data, a value series and two coupons,
// and 110 with only its product row. The user's own rows are added by the tests that need them.
struct Tlx : CatalogoTest {
  void SetUp() override {
    prepara([](sample::Catalogo& cat) {
      cat.prodotto({107, "BTP 4% 2030", "IT0000000107", "EUR", 25, 7, 4, 1});
      // The series runs from January to June 2026 and so covers 16/03/2026, the date at which the
      // tests here open the editor. The figures checked as non-zero depend on it.
      cat.serie(107, d(2026, 1, 1), d(2026, 6, 30), 99, 0.001);
      sample::Obbligazione o;
      o.key = 107;
      o.tipo = 25;
      o.dataEmissione = d(2020, 6, 15);
      o.dataScadenza = d(2030, 6, 15);
      o.numCedole = 1;
      o.cedola = 4;
      o.tasso = 4;
      // Coupon days are stored as month then day: "0615" appears in the window as 15/06.
      o.data1 = "0615";
      cat.obbligazione(o);
      // Inserted newest first on purpose: the grid must show 15/06/2024 before 15/06/2025, which
      // insertion order alone would not give.
      cat.cedola(107, d(2025, 6, 15), d(2026, 6, 14), 4);
      cat.cedola(107, d(2024, 6, 15), d(2025, 6, 14), 4);
      cat.prodotto({110, "Obbligazione senza dati", "IT0000000110", "EUR", 25, 7, 4, 1});
    });
  }
  static QString t(const char* controllo) { return testo(kTlx, controllo); }
  static void s(const char* controllo, const QString& v) { scrivi(kTlx, controllo, v); }
  // Expects the messages of a save that passes validation, then presses the button. The
  // expectations must be queued first, because the questions come up during the click. With any
  // answer but Yes to the second question no completion message is expected.
  void salva(int risposta = ui::vbYes) {
    prompter->expectMsgBox(kConferma, ui::vbYes).expectMsgBox("Sono corretti tutti i dati?", risposta);
    if (risposta == ui::vbYes) prompter->expectMsgBox("Memorizzazione completata");
    premi(kTlx, "SSC_SalvaTLXMOT");
  }
};

TEST_F(Tlx, TheProtocolShowsTheMakersDataTheFiguresAndTheCouponsOldestFirst) {
  apriDaMovimento(107, "IT0000000107", "BTP 4% 2030", "16/03/2026");
  QWidget* w = forms::loaded(kTlx);
  EXPECT_EQ(w->windowTitle(), "IT0000000107 - \"BTP 4% 2030\"");
  EXPECT_EQ(c<QGroupBox>(kTlx, "fraInfoTLXMOT")->title(), "Dati aggiuntivi per il prodotto selezionato");
  EXPECT_EQ(t("lblDataEmissione"), "15/06/2020");
  EXPECT_EQ(t("lblTasso"), "4,0000");
  EXPECT_EQ(t("lblNrCedole"), "1");
  EXPECT_EQ(t("lblData1"), "15/06");
  EXPECT_EQ(t("lblTipoCoupon"), "Fisso");
  EXPECT_EQ(t("lblCalcoloRateo"), "Giorni effettivi/365");
  EXPECT_TRUE(c<QPushButton>(kTlx, "SSC_CopiaDati")->isEnabled());
  // No user row: the pickers take the maker's dates, the boxes their cleared texts.
  EXPECT_EQ(t("dtpDataEmissione"), "15/06/2020");
  EXPECT_EQ(t("dtpDataScadenza"), "15/06/2030");
  EXPECT_EQ(t("txtCedola"), "0,0000");
  EXPECT_EQ(t("lbDataTLX"), "16/03/2026");
  // These three checks establish that a figure was worked out at the movement's date; they do not
  // fix its amount.
  EXPECT_NE(t("lblValoreProdotto"), "0,00");
  EXPECT_NE(t("lblRateoLordo"), "0,00");
  EXPECT_NE(t("lblREGTLX"), "0,00");
  grid::FlexGrid* cedole = griglia(kTlx, "gridCedola");
  EXPECT_EQ(colonna(cedole, 2), QStringList({"15/06/2024", "15/06/2025"}));
  EXPECT_EQ(colonna(cedole, 4), QStringList({"4,00000", "4,00000"}));
}

TEST_F(Tlx, WithoutMakersDataCopyIsOffAndTheDatesStartIn2000) {
  ufficio().prodottoPersonale({3000001, "Obbligazione locale", "", "EUR", 25, 4, 7, 1});
  apriDaMovimento(110, "IT0000000110", "Obbligazione senza dati", "16/03/2026");
  EXPECT_EQ(c<QGroupBox>(kTlx, "fraInfoTLXMOT")->title(), "Nessun Dato aggiuntivo per il prodotto selezionato");
  EXPECT_FALSE(c<QPushButton>(kTlx, "SSC_CopiaDati")->isEnabled());
  EXPECT_EQ(t("dtpDataEmissione"), "01/01/2000");
  EXPECT_EQ(t("dtpDataScadenza"), "01/01/2000");
  for (const char* figura : {"lblRateoLordo", "lblRateoNetto", "lblREGCap", "lblREGTLX", "lblREGBase"})
    EXPECT_EQ(t(figura), "0,00") << figura;
  // A personal product: no maker's data read, the labels keep their cleared texts.
  apriDaMovimento(3000001, "", "Obbligazione locale", "16/03/2026");
  EXPECT_FALSE(c<QPushButton>(kTlx, "SSC_CopiaDati")->isEnabled());
  EXPECT_EQ(t("lblCedola"), "0,00");
  EXPECT_EQ(t("lblData1"), "00/00");
  // The previous opening had set this title to "Nessun Dato aggiuntivo...", so the check also
  // proves that the title is put back when the window passes to another product.
  EXPECT_EQ(c<QGroupBox>(kTlx, "fraInfoTLXMOT")->title(), "Dati aggiuntivi per il prodotto selezionato");
}

TEST_F(Tlx, ValidationRunsInOrderAndRefusesTheMakersOwnData) {
  apriDaMovimento(107, "IT0000000107", "BTP 4% 2030", "16/03/2026");
  prompter->expectMsgBox(kConferma, ui::vbNo);
  premi(kTlx, "SSC_SalvaTLXMOT");  // No: nothing at all
  // One refusal: prepara edits the boxes, motivo is the message expected. The cases build on each
  // other, each filling in what the previous one was refused for, so that validation gets as far
  // as the next check. Reordering them or running one alone changes which message appears.
  struct Caso {
    const char* nome;
    std::function<void()> prepara;
    const char* motivo;
  };
  // In the last case the maturity is 01/01/2019 against the maker's 15/06/2030, yet the data are
  // still refused as equal: a different maturity alone does not make them the user's own.
  const Caso casi[] = {
      {"issue price", [] { s("txtPrezzoEmissione", "0,0000"); }, "Prezzo di emissione non presente!"},
      {"redemption price", [] { s("txtPrezzoEmissione", "100,0000"); }, "Prezzo di rimborso non presente!"},
      {"rate", [] { s("txtPrezzoRimborso", "100,0000"); }, "Tasso rendimento non presente!"},
      {"coupon", [] { s("txtTasso", "4,0000"); s("txtNrCedole", "1"); }, "Nessun valore di cedola inserito!"},
      {"coupon day", [] { s("txtCedola", "4,0000"); }, "Nessuna data cedole inserita!"},
      {"equal to the maker's", [] { s("txtData1", "15/06"); s("dtpDataScadenza", "01/01/2019"); },
       "I valori modificati sono uguali a quelli originali!"},
  };
  premi(kTlx, "SSC_Pulisci");
  for (const Caso& caso : casi) {
    SCOPED_TRACE(caso.nome);
    caso.prepara();
    // A refusal is the first question, the reason and the closing message. "Sono corretti tutti i
    // dati?" is not among them, since it is asked only once validation has passed.
    prompter->expectMsgBox(kConferma, ui::vbYes)
        .expectMsgBox(QString::fromUtf8(caso.motivo))
        .expectMsgBox("Memorizzazione non possibile!");
    premi(kTlx, "SSC_SalvaTLXMOT");
    EXPECT_EQ(forms::variable(forms::loaded(kTlx), "datiNonValidi").toInt(), 1);
  }
  EXPECT_EQ(conta("infoTlxMot", 107), 0);
  // A maturity before the issue passes here; the coupon day is stored as "mmdd".
  s("txtData1", "15/03");
  // Moving the coupon day from 15/06 to 15/03 is enough to differ from the maker's data, so the
  // second question is reached. Answering No there must still leave the table without a row.
  salva(ui::vbNo);
  EXPECT_EQ(conta("infoTlxMot", 107), 0);
  salva();
  EXPECT_EQ(forms::variable(forms::loaded(kTlx), "datiNonValidi").toInt(), 0);
  const auto r = principale().first("SELECT * FROM infoTlxMot WHERE key = 107");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->text("data1"), "0315");
  EXPECT_EQ(r->text("dataScadenza"), "2019-01-01");
  EXPECT_EQ(r->integer("custom"), 1);
  EXPECT_EQ(r->integer("tipoCalcCed"), 0);
  // Opened again, the editor must show the saved row: 15/03 can only come from there, as the
  // maker's day is 15/06.
  apriDaMovimento(107, "IT0000000107", "BTP 4% 2030", "16/03/2026");
  EXPECT_EQ(t("txtData1"), "15/03");
  EXPECT_EQ(t("txtCedola"), "4,0000");
}

TEST_F(Tlx, CouponDaysAndTheNumberOfCouponsTakeBackTheirRememberedText) {
  apriDaMovimento(107, "IT0000000107", "BTP 4% 2030", "16/03/2026");
  struct Caso {
    const char* scritto;
    const char* mostrato;
    bool rifiutato;
  };
  // An impossible day (29 February, 31 April) or an incomplete entry is refused with a message,
  // while an emptied box gets its text back silently. The accepted "0000" comes before these, so
  // 00/00 is the text they return to.
  const Caso casi[] = {{"1503", "15/03", false}, {"0000", "00/00", false}, {"2902", "00/00", true},
                       {"3104", "00/00", true},  {"5", "00/00", true},     {"", "00/00", false}};
  for (const Caso& caso : casi) {
    SCOPED_TRACE(caso.scritto);
    s("txtData2", caso.scritto);
    if (caso.rifiutato) prompter->expectMsgBox("Data non corretta!");
    lascia(kTlx, "txtData2");
    EXPECT_EQ(t("txtData2"), caso.mostrato);
  }
  // The number of coupons follows the same pattern: 3 is refused and the box goes back to 0.
  s("txtNrCedole", "3");
  prompter->expectMsgBox("Le cedole possono essere 0, 1, 2, o 4!");
  lascia(kTlx, "txtNrCedole");
  EXPECT_EQ(t("txtNrCedole"), "0");
  s("txtCedola", "");
  lascia(kTlx, "txtCedola");
  EXPECT_EQ(t("txtCedola"), "0,0000");
}

TEST_F(Tlx, CopyClearRestoreAndDelete) {
  // The user's row differs from the maker's in coupon, rate, number of coupons, second day and
  // accrual method, so each text below shows which of the two filled the box: 2,1000 is the user's
  // coupon, 4,0000 the maker's.
  sample::Obbligazione utente;
  utente.key = 107;
  utente.dataEmissione = d(2020, 6, 15);
  utente.dataScadenza = d(2030, 6, 15);
  utente.numCedole = 2;
  utente.cedola = 2.1;
  utente.tasso = 4.2;
  utente.data1 = "0615";
  utente.data2 = "1215";
  utente.calcoloRateo = 2;
  ufficio().obbligazione(utente);
  apriDaMovimento(107, "IT0000000107", "BTP 4% 2030", "16/03/2026");
  EXPECT_EQ(t("txtCedola"), "2,1000");
  EXPECT_EQ(t("txtData2"), "15/12");
  EXPECT_EQ(t("cbCalcoloRateo"), "30/360");
  // Kept to compare after the deletion, when the accrued interest must no longer be the one worked
  // out from the user's row.
  const QString corsoUtente = t("lblRateoLordo");
  premi(kTlx, "SSC_CopiaDati");
  EXPECT_EQ(t("txtCedola"), "4,0000");
  EXPECT_EQ(t("txtNrCedole"), "1");
  EXPECT_EQ(t("txtData2"), "00/00");
  EXPECT_EQ(t("cbCalcoloRateo"), "Giorni effettivi/365");
  // Copying changes only the boxes, so restoring still brings back the user's values.
  premi(kTlx, "SSC_Ripristina");
  EXPECT_EQ(t("txtCedola"), "2,1000");
  EXPECT_EQ(t("txtData2"), "15/12");
  premi(kTlx, "SSC_Pulisci");
  EXPECT_EQ(t("txtCedola"), "0,0000");
  EXPECT_EQ(t("txtNrCedole"), "0");
  EXPECT_EQ(t("txtData1"), "00/00");
  EXPECT_EQ(t("dtpDataScadenza"), "15/06/2030");
  EXPECT_EQ(conta("infoTlxMot", 107), 1);  // clearing writes nothing
  prompter->expectMsgBox("Vuoi veramente cancellare?", ui::vbYes);
  premi(kTlx, "SSC_CancellaRecord");
  EXPECT_EQ(conta("infoTlxMot", 107), 0);
  EXPECT_NE(t("lblRateoLordo"), corsoUtente);  // now from the maker's data
  premi(kTlx, "SSC_Ripristina");               // the cleared values are remembered now
  EXPECT_EQ(t("txtCedola"), "0,0000");
  // The question comes before the check that a row exists, so a second deletion asks again and
  // then reports that there is nothing to delete.
  prompter->expectMsgBox("Vuoi veramente cancellare?", ui::vbYes)
      .expectMsgBox("Non esistono dati aggiuntivi TLX personali da cancellare!");
  premi(kTlx, "SSC_CancellaRecord");
}

// Mend: the window loaded again for another product keeps nothing of the previous one.
TEST_F(Tlx, AnotherProductInTheSameWindowStartsBlank) {
  sample::Obbligazione utente;
  utente.key = 107;
  utente.dataEmissione = d(2020, 6, 15);
  utente.dataScadenza = d(2030, 6, 15);
  // 4.5 is neither the maker's 4 nor the cleared 0, so a value left over from this row would be
  // recognisable.
  utente.cedola = 4.5;
  utente.tasso = 4.5;
  utente.data1 = "0615";
  ufficio().obbligazione(utente);
  apriDaMovimento(107, "IT0000000107", "BTP 4% 2030", "16/03/2026");
  // An ASSERT, because the checks that follow mean something only if 107's own data were really in
  // the window first.
  ASSERT_EQ(t("txtCedola"), "4,5000");
  apriDaMovimento(110, "IT0000000110", "Obbligazione senza dati", "16/03/2026");
  EXPECT_EQ(t("lblTasso"), "");
  EXPECT_EQ(t("lblData1"), "00/00");
  EXPECT_EQ(t("txtCedola"), "0,0000");
  EXPECT_EQ(t("txtData1"), "00/00");
  EXPECT_EQ(griglia(kTlx, "gridCedola")->TextMatrix(1, 2), "");
  // A save now stores what the window shows for 110, not 107's bond.
  s("txtPrezzoEmissione", "100,0000");
  s("txtPrezzoRimborso", "100,0000");
  s("txtTasso", "2,0000");
  salva();
  // The stored rate is the 2 just typed and the coupon the cleared 0; 4.5 in either would have
  // come from 107.
  EXPECT_DOUBLE_EQ(valore("SELECT tasso FROM infoTlxMot WHERE key = 110").toDouble(), 2);
  EXPECT_DOUBLE_EQ(valore("SELECT cedola FROM infoTlxMot WHERE key = 110").toDouble(), 0);
}

}  // namespace
