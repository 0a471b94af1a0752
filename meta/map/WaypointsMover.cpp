/*
 * Moves an object along part of a waypoint list at constant speed. Move builds the route and
 * resets the distance, then Update advances it by frame time and places the object until the
 * route's length is reached. The stored arrival action doubles as the sign that a walk is under
 * way.
 */
#include "meta/map/WaypointsMover.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace tessera {

void WaypointsMover::Move(Vector3 from, Vector3 to, std::function<void()> onArrive) {
    std::vector<Vector3> stretch{from};
    if (!Waypoints.empty()) {
        const std::size_t first = NearestWaypoint(from);
        const std::size_t last = NearestWaypoint(to);
        const auto begin = Waypoints.begin() + static_cast<std::ptrdiff_t>(std::min(first, last));
        const auto end = Waypoints.begin() + static_cast<std::ptrdiff_t>(std::max(first, last)) + 1;
        // The insert returns where the copied waypoints begin, so reversing from there leaves the
        // start point in front. Going from waypoint 5 to 2 copies 2, 3, 4, 5 and turns them into
        // 5, 4, 3, 2.
        const auto inserted = stretch.insert(stretch.end(), begin, end);
        if (first > last) std::reverse(inserted, stretch.end());
    }
    stretch.push_back(to);
    // The ends usually sit on their waypoints; a repeated point would bend the spline.
    stretch.erase(std::unique(stretch.begin(), stretch.end()), stretch.end());
    path_ = WaypointPath(std::move(stretch), Curved);
    travelled_ = 0.0f;
    onArrive_ = std::move(onArrive);
    transform().SetPosition(from);
}

void WaypointsMover::Update() {
    if (!onArrive_) return;
    travelled_ += Speed * Time::deltaTime();
    transform().SetPosition(path_.PointAt(travelled_));
    if (travelled_ < path_.length()) return;
    // The action may start the next walk.
    std::function<void()> arrived = std::move(onArrive_);
    // Cleared before the call, because clearing afterwards would wipe out an action set by a new
    // Move.
    onArrive_ = nullptr;
    arrived();
}

// Of equally near waypoints the earliest wins. Move calls this with a non-empty list.
std::size_t WaypointsMover::NearestWaypoint(Vector3 point) const {
    const auto nearest = std::min_element(Waypoints.begin(), Waypoints.end(), [point](Vector3 a, Vector3 b) {
        return Vector3::Distance(a, point) < Vector3::Distance(b, point);
    });
    return static_cast<std::size_t>(nearest - Waypoints.begin());
}

}  // namespace tessera
