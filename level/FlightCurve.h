#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace tessera {

// A value over time through a few keys, easing in and out of each key (flat at every key)
// and holding the first or last value outside them. The keys are given in time order.
class FlightCurve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
    };

    FlightCurve(std::initializer_list<Key> keys) : keys_(keys) {}

    float Evaluate(float time) const {
        if (keys_.empty()) return 0.0f;
        if (time <= keys_.front().time) return keys_.front().value;
        for (std::size_t next = 1; next < keys_.size(); ++next) {
            const Key& from = keys_[next - 1];
            const Key& to = keys_[next];
            if (time > to.time) continue;
            const float span = to.time - from.time;
            const float t = span > 0.0f ? (time - from.time) / span : 1.0f;
            return from.value + (to.value - from.value) * t * t * (3.0f - 2.0f * t);
        }
        return keys_.back().value;
    }

private:
    std::vector<Key> keys_;
};

}  // namespace tessera
