#pragma once

#include <string>
#include <utility>

#include "platform/engine/AnimationClip.h"

namespace tessera {

// A clip of a given length for the templates; with `endOperation` it calls that operation
// on its object when it ends.
inline AnimationClip TimedClip(std::string name, float seconds, std::string endOperation = "") {
    AnimationClip clip;
    clip.name = std::move(name);
    clip.duration = seconds;
    if (!endOperation.empty()) clip.events.push_back({seconds, std::move(endOperation)});
    return clip;
}

}  // namespace tessera
