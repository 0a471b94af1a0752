#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AnimationClip.h"
#include "platform/engine/NamedList.h"

namespace tessera {

// The clips of an animator and the triggers that start them. A template that makes many
// alike objects builds one set and lets all their animators share it (Animator::UseClips).
class AnimatorClips {
public:
    // Replaces a clip of the same name. Times outside the clip (NaN included) are pulled
    // into it, so playing always ends and sorting stays well defined.
    void Add(AnimationClip clip);
    void MapTrigger(std::string_view trigger, std::string clip);

    const AnimationClip* Find(std::string_view name) const;
    // The clip a trigger starts, or nullptr when it is unmapped.
    const std::string* ClipOfTrigger(std::string_view trigger) const { return triggers_.Find(trigger); }
    // In the order first added; a replaced clip keeps its place.
    const std::vector<AnimationClip>& clips() const { return clips_; }

private:
    std::vector<AnimationClip> clips_;
    NamedList<std::string> triggers_;
};

}  // namespace tessera
