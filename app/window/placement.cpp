#include "app/window/placement.h"

#include <algorithm>
#include <cstdint>

namespace vclock {
namespace {

// How far a point lies from a rectangle, squared; 0 inside it.
std::int64_t distanceSquared(Point p, const Rect& r) {
    const std::int64_t dx = std::max({std::int64_t{r.left} - p.x, std::int64_t{0}, std::int64_t{p.x} - (r.right() - 1)});
    const std::int64_t dy = std::max({std::int64_t{r.top} - p.y, std::int64_t{0}, std::int64_t{p.y} - (r.bottom() - 1)});
    return dx * dx + dy * dy;
}

// The start of a span of `size` centred in [low, low + room), kept inside it
// where it fits and at its start where it does not.
int centredIn(int low, int room, int size) { return std::max(low, std::min(low + (room - size) / 2, low + room - size)); }

// Where windows go on a monitor: its work area, or all of it where the
// platform knows no work area.
const Rect& workAreaOf(const Monitor& monitor) { return monitor.workArea.empty() ? monitor.area : monitor.workArea; }

Point centredOn(int width, int height, const Monitor& monitor) {
    const Rect& work = workAreaOf(monitor);
    return {centredIn(work.left, work.width, width), centredIn(work.top, work.height, height)};
}

}  // namespace

Point placeAtPointer(int width, int height, Point pointer, std::span<const Monitor> monitors) {
    if (monitors.empty()) return {};
    // The first of equally near monitors: the platform lists its primary one first.
    const Monitor* nearest = &monitors.front();
    for (const Monitor& m : monitors) {
        if (distanceSquared(pointer, m.area) < distanceSquared(pointer, nearest->area)) nearest = &m;
    }
    return centredOn(width, height, *nearest);
}

Rect maximisedPlace(const Monitor& monitor) { return workAreaOf(monitor); }

Rect normalPlace(int width, int height, const Monitor& monitor) {
    const Point at = centredOn(width, height, monitor);
    return {at.x, at.y, width, height};
}

}  // namespace vclock
