#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/IAudio.h"

namespace tessera {

// Keeps the clips and tracks the game asked for, and the music's volume.
class RecordingAudio : public IAudio {
public:
    void PlayOneShot(std::string_view clip, float) override { clips.emplace_back(clip); }
    void PlayMusic(std::string_view track, bool, float volume) override {
        tracks.emplace_back(track);
        musicVolume = volume;
    }
    void StopMusic() override {}
    void SetMusicVolume(float volume) override { musicVolume = volume; }

    std::vector<std::string> clips;
    std::vector<std::string> tracks;
    // The music's volume as it now sounds.
    float musicVolume = 1.0f;
};

}  // namespace tessera
