#pragma once
// The qualification and function pickers of the mandate card's nominee list, twins on the code
// picker of the window kit: the list of IncarichiQualifiche (or IncarichiFunzioni) by Seque and
// description, the row's present text in `old` ("Precedente"), "O K" writing the key chosen
// into the card's public variable `tmp`. The card puts the row's own key into `tmp` before it
// shows the picker, so "Annulla" and the close box change nothing. Before a row is clicked,
// "O K" answers "Devi selezionare un tipo di qualifica!" in both.
#include "platform/forms/CodePicker.h"

namespace mandates {

class SelQualificaIncarico : public forms::CodePicker {
  Q_OBJECT
 public:
  explicit SelQualificaIncarico(QWidget* parent = nullptr);
};

class SelFunzioneIncarico : public forms::CodePicker {
  Q_OBJECT
 public:
  explicit SelFunzioneIncarico(QWidget* parent = nullptr);
};

}  // namespace mandates
