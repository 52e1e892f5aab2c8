#pragma once
// The appropriateness test of an investor profile: for each of the 15 product rows of the
// questionnaire, whether that family of products is appropriate to the client.
//
// The score of a row is  knowledge + 1.5 x experience + situation points + education points,
// where knowledge and experience are the decoded answers of the row's two groups (0..3, -1 for
// no answer), the education points are 0.25 for each "Sì" among LivIstr and AttEcon, and the
// situation points 0.5 when Affermazione is box 0 (a single advisor). A row is not appropriate
// when its score is at or below the threshold of its product type:
//   type  1-3: -0.01   4: 0.99   5-6: 2.49   7-10: 3.49   11: 3.99   12: 5.99   13: 6.49
//   type 14: 3.49      15 (managed portfolios): 0.99          any other type: never appropriate
// Worked examples:
//   knowledge "A" (3), experience ">6" (3), LivIstr "Sì", single advisor: 3 + 4.5 + 0.25 + 0.5
//     = 8.25 -> every row appropriate;
//   knowledge "A" (3), experience "0" (0), no extras: 3 -> "Azioni" (type 10, 3.49) not appropriate;
//   knowledge "N", experience "1-3", both education points, single advisor: 0 + 1.5 + 0.5 + 0.5
//     = 2.5 -> "Obbligazioni non Strutturate" (type 6, 2.49) appropriate.
#include <array>

#include "allocation/Questionario.h"

namespace allocation {

struct InputAppropriatezza {
  int conoscenza = 0;
  int operazioni = 0;
  double puntiIstruzione = 0;
  double puntiSituazione = 0;
  int tipoProdotto = 0;  // 1..15, the product row
};

double punteggioAppropriatezza(const InputAppropriatezza& in);
double sogliaAppropriatezza(int tipoProdotto);  // the threshold; meaningless outside 1..15
// True when the product type is not appropriate.
bool tipoProdottoNonAdeguato(const InputAppropriatezza& in);

struct EsitoAppropriatezza {
  std::array<bool, kRigheProdotto> nonAdeguato{};  // row 1 at index 0
  int nonAdeguati = 0;                             // rows marked "N"
};
// The test of every row from the decoded answers of a profile.
EsitoAppropriatezza verificaAppropriatezza(const Risposte& risposte);

}  // namespace allocation
