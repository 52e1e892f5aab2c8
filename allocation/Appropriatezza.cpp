/*
 * Adds up the score of a product row, compares it with the row's threshold and repeats the test
 * for every row, all of them sharing one input whose education and situation points are filled
 * before the loop.
 */
#include "allocation/Appropriatezza.h"

namespace allocation {

double punteggioAppropriatezza(const InputAppropriatezza& in) {
  return in.conoscenza + 1.5 * in.operazioni + in.puntiSituazione + in.puntiIstruzione;
}

double sogliaAppropriatezza(int tipo) {
  // Scores move in steps of 0.25 and each threshold lies 0.01 under the lowest score that passes:
  // 2.5 beats 2.49, 2.25 does not.
  static const double soglie[kRigheProdotto] = {-0.01, -0.01, -0.01, 0.99, 2.49, 2.49, 3.49, 3.49,
                                                3.49,  3.49,  3.99,  5.99, 6.49, 3.49, 0.99};
  if (tipo < 1 || tipo > kRigheProdotto) return 0;
  return soglie[tipo - 1];
}

bool tipoProdottoNonAdeguato(const InputAppropriatezza& in) {
  // Must come before the comparison: outside the range the threshold is 0, which a positive score
  // would pass.
  if (in.tipoProdotto < 1 || in.tipoProdotto > kRigheProdotto) return true;
  return punteggioAppropriatezza(in) <= sogliaAppropriatezza(in.tipoProdotto);
}

EsitoAppropriatezza verificaAppropriatezza(const Risposte& r) {
  InputAppropriatezza in;
  if (r[gLivIstr] == 0) in.puntiIstruzione = 0.25;
  if (r[gAttEcon] == 0) in.puntiIstruzione += 0.25;
  if (r[gAffermazione] == 0) in.puntiSituazione = 0.5;
  EsitoAppropriatezza esito;
  for (int riga = 1; riga <= kRigheProdotto; ++riga) {
    in.conoscenza = r[gruppoConoscenza(riga)];
    in.operazioni = r[gruppoEsperienza(riga)];
    in.tipoProdotto = riga;
    const bool no = tipoProdottoNonAdeguato(in);
    esito.nonAdeguato[riga - 1] = no;
    if (no) ++esito.nonAdeguati;
  }
  return esito;
}

}  // namespace allocation
