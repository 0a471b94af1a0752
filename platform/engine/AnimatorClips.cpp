/*
 * Stores clips in a form Animator can play without further checks, and maps triggers to clip
 * names. Add corrects the duration first, then the times, then sorts each list by time, which the
 * forward scans in Animator rely on.
 */
#include "platform/engine/AnimatorClips.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tessera {

void AnimatorClips::Add(AnimationClip clip) {
    // Captures the clip by reference, so it uses the duration corrected below. With duration 2, a
    // time of 5 becomes 2, and -1 or NaN becomes 0.
    const auto inClip = [&clip](float time) { return time > 0.0f ? std::min(time, clip.duration) : 0.0f; };
    clip.duration = clip.duration > 0.0f ? clip.duration : 0.0f;
    // A loop of zero length would never bring the clock below its duration in Animator::Advance.
    if (clip.duration == 0.0f || !std::isfinite(clip.duration)) clip.loop = false;
    for (AnimationClip::Event& event : clip.events) event.time = inClip(event.time);
    const auto timed = [&inClip](auto& keys) {
        for (auto& key : keys) key.time = inClip(key.time);
        // Stable, so events at the same time fire in the order given.
        std::stable_sort(keys.begin(), keys.end(),
                         [](const auto& a, const auto& b) { return a.time < b.time; });
    };
    timed(clip.events);
    timed(clip.positionCurve);
    timed(clip.offsetCurve);
    timed(clip.scaleCurve);
    timed(clip.rotationCurve);
    timed(clip.colorCurve);
    timed(clip.alphaCurve);
    for (AnimationClip& existing : clips_) {
        if (existing.name == clip.name) {
            // Replaced in place, so indices held by animators still name the same clip.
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
