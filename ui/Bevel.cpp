#include "ui/Bevel.h"

#include <QPainter>

namespace ui {

namespace {

// One pixel ring of a bevel on the pixels of r: shadow above and left, light below and right
// when lowered.
void paintEdge(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
    p.setPen(topLeft);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(bottomRight);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

}  // namespace

// Draws a bevel over a control's own border: a flat bevel is one shadow-coloured line; a soft
// or tiled one a lowered outer edge and, inside it, the inner edge lowered or raised.
void paintBevel(QWidget* w, BevelKind kind, BevelCut inner) {
    if (kind == BevelKind::bkNone) return;
    QPainter p(w);
    const QRect r = w->rect();
    const QColor shadow = w->palette().color(QPalette::Dark);
    const QColor light = w->palette().color(QPalette::Light);
    if (kind == BevelKind::bkFlat) {
        p.setPen(shadow);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        return;
    }
    paintEdge(p, r, shadow, light);
    if (inner == BevelCut::bvLowered) paintEdge(p, r.adjusted(1, 1, -1, -1), shadow, light);
    if (inner == BevelCut::bvRaised) paintEdge(p, r.adjusted(1, 1, -1, -1), light, shadow);
}

}  // namespace ui
