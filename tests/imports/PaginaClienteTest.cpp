// The client page reader on the two worked pages and on the pages that stop or bend it, and the
// split of a name into surname and first names.
#include <gtest/gtest.h>

#include <random>

#include "imports/PaginaCliente.h"

using imports::leggiPaginaCliente;
using imports::PaginaCliente;
using imports::PersonaLetta;
namespace nomi = imports::nomi;

namespace {

QString campo(const PersonaLetta& p, int colonna) { return p[static_cast<size_t>(colonna - 2)]; }

const QString kConto = "Dati del singolo o della cointestazione";

QStringList singola() {
  return {kConto,
          "Anagrafica",
          "intestazione della sezione",
          "Cliente: ROSSI MARIO Ndg: 4711 x y z rischio: MEDIO Codice fiscale: CF0001 Professione: IMPIEGATO Data "
          "nascita: 01/02/1960 Luogo nascita: ROMA Provincia nascita: RM M\t",
          "Residenza",
          "intestazione",
          "Indirizzo: VIA VERDI 3 Citta: MILANO Cap: 20100 Sigla Provincia: MI",
          "Domicilio",
          "intestazione",
          "Indirizzo: VIA BIANCHI 5 Citta: ROMA Cap: 00100 Provincia: RM",
          "Telefoni/Email",
          "intestazione",
          "Tel. domicilio: 06 111 Tel. residenza: 02 222 Tel. ufficio: 02333 Tel. cell.: 333 444 Email: MROSSI"};
}

QStringList sezioni() {
  return {kConto,
          "Anagrafica",
          "intestazione",
          "Cliente: ROSSI MARIO E BIANCHI ANNA Ndg: 4711 Profilo di rischio: MEDIO x",
          "Dati del singolo",
          "Anagrafica",
          "intestazione",
          "Cliente: ROSSI MARIO Ndg: 4712 Sesso: M Codice fiscale: CF0001",
          "Dati del singolo",
          "Anagrafica",
          "intestazione",
          "Cliente: BIANCHI ANNA Ndg: 4713 Sesso: F Codice fiscale: CF0002"};
}

// Every field of a person, from "Denominazione" to "email", joined by "|".
QString riga(const PersonaLetta& p) {
  QStringList c;
  for (const QString& s : p) c << s;
  return c.join('|');
}

}  // namespace

TEST(PaginaCliente, SingleSectionExample) {
  const PaginaCliente pg = leggiPaginaCliente(singola());
  ASSERT_FALSE(pg.interruzione);
  ASSERT_EQ(pg.persone.size(), 1u);
  EXPECT_EQ(riga(pg.persone[0]),
            "ROSSI MARIO|M|CF0001||IMPIEGATO|01/02/1960|ROMA|RM|VIA VERDI 3|MILANO|20100|MI|VIA BIANCHI 5|ROMA|00100|RM|"
            "06 111|02 222|02333|333 444|MROSSI");
  EXPECT_EQ(pg.descrizione, "ROSSI MARIO");
  EXPECT_EQ(pg.ndg, "4711");
  EXPECT_EQ(pg.profilo, "MEDIO");
  EXPECT_EQ(imports::testiPersona(1, pg.persone[0]).mid(0, 4), QStringList({"1", "", "ROSSI MARIO", "M"}));
}

TEST(PaginaCliente, SectionsExample) {
  const PaginaCliente pg = leggiPaginaCliente(sezioni());
  ASSERT_FALSE(pg.interruzione);
  ASSERT_EQ(pg.persone.size(), 2u);
  EXPECT_EQ(riga(pg.persone[0]), "ROSSI MARIO|M|CF0001||||||||||||||||||");
  EXPECT_EQ(riga(pg.persone[1]), "BIANCHI ANNA|F|CF0002||||||||||||||||||");
  EXPECT_EQ(pg.descrizione, "ROSSI MARIO E BIANCHI ANNA");
  EXPECT_EQ(pg.ndg, "4711");
  EXPECT_EQ(pg.profilo, "MEDIO");
  EXPECT_FALSE(riga(pg.persone[0]).contains("4712"));
}

// Each case: the page, then what the reading gives (persons' names, one field of the first
// person, the labels, where it stopped).
struct CasoPagina {
  const char* nome;
  QStringList righe;
  QStringList nomi;
  int colonna = nomi::kDenominazione;
  QString valore;  // the field `colonna` of the first person
  QString descrizione, ndg, profilo;
  int rigaInterruzione = 0;
  QString chiave;
};

class CasiPagina : public ::testing::TestWithParam<CasoPagina> {};

TEST_P(CasiPagina, Reading) {
  const CasoPagina& c = GetParam();
  const PaginaCliente pg = leggiPaginaCliente(c.righe);
  QStringList nomiLetti;
  for (const PersonaLetta& p : pg.persone) nomiLetti << campo(p, nomi::kDenominazione);
  EXPECT_EQ(nomiLetti, c.nomi);
  if (!pg.persone.empty()) {
    EXPECT_EQ(campo(pg.persone[0], c.colonna), c.valore);
  }
  EXPECT_EQ(pg.descrizione, c.descrizione);
  EXPECT_EQ(pg.ndg, c.ndg);
  EXPECT_EQ(pg.profilo, c.profilo);
  EXPECT_EQ(pg.interruzione ? pg.interruzione->riga : 0, c.rigaInterruzione);
  if (pg.interruzione) {
    EXPECT_EQ(pg.interruzione->chiave, c.chiave);
    EXPECT_TRUE(pg.interruzione->descrizione.startsWith("riga " + QString::number(c.rigaInterruzione) + ": "))
        << pg.interruzione->descrizione.toStdString();
    EXPECT_TRUE(pg.interruzione->descrizione.contains("\"" + c.chiave + "\""));
  }
}

namespace {

QStringList conRiga(QStringList r, int indice, const QString& testo) {
  r[indice] = testo;
  return r;
}

// A single-section header: its keys, then `resto`, and the sex closing the line.
QString testa(const QString& resto = {}, const QString& sesso = " M\t") {
  return "Cliente: ROSSI MARIO Ndg: 4711 a b c rischio: ALTO" + resto + sesso;
}

CasoPagina caso(const char* nome, QStringList righe, QStringList nomiLetti = {}, int colonna = nomi::kDenominazione,
                QString valore = {}, QString descrizione = {}, QString ndg = {}, QString profilo = {}, int riga = 0,
                QString chiave = {}) {
  return {nome, righe, nomiLetti, colonna, valore, descrizione, ndg, profilo, riga, chiave};
}

std::vector<CasoPagina> casiPagina() {
  std::vector<CasoPagina> v;
  v.push_back(caso("FileVuoto", {}, {}));
  v.push_back(caso("SoloRigheVuote", {"", "   ", ""}, {}));
  v.push_back(caso("SenzaCliente", {"Codice fiscale: CF0001 Professione: X"}, {}));
  // Two blanks: the value is the empty word; the office telephone keeps the earlier one.
  v.push_back(caso("DueSpaziSvuotano", {testa(" Professione:  IMPIEGATO")}, {"ROSSI MARIO"}, nomi::kProfessione, "",
               "ROSSI MARIO", "4711", "ALTO"));
  v.push_back(caso("DueSpaziUfficio", {testa(), "Tel. domicilio: 1 Tel. residenza: 2 Tel. ufficio:  4"}, {"ROSSI MARIO"},
               nomi::kTelUff, "", "ROSSI MARIO", "4711", "ALTO"));
  // A tab after the key: "Cliente:" is not found.
  v.push_back(caso("TabDopoChiave", {"Cliente:\tROSSI MARIO Ndg: 4711 a b c rischio: ALTO"}, {}));
  v.push_back(caso("LuogoDiDueParole", {testa(" Data nascita: 01/01/1950 Luogo nascita: REGGIO CALABRIA")}, {"ROSSI MARIO"},
               nomi::kLuogoNasc, "REGGIO", "ROSSI MARIO", "4711", "ALTO"));
  // "Email:" last on its line: the reading stops there, naming the line and the key.
  v.push_back(caso("EmailUltima",
               {testa(), "Anagrafica", "-", "Cliente: VERDI LUCA Ndg: 9 a b c d e M\t",
                "Tel. domicilio: 1 Tel. residenza: 2 Tel. ufficio: 3 Tel. cell.: 333 Email:"},
               {"ROSSI MARIO"}, nomi::kDenominazione, "ROSSI MARIO", "VERDI LUCA", "9", "ALTO", 5, "Email:"));
  v.push_back(caso("CittaMancante", {testa(), "Indirizzo: VIA VERDI 3 Cap: 20100"}, {}, nomi::kDenominazione, "",
               "ROSSI MARIO", "4711", "ALTO", 2, "Citta:"));
  // A title among the last two lines: the last person is not written.
  v.push_back(caso("TitoloInFondo", {"Anagrafica", "-", testa(), "Residenza", "-"}, {}, nomi::kDenominazione, "",
               "ROSSI MARIO", "4711", "ALTO", 4, "Residenza"));
  // The sex closes the header line: the letter after a blank, then a tab. A line that ends
  // otherwise has lost it: the reading stops at that line, and nothing of it is taken for the sex.
  v.push_back(caso("SessoF", {testa({}, " F\t")}, {"ROSSI MARIO"}, nomi::kSesso, "F", "ROSSI MARIO", "4711", "ALTO"));
  v.push_back(caso("SessoDopoDueSpazi", {testa({}, "  M\t")}, {"ROSSI MARIO"}, nomi::kSesso, "M", "ROSSI MARIO", "4711",
               "ALTO"));
  for (const auto& [nome, fine] : std::vector<std::pair<const char*, QString>>{
           {"SessoSenzaTab", " F"},       // the line ends right after the letter
           {"SessoMancante", ""},         // "ALTO": no sex at all
           {"SessoSoloTab", "\t"},        // "ALTO\t": the province's or profile's last letter is no sex
           {"SessoAttaccato", "F\t"},     // "ALTOF\t"
           {"SessoMinuscolo", " f\t"},
           {"SessoAltraLettera", " X\t"},
           {"SessoDueLettere", " MF\t"},
           {"SessoDueTab", " M\t\t"}}) {
    v.push_back(caso(nome, {"Anagrafica", "-", testa(" Codice fiscale: CF1", fine)}, {}, nomi::kDenominazione, {},
                 "ROSSI MARIO", "4711", "ALTO", 3, "Cliente:"));
  }
  // After a title the line is taken as it stands: a blank after the tab leaves no sex either.
  v.push_back(caso("SessoSeguitoDaSpazio", {"Anagrafica", "-", testa({}, " M\t ")}, {}, nomi::kDenominazione, {},
               "ROSSI MARIO", "4711", "ALTO", 3, "Cliente:"));
  // Sections: "Sesso:" takes the letter M or F; a missing or other word stops the reading.
  v.push_back(caso("SezioniSessoMancante", conRiga(sezioni(), 7, "Cliente: ROSSI MARIO Ndg: 4712 Sesso:  M"),
               {}, nomi::kDenominazione, {}, "ROSSI MARIO E BIANCHI ANNA", "4711", "MEDIO", 8, "Sesso:"));
  v.push_back(caso("SezioniSessoUltimo", conRiga(sezioni(), 11, "Cliente: BIANCHI ANNA Ndg: 4713 Sesso:"),
               {"ROSSI MARIO"}, nomi::kSesso, "M", "ROSSI MARIO E BIANCHI ANNA", "4711", "MEDIO", 12, "Sesso:"));
  v.push_back(caso("SezioniSessoAltro", conRiga(sezioni(), 7, "Cliente: ROSSI MARIO Ndg: 4712 Sesso: Maschio"),
               {}, nomi::kDenominazione, {}, "ROSSI MARIO E BIANCHI ANNA", "4711", "MEDIO", 8, "Sesso:"));
  // "rischio:" only five words after "Ndg:".
  v.push_back(caso("RischioFuoriPosto", {"Cliente: ROSSI MARIO Ndg: 4711 a b rischio: ALTO x M\t"}, {"ROSSI MARIO"},
               nomi::kDenominazione, "ROSSI MARIO", "ROSSI MARIO", "4711", ""));
  v.push_back(caso("DueAnagrafiche",
               {"Anagrafica", "-", testa(" Codice fiscale: CF1"), "Anagrafica", "-",
                "Cliente: BIANCHI ANNA Ndg: 4800 a b c rischio: BASSO Codice fiscale: CF2 F\t"},
               {"ROSSI MARIO", "BIANCHI ANNA"}, nomi::kCodFis, "CF1", "BIANCHI ANNA", "4800", "BASSO"));
  // Sections whose account line ends with the profile: no labels; the account's name becomes
  // a row at the first holder's title.
  v.push_back(caso("ContoFinisceColProfilo",
               conRiga(sezioni(), 3, "Cliente: ROSSI MARIO E BIANCHI ANNA Ndg: 4711 Profilo di rischio: MEDIO"),
               {"ROSSI MARIO E BIANCHI ANNA", "ROSSI MARIO", "BIANCHI ANNA"}, nomi::kDenominazione,
               "ROSSI MARIO E BIANCHI ANNA"));
  // The third "Indirizzo:" appends to the domicile and replaces its postcode and province.
  v.push_back(caso("TerzoIndirizzo",
               {testa(), "Indirizzo: VIA A Citta: X Cap: 1 Provincia: AA", "Indirizzo: VIA B Citta: Y Cap: 2 Provincia: BB",
                "Indirizzo: VIA C Citta: Z Cap: 3 Provincia: CC"},
               {"ROSSI MARIO"}, nomi::kIndirizzoDom, "VIA B VIA C", "ROSSI MARIO", "4711", "ALTO"));
  return v;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Pagine, CasiPagina, ::testing::ValuesIn(casiPagina()),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(PaginaCliente, DomicileFieldsOfTheThirdAddress) {
  const PaginaCliente pg = leggiPaginaCliente(
      {testa(), "Indirizzo: VIA A Citta: X Cap: 1 Provincia: AA", "Indirizzo: VIA B Citta: Y Cap: 2 Provincia: BB",
       "Indirizzo: VIA C Citta: Z Cap: 3 Provincia: CC"});
  ASSERT_EQ(pg.persone.size(), 1u);
  const PersonaLetta& p = pg.persone[0];
  EXPECT_EQ(campo(p, nomi::kIndirizzoRes) + "|" + campo(p, nomi::kCittaRes), "VIA A|X");
  EXPECT_EQ(campo(p, nomi::kCittaDom) + "|" + campo(p, nomi::kCapDom) + "|" + campo(p, nomi::kProvDom), "Y Z|3|CC");
}

// Single-section headers written as the format states them and as copies spoil their end: each
// one read with its sex and fiscal code, or refused at its line; never read with another sex.
TEST(PaginaCliente, GeneratedHeadersAreReadWithTheirSexOrRefusedAtTheirLine) {
  struct Fine {
    QString testo;
    QString sesso;           // the sex read; empty: refused
    bool soloFuoriTitolo;    // good only as a line of its own, whose blanks after it are dropped
  };
  const std::vector<Fine> fini = {
      {" M\t", "M", false},  {" F\t", "F", false},  {"  M\t", "M", false},  {" M\t  ", "M", true},
      {"", "", false},       {" M", "", false},     {" F ", "", false},     {"M\t", "", false},
      {" m\t", "", false},   {" X\t", "", false},   {" MF\t", "", false},   {" M\t\t", "", false},
      {" M \t", "", false},  {"\tM\t", "", false},  {QString::fromUtf8("\u00A0M\t"), "", false},
      {" M\tx", "", false},  {" 1\t", "", false},
  };
  std::mt19937 caso(20240305);
  const auto parola = [&caso](int lettere) {
    QString w;
    for (int i = 0; i < lettere; ++i) w += QChar('A' + static_cast<int>(caso() % 26));
    return w;
  };
  for (int i = 0; i < 600; ++i) {
    const Fine& fine = fini[caso() % fini.size()];
    const bool dopoTitolo = caso() % 2 == 0;
    const QString nome = parola(3 + caso() % 8) + " " + parola(3 + caso() % 8);
    const QString codfis = parola(6) + QString::number(10 + caso() % 90) + parola(1) + QString::number(10 + caso() % 90);
    QString testa = "Cliente: " + nome + " Ndg: " + QString::number(caso() % 100000) + " a b c rischio: " + parola(5) +
                    " Codice fiscale: " + codfis;
    if (caso() % 2) testa += " Professione: " + parola(8);
    if (caso() % 2) testa += " Provincia nascita: " + parola(2);
    testa += fine.testo;
    const QStringList righe = dopoTitolo ? QStringList{"Anagrafica", "-", testa} : QStringList{testa};
    const int riga = dopoTitolo ? 3 : 1;
    const bool buona = !fine.sesso.isEmpty() && (!fine.soloFuoriTitolo || !dopoTitolo);
    SCOPED_TRACE(QString(testa).replace('\t', "[TAB]").toStdString() + (dopoTitolo ? " (dopo il titolo)" : ""));
    const PaginaCliente pg = leggiPaginaCliente(righe);
    if (buona) {
      ASSERT_FALSE(pg.interruzione) << pg.interruzione->descrizione.toStdString();
      ASSERT_EQ(pg.persone.size(), 1u);
      EXPECT_EQ(campo(pg.persone[0], nomi::kSesso), fine.sesso);
      EXPECT_EQ(campo(pg.persone[0], nomi::kCodFis), codfis);
      EXPECT_EQ(campo(pg.persone[0], nomi::kDenominazione), nome);
    } else {
      ASSERT_TRUE(pg.interruzione);
      EXPECT_EQ(pg.interruzione->riga, riga);
      EXPECT_EQ(pg.interruzione->chiave, "Cliente:");
      EXPECT_TRUE(pg.persone.empty());
    }
  }
}

TEST(PaginaCliente, SecondReadingIsTheSame) {
  const QStringList r = sezioni();
  const PaginaCliente a = leggiPaginaCliente(r), b = leggiPaginaCliente(r);
  ASSERT_EQ(a.persone.size(), b.persone.size());
  for (size_t i = 0; i < a.persone.size(); ++i) EXPECT_EQ(a.persone[i], b.persone[i]);
}

TEST(SeparaCognomeNome, Splits) {
  struct Caso {
    QString denominazione, cognome, nome;
  };
  const Caso casi[] = {{"ROSSI MARIO", "ROSSI", "MARIO"},
                       {"DE LUCA ANNA MARIA", "DE LUCA", "ANNA MARIA"},
                       {"BIANCHI CARLO ALBERTO", "BIANCHI", "CARLO ALBERTO"},
                       {"DE LUCA", "DE", "LUCA"},
                       {"DE ROSSI MARIO", "DE ROSSI", "MARIO"},
                       {"DE ROSSI", "DE", "ROSSI"},
                       {"VERDI LUCA  PIO", "VERDI", "LUCA  PIO"},  // the empty word stays: two blanks
                       {"ROSSI", "ROSSI", " "}};
  for (const Caso& c : casi) {
    const imports::CognomeNome cn = imports::separaCognomeNome(c.denominazione);
    EXPECT_EQ(cn.cognome, c.cognome) << c.denominazione.toStdString();
    EXPECT_EQ(cn.nome, c.nome) << c.denominazione.toStdString();
  }
}
