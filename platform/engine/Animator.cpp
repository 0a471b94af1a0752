/*
 * Plays one clip at a time on a clock of game time. Play picks the clip by name and rewinds the
 * clock; Advance moves it on, writes the position curve into the transform and sends the events
 * that came due; pose samples the other curves only when asked. The current clip is kept as an
 * index, not a pointer, so it still fits after OwnClips has copied the shared set. Event firing
 * compares playCount_ before and after a message to notice that a new clip was started.
 */
#include "platform/engine/Animator.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {
// A very short looping clip under a very long frame passes through its events only so
// many times; the rest of the frame is skipped.
constexpr int kMaxLoopPassesPerAdvance = 64;

float Mix(float from, float to, float t) { return from + (to - from) * t; }
Vector3 Mix(Vector3 from, Vector3 to, float t) { return Vector3::Lerp(from, to, t); }
Color Mix(Color from, Color to, float t) { return Color::Lerp(from, to, t); }

// The value of a channel at a time: held before the first key and after the last, eased
// between two.
template <class Value>
Value Sample(const std::vector<AnimationClip::Key<Value>>& keys, float time, Value rest) {
    // A channel without keys yields the caller's rest value, so a clip leaves alone what it does
    // not key.
    if (keys.empty()) return rest;
    if (time <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (time > keys[i].time) continue;
        const float span = keys[i].time - keys[i - 1].time;
        const float t = span > 0.0f ? (time - keys[i - 1].time) / span : 1.0f;
        // The ease is that of the key being approached: with keys at 1 and 3, time 1.5 eases t =
        // 0.25 by the second key. Two keys at one time make a jump: that time shows the first,
        // later times blend from the second.
        return Mix(keys[i - 1].value, keys[i].value, Eased(keys[i].ease, t));
    }
    return keys.back().value;
}
}  // namespace

void Animator::AddClip(AnimationClip clip) { OwnClips().Add(std::move(clip)); }

bool Animator::HasClip(std::string_view name) const { return FindClip(name) != nullptr; }

void Animator::MapTrigger(std::string trigger, std::string clip) {
    OwnClips().MapTrigger(trigger, std::move(clip));
}

void Animator::UseClips(std::shared_ptr<const AnimatorClips> clips) {
    shared_ = std::move(clips);
    // Lookups dereference clips_ unchecked, so the set must not be null.
    clips_ = shared_.get();
    own_ = {};
}

AnimatorClips& Animator::OwnClips() {
    if (clips_ != &own_) {
        // Copied before shared_ lets go, since that may free the set. References taken from the
        // shared set can dangle afterwards; indices stay good because the copy keeps the order.
        own_ = *clips_;
        clips_ = &own_;
        shared_.reset();
    }
    return own_;
}

void Animator::Play(std::string_view clip) {
    const AnimationClip* found = FindClip(clip);
    if (!found) {
        Log::Warning("\"" + gameObject().name() + "\" has no animation \"" + std::string(clip) + "\"");
        return;
    }
    // Find returns a pointer into this same vector, so the distance from its start is the index: 2
    // for the third clip.
    current_ = static_cast<std::size_t>(found - clips_->clips().data());
    hasCurrent_ = true;
    posed_ = true;
    SetPlaying(true);
    clipTime_ = 0.0f;
    nextEvent_ = 0;
    // Counts restarts of the same clip too, so an event that replays its own clip is noticed.
    ++playCount_;
    ApplyCurve(*found);
}

void Animator::Stop() {
    // The clip and its time are kept. Clearing posed_ is what separates a stop from a clip that
    // ran out, which goes on showing its last pose.
    SetPlaying(false);
    posed_ = false;
}

void Animator::SetTrigger(std::string_view trigger) {
    lastTrigger_ = trigger;
    // Starting a clip fires none of its events, so nothing can remap the trigger meanwhile.
    if (const std::string* mapped = clips_->ClipOfTrigger(trigger)) Play(*mapped);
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
    // Static because the caller receives a reference that must outlive this call.
    static const std::string kNone;
    return hasCurrent_ ? clip(current_).name : kNone;
}

AnimatedPose Animator::pose() const {
    AnimatedPose shown;
    if (!posed_) return shown;
    const AnimationClip& playing = clip(current_);
    if (!playing.showsPose()) return shown;
    const Vector3 offset = Sample(playing.offsetCurve, clipTime_, shown.offset);
    shown.offset = {offset.x * offsetScale.x, offset.y * offsetScale.y, offset.z * offsetScale.z};
    shown.scale = Sample(playing.scaleCurve, clipTime_, shown.scale);
    shown.rotation = Sample(playing.rotationCurve, clipTime_, shown.rotation);
    shown.tint = Sample(playing.colorCurve, clipTime_, shown.tint);
    // Alpha multiplies the tint's own: 0.8 with a curve at 0.5 shows 0.4, and no curve leaves it
    // unchanged.
    shown.tint.a *= Sample(playing.alphaCurve, clipTime_, 1.0f);
    return shown;
}

void Animator::OnEnable() {
    if (!playOnEnable.empty()) Play(playOnEnable);
}

void Animator::Update() {
    // Called only while playing (see SetPlaying).
    Advance(world().time().deltaTime());
}

void Animator::Advance(float seconds) {
    // Written as a negation so that NaN is refused along with negative times. Zero passes, and
    // fires events due at the current time.
    if (!playing_ || !(seconds >= 0.0f)) return;
    clipTime_ += seconds;
    for (int pass = 0;; ++pass) {
        const float duration = clip(current_).duration;
        if (clipTime_ < duration) break;
        if (!clip(current_).loop) {
            clipTime_ = duration;
            // Stopped before the events fire: an event may call Play, and stopping afterwards
            // would halt the clip it had just started. The curve comes first too, so events find
            // the object at its final position.
            SetPlaying(false);
            ApplyCurve(clip(current_));
            FireEventsUpTo(clip(current_), duration);
            return;
        }
        if (!FireEventsUpTo(clip(current_), duration)) return;
        // With a duration of 1 and a clock at 2.3, two full passes fire their events and 0.3
        // remains. Passes 0 to 63 each take off one duration; the next takes the remainder at
        // once, and the loops it jumps over fire nothing.
        clipTime_ = pass < kMaxLoopPassesPerAdvance ? clipTime_ - duration : std::fmod(clipTime_, duration);
        nextEvent_ = 0;
    }
    ApplyCurve(clip(current_));
    FireEventsUpTo(clip(current_), clipTime_);
}

bool Animator::FireEventsUpTo(const AnimationClip& playing, float time) {
    // Most frames of a clip reach no event: the setup for firing is left to those that do.
    if (nextEvent_ >= playing.events.size() || !(playing.events[nextEvent_].time <= time)) return true;
    return FireDueEvents(playing, time);
}

bool Animator::FireDueEvents(const AnimationClip& playing, float time) {
    const std::uint64_t play = playCount_;
    const GameObjectHandle self = gameObject().handle();
    // Taken before any message goes out, because an event that changes the clips can leave the
    // playing reference dangling; the loop looks the clip up afresh by index.
    const std::size_t clipIndex = static_cast<std::size_t>(&playing - clips_->clips().data());
    while (nextEvent_ < clip(clipIndex).events.size() && clip(clipIndex).events[nextEvent_].time <= time) {
        // A copy: the operation may change this animator's clips.
        const std::string operation = clip(clipIndex).events[nextEvent_].operation;
        // Moved on before the message: Play inside the operation resets it to 0, and a later
        // increment would skip the new clip's first event.
        ++nextEvent_;
        gameObject().SendMessage(operation);
        if (!self || playCount_ != play) return false;
    }
    return true;
}

void Animator::FollowCurve(const AnimationClip& playing) const {
    const auto& keys = playing.positionCurve;
    // Needs at least one key, which ApplyCurve checks. The last position stands when the time is
    // past every key; between keys the path is linear, with no easing.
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
