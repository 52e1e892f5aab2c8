// The states of the mandate card, on their transitions, in both editions.
#include <gtest/gtest.h>

#include "mandates/StatoScheda.h"

using mandates::StatoScheda;
using Modo = StatoScheda::Modo;
using Voce = StatoScheda::Voce;

namespace {

// The members stand in the order used by the braced lists below. The aspect's caricato flag is not
// among them and is checked separately.
struct Atteso {
  Modo modo;
  bool codiceAbilitato, svuotaCodice;
  Voce voce;
  bool statoAbilitato;
};

void verifica(const StatoScheda::Aspetto& a, const Atteso& e, const char* passo) {
  // The steps of a test run on one object, so the trace names the transition that failed.
  SCOPED_TRACE(passo);
  EXPECT_EQ(a.modo, e.modo);
  EXPECT_EQ(a.codiceAbilitato, e.codiceAbilitato);
  EXPECT_EQ(a.svuotaCodice, e.svuotaCodice);
  EXPECT_EQ(a.voce, e.voce);
  EXPECT_EQ(a.statoAbilitato, e.statoAbilitato);
}

}  // namespace

TEST(StatoScheda, OtherEditionUnlocksCodeAndStateOnEveryLoad) {
  // Without the contract rules the argument of caricato changes nothing: false and true both
  // unlock the code and the state.
  StatoScheda s(false);
  verifica(s.apri(), {Modo::Modifica, false, true, Voce::Prima, true}, "opened");
  verifica(s.inserimento(), {Modo::Inserimento, false, true, Voce::Prima, true}, "insert");
  verifica(s.caricato(false), {Modo::Modifica, true, false, Voce::Caricata, true}, "loaded");
  verifica(s.modifica(), {Modo::Modifica, false, true, Voce::Prima, true}, "cleared");
  verifica(s.caricato(true), {Modo::Modifica, true, false, Voce::Caricata, true}, "loaded again");
}

TEST(StatoScheda, ContractEditionLocksUntilTheDocumentsAreComplete) {
  // The order of the steps matters, because modifica leaves the state list as the previous step
  // had it: disabled after an insert, enabled after a complete load.
  StatoScheda s(true);
  verifica(s.apri(), {Modo::Modifica, false, true, Voce::Prima, true}, "opened");
  verifica(s.inserimento(), {Modo::Inserimento, false, true, Voce::PreContratto, false}, "insert");
  // "Modifica" after insert mode keeps the state list as it was: disabled.
  verifica(s.modifica(), {Modo::Modifica, false, true, Voce::Prima, false}, "cleared");
  // Incomplete documents empty the code and hold the state at PreContratto, although a mandate was
  // loaded.
  verifica(s.caricato(false), {Modo::Modifica, false, true, Voce::PreContratto, false}, "incomplete");
  // Complete documents: the stored code shown locked, the state free to change.
  verifica(s.caricato(true), {Modo::Modifica, false, false, Voce::Caricata, true}, "complete");
  verifica(s.modifica(), {Modo::Modifica, false, true, Voce::Prima, true}, "cleared again");
  // Clearing the card drops the flag and the next load raises it again.
  EXPECT_FALSE(s.aspetto().caricato);
  verifica(s.caricato(true), {Modo::Modifica, false, false, Voce::Caricata, true}, "complete");
  EXPECT_TRUE(s.aspetto().caricato);
  verifica(s.inserimento(), {Modo::Inserimento, false, true, Voce::PreContratto, false}, "insert again");
}
