#pragma once
// The qualification picker of the holders grid of the portfolio card, twin of the kinship
// picker. The card writes the holder's qualification into `old` and its code into its own
// public variable `tmp`, shows the picker modally and reads `tmp` when it has closed: "O K"
// writes the code chosen there, "Annulla" leaves it as the card put it.
#include "platform/forms/CodePicker.h"

namespace portfolios {

class SelQualifica : public forms::CodePicker {
  Q_OBJECT
 public:
  explicit SelQualifica(QWidget* parent = nullptr);
};

}  // namespace portfolios
