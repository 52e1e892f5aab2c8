/*
 * Holds the state of the view as separate flags that the transitions overwrite, while modo() and
 * the captions are derived from those flags on demand.
 */
#include "allocation/ModiProposta.h"

namespace allocation {

void ModiProposta::azzera() {
  codPort_ = 0;
  numElementi_ = 0;
  modificaProposta_ = false;
  modificaElemento_ = false;
  copiaProposta_ = false;
  seqModificata_ = false;
  eseguita_ = false;
  memorizza_ = true;
  elementi_ = true;
  copiaAbilitata_ = false;
  stampa_ = false;
}

void ModiProposta::caricaPortafoglio(long codPort) { codPort_ = codPort > 0 ? codPort : 0; }

void ModiProposta::selezionaProposta(long codPort, bool eseguita) {
  codPort_ = codPort > 0 ? codPort : 0;
  eseguita_ = eseguita;
  // Picking a stored proposal ends a copy in progress: the selection is now what is shown.
  copiaProposta_ = false;
  modificaProposta_ = true;
  memorizza_ = !eseguita;
  elementi_ = !eseguita;
  copiaAbilitata_ = true;
  stampa_ = true;
}

// Leaves codPort_, copiaProposta_ and copiaAbilitata_ alone, so clearing the header during a copy
// stays in copy mode with its target portfolio.
void ModiProposta::pulisciTestata() {
  modificaProposta_ = false;
  modificaElemento_ = false;
  eseguita_ = false;
  numElementi_ = 0;
  seqModificata_ = false;
  memorizza_ = true;
  elementi_ = true;
  stampa_ = false;
}

void ModiProposta::copia() {
  modificaProposta_ = false;
  modificaElemento_ = false;
  copiaProposta_ = true;
  // The copy needs a target of its own, so portafoglioCaricato() is false until a portfolio is
  // loaded again.
  codPort_ = 0;
  memorizza_ = true;
  copiaAbilitata_ = false;
}

void ModiProposta::caricaElemento() {
  modificaElemento_ = true;
  copiaAbilitata_ = false;
}

void ModiProposta::pulisciElemento() { modificaElemento_ = false; }

Modo ModiProposta::modo() const {
  // Copy must be tested first: copia() clears modificaProposta_, so the tests below would report
  // insert mode or no portfolio.
  if (copiaProposta_) return Modo::Copia;
  if (modificaProposta_) return eseguita_ ? Modo::Eseguita : Modo::Modifica;
  return codPort_ > 0 ? Modo::Inserimento : Modo::NessunPortafoglio;
}

QString ModiProposta::didascaliaFrame() const {
  return modificaProposta_ ? QStringLiteral("Modifica Proposta") : QStringLiteral("Inserimento Proposta");
}

QString ModiProposta::didascaliaMemorizza() const {
  return modificaProposta_ ? QStringLiteral("Modifica") : QStringLiteral("Inserimento");
}

}  // namespace allocation
