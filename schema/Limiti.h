#pragma once
// The bound of every amount, number of units, price and rate a service stores (the Double and
// Currency columns, checked by schema::checkValues): its size must stay below a thousand
// billion. Such a value means nothing to an office; below it, sums of many rows stay finite
// and exact to the cent.
//   999.999.999.999,99 is stored; 1.000.000.000.000 and 1e308 are refused.

namespace schema {

inline constexpr double kLimiteValori = 1e12;
// The bound as the refusals write it.
inline constexpr const char* kLimiteValoriTesto = "1.000.000.000.000";

}  // namespace schema
