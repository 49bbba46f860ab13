#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

namespace ui {

// How a window is made to fit the screen it opens on, decided from plain figures so that the
// decision does not need a screen.

// The room kept for a desktop panel where the platform does not say where the panels are:
// a panel is up to about this many pixels high (or wide, at a side of the screen).
constexpr int panelRoom = 48;

struct FitQuestion {
    QRect available;             // the screen's available area, as the platform reports it
    bool panelsReported = true;  // false: the platform reports the whole screen as available
    QMargins frame;              // the border and title bar around the client area
    QSize client;                // the client size the window is laid out for
    bool sizeable = false;       // the user can resize the window
    int scrollBarExtent = 0;     // the width of a scroll bar
};

struct FitAnswer {
    enum Kind {
        asLaidOut,  // it fits: the window keeps its size
        resized,    // a window the user can resize takes the size that fits
        scrolled    // a fixed-size window shows its client area in a scroll area
    };
    Kind kind = asLaidOut;
    QRect area;  // where the frame has to lie: the available area, less the panel room
    QSize room;  // the client size that area leaves
    QSize size;  // the window's size inside its frame: its client area, or the scroll area
};

FitAnswer fitWindow(const FitQuestion& question);

// The size of a scroll area showing a client area within room: the client size with the scroll
// bars it needs, as far as room allows.
QSize scrollAreaSize(const QSize& client, const QSize& room, int scrollBarExtent);

}  // namespace ui
