#pragma once

#include <QWidget>

#include "ui/Types.h"

namespace ui {

// Draws a bevel over a control's own border: a flat bevel is one shadow-coloured line; a soft
// or tiled one a lowered outer edge and, inside it, the inner edge lowered or raised.
void paintBevel(QWidget* w, BevelKind kind, BevelCut inner);

}  // namespace ui
