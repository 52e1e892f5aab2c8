#include "screening/forms/Comune.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include "engine/State.h"
#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/ui/Ui.h"

namespace screening {

QColor coloreSegno(double valore) { return valore >= 0 ? QColor(0, 64, 0) : QColor(255, 0, 0); }

Avanzamento avanzamento(QWidget* finestra, std::function<void(int, int)> conteggio) {
  Avanzamento a;
  a.eventi = [vivo = QPointer<QWidget>(finestra)] {
    QApplication::processEvents();
    if (!vivo) throw FinestraChiusa{};
  };
  a.conteggio = std::move(conteggio);
  return a;
}

std::optional<QString> eseguiRicerca(const std::function<void()>& ricerca) {
  try {
    ricerca();
  } catch (const db::Error& e) {
    return QString("Errore %1 - %2").arg(e.number()).arg(e.description());
  }
  return std::nullopt;
}

bool aggiungiAListaPersonale(qint64 key) {
  QWidget* lp = forms::loaded("ListePersonali");
  if (!lp) return false;
  if (!forms::call(lp, "controllaDetail", {key, QString("P")}).toBool()) {
    ui::msgBox(QString::fromUtf8("Prodotto selezionato già esistente in Lista Personale"), ui::vbCritical);
    return false;
  }
  forms::setControlText(lp, "codListaDetail", QString::number(key));
  forms::call(lp, "accodaProdotto", {key});
  engine::state().codProdCorrente = 0;
  forms::setVariable(lp, "fModifica", true);
  return true;
}

}  // namespace screening
