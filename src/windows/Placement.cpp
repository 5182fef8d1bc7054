#include "windows/Placement.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace brevik::windows {

namespace {

constexpr int kGap = 4;               // between two windows set side by side
constexpr long long kGuarded = 1000000;  // what covering one pixel of a guarded rectangle costs (more than anything else)
constexpr double kScaleStep = 0.02;   // the scales tried, from 1 down
constexpr std::size_t kReserveTries = 80;  // the best places tried for leaving the reserve free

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

struct Candidate {
    QPoint at;
    long long guarded = 0;  // pixels of guarded rectangles covered, and of the title bar under a window above
    long long others = 0;   // pixels of lab windows covered
    long long cost = 0;     // everything together
};

// Every place of a window of `size` inside the free area that keeps the console's screen
// clear, the best first.
std::vector<Candidate> candidates(const DeskRequest& r, const QSize& size) {
    const QRect area = r.available;
    std::vector<Candidate> out;
    if (area.isEmpty() || size.width() > area.width() || size.height() > area.height()) return out;

    // Where the window would best stand, before anything is in the way.
    QPoint wanted = r.given;
    switch (r.slot) {
    case Slot::Checklist:
    case Slot::Free:
        if (!r.console.isNull()) wanted = {r.console.right() + 1 + kGap, r.console.top()};
        break;
    case Slot::Lower:
        if (!r.console.isNull()) wanted = {r.console.right() + 1 + kGap, area.bottom() + 1 - size.height()};
        break;
    case Slot::Over:
        if (!r.near.isNull()) wanted = r.near.center() - QPoint(size.width() / 2, size.height() / 2);
        break;
    case Slot::Beside:
        if (!r.near.isNull()) wanted = {r.near.right() + 1 + kGap, r.near.top()};
        break;
    }

    const QRect clear = r.keepClear.isNull() ? r.console : r.keepClear;
    std::vector<int> xs{area.left(), area.right() + 1 - size.width(), wanted.x(), r.given.x()};
    std::vector<int> ys{area.top(), area.bottom() + 1 - size.height(), wanted.y(), r.given.y()};
    addEdges(xs, ys, clear, size);
    addEdges(xs, ys, r.console, size);
    addEdges(xs, ys, r.near, size);
    for (const QRect& o : r.others) addEdges(xs, ys, o, size);
    for (const QRect& g : r.guarded) addEdges(xs, ys, g, size);
    for (const QRect& a : r.above) addEdges(xs, ys, a, size);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

    for (int x : xs)
        for (int y : ys) {
            const QRect place(QPoint(x, y), size);
            if (!area.contains(place)) continue;
            if (!r.keepClear.isNull() && place.intersects(r.keepClear)) continue;
            Candidate c;
            c.at = {x, y};
            for (const QRect& g : r.guarded) c.guarded += overlap(place, g);
            const QRect title = titleBarOf(place, r.titleBar);
            for (const QRect& a : r.above) c.guarded += overlap(title, a);
            for (const QRect& o : r.others) c.others += overlap(place, o);
            if (r.slot != Slot::Over) c.others += overlap(place, r.near);
            c.cost = kGuarded * c.guarded + 4 * c.others + overlap(place, r.console) + std::abs(x - wanted.x()) +
                     std::abs(y - wanted.y());
            out.push_back(c);
        }
    std::stable_sort(out.begin(), out.end(), [](const Candidate& a, const Candidate& b) { return a.cost < b.cost; });
    return out;
}

bool isClear(const Candidate& c) { return c.guarded == 0 && c.others == 0; }

// The first clear place of the window at `size` that leaves room for the reserve beside it
// (null when there is none). With `overBody`, the reserve may cover the window where it is
// not its title bar (on a desk too small for the two side by side or one above the other):
// the window can still be taken by its title bar and moved.
const Candidate* clearLeavingReserve(const DeskRequest& r, const QSize& size, const std::vector<Candidate>& found,
                                     bool overBody = false) {
    DeskRequest rest = r;
    rest.reserve = {};
    rest.slot = Slot::Checklist;
    rest.near = {};
    std::size_t tried = 0;
    for (auto it = found.begin(); it != found.end() && tried < kReserveTries; ++it) {
        if (!isClear(*it)) continue;
        ++tried;
        if (r.reserve.isEmpty()) return &*it;
        rest.others = r.others;
        rest.others.push_back(QRect(it->at, size));
        rest.guarded = r.guarded;
        rest.guarded.push_back(titleBarOf(QRect(it->at, size), r.titleBar));
        const std::vector<Candidate> room = candidates(rest, r.reserve);
        if (room.empty()) continue;
        if (isClear(room.front())) return &*it;
        if (overBody && room.front().guarded == 0 &&
            room.front().others == overlap(QRect(room.front().at, r.reserve), QRect(it->at, size)))
            return &*it;
    }
    return nullptr;
}

QSize scaledSize(const DeskRequest& r, double scale) {
    const QSize inner = r.size.shrunkBy(r.frame);
    return QSize(static_cast<int>(std::lround(inner.width() * scale)), static_cast<int>(std::lround(inner.height() * scale)))
        .grownBy(r.frame);
}

}  // namespace

QRect titleBarOf(const QRect& outer, int height) { return {outer.topLeft(), QSize(outer.width(), std::max(1, height))}; }

QPoint keptInside(const QPoint& place, const QSize& size, const QRect& available) {
    if (available.isEmpty()) return place;
    const int x = std::clamp(place.x(), available.left(), std::max(available.left(), available.right() + 1 - size.width()));
    const int y = std::clamp(place.y(), available.top(), std::max(available.top(), available.bottom() + 1 - size.height()));
    return {x, y};
}

DeskPlace placeWindow(const DeskRequest& r) {
    const double smallest = std::clamp(r.smallestScale, 0.05, 1.0);
    DeskPlace best;
    bool found = false;
    long long bestGuarded = 0;
    // From the window's own size down: the first scale at which it covers nothing it should not
    // (and leaves the reserve free); where none does, the one that covers the fewest guarded pixels.
    if (smallest >= 1.0 && r.reserve.isEmpty()) {
        const std::vector<Candidate> all = candidates(r, r.size);
        if (!all.empty()) return {all.front().at, 1.0, r.size, isClear(all.front())};
    }
    for (int step = 0;; ++step) {
        const double scale = std::max(smallest, 1.0 - step * kScaleStep);
        const QSize size = scaledSize(r, scale);
        const std::vector<Candidate> all = candidates(r, size);
        if (const Candidate* c = clearLeavingReserve(r, size, all)) return {c->at, scale, size, true};
        if (!all.empty() && (!found || all.front().guarded < bestGuarded)) {
            best = {all.front().at, scale, size, false};
            bestGuarded = all.front().guarded;
            found = true;
        }
        if (scale <= smallest) break;
    }
    // No room for the reserve beside the window at any scale: the largest at which the reserve
    // covers no more than the window's body.
    if (!r.reserve.isEmpty())
        for (int step = 0;; ++step) {
            const double scale = std::max(smallest, 1.0 - step * kScaleStep);
            const QSize size = scaledSize(r, scale);
            const std::vector<Candidate> all = candidates(r, size);
            if (const Candidate* c = clearLeavingReserve(r, size, all, true)) return {c->at, scale, size, true};
            if (scale <= smallest) break;
        }
    if (found) {
        // Nothing clear at any scale: the window at its own size where that covers no more.
        if (smallest < 1.0) {
            const QSize size = scaledSize(r, 1.0);
            const std::vector<Candidate> all = candidates(r, size);
            if (!all.empty() && all.front().guarded <= bestGuarded) return {all.front().at, 1.0, size, false};
        }
        return best;
    }
    // No place keeps the console clear: the given place inside the free area, at the scale at
    // which the window fits there best.
    double scale = 1.0;
    if (smallest < 1.0 && !r.available.isEmpty()) {
        const QSize full = scaledSize(r, 1.0);
        const double fit = std::min(double(r.available.width()) / std::max(1, full.width()),
                                    double(r.available.height()) / std::max(1, full.height()));
        scale = std::clamp(fit, smallest, 1.0);
    }
    const QSize size = scaledSize(r, scale);
    return {keptInside(r.given, size, r.available), scale, size, false};
}

QPoint placeOnDesk(const DeskRequest& request) { return placeWindow(request).at; }

}  // namespace brevik::windows
