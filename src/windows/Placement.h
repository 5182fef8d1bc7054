#pragma once
// Where a lab window opens on the desk: beside the console, never over its screen lines and
// command line when the screen has room for that, inside the screen's free area always.
//
// Every rectangle here is a window's outer rectangle (with its frame), in global coordinates.
#include <vector>

#include <QPoint>
#include <QRect>
#include <QSize>

namespace brevik::windows {

enum class Slot {
    Checklist,  // the one slot beside the console window, shared by every checklist
    Free,       // the remaining free area (the topology, the address cards)
    Over,       // over `near` (a host dialog over the topology)
    Beside,     // beside `near` (the diagram beside its checklist)
};

struct DeskRequest {
    QRect available;      // the screen's free area
    QRect keepClear;      // the console's screen lines and command line (null: nothing to keep clear)
    QRect console;        // the whole console window: covered only where nothing better is free
    std::vector<QRect> others;  // the lab windows already shown, to be covered as little as can be
    QRect near;           // for Over and Beside
    QSize size;           // the window's outer size
    QPoint given;         // its given place (outer top left)
    Slot slot = Slot::Free;
};

// The outer top left of the window. Where no place inside the free area keeps the console clear,
// the given place, moved inside the free area (to its top left when the window is larger).
QPoint placeOnDesk(const DeskRequest& request);

// `place` moved so that a window of `size` lies inside `available`, as far as it can.
QPoint keptInside(const QPoint& place, const QSize& size, const QRect& available);

}  // namespace brevik::windows
