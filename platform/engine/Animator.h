#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AnimatedPose.h"
#include "platform/engine/AnimationClip.h"
#include "platform/engine/AnimatorClips.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/NamedList.h"

namespace tessera {

// Plays named clips in game time. Triggers start the clip mapped to them; integer and
// boolean parameters are kept for the rules (and for clips chosen by them). Each event of
// a clip calls SendMessage on the object exactly once per pass through the clip — an
// event at the very end included. A looping clip of no length (or of endless length)
// plays as a single pass. The pose keys of the clip playing, or of the one last played as it
// ended, give the object's AnimatedPose; a clip without them, or a stop, shows it at rest.
class Animator : public Behaviour {
public:
    Animator() { SkipUpdates(true); }

    // Replaces a clip of the same name.
    void AddClip(AnimationClip clip);
    bool HasClip(std::string_view name) const;
    void MapTrigger(std::string trigger, std::string clip);
    // Takes its clips and triggers from a set shared with other animators (built once by
    // a template) in place of those it had; a later AddClip or MapTrigger changes only
    // this animator's own copy.
    void UseClips(std::shared_ptr<const AnimatorClips> clips);

    // Starts the clip from its beginning; a warning and nothing else when it is unknown.
    void Play(std::string_view clip);
    void Stop();
    // Plays the mapped clip; an unmapped trigger is only remembered.
    void SetTrigger(std::string_view trigger);
    const std::string& lastTrigger() const { return lastTrigger_; }

    void SetInteger(std::string_view parameter, int value);
    int GetInteger(std::string_view parameter) const;
    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const;

    // The clip playing or last played; empty before any.
    const std::string& currentClip() const;
    bool isPlaying() const { return playing_; }
    float clipTime() const { return clipTime_; }
    AnimatedPose pose() const;

    // Moves the playing clip on by game time; the world does it every frame.
    void Advance(float seconds);

    // A clip started from its beginning whenever the animator becomes enabled (its object
    // shown), like an animator's default state; none when empty.
    std::string playOnEnable;
    // Multiplies the offsets its clips key, axis by axis: one shared clip can so nudge each
    // object its own way (or not at all, with zero).
    Vector3 offsetScale = Vector3::one();

protected:
    void OnEnable() override;
    void Update() override;

private:
    const AnimationClip* FindClip(std::string_view name) const { return clips_->Find(name); }
    const AnimationClip& clip(std::size_t index) const { return clips_->clips()[index]; }
    // The clips to change: its own, copied from the shared set first if it plays from one.
    AnimatorClips& OwnClips();
    // Inline: most clips move nothing, and only those with a path go on to follow it.
    void ApplyCurve(const AnimationClip& playing) const {
        if (!playing.positionCurve.empty()) FollowCurve(playing);
    }
    void FollowCurve(const AnimationClip& playing) const;
    // Fires due events; false when an event replaced the clip or ended the object.
    bool FireEventsUpTo(const AnimationClip& playing, float time);
    bool FireDueEvents(const AnimationClip& playing, float time);
    // Only a playing animator has anything to do in Update.
    void SetPlaying(bool playing) {
        playing_ = playing;
        SkipUpdates(!playing);
    }

    // The clips it plays from: its own, or a shared set kept alive by shared_.
    AnimatorClips own_;
    std::shared_ptr<const AnimatorClips> shared_;
    const AnimatorClips* clips_ = &own_;
    NamedList<int> integers_;
    NamedList<bool> bools_;
    std::string lastTrigger_;
    std::size_t current_ = 0;
    bool hasCurrent_ = false;
    bool playing_ = false;
    bool posed_ = false;
    float clipTime_ = 0.0f;
    std::size_t nextEvent_ = 0;
    std::uint64_t playCount_ = 0;
};

}  // namespace tessera
