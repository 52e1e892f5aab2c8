#pragma once
// The states of the mandate card and what each shows of the code box and the state list.
//
// The card stands in insert or modify mode; in the contract edition (flag "S") a mandate's code
// and state are locked while its mandatory contract documents are incomplete: it is saved
// without a code in state "PreContratto" (the fourth state), and receives both when its last
// mandatory document is filed.
//
//   state of the card          entered by                       code box           state list
//   modify, nothing loaded     opening the card                 empty, locked      enabled, first entry
//   insert                     "Inserimento", Yes to the        empty, locked      "S": PreContratto, disabled;
//                              save's first question, another                      else first entry
//                              form starting a new mandate
//   modify, mandate loaded     selecting a listed mandate,      not "S": enabled   not "S": enabled;
//                              every save                       "S", complete:     "S", complete: enabled;
//                                                               its code, locked   "S", incomplete:
//                                                               "S", incomplete:   PreContratto, disabled
//                                                               empty, locked
//   modify, cleared            "Modifica"                       empty, locked      first entry, enabled
//                                                                                  or disabled as before
#include <QString>

namespace mandates {

class StatoScheda {
 public:
  enum class Modo { Inserimento, Modifica };
  enum class Voce {
    Prima,         // the state list goes to its first entry
    PreContratto,  // to its fourth entry
    Caricata,      // keeps the loaded mandate's state
  };
  struct Aspetto {
    Modo modo = Modo::Modifica;
    bool caricato = false;         // a mandate is loaded
    bool codiceAbilitato = false;  // the code box takes typing (light grey), else locked
    bool svuotaCodice = true;      // the code box is emptied
    Voce voce = Voce::Prima;
    bool statoAbilitato = true;
  };

  // `edizioneContratti`: the edition flag holds exactly "S".
  explicit StatoScheda(bool edizioneContratti) : contratti_(edizioneContratti) {}

  const Aspetto& aspetto() const { return a_; }

  const Aspetto& apri();
  const Aspetto& inserimento();
  const Aspetto& modifica();
  // A mandate loaded on the card; `documentiCompleti` matters in the contract edition only.
  const Aspetto& caricato(bool documentiCompleti);

 private:
  bool contratti_;
  Aspetto a_;
};

}  // namespace mandates
