#pragma once

#include <string_view>

namespace tessera {

// Sound output by clip name ("click", "destroy", ...). Having no audio device is not an
// error: an implementation without one simply stays silent.
class IAudio {
public:
    virtual ~IAudio() = default;
    virtual void PlayOneShot(std::string_view clip, float volume) = 0;
    virtual void PlayMusic(std::string_view track, bool loop, float volume) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
};

}  // namespace tessera
