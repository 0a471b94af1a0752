#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Component.h"

namespace tessera {

// Plays clips through the world's audio service. A looping source is a music track;
// any other plays its clip once.
class AudioSource : public Component {
public:
    std::string clip;
    bool loop = false;
    float volume = 1.0f;
    bool mute = false;

    void Play();
    void Stop();
    // Takes effect at once, on the music this source is playing too.
    void SetVolume(float newVolume);
    void PlayOneShot(std::string_view oneShotClip, float volumeScale = 1.0f);
    // True between playing a looping clip and stopping it.
    bool isPlaying() const { return playingMusic_; }

private:
    bool playingMusic_ = false;
};

}  // namespace tessera
