#pragma once
// Where a lab window opens on the desk: beside the console, never over its screen lines and
// command line when the screen has room for that, inside the screen's free area always.
//
// Every rectangle here is a window's outer rectangle (with its frame), in global coordinates.
// A place is judged by what it covers, worst first: the console's screen lines (never), the
// guarded rectangles (the windows' title bars, the panel's buttons, the console: covered only
// where nothing else is free), the lab windows shown before, the rest of the console window;
// among equals the nearest to where the window would best stand wins. A window that may be
// scaled down (the topology) takes the largest scale at which it covers nothing it should not.
#include <vector>

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace brevik::windows {

enum class Slot {
    Checklist,  // the one slot beside the console window, shared by every checklist
    Free,       // the remaining free area, from beside the console's top (the address cards)
    Lower,      // the free area, from beside the console's bottom (the topology)
    Over,       // over `near` (a host dialog over the topology)
    Beside,     // beside `near` (the diagram beside its checklist)
};

// The height of a title bar where the window system does not tell it.
inline constexpr int kTitleBarHeight = 24;

struct DeskRequest {
    QRect available;      // the screen's free area
    QRect keepClear;      // the console's screen lines and command line (null: nothing to keep clear)
    QRect console;        // the whole console window: covered only where nothing better is free
    std::vector<QRect> others;   // the lab windows already shown, to be covered as little as can be
    std::vector<QRect> guarded;  // title bars, the panel's buttons: covered only where nothing else is free
    std::vector<QRect> above;    // windows kept above every other: the window's title bar must not lie under them
    QRect near;           // for Over and Beside
    QSize size;           // the window's outer size (at scale 1)
    QMargins frame;       // the frame's part of `size`, which does not scale
    double smallestScale = 1.0;  // below 1: the window may be scaled down to this
    QSize reserve;        // room to leave free beside it for a window of this size (none when empty)
    QPoint given;         // its given place (outer top left)
    Slot slot = Slot::Free;
    int titleBar = kTitleBarHeight;  // the height of the window's title bar, frame included
};

struct DeskPlace {
    QPoint at;            // the outer top left
    double scale = 1.0;   // the window's scale (1 unless it may be scaled down)
    QSize size;           // the outer size at that scale
    bool clear = false;   // it covers no guarded rectangle and no lab window
};

// The place of the window. Where no place inside the free area keeps the console clear,
// the given place, moved inside the free area (to its top left when the window is larger).
DeskPlace placeWindow(const DeskRequest& request);
// Only the place, for windows of a fixed size.
QPoint placeOnDesk(const DeskRequest& request);

// `place` moved so that a window of `size` lies inside `available`, as far as it can.
QPoint keptInside(const QPoint& place, const QSize& size, const QRect& available);

// The top strip of an outer rectangle where its title bar lies.
QRect titleBarOf(const QRect& outer, int height = kTitleBarHeight);

}  // namespace brevik::windows
