#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/IAudio.h"

namespace tessera {

// Keeps the clips and tracks the game asked for.
class RecordingAudio : public IAudio {
public:
    void PlayOneShot(std::string_view clip, float) override { clips.emplace_back(clip); }
    void PlayMusic(std::string_view track, bool, float) override { tracks.emplace_back(track); }
    void StopMusic() override {}
    void SetMusicVolume(float) override {}

    std::vector<std::string> clips;
    std::vector<std::string> tracks;
};

}  // namespace tessera
