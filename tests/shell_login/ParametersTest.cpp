// The print parameters and their window.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>

#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "shell/Databases.h"
#include "shell/Parametri.h"
#include "shell/State.h"
#include "tests/shell_login/Support.h"
#include "tests/support/ScriptedPrompter.h"

using namespace logintest;
using testsupport::ScriptedPrompter;

namespace {

// The order matters: the Yes case below writes "Riga i+1" into kBox[i], so kBox[2] gets "Riga 3"
// and kBox[7], txtPiedeRiga1, gets "Riga 8", which later checks look for by field.
const char* kBox[] = {"txtIntestaRiga1",   "txtIntestaRiga2",   "txtIntestaRiga3",
                      "txtDatiConsuRiga1", "txtDatiConsuRiga2", "txtDatiConsuRiga3",
                      "txtDatiConsuRiga4", "txtPiedeRiga1",     "txtPiedeRiga2"};

struct Parameters : Fixture {
  db::Connection cn{shell::cnDbBrixo};
  // Reads the table directly, not the copy in shell::state(), so a test can tell a stored value
  // from one held in memory. The column name goes into the SQL text because a bound parameter can
  // stand for a value but not for a column.
  QVariant colonna(const char* c) { return cn.scalar(QString("SELECT %1 FROM Parametri WHERE cod = 1").arg(c)); }
  QWidget* apri() {
    QWidget* w = forms::show("ParametriSistema");
    EXPECT_NE(w, nullptr);
    return w;
  }
  QCheckBox* pdf(QWidget* w) { return w->findChild<QCheckBox*>("chkStampaPDF"); }
};

}  // namespace

TEST_F(Parameters, TheLinesAreReadSavedAndReloaded) {
  shell::ShellState& s = shell::state();
  // Set before the window opens, because "N" here would uncheck and disable the switch that this
  // test expects to be on and enabled.
  s.flagDorasquel = "S";
  s.nomeUfficio = "Studio Prova";
  shell::leggiParametriStampa();
  EXPECT_EQ(s.contrattiInPDF, 1);  // a new table produces contract documents as PDF
  EXPECT_EQ(s.stampaIntestaRiga1, "Intestazione stampe riga 1");
  EXPECT_EQ(s.stampaPiedeRiga2, "Piede stampe riga 2");
  EXPECT_EQ(s.percorsoLogo, QDir(s.cartellaRadiceDati).filePath("Loghi/Logo.bmp"));

  ScriptedPrompter p;
  QWidget* w = apri();
  EXPECT_EQ(w->windowTitle(), "BRIXO -- Studio Prova -- IMPOSTAZIONE PARAMETRI DI SISTEMA");
  EXPECT_TRUE(pdf(w)->isChecked());
  EXPECT_TRUE(pdf(w)->isEnabled());
  EXPECT_EQ(testo(w, "txtDatiConsuRiga4"), "Dati Consulente stampe riga 4");
  EXPECT_EQ(w->findChild<QLineEdit*>("txtPiedeRiga1")->maxLength(), 120);
  EXPECT_EQ(w->findChild<QLineEdit*>("txtPiedeRiga2")->maxLength(), 255);

  // No: the edits are undone from the copy in memory, nothing is written.
  p.expectMsgBox("Vuoi veramente variare i dati d'intestazione stampe?", ui::vbNo);
  scrivi(w, "txtIntestaRiga1", "Provvisoria");
  premi(w, "SSC_Inserisci");
  // The second button of a Yes/No box is No, so pressing Enter without reading leaves the data
  // alone.
  EXPECT_EQ(p.lastStyle(), ui::vbYesNo | ui::vbDefaultButton2);
  EXPECT_EQ(testo(w, "txtIntestaRiga1"), "Intestazione stampe riga 1");
  EXPECT_EQ(colonna("intestaRiga1").toString(), "Intestazione stampe riga 1");

  // Yes: every box as typed, an empty one as empty text.
  p.expectMsgBox("Vuoi veramente variare i dati d'intestazione stampe?", ui::vbYes);
  // Fills all nine boxes; the next two lines then replace two of them with the special cases, an
  // empty text and one of exactly the 255 characters that txtPiedeRiga2 accepts.
  for (int i = 0; i < 9; ++i) scrivi(w, kBox[i], QString("Riga %1 dello Studio Rossi & C.").arg(i + 1));
  scrivi(w, "txtDatiConsuRiga2", "");
  scrivi(w, "txtPiedeRiga2", QString(255, 'x'));
  premi(w, "SSC_Inserisci");
  EXPECT_EQ(colonna("intestaRiga1").toString(), "Riga 1 dello Studio Rossi & C.");
  // A NULL column would also give "" through toString(), so only this check proves that an empty
  // text was stored.
  EXPECT_FALSE(colonna("datiConsuRiga2").isNull());
  EXPECT_EQ(colonna("datiConsuRiga2").toString(), "");
  EXPECT_EQ(colonna("PiedeRiga2").toString(), QString(255, 'x'));
  // Saving also refreshes the copy in memory: leggiParametriStampa has not run again since the
  // edit.
  EXPECT_EQ(s.stampaPiedeRiga1, "Riga 8 dello Studio Rossi & C.");

  // The switch is stored at once.
  pdf(w)->click();
  // SSC_Inserisci is not pressed between the click and this check, and no question is scripted for
  // it.
  EXPECT_EQ(colonna("flagContrattiPDF").toInt(), 0);
  EXPECT_EQ(s.contrattiInPDF, 0);

  // "Rientro" shows the services form again.
  premi(w, "SSCommand1");
  ASSERT_TRUE(forms::loaded("Ripristi"));
  EXPECT_TRUE(forms::loaded("Ripristi")->isVisible());
  forms::unload("Ripristi");

  // Reloading replaces the copy in memory, so the values below come from the table and show that
  // the save survives a new read.
  shell::leggiParametriStampa();
  EXPECT_EQ(s.contrattiInPDF, 0);
  EXPECT_EQ(s.stampaIntestaRiga3, "Riga 3 dello Studio Rossi & C.");
  EXPECT_EQ(s.stampaDatiConsuRiga2, "");
  EXPECT_EQ(s.stampaPiedeRiga2, QString(255, 'x'));
}

TEST_F(Parameters, TheEditionFlagNLocksTheSwitchOff) {
  shell::ShellState& s = shell::state();
  for (const QString flag : {"N", "n"}) {
    // Each pass starts from 1. The "N" pass leaves 0 in the column, which would make the "n" pass
    // fail.
    cn.exec("UPDATE Parametri SET flagContrattiPDF = 1");
    shell::leggiParametriStampa();
    s.flagDorasquel = flag;
    ScriptedPrompter p;
    QWidget* w = apri();
    const bool locked = flag == "N";  // only an exact "N" locks it here
    EXPECT_EQ(pdf(w)->isEnabled(), !locked) << flag.toStdString();
    EXPECT_EQ(pdf(w)->isChecked(), !locked);
    // Nobody clicks the switch: opening the window under "N" is enough to write 0 to the table and
    // to the copy.
    EXPECT_EQ(colonna("flagContrattiPDF").toInt(), locked ? 0 : 1);
    EXPECT_EQ(s.contrattiInPDF, locked ? 0 : 1);
    // Unloaded so that the next pass opens the form anew under the other flag.
    forms::unload("ParametriSistema");
  }
}

TEST_F(Parameters, WithoutTheRowNothingIsWritten) {
  shell::ShellState& s = shell::state();
  cn.exec("DELETE FROM Parametri");
  // With no row to read, the switch becomes 0 and the texts empty; the defaults seen with a new
  // table do not come back.
  shell::leggiParametriStampa();
  EXPECT_EQ(s.contrattiInPDF, 0);
  EXPECT_EQ(s.stampaIntestaRiga1, "");
  EXPECT_EQ(s.percorsoLogo, "");

  s.flagDorasquel = "S";
  ScriptedPrompter p;
  p.expectMsgBox("Vuoi veramente variare i dati d'intestazione stampe?", ui::vbYes);
  QWidget* w = apri();
  scrivi(w, "txtIntestaRiga1", "Nuova");
  premi(w, "SSC_Inserisci");
  // Even after a Yes the copy stays empty, since there was no row to update.
  EXPECT_EQ(s.stampaIntestaRiga1, "");
  pdf(w)->click();
  EXPECT_EQ(s.contrattiInPDF, 1);  // the copy changes until the end of the run
  // Neither the save nor the click inserts the missing row.
  EXPECT_EQ(cn.scalar("SELECT count(*) FROM Parametri").toInt(), 0);
}
