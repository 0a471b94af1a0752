#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Vector3.h"

namespace tessera {

// A named animation built in code: a length, whether it loops, the operations it calls
// on its object at given times, and optionally a path of local positions it moves the
// object along (linear between keys).
struct AnimationClip {
    struct Event {
        float time = 0.0f;
        std::string operation;
    };
    struct PositionKey {
        float time = 0.0f;
        Vector3 localPosition;
    };

    AnimationClip() = default;
    AnimationClip(std::string clipName, float clipDuration, bool looping = false)
        : name(std::move(clipName)), duration(clipDuration), loop(looping) {}

    // Chainable, for clips built in code: AnimationClip("fall", 0.3f).AddKey(...).AddEvent(...)
    AnimationClip& AddEvent(float time, std::string operation) {
        events.push_back({time, std::move(operation)});
        return *this;
    }
    AnimationClip& AddKey(float time, Vector3 localPosition) {
        positionCurve.push_back({time, localPosition});
        return *this;
    }

    std::string name;
    float duration = 0.0f;
    bool loop = false;
    std::vector<Event> events;
    std::vector<PositionKey> positionCurve;
};

}  // namespace tessera
