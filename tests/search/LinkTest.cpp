// The web links of a product.
#include <gtest/gtest.h>

#include <QListWidget>

#include "platform/process/Process.h"
#include "platform/settings/Settings.h"
#include "products/search/LinkWeb.h"
#include "tests/search/Fixture.h"

using namespace searchtest;
using testsupport::control;

namespace {

struct Link : Ricerca {
  QStringList aperti;
  void SetUp() override {
    // The base SetUp runs first, because it creates the installation and opens the databases that
    // the tests write to.
    Ricerca::SetUp();
    settings::setText(products::kSitoBorsa.name, "https://borsa.example");
    settings::setText(products::kSitoSole.name, "https://sole.example/");
    settings::setText(products::kSitoTLX.name, "https://tlx.example");
    settings::setText(products::kNomeSecondoSito.name, "Secondo Sito");
    // Addresses are collected in place of being opened. The lambda holds this, so TearDown must
    // remove it before the fixture object is destroyed.
    process::setDocumentOpener([this](const QString& u) {
      aperti << u;
      return true;
    });
  }
  void TearDown() override {
    process::setDocumentOpener(nullptr);
    Ricerca::TearDown();
  }
  // The dialog as the product card fills it.
  QListWidget* apri(qint64 key, const QString& isin) {
    // The ISIN goes into its box before riempiListWEB runs, since the call itself passes only the
    // key.
    QWidget* w = forms::load("ListaWEB");
    forms::setControlText(w, "fraDati", "Prodotto");
    forms::setControlText(w, "txtIsin", isin);
    forms::call(w, "riempiListWEB", {key});
    return control<QListWidget>(w, "lstWEB");
  }
  // Sets the code that the newspaper page needs; the tests show that one character gives no page
  // and two characters do.
  void item0(qint64 key, const QString& codice) {
    prodotti().exec("UPDATE Prodotti SET item0 = ? WHERE key = ?", {codice, key});
  }
  static QStringList voci(QListWidget* l) {
    QStringList out;
    for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
    return out;
  }
};

TEST_F(Link, AddressesBuiltFromTheSites) {
  // The code sent is not the whole ISIN: from IT0001234567 it keeps characters 7 to 11, 23456,
  // after an I, and the final 7 is dropped.
  EXPECT_EQ(products::paginaTLX("IT0001234567"), "https://tlx.example/home/popup.php?dd=I23456");
  struct Caso {
    int tipo;
    QString atteso;
  };
  const QString fondi = "https://sole.example/fondi-ed-etf/pagine/";
  // The site is set with a closing slash, yet each address has just one slash at the join. Types 1
  // and 2 put an exclamation mark before the code, and types 8 and 9 have no page, shown by an
  // empty address.
  const std::vector<Caso> casi = {
      {1, "https://sole.example/azioni/pagine/dettaglioazioniquotazioni_od/dettaglioazioniquotazioni_od.php?QUOTE=!AB"
          "&Browser=&Profile=FinanzaMercatiUser"},
      {2, fondi + "dettagliomtf/dettagliomtf.php?QUOTE=!AB&Profile=FinanzaMercatiUser"},
      {4, fondi + "dettagliofondigeneralepag/dettagliofondigeneralepag.php?QUOTE=AB&Profile=FinanzaMercatiUser"},
      {5, fondi + "dettagliofondiestpag/dettagliofondiestpag.php?QUOTE=AB"},
      {7, fondi + "dettagliofondipenspag/dettagliofondipenspag.php?QUOTE=AB"},
      {10, fondi + "dettagliofondigenerale/dettagliofondigenerale.php?QUOTE=AB&Browser=&Profile=FinanzaMercatiUser"},
      {8, ""},
      {9, ""},
  };
  for (const Caso& c : casi) EXPECT_EQ(products::paginaSole(c.tipo, "AB"), c.atteso) << c.tipo;
  // A code with characters of its own is encoded, never read as part of the address.
  EXPECT_EQ(products::paginaSole(5, "A&B C"), fondi + "dettagliofondiestpag/dettagliofondiestpag.php?QUOTE=A%26B%20C");
}

TEST_F(Link, ListOfAProduct) {
  sample::Ricerca r(inst.programFolder());
  // A two-character code is enough for a newspaper page, so its absence from the list below comes
  // from the type alone.
  item0(103, "AB");
  // A stored path without a host is joined to the exchange's site, and the blanks around it must
  // not reach the opened address.
  r.link(103, "TKLinkBorsa", " /obbligazioni/103 ");
  r.link(103, "TKLinkMStar", "https://mstar.example/103");
  r.link(103, "LinkBorsaIT", "https://secondo.example/103");
  QListWidget* l = apri(103, "IT0001234567");
  // Type 11 is fixed income: no newspaper page, the bond market's page.
  EXPECT_EQ(voci(l), QStringList({"Borsa Italiana", "Morningstar", "EuroTLX", "Secondo Sito"}));
  EXPECT_TRUE(l->isEnabled());
  // Marked items open in list order, trimmed.
  l->item(0)->setSelected(true);
  l->item(2)->setSelected(true);
  l->item(3)->setSelected(true);
  forms::call(forms::loaded("ListaWEB"), "SSC_Vai_Click");
  // Item 1, Morningstar, was left unmarked, so its address must be missing here.
  EXPECT_EQ(aperti, QStringList({"https://borsa.example/obbligazioni/103", "https://tlx.example/home/popup.php?dd=I23456",
                                 "https://secondo.example/103"}));
  // Nothing marked.
  for (int i = 0; i < l->count(); ++i) l->item(i)->setSelected(false);
  prompter->expectMsgBox("Nessun link selezionato");
  forms::call(forms::loaded("ListaWEB"), "SSC_Vai_Click");
}

TEST_F(Link, NoLinksAndPersonalProducts) {
  sample::Ricerca r(inst.programFolder());
  item0(101, "A");  // one character: no newspaper page
  QListWidget* l = apri(101, "IT0000000101");
  // The placeholder is a real row of the list, so the list is disabled to keep it from being
  // marked and opened.
  EXPECT_EQ(voci(l), QStringList({"Nessun link presente"}));
  EXPECT_FALSE(l->isEnabled());
  forms::unload("ListaWEB");
  // A personal product gives a list with no rows at all, not even the placeholder.
  EXPECT_EQ(voci(apri(3000001, "")), QStringList());
  forms::unload("ListaWEB");
  item0(101, "AB");
  EXPECT_EQ(voci(apri(101, "IT0000000101")), QStringList({"Sole24Ore"}));  // type 3
}

TEST_F(Link, StoredAddressesThatAreNoWebPageAreNotOpened) {
  sample::Ricerca r(inst.programFolder());
  // Saved before the other link but listed after it: the list has a fixed order, not the order of
  // saving.
  r.link(101, "TKLinkAltri", "file:///etc/passwd");
  r.link(101, "TKLinkMFinanza", "https://mf.example/101");
  QListWidget* l = apri(101, "IT0000000101");
  ASSERT_EQ(voci(l), QStringList({"Milano Finanza", "Altri"}));
  for (int i = 0; i < l->count(); ++i) l->item(i)->setSelected(true);
  // One message is expected for two marked items: the file address is refused, and the other link
  // is still opened.
  prompter->expectMsgBox("Spiacente ma non riesco a collegarmi al link del prodotto selezionato");
  forms::call(forms::loaded("ListaWEB"), "SSC_Vai_Click");
  EXPECT_EQ(aperti, QStringList({"https://mf.example/101"}));
  for (const char* u : {"javascript:alert(1)", "http://", "ftp://x.example/a", "https://ok.example/a b", "HTTPS://ok.example"})
    EXPECT_EQ(products::indirizzoApribile(u), QString(u).startsWith("https://ok", Qt::CaseInsensitive)) << u;
}

}  // namespace
