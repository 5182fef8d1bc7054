#include "Placement.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace brevik::windows {

namespace {

constexpr int kGap = 4;  // between two windows set side by side

long long overlap(const QRect& a, const QRect& b) {
    const QRect i = a.intersected(b);
    return i.isEmpty() ? 0 : static_cast<long long>(i.width()) * i.height();
}

// The places worth trying: flush with the free area's edges and beside every obstacle.
void addEdges(std::vector<int>& xs, std::vector<int>& ys, const QRect& r, const QSize& size) {
    if (r.isNull()) return;
    xs.insert(xs.end(), {r.left(), r.right() + 1 + kGap, r.left() - size.width() - kGap, r.right() + 1 - size.width()});
    ys.insert(ys.end(), {r.top(), r.bottom() + 1 + kGap, r.top() - size.height() - kGap, r.bottom() + 1 - size.height()});
}

}  // namespace

QPoint keptInside(const QPoint& place, const QSize& size, const QRect& available) {
    if (available.isEmpty()) return place;
    const int x = std::clamp(place.x(), available.left(), std::max(available.left(), available.right() + 1 - size.width()));
    const int y = std::clamp(place.y(), available.top(), std::max(available.top(), available.bottom() + 1 - size.height()));
    return {x, y};
}

QPoint placeOnDesk(const DeskRequest& r) {
    const QRect area = r.available;
    const QPoint fallback = keptInside(r.given, r.size, area);
    if (area.isEmpty() || r.size.width() > area.width() || r.size.height() > area.height()) return fallback;

    // Where the window would best stand, before anything is in the way.
    QPoint wanted = r.given;
    const QRect clear = r.keepClear.isNull() ? r.console : r.keepClear;
    switch (r.slot) {
    case Slot::Checklist:
        if (!r.console.isNull()) wanted = {r.console.right() + 1 + kGap, r.console.top()};
        break;
    case Slot::Free:
        if (!r.console.isNull()) wanted = {r.console.right() + 1 + kGap, r.console.top()};
        break;
    case Slot::Over:
        if (!r.near.isNull()) wanted = r.near.center() - QPoint(r.size.width() / 2, r.size.height() / 2);
        break;
    case Slot::Beside:
        if (!r.near.isNull()) wanted = {r.near.right() + 1 + kGap, r.near.top()};
        break;
    }

    std::vector<int> xs{area.left(), area.right() + 1 - r.size.width(), wanted.x(), r.given.x()};
    std::vector<int> ys{area.top(), area.bottom() + 1 - r.size.height(), wanted.y(), r.given.y()};
    addEdges(xs, ys, clear, r.size);
    addEdges(xs, ys, r.console, r.size);
    addEdges(xs, ys, r.near, r.size);
    for (const QRect& o : r.others) addEdges(xs, ys, o, r.size);

    // The least covered: first the console's screen (never), then the lab windows shown
    // before, then the rest of the console window; among equals, the nearest to the wanted place.
    long long best = std::numeric_limits<long long>::max();
    QPoint chosen = fallback;
    bool found = false;
    for (int x : xs)
        for (int y : ys) {
            const QRect place(QPoint(x, y), r.size);
            if (!area.contains(place)) continue;
            if (!r.keepClear.isNull() && place.intersects(r.keepClear)) continue;
            long long cost = 0;
            for (const QRect& o : r.others) cost += 4 * overlap(place, o);
            if (r.slot != Slot::Over) cost += 4 * overlap(place, r.near);
            cost += overlap(place, r.console);
            cost += std::abs(x - wanted.x()) + std::abs(y - wanted.y());
            if (cost < best) {
                best = cost;
                chosen = {x, y};
                found = true;
            }
        }
    return found ? chosen : fallback;
}

}  // namespace brevik::windows
