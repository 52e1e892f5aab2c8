// Transitions of the proposal modes of the asset-allocation view.
#include <gtest/gtest.h>

#include "allocation/ModiProposta.h"

using allocation::Modo;
using allocation::ModiProposta;

namespace {

// The full set of answers expected in one mode. The fields are filled by position in the tables
// below, so their order must not change without changing those too.
struct Atteso {
  Modo modo;
  bool memorizza, elementi, copia, stampa, inserisce;
  const char* frame;
  const char* bottone;
};

// Compares the mode, the five switches and the two captions. EXPECT goes on after a mismatch, so
// one run shows all the answers that differ.
void verifica(const ModiProposta& m, const Atteso& a) {
  EXPECT_EQ(m.modo(), a.modo);
  EXPECT_EQ(m.memorizzaAbilitato(), a.memorizza);
  EXPECT_EQ(m.elementiAbilitati(), a.elementi);
  EXPECT_EQ(m.copiaAbilitata(), a.copia);
  EXPECT_EQ(m.stampaAbilitata(), a.stampa);
  EXPECT_EQ(m.salvaInserendo(), a.inserisce);
  EXPECT_EQ(m.didascaliaFrame(), QString::fromUtf8(a.frame));
  EXPECT_EQ(m.didascaliaMemorizza(), QString::fromUtf8(a.bottone));
}

const Atteso nessuno{Modo::NessunPortafoglio, true, true, false, false, true, "Inserimento Proposta", "Inserimento"};
// Differs from the state without a portfolio in the mode alone: saving and elements are open in
// both, and both save by inserting.
const Atteso inserimento{Modo::Inserimento, true, true, false, false, true, "Inserimento Proposta", "Inserimento"};
const Atteso modifica{Modo::Modifica, true, true, true, true, false, "Modifica Proposta", "Modifica"};
// Keeps the captions of Modifica, but an executed proposal can no longer be saved nor its elements
// changed; it can still be copied and printed.
const Atteso eseguita{Modo::Eseguita, false, false, true, true, false, "Modifica Proposta", "Modifica"};

}  // namespace

TEST(ModiProposta, DalCaricamentoAllaSelezioneEAlReset) {
  ModiProposta m;
  verifica(m, nessuno);
  m.caricaPortafoglio(7);
  verifica(m, inserimento);
  m.selezionaProposta(7, false);
  verifica(m, modifica);
  // The flag marks the proposal as executed. The portfolio moves from 7 to 9 with the selection,
  // without a separate load.
  m.selezionaProposta(9, true);
  EXPECT_EQ(m.codPort(), 9);
  verifica(m, eseguita);
  // A count other than zero, so that the reset to 0 checked below can be seen.
  m.elementiCaricati(3);
  m.azzera();
  verifica(m, nessuno);
  EXPECT_EQ(m.numElementi(), 0);
  EXPECT_EQ(m.codPort(), 0);
}

TEST(ModiProposta, LaPuliziaDellaTestataTornaAInserimentoTenendoIlPortafoglio) {
  ModiProposta m;
  // Starts from an executed proposal because there saving and elements are off, so the clear has
  // something to switch back on.
  m.selezionaProposta(7, true);
  m.elementiCaricati(4);
  m.pulisciTestata();
  // The executed proposal is gone from the entry: saving and the element buttons come back,
  // the print goes; the portfolio and the copy button stay as they were.
  verifica(m, {Modo::Inserimento, true, true, true, false, true, "Inserimento Proposta", "Inserimento"});
  // The count falls from 4 to 0 while portfolio 7 stays, which is how this clear differs from
  // azzera.
  EXPECT_EQ(m.numElementi(), 0);
  EXPECT_EQ(m.codPort(), 7);
}

TEST(ModiProposta, LaCopiaInserisceFinoAllaSelezioneOAlReset) {
  ModiProposta m;
  m.selezionaProposta(7, false);
  m.elementiCaricati(2);
  m.copia();
  EXPECT_EQ(m.modo(), Modo::Copia);
  // Copying lets go of the portfolio but not of the elements, so a target portfolio can be loaded
  // next.
  EXPECT_FALSE(m.portafoglioCaricato());
  EXPECT_TRUE(m.salvaInserendo());
  EXPECT_FALSE(m.copiaAbilitata());
  EXPECT_TRUE(m.memorizzaAbilitato());
  EXPECT_EQ(m.numElementi(), 2);  // the elements travel with the copy
  // Loading a portfolio normally leads to Inserimento; during a copy the mode stays, and saving
  // still inserts.
  m.caricaPortafoglio(12);
  EXPECT_EQ(m.modo(), Modo::Copia);
  EXPECT_EQ(m.didascaliaMemorizza(), "Inserimento");
  // The header clear keeps copy mode; picking a stored proposal ends it.
  m.pulisciTestata();
  EXPECT_EQ(m.modo(), Modo::Copia);
  m.selezionaProposta(12, false);
  verifica(m, modifica);
  // Copy mode is entered again to check its second way out, the full reset.
  m.copia();
  m.azzera();
  verifica(m, nessuno);
}

TEST(ModiProposta, UnElementoInModificaDisabilitaLaCopia) {
  ModiProposta m;
  m.selezionaProposta(7, false);
  // An element under edit blocks the copy even though Modifica allows it.
  m.caricaElemento();
  EXPECT_TRUE(m.modificaElemento());
  EXPECT_FALSE(m.copiaAbilitata());
  m.pulisciElemento();
  EXPECT_FALSE(m.modificaElemento());
  // The typed sequence is a flag of its own, which azzera must clear as well.
  m.seqDigitata();
  EXPECT_TRUE(m.seqModificata());
  m.azzera();
  EXPECT_FALSE(m.seqModificata());
}
