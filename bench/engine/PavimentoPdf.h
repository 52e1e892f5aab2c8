#pragma once
// The floor of a print to PDF: Qt's PDF writer, set as the report engine sets it (A4, the
// document's orientation, 600 dpi), with a painter drawing the texts of each laid-out page in
// their fonts, colours and boxes, each distinct text laid out once per document and its glyphs
// placed; nothing else (no line, box, picture or chart, no clipping). What is left of a print
// above it is the report engine's own.
#include <QString>

#include "platform/report/Report.h"

namespace pavimento {

// Draws the texts of `doc` into a PDF file at `percorso`; returns the texts drawn.
int pdfDeiTesti(const report::Document& doc, const QString& percorso);

}  // namespace pavimento
