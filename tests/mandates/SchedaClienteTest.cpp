// The client sheet: the staging rows of schedaCliente, the report "schedaNome" drawn from them,
// the failure message; and the clean-up of the portfolio holders.
#include <gtest/gtest.h>

#include "mandates/Incarichi.h"
#include "mandates/SchedaCliente.h"
#include "platform/forms/Forms.h"
#include "platform/report/Report.h"
#include "shell/Preview.h"
#include "shell/State.h"
#include "tests/mandates/Supporto.h"
#include "tests/support/ScriptedPrompter.h"

using namespace mandatestest;
using testsupport::Contains;
using testsupport::ScriptedPrompter;

namespace {

struct SchedaCliente : ::testing::Test {
  Ufficio u;
  // The office comes first in this struct because members are built in the order they are
  // declared: cn is taken from u, and rapp opens only once the office stands.
  db::Connection cn = u.cn();
  db::Connection rapp{shell::cnRapp2000};

  // The note is a QVariant so that a test can store NULL as well as blank text. Dates go in as
  // year-month-day and times with seconds; the sheet is expected to turn them into 07/04/2024 and
  // 09:30.
  void attivita(qint64 cnom, const QString& data, const QString& inizio, const QString& fine, const QString& descr,
                const QVariant& nota, int porta = 0) {
    cn.exec("INSERT INTO Attivita (codNome, data, orainiz, orafine, descr, nota, CodPorta) VALUES (?, ?, ?, ?, ?, ?, ?)",
            {cnom, data, inizio, fine, descr, nota, porta});
  }
  // Agenda gets no end time and CodPorta is fixed at 12, which is why appointment rows are
  // expected with "12" and "00.00".
  void appuntamento(qint64 cnom, const QString& data, const QString& ora, const QString& descr, const QVariant& nota) {
    cn.exec("INSERT INTO Agenda (codNome, data, ora, descr, nota, CodPorta) VALUES (?, ?, ?, ?, ?, 12)",
            {cnom, data, ora, descr, nota});
  }
  // The rows of the sheet, each as the listed columns.
  std::vector<QStringList> righe(const QStringList& colonne) {
    std::vector<QStringList> out;
    // Ordering by rowid gives the rows in the order they were written, so a comparison also checks
    // that activities come before appointments. A NULL and an empty text both come out as "".
    for (const db::Row& r : rapp.query("SELECT " + colonne.join(", ") + " FROM schedaCliente ORDER BY rowid")) {
      QStringList c;
      for (const QString& n : colonne) c << r.value(n).toString();
      out.push_back(c);
    }
    return out;
  }
};

TEST_F(SchedaCliente, ActivitiesThenAppointmentsWithTheirRowValues) {
  // 7 April 2024 is a Sunday.
  attivita(1, "2024-04-07", "09:30:00", "10:15:00", "Revisione \"piano\" dell'anno", " l'incontro ", 3);
  attivita(1, "2024-04-08", "00:00:00", "23:59:00", "Telefonata", "   ");
  // This row belongs to client 2 and must be missing from the sheet of client 1.
  attivita(2, "2024-04-08", "11:00:00", "12:00:00", "Di un altro", QVariant());
  appuntamento(1, "2024-04-09", "16:05:00", "Firma", QVariant());
  mandates::compilaSchedaCliente(1);
  const QStringList colonne = {"codNome", "myNome", "myCodPorta", "myGiorno", "myData", "myOra_iniz",
                               "myOra_fine", "myDescr", "myNote", "Tipo"};
  // The description keeps its quotes and apostrophe, while the note loses its apostrophe and outer
  // blanks: " l'incontro " becomes "Nota:lincontro". A blank note and a NULL one both give ""
  // without the "Nota:" prefix. Midnight in an activity reads "00:00"; the end an appointment
  // lacks reads "00.00", with a dot.
  const std::vector<QStringList> attese = {
      {"1", "Scheda per: Rossi Mario", "3", "domenica", "07/04/2024", "09:30", "10:15",
       "Revisione \"piano\" dell'anno", "Nota:lincontro", QString::fromUtf8("Attività")},
      {"1", "Scheda per: Rossi Mario", "0", QString::fromUtf8("lunedì"), "08/04/2024", "00:00", "23:59", "Telefonata",
       "", QString::fromUtf8("Attività")},
      {"1", "Scheda per: Rossi Mario", "12", QString::fromUtf8("martedì"), "09/04/2024", "16:05", "00.00", "Firma", "",
       "Appuntamenti"}};
  EXPECT_EQ(righe(colonne), attese);
}

TEST_F(SchedaCliente, RegistryColumnsOfACompanyAndOfAMissingName) {
  appuntamento(3, "2024-04-09", "08:00:00", "Visita", "x");
  appuntamento(44, "2024-04-10", "08:00:00", "Senza anagrafica", QVariant());
  mandates::compilaSchedaCliente(3);
  EXPECT_EQ(righe({"myNome", "Tipo"}), (std::vector<QStringList>{{"Scheda per: Alfa Srl", "Appuntamenti"}}));
  // A second sheet replaces the first.
  mandates::compilaSchedaCliente(44);
  // A client without a registry entry still gets its row, with the heading cut short after "Scheda
  // per: " and empty registry columns. The single row also shows that "Visita" of client 3 is
  // gone.
  EXPECT_EQ(righe({"myNome", "mySesso", "myIndirizzo", "myCodfisc", "myEmail", "myDescr"}),
            (std::vector<QStringList>{{"Scheda per: ", "", "", "", "", "Senza anagrafica"}}));
}

TEST_F(SchedaCliente, PreviewOpensEvenWithoutRowsAndTheReportDraws) {
  u.cn().exec("UPDATE nomi SET indi = 'Via Roma 1', citta = 'Roma', tel = '06 123' WHERE cnom = 1");
  // Client 2 has neither activities nor appointments here, yet the call succeeds and opens the
  // viewer on an empty table.
  EXPECT_TRUE(mandates::creaSchedaNominativo(2));
  EXPECT_TRUE(forms::loaded("Viewer"));
  EXPECT_EQ(rapp.scalar("SELECT COUNT(*) FROM schedaCliente").toLongLong(), 0);
  forms::unload("Viewer");

  attivita(1, "2024-04-07", "09:30:00", "10:15:00", "Revisione", "Portare i documenti");
  appuntamento(1, "2024-04-09", "16:05:00", "Firma", QVariant());
  EXPECT_TRUE(mandates::creaSchedaNominativo(1));
  EXPECT_EQ(shell::state().nomeReport, "schedaNome");
  // The report is prepared again by name, from the rows the call above left in the staging table,
  // so that its text can be read without the viewer.
  const auto doc = shell::preparaReport("schedaNome");
  ASSERT_TRUE(doc);
  const QString testo = report::toText(*doc);
  for (const QString& atteso : {QString("Scheda per: Rossi Mario"), QString("Via Roma 1"), QString("06 123"),
                                QString::fromUtf8("Attività  domenica  07/04/2024  09:30  10:15  Revisione"),
                                QString("Nota:Portare i documenti"),
                                QString::fromUtf8("Appuntamenti  martedì  09/04/2024  16:05  00.00  Firma")})
    EXPECT_TRUE(testo.contains(atteso)) << atteso.toStdString() << "\n" << testo.toStdString();
  forms::unload("Viewer");
}

TEST_F(SchedaCliente, AFailureIsShownAndGivesFalse) {
  // Without its staging table the sheet cannot be written, which forces the failure path.
  rapp.exec("DROP TABLE schedaCliente");
  ScriptedPrompter p;
  // Only the part naming the routine and the client code is compared, so the wording of the error
  // before it is free to vary.
  p.expectMsgBox(Contains("\ngenerato da creaSchedaNominativo x cod 1"));
  EXPECT_FALSE(mandates::creaSchedaNominativo(1));
  EXPECT_FALSE(forms::loaded("Viewer"));
}

TEST_F(SchedaCliente, PulisciPortNomRemovesOnlyTheHoldersOfCodeZero) {
  // Each pair is portfolio, then holder. The zero that counts is the holder's: portfolio 1 loses
  // holder 0 and keeps holder 7, portfolio 2 loses its only row, and 4 and 7 remain.
  for (const auto& [port, nome] : {std::pair{1, 0}, {1, 7}, {2, 0}, {3, 4}})
    cn.exec("INSERT INTO portNom (codPort, cnom) VALUES (?, ?)", {port, nome});
  mandates::pulisciPortNom();
  EXPECT_EQ(cn.scalar("SELECT group_concat(cnom) FROM (SELECT cnom FROM portNom ORDER BY cnom)").toString(), "4,7");
  mandates::pulisciPortNom();  // nothing left to remove: nothing changes, nothing shown
  EXPECT_EQ(cn.scalar("SELECT COUNT(*) FROM portNom").toLongLong(), 2);
}

}  // namespace
