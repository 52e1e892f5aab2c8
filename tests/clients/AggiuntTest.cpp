#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "clients/DatiAggiuntivi.h"
#include "clients/forms/Aggiunt.h"
#include "tests/clients/Registro.h"
#include "tests/support/ScriptedPrompter.h"

using namespace clients;
using namespace clientstest;
using testsupport::control;
using testsupport::ScriptedPrompter;

namespace {

// The full card as the window reads it: its code label and its "Inserimento" option.
class SchedaCompleta : public QWidget {
 public:
  SchedaCompleta() : QWidget(nullptr, Qt::Window) {
    auto* l = new QVBoxLayout(this);
    code = new QLabel(this);
    code->setObjectName("code");
    inmod1 = new QRadioButton("Inserimento", this);
    inmod1->setObjectName("inmod_1");
    auto* inmod2 = new QRadioButton("Modifica", this);
    inmod2->setObjectName("inmod_2");
    inmod2->setChecked(true);
    for (QWidget* w : {static_cast<QWidget*>(code), static_cast<QWidget*>(inmod1), static_cast<QWidget*>(inmod2)})
      l->addWidget(w);
  }
  QLabel* code;
  QRadioButton* inmod1;
};

struct DatiNome : Registro {
  SchedaCompleta* scheda = nullptr;
  // Name 7 with the three notes, both blocks of lines, and the full card showing it.
  DatiNome() {
    persona(7, "Rossi", "Mario", 2);
    cn().exec("UPDATE nomi SET indi = 'Via Roma 1', cap = '00100', citta = 'Roma', prov = 'RM' WHERE cnom = 7");
    ana.nota(7, "A", "Cliente storico");
    ana.nota(7, "P", "Presso Bianchi");
    ana.nota(7, "N", "C.I. AB123");
    ana.righe(7, "I", {"Presso Bianchi", "Via Po 3"});
    ana.righe(7, "N", {"nota"});
    cn().exec("UPDATE nomi SET indalt = NULL WHERE cnom = 7");
    forms::registerForm("Nomins", [this] { return scheda = new SchedaCompleta; });
    forms::load("Nomins");
    scheda->code->setText("7");
  }
  QString note() const {
    return cn()
        .scalar("SELECT group_concat(r, ' | ') FROM (SELECT tiponota || ':' || desnota || ':' || ifnull(datascad, '-') || ':' "
                "|| ifnull(dataEmissione, '-') || ':' || ifnull(autorita, '-') || ':' || ifnull(cittaEmittente, '-') AS r "
                "FROM nomiagg WHERE codnom = 7 ORDER BY tiponota)")
        .toString();
  }
  QString righe(const char* tipo) const {
    const auto r = cn().first("SELECT * FROM nomiindr WHERE codnom = 7 AND tipoind = ?", {tipo});
    if (!r) return "-";
    QStringList out;
    for (int i = 1; i <= 9; ++i) out << r->text(QString("rig%1").arg(i));
    return out.join('|');
  }
};

// The window as the full card shows it for its stored name: loaded with the name's data.
QWidget* apri(bool documento = true) {
  auto* a = forms::loadAs<Aggiunt>("Aggiunt");
  a->mostra(leggiDatiAggiuntivi(7), documento);
  a->show();
  return a;
}

}  // namespace

TEST(Aggiunt, SaveKeepsFilledNotesWithTheDocumentAndDropsTheRest) {
  DatiNome u;
  QWidget* a = apri();
  EXPECT_EQ(testo(a, "co"), "Presso Bianchi");
  EXPECT_EQ(testo(a, "riga_2"), "Via Po 3");
  EXPECT_TRUE(control<QPushButton>(a, "crealti")->isEnabled());
  EXPECT_TRUE(control<QDateEdit>(a, "dtpDataScadenza")->isHidden());
  scrivi(a, "agg", "");
  scrivi(a, "note", " Passaporto YA1 ");
  premi(a, "chkDataScadenza");
  EXPECT_FALSE(control<QDateEdit>(a, "dtpDataScadenza")->isHidden());
  control<QDateEdit>(a, "dtpDataScadenza")->setDate(QDate(2030, 5, 31));
  scrivi(a, "txtAutoritaEmittente", " Questura di Roma ");
  scrivi(a, "txtCittaEmissione", "Roma");
  // Address lines: a line of blanks still counts, and a stored row loses its trailing blanks.
  for (int i = 1; i <= 9; ++i) scrivi(a, ("riga_" + QString::number(i)).toLatin1().constData(), "");
  scrivi(a, "riga_3", "   ");
  scrivi(a, "riga_4", "  Scala B  ");
  scrivi(a, "nome_1", "");
  ScriptedPrompter p;
  premi(a, "SSCommand1");
  EXPECT_EQ(u.note(), "N:Passaporto YA1:2030-05-31:1899-01-01:Questura di Roma:Roma | "
                      "P:Presso Bianchi:2030-05-31:1899-01-01:Questura di Roma:Roma");
  EXPECT_EQ(u.righe("I"), "|||  Scala B|||||");
  EXPECT_EQ(u.righe("N"), "-");
  EXPECT_EQ(u.riga(7).value("indalt").toString(), "0");
  EXPECT_TRUE(chiusa("Aggiunt"));

  // Loaded again by the full card: the document comes back; the unticked issue date stays
  // unticked with its picker hidden.
  a = apri();
  EXPECT_EQ(testo(a, "txtAutoritaEmittente"), "Questura di Roma");
  EXPECT_EQ(testo(a, "chkDataScadenza"), "1");
  EXPECT_EQ(testo(a, "dtpDataScadenza"), "31/05/2030");
  EXPECT_EQ(testo(a, "chkDataEmissione"), "0");
  EXPECT_TRUE(control<QDateEdit>(a, "dtpDataEmissione")->isHidden());
  EXPECT_EQ(testo(a, "riga_3"), "");  // stored blank
  // The compact card's load leaves the document alone.
  u.cn().exec("DELETE FROM nomiindr");
  forms::unload("Aggiunt");
  a = apri(false);
  EXPECT_EQ(testo(a, "txtAutoritaEmittente"), "");
  EXPECT_EQ(testo(a, "note"), "Passaporto YA1");

  // New blocks: the address as typed, the notes without trailing blanks.
  scrivi(a, "riga_1", " Via Nuova 1 ");
  scrivi(a, "nome_2", " nota ");
  premi(a, "chkDataScadenza");
  premi(a, "SSCommand1");
  EXPECT_EQ(u.righe("I"), " Via Nuova 1 ||||||||");
  EXPECT_EQ(u.righe("N"), "| nota|||||||");
}

TEST(Aggiunt, EmptyNotesDropTheDocumentAndItsGuard) {
  DatiNome u;
  QWidget* a = apri();
  ScriptedPrompter p;
  // A document described without an expiry date is refused; the window stays.
  p.expectMsgBox("Nessuna data di scadenza definita per il documento di riconoscimento\r\nMemorizzazione non possibile!");
  premi(a, "SSCommand1");
  EXPECT_EQ(ui::iconOf(p.lastStyle()), ui::vbInformation);
  EXPECT_FALSE(chiusa("Aggiunt"));
  EXPECT_EQ(u.cn().scalar("SELECT count(*) FROM nomiagg WHERE codnom = 7").toInt(), 3);
  // With the three notes empty nothing of the document is kept, whatever its boxes hold.
  for (const char* b : {"agg", "co", "note"}) scrivi(a, b, "");
  premi(a, "chkDataScadenza");
  scrivi(a, "txtAutoritaEmittente", "Questura");
  premi(a, "SSCommand1");
  EXPECT_EQ(u.note(), "");
  EXPECT_EQ(p.pending(), 0);
}

TEST(Aggiunt, FailuresChangeNothing) {
  DatiNome u;
  const QString prima = u.note();
  ScriptedPrompter p;
  // The lines cannot be written: the notes saved before them are rolled back too.
  QWidget* a = apri();
  scrivi(a, "co", "Altro domicilio");
  premi(a, "chkDataScadenza");
  u.cn().exec("CREATE TEMP TRIGGER guasto BEFORE UPDATE ON main.nomiindr BEGIN SELECT RAISE(ABORT, 'disco guasto'); END");
  p.expectMsgBox("Errore nr. 3146 disco guasto");
  premi(a, "SSCommand1");
  u.cn().exec("DROP TRIGGER guasto");
  EXPECT_EQ(u.note(), prima);
  EXPECT_TRUE(u.riga(7).value("indalt").isNull());
  EXPECT_TRUE(chiusa("Aggiunt"));
  // The name deleted by another workstation meanwhile.
  a = apri();
  u.cn().exec("DELETE FROM nomi WHERE cnom = 7");
  premi(a, "chkDataScadenza");
  p.expectMsgBox("Non esiste il nome  da modificare", ui::vbOK, "Ricerca per codice");
  premi(a, "SSCommand1");
  EXPECT_EQ(u.note(), prima);
  EXPECT_TRUE(chiusa("Aggiunt"));
  // No stored name on the card: nothing is written and the window closes.
  u.scheda->code->clear();
  a = apri();
  EXPECT_FALSE(control<QPushButton>(a, "crealti")->isEnabled());
  scrivi(a, "co", "perso");
  premi(a, "SSCommand1");
  EXPECT_EQ(u.note(), prima);
  EXPECT_TRUE(chiusa("Aggiunt"));
  EXPECT_EQ(p.pending(), 0);
}

TEST(Aggiunt, WhileTheCardInsertsItOnlyHides) {
  DatiNome u;
  u.scheda->code->clear();
  u.scheda->inmod1->setChecked(true);
  QWidget* a = forms::show("Aggiunt");
  scrivi(a, "co", "Presso Verdi");
  premi(a, "SSCommand1");
  EXPECT_FALSE(a->isVisible());
  EXPECT_EQ(forms::loaded("Aggiunt"), a);
  a = forms::show("Aggiunt");
  EXPECT_EQ(testo(a, "co"), "Presso Verdi");
  // "Annulla" discards it, also what "Mem./Rientro" kept.
  premi(a, "SSCommand2");
  EXPECT_TRUE(chiusa("Aggiunt"));
  EXPECT_EQ(testo(forms::load("Aggiunt"), "co"), "");
}

TEST(Aggiunt, LetterHeading) {
  struct Caso {
    const char* nome;
    DatiIntestazione dati;
    std::array<QString, 4> righe;
  };
  const QVariant nulla;
  const std::vector<Caso> casi = {
      {"person", {"N", "Rossi", "Mario", "Dott.", "Via Roma 1", "00100", "Roma", "RM"},
       {"Egr. Dott.", "Mario Rossi", "Via Roma 1", "00100 - Roma (RM)"}},
      {"company", {"D", " Alfa Srl ", " ", nulla, "Via Po 3", " ", "Milano", "MI"},
       {"Spett.le", "Alfa Srl  ", "Via Po 3", " Milano (MI)"}},
      {"no title, no address", {"N", "Rossi", "Mario", nulla, "  ", nulla, nulla, nulla}, {"Egr. ", "Mario Rossi", " ", " "}},
      {"long names cut before and after joining",
       {"N", "Abcdefghilmnopqrstuvz", "Giovanbattistamaria", "Sig.", nulla, "00100", "Roma", ""},
       {"Egr. Sig.", "Giovanbattistama Abcdefghilmnopqrst", " ", "00100 - Roma"}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(righeIntestazione(c.dati), c.righe);
  }
  // The button asks first; the heading fills lines 1 to 4 and empties the rest.
  DatiNome u;
  QWidget* a = apri();
  scrivi(a, "riga_9", "vecchia");
  ScriptedPrompter p;
  const QString domanda = QString::fromUtf8("Sarà creato l'indirizzo alternativo partendo dai dati anagrafici\r"
                                            "Eventuali dati scritti in griglia andranno perduti. Proseguo?");
  p.expectMsgBox(domanda, ui::vbNo);
  premi(a, "crealti");
  EXPECT_EQ(testo(a, "riga_1"), "Presso Bianchi");
  p.expectMsgBox(domanda, ui::vbYes);
  premi(a, "crealti");
  EXPECT_EQ(testo(a, "riga_1"), "Egr. Dott.");
  EXPECT_EQ(testo(a, "riga_2"), "Mario Rossi");
  EXPECT_EQ(testo(a, "riga_4"), "00100 - Roma (RM)");
  EXPECT_EQ(testo(a, "riga_9"), "");
  // A name whose profession has no row: every line empty.
  u.cn().exec("UPDATE nomi SET prof = 77 WHERE cnom = 7");
  p.expectMsgBox(domanda, ui::vbYes);
  premi(a, "crealti");
  EXPECT_EQ(testo(a, "riga_1"), "");
  EXPECT_EQ(p.pending(), 0);
}

// Not run by ctest: the window as the full card shows it for a stored name, for a screenshot
// under Xvfb (--gtest_also_run_disabled_tests).
TEST(Aggiunt, DISABLED_Vetrina) {
  DatiNome u;
  QWidget* a = apri();
  scrivi(a, "nume", "MODIFICA NOME   7");
  scrivi(a, "nunome", "Rossi  Mario");
  QTimer::singleShot(qEnvironmentVariableIntValue("BRIXO_VETRINA_MS"), [a] { a->close(); });
  a->hide();
  forms::showModal("Aggiunt");
}
