#pragma once
// The TWRR between two marked rows of the TWRR table as the view lists it (newest first):
// the growth factors shown (four decimals) of the later marked row and of every row down to,
// not including, the earlier marked row, chained unrounded, and
//   TWRR = (P - 1) x 100 x 365 / days, 2 decimals.
//   Rows 31/12 (factor 1.0385), 01/07 (1.0600), 01/01 marked on 31/12 and 01/01:
//   P = 1.0385 x 1.0600 = 1.10081, 365 days: TWRR 10.08.
#include <QDate>
#include <optional>
#include <vector>

namespace returns {

struct RigaTwrrVista {
  QDate data;
  double fattore = 0;
  bool sel = false;
};

struct TwrrPeriodo {
  QDate da, a;
  double twrr = 0;
};

// Nothing unless exactly two rows are marked.
std::optional<TwrrPeriodo> twrrPeriodo(const std::vector<RigaTwrrVista>& righe);

}  // namespace returns
