#pragma once
// The kinship picker of the holders grid of the portfolio card. The card writes the holder's
// kinship into `old` and its code into its own public variable `tmp`, shows the picker
// modally and reads `tmp` when it has closed: "O K" writes the code chosen there, "Annulla"
// leaves it as the card put it.
#include "platform/forms/CodePicker.h"

namespace clients {

class SelParentela : public forms::CodePicker {
  Q_OBJECT
 public:
  explicit SelParentela(QWidget* parent = nullptr);
};

}  // namespace clients
