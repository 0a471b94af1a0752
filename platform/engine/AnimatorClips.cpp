#include "platform/engine/AnimatorClips.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tessera {

void AnimatorClips::Add(AnimationClip clip) {
    const auto inClip = [&clip](float time) { return time > 0.0f ? std::min(time, clip.duration) : 0.0f; };
    clip.duration = clip.duration > 0.0f ? clip.duration : 0.0f;
    if (clip.duration == 0.0f || !std::isfinite(clip.duration)) clip.loop = false;
    for (AnimationClip::Event& event : clip.events) event.time = inClip(event.time);
    for (AnimationClip::PositionKey& key : clip.positionCurve) key.time = inClip(key.time);
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    std::stable_sort(clip.positionCurve.begin(), clip.positionCurve.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    for (AnimationClip& existing : clips_) {
        if (existing.name == clip.name) {
            existing = std::move(clip);
            return;
        }
    }
    clips_.push_back(std::move(clip));
}

void AnimatorClips::MapTrigger(std::string_view trigger, std::string clip) {
    triggers_.Set(trigger, std::move(clip));
}

const AnimationClip* AnimatorClips::Find(std::string_view name) const {
    for (const AnimationClip& clip : clips_) {
        if (clip.name == name) return &clip;
    }
    return nullptr;
}

}  // namespace tessera
