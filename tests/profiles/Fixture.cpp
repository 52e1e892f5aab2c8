#include "tests/profiles/Fixture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "app/sample/Portafogli.h"
#include "platform/forms/Forms.h"
#include "platform/report/Report.h"
#include "platform/text/Text.h"
#include "shell/State.h"
#include "shell/forms/Viewer.h"
#include "tests/support/Widgets.h"

using namespace allocation;

namespace profilitest {

int& SchedaFinta::ritorniAllaLista() {
  static int n = 0;
  return n;
}

Ufficio::Ufficio() {
  inst.openDatabases();
  forms::registerForm("Nomins", [] { return new SchedaFinta; });
  // The counter is a static that outlives the fixture, so every new office starts it again from 0.
  SchedaFinta::ritorniAllaLista() = 0;
  cn().exec("INSERT INTO nomi (cnom, cog, nom, nodi, prof, attiv, TipoClass, codfis) VALUES "
            "(7, 'Rossi', 'Mario', 'N', 1, 0, 1, 'RSSMRA70A01H501U'), (8, 'Bianchi', 'Anna', 'N', 1, 0, 1, NULL)");
  cn().exec("UPDATE Consulenti SET nome = 'Carlo Verdi', firma = 'Dott. Carlo Verdi' WHERE cod = 1");
  const sample::Portafogli pf(shell::cnDbBrixo);
  pf.scheda({12, "Rossi Mario - Dossier"});
  pf.titolare({12, 7, 100, 1});
  // The preview of a print is modal: keep what it shows, then close it.
  chiudiAnteprima.setInterval(0);
  // An interval of 0 fires at each pass of the event loop, including the one nested in the modal
  // preview while the printing click still waits. The visibility check keeps a viewer already
  // closed from being counted again.
  QObject::connect(&chiudiAnteprima, &QTimer::timeout, [this] {
    auto* v = qobject_cast<shell::Viewer*>(forms::loaded("Viewer"));
    if (!v || !v->isVisible()) return;
    ++anteprime;
    if (v->CrViewer1()->document()) testoAnteprima = report::toText(*v->CrViewer1()->document());
    v->close();
  });
  chiudiAnteprima.start();
}

Profili* Ufficio::nuovo(qint64 cnom) {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // a form closed before
  forms::load("Nomins");
  shell::state().formChiamante.clear();
  auto* f = forms::loadAs<Profili>("Profili");
  forms::setControlText(f, "codProfilo", "");
  forms::setControlText(f, "txtCodNom", QString::number(cnom));
  forms::show("Profili");
  return f;
}

Profili* Ufficio::apri(const QString& chiamante, qint64 key) {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  forms::load("Nomins");
  const auto p = leggiProfilo(key);
  shell::state().formChiamante = chiamante;
  auto* f = forms::loadAs<Profili>("Profili");
  forms::setControlText(f, "codProfilo", QString::number(key));
  // A key without a row gives client 0 and leaves the date control as loaded.
  forms::setControlText(f, "txtCodNom", QString::number(p ? p->codNom : 0));
  if (p) forms::setControlText(f, "dtpData", text::toDisplay(p->dataComp));
  forms::call(f, "ricerca_e_mostra");
  if (chiamante == "Nomi") {
    forms::call(f, "verificaAppropriatezza");
    testsupport::control<QWidget>(f, "SSC_Elimina")->setEnabled(true);
  }
  forms::show("Profili");
  return f;
}

qint64 Ufficio::memorizzato(const Profilo& p) {
  qint64 key = 0;
  // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
  EXPECT_EQ(inserisciProfilo(p, &key), EsitoProfilo::Scritto);
  return key;
}

Profilo Ufficio::profilo(qint64 cnom, const QDate& data, const Risposta& r) {
  Profilo p;
  p.codNom = cnom;
  p.dataComp = data;
  for (int riga = 1; riga <= kRigheProdotto; ++riga) {
    p.risposte[gruppoConoscenza(riga)] = r.conoscenza;
    p.risposte[gruppoEsperienza(riga)] = r.esperienza;
  }
  for (auto [g, v] : {std::pair{gLivIstr, r.livIstr}, {gAttEcon, r.attEcon}, {gOrizzTemp, 1}, {gPropRischio, 2},
                      {gAffermazione, r.affermazione}, {gProventi, 0}, {gProprietario, 1}, {gImpFinanziari, 0},
                      {gInformazioni, 0}})
    p.risposte[g] = v;
  return p;
}

QCheckBox* Ufficio::casella(QWidget* f, const QString& nome) { return testsupport::control<QCheckBox>(f, nome); }

void Ufficio::clic(QWidget* f, const QString& nome) { casella(f, nome)->click(); }

void Ufficio::compila(QWidget* f, const Risposta& r) {
  const Profilo p = profilo(0, QDate(), r);
  // Clicking a ticked box would clear it, so only the boxes not yet ticked are clicked. This lets
  // a test call compila again to repair a partly filled form.
  for (int g = 0; g < kNumGruppi; ++g)
    if (!casella(f, nomeCasella(g, p.risposte[g]))->isChecked()) clic(f, nomeCasella(g, p.risposte[g]));
}

QVariantMap Ufficio::stampato() const {
  QVariantMap out;
  const auto r = rapporti().first("SELECT * FROM Profili");
  if (!r) return out;
  for (int i = 0; i < r->count(); ++i) out[r->name(i)] = r->value(i);
  return out;
}

int Ufficio::righeProfili() const { return cn().scalar("SELECT count(*) FROM Profili").toInt(); }

}  // namespace profilitest
