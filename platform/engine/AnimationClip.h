#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Ease.h"
#include "platform/engine/Vector3.h"

namespace tessera {

// A named animation built in code: a length, whether it loops, the operations it calls
// on its object at given times, optionally a path of local positions it moves the object
// along (linear between keys), and the keys of how it shows the object (AnimatedPose): offset, scale,
// rotation, colour and alpha. Each key says how it is reached from the one before (its ease); before the
// first key a channel holds the first value, after the last the last.
struct AnimationClip {
    struct Event {
        float time = 0.0f;
        std::string operation;
    };
    struct PositionKey {
        float time = 0.0f;
        Vector3 localPosition;
    };
    template <class Value>
    struct Key {
        float time = 0.0f;
        Value value{};
        Ease ease = Ease::Linear;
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
    AnimationClip& AddOffsetKey(float time, Vector3 offset, Ease ease = Ease::Linear) {
        offsetCurve.push_back({time, offset, ease});
        return *this;
    }
    AnimationClip& AddScaleKey(float time, float scale, Ease ease = Ease::Linear) {
        scaleCurve.push_back({time, Vector3{scale, scale, 1.0f}, ease});
        return *this;
    }
    AnimationClip& AddScaleKey(float time, Vector3 scale, Ease ease = Ease::Linear) {
        scaleCurve.push_back({time, scale, ease});
        return *this;
    }
    AnimationClip& AddRotationKey(float time, float degrees, Ease ease = Ease::Linear) {
        rotationCurve.push_back({time, degrees, ease});
        return *this;
    }
    AnimationClip& AddColorKey(float time, Color tint, Ease ease = Ease::Linear) {
        colorCurve.push_back({time, tint, ease});
        return *this;
    }
    AnimationClip& AddAlphaKey(float time, float alpha, Ease ease = Ease::Linear) {
        alphaCurve.push_back({time, alpha, ease});
        return *this;
    }

    bool showsPose() const {
        return !offsetCurve.empty() || !scaleCurve.empty() || !rotationCurve.empty() || !colorCurve.empty() ||
               !alphaCurve.empty();
    }

    std::string name;
    float duration = 0.0f;
    bool loop = false;
    std::vector<Event> events;
    std::vector<PositionKey> positionCurve;
    std::vector<Key<Vector3>> offsetCurve;
    std::vector<Key<Vector3>> scaleCurve;
    std::vector<Key<float>> rotationCurve;
    std::vector<Key<Color>> colorCurve;
    std::vector<Key<float>> alphaCurve;
};

}  // namespace tessera
