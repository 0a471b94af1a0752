#pragma once

#include <vector>

#include "platform/engine/Vector3.h"

namespace tessera {

// A walk through waypoints, read by the distance travelled from the first one: straight
// segments between them, or a Catmull-Rom spline through them when the path is curved.
// The spline is sampled into short segments once, so a walk at constant speed along it
// is a walk along a polyline.
class WaypointPath {
public:
    WaypointPath() = default;
    WaypointPath(std::vector<Vector3> waypoints, bool curved);

    float length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
    // The point this far along, clamped to the two ends.
    Vector3 PointAt(float distance) const;

private:
    static constexpr int kSamplesPerSegment = 16;
    static std::vector<Vector3> SampleSpline(const std::vector<Vector3>& waypoints);

    std::vector<Vector3> points_;
    // lengths_[i] is the distance from the first point to points_[i].
    std::vector<float> lengths_;
};

}  // namespace tessera
