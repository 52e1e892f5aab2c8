#pragma once
// The investor-profile questionnaire: its 39 question groups, their boxes and captions, the
// rule that keeps at most one box ticked in a group, and the decoding of a group's boxes into
// its answer (the 0-based index of the ticked box, -1 for no answer).
//
// Groups are numbered in the order the answers are checked: the 15 product rows first, each
// as knowledge (even index) then experience (odd index), then the other nine groups.
//   gruppo(0)  -> "Tip1TS_A", 4 boxes, mark label "lblErrTip1TS_A"
//   gruppo(34) -> "Affermazione", 2 boxes, mark label "lblErrSituazFin_A"
//   gruppo(38) -> "Informazioni": box 0 "Sì", box 1 "No"
//
// The one-ticked rule, on a group whose box 0 is ticked:
//   StatoGruppo g(4); g.clic(0, true);   // -> -1: nothing else to untick
//   g.clic(2, true);                     // -> 0: box 0 must be unticked; only entry 2 is 1
//   g.clic(2, false);                    // -> -1: the group is left without an answer
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace allocation {

inline constexpr int kNumGruppi = 39;
inline constexpr int kRigheProdotto = 15;

// Indices of the groups other than the product rows.
enum IndiceGruppo : int {
  gLivIstr = 30,
  gAttEcon = 31,
  gOrizzTemp = 32,
  gPropRischio = 33,
  gAffermazione = 34,
  gProventi = 35,
  gProprietario = 36,
  gImpFinanziari = 37,
  gInformazioni = 38,
};
inline constexpr int gruppoConoscenza(int riga) { return 2 * (riga - 1); }   // riga 1..15
inline constexpr int gruppoEsperienza(int riga) { return 2 * (riga - 1) + 1; }

struct Gruppo {
  QString nome;       // the column of Profili and the suffix of its boxes ("chk" + nome + "_" + i)
  int caselle = 4;    // number of boxes
  QString etichetta;  // the mark label beside the boxes
  QStringList testi;  // the boxes' own captions or the answer texts beside them; empty for product rows
};

const std::array<Gruppo, kNumGruppi>& gruppi();
const Gruppo& gruppo(int indice);
// -1 when no group has that name (compared without regard to case).
int indiceGruppo(const QString& nome);
// The name of box i of a group: "chkTip1TS_A_0".
QString nomeCasella(int gruppo, int casella);

// The captions of the product rows, row 1 first, and the family each stands in ("Tipologia 1";
// empty for row 15, the managed portfolios).
struct RigaProdotto {
  QString didascalia;
  QString tipologia;
};
const std::array<RigaProdotto, kRigheProdotto>& righeProdotto();

// The question texts of the groups that have one (LivIstr, AttEcon, OrizzTemp, Proventi,
// Proprietario, ImpFinanziari, Informazioni); empty for the others.
QString domanda(int gruppo);

// The declaration of the client who refuses to give the information (1,500 characters).
const QString& dichiarazioneRifiuto();

// The decoded answers of the 39 groups, by group index.
using Risposte = std::array<int, kNumGruppi>;
Risposte risposteVuote();  // every group -1

// A group's boxes, 0 unticked and 1 ticked (0 for the boxes a group does not have). The answer
// is valid only when exactly one box is ticked; the index is then that box, else 0.
//   decodeAnswer(0, 0, 1, 0) -> {true, 2};  decodeAnswer(1, 1, 0, 0) -> {false, 0}
struct Decodifica {
  bool valida = false;
  int indice = 0;
};
Decodifica decodeAnswer(long b0, long b1, long b2, long b3);

// The click state of one group: entry i is 1 when box i is ticked as far as the clicks know.
class StatoGruppo {
 public:
  explicit StatoGruppo(int caselle = 4) : stato_(caselle, 0) {}
  // Box i has just been ticked (spuntata) or unticked. Returns the box that must now be
  // unticked to keep one ticked box, -1 when none. A box ticked again while its entry is
  // already 1 (the load ticking a stored answer) changes nothing.
  int clic(int i, bool spuntata);
  // The state of a loaded answer: entry v only (none for v < 0).
  void carica(int v);
  void azzera();
  const std::vector<int>& stato() const { return stato_; }

 private:
  std::vector<int> stato_;
};

}  // namespace allocation
