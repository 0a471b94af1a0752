#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/sound/Synth.h"

namespace tessera {

// How every clip and music loop of the game is synthesised, by the names the rules play
// (the clip names of SoundBase, the track names of MusicBase). Clips last under half a
// second, the win fanfare and the failure phrase excepted; each is normalised to a peak
// chosen for its role so that no clip clips and frequent ones stay quiet.
class SoundRecipes {
public:
    static std::vector<std::string> ClipNames();
    static std::vector<std::string> MusicNames();
    static bool IsPhrase(std::string_view clip);
    // Empty for a name no recipe makes.
    static std::optional<Synth> Make(std::string_view name);
};

}  // namespace tessera
