#pragma once

#include <functional>
#include <vector>

#include "meta/map/WaypointPath.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector3.h"

namespace tessera {

// Walks its object (the map's character) along the map path from one level's pivot to
// another's, at a steady speed, then calls the arrival action it was given.
class WaypointsMover : public Behaviour {
public:
    // The map path in world positions, first level to last.
    std::vector<Vector3> Waypoints;
    // Along a spline through the waypoints instead of straight between them.
    bool Curved = false;
    // World units per second.
    float Speed = 4.0f;

    // Walks the stretch of the path between the waypoints nearest to `from` and `to`,
    // ending exactly at `to`. A walk still under way is given up for the new one.
    void Move(Vector3 from, Vector3 to, std::function<void()> onArrive);
    bool IsMoving() const { return static_cast<bool>(onArrive_); }

protected:
    void Update() override;

private:
    std::size_t NearestWaypoint(Vector3 point) const;

    WaypointPath path_;
    float travelled_ = 0.0f;
    std::function<void()> onArrive_;
};

}  // namespace tessera
