/*
 * Fills a temporary installation with clients, portfolios, documents and profiles, and puts a
 * recording widget in place of the form registered as "Profili". The office opens the databases
 * first, and its helpers then write through the shared BRIXO connection. When the code under test
 * opens the profile form, the registered factory builds the recorder, which notes the caller at
 * construction and the calls made on it afterwards. Tests reach that recorder through the form
 * registry, so it can be found only while it is loaded and the office exists.
 */
#include "tests/allocation/ProfiliStandIn.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/sample/Anagrafica.h"
#include "app/sample/Portafogli.h"
#include "app/sample/ProfiliClienti.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/State.h"

namespace allocationtest {

Ufficio::Ufficio() {
  // Must come first: the sample writers below use the shell connection that this opens.
  inst.openDatabases();
  shell::state().nomeUfficio = "Studio Prova";
  sample::Anagrafica(shell::cnDbBrixo).professione({1, "Impiegato", "Sig.", "N", 10});
  forms::registerForm("Profili", [] { return new ProfiliFinto; });
}

// Takes the factory out again, so later tests in the same process do not get the recorder.
Ufficio::~Ufficio() { forms::unregisterForm("Profili"); }

db::Connection Ufficio::cn() const { return db::Connection(shell::cnDbBrixo); }

void Ufficio::nome(qint64 cnom, const QString& cog, const QString& nom) const {
  sample::Anagrafica(shell::cnDbBrixo).nome({cnom, cog, nom});
}

void Ufficio::portafoglio(qint64 cod, const QString& titolo) const {
  sample::Scheda s;
  s.codPort = cod;
  s.titoloPort = titolo;
  sample::Portafogli(shell::cnDbBrixo).scheda(s);
}

void Ufficio::titolare(qint64 codPort, qint64 cnom, double perc, int qualifica, int parentela, const QDate& datini,
                       const QDate& datfin) const {
  sample::Portafogli(shell::cnDbBrixo).titolare({codPort, cnom, perc, qualifica, parentela, datini, datfin});
}

void Ufficio::documento(qint64 cnom, const QString& tipo, const QDate& scadenza, const QString& testo) const {
  // An expiry that is not a valid date, such as a default QDate, is stored as text::noDate().
  sample::Anagrafica(shell::cnDbBrixo).nota(cnom, tipo, testo, scadenza.isValid() ? scadenza : text::noDate());
}

qint64 Ufficio::profilo(qint64 cnom, const QDate& dataComp, const QDate& dataFirma, int codTipologia) const {
  sample::Profilo p;
  p.codNom = cnom;
  p.dataComp = dataComp;
  // The signature follows from the date: a valid one marks the profile as signed, while the
  // default QDate() leaves the flag and date of the sample profile as they are.
  if (dataFirma.isValid()) {
    p.firmato = true;
    p.dataFirma = dataFirma;
  }
  p.codTipologia = codTipologia;
  return sample::profilo(shell::cnDbBrixo, p);
}

void consegnaPortafoglio(QWidget* vista, qint64 codPort, const QString& titolo) {
  // The choice is placed in the shell state and in the boxes of the view before Command5_Click is
  // called, so the handler finds both filled.
  shell::ShellState& s = shell::state();
  s.flagNavigazione = 1;
  s.codPortScelto = QString::number(codPort);
  s.titoloPortScelto = titolo;
  forms::setControlText(vista, "codporta", QString::number(codPort));
  forms::setControlText(vista, "txtPortafoglio", titolo);
  forms::call(vista, "Command5_Click");
}

ProfiliFinto::ProfiliFinto() : QWidget(nullptr, Qt::Window) {
  setObjectName("Profili");
  // Taken at construction, so it holds the caller as it was when the form was loaded, whatever is
  // set later.
  chiamanteAlCaricamento = shell::state().formChiamante;
  auto* l = new QVBoxLayout(this);
  codProfilo = forms::make<QLineEdit>(this, "codProfilo");
  txtCodNom = forms::make<QLineEdit>(this, "txtCodNom");
  dtpData = forms::makeDateBox(this, "dtpData");
  SSC_Elimina = forms::make<QPushButton>(this, "SSC_Elimina", "Elimina Prof.");
  // Starts disabled, so a test can tell whether the opener enabled it.
  SSC_Elimina->setEnabled(false);
  // The casts give the braced list a single element type, without which the loop would not
  // compile.
  for (QWidget* w : {static_cast<QWidget*>(codProfilo), static_cast<QWidget*>(txtCodNom),
                     static_cast<QWidget*>(dtpData), static_cast<QWidget*>(SSC_Elimina)})
    l->addWidget(w);
}

// The cast gives nullptr both when no form is loaded and when the loaded one is of another class.
ProfiliFinto* ProfiliFinto::aperto() { return qobject_cast<ProfiliFinto*>(forms::loaded("Profili")); }

void ProfiliFinto::ricerca_e_mostra() { chiamate << "ricerca_e_mostra"; }
// Records the call and returns a constant 0; no check is made.
int ProfiliFinto::verificaAppropriatezza() {
  chiamate << "verificaAppropriatezza";
  return 0;
}

}  // namespace allocationtest
