// The save services of portfolios and names refuse, whoever calls them, a title or a surname
// made of blanks (or of any white space: a tab, a line end) and a portfolio without its opening date, with the message the card shows;
// nothing is stored.
#include <gtest/gtest.h>

#include <functional>

#include "clients/DatiAggiuntivi.h"
#include "clients/Nomi.h"
#include "portfolios/Portafogli.h"
#include "tests/portfolios/Supporto.h"
#include "tests/support/Rifiuti.h"
#include "tests/support/ScriptedPrompter.h"

namespace {

// Starts from data with a title and both dates filled in, then lets `cambia` spoil one field last,
// so a refusal can be traced to that field alone.
portfolios::DatiPortafoglio portafoglio(const std::function<void(portfolios::DatiPortafoglio&)>& cambia) {
  portfolios::DatiPortafoglio d;
  d.titoloPort = "Rossi Mario - Dossier";
  d.datapertura = {2024, 1, 2};
  d.dataStato = {2024, 1, 2};
  cambia(d);
  return d;
}

// The same scheme for a name. The company cases must also set `ditta`, since this base fills only
// the surname and first name.
clients::DatiScheda scheda(const std::function<void(clients::DatiScheda&)>& cambia) {
  clients::DatiScheda d;
  d.Cogno = "Verdi";
  d.nome = "Anna";
  cambia(d);
  return d;
}

}  // namespace

TEST(Rifiuti, PortfolioAndNameServicesRefuseBlanksAndMissingDates) {
  portfoliotest::Ufficio u;
  testsupport::ScriptedPrompter p;
  sample::Scheda s;
  // Portfolio 5 is stored beforehand because the change case below addresses it by this code; its
  // title must still read "Bianchi Anna" afterwards.
  s.codPort = 5;
  s.titoloPort = "Bianchi Anna";
  u.portafoglio(s);
  const std::vector<portfolios::Titolare> titolari{{1, 100, 1, 0, {2024, 1, 2}, {}}};
  // Each case holds a label, a call and the expected message. The calls are lambdas, so building
  // the list runs none of them; they refer to `titolari`, which must outlive them.
  const std::vector<testsupport::Rifiuto> casi = {
      {"portfolio: title of blanks",
       [&] { portfolios::memorizzaPortafoglio(portafoglio([](auto& d) { d.titoloPort = "   "; }), titolari); },
       "Titolo obbligatorio"},
      {"portfolio: no opening date",
       [&] { portfolios::memorizzaPortafoglio(portafoglio([](auto& d) { d.datapertura = {}; }), titolari); },
       "Manca la data di apertura del portafoglio!"},
      {"portfolio: a change to a title of blanks",
       [&] { portfolios::modificaPortafoglio(5, portafoglio([](auto& d) { d.titoloPort = " \t "; }), titolari); },
       "Titolo obbligatorio"},
      {"name: surname of blanks",
       [] { clients::inserisciNome(scheda([](auto& d) { d.Cogno = "   "; }), {}); }, "Manca nome o Ditta"},
      {"name: company name of blanks",
       [] {
         clients::inserisciNome(scheda([](auto& d) {
                                  // `Cogno` is still "Verdi" here, so a check that looked at the
                                  // surname even for a company would wrongly accept this case.
                                  d.ditta = true;
                                  d.Ditta = "  ";
                                }),
                                {});
       },
       "Manca nome o Ditta"},
      {"name: a change to a surname of blanks",
       [] { clients::riscriviNome(1, scheda([](auto& d) { d.Cogno = " "; })); }, "Manca nome o Ditta"},
      {"name: surname made of a tab", [] { clients::inserisciNome(scheda([](auto& d) { d.Cogno = "\t"; }), {}); },
       "Manca nome o Ditta"},
      {"name: company name of a line end and a no-break space",
       [] {
         clients::inserisciNome(scheda([](auto& d) {
                                  d.ditta = true;
                                  // U+00A0 lies outside ASCII but Qt counts it as white space, so
                                  // a check for plain blanks, tabs and line ends alone would let
                                  // this name through.
                                  d.Ditta = QString::fromUtf8("\r\n\u00A0");
                                }),
                                {});
       },
       "Manca nome o Ditta"},
  };
  // Joins codes and titles, then codes and surnames, into one text such as "5Bianchi Anna|...", so
  // an added row or a changed title shows up as a difference. In SQL a group_concat over no rows
  // is NULL and makes the whole text NULL, so both tables need a row.
  const auto righe = [&] {
    return u.cn()
        .scalar("SELECT (SELECT group_concat(codPort || titoloPort) FROM Portafogli) || '|' || "
                "(SELECT group_concat(cnom || cog) FROM nomi)")
        .toString();
  };
  // `righe` goes in as a callable rather than a finished string, so the tables are read when it is
  // called.
  testsupport::tuttiRifiutati(casi, righe);
  EXPECT_EQ(p.pending(), 0);
}
