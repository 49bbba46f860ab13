#include "ui/WindowFit.h"

namespace ui {

FitAnswer fitWindow(const FitQuestion& q) {
    FitAnswer a;
    a.area = q.available;
    // One panel may stand at any edge; where the window manager puts the window is its own
    // choice, so only the room counts.
    if (!q.panelsReported)
        a.area.setSize((q.available.size() - QSize(panelRoom, panelRoom)).expandedTo(QSize(0, 0)));
    a.room = a.area.size().shrunkBy(q.frame).expandedTo(QSize(0, 0));
    if (q.client.width() <= a.room.width() && q.client.height() <= a.room.height()) {
        a.kind = FitAnswer::asLaidOut;
        a.size = q.client;
    } else if (q.sizeable) {
        a.kind = FitAnswer::resized;
        a.size = q.client.boundedTo(a.room);
    } else {
        a.kind = FitAnswer::scrolled;
        a.size = scrollAreaSize(q.client, a.room, q.scrollBarExtent);
    }
    return a;
}

QSize scrollAreaSize(const QSize& client, const QSize& room, int scrollBarExtent) {
    QSize size = client;
    bool across = size.width() > room.width();
    bool down = size.height() > room.height();
    // A scroll bar takes room from the other direction.
    if (down && !across) across = size.width() + scrollBarExtent > room.width();
    if (across && !down) down = size.height() + scrollBarExtent > room.height();
    if (down) size.rwidth() += scrollBarExtent;
    if (across) size.rheight() += scrollBarExtent;
    return size.boundedTo(room);
}

}  // namespace ui
