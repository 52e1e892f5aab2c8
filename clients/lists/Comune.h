#pragma once
// What the client lists' searches share.
#include <QDate>
#include <QString>

#include "platform/db/Db.h"
#include "platform/text/Text.h"

namespace clients::lists {

// The order of a list by name: trim(cog) + " " + trim(nom), without regard to case (the
// code after it keeps names of one text in a fixed order).
inline constexpr const char* kOrdineNome =
    " ORDER BY trim(coalesce(n.cog, '')) || ' ' || trim(coalesce(n.nom, '')) COLLATE NOCASE, n.cnom";

// The birth date of a row as the lists show it: "dd/mm/yyyy", "" when it holds no date.
inline QString dataNascita(const db::Row& r) {
  return text::toDisplay(r.isNull("dana") ? QDate() : text::fromIso(r.text("dana")));
}

}  // namespace clients::lists
