#pragma once
// Checks of a list handed to a grid as its source (grid::RigheDaScrivere).
#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "platform/grid/Elenco.h"

namespace testsupport {

// Whether a list's rows as a grid's source are the rows `attese`: every row made whole, and each
// of its first `colonne` texts made alone, is that row's text, and every text of a column the
// source bounds is made of digits and ".,-/", no longer than the bound (the grid fits the
// columns without those texts on that promise). The first difference is named.
::testing::AssertionResult sorgenteComeRighe(const grid::RigheDaScrivere& sorgente, const std::vector<QStringList>& attese,
                                             int colonne);

}  // namespace testsupport
