#pragma once

namespace portfolios {

// Registers the windows of the portfolios: the portfolio card, the portfolio picker, the
// "Vai a" popup and the qualification picker.
void registerForms();

}  // namespace portfolios
