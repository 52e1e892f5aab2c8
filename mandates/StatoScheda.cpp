/*
 * Computes what the mandate card shows after each transition, keeps it in a_ and returns a
 * reference that the next transition overwrites. apri and caricato set all the fields, while
 * modifica, and inserimento outside the contract edition, leave statoAbilitato as the previous
 * state had it, so the order of calls matters.
 */
#include "mandates/StatoScheda.h"

namespace mandates {

const StatoScheda::Aspetto& StatoScheda::apri() {
  a_ = Aspetto{};
  return a_;
}

const StatoScheda::Aspetto& StatoScheda::inserimento() {
  a_.modo = Modo::Inserimento;
  a_.caricato = false;
  a_.codiceAbilitato = false;
  a_.svuotaCodice = true;
  a_.voce = contratti_ ? Voce::PreContratto : Voce::Prima;
  if (contratti_) a_.statoAbilitato = false;
  return a_;
}

const StatoScheda::Aspetto& StatoScheda::modifica() {
  a_.modo = Modo::Modifica;
  a_.caricato = false;
  a_.codiceAbilitato = false;
  a_.svuotaCodice = true;
  a_.voce = Voce::Prima;
  return a_;
}

const StatoScheda::Aspetto& StatoScheda::caricato(bool documentiCompleti) {
  a_.modo = Modo::Modifica;
  a_.caricato = true;
  if (!contratti_ || documentiCompleti) {
    a_.codiceAbilitato = !contratti_;
    a_.svuotaCodice = false;
    a_.voce = Voce::Caricata;
    a_.statoAbilitato = true;
  } else {
    a_.codiceAbilitato = false;
    a_.svuotaCodice = true;
    a_.voce = Voce::PreContratto;
    a_.statoAbilitato = false;
  }
  return a_;
}

}  // namespace mandates
