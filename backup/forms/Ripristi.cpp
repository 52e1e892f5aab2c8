/*
 * Builds the services window from frames of buttons and carries out what they start: imports,
 * repairs, exports, updates, and the move to the saved copy and back. Some handlers open another
 * window by its name, others work here, the long ones under an hourglass. shell::state() supplies
 * the paths and the suDbSalvato flag, which decides whether "Posizionam." or "Scambio" is enabled.
 * Several handlers pass through soloGestore() first, and those that replace the database or the
 * program finish by ending the program, so the order of their last steps matters.
 */
#include "backup/forms/Ripristi.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "backup/Confronto.h"
#include "backup/Copie.h"
#include "backup/Riparazione.h"
#include "backup/Salvataggio.h"
#include "backup/Servizi.h"
#include "backup/forms/Avvisi.h"
#include "backup/forms/Conferma.h"
#include "engine/State.h"
#include "mandates/SchedaCliente.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/process/Process.h"
#include "platform/screen/Screen.h"
#include "platform/ui/Ui.h"
#include "products/maintenance/Allineamento.h"
#include "products/maintenance/Importa.h"
#include "products/maintenance/Verifica.h"
#include "products/updates/Aggiornamento.h"
#include "products/updates/Archivi.h"
#include "shell/Accounts.h"
#include "shell/Cartelle.h"
#include "shell/Config.h"
#include "shell/Databases.h"
#include "shell/Log.h"
#include "shell/Lookups.h"
#include "shell/MaskedInput.h"
#include "shell/Menugen.h"
#include "shell/Program.h"
#include "shell/Shutdown.h"
#include "shell/State.h"

namespace backup {

Ripristi::Ripristi(QWidget* parent) : QWidget(parent) {
  setObjectName("Ripristi");
  setWindowTitle("Brixo -- Servizi");
  auto* layout = new QVBoxLayout(this);
  shell::aggiungiMenuHelp(this, layout);

  auto* percorsi = new QGridLayout;
  percorsi->addWidget(new QLabel("Percorso Programma Brixo", this), 0, 0);
  lbPercorsoProg_ = forms::make<QLabel>(this, "lbPercorsoProg");
  percorsi->addWidget(lbPercorsoProg_, 0, 1);
  percorsi->addWidget(new QLabel("Percorso database in uso", this), 1, 0);
  lblPercorsoDatabase_ = forms::make<QLabel>(this, "lblPercorsoDatabase");
  percorsi->addWidget(lblPercorsoDatabase_, 1, 1);
  percorsi->setColumnStretch(1, 1);
  layout->addLayout(percorsi);

  auto* griglia = new QGridLayout;
  layout->addLayout(griglia, 1);
  // A frame of buttons: its caption (empty: no caption), then name, caption, tooltip, member.
  struct Bottone {
    const char* nome;
    QString testo;
    QString suggerimento;
    // A pointer to the handler lets the tables below wire each button as data; the handlers named
    // there take no arguments.
    void (Ripristi::*membro)();
  };
  // Counts the frames placed so far and gives each its cell, four to a row: the tenth, with indice
  // 9, lands in row 2, column 1.
  int indice = 0;
  // Builds one frame and returns its buttons in the order of the list, for a caller that needs to
  // keep some of them.
  auto riquadro = [&](const QString& titolo, const QString& nome, std::initializer_list<Bottone> bottoni) {
    auto* f = forms::make<QGroupBox>(this, nome, titolo);
    auto* l = new QVBoxLayout(f);
    QList<QPushButton*> fatti;
    for (const Bottone& b : bottoni) {
      auto* p = forms::make<QPushButton>(f, b.nome, b.testo);
      p->setToolTip(b.suggerimento);
      connect(p, &QPushButton::clicked, this, b.membro);
      l->addWidget(p);
      fatti << p;
    }
    // Pushes the buttons to the top of a frame that is taller than they are.
    l->addStretch();
    griglia->addWidget(f, indice / 4, indice % 4);
    ++indice;
    return fatti;
  };
  riquadro("Importazione Tracciati", "fraImportazione",
           {{"SSC_ImportaTracciato", "Dati", {}, &Ripristi::SSC_ImportaTracciato_Click},
            {"SSC_ImportaAnagrafica", "Anagrafica", {}, &Ripristi::SSC_ImportaAnagrafica_Click},
            {"SSC_VediMyConverti", "Tabella Sinonimi", {}, &Ripristi::SSC_VediMyConverti_Click}});
  riquadro({}, "fraVarie",
           {{"SSC_ImportaDaror", "Importa Daror", {}, &Ripristi::SSC_ImportaDaror_Click},
            {"SSC_Parametri", "Parametri di Sistema",
             "Per definire i parametri di sistema: intestazione e pie' pagina stampe, opzione stampa PDF ecc. ...",
             &Ripristi::SSC_Parametri_Click},
            {"SSC_FunzAmministratore", "Funz. Amministratore", {}, &Ripristi::SSC_FunzAmministratore_Click}});
  riquadro("Esporta tutti i prodotti utilizzati", "fraMarketPro",
           {{"SSC_ImportaXRAY", "MarketPro", "Esporta per MarketPro i prodotti movimentati o proposti",
             &Ripristi::SSC_ImportaXRAY_Click}});
  riquadro("Assistenza remota", "fraAssistenza",
           {{"SSC_ScaricaTV", "Clicca per attivare TeamViewer", "Per attivare il programma per la teleassistenza",
             &Ripristi::SSC_ScaricaTV_Click}});
  riquadro("Funzioni Database", "fraFunzioniDb",
           {{"nullo", "Nullo", "Scrittura di campi di record erroneamente senza dati ", &Ripristi::nullo_Click},
            {"SSC_LunghZero", "Correggi lungh. zero", "Scrittura di campi di record erroneamente senza dati ",
             &Ripristi::SSC_LunghZero_Click},
            {"SSC_ImportaProdNuovi", "Importa nuovi Prod.", {}, &Ripristi::SSC_ImportaProdNuovi_Click},
            {"SSC_AllineaProdotti", "Allineamento Prod.", {}, &Ripristi::SSC_AllineaProdotti_Click},
            {"SSC_NuovoAllineamento", "Verifica Prodotti", {}, &Ripristi::SSC_NuovoAllineamento_Click},
            {"SSC_Confronta", "Confronta Prod.", {}, &Ripristi::SSC_Confronta_Click},
            {"SSC_InviaDB", "Invia DB.", {}, &Ripristi::SSC_InviaDB_Click},
            {"SSC_SvuotaDB", "Svuota DB", "Svuota il database per creare un file vuoto di partenza",
             &Ripristi::SSC_SvuotaDB_Click}});
  riquadro("Elimina archivi di Aggiornamento", "fraAggiorna",
           {{"SSC_SvuotaAgg", "Svuota Aggiorna",
             "Svuota la cartella \"Aggiorna\" da tutti gli archivi di aggiornamento", &Ripristi::SSC_SvuotaAgg_Click}});
  riquadro("Password", "fraPassword",
           {{"passa", "Dich. utenti", "Dichiarazione utenti abilitati all'uso del programma", &Ripristi::passa_Click}});
  riquadro("Terminali studio", "fraTerminali",
           {{"Termina", "Lista", "Lista dei terminali dello studio e loro stato", &Ripristi::Termina_Click}});
  // The one frame whose buttons are kept, because Form_Load enables one or the other.
  const auto scambio =
      riquadro("Dbase effettivo/salvataggio", "fraSalvataggio",
               {{"Falso", "Posizionam.", "Posizionamento su database di salvataggio per esame dei suoi dati",
                 &Ripristi::Falso_Click},
                {"reale", "Scambio", "Scambio di un data base danneggiato con quello di salvataggio",
                 &Ripristi::reale_Click}});
  // The indexes follow the order of the list above; swapping its entries would enable the wrong
  // button.
  Falso_ = scambio[0];
  reale_ = scambio[1];
  salvata_ = forms::make<QLabel>(this, "salvata", "Salvataggio");
  salvata_->setStyleSheet("color: red; font-weight: bold;");
  // Added after riquadro's stretch, so the label sits at the bottom of the frame.
  scambio[0]->parentWidget()->layout()->addWidget(salvata_);
  riquadro("Info Database di salvataggio", "fraInfo",
           {{"Nureco", "Numero rec.", "Differenza di numero record tra database in uso e quello salvato",
             &Ripristi::Nureco_Click},
            {"SSCommand4", "Informazioni", "Lista dei database salvati su tutte le postazioni",
             &Ripristi::SSCommand4_Click}});
  riquadro("Copia e Compatta DB", "fraCopia",
           {{"cmdCopiaFD", "Salva DB", "Esegue copia degli archivi su HD e FD", &Ripristi::cmdCopiaFD_Click}});
  riquadro("AGGIORNAMENTO", "fraAggiornamento",
           {{"cmdAggSila", "Agg. BRIXO", "Aggiorna la versione del programma BRIXO", &Ripristi::cmdAggSila_Click}});

  auto* fondo = new QHBoxLayout;
  auto* meno = forms::make<QPushButton>(this, "Command1", "-");
  meno->setFixedWidth(30);
  connect(meno, &QPushButton::clicked, this, &Ripristi::Command1_Click);
  auto* rientro = forms::make<QPushButton>(this, "SSCommand1", "Rientro");
  connect(rientro, &QPushButton::clicked, this, &Ripristi::SSCommand1_Click);
  fondo->addWidget(meno);
  fondo->addStretch();
  fondo->addWidget(rientro);
  layout->addLayout(fondo);
  fraAttendi_ = forms::makeWaitBand(this);
  forms::exitThrough(this, [this] { SSCommand1_Click(); });
  forms::onShown(this, [this] { Form_Activate(); });
  Timer1_ = creaTimer1(this, [this] { Timer1_Timer(); });
  // Writes into the labels and buttons made above, so it has to come after all of them.
  Form_Load();
  // Started in both cases: the tick itself does nothing while the program is on the database in
  // use.
  Timer1_->start();
}

// Fills in the paths and sets the state of the saved-copy frame from shell::state(). It runs once,
// from the constructor, so a later change of suDbSalvato does not move the buttons.
void Ripristi::Form_Load() {
  const shell::ShellState& s = shell::state();
  if (!s.schermoPiccolo) forms::sizeToWorkArea(this, 70, true);
  lbPercorsoProg_->setText(s.percorsoProgramma);
  lblPercorsoDatabase_->setText(s.percorsoDbBrixo);
  rinnovaAggiornatore(s.percorsoProgramma);
  // Exactly one of the two buttons is enabled: on the database in use one can go to the saved
  // copy, on the saved copy one can come back.
  const bool salvato = s.suDbSalvato == 1;
  salvata_->setVisible(salvato);
  reale_->setEnabled(salvato);
  Falso_->setEnabled(!salvato);
}

// Replaces the constructor's title when the window is shown, with the office name as it is then.
void Ripristi::Form_Activate() {
  setWindowTitle("BRIXO -- " + shell::state().nomeUfficio + QString(9, ' ') + "SERVIZI DB");
}

void Ripristi::Timer1_Timer() {
  // Blinks the "Salvataggio" label as a reminder that the work is on the saved copy; otherwise it
  // stays hidden as Form_Load left it.
  if (shell::state().suDbSalvato == 1) salvata_->setVisible(!salvata_->isVisible());
}

// Says why when it refuses, so a caller just returns on false.
bool Ripristi::soloGestore() {
  if (gestoreAutorizzato()) return true;
  ui::msgBox(kSoloGestore);
  return false;
}

// Opens a window and hides this one, which stays alive behind it. Unloading first drops an
// instance left from an earlier use, and if the window cannot be shown this one stays in view.
void Ripristi::nascondiPer(const QString& nome) {
  forms::unload(nome);
  if (!forms::show(nome)) return;
  hide();
}

// Opens a window and closes this one. The order matters: when the other cannot be shown, this one
// is still there.
void Ripristi::sostituisciCon(const QString& nome) {
  if (!forms::show(nome)) return;
  close();
}

// Runs a long job on the interface's own thread, with the wait band and the hourglass on.
void Ripristi::conAttesa(const std::function<void()>& lavoro) {
  fraAttendi_->show();
  // The job blocks the event loop, so without painting now the band would not appear until the job
  // was over.
  forms::paintNow(this);
  {
    ui::HourglassGuard clessidra;
    lavoro();
  }
  fraAttendi_->hide();
}

void Ripristi::SSC_ImportaTracciato_Click() { nascondiPer("importaAltri"); }
void Ripristi::SSC_ImportaAnagrafica_Click() { nascondiPer("importaAnagrafiche"); }
void Ripristi::SSC_ImportaDaror_Click() { nascondiPer("importaDaror"); }
void Ripristi::SSC_VediMyConverti_Click() { sostituisciCon("TabMyConverti"); }
void Ripristi::SSC_Parametri_Click() { sostituisciCon("ParametriSistema"); }

// Prepares the list of products in engine::state() and hands it to the window importaXRAY, which
// finds there the list, its length and the name of the caller.
void Ripristi::SSC_ImportaXRAY_Click() {
  std::vector<qint64> codici;
  try {
    const QString cartella = shell::percorsoCartella(shell::Cartella::MarketPro);
    // The file failures are thrown as db::Error too, so that the one catch below reports them
    // together with those of the database.
    if (!QDir().mkpath(cartella)) throw db::Error(75, "Impossibile creare la cartella " + cartella);
    const QString file = QDir(cartella).filePath("BrixoUtilizzati.lpe");
    // An earlier export is deleted before the products are read: when there are none, the handler
    // ends without a message and the old file is gone.
    if (QFile::exists(file) && !QFile::remove(file)) throw db::Error(70, "Impossibile cancellare " + file);
    codici = prodottiMarketPro();
    if (codici.empty()) return;
    engine::EngineState& e = engine::state();
    // The list is shared, so what an earlier use left in it has to go first.
    e.elencoCondiviso.clear();
    for (qint64 c : codici) e.elencoCondiviso.push_back({QString::number(c), shell::valutaProdotto(c)});
  } catch (const db::Error& e) {
    ui::msgBox("Errore n. " + QString::number(e.number()) + " nella generazione file XRAY\r\n" + e.description());
    return;
  }
  // Loaded but not yet shown: the count, the caller and the title are set before the window
  // appears.
  QWidget* x = forms::load("importaXRAY");
  if (!x) return;
  engine::state().numElencoCondiviso = static_cast<int>(codici.size());
  shell::state().formChiamante = "Ripristi";
  x->setWindowTitle("Esportazione prodotti utilizzati  (BrixoUtilizzati.lpe)");
  forms::show("importaXRAY");
  close();
}

// Tests in order a block in force, a missing administrator password and the password typed. The
// first two end with a message before anything is asked.
void Ripristi::SSC_FunzAmministratore_Click() {
  if (shell::minutiDiBlocco() > 0) {
    shell::registraEvento("Funzioni amministratore rifiutate: accesso bloccato");
    ui::msgBox(shell::messaggioBlocco(), ui::vbExclamation);
    return;
  }
  if (shell::senzaPasswordAmministratore()) {  // nothing to type: say so, and where one is set
    ui::msgBox(shell::messaggioSenzaPasswordAmministratore(), ui::vbInformation);
    return;
  }
  const QString p = shell::inputBoxMascherata("Inserisci la password", "BRIXO Funzioni amministratore", "password",
                                              -1, -1, QString(), 0, 0, 0, "Courier New", 10, "*", false);
  const shell::EsitoAmministratore esito = shell::accessoAmministratore(p);
  if (esito == shell::EsitoAmministratore::Concesso) {
    sostituisciCon("Amministratore");
    return;
  }
  // This outcome has a message of its own and must be taken out before the one about a wrong
  // password.
  if (esito == shell::EsitoAmministratore::NonRegistrabile) {
    ui::msgBox(shell::messaggioNonRegistrabili(), ui::vbCritical);
    return;
  }
  ui::msgBox("Password non corretta!", ui::vbInformation);
  // When this attempt is the one that brings the block, the user sees both messages and the
  // program ends; after another wrong attempt the window stays open.
  if (esito != shell::EsitoAmministratore::Bloccato) return;
  ui::msgBox(shell::messaggioBlocco(), ui::vbExclamation);
  shell::terminaProgramma();
}

void Ripristi::SSC_ScaricaTV_Click() {
  // Lets pending repaints through but leaves clicks and keys waiting, so a second click cannot
  // enter this handler from here.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  // A program that is not found and one that fails to start both fall through to the web page
  // below.
  if (!process::locate(kProgrammaTeleassistenza).isEmpty()) {
    QString errore;
    if (process::start(kProgrammaTeleassistenza, {}, false, &errore)) return;
  }
  ui::msgBox("Il programma non trovato in " + shell::state().percorsoProgramma +
                 "\r\nApro direttamente la pagina del sito dove scaricare e avviare il programma.",
             ui::vbInformation);
  const QString pagina = settings::text(kPaginaTeleassistenza);
  process::openDocumentOrSay(pagina, "Spiacente, non riesco a collegarmi al sito '" + QUrl(pagina).host() + "'",
                             ui::vbInformation);
}

// Repairs the database between a shutdown and a reopening of the program's databases. The
// questions come first, so a No leaves everything as it was.
void Ripristi::nullo_Click() {
  if (!soloGestore()) return;
  ui::msgBox("ATTENZIONE!! Utilizzare questa utility solo quando \r\nil DataBase presenti errore non recuperabile!!\r\n"
             "Non devono esserci altri utenti al lavoro",
             ui::vbCritical);
  if (ui::msgBox("Confermi il ripristino del DataBase?", ui::vbYesNo | ui::vbQuestion) == ui::vbNo) return;
  shell::consentiLunghezzaZero();
  shell::chiudiProgramma(true);
  shell::ShellState& s = shell::state();
  std::vector<db::Error> errori;
  {
    ui::HourglassGuard clessidra;
    // Points the session at the main file of the data folder, whichever database it was on:
    // percorsoDati "/dati" gives "/dati/dbBrixo.mdb". The repair and the reopening that follow go
    // by this path.
    s.percorsoDbBrixo = QDir(s.percorsoDati.trimmed()).filePath("dbBrixo.mdb");
    errori = riparaValoriNulli(s.percorsoDbBrixo);
  }
  // Shown once the hourglass is gone, one box for each error the repair collected.
  for (const db::Error& e : errori)
    ui::msgBox("Codice Errore: " + QString::number(e.number()) + "\r\n" + e.description());
  ui::msgBox("Ripristino DataBase terminato!!");
  shell::apridb();
  // Comes after apridb(), when the databases are open again.
  mandates::pulisciPortNom();
}

// Runs just the first step of nullo_Click, without closing and reopening the databases.
void Ripristi::SSC_LunghZero_Click() {
  if (!soloGestore()) return;
  ui::msgBox("ATTENZIONE!! Utilizzare questa utility solo quando \r\nil DataBase presenti errori di stringa a lunghezza "
             "zero\r\nNon devono esserci altri utenti al lavoro!!!",
             ui::vbCritical);
  if (ui::msgBox("Confermi il ripristino del DataBase?", ui::vbYesNo | ui::vbQuestion) == ui::vbNo) return;
  shell::consentiLunghezzaZero();
}

void Ripristi::SSC_ImportaProdNuovi_Click() {
  if (ui::msgBox("Sei proprio sicuro di voler importare i NUOVI Prodotti?", ui::vbYesNo | ui::vbInformation) ==
      ui::vbNo)
    return;
  bool ok = true;
  // The result leaves the job through the captured `ok`, so the message below appears after the
  // band and the hourglass are gone.
  conAttesa([&] { ok = products::importaProdottiNuovi(); });
  if (!ok) ui::msgBox("Trovati problemi nell'allineamento dei prodotti!", ui::vbCritical);
}

void Ripristi::SSC_AllineaProdotti_Click() {
  if (ui::msgBox("Sei proprio sicuro di voler ALLINEARE Prodotti?\r\n(Verranno aggiornati anche le categorie, i "
                 "gestori, le tipologie e le valute \r\n ed eventualmente importati nuovi prodotti)",
                 ui::vbYesNo | ui::vbInformation) == ui::vbNo)
    return;
  // The progress goes to avanzamentoMenugen() and no result is taken back, so there is no message
  // at the end.
  conAttesa([] { products::controllaVariazioniProdotti(products::avanzamentoMenugen()); });
}

void Ripristi::SSC_NuovoAllineamento_Click() { products::nuovoAllineamentoProdotti(products::avanzamentoMenugen()); }

void Ripristi::SSC_Confronta_Click() { forms::showModal("frmConfronta"); }

void Ripristi::SSC_InviaDB_Click() {
  if (ui::msgBox("Vuoi avviare la procedura di invio database?\r\nL'operazione potrebbe durare alcuni minuti.",
                 ui::vbYesNo | ui::vbDefaultButton2) != ui::vbYes)
    return;
  QWidget* w = forms::show("InvioDB");
  if (!w) return;
  // The method is called by its name on the window already shown; this window closes when the call
  // returns.
  forms::call(w, "inviadatabase", {true});
  close();
}

void Ripristi::SSC_SvuotaDB_Click() {
  if (!soloGestore()) return;
  forms::show("Svuota");
}

void Ripristi::SSC_SvuotaAgg_Click() {
  const QString cartella = products::updates::cartellaAggiornamenti();
  // The list is taken before the question and the same list is deleted after it, so an archive
  // that arrives while the question waits is left alone.
  const QStringList archivi = archiviAggiornamento(cartella);
  if (archivi.isEmpty()) {
    ui::msgBox(messaggioAggiorna(false), ui::vbExclamation);
    return;
  }
  if (ui::msgBox("Sei proprio sicuro di voler svuotare la cartella \"Aggiorna\"?", ui::vbYesNo) != ui::vbYes) return;
  const QStringList rimasti = cancellaArchivi(cartella, archivi);
  // What could not be deleted is named first; the general message follows in both cases.
  if (!rimasti.isEmpty())
    ui::msgBox("Impossibile cancellare dalla cartella \"Aggiorna\": " + rimasti.join(", "), ui::vbExclamation);
  ui::msgBox(messaggioAggiorna(true));
}

// Opens the window of the users after a login as manager, or at once when there are no users yet.
void Ripristi::passa_Click() {
  try {
    // With no users nobody could pass the login, so the first manager is entered without one.
    if (shell::contaUtenti() == 0) {
      ui::msgBox("La prima volta devi inserire il gestore");
      forms::showModal("Password");
      return;
    }
  } catch (const db::Error& e) {
    ui::msgBox("Codice Errore: " + QString::number(e.number()) + "\r\n" + e.description());
    return;
  }
  QWidget* login = forms::load("Chiaveut");
  if (!login) return;
  // Set to "refused" beforehand: if the login window is closed without an answer, the value stays
  // and counts as a refusal.
  shell::state().valoreRitorno = shell::kRuoloRifiutato;
  forms::setControlText(login, "prove", "I");
  forms::showModal("Chiaveut");
  forms::unload("Chiaveut");
  // The login answers through the shared valoreRitorno, not through a result of showModal.
  const QString ruolo = shell::state().valoreRitorno;
  // A refusal ends without a word here and an ordinary user is told why; another role goes on to
  // the window of the users.
  if (ruolo == shell::kRuoloRifiutato) return;
  if (ruolo == shell::kRuoloUtente) {
    ui::msgBox(kSoloGestore);
    return;
  }
  forms::showModal("Password");
}

void Ripristi::Termina_Click() { forms::showModal("termi"); }

// Only the manager may come back with "Scambio", so only the manager goes; what is done on the
// saved copy stays there, lost to the database in use unless "Scambio" puts the copy in its
// place.
void Ripristi::Falso_Click() {
  if (!soloGestore()) return;
  if (ui::msgBox("Il programma si chiuderà e alla ripartenza lavorerà sul database di salvataggio.\r"
                 "Quanto farai sul salvataggio (dati, password) andrà perso al ritorno con \"Scambio\", "
                 "a meno di sostituire con il salvataggio il database in uso.\rProseguo ?",
                 ui::vbYesNo | ui::vbDefaultButton2 | ui::vbExclamation) != ui::vbYes)
    return;
  // The session writes into the newest copy alone, never into a slot that shares its file.
  if (QString errore; !copiaRecenteASe(&errore)) {
    ui::msgBox("Impossibile preparare il database di salvataggio " + QDir::toNativeSeparators(copiaSalvata(0)) + ": " +
                   errore + "\rIl programma continua sul database in uso.",
               ui::vbExclamation);
    return;
  }
  // Logged just when the move succeeds.
  if (shell::passaADbSalvato()) shell::registraEvento("Posizionamento sul database di salvataggio");
}

// Brings the program back from the saved copy to the database in use and, if the user wants, puts
// the copy in its place. Once the configuration is restored each path ends the program: there is
// no going on with the session on the copy. The user may answer No twice, to the general question
// and to the detailed one, with the same effect.
void Ripristi::reale_Click() {
  if (!soloGestore()) return;
  // The next start opens the database in use whatever is answered below.
  if (!ripristinaConfig()) {
    shell::registraEvento("Scambio non eseguito: impossibile ripristinare Config.dat");
    ui::msgBox(shell::messaggioConfigNonScritto("Config.dat"), ui::vbCritical);
    return;
  }
  // Read after ripristinaConfig() has put the configuration back; before that it could name
  // another database.
  const QString database = databaseDaConfig();
  // Shared by the two places where the answer is No.
  const auto senzaSostituire = [] {
    shell::registraEvento("Scambio: ritorno al database in uso, senza sostituirlo");
    ui::msgBox("Il Database originario non è stato sostituito\rDevi riavviare riaprendo il programma");
  };
  if (ui::msgBox("Vuoi sostituire il Database danneggiato \rcon quello salvato in questa postazione ? ",
                 ui::vbYesNo | ui::vbDefaultButton2) != ui::vbYes) {
    senzaSostituire();
    // The shutdown has not run yet at this point; the paths after chiudiProgramma() below end with
    // endProgram() instead.
    shell::terminaProgramma();
    return;
  }
  // The program ends either way: its shutdown, which writes into the saved copy it runs on,
  // comes before the copy is read for the question.
  shell::chiudiProgramma(false);
  Proposta proposta;
  {
    ui::HourglassGuard clessidra;
    // Built after the shutdown, so the question describes the copy as it will be taken.
    proposta = propostaScambio(database);
  }
  // A failure has to end the program too, because the shutdown is already done; the log takes the
  // first line of the message.
  const auto nonRiuscito = [](const Sostituzione& esito) {
    shell::registraEvento("Scambio: sostituzione del database in uso non riuscita: " +
                          messaggioScambio(esito).section('\r', 0, 0));
    ui::msgBox(messaggioScambio(esito), ui::vbExclamation);
    shell::endProgram();
  };
  const std::optional<Sostituzione> esito =
      confermaSostituzione(proposta, domandaScambio, ui::vbYesNo | ui::vbDefaultButton2 | ui::vbExclamation);
  // The second No: nothing has been replaced, and the next start opens the database in use.
  if (!esito) {
    senzaSostituire();
    shell::endProgram();
    return;
  }
  // A refused proposal comes this way as well, without a question having been asked.
  if (esito->esito != EsitoSostituzione::Sostituito) return nonRiuscito(*esito);
  shell::registraEvento("Scambio: database in uso sostituito con il salvataggio");
  ui::msgBox(messaggioScambio(*esito));
  shell::endProgram();
}

void Ripristi::Nureco_Click() {
  vero_salvo();
  shell::ShellState& s = shell::state();
  // Sets the session's path to the main file of the data folder again, whatever the comparison
  // left in it.
  s.percorsoDbBrixo = QDir(s.percorsoDati.trimmed()).filePath("dbBrixo.mdb");
}

void Ripristi::SSCommand4_Click() { forms::showModal("Ultsal"); }

void Ripristi::cmdCopiaFD_Click() { forms::show("Zipdb"); }

// Hands a program archive to the updater, keeps a copy of the present program as Brixo_OLD and
// ends so that the updater can work. Up to the hand-over, each No, cancelled choice or error
// leaves the program running and its files untouched.
void Ripristi::cmdAggSila_Click() {
  if (!soloGestore()) return;
  if (ui::msgBox("L'aggiornamento comporta la chiusura immediata del programma. Vuoi proseguire?", ui::vbYesNo) ==
      ui::vbNo)
    return;
  const QString cartella = products::updates::cartellaAggiornamenti();
  QString archivio;
  try {
    // An empty result means that no archive was found, not an error: the user is then asked to
    // point to one.
    archivio = archivioProgrammaLocale();
  } catch (const db::Error& e) {
    ui::msgBox("Codice Errore: " + QString::number(e.number()) + "\r\n" + e.description());
    return;
  }
  if (archivio.isEmpty()) {
    // Tells a missing folder from a folder without the archive; the message and the starting place
    // of the file dialog both depend on it.
    const bool esiste = QDir(cartella).exists();
    const QString riga = esiste ? "Nella cartella " + cartella + " manca il programma scaricato"
                                : "Manca la cartella standard " + cartella + " .";
    if (ui::msgBox(riga + "\rDovrai indicare il percorso per eseguire l' aggiornamento \rProseguo ?",
                   ui::vbYesNo | ui::vbInformation) == ui::vbNo)
      return;
    archivio = ui::chooseFile("Archivio del programma BRIXO", esiste ? cartella : QString(),
                              {{"Programma BRIXO", {"BX*.rar"}}});
    if (archivio.isEmpty()) return;
  }
  // The updater gets the checked private copy only, as from the update window.
  try {
    // Comes before Brixo_OLD is touched, so an archive that is turned down costs nothing of the
    // earlier copy.
    products::updates::consegnaProgramma(archivio);
  } catch (const db::Error& e) {
    ui::msgBox(e.description(), ui::vbExclamation);
    return;
  }
  const QDir programma(shell::state().percorsoProgramma);
  // QFile::copy does not overwrite: with the old Brixo_OLD still there the copy would fail and
  // keep the earlier program.
  QFile::remove(programma.filePath("Brixo_OLD"));
  QFile::copy(programma.filePath("Brixo"), programma.filePath("Brixo_OLD"));
  if (!shell::avviaAggiornatore()) return;  // "Manca programma BrixoAgg"; Brixo_OLD stays
  // Reached when the updater has started; the closing is recorded before the program ends.
  shell::segnaChiusura();
  shell::endProgram();
}

void Ripristi::SSCommand1_Click() {
  // Shown before this window closes: by default Qt quits the application when its last visible
  // window is closed.
  forms::show("Menugen");
  close();
}

void Ripristi::Command1_Click() { showMinimized(); }

}  // namespace backup
