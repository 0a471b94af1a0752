/*
 * Turns a list of waypoints into a polyline that can be read by distance travelled. The
 * constructor either keeps the points or replaces them with spline samples, then fills lengths_
 * with running totals, one per point. PointAt searches those totals and blends between the two
 * neighbouring points, so both vectors must keep the same size and order.
 */
#include "meta/map/WaypointPath.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace tessera {

namespace {

// The uniform Catmull-Rom segment from p1 to p2.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

}  // namespace

WaypointPath::WaypointPath(std::vector<Vector3> waypoints, bool curved)
    : points_(curved && waypoints.size() > 2 ? SampleSpline(waypoints) : std::move(waypoints)) {
    float travelled = 0.0f;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        if (i > 0) travelled += Vector3::Distance(points_[i - 1], points_[i]);
        lengths_.push_back(travelled);
    }
}

// The ends are repeated so that the curve starts and ends at the first and last waypoint.
std::vector<Vector3> WaypointPath::SampleSpline(const std::vector<Vector3>& waypoints) {
    std::vector<Vector3> samples;
    // Needs at least one waypoint, or the subtraction wraps around; the constructor calls this
    // with three or more.
    const std::size_t last = waypoints.size() - 1;
    for (std::size_t i = 0; i < last; ++i) {
        const Vector3 before = waypoints[i == 0 ? 0 : i - 1];
        const Vector3 after = waypoints[std::min(i + 2, last)];
        // Stops short of t = 1, which is the next segment's t = 0, so joints are not doubled.
        // Three waypoints give 2 * 16 + 1 = 33 samples.
        for (int step = 0; step < kSamplesPerSegment; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(kSamplesPerSegment);
            samples.push_back(CatmullRom(before, waypoints[i], waypoints[i + 1], after, t));
        }
    }
    samples.push_back(waypoints[last]);
    return samples;
}

Vector3 WaypointPath::PointAt(float distance) const {
    if (points_.empty()) return Vector3::zero();
    if (distance <= 0.0f) return points_.front();
    if (distance >= length()) return points_.back();
    // The two returns above keep index between 1 and the last point. With lengths 0, 2, 5 and
    // distance 3, index is 2 and t is 1/3.
    const auto next = std::upper_bound(lengths_.begin(), lengths_.end(), distance);
    const auto index = static_cast<std::size_t>(next - lengths_.begin());
    const float segment = lengths_[index] - lengths_[index - 1];
    const float t = segment > 0.0f ? (distance - lengths_[index - 1]) / segment : 1.0f;
    return Vector3::Lerp(points_[index - 1], points_[index], t);
}

}  // namespace tessera
