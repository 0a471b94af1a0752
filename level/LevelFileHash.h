#pragma once

#include <string>
#include <string_view>

namespace tessera {

// A short name for the content of a level file, byte for byte ("fnv1a64:" and 16 hex
// digits): a replay notes it, so playing the replay on an edited file can say so. It
// guards against edits, not against forgery.
std::string LevelFileHash(std::string_view text);

}  // namespace tessera
