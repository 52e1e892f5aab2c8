// The contract of the seams: every control a window writes or reads on another by name, and
// every member it calls, exists on the window reached. One table, grown as windows land: the
// hand-over of the navigation menu first, then each window's own rows. A target that nobody
// registered yet is listed as skipped, with what it will have to offer.
#include <gtest/gtest.h>

#include <QMap>
#include <iostream>

#include "agenda/Register.h"
#include "allocation/Register.h"
#include "platform/forms/Forms.h"
#include "movements/Register.h"
#include "portfolios/Navigazione.h"
#include "returns/Register.h"
#include "shell/MenuNavigazione.h"
#include "tests/support/Installation.h"

namespace {

std::vector<forms::Seam> tabella() {
  std::vector<forms::Seam> t = shell::MenuNavigazione::cuciture();
  const std::vector<forms::Seam> altre = {
      // The main menu's offer of updates.
      {"Menugen", "AggSito", "lblBXProd"},
      {"Menugen", "AggSito", "lblBXProg"},
      {"Menugen", "AggSito", "lbBXProdDay"},
      {"Menugen", "AggSito", "SSC_Aggiornamento_Click", true},
      {"Menugen", "AggSito", "mostraME", true},
      // The update window locks the main menu, gives it back and shows the products date.
      {"AggSito", "Menugen", "disabilitaControlli", true},
      {"AggSito", "Menugen", "abilitaControlli", true},
      {"AggSito", "Menugen", "Command2"},
      {"AggSito", "Menugen", "lblDataProdotti"},
      // The start-up's download of a missing value pack.
      {"scaricaPacchetto", "AggiornaFile", "scarica", true, 2},
      // The screening windows learn from their own box that the hub opened them.
      {"TabelleGen", "verificaCalcolaFondi", "txtFlagForm"},
      {"TabelleGen", "verificaCalcolaTLX", "txtFlagForm"},
      // Login, passwords, the damaged-database dialog, the print preview.
      {"login", "Chiaveut", "prove"},
      {"Chiaveut", "Campass", "nome"},
      {"apridb", "erroape", "sceltaFatta", true},
      {"apridb", "erroape", "selezionaScelta", true, 1},
      {"mostraViewer", "Viewer", "caricaReport", true},
      // The database save marks its steps and fills its reports.
      {"savedb", "seqsal", "segnaPasso", true, 2},
      {"rip_copia", "Diffrec3", "riempi", true, 2},
      {"vero_salvo", "Diffrec", "riempi", true, 2},
      // The quick insert of a municipality hands the name to the picker.
      {"Comins", "Riccomu", "listanom"},
      // The compact client card: the name handed back to the window that opened it, the
      // municipality picker, the heading of the additional data; the additional data read
      // the full card's code and mode.
      {"NominsMin", "Portafo", "codNome", false, 0, true},
      {"NominsMin", "Portafo", "nome", false, 0, true},
      {"NominsMin", "Portafo", "cognome", false, 0, true},
      {"NominsMin", "Incarichi", "codNome", false, 0, true},
      {"NominsMin", "Incarichi", "nome", false, 0, true},
      {"NominsMin", "Incarichi", "cognome", false, 0, true},
      {"NominsMin", "Riccomu", "listanom"},
      {"NominsMin", "Aggiunt", "nume"},
      {"NominsMin", "Aggiunt", "nunome"},
      {"Aggiunt", "Nomins", "code"},
      {"Aggiunt", "Nomins", "inmod_1"},
      // The imports' picker by NDG.
      {"Importa", "ListbanNDG", "txtNDG"},
      {"Importa", "ListbanNDG", "txtStatoPort"},
      {"importaDaror", "Listban", "Bancapar"},
      // The product card's opening protocol, used by thirteen views (two set its search mode).
      {"Fondi", "valoriProdotti", "cercaValori", true, 2},
      {"Fondi", "valoriProdotti", "Variazione10", true},
      {"Fondi", "valoriProdotti", "generaGrafico", true},
      {"Rendieffe", "valoriProdotti", "cbScelta"},
      {"pac", "valoriProdotti", "cbScelta"},
      // The card's web links of a product.
      {"valoriProdotti", "ListaWEB", "fraDati"},
      {"valoriProdotti", "ListaWEB", "txtIsin"},
      {"valoriProdotti", "ListaWEB", "riempiListWEB", true, 1},
      // The full client card: other views open it on a name and read the name loaded; it hands
      // its name to the views of the name and to the mandate card.
      {"Inqunom", "Nomins", "listanom"},
      {"Inqunom", "Nomins", "percod_Click", true},
      // The name picker: the windows that open it write the text to search into its box.
      {"Agenda", "ListNom", "codnome"},
      {"Attivita", "ListNom", "codnome"},
      {"qryDoc", "ListNom", "codnome"},
      {"Portxnome", "Nomins", "code"},
      {"ListaProfili", "Nomins", "SSC_Profili_Click", true},
      // The profile form goes back to the client's list; the list and the asset allocation
      // view open a stored profile in it.
      {"Profili", "Nomins", "SSC_Profili_Click", true},
      {"ListaProfili", "Profili", "codProfilo"},
      {"ListaProfili", "Profili", "txtCodNom"},
      {"ListaProfili", "Profili", "dtpData"},
      {"ListaProfili", "Profili", "ricerca_e_mostra", true},
      {"ListaProfili", "Profili", "verificaAppropriatezza", true},
      {"ListaProfili", "Profili", "SSC_Elimina"},
      {"AssetAllocation", "Profili", "codProfilo"},
      {"AssetAllocation", "Profili", "txtCodNom"},
      {"AssetAllocation", "Profili", "dtpData"},
      {"AssetAllocation", "Profili", "ricerca_e_mostra", true},
      {"Nomins", "Portxnome", "codNom"},
      {"Nomins", "Portxnome", "ricPortafogli", true},
      {"Portxnome", "GraficoTipoUtente", "impostaAssetClass", true, 1},
      {"Portxnome", "GraficoTipoUtente", "txtNome"},
      {"Portxnome", "GraficoTipoUtente", "txtData"},
      {"Portxnome", "portXnomePeriodi", "riceviSintesi", true, 9},
      {"PortxIncarico", "Incarichi", "SSCodIncarico"},
      {"Incarichi", "PortxIncarico", "codNom"},
      {"Incarichi", "PortxIncarico", "ricPortafogli", true},
      {"Nomins", "Allegati", "nunome"},
      {"Nomins", "Allegati", "propri"},
      {"Nomins", "Allegati", "cnom"},
      {"Nomins", "AgendaAttivita", "lblcodNome"},
      {"Nomins", "AgendaAttivita", "lbNome"},
      {"Nomins", "AgendaAttivita", "lbTelefono"},
      {"Nomins", "AgendaAttivita", "lbCell"},
      {"Nomins", "AgendaAttivita", "lbEmail"},
      {"Nomins", "AgendaAttivita", "predisponiUnicoIncarico", true},
      {"Nomins", "ListaProfili", "codNome"},
      {"Nomins", "IncarichiXNome", "codNome"},
      {"Nomins", "IncarichiXNome", "lbNominativo"},
      {"Nomins", "IncarichiXNome", "ricercaIncarichi", true},
      {"Nomins", "Incarichi", "inmod_1"},
      {"Nomins", "Incarichi", "txtTitoloIncarico"},
      {"Nomins", "Incarichi", "dtpDataApertura"},
      {"Nomins", "Incarichi", "gridNomi"},
      // The upkeep runs of the catalogue copies write their progress into the main menu's frame.
      {"avanzamentoMenugen", "Menugen", "Form_Load", true},
      {"avanzamentoMenugen", "Menugen", "DownloadProgress", true, 1},
      {"avanzamentoMenugen", "Menugen", "fraInfo"},
      {"avanzamentoMenugen", "Menugen", "lblInfo"},
      {"avanzamentoMenugen", "Menugen", "lblRiepilogo"},
      {"avanzamentoMenugen", "Menugen", "SSC_Rientra"},
      // The administrator panel's progress, written by name by the upkeep runs; the send windows
      // that the services form drives by name.
      {"avanzamentoPannello", "Amministratore", "ProgressBar1"},
      {"avanzamentoPannello", "Amministratore", "lblInfo"},
      {"avanzamentoPannello", "Amministratore", "lbCont"},
      {"avanzamentoPannello", "Amministratore", "DownloadProgress", true, 1},
      {"Ripristi", "InvioDB", "inviadatabase", true, 1},
      {"Ripristi", "InvioDB", "inviadatabaseCAUSALI", true},
      {"Ripristi", "invioFile", "avviaInvioFile", true, 3},
      // The mandate card: the forms that show one mandate on it (by its key), the pickers that
      // hand a qualification or function back, what the card writes into the pickers.
      {"InquInca", "Incarichi", "SSCodIncarico"},
      {"InquInca", "Incarichi", "txtRicercaGenerale"},
      {"InquInca", "Incarichi", "ricercaGenerale", true, 1},
      {"InquInca", "Incarichi", "selezionaRiga", true, 1},
      {"IncarichiXNome", "Incarichi", "SSCodIncarico"},
      {"IncarichiXNome", "Incarichi", "txtRicercaGenerale"},
      {"IncarichiXNome", "Incarichi", "ricercaGenerale", true, 1},
      {"IncarichiXNome", "Incarichi", "selezionaRiga", true, 1},
      {"IncarichiXNome", "Incarichi", "inmod_1"},
      {"IncarichiXNome", "Incarichi", "txtTitoloIncarico"},
      {"IncarichiXNome", "Incarichi", "gridNomi"},
      {"AgendaAttivitaPOPUP", "Incarichi", "SSCodIncarico"},
      {"AgendaAttivitaPOPUP", "Incarichi", "txtRicercaGenerale"},
      {"AgendaAttivitaPOPUP", "Incarichi", "ricercaGenerale", true, 1},
      {"AgendaAttivitaPOPUP", "Incarichi", "selezionaRiga", true, 1},
      {"SelQualificaIncarico", "Incarichi", "tmp", false, 0, true},
      {"SelFunzioneIncarico", "Incarichi", "tmp", false, 0, true},
      {"Incarichi", "SelQualificaIncarico", "old"},
      {"Incarichi", "SelFunzioneIncarico", "old"},
      {"Incarichi", "Calenda", "cale"},
      // The mandate views as the appointment, activity and document forms open them: the
      // picker, the information view (a name picker too) and the mandates of a name.
      {"AgendaInsAppu", "ListInca", "txtcodNome"},
      {"AgendaInsAppu", "ListInca", "txtIncarico"},
      {"AgendaInsAppu", "ListInca", "SSC_RicercaCod_Click", true},
      {"qryDoc", "ListInca", "txtIncarico"},
      {"qryDoc", "ListInca", "SSC_RicercaCod_Click", true},
      {"AgendaInsAppu", "infoIncarico", "SSCodIncarico"},
      {"AgendaInsAppu", "infoIncarico", "fraInfo"},
      {"AgendaInsAppu", "infoIncarico", "caricaDati", true},
      {"AgendaInsAppu", "IncarichiXNome", "codNome"},
      {"AgendaInsAppu", "IncarichiXNome", "lbNominativo"},
      {"AgendaInsAppu", "IncarichiXNome", "SSC_NewInca"},
      {"AgendaInsAppu", "IncarichiXNome", "ricercaIncarichi", true},
  };
  t.insert(t.end(), altre.begin(), altre.end());
  const std::vector<forms::Seam> cassa = movements::cuciture();
  t.insert(t.end(), cassa.begin(), cassa.end());
  const std::vector<forms::Seam> portafogli = portfolios::cuciture();
  t.insert(t.end(), portafogli.begin(), portafogli.end());
  const std::vector<forms::Seam> rendimenti = returns::cuciture();
  t.insert(t.end(), rendimenti.begin(), rendimenti.end());
  const std::vector<forms::Seam> allocazione = allocation::cuciture();
  t.insert(t.end(), allocazione.begin(), allocazione.end());
  // The product picker as the forms of other subsystems open it, the pick lists it opens, the
  // personal lists fed by the screening forms, the web links of the product card.
  const std::vector<forms::Seam> ricerca = {
      {"MovProd", "Fondi", "txtRicerca"},
      {"MovProd", "Fondi", "SSC_Ricerca_Click", true},
      {"MovProd", "Fondi", "cercaDescrizione", true, 1},
      {"importaAltri", "Fondi", "txtRicerca"},
      {"importaAltri", "Fondi", "SSC_Ricerca_Click", true},
      {"importaAltri", "Fondi", "optFind_1"},
      {"importaAltri", "Fondi", "optFind_2"},
      {"importaAltri", "Fondi", "fTrova", false, 0, true},
      {"Fondi", "ListTipo", "codTipo"},
      {"Fondi", "ListTipo", "txtCodgestore"},
      {"Fondi", "ListTipo", "txtcodCategoria"},
      {"Fondi", "ListGestore", "codGestore"},
      {"Fondi", "ListGestore", "txtcodTipo"},
      {"Fondi", "ListGestore", "txtcodCategoria"},
      {"Fondi", "ListCategoria", "codCategoria"},
      {"Fondi", "ListCategoria", "txtcodTipo"},
      {"Fondi", "ListCategoria", "txtCodgestore"},
      {"verificaCalcolaFondi", "ListePersonali", "controllaDetail", true, 2},
      {"verificaCalcolaFondi", "ListePersonali", "accodaProdotto", true, 1},
      {"verificaCalcolaFondi", "ListePersonali", "codListaDetail"},
      {"verificaCalcolaFondi", "ListePersonali", "codListaMaster"},
      {"verificaCalcolaFondi", "ListePersonali", "fModifica", false, 0, true},
      {"verificaCalcolaTLX", "ListePersonali", "controllaDetail", true, 2},
      {"verificaCalcolaTLX", "ListePersonali", "accodaProdotto", true, 1},
      {"verificaCalcolaTLX", "ListePersonali", "fModifica", false, 0, true},
      {"ListePersonali", "verificaCalcolaFondi", "SSC_Rientra"},
      {"ListePersonali", "verificaCalcolaTLX", "txtFlagForm"},
      {"ListePersonali", "verificaCalcolaTLX", "SSC_Rientra"},
      {"controlloVariazioneProd", "ListaWEB", "fraDati"},
      {"controlloVariazioneProd", "ListaWEB", "txtIsin"},
      {"controlloVariazioneProd", "ListaWEB", "riempiListWEB", true, 1},
  };
  t.insert(t.end(), ricerca.begin(), ricerca.end());
  // The personal products as the imports open them, with the pick lists and the manual values
  // they open; the movements' bond data editor; the manual values, TER and asset class of a
  // product as the views and popups open them.
  const std::vector<forms::Seam> catalogo = {
      {"importaAltri", "TabProdottiPers", "txtISIN"},
      {"importaAltri", "TabProdottiPers", "descr"},
      {"TabProdottiPers", "ListTipo", "codTipo"},
      {"TabProdottiPers", "ListGestore", "codGestore"},
      {"TabProdottiPers", "ListCategoria", "codCategoria"},
      {"TabProdottiPers", "TabValProdPers", "codProdPers"},
      {"TabProdottiPers", "TabValProdPers", "fradati"},
      {"TabProdottiPers", "TabValProdPers", "lbDescrValuta"},
      {"TabProdottiPers", "TabValProdPers", "impostaIsin", true, 1},
      {"TabProdottiPers", "TabValProdPers", "chkData"},
      {"TabProdottiPers", "TabValProdPers", "dtpData"},
      {"TabValProdPers", "TabProdottiPers", "txtRicordaData"},
      {"MovProd", "tlxDatiAggiuntivi", "txtCodProd"},
      {"MovProd", "tlxDatiAggiuntivi", "lbDataTLX"},
      {"MovProd", "tlxDatiAggiuntivi", "aggiornaDati", true},
      {"MovSosp", "MovProd", "codeBan"},
      {"MovSosp", "MovProd", "codmovi"},
      {"MovSosp", "MovProd", "lbl_codProdotto"},
      {"MovSosp", "MovProd", "txtFondo"},
      {"MovSosp", "MovProd", "fradati"},
      {"MovSosp", "MovProd", "modifi"},
      {"MovSosp", "MovProd", "dtap"},
      {"MovSosp", "MovProd", "dtpDataDA"},
      {"MovSosp", "MovProd", "txtPortafoglio"},
      {"MovSosp", "MovProd", "txtQuoteDopoOp"},
      {"MovSosp", "MovProd", "txtValoreDopoOp"},
      {"MovSosp", "MovProd", "txtQuoteAcquistate"},
      {"MovSosp", "MovProd", "txtQuoteVendute"},
      {"MovSosp", "MovProd", "cmannu"},
      {"MovSosp", "MovProd", "canceda", true},
      {"MovSosp", "MovProd", "Carica", true},
      {"MovSosp", "MovProd", "mettiMovProdotto", true},
      {"Rendieffe", "tabValoriUnitari", "txtCodProd"},
      {"Rendieffe", "tabValoriUnitari", "lbDescrValore"},
      {"tabValoriUnitari", "ListaWEB", "fraDati"},
      {"tabValoriUnitari", "ListaWEB", "txtIsin"},
      {"tabValoriUnitari", "ListaWEB", "riempiListWEB", true, 1},
      // The synonyms and the swap.
      {"Listaban", "ListProdF", "txtTitoloF"},
      {"Listaban", "ListProdF", "lbDenominazioneDBBrixo"},
      {"Listaban", "ListProdF", "lbValuta"},
      {"Listaban", "ListProdF", "Listaban", true},
      {"TabMyConverti", "TabMyConvertiPOPUP", "txtCodProd"},
      {"TabMyConverti", "TabMyConvertiPOPUP", "txtDescrGestore"},
      {"TabMyConverti", "TabMyConvertiPOPUP", "lbDescrProd"},
      {"TabMyConverti", "TabMyConvertiPOPUP", "txtCodIsin"},
      {"TabMyConverti", "TabMyConvertiPOPUP", "txtValUnit"},
      {"TabMyConverti", "TabMyConvertiPOPUP", "txtCodStato"},
      {"TabMyConverti", "TabMyConvertiPOPUP", "txtDataFine"},
      {"TabMyConverti", "TabMyConvertiPOPUP", "txtIsin"},
      {"TabMyConvertiPOPUP", "tabValoriUnitari", "txtCodProd"},
      {"TabMyConvertiPOPUP", "tabValoriUnitari", "lbDescrValore"},
      {"TabMyConvertiPOPUP", "Anaporta", "codprod"},
      {"TabMyConvertiPOPUP", "Anaporta", "valProdo"},
      {"TabMyConvertiPOPUP", "Anaporta", "txtCodStato"},
      {"TabMyConvertiPOPUP", "Anaporta", "dataRif"},
      {"TabMyConvertiPOPUP", "Anaporta", "prodsel"},
      {"TabMyConvertiPOPUP", "Anaporta", "fraDati"},
      {"scambioProdotti", "Fondi", "txtRicerca"},
      {"scambioProdotti", "Fondi", "SSC_Ricerca_Click", true},
  };
  t.insert(t.end(), catalogo.begin(), catalogo.end());
  // The products held analysis writes the product's pop-up before showing it.
  const std::vector<forms::Seam> analisiProdotti = {
      {"Anaprod", "AnaProdPOPUP", "txtCodProd"},
      {"Anaprod", "AnaProdPOPUP", "txtDescrGestore"},
      {"Anaprod", "AnaProdPOPUP", "lbDescrProd"},
      {"Anaprod", "AnaProdPOPUP", "txtCodIsin"},
      {"Anaprod", "AnaProdPOPUP", "txtValUnit"},
      {"Anaprod", "AnaProdPOPUP", "txtCodStato"},
      {"Anaprod", "AnaProdPOPUP", "txtDataInizio"},
      {"Anaprod", "AnaProdPOPUP", "txtDataFine"},
      {"Anaprod", "AnaProdPOPUP", "txtIsin"},
  };
  t.insert(t.end(), analisiProdotti.begin(), analisiProdotti.end());
  // The document archive: the archive search's pickers, the pickers of the document windows,
  // the documents window the three cards open.
  const std::vector<forms::Seam> documenti = {
      {"qryDoc", "ListNom", "codnome"},
      {"qryDoc", "ListInca", "txtIncarico"},
      {"qryDoc", "ListInca", "SSC_RicercaCod_Click", true},
      {"qryDoc", "Listban", "Bancapar"},
      {"qryDoc", "ListTipoDoc", "codTipoDoc"},
      {"Allegati", "Altralle", "Prove"},
      {"Allegati", "Copydoc", "lbprove"},
      {"Allegati", "Copydoc", "Nocopy"},
      {"Incarichi", "Allegati", "nunome"},
      {"Incarichi", "Allegati", "propri"},
      {"Incarichi", "Allegati", "cnom"},
      {"Altralle", "ContrattiCheck", "propri"},
  };
  t.insert(t.end(), documenti.begin(), documenti.end());
  // The contract documents and the mandate's deletion: what the mandate card writes and calls.
  const std::vector<forms::Seam> contratti = {
      {"Incarichi", "ContrattiCheck", "txtkeyInca"},
      {"Incarichi", "ContrattiCheck", "fraTipoDoc"},
      {"Incarichi", "ContrattiCheck", "txtDataApertura"},
      {"Incarichi", "IncaricoCancella", "txtcodinca"},
      {"Incarichi", "IncaricoCancella", "lblAvviso"},
      {"Incarichi", "IncarichiAgendaAttivita", "lbInfoIncarico"},
      {"Incarichi", "IncarichiAgendaAttivita", "codIncarico"},
      {"Incarichi", "PortxIncarico", "codNom"},
      {"Incarichi", "PortxIncarico", "ricPortafogli", true},
      {"ContrattiCheck", "Altralle", "Prove"},
      {"ContrattiCheck", "Copydoc", "lbprove"},
      {"ContrattiCheck", "Copydoc", "Nocopy"},
  };
  t.insert(t.end(), contratti.begin(), contratti.end());
  // The agenda: its pickers, dialog, note and pop-up, the hand-over and the refreshes.
  const std::vector<forms::Seam> agenda = agenda::cuciture();
  t.insert(t.end(), agenda.begin(), agenda.end());
  // The indices list and its values; the products analysis and its pop-up.
  std::vector<forms::Seam> indici = {
      {"visualizzaIndici", "valoriIndici", "codIndice"},
      {"visualizzaIndici", "valoriIndici", "lbIndice"},
      {"AnaProdPOPUP", "valoriProdotti", "cercaValori", true, 2},
      {"AnaProdPOPUP", "valoriProdotti", "Variazione10", true},
      {"AnaProdPOPUP", "valoriProdotti", "generaGrafico", true},
      {"AnaProdPOPUP", "tabValoriUnitari", "txtcodProd"},
      {"AnaProdPOPUP", "tabValoriUnitari", "lbDescrValore"},
  };
  for (const char* c : {"txtCodProd", "txtDescrGestore", "lbDescrProd", "txtCodIsin", "txtIsin", "txtValUnit",
                        "txtCodStato", "txtDataInizio", "txtDataFine"})
    indici.push_back({"Anaprod", "AnaProdPOPUP", c});
  for (const char* c : {"codprod", "valProdo", "txtCodStato", "datarif", "prodsel", "fraDati"})
    indici.push_back({"AnaProdPOPUP", "Anaporta", c});
  t.insert(t.end(), indici.begin(), indici.end());
  // The cash flows of the interest computation read the monetary window's dates for their warning.
  const std::vector<forms::Seam> monetarie = {
      {"Movime", "Rivalu", "intda"},
      {"Movime", "Rivalu", "inta"},
  };
  t.insert(t.end(), monetarie.begin(), monetarie.end());
  return t;
}

TEST(Seams, EveryRegisteredWindowHasWhatOthersAskOfItByName) {
  testsupport::TempInstallation inst;
  inst.openDatabases();
  QMap<QString, QStringList> saltate;
  int verificate = 0;
  for (const forms::Seam& s : tabella()) {
    if (!forms::isRegistered(s.form)) {
      saltate[s.form] << s.name;
      continue;
    }
    SCOPED_TRACE((s.from + " -> " + s.form + "." + s.name).toStdString());
    QWidget* w = forms::load(s.form);
    ASSERT_TRUE(w);
    EXPECT_TRUE(forms::satisfies(w, s));
    ++verificate;
    forms::unload(s.form);
  }
  for (auto it = saltate.cbegin(); it != saltate.cend(); ++it)
    std::cout << "[ SKIPPED  ] " << it.key().toStdString() << " (not registered yet): "
              << it.value().join(", ").toStdString() << "\n";
  EXPECT_GT(verificate, 0);
}

}  // namespace
