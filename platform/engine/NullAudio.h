/*
 * Accepts the audio calls and does nothing, so game code can run unchanged without sound.
 */
#pragma once

#include "platform/IAudio.h"

namespace tessera {

// Silence.
class NullAudio : public IAudio {
public:
    void PlayOneShot(std::string_view, float) override {}
    void PlayMusic(std::string_view, bool, float) override {}
    void StopMusic() override {}
    void SetMusicVolume(float) override {}
};

}  // namespace tessera
