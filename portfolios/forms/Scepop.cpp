/*
 * Builds one button for each entry of vociVaiA and, on a choice, opens the matching view on the
 * portfolio whose code is in the label numero. The caller has to fill numero and Tag beforehand:
 * activation turns the code into a title, and rigo_Click takes code, title and calling view from
 * there. The navigation values in shell::state are set before the target is loaded, because some
 * targets read them on their own. The calling view and the popup are closed last.
 */
#include "portfolios/forms/Scepop.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/text/Text.h"
#include "portfolios/Navigazione.h"
#include "shell/Finestre.h"
#include "shell/Intestazione.h"
#include "shell/Lookups.h"
#include "shell/State.h"

namespace portfolios {
namespace {
const char* const kGrigio = "background-color: rgb(224, 224, 224);";
}

Scepop::Scepop(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("scepop");
  setWindowTitle("Vai a");
  auto* colonna = new QVBoxLayout(this);
  lbInfo_ = forms::make<QLabel>(this, "lbInfo", "sssss");
  QFont grassetto = lbInfo_->font();
  grassetto.setBold(true);
  lbInfo_->setFont(grassetto);
  lbInfo_->setWordWrap(true);
  colonna->addWidget(lbInfo_);
  numero_ = forms::make<QLabel>(this, "numero");
  numero_->hide();

  auto* Frame1 = forms::make<QGroupBox>(this, "Frame1", "Vai a");
  auto* bottoni = new QVBoxLayout(Frame1);
  // A hidden button that never enters the layout; its height serves as the gap placed before
  // button 6.
  rigo_[0] = forms::make<QPushButton>(Frame1, "rigo_0", "Command1");
  rigo_[0]->hide();
  for (const VoceVaiA& v : vociVaiA()) {
    if (v.indice == 6) bottoni->addSpacing(rigo_[0]->sizeHint().height());
    QPushButton* b = forms::make<QPushButton>(Frame1, QString("rigo_%1").arg(v.indice), QString::fromUtf8(v.caption));
    b->setAutoDefault(false);
    b->setStyleSheet(kGrigio);
    // With tracking on, move events arrive even when no mouse button is pressed, and the highlight
    // depends on them.
    b->setMouseTracking(true);
    b->installEventFilter(this);
    bottoni->addWidget(b);
    // The index must stay between 1 and 10: the array has 11 slots and slot 0 is the hidden
    // button.
    rigo_[v.indice] = b;
    const int indice = v.indice;
    // From the event loop: a choice may close the view that owns the popup, and the popup.
    connect(b, &QPushButton::clicked, this, [this, indice] { rigo_Click(indice); }, Qt::QueuedConnection);
  }
  colonna->addWidget(Frame1);
  forms::onShown(this, [this] { Form_Activate(); });
  forms::onActivated(this, [this] { Form_Activate(); });
  shell::sempreInPrimoPiano(this, true);
}

void Scepop::Form_Activate() {
  shell::eseguiProtetto([this] { lbInfo_->setText(shell::titoloPortafoglio(static_cast<qint64>(text::val(numero_->text())))); });
}

// Only watches: the event is passed on, so the buttons still react to the mouse as usual.
bool Scepop::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)
    if (auto* b = qobject_cast<QPushButton*>(watched)) evidenzia(b);
  return QWidget::eventFilter(watched, event);
}

// Restyles all the buttons at each call, so at most one is highlighted: an empty style sheet
// restores the normal look and the others turn grey. Leaving a button is not handled, so the last
// one pointed at stays highlighted. Indexes without a button are null and skipped.
void Scepop::evidenzia(QPushButton* sotto) {
  for (int i = 1; i <= 10; ++i)
    if (rigo_[i]) rigo_[i]->setStyleSheet(rigo_[i] == sotto ? QString() : QString(kGrigio));
}

void Scepop::rigo_Click(int index) {
  shell::eseguiProtetto([&] {
    QString vista;
    for (const VoceVaiA& v : vociVaiA())
      if (v.indice == index) vista = QString::fromLatin1(v.vista);
    // Index 6 is the exit and needs no view. For the others this check comes before any change to
    // the navigation state, so a choice that cannot be opened leaves that state and the calling
    // view untouched.
    if (index != 6 && (vista.isEmpty() || !forms::isRegistered(vista))) {
      if (!vista.isEmpty()) forms::load(vista);  // tells the user the view is not available
      return;
    }
    shell::ShellState& s = shell::state();
    s.flagNavigazione = 1;
    s.codPortNavigazione = text::trim(numero_->text());
    s.titoloPortNavigazione = text::trim(lbInfo_->text());
    const QString chiamante = vistaVaiA(tag_);
    shell::intestazionePortafoglio(s.codPortNavigazione);
    // The flag was set to 1 just above and returns to 0 here; the code and title stored with it
    // remain.
    if (index == 6) {
      s.flagNavigazione = 0;
      forms::unload("scepop");
      return;
    }
    // Local copies, taken after the header has been reloaded: what the target receives does not
    // follow later changes to the shared state.
    const QString codice = s.codPortNavigazione;
    const QString titolo = s.titoloPortScelto;
    // The pointer turns null if the view is destroyed during one of the calls below, hence the
    // second test of t before showing it.
    QPointer<QWidget> t = forms::load(vista);
    if (!t) return;
    auto conTitolo = [&](const char* boxCodice, const char* boxTitolo) {
      forms::setControlText(t, boxCodice, codice);
      forms::removeBorder(t, boxTitolo);
      forms::setControlText(t, boxTitolo, titolo);
    };
    switch (index) {
      // This view is shown before its search runs. The others are filled first and shown after the
      // switch, which is why index 1 is excluded there.
      case 1:
        forms::show(vista);
        forms::setControlText(t, "SSCodPort", codice);
        forms::call(t, "RicercaCod");
        break;
      case 3:
      case 10:
        conTitolo("codporta", "Bancapar");
        forms::call(t, "Command5_Click");
        break;
      case 7:
        conTitolo("codPort", "txtPortafoglio");
        forms::call(t, "mettidati");
        break;
      case 8:
        conTitolo("codporta", "txtPortafoglio");
        forms::setControlText(t, "dtpDataDA", shell::dataAperturaPortafoglio(static_cast<qint64>(text::val(codice))));
        forms::call(t, "mettiMov");
        break;
      case 9:
        conTitolo("codporta", "txtPortafoglio");
        forms::call(t, "Command5_Click");
        break;
      default:
        break;
    }
    if (t && index != 1) forms::show(vista);
    // The view that called the popup goes; never the one just opened (its own button, or the
    // number of another view passed by a list).
    if (!chiamante.isEmpty() && chiamante != vista) forms::unload(chiamante);
    forms::unload("scepop");
  });
}

}  // namespace portfolios
