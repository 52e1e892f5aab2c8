#pragma once
// The office of the portfolio benchmarks, in the open main database (cnDbBrixo): `clienti`
// names and `portafogli` portfolios, each held by one to three of the names, in the five
// delivered states, with banks, advisors and typologies; written in one transaction.
namespace benchufficio {

void riempiNomiPortafogli(int clienti, int portafogli);

}  // namespace benchufficio
