/*
 * Plays one clip at a time, moving the object along the clip's position keys and sending it the
 * clip's operations as messages. AddClip clamps and sorts the times that playback relies on; Play,
 * called directly or through a mapped trigger, rewinds, and Update passes frame time to Advance.
 * An operation may call back into this class, so playback addresses clips by index and checks
 * after each message whether it still applies.
 */
#include "platform/engine/Animator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {
// A very short looping clip under a very long frame passes through its events only so
// many times; the rest of the frame is skipped.
constexpr int kMaxLoopPassesPerAdvance = 64;
}  // namespace

void Animator::AddClip(AnimationClip clip) {
    // Times outside the clip (NaN included) are pulled into it, so playing always ends
    // and sorting stays well defined.
    const auto inClip = [&clip](float time) { return time > 0.0f ? std::min(time, clip.duration) : 0.0f; };
    // Settled before the times are clamped, because inClip reads it; a negative or NaN length
    // becomes 0.
    clip.duration = clip.duration > 0.0f ? clip.duration : 0.0f;
    // A loop of length 0 could never bring clipTime_ below its duration in Advance.
    if (clip.duration == 0.0f || !std::isfinite(clip.duration)) clip.loop = false;
    for (AnimationClip::Event& event : clip.events) event.time = inClip(event.time);
    for (AnimationClip::PositionKey& key : clip.positionCurve) key.time = inClip(key.time);
    // Stable, so events sharing a time fire in the order they were added.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    std::stable_sort(clip.positionCurve.begin(), clip.positionCurve.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    for (AnimationClip& existing : clips_) {
        if (existing.name == clip.name) {
            // Replacing in place keeps current_ and every other clip's index valid.
            existing = std::move(clip);
            return;
        }
    }
    clips_.push_back(std::move(clip));
}

const AnimationClip* Animator::FindClip(std::string_view name) const {
    for (const AnimationClip& clip : clips_) {
        if (clip.name == name) return &clip;
    }
    return nullptr;
}

bool Animator::HasClip(std::string_view name) const { return FindClip(name) != nullptr; }

void Animator::MapTrigger(std::string trigger, std::string clip) {
    triggerClips_.Set(trigger, std::move(clip));
}

void Animator::Play(std::string_view clip) {
    const AnimationClip* found = FindClip(clip);
    if (!found) {
        Log::Warning("\"" + gameObject().name() + "\" has no animation \"" + std::string(clip) + "\"");
        return;
    }
    current_ = static_cast<std::size_t>(found - clips_.data());
    hasCurrent_ = true;
    SetPlaying(true);
    clipTime_ = 0.0f;
    nextEvent_ = 0;
    // Restarting the same clip counts too, which is how FireEventsUpTo notices it. Events at time
    // 0 are not sent here but by the next Advance.
    ++playCount_;
    ApplyCurve(*found);
}

void Animator::Stop() { SetPlaying(false); }

void Animator::SetTrigger(std::string_view trigger) {
    lastTrigger_ = trigger;
    // A copy: the clip's events may remap the trigger.
    if (const std::string* clip = triggerClips_.Find(trigger)) Play(std::string(*clip));
}

void Animator::SetInteger(std::string_view parameter, int value) { integers_.Set(parameter, value); }
void Animator::SetBool(std::string_view parameter, bool value) { bools_.Set(parameter, value); }

int Animator::GetInteger(std::string_view parameter) const {
    const int* value = integers_.Find(parameter);
    return value ? *value : 0;
}

bool Animator::GetBool(std::string_view parameter) const {
    const bool* value = bools_.Find(parameter);
    return value && *value;
}

const std::string& Animator::currentClip() const {
    static const std::string kNone;
    return hasCurrent_ ? clips_[current_].name : kNone;
}

void Animator::Update() {
    // Called only while playing (see SetPlaying).
    Advance(world().time().deltaTime());
}

void Animator::Advance(float seconds) {
    // The negated comparison also turns away NaN, which would otherwise stick in clipTime_.
    if (!playing_ || !(seconds >= 0.0f)) return;
    clipTime_ += seconds;
    for (int pass = 0;; ++pass) {
        const float duration = clips_[current_].duration;
        if (clipTime_ < duration) break;
        if (!clips_[current_].loop) {
            clipTime_ = duration;
            // Stopped before the last events go out, so an operation that calls Play keeps its new
            // clip running. The final position is also set first, so operations see the object
            // there.
            SetPlaying(false);
            ApplyCurve(clips_[current_]);
            FireEventsUpTo(clips_[current_], duration);
            return;
        }
        if (!FireEventsUpTo(clips_[current_], duration)) return;
        // With a duration of 0.5 and clipTime_ at 1.25, two passes fire the whole clip twice and
        // leave 0.25. Once the pass limit is reached, fmod drops the remaining whole rounds
        // without firing their events.
        clipTime_ = pass < kMaxLoopPassesPerAdvance ? clipTime_ - duration : std::fmod(clipTime_, duration);
        nextEvent_ = 0;
    }
    ApplyCurve(clips_[current_]);
    FireEventsUpTo(clips_[current_], clipTime_);
}

bool Animator::FireEventsUpTo(const AnimationClip& clip, float time) {
    const std::uint64_t play = playCount_;
    const GameObjectHandle self = gameObject().handle();
    // Taken before any message, since an operation that adds a clip can reallocate clips_ and
    // leave the reference dangling.
    const std::size_t clipIndex = static_cast<std::size_t>(&clip - clips_.data());
    while (nextEvent_ < clips_[clipIndex].events.size() &&
           clips_[clipIndex].events[nextEvent_].time <= time) {
        // A copy: the operation may change this animator's clips.
        const std::string operation = clips_[clipIndex].events[nextEvent_].operation;
        // Advanced before sending: a Play inside the operation resets it to 0, and a later
        // increment would skip that clip's first event.
        ++nextEvent_;
        gameObject().SendMessage(operation);
        // The handle is tested first because playCount_ may be read only while the object exists.
        // On false, the caller must return without touching its state.
        if (!self || playCount_ != play) return false;
    }
    return true;
}

void Animator::ApplyCurve(const AnimationClip& clip) const {
    const auto& keys = clip.positionCurve;
    if (keys.empty()) return;
    // Holds the last key's position once the time is past it. Between keys at 0.2 and 0.6, a time
    // of 0.3 gives t = 0.25.
    Vector3 position = keys.back().localPosition;
    if (clipTime_ <= keys.front().time) {
        position = keys.front().localPosition;
    } else {
        for (std::size_t i = 1; i < keys.size(); ++i) {
            if (clipTime_ > keys[i].time) continue;
            const float span = keys[i].time - keys[i - 1].time;
            const float t = span > 0.0f ? (clipTime_ - keys[i - 1].time) / span : 1.0f;
            position = Vector3::Lerp(keys[i - 1].localPosition, keys[i].localPosition, t);
            break;
        }
    }
    transform().localPosition = position;
}

}  // namespace tessera
